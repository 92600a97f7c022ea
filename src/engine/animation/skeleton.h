#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/rig_node.h"

namespace engine {

/// A rig played on numbered tracks, higher tracks over lower ones, by animation name. Animations
/// are set at once or queued behind what a track plays (see RigPlayer for the timing). The start
/// listener hears each entry begin; the completion listener hears a one-shot end and each pass of
/// a loop end. Listeners run as the skeleton advances, drawn or not, and may set or queue more.
class Skeleton : public RigNode {
 public:
  struct Entry {
    int track;
    const std::string& animation;
    bool loop;
  };
  using Listener = std::function<void(const Entry& entry)>;

  using RigNode::RigNode;

  /// From a rig file and the atlas (a sheet) that holds its pictures, sized by `scale`. Either
  /// missing or malformed is an AssetError.
  static Ref<Skeleton> create(std::string_view skeletonFile, std::string_view atlasFile, float scale = 1);

  /// An animation the rig lacks is an AssetError naming the rig file.
  void setAnimation(int track, std::string_view animation, bool loop);
  void addAnimation(int track, std::string_view animation, bool loop, float delay = 0);
  void clearTrack(int track) { player().clear(track); }
  void clearTracks() { player().clearAll(); }
  /// The animation on `track`, or null.
  const std::string* currentAnimation(int track) const;

  void setStartListener(Listener listener) { start_ = std::move(listener); }
  void setCompleteListener(Listener listener) { complete_ = std::move(listener); }

 protected:
  void onSignal(const RigSignal& signal) override;

 private:
  int animationIndex(std::string_view name) const;

  Listener start_;
  Listener complete_;
};

}  // namespace engine
