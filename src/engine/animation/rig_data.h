#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/geometry.h"

namespace engine {

/// A bone's place relative to its parent bone: position in points, rotation in degrees clockwise.
struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct RigBone {
  std::string name;
  int parent = -1;  // always listed before its children
  BonePose setup;
};

/// A picture a slot can show, placed relative to the slot's bone (its centre at `place.position`).
struct RigAttachment {
  std::string name;
  std::string picture;
  BonePose place;
};

/// A place in the draw order that shows one of its attachments, or none.
struct RigSlot {
  std::string name;
  int bone = 0;
  std::vector<RigAttachment> attachments;
  int attachment = -1;  // shown in the setup pose
  Color3B color;
  uint8_t opacity = 255;
  int z = 0;  // slots draw by rising z, ties in the order listed
};

enum class RigChannel : uint8_t { Position, Rotation, Scale, Attachment, Color, Opacity, Z };

/// One key in seconds from the animation's start. `vec` holds positions and scales, `vec.x`
/// rotation, opacity and z; `attachment` is an index into the slot's attachments, or -1 for none.
struct RigKey {
  float time = 0;
  Ease ease = Ease::Linear;
  Vec2 vec;
  Color3B color;
  int attachment = -1;
};

/// The keys of one channel of one bone (position, rotation, scale) or slot (the rest).
struct RigTrack {
  int target = 0;
  RigChannel channel = RigChannel::Position;
  std::vector<RigKey> keys;
};

struct RigEvent {
  float time = 0;
  std::string name;
};

struct RigAnimation {
  std::string name;
  float duration = 0;  // seconds
  bool loop = false;   // what the armature plays when not told otherwise
  float blend = 0;     // seconds to blend in from the pose it replaces, likewise
  std::vector<RigTrack> tracks;
  std::vector<RigEvent> events;  // in rising time order
};

/// A parsed rig file: bones, slots with their attachments, and named animations. Shared by every
/// armature or skeleton made from it.
struct RigData {
  std::string file;
  std::vector<RigBone> bones;
  std::vector<RigSlot> slots;
  std::vector<RigAnimation> animations;

  /// The index of the animation of that name, or -1.
  int animationIndex(std::string_view name) const;
  int boneIndex(std::string_view name) const;
  int slotIndex(std::string_view name) const;
};

/// Parses a rig file's text; a mistake is an AssetError naming the file and the bone, slot or animation.
RigData parseRig(const std::string& file, std::string_view text);

}  // namespace engine
