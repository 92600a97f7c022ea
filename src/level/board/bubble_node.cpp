#include "level/board/bubble_node.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/services/animation_pool.h"
#include "core/services/common_tool.h"
#include "core/services/level_tables.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr int kCellZ = 1;
/// A cell under a web or ice sits over its neighbours, so that the cover is not cut by them.
constexpr int kCoveredCellZ = 2;
/// The elf pet sends spirits, so its levels need the spirit house's effects too.
constexpr int kElfPet = 3;

/// Effect nodes made ahead for a level that has a special content: `count` nodes of `kind`.
struct Batch {
  GAME_EFF_TYPE kind;
  int count;
};

/// What a content flag makes ready: its batches, made once for the process, when the pool has no
/// node of the tested kind yet.
struct Prewarm {
  bool BubbleNode::*flag;
  GAME_EFF_TYPE tested;
  std::array<Batch, 2> batches;
};

// In the order in which they are made.
constexpr std::array kPrewarms{
    Prewarm{&BubbleNode::levelHasSpider, EFF_SPIDER, {{{EFF_SPIDER, 10}}}},
    Prewarm{&BubbleNode::levelHasBomb, EFF_BOMB, {{{EFF_BOMB, 20}}}},
    Prewarm{&BubbleNode::levelHasIce, EFF_ICE, {{{EFF_ICE, 20}}}},
    Prewarm{&BubbleNode::levelHasTransparent, EFF_TRANSPARENT_POP, {{{EFF_TRANSPARENT_POP, 20}}}},
    Prewarm{&BubbleNode::levelHasSpirit, EFF_SPIRIT, {{{EFF_SPIRIT, 10}}}},
    Prewarm{&BubbleNode::levelHasColorChanger, EFF_COLOR_CHANGE, {{{EFF_COLOR_CHANGE, 50}}}},
    Prewarm{&BubbleNode::levelHasNail, EFF_WEB, {{{EFF_WEB, 10}}}},
    Prewarm{&BubbleNode::levelHasPinecone, EFF_PINECONE, {{{EFF_PINECONE, 10}, {EFF_PINECONE_SPREAD, 40}}}},
    Prewarm{
        &BubbleNode::levelHasSpiritHouse, EFF_SPIRIT_FLY, {{{EFF_SPIRIT_FLY, 40}, {EFF_SPIRIT_HOUSE, 5}}}},
    Prewarm{&BubbleNode::levelHasFirecracker, EFF_FIRECRACKER, {{{EFF_FIRECRACKER, 10}}}},
    Prewarm{&BubbleNode::levelHasEgg, EFF_EGG, {{{EFF_EGG, 5}}}},
    Prewarm{&BubbleNode::levelHasRadial, EFF_RADIAL, {{{EFF_RADIAL, 10}}}},
    Prewarm{&BubbleNode::levelHasBat, EFF_BAT, {{{EFF_BAT, 20}}}},
};

bool poolHas(GAME_EFF_TYPE kind) {
  const auto& pool = AnimationPool::getInstance().effectPool();
  return std::any_of(pool.begin(), pool.end(),
                     [kind](const auto& effect) { return effect->effectKind == kind; });
}

/// The content flag that a cell code raises, if any.
bool BubbleNode::*flagOfCode(char code) {
  switch (code) {
    case 'S':
      return &BubbleNode::levelHasSpider;
    case 'K':
      return &BubbleNode::levelHasBomb;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
      return &BubbleNode::levelHasBirds;
    case 'N':
      return &BubbleNode::levelHasTransparent;
    case 'c':
      return &BubbleNode::levelHasColorChanger;
    case 'P':
      return &BubbleNode::levelHasPinecone;
    case 'w':
      return &BubbleNode::levelHasSpiritHouse;
    case 'b':
      return &BubbleNode::levelHasFirecracker;
    case 'e':
      return &BubbleNode::levelHasEgg;
    case '7':
    case '8':
    case '9':
    case 'a':
      return &BubbleNode::levelHasRadial;
    default:
      return nullptr;
  }
}

/// The content flag that a cell extra raises, if any.
bool BubbleNode::*flagOfExtra(const std::string& extra) {
  if (extra == "ice") return &BubbleNode::levelHasIce;
  if (extra == "bat") return &BubbleNode::levelHasBat;
  if (extra == "spirit") return &BubbleNode::levelHasSpirit;
  if (extra == "nail") return &BubbleNode::levelHasNail;
  return nullptr;
}

}  // namespace

engine::Ref<BubbleNode> BubbleNode::createWithLevel(int level) {
  auto node = engine::make<BubbleNode>();
  node->initWithLevel(level);
  return node;
}

BubbleNode::~BubbleNode() {
  engine::log::info("BubbleNodeDestroyed");
}

bool BubbleNode::initWithLevel(int level) {
  for (auto& row : cells) row.fill(nullptr);
  for (auto& row : cellExtras) {
    for (auto& extras : row) extras.clear();
  }
  readExtras(level);
  const tinyxml2::XMLElement* root = CommonTool::getInstance()->levelTableRoot;
  bool found = false;
  for (const tinyxml2::XMLElement* e = root ? root->FirstChildElement() : nullptr; e;
       e = e->NextSiblingElement()) {
    if (levels::decimalAttribute(*e, "level", -1) != level) continue;
    initMap(*e);
    found = true;
  }
  // A level the table lacks is an empty grid, sized like one without rows.
  if (!found) {
    tinyxml2::XMLDocument empty;
    initMap(*empty.NewElement("level"));
  }
  return true;
}

void BubbleNode::readExtras(int level) {
  for (auto& [slot, extras] : levels::cellExtras(CommonTool::getInstance()->levelSpecialRoot, level)) {
    cellExtras[static_cast<size_t>(slot.row)][static_cast<size_t>(slot.column)] = extras;
  }
}

void BubbleNode::initMap(const tinyxml2::XMLElement& levelElement) {
  engine::Size visible = engine::Director::instance().visibleSize();
  board::HexGeometry geo{visible.width, visible.height};
  setAnchor({0, 0});

  std::vector<std::string> rows = levels::rows(levelElement);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const std::string& text = rows[static_cast<size_t>(i)];
    // An odd row has no twelfth slot: a code written there would hang half off the screen.
    for (int j = 0; j < board::slotsInRow(i); ++j) {
      char code = text[static_cast<size_t>(j)];
      if (code == levels::kEmptyCell) continue;
      const std::vector<std::string>& extras = cellExtras[static_cast<size_t>(i)][static_cast<size_t>(j)];
      engine::Ref<PopCell> cell =
          extras.empty() ? PopCell::createWithType(code, i, j) : PopCell::createWithType(code, i, j, extras);
      if (!cell) continue;
      for (const std::string& extra : extras) {
        if (bool BubbleNode::*flag = flagOfExtra(extra)) this->*flag = true;
      }
      cell->setTag(board::cellTag({i, j}));
      AnimationPool::sizeCircleTo(*cell);
      cell->setPosition(geo.positionWithBubbleNode({i, j}));
      addChild(cell, cell->hasNail || cell->hasIce ? kCoveredCellZ : kCellZ);
      // A second element for the same level builds over the first: the slot keeps one cell.
      engine::Ref<PopCell>& slot = cells[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (slot) slot->removeFromParent();
      slot = cell;
      if (bool BubbleNode::*flag = flagOfCode(code)) this->*flag = true;
    }
  }

  int rowCount = static_cast<int>(rows.size());
  float lowest =
      geo.height() - board::HexGeometry::kCeilingDrop -
      static_cast<float>(geo.diameter() / 2.0 * std::sqrt(3.0) * (rowCount - 1) + geo.diameter() / 2.0);
  setContentSize({geo.width(), lowest});
  auto ceiling = engine::Sprite::create("Ding.png");
  ceiling->setPosition(geo.ceilingPosition());
  addChild(ceiling);
  rowsPlusOne = rowCount + 1;
  prewarmEffects();
}

void BubbleNode::prewarmEffects() const {
  AnimationPool& pool = AnimationPool::getInstance();
  bool elfPet = CommonTool::getInstance()->selectedPet == kElfPet;
  for (const Prewarm& prewarm : kPrewarms) {
    bool needed = this->*prewarm.flag || (prewarm.flag == &BubbleNode::levelHasSpiritHouse && elfPet);
    if (!needed || poolHas(prewarm.tested)) continue;
    for (const Batch& batch : prewarm.batches) {
      for (int i = 0; i < batch.count; ++i) pool.loadAnAnimates(batch.kind);
    }
  }
}

}  // namespace quintaro
