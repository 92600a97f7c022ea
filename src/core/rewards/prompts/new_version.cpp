/*
 * Opens the update prompt from its layout and wires its two buttons, both found under the same
 * board node. Showing it and tapping update send analytics events, while closing removes the popup
 * at once.
 */
#include "core/rewards/prompts/new_version.h"

#include "engine/animation/layout.h"
#include "engine/ui/button.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

constexpr std::string_view kLayout = "version/version.csb";
constexpr FrameRange kOpenFrames{0, 40};

}  // namespace

bool NewVersion::init() {
  // There are no closing frames, so the close button needs no delay before the removal.
  openLayout(kLayout, {.open = kOpenFrames, .close = {}});
  SDKUtil::getInstance().addUserEvent("event", "update_show");

  auto board = child("bg1_1");
  updateButton = layoutChild<engine::ui::Button>(layout(), "Button_1", board.get());
  closeButton = layoutChild<engine::ui::Button>(layout(), "Button_2", board.get());
  onTap(
      *updateButton,
      [] {
        SDKUtil& sdk = SDKUtil::getInstance();
        sdk.addUserEvent("event", "update_click");
        sdk.addUserEvent("onEvent", "click_5star");
      },
      Feedback::Tint);
  onChoice(
      *closeButton,
      [this] {
        closeButton->setTouchEnabled(false);
        // The handler runs on behalf of a popup that it removes itself; this reference keeps the
        // popup alive until the handler ends.
        engine::Ref<engine::Node> keep = engine::refOf<engine::Node>(this);
        removeFromParent();
      },
      Feedback::Tint);
  return true;
}

}  // namespace quintaro
