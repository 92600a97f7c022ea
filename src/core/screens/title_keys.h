#pragma once

#include <string>
#include <string_view>

#include "core/map/bars/bar_keys.h"
#include "core/services/stored_key.h"

/// The stored keys that the title screen reads and writes.
namespace quintaro::title_keys {

/// A stored text with its usual default.
struct StoredText {
  std::string_view name;
  std::string_view fallback;

  std::string get() const { return engine::Store::current().getText(name, fallback); }
  void set(std::string_view value) const { engine::Store::current().setText(name, value); }
};

/// True until the first run has recorded its date. Reads during the build of the title screen
/// default to false, the later read to true; see MainScene.
inline constexpr StoredBool kFirstTime{"firstTime", true};
/// 1 once the first-run gifts of this version have been given.
inline constexpr StoredInt kVersion{"Version", 0};
inline constexpr int kCurrentVersion = 1;

/// Switches of this build, written at every start.
inline constexpr StoredBool kIsTest{"isTest", true};
inline constexpr StoredBool kLittleGame = bar_keys::kLittleGame;
inline constexpr StoredBool kShowRate{"isshowRate", true};
inline constexpr StoredBool kAboutUs{"isabout_us", true};
inline constexpr StoredBool kRemoveAd{"removead", false};

/// Non-zero: the player once had every star up to level 200, and the map opens to it.
inline constexpr StoredInt kLevel200Star{"LEVEL_200_STAR", 0};
inline constexpr int kLevel200 = 200;

/// "true" on the first day ever, "false" on the days after.
inline constexpr StoredText kIsNew{"isnew", ""};
/// Days on which the game was started, as decimal text.
inline constexpr StoredText kDays{"days", "0"};
/// One character for each of the first thirty calendar days from the first start: "1" if the game
/// was started that day, "0" if not.
inline constexpr StoredText kThirtyDays{"continue_30days", ""};
/// The local date of the first start, YYYYMMDD as decimal text.
inline constexpr StoredText kFirstDate{"first_date", ""};

}  // namespace quintaro::title_keys
