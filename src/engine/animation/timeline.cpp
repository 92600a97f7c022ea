/*
 * Moves a fractional playhead along keyed tracks and writes the resulting values to the nodes
 * bound to them. Starting binds a node per track, playing or pausing at a frame places the
 * playhead, and each step advances it, firing frame callbacks before the tree is shown at the new
 * position. Callbacks run in the middle of a step and may move the playhead or stop the timeline;
 * those changes raise `epoch_`, which the step compares after each call. `shownKey_` spares
 * stepped properties repeated writes and is reset whenever the playhead is placed or the nodes are
 * bound anew.
 */
#include "engine/animation/timeline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/keyframes.h"
#include "engine/animation/layout.h"
#include "engine/assets/asset_error.h"
#include "engine/base/log.h"

namespace engine {

namespace {

/// Sixty steps of 1/60 s do not add up to exactly sixty frames; this close counts as arrived.
constexpr double kFrameEpsilon = 1e-4;

// With the tolerance, 59.99995 counts as frame 60, while 59.9 is still frame 59.
int wholeFrame(double frame) {
  return static_cast<int>(std::floor(frame + kFrameEpsilon));
}

// Rounds to the nearest value: 0 to 255 at t = 0.5 is 127.5 and gives 128, where a plain cast
// would give 127.
uint8_t channel(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

}  // namespace

// `data` has been moved from once `data_` is set, so the vectors take their size from `data_`,
// which must stay declared before them.
Timeline::Timeline(Ref<const LayoutData> data)
    : data_(std::move(data)), bound_(data_->tracks.size()), shownKey_(data_->tracks.size(), -1) {}

void Timeline::play(int from, int to, bool loop) {
  from_ = std::clamp(from, 0, length());
  // Clamped against `from_`, so that `from_ <= to_` holds: with a length of 100, playing 50 to 20
  // logs an error and becomes the range 50 to 50.
  to_ = std::clamp(to, from_, length());
  if (from_ != from || to_ != to) {
    log::error("{}: frames {} to {} lie outside the timeline (0 to {})", data_->file, from, to, length());
  }
  loop_ = loop;
  playing_ = true;
  placed_ = true;
  frame_ = from_;
  // A step that is under way because a callback called this sees the new epoch and returns,
  // instead of overwriting the new position.
  ++epoch_;
  // With no key remembered, `apply` writes visibility, picture and Z order again, even if the key
  // is the one shown last.
  std::fill(shownKey_.begin(), shownKey_.end(), -1);
  apply(frame_);
}

void Timeline::pauseAt(int frame) {
  int within = std::clamp(frame, 0, length());
  if (within != frame)
    log::error("{}: frame {} lies outside the timeline (0 to {})", data_->file, frame, length());
  frame_ = within;
  from_ = to_ = static_cast<int>(frame_);
  playing_ = false;
  placed_ = true;
  ++epoch_;
  std::fill(shownKey_.begin(), shownKey_.end(), -1);
  apply(frame_);
}

void Timeline::resume() {
  // A range played once to its end stays ended.
  if (placed_ && (loop_ || frame_ + kFrameEpsilon < to_)) playing_ = true;
}

int Timeline::currentFrame() const {
  return wholeFrame(frame_);
}

void Timeline::addFrameCallback(int frame, std::string key, std::function<void()> fn) {
  if (frame < 0 || frame > length()) {
    log::error("{}: a callback at frame {} lies outside the timeline (0 to {})", data_->file, frame,
               length());
  }
  callbacks_.push_back(FrameCallback{.frame = frame,
                                     .key = std::move(key),
                                     .fn = std::make_shared<const std::function<void()>>(std::move(fn))});
}

void Timeline::removeFrameCallbacks(std::string_view key) {
  std::erase_if(callbacks_, [key](const FrameCallback& c) { return c.key == key; });
}

void Timeline::setEndCallback(std::function<void()> fn) {
  endCallback_ = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}

void Timeline::start(Node* target) {
  Action::start(target);
  // Bindings belong to one target; tracks that find no node in the new tree must not keep moving
  // the old one.
  std::fill(bound_.begin(), bound_.end(), Weak<Node>{});
  auto* root = dynamic_cast<LayoutRoot*>(target);
  if (root && &root->data() == data_.get()) {
    for (size_t i = 0; i < data_->tracks.size(); ++i) bound_[i] = root->keyedNode(data_->tracks[i].node);
  } else if (target) {
    // A tree from another file (a variant of the same screen): its nodes of the same names move.
    for (size_t i = 0; i < data_->tracks.size(); ++i) {
      uint32_t node = data_->tracks[i].node;
      const std::string& name = data_->nodes[node].name;
      // Node 0 is the root and binds to the target whatever its name. A node without a name cannot
      // be searched for, so its track stays unbound and has no effect.
      bound_[i] = node == 0 ? refOf(target) : name.empty() ? nullptr : target->findByName(name);
    }
  }
  std::fill(shownKey_.begin(), shownKey_.end(), -1);
  // A play or pause made before the start had no nodes to write to; its frame is shown now.
  if (placed_) apply(frame_);
}

void Timeline::stop() {
  Action::stop();
  ++epoch_;
}

// The copy shares the layout data but takes over neither the playhead nor the callbacks, so it
// needs a play of its own.
Ref<Action> Timeline::clone() const {
  return make<Timeline>(data_);
}

bool Timeline::fireFrames(double after, double upTo) {
  uint64_t epoch = epoch_;
  // Going from 2.5 to 5.0 fires frames 3, 4 and 5; the next step sets out from 5.0 and begins at
  // 6, so a frame on the border of two steps fires once.
  for (int frame = wholeFrame(after) + 1, last = wholeFrame(upTo); frame <= last; ++frame) {
    // A callback may add or remove callbacks: look the list up afresh each time.
    for (size_t i = 0; i < callbacks_.size(); ++i) {
      if (callbacks_[i].frame != frame) continue;
      // This second owner keeps the function alive while it runs, even if it removes its own
      // entry.
      std::shared_ptr<const std::function<void()>> fn = callbacks_[i].fn;
      (*fn)();
      // `playing_` is tested as well because `pause` leaves the epoch as it is.
      if (!unchanged(epoch) || !playing_) return false;
    }
  }
  return true;
}

void Timeline::step(float dt) {
  if (!playing_ || !target_) return;
  uint64_t epoch = epoch_;
  double before = frame_;
  double after = frame_ + static_cast<double>(dt) * kFramesPerSecond;
  for (;;) {
    double end = to_;
    if (!fireFrames(before, std::min(after, end))) return;
    if (after + kFrameEpsilon < end) {
      frame_ = after;
      apply(frame_);
      return;
    }
    frame_ = end;
    apply(frame_);
    if (endCallback_) {
      std::shared_ptr<const std::function<void()>> fn = endCallback_;
      (*fn)();
      if (!unchanged(epoch) || !playing_) return;
    }
    // A range of a single frame has to leave here even when looping: a further pass would not use
    // up any time, and the loop would never finish. It stays playing and reaches its end again on
    // the next step.
    if (!loop_ || to_ == from_) {
      playing_ = loop_;
      return;
    }
    // The next pass starts where this one ended, carrying the time left over.
    before = from_;
    // For the range 10 to 20 and a playhead at 23, the next pass runs from 10 to 13 and fires 11,
    // 12 and 13. A long `dt` may take several passes.
    after = from_ + (after - end);
    frame_ = from_;
  }
}

void Timeline::apply(double frame) {
  for (size_t i = 0; i < data_->tracks.size(); ++i) applyTrack(i, frame);
}

void Timeline::applyTrack(size_t index, double frame) {
  // The binding is weak, so a node destroyed in the meantime simply leaves its track without
  // effect.
  Ref<Node> node = bound_[index].lock();
  if (!node) return;
  const KeyTrack& track = data_->tracks[index];
  KeySegment<Keyframe> seg = segmentAt(
      track.keys, frame, [](const Keyframe& k) { return static_cast<double>(k.frame); }, kFrameEpsilon);
  const Keyframe& key = *seg.from;
  const Keyframe& to = *seg.to;
  float t = seg.t;
  int keyIndex = seg.index;
  switch (track.property) {
    case KeyedProperty::Position:
      node->setPosition(lerp(key.vec, to.vec, t));
      break;
    case KeyedProperty::Scale: {
      Vec2 s = lerp(key.vec, to.vec, t);
      node->setScale(s.x, s.y);
      break;
    }
    case KeyedProperty::Rotation:
      node->setRotation(lerp(key.vec.x, to.vec.x, t));
      break;
    case KeyedProperty::Opacity:
      node->setOpacity(static_cast<uint8_t>(std::lround(lerp(key.vec.x, to.vec.x, t))));
      break;
    case KeyedProperty::Color:
      node->setColor({channel(key.color.r, to.color.r, t), channel(key.color.g, to.color.g, t),
                      channel(key.color.b, to.color.b, t)});
      break;
    case KeyedProperty::Visible:
    case KeyedProperty::Picture:
    case KeyedProperty::Z:
      // These values do not blend: each key holds until the next, and the node is written only
      // when the key changes. What other code sets on the node in between therefore stays until
      // then.
      if (shownKey_[index] == keyIndex) return;
      shownKey_[index] = keyIndex;
      if (track.property == KeyedProperty::Visible) {
        node->setVisible(key.vec.x != 0);
      } else if (track.property == KeyedProperty::Z) {
        node->setLocalZOrder(static_cast<int>(key.vec.x));
      } else {
        try {
          setNodePicture(*node, key.picture);
        } catch (const AssetError& e) {
          throw AssetError(data_->file,
                           fmt::format("node '{}' at frame {}: {}", node->name(), key.frame, e.what()));
        }
      }
      break;
  }
}

}  // namespace engine
