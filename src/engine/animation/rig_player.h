#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig_data.h"
#include "engine/base/affine.h"
#include "engine/base/handle.h"

namespace engine {

/// What a rig reports as it plays: an entry started, finished (a one-shot), finished a pass (a
/// loop), or passed a named event of its animation.
struct RigSignal {
  enum class Kind : uint8_t { Start, Complete, LoopComplete, Event };
  Kind kind = Kind::Start;
  int track = 0;
  const RigAnimation* animation = nullptr;
  bool loop = false;
  const std::string* event = nullptr;  // for Event
};

/// Plays the animations of one rig on numbered tracks and works out the pose. Tracks apply in
/// rising order, so a higher track overrides what it keys on the lower ones.
///
/// Each track plays one entry and queues more. A queued entry starts `delay` seconds after the
/// one before it started, or, for a delay of 0 or less, when that one ends (a loop at the end of its
/// pass in progress). A one-shot with nothing after it keeps its last pose on track 0; on a higher
/// track it then leaves, so the tracks below show again.
///
/// The player has no clock of its own: `advance` moves it and collects the signals, which the
/// owner hands out afterwards, so a listener may start, queue or clear animations freely.
class RigPlayer {
 public:
  explicit RigPlayer(Ref<const RigData> data);

  const RigData& data() const { return *data_; }

  /// Plays `animation` on track `index` now, dropping what the track played and queued; it blends
  /// in from the present pose over `blendSeconds`.
  void set(int index, int animation, bool loop, float blendSeconds = 0);
  /// Queues `animation` on track `index` (see above); on an empty track it starts after `delay`.
  void add(int index, int animation, bool loop, float delay);
  void clear(int index);
  void clearAll();

  /// Moves every track on by `dt` seconds, appending what happened to `signals` in order.
  void advance(float dt, std::vector<RigSignal>& signals);

  /// The animation playing on track `index`, or null.
  const RigAnimation* current(int index) const;
  bool isLooping(int index) const;
  /// True when track `index` holds a one-shot that has reached its end.
  bool isFinished(int index) const;

  /// Bone places relative to their parents, and bones in rig space, for the present time.
  const std::vector<BonePose>& locals();
  const std::vector<Affine>& worlds();
  /// Per slot: the attachment shown (-1 for none), colour, opacity and z.
  struct SlotState {
    int attachment = -1;
    Color3B color;
    uint8_t opacity = 255;
    int z = 0;
  };
  const std::vector<SlotState>& slots();
  /// True once since the pose last changed; the owner uses it to refresh its pictures.
  bool takePoseChange();

 private:
  struct Entry {
    const RigAnimation* animation = nullptr;
    bool loop = false;
    float time = 0;   // seconds since it started; below 0 while it waits on an empty track
    float delay = 0;  // for a queued entry: seconds after the start of the one before it
    float blend = 0;
    bool started = false;
    bool completed = false;  // a one-shot that reached its end
  };
  struct Track {
    std::optional<Entry> current;
    std::deque<Entry> queue;
    std::vector<BonePose> blendFrom;  // the pose the current entry blends in from
  };

  Track& track(int index);
  void advanceTrack(int index, float dt, std::vector<RigSignal>& signals);
  /// Steps the current entry from its time to `to`, with its events and passes.
  void play(int index, Entry& entry, float to, std::vector<RigSignal>& signals);
  void events(int index, const Entry& entry, float from, float to, bool inclusive,
              std::vector<RigSignal>& signals) const;
  void compute();
  void applyTrack(const Track& track);

  Ref<const RigData> data_;
  std::vector<Track> tracks_;
  std::vector<BonePose> locals_;
  std::vector<Affine> worlds_;
  std::vector<SlotState> slots_;
  bool dirty_ = true;
  bool changed_ = true;
};

}  // namespace engine
