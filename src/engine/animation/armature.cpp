/*
 * Keeps a registry of rigs by name and plays their animations through the RigNode player.
 * addFile() loads the sprite sheet and the rig file and files the rig under its stem; create()
 * looks that name up and gives the new armature a reference to the shared data. Playing always
 * uses the player's slot 0, so a new animation takes over from the current one. As the player
 * advances, its signals arrive in onSignal(), which passes them to the handlers. The name registry
 * and the parsed file cache are separate and are cleared separately.
 */
#include "engine/animation/armature.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <unordered_map>

#include "engine/animation/parsed_files.h"
#include "engine/assets/asset_error.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

namespace {

// Together with std::equal_to<>, the is_transparent mark lets the map be searched by string_view
// without building a std::string.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using RigMap = std::unordered_map<std::string, Ref<const RigData>, NameHash, std::equal_to<>>;

// A function-local static is built on first use, so it is ready even if called while other globals
// are being initialised.
ParsedFiles<RigData>& rigFiles() {
  static ParsedFiles<RigData> files(parseRig, "no such rig file");
  return files;
}

RigMap& armatureNames() {
  static RigMap names;
  return names;
}

/// "Animations/pop/pop.ExportJson" -> "pop".
std::string_view stem(std::string_view path) {
  size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A name without a dot is kept whole, as substr() accepts npos as a length.
  return name.substr(0, name.find_last_of('.'));
}

}  // namespace

Armature::Armature(Ref<const RigData> data, std::string name)
    : RigNode(std::move(data), 1), name_(std::move(name)) {}

Ref<Armature> Armature::create(std::string_view name) {
  auto it = armatureNames().find(name);
  if (it == armatureNames().end()) throw AssetError(std::string(name), "no armature of this name is loaded");
  return make<Armature>(it->second, std::string(name));
}

void Armature::play(int index, std::optional<float> blend, std::optional<bool> loop) {
  // The sign is tested first, because a negative index cast to size_t would become a huge number.
  if (index < 0 || static_cast<size_t>(index) >= rig().animations.size()) {
    throw AssetError(rig().file, fmt::format("armature '{}' has no animation {} (it has {})", name_, index,
                                             rig().animations.size()));
  }
  const RigAnimation& anim = rig().animations[static_cast<size_t>(index)];
  // value_or() tells "not given" from a given 0 or false, so a caller can ask for no blend or no
  // loop explicitly.
  player().set(0, index, loop.value_or(anim.loop), blend.value_or(anim.blend));
}

void Armature::play(std::string_view name, std::optional<float> blend, std::optional<bool> loop) {
  int index = rig().animationIndex(name);
  if (index < 0)
    throw AssetError(rig().file, fmt::format("armature '{}' has no animation '{}'", name_, name));
  play(index, blend, loop);
}

int Armature::currentIndex() const {
  const RigAnimation* anim = player().current(0);
  // The index comes from pointer distance, which relies on the player returning a pointer into
  // this rig's own animations vector.
  return anim ? static_cast<int>(anim - rig().animations.data()) : -1;
}

bool Armature::isPlaying() const {
  return player().current(0) && !player().isFinished(0);
}

void Armature::expectFrameEvent(std::initializer_list<std::string_view> anyOf) const {
  const RigAnimation* anim = player().current(0);
  // Dereferences anim, so it may be called only after the null test in the condition below.
  auto sent = [anim](std::string_view event) {
    return std::any_of(anim->events.begin(), anim->events.end(),
                       [event](const RigEvent& e) { return e.name == event; });
  };
  if (anim && std::any_of(anyOf.begin(), anyOf.end(), sent)) return;
  log::error("{}: armature '{}' animation '{}' sends no frame event {}", rig().file, name_,
             anim ? anim->name : std::string("(none)"), fmt::join(anyOf, " or "));
}

void Armature::onSignal(const RigSignal& signal) {
  if (signal.kind == RigSignal::Kind::Event) {
    if (frameEvents_) frameEvents_(*this, *signal.event);
    return;
  }
  // Only movement signals get this far; any kind other than Start and Complete is reported as
  // LoopComplete.
  if (!movements_) return;
  Movement movement = signal.kind == RigSignal::Kind::Start      ? Movement::Start
                      : signal.kind == RigSignal::Kind::Complete ? Movement::Complete
                                                                 : Movement::LoopComplete;
  movements_(*this, movement, signal.animation->name);
}

namespace armatures {

void addFile(std::string_view picture, std::string_view sheet, std::string_view rigFile) {
  SpriteFrameCache& frames = SpriteFrameCache::instance();
  // A sheet already in the cache is not added again.
  if (!frames.hasSheet(sheet)) frames.addSpriteFrames(sheet, picture);
  // Files with the same stem in different folders share one name, and the later one replaces the
  // earlier. Armatures already created keep the rig they hold. If loading throws, the registry is
  // left as it was.
  armatureNames().insert_or_assign(std::string(stem(rigFile)), rigs::load(rigFile));
}

bool has(std::string_view name) {
  return armatureNames().contains(name);
}

void clear() {
  armatureNames().clear();
}

}  // namespace armatures

namespace rigs {

Ref<const RigData> load(std::string_view path) {
  return rigFiles().load(path);
}

// Rigs registered by name stay usable, since the registry holds its own references.
void clearCache() {
  rigFiles().clear();
}

}  // namespace rigs

}  // namespace engine
