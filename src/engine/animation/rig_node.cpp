/*
 * Draws a rig by giving each slot a child sprite and placing those sprites from the pose that
 * RigPlayer works out. Time moves in update, which collects the player's signals and then hands
 * them to onSignal. The pose reaches the sprites only in visit, just before the children are
 * drawn. The rig's slots, slotSprites_, pictures_ and the player's slot states share one index, so
 * they must stay in the same order.
 */
#include "engine/animation/rig_node.h"

#include <fmt/format.h>

#include "engine/assets/asset_error.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

/// A slot's picture: drawn where the rig's pose puts it rather than by a position of its own.
class RigNode::SlotSprite : public Sprite {
 public:
  Affine pose;

  void visit(RenderContext& context, const Inherited& parent) override {
    // The pose goes into a copy of the inherited state, so the siblings drawn after this one still
    // get the parent's own world transform.
    Inherited placed = parent;
    placed.world = parent.world * pose;
    Sprite::visit(context, placed);
  }
};

RigNode::RigNode(Ref<const RigData> data, float scale) : player_(std::move(data)), scale_(scale) {
  // Read through the player, as `data` has already been moved from.
  const RigData& rig = player_.data();
  for (const RigSlot& slot : rig.slots) {
    std::vector<Ref<SpriteFrame>>& pictures = pictures_.emplace_back();
    for (const RigAttachment& a : slot.attachments) {
      Ref<SpriteFrame> frame = SpriteFrameCache::instance().frame(a.picture);
      if (!frame) {
        throw AssetError(rig.file, fmt::format("slot '{}' attachment '{}': no sprite frame '{}' is loaded",
                                               slot.name, a.name, a.picture));
      }
      // Pushed in attachment order, so an attachment index from the player also picks the picture
      // here.
      pictures.push_back(std::move(frame));
    }
    auto sprite = make<SlotSprite>();
    sprite->setName(slot.name);
    sprite->setVisible(false);
    slotSprites_.push_back(sprite);
    addChild(sprite);
  }
  setCascadeOpacity(true);
  setCascadeColor(true);
  signals_.reserve(16);
  scheduleUpdate();
}

// Defined here because SlotSprite, which slotSprites_ refers to, is a complete type only in this
// file.
RigNode::~RigNode() = default;

Affine RigNode::boneTransform(std::string_view bone) {
  int index = rig().boneIndex(bone);
  if (index < 0) return {};
  // May make the player compute a new pose, but leaves its change flag set, so the next
  // refreshSlots still sees the change.
  return Affine::scaleRotate(scale_, scale_, 0) * player_.worlds()[static_cast<size_t>(index)];
}

void RigNode::update(float dt) {
  signals_.clear();
  player_.advance(dt * timeScale_, signals_);
  if (signals_.empty()) return;
  // A handler may remove this node or start other animations; the signals were all collected first.
  Ref<Node> keep = refOf<Node>(this);
  // NOLINTNEXTLINE(modernize-loop-convert): by index, as a handler may start animations meanwhile
  for (size_t i = 0; i < signals_.size(); ++i) onSignal(signals_[i]);
}

void RigNode::visit(RenderContext& context, const Inherited& parent) {
  refreshSlots();
  Node::visit(context, parent);
}

void RigNode::refreshSlots() {
  if (!player_.takePoseChange()) return;
  const RigData& rig = player_.data();
  const auto& states = player_.slots();
  const auto& worlds = player_.worlds();
  Affine scale = Affine::scaleRotate(scale_, scale_, 0);
  // Spreads each z over slotCount values: with 3 slots, z 0 takes 0 to 2 and z 1 takes 3 to 5, so
  // list order never outweighs z.
  auto slotCount = static_cast<int>(rig.slots.size());
  for (size_t i = 0; i < states.size(); ++i) {
    const RigPlayer::SlotState& state = states[i];
    SlotSprite& sprite = *slotSprites_[i];
    const Ref<SpriteFrame>* frame =
        state.attachment >= 0 ? &pictures_[i][static_cast<size_t>(state.attachment)] : nullptr;
    sprite.setVisible(frame != nullptr);
    if (!frame) continue;
    if (sprite.spriteFrame() != *frame) sprite.setSpriteFrame(*frame);
    const BonePose& place = rig.slots[i].attachments[static_cast<size_t>(state.attachment)].place;
    // Read from right to left: the picture is scaled and turned, moved to its place on the bone,
    // carried by the bone into rig space, then sized with the whole rig.
    sprite.pose = scale * worlds[static_cast<size_t>(rig.slots[i].bone)] *
                  Affine::translation(place.position) *
                  Affine::scaleRotate(place.scale.x, place.scale.y, place.rotation);
    sprite.setColor(state.color);
    sprite.setOpacity(state.opacity);
    // Slots draw by rising z, ties in the order the rig lists them.
    sprite.setLocalZOrder(state.z * slotCount + static_cast<int>(i));
  }
}

}  // namespace engine
