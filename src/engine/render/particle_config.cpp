/*
 * Turns a particle file's dictionary into a checked ParticleConfig and shares the result by path.
 * load() looks in a cache guarded by a mutex and on a miss parses the plist and passes it to
 * fromValue(), which pulls the fields through Reader. Absent optional keys get defaults, while a
 * wrong type or a value that fails a range check throws an AssetError, so such a file never
 * reaches the cache.
 */
#include "engine/render/particle_config.h"

#include <array>
#include <mutex>
#include <unordered_map>

#include "engine/assets/asset_error.h"
#include "engine/assets/plist.h"

namespace engine {
namespace {

/// More than this many live particles in one system is taken for a mistake in the file.
constexpr int kMaxParticles = 10000;
/// End sizes and radii of this value mean "the same as at the start".
constexpr float kSameAsStart = -1;

// Typed access to one dictionary, where a null value counts as absent. It keeps only references,
// so the root and the file name must outlive it.
class Reader {
 public:
  Reader(const Value& root, const std::string& file) : root_(root), file_(file) {}

  [[noreturn]] void fail(std::string_view key, const std::string& reason) const {
    throw AssetError(file_, "'" + std::string(key) + "' " + reason);
  }

  const Value& required(std::string_view key) const {
    const Value& v = root_[key];
    if (v.isNull()) fail(key, "is missing");
    return v;
  }
  float number(std::string_view key, float fallback) const {
    const Value& v = root_[key];
    if (v.isNull()) return fallback;
    if (!v.isNumber()) fail(key, "must be a number");
    return v.asFloat();
  }
  float requiredNumber(std::string_view key) const {
    required(key);
    return number(key, 0);
  }
  // The variance comes from the same key with "Variance" added, as in "life" and "lifeVariance",
  // and is 0 when absent.
  Varied varied(std::string_view key, float fallback = 0) const {
    return {number(key, fallback), number(std::string(key) + "Variance", 0)};
  }
  /// A list of `count` numbers, read into `out`.
  void numbers(std::string_view key, float* out, size_t count) const {
    const Value& v = root_[key];
    // An absent key leaves `out` as it was, which is how the defaults set by vec() and color()
    // survive.
    if (v.isNull()) return;
    if (!v.isArray() || v.size() != count)
      fail(key, "must be a list of " + std::to_string(count) + " numbers");
    for (size_t i = 0; i < count; ++i) {
      if (!v[i].isNumber()) fail(key, "must be a list of " + std::to_string(count) + " numbers");
      out[i] = v[i].asFloat();
    }
  }
  Vec2 vec(std::string_view key) const {
    float xy[2] = {0, 0};
    numbers(key, xy, 2);
    return {xy[0], xy[1]};
  }
  Color4F color(std::string_view key, Color4F fallback) const {
    float c[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
    numbers(key, c, 4);
    return {c[0], c[1], c[2], c[3]};
  }
  /// One of `names` (index into it), or the first when absent.
  template <size_t N>
  size_t choice(std::string_view key, const std::array<std::string_view, N>& names) const {
    const Value& v = root_[key];
    if (v.isNull()) return 0;
    for (size_t i = 0; i < N; ++i) {
      // A value that is not a string matches nothing and ends in the same error as an unknown
      // name.
      if (v.isString() && v.asString() == names[i]) return i;
    }
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    fail(key, "must be one of " + list);
  }
  bool flag(std::string_view key) const {
    const Value& v = root_[key];
    if (v.isNull()) return false;
    if (v.type() != Value::Type::Bool) fail(key, "must be true or false");
    return v.asBool();
  }

 private:
  const Value& root_;
  const std::string& file_;
};

// Hold this for every use of cache().
std::mutex cacheMutex;
std::unordered_map<std::string, Ref<const ParticleConfig>>& cache() {
  static std::unordered_map<std::string, Ref<const ParticleConfig>> configs;
  return configs;
}

}  // namespace

ParticleConfig ParticleConfig::fromValue(const Value& root, const std::string& file) {
  if (!root.isMap()) throw AssetError(file, "a particle file holds a dictionary");
  Reader in(root, file);
  ParticleConfig c;
  c.file = file;

  const Value& texture = in.required("texture");
  if (!texture.isString() || texture.asString().empty()) in.fail("texture", "must name a picture");
  c.texture = texture.asString();

  float max = in.requiredNumber("maxParticles");
  if (max < 1 || max > kMaxParticles)
    in.fail("maxParticles", "must be 1 to " + std::to_string(kMaxParticles));
  // The range is checked before the cast, which then drops any fraction: 10.7 becomes 10.
  c.maxParticles = static_cast<int>(max);

  in.required("life");
  c.life = in.varied("life");
  if (c.life.value <= 0) in.fail("life", "must be positive");
  c.duration = in.number("duration", -1);
  if (c.duration < 0 && c.duration != -1) in.fail("duration", "must be -1 (for ever) or at least 0");
  // By default the rate replaces particles as fast as they die at the base life: 500 particles
  // living 2 seconds give 250 a second. The check on life above has to come first, as this divides
  // by it.
  c.emissionRate = in.number("emissionRate", static_cast<float>(c.maxParticles) / c.life.value);
  if (c.emissionRate < 0) in.fail("emissionRate", "must not be negative");

  c.mode = in.choice("mode", std::array<std::string_view, 2>{"gravity", "radius"}) == 0 ? Mode::Gravity
                                                                                        : Mode::Radius;
  c.startSize = in.varied("startSize");
  c.endSize = in.varied("endSize", kSameAsStart);
  c.startColor = in.color("startColor", {1, 1, 1, 1});
  c.startColorVariance = in.color("startColorVariance", {0, 0, 0, 0});
  // The start colour must be read before this, being the default here; endSpin likewise falls back
  // to the base value of startSpin.
  c.endColor = in.color("endColor", c.startColor);
  c.endColorVariance = in.color("endColorVariance", {0, 0, 0, 0});
  c.angle = in.varied("angle");
  c.sourceVariance = in.vec("sourcePositionVariance");
  c.startSpin = in.varied("startSpin");
  c.endSpin = in.varied("endSpin", c.startSpin.value);
  c.blend = in.choice("blend", std::array<std::string_view, 2>{"normal", "additive"}) == 0
                ? BlendMode::Normal
                : BlendMode::Additive;
  // The index is cast straight to the enum, so the names must stand in the order of its values.
  c.positionType = static_cast<ParticlePositionType>(
      in.choice("positionType", std::array<std::string_view, 3>{"free", "relative", "grouped"}));
  c.autoRemove = in.flag("autoRemove");

  // The gravity and radius settings are both read whatever the mode, so a malformed value in
  // either group is an error.
  c.gravity = in.vec("gravity");
  c.speed = in.varied("speed");
  c.radialAcceleration = in.varied("radialAcceleration");
  c.tangentialAcceleration = in.varied("tangentialAcceleration");

  c.startRadius = in.varied("startRadius");
  c.endRadius = in.varied("endRadius", kSameAsStart);
  c.rotatePerSecond = in.varied("rotatePerSecond");
  return c;
}

Ref<const ParticleConfig> ParticleConfig::load(std::string_view path) {
  std::string key(path);
  {
    std::lock_guard lock(cacheMutex);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
  }
  // The file is read outside the lock, so two threads may parse the same one; emplace() keeps the
  // first entry and both get that. A throw leaves nothing cached, and the next load tries again.
  auto config = make<const ParticleConfig>(fromValue(plist::read(path), key));
  std::lock_guard lock(cacheMutex);
  return cache().emplace(key, config).first->second;
}

// Drops the cache's own references, so the next load of a path reads its file again.
void ParticleConfig::clearCache() {
  std::lock_guard lock(cacheMutex);
  cache().clear();
}

}  // namespace engine
