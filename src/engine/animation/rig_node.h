#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/rig_player.h"
#include "engine/scene/node.h"

namespace engine {

struct SpriteFrame;

/// A rig on screen: its slots are pictures placed by their bones and ordered by their z. It
/// advances every frame it spends in the running scene, drawn or not, and hands out what its
/// animations report to the subclass. The update stays on across removal, so a pooled rig plays
/// again as soon as it is back in a scene. Opacity and colour cascade to the slots, so tinting the
/// node tints the rig.
class RigNode : public Node {
 public:
  /// `scale` sizes the whole rig (positions and pictures) at load; every attachment's picture must
  /// be a loaded sheet frame.
  RigNode(Ref<const RigData> data, float scale);
  ~RigNode() override;

  const RigData& rig() const { return player_.data(); }
  RigPlayer& player() { return player_; }
  const RigPlayer& player() const { return player_; }
  /// Seconds of animation per second of game time.
  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }

  /// A bone's place in this node's space for the present pose; identity for an unknown bone.
  Affine boneTransform(std::string_view bone);

  void update(float dt) override;
  void visit(RenderContext& context, const Inherited& parent) override;

 protected:
  virtual void onSignal(const RigSignal& signal) = 0;

 private:
  class SlotSprite;
  /// Brings the slot pictures in line with the pose; done before drawing.
  void refreshSlots();

  RigPlayer player_;
  float scale_;
  float timeScale_ = 1;
  std::vector<Ref<SlotSprite>> slotSprites_;
  std::vector<std::vector<Ref<SpriteFrame>>> pictures_;  // per slot, per attachment
  std::vector<RigSignal> signals_;
};

}  // namespace engine
