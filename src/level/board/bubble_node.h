#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/hex_geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace tinyxml2 {
class XMLElement;
}

namespace quintaro {

class PopCell;

/// The grid node of a level: 200 rows of 12 slots, each holding a cell or nothing, with the extras
/// the level puts on each slot and flags telling which special contents the level has. It lives on
/// the game screen's layer (not under the board) and scrolls by its own y; its cells are its
/// children, at the centres of their slots.
class BubbleNode : public engine::Node {
 public:
  using Grid = std::array<std::array<engine::Ref<PopCell>, board::kColumns>, board::kRows>;

  /// The grid of `level` from the level tables, with its pooled effects made ready. A level without
  /// rows builds an empty grid.
  static engine::Ref<BubbleNode> createWithLevel(int level);
  ~BubbleNode() override;

  bool initWithLevel(int level);
  void initMap(const tinyxml2::XMLElement& levelElement);

  /// Draws what lies within sight of the screen; rows scrolled away cost nothing to draw.
  void visit(engine::RenderContext& context, const engine::Inherited& parent) override;

  /// The cell in a slot, or null for an empty slot and for any slot outside the grid.
  PopCell* at(int row, int col) const;
  PopCell* at(board::Slot s) const { return at(s.row, s.col); }

  /// [row][col]; null is an empty slot. A cell in the grid has its own slot in `row` and `col`.
  Grid cells;
  std::array<std::array<std::vector<std::string>, board::kColumns>, board::kRows> cellExtras;
  /// The level's rows plus one.
  int rowsPlusOne = 0;

  bool levelHasSpider = false;
  bool levelHasSpirit = false;
  bool levelHasNail = false;
  bool levelHasIce = false;
  bool levelHasBomb = false;
  bool levelHasBirds = false;
  bool levelHasTransparent = false;
  bool levelHasColorChanger = false;
  bool levelHasPinecone = false;
  bool levelHasSpiritHouse = false;
  bool levelHasFirecracker = false;
  bool levelHasEgg = false;
  bool levelHasRadial = false;
  bool levelHasBat = false;

 private:
  void readExtras(int level);
  void prewarmEffects() const;
  /// Starts the caged birds of the rows in sight breathing and holds those of rows that left it.
  void holdBirdsOutOfSight(int firstRow, int lastRow);
  /// Brings `strays_` up to date: walks the children again only when they or the grid changed.
  void findStrays();
  bool strayListHolds() const;

  /// The children that are not cells in their slots (the ceiling, the markers, cells falling or
  /// popping, flares), in drawing order, with what the children and the grid were when they were
  /// found. A cell in the grid is one of the children, so these tell the rest of the children.
  std::vector<engine::Node*> strays_;
  std::vector<const PopCell*> strayGrid_;
  size_t strayChildren_ = 0;
  /// What a frame draws, gathered before it is put in drawing order.
  std::vector<engine::Node*> inSight_;

  /// The rows whose caged birds may be breathing: every row until the first frame is drawn, then
  /// the rows that were in sight when it last was.
  int breathingFirst_ = 0;
  int breathingLast_ = board::kRows - 1;
};

}  // namespace quintaro
