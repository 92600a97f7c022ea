#pragma once

#include <array>
#include <string_view>

#include "core/rewards/achievements/guan_qia_cell.h"
#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui

namespace quintaro {

/// Posted by the star milestones after a claim: the rows show the stored counters again.
inline constexpr std::string_view kReflashChengjiuCell = "reflashChengjiuCell";

/// The achievements screen: a list of the first eight map pages, a row each, with their stars,
/// star milestones and level goals. Rows open and close, and the list lays itself out again and
/// moves the rows below. Closing it has the map count its badges again. The map opens it from
/// its achievements button at z 10000 with tag 8.
class GuanQiaChengJiu : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kRows = 8;
  static constexpr int kRowTag = 10000;
  static constexpr int kZ = 10000;

  static engine::Ref<GuanQiaChengJiu> create();
  ~GuanQiaChengJiu() override;

  void createCells();
  void reloadData();
  /// The list follows a row that opened, or closed; `text` is its index in decimal.
  void openItem(std::string_view text);
  void closeItem(std::string_view text);
  /// Every row again from the stored counters, the layout left as it is.
  void reflashAllCell();
  void removeLayer();

  void onExit() override;

  engine::Ref<engine::ui::ScrollView> scrollView;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Size listSize;
  std::array<engine::Ref<GuanQiaCell>, kRows> cells;

 private:
  bool init();
  void placeRoot();
  void makeList();
  /// Steps 1 to 3 of following a row: lays the list out again and scrolls so that the row stays
  /// in view. Returns the scroll fraction, 0 when the row's top is below the list's height.
  float relayoutAround(int row);
};

}  // namespace quintaro
