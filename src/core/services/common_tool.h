#pragma once

#include <tinyxml2.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/services/level_tables.h"
#include "core/services/shop_deals.h"
#include "core/services/stored_key.h"
#include "engine/actions/action.h"
#include "engine/actions/path.h"
#include "engine/base/geometry.h"

namespace quintaro {

/// The small services every screen shares: the calendar and the once-a-day gates, the daily video
/// limits, the feedback of buttons, the curve of flying rewards, the parsed level tables, the shop's
/// deals and goods texts, and the fields through which one screen hands state to the next. The name
/// means "common tool". One instance, made on first use and kept to the end of the process; used on
/// the frame-loop thread.
class CommonTool {
 public:
  static CommonTool* getInstance();

  // --- Handed from screen to screen ----------------------------------------------------------------
  /// Wins since the title screen was last built; paces the interstitials after a win.
  int levelWinCounter = 0;
  /// Pre-level props taken into the level: 0 the three-ball box, 1 the little bomb, 2 ten extra
  /// shots, 3 the colour ball.
  std::array<bool, 4> preLevelPropSelected{};
  /// The pet taken into the level, a pet type.
  int selectedPet = 0;
  /// The skill ball of each pet type: the frog's super bomb, the rabbit's thunder, the chick's fire
  /// ball and the elf's spirit ball.
  static constexpr std::string_view petSkillBallTypes = "!ufj";
  /// Root elements of the level table and the cell-extras table, null until `readXmlFile` has read
  /// them (or when they are missing). The documents live as long as the process.
  const tinyxml2::XMLElement* levelTableRoot = nullptr;
  const tinyxml2::XMLElement* levelSpecialRoot = nullptr;
  /// A life or shots video reward was taken since the board was built.
  bool levelVideoUsed = false;
  /// The goal type of each level (1 birds, 2 water), by level - 1; 0 for a level the table lacks.
  std::array<int, levels::kLevelCount> levelGameTypes{};

  /// Restarts the idle hints of the live world map and board; whoever keeps those fills it in. Run
  /// by every press action.
  std::function<void()> resetIdleHints;

  // --- Time and the calendar -----------------------------------------------------------------------
  /// The local time of the wall clock; `tm_yday` is the calendar day (0 for January 1).
  static std::tm getcurrTime();
  /// The wall clock in whole seconds since the epoch.
  static int64_t getTime_t();
  /// Seconds from the moment stored under `key` to now, or -1 when none is stored.
  static int getTimeDisparity(const StoredMoment& key);

  /// The once-a-day gates of the seven-day sign-in, the thirty-day sign-in and the first start of the
  /// day. They only read.
  static bool isDailyReady();
  static bool isDaily30Ready();
  static bool isDayLoginReady();
  /// The per-day limits of the diamond, lives and extra-shots videos; the first check of a new day
  /// starts the day's count.
  static bool isVideoReady();
  static bool isLifeVideoReady();
  static bool isStepVideoReady();

  // --- Buttons -------------------------------------------------------------------------------------
  static void buttonPress();
  static void buttonUp();
  /// Grows the pressed button to 1.2 and back (0.05 s, then 0.09 s).
  engine::Ref<engine::FiniteAction> ButtonTouchBeginAction();
  /// A 0.1 s pause for the released button.
  static engine::Ref<engine::FiniteAction> ButtonTouchEndAction();

  /// A curve from `from` to `to` with one random bend of at most about 47 points, for flying rewards.
  static engine::BezierConfig getBezierWay(engine::Vec2 from, engine::Vec2 to);

  // --- Level tables --------------------------------------------------------------------------------
  /// Parses both level tables once and fills the roots and `levelGameTypes`.
  void readXmlFile();

  // --- Shop deals and goods texts ------------------------------------------------------------------
  /// Draws new deals ("Zuan" is diamonds).
  static void setPropsZuanAndCoin();
  static std::array<ShopGoods, kDealSlots.size()> getPropZuanAnCoin();
  /// The store name and description of a real-money product from "zn.plist"; empty when absent.
  static std::string goodsNameByKey(int goodsId);
  static std::string goodsInformByKey(int goodsId);

 private:
  CommonTool() = default;

  std::unique_ptr<tinyxml2::XMLDocument> levelTable_;
  std::unique_ptr<tinyxml2::XMLDocument> levelSpecial_;
};

}  // namespace quintaro
