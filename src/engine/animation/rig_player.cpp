/*
 * Steps the entries on each track through time and works out the rig's pose from them when it is
 * asked for. advance moves each track through advanceTrack and play, which append signals, and
 * marks the pose dirty. The getters call compute if the pose is dirty; it starts again from the
 * setup pose, lets the tracks override it in rising order, and then places the bones in rig space.
 * Entries and signals point into the shared RigData, so they are valid only while that data is
 * held.
 */
#include "engine/animation/rig_player.h"

#include <cmath>
#include <utility>

#include "engine/animation/keyframes.h"

namespace engine {

namespace {

/// Steps of 1/60 s do not add up exactly: an end or a key this close (seconds) counts as reached.
constexpr float kTimeSlack = 1e-5f;

BonePose blend(const BonePose& a, const BonePose& b, float w) {
  return {.position = lerp(a.position, b.position, w),
          .rotation = lerp(a.rotation, b.rotation, w),
          .scale = lerp(a.scale, b.scale, w)};
}

// Rounds to the nearest step: halfway from 0 to 255 is 127.5, which gives 128.
uint8_t channel(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(std::lround(lerp(static_cast<float>(a), static_cast<float>(b), t)));
}

}  // namespace

// The sizes are read through data_, which works because data_ is declared before the other members
// and so is initialised first.
RigPlayer::RigPlayer(Ref<const RigData> data)
    : data_(std::move(data)),
      locals_(data_->bones.size()),
      worlds_(data_->bones.size()),
      slots_(data_->slots.size()) {}

RigPlayer::Track& RigPlayer::track(int index) {
  // A negative index lands on track 0. Growing tracks_ may move the tracks, so a reference from
  // here holds only until the next call.
  auto i = static_cast<size_t>(std::max(index, 0));
  if (i >= tracks_.size()) tracks_.resize(i + 1);
  return tracks_[i];
}

void RigPlayer::set(int index, int animation, bool loop, float blendSeconds) {
  Track& t = track(index);
  bool blending = blendSeconds > 0 && t.current;
  // Taken before the entry is replaced, so it is the pose now shown, with every track and any
  // unfinished blend in it. A blend cut short therefore carries on without a jump.
  if (blending) t.blendFrom = locals();
  // An index of -1, which animationIndex gives for an unknown name, becomes a huge size_t and
  // makes `at` throw std::out_of_range.
  t.current = Entry{.animation = &data_->animations.at(static_cast<size_t>(animation)),
                    .loop = loop,
                    .blend = blending ? blendSeconds : 0};
  t.queue.clear();
  dirty_ = true;
}

void RigPlayer::add(int index, int animation, bool loop, float delay) {
  Track& t = track(index);
  Entry entry{.animation = &data_->animations.at(static_cast<size_t>(animation)), .loop = loop};
  if (!t.current) {
    // A negative time is the wait: the entry starts once advance brings it to 0, and until then
    // applyTrack leaves the pose alone.
    entry.time = -std::max(delay, 0.0f);
    t.current = entry;
    dirty_ = true;
    return;
  }
  const Entry& last = t.queue.empty() ? *t.current : t.queue.back();
  float length = last.animation->duration;
  if (delay > 0) {
    entry.delay = delay;
  } else if (t.queue.empty() && last.loop && length > 0) {
    // The end of the pass in progress, measured from the loop's start: with a length of 2 and a
    // time of 4.5 this is 2 * (2 + 1) = 6.
    entry.delay = length * (std::floor(std::max(last.time, 0.0f) / length) + 1);
  } else {
    // A one-shot that ended earlier is already past its length, so its present time is used and
    // the new entry starts at the next advance. An entry that is still queued has not run, so its
    // length alone counts, which for a loop is one pass.
    entry.delay = t.queue.empty() ? std::max(length, last.time) : length;
  }
  t.queue.push_back(entry);
}

void RigPlayer::clear(int index) {
  if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return;
  tracks_[static_cast<size_t>(index)].current.reset();
  tracks_[static_cast<size_t>(index)].queue.clear();
  dirty_ = true;
}

void RigPlayer::clearAll() {
  for (size_t i = 0; i < tracks_.size(); ++i) clear(static_cast<int>(i));
}

const RigAnimation* RigPlayer::current(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return nullptr;
  const auto& entry = tracks_[static_cast<size_t>(index)].current;
  // An entry that is still waiting out its delay is returned too.
  return entry ? entry->animation : nullptr;
}

bool RigPlayer::isLooping(int index) const {
  return current(index) && tracks_[static_cast<size_t>(index)].current->loop;
}

bool RigPlayer::isFinished(int index) const {
  return current(index) && tracks_[static_cast<size_t>(index)].current->completed;
}

void RigPlayer::advance(float dt, std::vector<RigSignal>& signals) {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    if (tracks_[i].current) {
      advanceTrack(static_cast<int>(i), dt, signals);
      // Set after the step even if the entry has just left its track, so that the tracks below
      // show again.
      dirty_ = true;
    }
  }
}

void RigPlayer::advanceTrack(int index, float dt, std::vector<RigSignal>& signals) {
  Track& t = tracks_[static_cast<size_t>(index)];
  // One step can pass through several entries. At time 0.9 with a dt of 0.3 and a next entry due
  // at 1, the current one plays to 1 and the next gets the remaining 0.2 in the same call.
  while (t.current) {
    Entry& entry = *t.current;
    float to = entry.time + dt;
    bool switching = !t.queue.empty() && to + kTimeSlack >= t.queue.front().delay;
    // A due time that has already gone by must not turn the entry's time back.
    float until = switching ? std::max(t.queue.front().delay, entry.time) : to;
    play(index, entry, until, signals);
    if (!switching) {
      if (index > 0 && entry.completed && t.queue.empty()) t.current.reset();
      return;
    }
    // Within the slack `to` may fall just short of `until`, and the next entry must not start with
    // a negative step.
    dt = std::max(to - until, 0.0f);
    t.current = t.queue.front();
    t.current->time = 0;
    t.queue.pop_front();
  }
}

void RigPlayer::play(int index, Entry& entry, float to, std::vector<RigSignal>& signals) {
  float from = entry.time;
  entry.time = to;
  if (to < 0 || entry.completed) return;
  auto signal = [&](RigSignal::Kind kind) {
    signals.push_back({.kind = kind, .track = index, .animation = entry.animation, .loop = entry.loop});
  };
  if (!entry.started) {
    entry.started = true;
    // After a wait the old time is below 0; events count from the animation's own start.
    from = 0;
    signal(RigSignal::Kind::Start);
  }
  float length = entry.animation->duration;
  // A loop of zero length has no passes to count, so it completes once like a one-shot.
  if (!entry.loop || length <= 0) {
    if (to + kTimeSlack < length) {
      events(index, entry, from, to, false, signals);
      return;
    }
    events(index, entry, from, length, true, signals);
    entry.completed = true;
    signal(RigSignal::Kind::Complete);
    return;
  }
  float local = std::fmod(from, length);
  // A pass that ended within the slack was already reported, so the next step starts a new pass
  // and does not report the same end twice.
  if (local + kTimeSlack >= length) local = 0;
  float remaining = to - from;
  // Each turn handles one pass. With a length of 1, a step from 0.9 to 2.2 reports two
  // LoopCompletes and then the events from 0 up to 0.2.
  for (;;) {
    float end = local + remaining;
    if (end + kTimeSlack < length) {
      events(index, entry, local, end, false, signals);
      return;
    }
    events(index, entry, local, length, true, signals);
    signal(RigSignal::Kind::LoopComplete);
    remaining = std::max(end - length, 0.0f);
    local = 0;
  }
}

void RigPlayer::events(int index, const Entry& entry, float from, float to, bool inclusive,
                       std::vector<RigSignal>& signals) const {
  for (const RigEvent& e : entry.animation->events) {
    // The end is left out unless `inclusive`, so an event exactly between two steps fires once, in
    // the later step. The end of a pass is inclusive, as no later step covers it.
    if (e.time >= from && (e.time < to || (inclusive && e.time <= to))) {
      signals.push_back({.kind = RigSignal::Kind::Event,
                         .track = index,
                         .animation = entry.animation,
                         .loop = entry.loop,
                         .event = &e.name});
    }
  }
}

const std::vector<BonePose>& RigPlayer::locals() {
  if (dirty_) compute();
  return locals_;
}

const std::vector<Affine>& RigPlayer::worlds() {
  if (dirty_) compute();
  return worlds_;
}

const std::vector<RigPlayer::SlotState>& RigPlayer::slots() {
  if (dirty_) compute();
  return slots_;
}

bool RigPlayer::takePoseChange() {
  if (dirty_) compute();
  // Reading clears the flag, so only one caller should use this; a second one would miss changes.
  return std::exchange(changed_, false);
}

void RigPlayer::compute() {
  // Starting from the setup pose means that whatever no track keys falls back to it, and nothing
  // is left over from the last pose.
  for (size_t i = 0; i < locals_.size(); ++i) locals_[i] = data_->bones[i].setup;
  for (size_t i = 0; i < slots_.size(); ++i) {
    const RigSlot& s = data_->slots[i];
    slots_[i] = {.attachment = s.attachment, .color = s.color, .opacity = s.opacity, .z = s.z};
  }
  for (const Track& t : tracks_) applyTrack(t);
  for (size_t i = 0; i < locals_.size(); ++i) {
    const BonePose& p = locals_[i];
    Affine local = Affine::translation(p.position) * Affine::scaleRotate(p.scale.x, p.scale.y, p.rotation);
    int parent = data_->bones[i].parent;
    // One pass is enough, as parents are listed before their children and worlds_ already holds
    // the parent's new place.
    worlds_[i] = parent >= 0 ? worlds_[static_cast<size_t>(parent)] * local : local;
  }
  dirty_ = false;
  changed_ = true;
}

void RigPlayer::applyTrack(const Track& track) {
  if (!track.current || track.current->time < 0) return;
  const Entry& entry = *track.current;
  float length = entry.animation->duration;
  // A loop wraps, so a time of 5 with a length of 2 shows 1; a one-shot stops at its length and
  // holds its last pose.
  float time = entry.loop && length > 0 ? std::fmod(entry.time, length) : std::min(entry.time, length);
  for (const RigTrack& keyed : entry.animation->tracks) {
    KeySegment<RigKey> seg = segmentAt(
        keyed.keys, time, [](const RigKey& k) { return static_cast<double>(k.time); }, kTimeSlack);
    const RigKey& a = *seg.from;
    const RigKey& b = *seg.to;
    auto target = static_cast<size_t>(keyed.target);
    switch (keyed.channel) {
      case RigChannel::Position:
        locals_[target].position = lerp(a.vec, b.vec, seg.t);
        break;
      case RigChannel::Rotation:
        // Degrees are blended as plain numbers: 0 to 720 makes two full turns, and 350 to 10 goes
        // back through 180.
        locals_[target].rotation = lerp(a.vec.x, b.vec.x, seg.t);
        break;
      case RigChannel::Scale:
        locals_[target].scale = lerp(a.vec, b.vec, seg.t);
        break;
      case RigChannel::Attachment:
        slots_[target].attachment = a.attachment;
        break;
      case RigChannel::Color:
        slots_[target].color = {channel(a.color.r, b.color.r, seg.t), channel(a.color.g, b.color.g, seg.t),
                                channel(a.color.b, b.color.b, seg.t)};
        break;
      case RigChannel::Opacity:
        slots_[target].opacity = static_cast<uint8_t>(std::lround(lerp(a.vec.x, b.vec.x, seg.t)));
        break;
      case RigChannel::Z:
        slots_[target].z = static_cast<int>(a.vec.x);
        break;
    }
  }
  // Only bones blend; slot changes show at once. The weight is the new pose's share, so 0.05 s
  // into a blend of 0.2 s it is 0.25. All bones are blended, including those this entry does not
  // key.
  if (entry.blend > 0 && entry.time < entry.blend && track.blendFrom.size() == locals_.size()) {
    float w = entry.time / entry.blend;
    for (size_t i = 0; i < locals_.size(); ++i) locals_[i] = blend(track.blendFrom[i], locals_[i], w);
  }
}

}  // namespace engine
