/*
 * Turns animation names into the indices the track player works with, and turns the player's
 * signals back into calls on the two listeners. Creation sees to it that the atlas is in the
 * shared frame cache before the rig is loaded. After that, a name is resolved before the player is
 * called, so an unknown one throws with the track still untouched.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include "engine/animation/armature.h"
#include "engine/assets/asset_error.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

Ref<Skeleton> Skeleton::create(std::string_view skeletonFile, std::string_view atlasFile, float scale) {
  SpriteFrameCache& frames = SpriteFrameCache::instance();
  // A sheet the cache already holds is not added again, so skeletons sharing an atlas can share
  // its frames.
  if (!frames.hasSheet(atlasFile)) frames.addSpriteFrames(atlasFile);
  return make<Skeleton>(rigs::load(skeletonFile), scale);
}

int Skeleton::animationIndex(std::string_view name) const {
  int index = rig().animationIndex(name);
  if (index < 0) throw AssetError(rig().file, fmt::format("no animation '{}'", name));
  return index;
}

void Skeleton::setAnimation(int track, std::string_view animation, bool loop) {
  player().set(track, animationIndex(animation), loop);
}

void Skeleton::addAnimation(int track, std::string_view animation, bool loop, float delay) {
  player().add(track, animationIndex(animation), loop, delay);
}

const std::string* Skeleton::currentAnimation(int track) const {
  const RigAnimation* anim = player().current(track);
  // Points at the name inside the rig's own animation, so it must not be kept longer than that
  // animation lives.
  return anim ? &anim->name : nullptr;
}

void Skeleton::onSignal(const RigSignal& signal) {
  const Listener* listener = nullptr;
  if (signal.kind == RigSignal::Kind::Start) listener = &start_;
  if (signal.kind == RigSignal::Kind::Complete || signal.kind == RigSignal::Kind::LoopComplete) {
    listener = &complete_;
  }
  // Any other kind of signal leaves `listener` null, and a listener that was not set is an empty
  // function, which must not be called.
  if (!listener || !*listener) return;
  // The listener may replace itself: call a copy.
  Listener call = *listener;
  call(Entry{.track = signal.track, .animation = signal.animation->name, .loop = signal.loop});
}

}  // namespace engine
