/*
 * Turns a rig's JSON into a RigData in which parents, slot bones, attachments and track targets
 * are already indices. parseRig runs one Parser over the document in the order bones, slots,
 * animations, because slots look up bones and animations look up both in the RigData being filled.
 * Each entry is appended only after its own checks, and the first mistake ends the parse through
 * fail. Keys and events come out sorted by time, under a duration that covers them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/json_fields.h"
#include "engine/animation/rig_data.h"

namespace engine {

namespace {

/// Bounds a slot's z, so that z and list order together still fit a node's z.
constexpr int kMaxZ = 1000;

// A linear search that gives the first match. The -1 for an unknown name is what the callers test
// to find both duplicates and broken references.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

BonePose parsePose(const JsonFields& f) {
  return {.position = f.vec2("position", {}),
          .rotation = f.number("rotation", 0),
          .scale = f.vec2("scale", {1, 1})};
}

// Holds references to the file name and the result, so both must outlive it; parseRig keeps them
// for the whole parse.
class Parser {
 public:
  Parser(const std::string& file, RigData& out) : file_(file), out_(out) {}

  void bones(const JsonFields& top) {
    for (const nlohmann::json& json : top.array("bones")) {
      // The name is not known yet, so a mistake here is reported by position, counted from 0. Once
      // the name is read, a second JsonFields over the same entry reports by name.
      JsonFields f(file_, fmt::format("bone #{}", out_.bones.size()), json);
      RigBone bone{.name = f.requiredText("name"), .parent = -1, .setup = parsePose(f)};
      JsonFields named(file_, fmt::format("bone '{}'", bone.name), json);
      if (out_.boneIndex(bone.name) >= 0) named.fail("is listed twice");
      if (named.has("parent")) {
        // Only the bones parsed so far can be found, so a bone that names itself or a later one
        // fails here. RigPlayer::compute depends on this order to work out each parent before its
        // children.
        bone.parent = out_.boneIndex(named.text("parent", ""));
        if (bone.parent < 0) named.fail("its parent must be listed before it");
      }
      out_.bones.push_back(std::move(bone));
    }
    if (out_.bones.empty()) top.fail("a rig needs at least one bone");
  }

  void slots(const JsonFields& top) {
    for (const nlohmann::json& json : top.array("slots")) {
      JsonFields first(file_, fmt::format("slot #{}", out_.slots.size()), json);
      RigSlot slot;
      slot.name = first.requiredText("name");
      JsonFields f(file_, fmt::format("slot '{}'", slot.name), json);
      if (out_.slotIndex(slot.name) >= 0) f.fail("is listed twice");
      slot.bone = out_.boneIndex(f.requiredText("bone"));
      if (slot.bone < 0) f.fail(fmt::format("no bone '{}'", f.text("bone", "")));
      if (f.has("attachments")) {
        const nlohmann::json& all = json["attachments"];
        if (!all.is_object()) f.fail("'attachments' must map names to pictures");
        // A JSON object iterates by sorted key here, so attachment indices follow the names and
        // not the order in the file. With "b" written before "a", "a" gets index 0.
        for (auto it = all.begin(); it != all.end(); ++it) {
          JsonFields a(file_, fmt::format("slot '{}' attachment '{}'", slot.name, it.key()), *it);
          // Without a "picture", the attachment's own name serves as the picture's name.
          slot.attachments.push_back(
              {.name = it.key(), .picture = a.text("picture", it.key()), .place = parsePose(a)});
        }
      }
      // Must come after the attachments are filled, as the name is looked up among them. An absent
      // or empty name gives -1, a slot that starts with no picture.
      slot.attachment = attachment(f, slot, f.text("attachment", ""));
      slot.color = f.color("color", colors::kWhite);
      float opacity = f.number("opacity", 255);
      // Checked before the cast, since converting a float outside the range of uint8_t is
      // undefined. The cast drops a fraction: 127.9 becomes 127.
      if (opacity < 0 || opacity > 255) f.fail("'opacity' must be from 0 to 255");
      slot.opacity = static_cast<uint8_t>(opacity);
      slot.z = zOrder(f);
      out_.slots.push_back(std::move(slot));
    }
  }

  void animations(const JsonFields& top) {
    for (const nlohmann::json& json : top.array("animations")) {
      JsonFields first(file_, fmt::format("animation #{}", out_.animations.size()), json);
      RigAnimation anim;
      anim.name = first.requiredText("name");
      JsonFields f(file_, fmt::format("animation '{}'", anim.name), json);
      if (out_.animationIndex(anim.name) >= 0) f.fail("is listed twice");
      anim.loop = f.boolean("loop", false);
      anim.blend = f.number("blend", 0);
      if (anim.blend < 0) f.fail("'blend' must not be negative");
      channels(f, anim, "bones", true);
      channels(f, anim, "slots", false);
      for (const nlohmann::json& e : f.array("events")) {
        JsonFields ev(file_, f.where() + " event", e);
        anim.events.push_back({.time = time(ev), .name = ev.requiredText("name")});
      }
      // A stable sort, so events at the same time are reported in the order the file lists them.
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const RigEvent& a, const RigEvent& b) { return a.time < b.time; });
      // The latest time that anything happens. With a last key at 0.5 and a last event at 0.8 this
      // is 0.8, which becomes the duration when the file gives none; a given one may be longer, to
      // hold the last pose, but not shorter.
      float last = anim.events.empty() ? 0 : anim.events.back().time;
      // `back` needs at least one key, which holds because channels refuses an empty list, and it
      // is the latest key because channels sorts them.
      for (const RigTrack& t : anim.tracks) last = std::max(last, t.keys.back().time);
      anim.duration = f.number("duration", last);
      if (anim.duration < last) f.fail("'duration' is shorter than its keys and events");
      out_.animations.push_back(std::move(anim));
    }
  }

 private:
  float time(const JsonFields& f) const {
    // The default of -1 makes a missing time fail the same test as a negative one.
    float t = f.number("time", -1);
    if (t < 0) f.fail("needs a 'time' of 0 or more seconds");
    return t;
  }

  static int zOrder(const JsonFields& f, const char* key = "z") {
    int z = f.integer(key, 0);
    if (z < -kMaxZ || z > kMaxZ) f.fail(fmt::format("a slot's z must be from {} to {}", -kMaxZ, kMaxZ));
    return z;
  }

  int attachment(const JsonFields& f, const RigSlot& slot, const std::string& name) const {
    if (name.empty()) return -1;
    int index = indexByName(slot.attachments, name);
    if (index < 0) f.fail(fmt::format("no attachment '{}'", name));
    return index;
  }

  // Reads one group, "bones" or "slots", of an animation and makes one track for each channel of
  // each target. The group may be absent, but a target the rig does not have is an error.
  void channels(const JsonFields& anim, RigAnimation& out, const char* group, bool bones) {
    if (!anim.has(group)) return;
    const nlohmann::json& all = anim.object()[group];
    if (!all.is_object()) anim.fail(fmt::format("'{}' must map names to keyed channels", group));
    for (auto it = all.begin(); it != all.end(); ++it) {
      std::string where = fmt::format("{} {} '{}'", anim.where(), bones ? "bone" : "slot", it.key());
      JsonFields target(file_, where, *it);
      int index = bones ? out_.boneIndex(it.key()) : out_.slotIndex(it.key());
      if (index < 0) target.fail("is not in the rig");
      for (auto ch = it->begin(); ch != it->end(); ++ch) {
        RigTrack track{.target = index, .channel = channel(target, ch.key(), bones), .keys = {}};
        if (!ch->is_array() || ch->empty())
          target.fail(fmt::format("'{}' keys must be a non-empty list", ch.key()));
        for (const nlohmann::json& k : *ch) {
          // Slot keys get their slot so that attachment names can become indices. The slots are
          // all parsed by now, so the vector no longer grows and the pointer holds.
          track.keys.push_back(
              key(JsonFields(file_, where, k), track.channel, bones ? nullptr : &out_.slots[index]));
        }
        // Keys may be listed in any order; those with equal times keep the order listed.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const RigKey& a, const RigKey& b) { return a.time < b.time; });
        out.tracks.push_back(std::move(track));
      }
    }
  }

  // Bones and slots accept separate channel names, so "rotation" under a slot fails just like a
  // misspelt name. Control must not come back from fail, as no value is returned after it.
  static RigChannel channel(const JsonFields& f, const std::string& name, bool bone) {
    if (bone && name == "position") return RigChannel::Position;
    if (bone && name == "rotation") return RigChannel::Rotation;
    if (bone && name == "scale") return RigChannel::Scale;
    if (!bone && name == "attachment") return RigChannel::Attachment;
    if (!bone && name == "color") return RigChannel::Color;
    if (!bone && name == "opacity") return RigChannel::Opacity;
    if (!bone && name == "z") return RigChannel::Z;
    f.fail(fmt::format("cannot key '{}'", name));
  }

  RigKey key(const JsonFields& f, RigChannel channel, const RigSlot* slot) const {
    RigKey k;
    k.time = time(f);
    // An attachment key may leave out its value: the text is then empty and the key becomes -1,
    // which hides the slot's picture.
    if (!f.has("value") && channel != RigChannel::Attachment) f.fail("a key needs a 'value'");
    // A picture index or a z has no meaning halfway between two keys, so these channels hold each
    // key's value until the next, and their "ease" field is not read.
    bool stepped = channel == RigChannel::Attachment || channel == RigChannel::Z;
    k.ease = stepped ? Ease::Step : f.ease("ease");
    switch (channel) {
      case RigChannel::Position:
      case RigChannel::Scale:
        k.vec = f.vec2("value", {});
        break;
      case RigChannel::Rotation:
        k.vec.x = f.number("value", 0);
        break;
      case RigChannel::Opacity:
        k.vec.x = f.number("value", 0);
        if (k.vec.x < 0 || k.vec.x > 255) f.fail("opacity must be from 0 to 255");
        break;
      case RigChannel::Z:
        k.vec.x = static_cast<float>(f.integer("value", 0));
        break;
      case RigChannel::Color:
        k.color = f.color("value", colors::kWhite);
        break;
      case RigChannel::Attachment:
        // `slot` is not null here, because channel accepts "attachment" only for slots and
        // channels passes the slot for those.
        k.attachment = attachment(f, *slot, f.text("value", ""));
        break;
    }
    return k;
  }

  const std::string& file_;
  RigData& out_;
};

}  // namespace

int RigData::animationIndex(std::string_view name) const {
  return indexByName(animations, name);
}
int RigData::boneIndex(std::string_view name) const {
  return indexByName(bones, name);
}
int RigData::slotIndex(std::string_view name) const {
  return indexByName(slots, name);
}

RigData parseRig(const std::string& file, std::string_view text) {
  nlohmann::json doc = parseJsonFile(file, text);
  JsonFields top(file, "", doc);
  RigData data;
  data.file = file;
  Parser parser(file, data);
  parser.bones(top);
  parser.slots(top);
  parser.animations(top);
  return data;
}

}  // namespace engine
