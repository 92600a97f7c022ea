#include "core/ui/popup.h"

#include <algorithm>

#include "core/services/sound.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/scene/director.h"
#include "engine/store/store.h"

namespace quintaro {
namespace {

constexpr float kDesignWidth = 800;
constexpr float kDesignHeight = 1280;

}  // namespace

void fitToScreen(engine::Node& root, ScreenFit fit) {
  if (fit == ScreenFit::AsMade) return;
  float height = engine::Director::instance().visibleSize().height;
  if (height < kDesignHeight) {
    float scale = height / kDesignHeight;
    root.setScale(scale);
    root.setPositionX(kDesignWidth / 2 - kDesignWidth / 2 * scale);
  } else {
    root.setPosition(0, (height - kDesignHeight) / 2);
  }
}

engine::LayoutRoot& Popup::openLayout(std::string_view file, PopupMotion motion, ScreenFit fit) {
  motion_ = motion;
  if (!motion.openSound.empty()) playSound(motion.openSound);
  layout_ = engine::layouts::createNode(file);
  fitToScreen(*layout_, fit);
  addChild(layout_, kLayoutZ);
  timeline_ = engine::layouts::createTimeline(file);
  layout_->runAction(timeline_);
  timeline_->play(motion.open.from, motion.open.to, false);
  return *layout_;
}

void Popup::onTap(engine::ui::Widget& button, std::function<void()> act, Feedback feedback) {
  onButton(
      button,
      [this, act = std::move(act)] {
        if (!chosen_) act();
      },
      feedback);
}

void Popup::onChoice(engine::ui::Widget& button, std::function<void()> act, Feedback feedback) {
  onButton(
      button,
      [this, act = std::move(act)] {
        if (choose()) act();
      },
      feedback);
}

bool Popup::choose() {
  if (chosen_) return false;
  chosen_ = true;
  return true;
}

void Popup::close() {
  if (closing_) return;
  closing_ = true;
  chosen_ = true;
  if (!motion_.closeSound.empty()) playSound(motion_.closeSound);
  if (timeline_) timeline_->play(motion_.close.from, motion_.close.to, false);
  after(motion_.closeDelay, [this] { removeFromParent(); });
}

Popup::~Popup() {
  // Grants never made (a popup that never went on stage) hold the save no longer.
  if (!pending_.empty()) engine::Store::releaseCommits();
}

int Popup::holdGrant(std::function<void()> grant) {
  // What was paid or stored for the grant waits in memory until the grant is made, and both
  // reach the save together.
  if (pending_.empty()) engine::Store::holdCommits();
  pending_.emplace_back(nextGrant_, std::move(grant));
  return nextGrant_++;
}

void Popup::makeGrant(int id) {
  auto it =
      std::find_if(pending_.begin(), pending_.end(), [id](const auto& held) { return held.first == id; });
  if (it == pending_.end()) return;
  // Out of the list before it runs, so that a grant that closes the popup is not made twice.
  std::function<void()> grant = std::move(it->second);
  pending_.erase(it);
  const bool last = pending_.empty();
  grant();
  // A grant may hold another (coins that fly on) before this hold ends, and may end the popup.
  if (last) engine::Store::releaseCommits();
}

void Popup::onExit() {
  while (!pending_.empty()) makeGrant(pending_.front().first);
  engine::Layer::onExit();
}

}  // namespace quintaro
