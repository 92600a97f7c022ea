#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/animation/layout_data.h"

namespace engine {

class LayoutRoot;

/// The keyed animation of a layout file, run as an action on a tree built from the same file.
/// It plays at 60 frames a second: a range once or looping, or it stands paused on a frame. Run
/// on a tree from another file, it moves that tree's root and the nodes that bear the names of
/// the nodes it keys.
///
/// Callbacks: one at a frame fires each time the moving playhead arrives at that frame, on every
/// pass of a loop; the frame a play starts on has been reached already and does not fire. The end
/// callback fires each time the playhead reaches the end of its range. Callbacks run while the
/// timeline steps, without any drawing; one may play, pause or stop the timeline, or remove its node.
class Timeline : public Action {
 public:
  static constexpr float kFramesPerSecond = 60;

  explicit Timeline(Ref<const LayoutData> data);

  /// Plays frames `from` to `to` (both within the timeline), once or looping; the tree shows `from` at once.
  void play(int from, int to, bool loop);
  /// Plays from `from` to the last frame.
  void play(int from, bool loop) { play(from, length(), loop); }
  /// Shows `frame` and stands still there.
  void pauseAt(int frame);
  /// Stops moving, or moves on from where it stood.
  void pause() { playing_ = false; }
  void resume();

  bool isPlaying() const { return playing_; }
  /// The frame the playhead is on (whole frames passed since the range's start, plus that start).
  int currentFrame() const;
  int startFrame() const { return from_; }
  int endFrame() const { return to_; }
  /// The timeline's last frame.
  int length() const { return data_->length; }

  /// Calls `fn` whenever the playhead arrives at `frame`. Several callbacks may share a key.
  void addFrameCallback(int frame, std::string key, std::function<void()> fn);
  void removeFrameCallbacks(std::string_view key);
  /// Calls `fn` whenever the playhead reaches the end of the range being played.
  void setEndCallback(std::function<void()> fn);

  void start(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool done() const override { return false; }
  Ref<Action> clone() const override;

 private:
  struct FrameCallback {
    int frame;
    std::string key;
    std::shared_ptr<const std::function<void()>> fn;
  };

  /// Shows the tree at `frame` (fractional between keys).
  void apply(double frame);
  void applyTrack(size_t index, double frame);
  /// Fires the callbacks of the whole frames in (after, upTo]; false when one of them changed the
  /// playhead or stopped the timeline, which ends this step.
  bool fireFrames(double after, double upTo);
  bool unchanged(uint64_t epoch) const { return epoch == epoch_ && target_; }

  Ref<const LayoutData> data_;
  std::vector<Weak<Node>> bound_;  // per track
  std::vector<int> shownKey_;      // per track: the key last shown by a stepped property, or -1
  std::vector<FrameCallback> callbacks_;
  std::shared_ptr<const std::function<void()>> endCallback_;
  int from_ = 0, to_ = 0;
  double frame_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool placed_ = false;  // a play or pause has chosen a frame
  uint64_t epoch_ = 0;   // counts playhead changes, so a step notices one made by a callback
};

}  // namespace engine
