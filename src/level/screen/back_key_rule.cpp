/*
 * Picks the back key's action by running checks in a fixed order and returning at the first that
 * matches, so the order is the priority. It reads the live board, the highest level and the
 * screen's direct children, and changes none of them.
 */
#include "level/screen/back_key_rule.h"

#include <algorithm>
#include <string_view>

#include "core/services/animation_pool.h"
#include "core/ui/touch_blocker.h"
#include "engine/scene/node.h"
#include "engine/scene/shown.h"
#include "level/board/bubble_clear.h"
#include "sdk/sdk_keys.h"

namespace quintaro {
namespace {

constexpr int kSettingsTag = 5151;
constexpr std::string_view kLosePopupClass = "DefeltLayer";

const engine::Shown* asPopup(const engine::Node& node) {
  const auto* shown = dynamic_cast<const engine::Shown*>(&node);
  return shown && shown->shownKind() == engine::Shown::Kind::Popup ? shown : nullptr;
}

bool isLosePopup(const engine::Node& node) {
  const engine::Shown* popup = asPopup(node);
  return popup && popup->className() == kLosePopupClass;
}

}  // namespace

engine::Node* taggedPopup(const engine::Node& gameScreen, int tag) {
  // A child with the right tag that is no popup is passed over and the search goes on, so a
  // booster picture cannot hide a popup behind it.
  for (const engine::Ref<engine::Node>& child : gameScreen.children()) {
    if (child->tag() == tag && asPopup(*child)) return child.get();
  }
  return nullptr;
}

BackKeyRule backKeyRule(const engine::Node& gameScreen) {
  auto board = AnimationPool::getInstance().liveBoard.lock();
  // Without a live board this check is skipped and the later ones decide.
  if (board && board->levelWon) return BackKeyRule::ignore;
  if (sdk_keys::kHighestLevel.get() == 0) return BackKeyRule::ignore;
  if (gameScreen.childByTag(kTouchBlockerTag)) return BackKeyRule::ignore;
  if (gameScreen.childByTag(kSettingsTag)) return BackKeyRule::closeSettings;
  // With both popups open, tag 2 goes first and tag 1 waits for another press.
  if (taggedPopup(gameScreen, 2)) return BackKeyRule::removeTag2Popup;
  if (taggedPopup(gameScreen, 1)) return BackKeyRule::loseFromTag1Popup;
  const auto& children = gameScreen.children();
  bool losing = std::any_of(children.begin(), children.end(),
                            [](const engine::Ref<engine::Node>& child) { return isLosePopup(*child); });
  return losing ? BackKeyRule::leaveForMap : BackKeyRule::openPauseMenu;
}

}  // namespace quintaro
