#pragma once

#include <string>
#include <string_view>

#include "engine/assets/value.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Where live particles stay when their emitter moves: left behind in the world (free), left
/// behind in the emitter's parent (relative, so they follow the parent), or carried along (grouped).
enum class ParticlePositionType : uint8_t { Free, Relative, Grouped };

/// A value and how far each particle may stray from it either way.
struct Varied {
  float value = 0;
  float variance = 0;
};

/// The description of a particle effect, read from a property list (docs/formats/particles.md).
/// Angles are in degrees: launch directions anticlockwise from pointing right, spins clockwise.
struct ParticleConfig {
  enum class Mode : uint8_t { Gravity, Radius };

  std::string file;
  std::string texture;  // as written in the file, relative to its folder
  int maxParticles = 0;
  float duration = -1;     // seconds; -1 emits for ever
  float emissionRate = 0;  // particles a second
  Mode mode = Mode::Gravity;
  Varied life;
  Varied startSize, endSize;  // an end size of -1 keeps the start size
  Color4F startColor, startColorVariance, endColor, endColorVariance;
  Varied angle;
  Vec2 sourceVariance;  // particles start this far either way from the emitter
  Varied startSpin, endSpin;
  BlendMode blend = BlendMode::Normal;
  ParticlePositionType positionType = ParticlePositionType::Free;
  bool autoRemove = false;

  // Gravity mode.
  Vec2 gravity;
  Varied speed;
  Varied radialAcceleration, tangentialAcceleration;

  // Radius mode: particles circle the emitter.
  Varied startRadius, endRadius;  // an end radius of -1 keeps the start radius
  Varied rotatePerSecond;

  /// The effect at `path`, read once and then shared. A missing or malformed file is an AssetError
  /// naming the file and the entry.
  static Ref<const ParticleConfig> load(std::string_view path);
  /// Reads a parsed property list; `file` names it in errors.
  static ParticleConfig fromValue(const Value& root, const std::string& file);
  static void clearCache();
};

}  // namespace engine
