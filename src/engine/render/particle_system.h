#pragma once

#include <string_view>
#include <vector>

#include "engine/render/particle_config.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// An emitter of particles described by a particle file. It advances every frame that it is in
/// the scene, also while hidden and after being taken out and put back (pooled effects come back to
/// life), and draws with the shared random generator, so the same seed gives the same particles.
/// A system with a duration stops emitting when it has run that long; with auto-remove it leaves its
/// parent once its last particle has died. Live particles are drawn as one batch of quads.
class ParticleSystem : public Node {
 public:
  ParticleSystem(Ref<const ParticleConfig> config, Ref<Texture> texture);

  /// From a particle file and the picture it names (beside it, or through the search paths).
  static Ref<ParticleSystem> create(std::string_view path);
  static Ref<ParticleSystem> createWithConfig(Ref<const ParticleConfig> config, Ref<Texture> texture);

  /// Starts again from the beginning: the live particles go and emission restarts.
  void resetSystem();
  /// Stops emitting; the live particles play out.
  void stopSystem();
  /// Emitting (not yet stopped and within its duration).
  bool isActive() const { return active_; }
  size_t particleCount() const { return particles_.size(); }
  const ParticleConfig& config() const { return *config_; }

  ParticlePositionType positionType() const { return positionType_; }
  void setPositionType(ParticlePositionType type) { positionType_ = type; }
  bool autoRemoveOnFinish() const { return autoRemove_; }
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  BlendMode blend() const { return blend_; }
  void setBlend(BlendMode mode) { blend_ = mode; }

  void update(float dt) override;
  void draw(RenderContext& context, const Affine& world) override;

 private:
  struct Particle {
    Vec2 position;  // node space, from the emitter
    Vec2 origin;    // the emitter when it was born: world point (free) or parent-space point (relative)
    Color4F color, colorStep;
    float size = 0, sizeStep = 0;
    float spin = 0, spinStep = 0;
    float timeLeft = 0;
    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    // Radius mode.
    float angle = 0, angleStep = 0, radius = 0, radiusStep = 0;
  };
  void emit(Vec2 origin);
  void advance(Particle& p, float dt) const;

  Ref<const ParticleConfig> config_;
  Ref<Texture> texture_;
  std::vector<Particle> particles_;
  ParticlePositionType positionType_;
  BlendMode blend_;
  bool autoRemove_;
  bool active_ = true;
  float elapsed_ = 0;
  float emitClock_ = 0;
};

}  // namespace engine
