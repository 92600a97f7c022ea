/*
 * Lays a pet's skill card over a host node. The card plays its opening frames, and after
 * kLoopAfter it starts an idle loop and only then accepts a tap. The tap plays the closing frames,
 * and kGoneAfter later the card and the backdrop beneath it are removed.
 */
#include "core/shop/pets/pet_guide.h"

#include <array>
#include <string_view>

#include "core/services/common_tool.h"
#include "core/ui/base_layer.h"
#include "core/ui/design_size.h"
#include "core/ui/layout_child.h"
#include "core/ui/popup.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/scene/director.h"
#include "engine/ui/widget.h"

namespace quintaro {
namespace {

constexpr int kBackdropZ = 100000;
constexpr int kCardZ = 200000;
constexpr FrameRange kOpen{0, 50};
constexpr int kLoopFrom = 70;
constexpr FrameRange kClose{600, 625};
constexpr float kLoopAfter = 1;
constexpr float kGoneAfter = 0.5f;

struct GuideCard {
  std::string_view file;
  int loopTo;
};
/// By `PetType`.
constexpr std::array<GuideCard, kPetCount> kCards{{
    {"CSBs/Yindao_wa.csb", 380},
    {"CSBs/Yindao_tu.csb", 345},
    {"CSBs/Yindao_ji.csb", 380},
    {"CSBs/Yindao_jingling.csb", 405},
}};

}  // namespace

int petGuideLoopEnd(PetType pet) {
  return kCards.at(static_cast<size_t>(pet)).loopTo;
}

void showPetGuide(engine::Node& host, PetType pet, PetGuideStyle style) {
  std::string_view file = kCards.at(static_cast<size_t>(pet)).file;
  auto backdrop = BaseLayer::create();
  host.addChild(backdrop, kBackdropZ);
  auto card = engine::layouts::createNode(file);
  auto timeline = engine::layouts::createTimeline(file);
  engine::Size visible = engine::Director::instance().visibleSize();
  card->setAnchor({0.5f, 0.5f});
  card->setPosition(visible.width / 2, visible.height / 2);
  // Only shrinks: a screen at 80 percent of the design height gives a scale of 0.8, a taller one
  // keeps its scale.
  if (style.fitHeight && visible.height < kDesignHeight) card->setScale(visible.height / kDesignHeight);
  host.addChild(card, kCardZ);
  card->runAction(timeline);
  timeline->play(kOpen.from, kOpen.to, false);

  engine::Weak<engine::Node> weakBackdrop = backdrop;
  engine::Weak<engine::Node> weakCard = card;
  // A plain pointer: the callbacks hang on the host or on the card it holds, so the host has to be
  // alive when they run.
  engine::Node* owner = &host;
  host.after(kLoopAfter, [owner, card, timeline, style, weakBackdrop, weakCard] {
    timeline->play(kLoopFrom, style.loopTo, true);
    engine::ui::Widget* panel = layoutChild<engine::ui::Widget>(*card, "Panel_1").get();
    onButton(
        *panel,
        [owner, panel, timeline, style, weakBackdrop, weakCard] {
          if (style.closeFeedback == Feedback::None) CommonTool::buttonUp();
          // Keeps a second tap from restarting the closing frames and planning another removal.
          panel->setTouchEnabled(false);
          timeline->play(kClose.from, kClose.to, false);
          owner->after(kGoneAfter, [weakBackdrop, weakCard] {
            if (auto node = weakCard.lock()) node->removeFromParent();
            if (auto node = weakBackdrop.lock()) node->removeFromParent();
          });
        },
        style.closeFeedback);
  });
}

}  // namespace quintaro
