/*
 * Emits, moves and draws short-lived textured quads as a shared, read-only config describes. Each
 * frame `update` turns elapsed time into calls to `emit`, then ages the particles and hands the
 * survivors to `advance`; `draw` only reads the result. A particle's random choices are settled at
 * birth as start values and rates per second, so `advance` is plain integration without
 * randomness. Positions are kept relative to the emitter, with the emitter's place at birth beside
 * them, and `draw` uses the difference to leave particles behind.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/actions/action.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/render/vertex_color.h"

namespace engine {
namespace {

constexpr float kForeverDuration = -1;
constexpr float kSameAsStart = -1;
/// A quad's corners lie within this many half-sizes of its centre, however it is turned.
constexpr float kCornerReach = 1.4143f;

// A zero variance takes no number from the generator, so giving a value some variance shifts the
// draws for everything after it. Value 10 with variance 2 gives something between 8 and 12.
float vary(const Varied& v) {
  return v.variance == 0 ? v.value : v.value + v.variance * random::real(-1, 1);
}

float varyChannel(float value, float variance) {
  return std::clamp(variance == 0 ? value : value + variance * random::real(-1, 1), 0.0f, 1.0f);
}

Color4F varyColor(Color4F c, Color4F v) {
  // Drawn in this order, so that a seed gives the same colours.
  float r = varyChannel(c.r, v.r);
  float g = varyChannel(c.g, v.g);
  float b = varyChannel(c.b, v.b);
  float a = varyChannel(c.a, v.a);
  return {r, g, b, a};
}

}  // namespace

// `config_` is declared before the members copied from it, so it is already set when they read it.
// The copies can be changed for one system while the shared config stays as it is.
ParticleSystem::ParticleSystem(Ref<const ParticleConfig> config, Ref<Texture> texture)
    : config_(std::move(config)),
      texture_(std::move(texture)),
      positionType_(config_->positionType),
      blend_(config_->blend),
      autoRemove_(config_->autoRemove) {
  // `update` holds the particle count to this capacity, so adding particles does not reallocate.
  particles_.reserve(static_cast<size_t>(config_->maxParticles));
  scheduleUpdate();
}

Ref<ParticleSystem> ParticleSystem::createWithConfig(Ref<const ParticleConfig> config, Ref<Texture> texture) {
  return make<ParticleSystem>(std::move(config), std::move(texture));
}

Ref<ParticleSystem> ParticleSystem::create(std::string_view path) {
  Ref<const ParticleConfig> config = ParticleConfig::load(path);
  std::string beside = files::directoryOf(path) + config->texture;
  std::string picture = files::exists(beside) ? beside : config->texture;
  try {
    // `config` is copied here, not moved, because the handler below still reads it.
    return createWithConfig(config, TextureCache::instance().get(picture));
  } catch (const AssetError& e) {
    throw AssetError(config->file, std::string("its texture: ") + e.what());
  }
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  emitClock_ = 0;
}

// Leaves `particles_` and `elapsed_` alone: `update` goes on ageing the live particles, and
// emission comes back only through `resetSystem`.
void ParticleSystem::stopSystem() {
  active_ = false;
  emitClock_ = 0;
}

// The order of the random draws is part of what a seed reproduces: moving, adding or dropping one
// changes the particles that follow.
void ParticleSystem::emit(Vec2 origin) {
  const ParticleConfig& c = *config_;
  Particle p{};
  p.timeLeft = std::max(vary(c.life), 0.0f);
  p.position = {c.sourceVariance.x * random::real(-1, 1), c.sourceVariance.y * random::real(-1, 1)};
  p.origin = origin;
  Color4F start = varyColor(c.startColor, c.startColorVariance);
  Color4F end = varyColor(c.endColor, c.endColorVariance);
  // The floor keeps the rates finite for a particle without a lifetime. `timeLeft` itself stays 0,
  // so `update` drops such a particle in the same call that emitted it.
  const float life = std::max(p.timeLeft, 1e-6f);
  p.color = start;
  p.colorStep = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                 (end.a - start.a) / life};
  p.size = std::max(vary(c.startSize), 0.0f);
  // The test is on the configured value, before any variance. When it matches, no number is drawn
  // and the rate below is 0; otherwise going from 32 to 8 over 2 seconds gives -12 a second.
  float endSize = c.endSize.value == kSameAsStart ? p.size : std::max(vary(c.endSize), 0.0f);
  p.sizeStep = (endSize - p.size) / life;
  p.spin = vary(c.startSpin);
  p.spinStep = (vary(c.endSpin) - p.spin) / life;
  const float launch = degreesToRadians(vary(c.angle));
  if (c.mode == ParticleConfig::Mode::Gravity) {
    float speed = vary(c.speed);
    p.velocity = {std::cos(launch) * speed, std::sin(launch) * speed};
    p.radialAcceleration = vary(c.radialAcceleration);
    p.tangentialAcceleration = vary(c.tangentialAcceleration);
  } else {
    p.radius = vary(c.startRadius);
    float endRadius = c.endRadius.value == kSameAsStart ? p.radius : vary(c.endRadius);
    p.radiusStep = (endRadius - p.radius) / life;
    p.angle = launch;
    p.angleStep = degreesToRadians(vary(c.rotatePerSecond));
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (config_->mode == ParticleConfig::Mode::Gravity) {
    // Positions are relative to the emitter, so this direction points away from it; the tangential
    // one is the same direction turned a quarter anticlockwise.
    Vec2 radial = p.position.normalized();
    Vec2 tangential{-radial.y, radial.x};
    Vec2 acceleration =
        config_->gravity + radial * p.radialAcceleration + tangential * p.tangentialAcceleration;
    // Velocity is stepped first and the position then uses the new velocity; swapping the two
    // would change the paths.
    p.velocity += acceleration * dt;
    p.position += p.velocity * dt;
  } else {
    p.angle += p.angleStep * dt;
    p.radius += p.radiusStep * dt;
    p.position = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
  }
  p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt, p.color.b + p.colorStep.b * dt,
             p.color.a + p.colorStep.a * dt};
  p.size = std::max(p.size + p.sizeStep * dt, 0.0f);
  p.spin += p.spinStep * dt;
}

void ParticleSystem::update(float dt) {
  const auto capacity = static_cast<size_t>(config_->maxParticles);
  if (active_ && config_->emissionRate > 0) {
    const float interval = 1 / config_->emissionRate;
    // The clock stands still while the system is full, so a long wait for room does not end in a
    // burst.
    if (particles_.size() < capacity) emitClock_ += dt;
    if (emitClock_ + kTimeEpsilon >= interval) {
      // The origin must be in the same space as `now` in `draw`, which subtracts one from the
      // other. Grouped particles store one too, but `draw` ignores it.
      Vec2 origin = positionType_ == ParticlePositionType::Free ? worldTransform().apply({})
                                                                : localTransform().apply({});
      // The remainder carries over to the next frame. At 10 particles a second and a step of 0.25,
      // two are emitted and 0.05 stays on the clock.
      while (particles_.size() < capacity && emitClock_ + kTimeEpsilon >= interval) {
        emit(origin);
        emitClock_ -= interval;
      }
    }
    elapsed_ += dt;
    if (config_->duration != kForeverDuration && elapsed_ + kTimeEpsilon >= config_->duration) stopSystem();
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeLeft -= dt;
    if (p.timeLeft > kTimeEpsilon) {
      advance(p, dt);
      ++i;
    } else {
      // The last particle fills the gap, which avoids shifting the rest but changes the drawing
      // order. The index stays put because the particle moved in has not been aged yet.
      p = particles_.back();
      particles_.pop_back();
    }
  }
  // This stays the last step, since leaving the parent may release the last reference to this
  // system.
  if (!active_ && particles_.empty() && autoRemove_ && parent()) removeFromParent();
}

void ParticleSystem::draw(RenderContext& context, const Affine& world) {
  if (particles_.empty() || displayedOpacity() == 0) return;
  // Particles left behind are moved back by how far the emitter has gone since they were born.
  Vec2 now;
  Affine behind;  // turns an origin difference into a world vector
  if (positionType_ == ParticlePositionType::Free) {
    now = world.apply({});
  } else if (positionType_ == ParticlePositionType::Relative) {
    now = localTransform().apply({});
    // Taking the node's own transform back out of `world` leaves the parent's, which turns
    // parent-space differences into world ones.
    behind = world * localTransform().inverse();
  }
  const Color3B tint = displayedColor();
  const float opacity = static_cast<float>(displayedOpacity()) / 255;
  const float worldScale = std::sqrt(std::abs(world.a * world.d - world.b * world.c));
  DrawState state;
  state.texture = texture_.get();
  state.blend = blend_;
  for (const Particle& p : particles_) {
    Vec2 center = world.apply(p.position);
    // A free particle born with the emitter at x 100 is shifted by -30 once the emitter has
    // reached 130, so it seems to stay where it was.
    if (positionType_ != ParticlePositionType::Grouped) center += behind.applyVector(p.origin - now);
    const float half = p.size / 2;
    const float reach = half * worldScale * kCornerReach;
    if (context.culled({{center.x - reach, center.y - reach}, {2 * reach, 2 * reach}})) continue;
    const Affine turn = world * Affine::scaleRotate(1, 1, p.spin);
    Vec2 right = turn.applyVector({half, 0}), up = turn.applyVector({0, half});
    Color4F c{p.color.r * static_cast<float>(tint.r) / 255, p.color.g * static_cast<float>(tint.g) / 255,
              p.color.b * static_cast<float>(tint.b) / 255, p.color.a * opacity};
    // Tint and opacity go in before premultiplying, so that the colour channels are scaled by the
    // final alpha.
    const Color4B color = premultiplied(c);
    const Vertex quad[4] = {
        {center - right - up, {0, 1}, color},
        {center + right - up, {1, 1}, color},
        {center - right + up, {0, 0}, color},
        {center + right + up, {1, 0}, color},
    };
    context.list.addQuad(state, quad);
  }
}

}  // namespace engine
