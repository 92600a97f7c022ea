// The level tables the game ships, read through the game's own reader, against the rules every level
// keeps: every level there, known codes, rows that fit the grid, bubbles that all hang from the top,
// goals that can be reached, turntables that can turn, extras on cells that carry them, no element
// before the level of its tutorial card, no two hard levels in a row, scripts and star scores only
// for levels that exist.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/hex_geometry.h"
#include "core/services/level_tables.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace quintaro::board {
namespace {

using tinyxml2::XMLElement;

/// Codes a level row may hold; the shooter's own balls (rainbow, super bomb and the skill and prop
/// balls) and the aim marker never sit in a level.
constexpr std::string_view kGridCodes = "0123456ABCDEF789aGHghKNPRSTbcesw";
constexpr std::string_view kBirdCodes = "ABCDEF";
// Codes a script may hand to the shooter in addition to the grid codes. None of them is in
// kGridCodes, so one of these in a level row fails the row check.
constexpr std::string_view kBallOnlyCodes = "Z!tfju";
// Types matched by their whole name. The outer layer is missing here because its type carries a
// colour digit, "double1" to "double6", and is recognised separately.
const std::set<std::string> kExtras = {"cloud", "nail", "ice", "lock", "lock_open", "spirit", "bat"};
/// The covers a caged bird may wear: it stays a bird underneath. The outer layer and the bat sit on
/// plain colours only; the special cells carry nothing.
const std::set<std::string> kBirdExtras = {"cloud", "nail", "ice", "lock", "lock_open", "spirit"};
// The same digits that may end a "double" type, which lets a layer's colour be compared directly
// with the code of its cell.
constexpr std::string_view kPlainCodes = "123456";

/// The level of the tutorial card that first shows each element; no earlier level holds it.
const std::map<char, int> kCardOfCode = {{'K', 4},   {'s', 10},  {'T', 15},  {'G', 25},  {'H', 25},
                                         {'g', 25},  {'h', 25},  {'c', 30},  {'P', 41},  {'R', 61},
                                         {'S', 81},  {'N', 101}, {'w', 121}, {'b', 161}, {'e', 181},
                                         {'7', 221}, {'8', 221}, {'9', 221}, {'a', 221}};
// Keyed by type, except that "double" stands for all six coloured layers; the lookup has to strip
// the digit first.
const std::map<std::string, int> kCardOfExtra = {{"spirit", 8}, {"nail", 20},      {"cloud", 91},
                                                 {"ice", 141},  {"double", 201},   {"bat", 241},
                                                 {"lock", 281}, {"lock_open", 281}};

constexpr std::string_view kScriptFile = "xml/PopDead.xml";
constexpr std::string_view kStarFile = "xml/BubbleScore.xml";

using Grid = std::vector<std::string>;

// Loads the level table afresh for each test and indexes its rows by level number. The tests walk
// levelTable for attributes and raw text, and use grids for cell lookups.
class LevelTablesContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The roots must be set before the first load, and the sink installed before it too, so that
    // errors logged while loading end up in loadErrors and fail the test with their text.
    engine::files::setRoots({QUINTARO_TABLES_DIR});
    engine::log::setSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Error) loadErrors += std::string(line) + "\n";
    });
    levelTable = levels::load(levels::kLevelTableFile);
    ASSERT_EQ(loadErrors, "");
    ASSERT_NE(levelTable->RootElement(), nullptr);
    for (const XMLElement* e = levelTable->RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
      // A missing number falls back to 0 and fails the range check. Once that check has passed,
      // the element is known to have an attribute, so reading the first one below is sound.
      const int number = levels::decimalAttribute(*e, "level", 0);
      ASSERT_TRUE(number >= 1 && number <= levels::kLevelCount) << "a level element numbered " << number;
      ASSERT_STREQ(e->FirstAttribute()->Name(), "level") << "level " << number << ": `level` comes first";
      // emplace refuses a key that is already there, so a second element with the same number
      // stops the set-up instead of being silently ignored.
      ASSERT_TRUE(grids.emplace(number, levels::rows(*e)).second) << "level " << number << " twice";
    }
    ASSERT_FALSE(grids.empty());
  }
  // The sink holds a pointer to this fixture and the roots are global, so both are reset before
  // the fixture is destroyed. GoogleTest also runs this after a fatal failure in SetUp.
  void TearDown() override {
    engine::log::setSink({});
    engine::files::setRoots({});
  }

  // Uses EXPECT because ASSERT macros return without a value and cannot be used in a function that
  // returns one. Callers therefore assert the root element again before they walk it.
  std::unique_ptr<tinyxml2::XMLDocument> loadTable(std::string_view path) {
    auto document = levels::load(path);
    EXPECT_EQ(loadErrors, "");
    EXPECT_NE(document->RootElement(), nullptr) << path;
    return document;
  }

  /// The six slots around a cell, real or not.
  static std::vector<Slot> turntableRing(Slot s) {
    // Slots in the rows above and below sit at columns col - 1 and col for an even row, and at col
    // and col + 1 for an odd one: (4, 5) touches (3, 4) and (3, 5), while (3, 5) touches (2, 5)
    // and (2, 6). Slots outside the grid are kept, since finding them is the purpose of this list;
    // near6Pop would drop most of them.
    const int shift = isOddRow(s.row) ? 1 : 0;
    return {{s.row, s.col - 1},
            {s.row, s.col + 1},
            {s.row - 1, s.col - 1 + shift},
            {s.row - 1, s.col + shift},
            {s.row + 1, s.col - 1 + shift},
            {s.row + 1, s.col + shift}};
  }

  bool occupied(const Grid& grid, Slot s) const {
    // The order matters: isRealSlot rejects negative and too large indices, and the size test
    // covers grids with fewer rows, before the cell is read. This lets callers pass unchecked
    // neighbours or attribute values.
    return isRealSlot(s) && s.row < static_cast<int>(grid.size()) && grid[s.row][s.col] != levels::kEmptyCell;
  }

  std::unique_ptr<tinyxml2::XMLDocument> levelTable;
  // Rows as the game's reader returns them, padded and cut to the grid's width, so any real column
  // can be indexed. SetUp guarantees keys from 1 to kLevelCount.
  std::map<int, Grid> grids;
  std::string loadErrors;
};

TEST_F(LevelTablesContentTest, EveryLevelFitsTheGridAndHangsFromTheTop) {
  for (const XMLElement* e = levelTable->RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const int number = levels::decimalAttribute(*e, "level", 0);
    SCOPED_TRACE(fmt::format("level {}", number));
    // A level without a gameType counts as a bird level, while one without a target reads as 0
    // shots and fails.
    const int goal = levels::decimalAttribute(*e, "gameType", levels::kFreeBirds);
    EXPECT_TRUE(goal == levels::kFreeBirds || goal == levels::kCollectWater) << "gameType " << goal;
    EXPECT_GT(levels::decimalAttribute(*e, "target", 0), 0) << "no shots";

    // The row texts as written: the reader pads and cuts them, which would hide a mistake.
    int row = 0;
    for (const XMLElement* r = e->FirstChildElement(); r; r = r->NextSiblingElement(), ++row) {
      // GetText returns null for an element without text, which is taken as an empty row.
      const std::string text = r->GetText() ? r->GetText() : "";
      EXPECT_LE(text.size(), static_cast<std::size_t>(levels::kGridColumns)) << "row " << row << " " << text;
      // An odd row may be written with 11 characters, or with 12 if the last is the empty cell; a
      // bubble in the twelfth place would have no slot.
      if (isOddRow(row) && text.size() == static_cast<std::size_t>(levels::kGridColumns)) {
        EXPECT_EQ(text.back(), levels::kEmptyCell) << "odd row " << row << " holds 11 cells: " << text;
      }
      for (char code : text) {
        EXPECT_NE(kGridCodes.find(code), std::string_view::npos) << "row " << row << ": code " << code;
      }
    }
    EXPECT_LE(row, levels::kGridRows);

    const Grid& grid = grids.at(number);
    // A breadth-first search from the bubbles in the top row. The vector is both queue and result
    // and grows while it is walked, so it is indexed rather than iterated: push_back may move its
    // storage.
    std::vector<Slot> hanging;
    std::set<std::pair<int, int>> seen;
    for (int col = 0; col < kColumns; ++col) {
      if (occupied(grid, {0, col})) {
        hanging.push_back({0, col});
        seen.insert({0, col});
      }
    }
    for (std::size_t next = 0; next < hanging.size(); ++next) {
      for (Slot n : near6Pop(hanging[next])) {
        // The insert succeeds once per slot, so no bubble is queued twice and the search ends.
        // occupied also discards neighbours that are not real slots, such as (3, 11) listed for
        // (4, 11).
        if (occupied(grid, n) && seen.insert({n.row, n.col}).second) hanging.push_back(n);
      }
    }
    int bubbles = 0;
    int birds = 0;
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
      for (int c = 0; c < slotsInRow(r); ++c) {
        if (!occupied(grid, {r, c})) continue;
        ++bubbles;
        const char code = grid[r][c];
        if (kBirdCodes.find(code) != std::string_view::npos) ++birds;
        // A card's own level may already hold its element: 'K' passes in level 4 and fails in
        // level 3. Codes without a card are free in every level.
        if (auto card = kCardOfCode.find(code); card != kCardOfCode.end()) {
          EXPECT_GE(number, card->second) << "code " << code << " before its card's level " << card->second;
        }
        if (code == 'R') {
          // A turntable on the edge of the grid never turns.
          for (Slot n : turntableRing({r, c}))
            EXPECT_TRUE(isRealSlot(n))
                << "the turntable at row " << r << ", column " << c << " lacks a slot around it";
        }
        // Anything the search did not reach has no chain of touching bubbles up to row 0.
        EXPECT_TRUE(seen.count({r, c}))
            << "the bubble at row " << r << ", column " << c << " hangs from nothing";
      }
    }
    EXPECT_GT(bubbles, 0);
    if (goal == levels::kFreeBirds) {
      EXPECT_GT(birds, 0) << "a bird level without birds";
    }
    if (goal == levels::kCollectWater) {
      // Row 0 is even and has all 12 slots, so a single empty cell anywhere in it breaks the rule.
      EXPECT_EQ(grid[0].find(levels::kEmptyCell), std::string::npos)
          << "a water level's top row is full: " << grid[0];
    }
  }
}

TEST_F(LevelTablesContentTest, EveryLevelIsThere) {
  // SetUp has already ruled out duplicates and numbers out of range, so with this check the table
  // holds exactly the levels 1 to kLevelCount.
  for (int number = 1; number <= levels::kLevelCount; ++number)
    EXPECT_TRUE(grids.count(number)) << "level " << number << " is missing";
}

TEST_F(LevelTablesContentTest, NoTwoHardLevelsInARow) {
  // Collected before comparing, so the result does not depend on the order of the elements in the
  // file. Each pair is reported once, from its lower level; levels 7, 8 and 9 all being hard gives
  // two failures.
  std::set<int> hard;
  for (const XMLElement* e = levelTable->RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (levels::decimalAttribute(*e, "hard", 0) == 1) hard.insert(levels::decimalAttribute(*e, "level", 0));
  }
  for (int number : hard)
    EXPECT_FALSE(hard.count(number + 1)) << "levels " << number << " and " << number + 1;
}

TEST_F(LevelTablesContentTest, ExtrasSitOnCellsThatCarryThem) {
  auto extras = loadTable(levels::kCellExtrasFile);
  ASSERT_NE(extras->RootElement(), nullptr);
  for (const XMLElement* e = extras->RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const int number = levels::decimalAttribute(*e, "level", 0);
    SCOPED_TRACE(fmt::format("extras of level {}", number));
    ASSERT_TRUE(grids.count(number)) << "no such level";
    for (const XMLElement* x = e->FirstChildElement(); x; x = x->NextSiblingElement()) {
      // Read as written: the reader leaves out entries outside the grid.
      const Slot slot{levels::decimalAttribute(*x, "row", -1), levels::decimalAttribute(*x, "col", -1)};
      const std::string type = x->Attribute("type") ? x->Attribute("type") : "";
      // The length is tested first, so type[6], the digit after the six letters of "double",
      // exists when it is read.
      const bool layered = type.size() == 7 && type.starts_with("double") && type[6] >= '1' && type[6] <= '6';
      EXPECT_TRUE(layered || kExtras.count(type)) << "type " << type;
      // Fatal, because the next line indexes the grid with this slot. A missing row or column
      // reads as -1, which is no real slot, and stops here as well.
      ASSERT_TRUE(occupied(grids.at(number), slot))
          << type << " at row " << slot.row << ", column " << slot.col << " is not on a bubble";
      const char code = grids.at(number)[slot.row][slot.col];
      const bool plain = kPlainCodes.find(code) != std::string_view::npos;
      // A layer needs a plain bubble of another colour: "double3" may sit on '5' but not on '3' or
      // 'A'. Other extras may sit on any plain bubble, and on a bird if kBirdExtras lists them, so
      // "ice" on 'A' passes and "bat" on 'A' fails.
      const bool carried =
          layered ? plain && type[6] != code
                  : plain || (kBirdCodes.find(code) != std::string_view::npos && kBirdExtras.count(type));
      EXPECT_TRUE(carried) << type << " on code " << code << " at row " << slot.row << ", column "
                           << slot.col;
      if (auto card = kCardOfExtra.find(layered ? "double" : type); card != kCardOfExtra.end()) {
        EXPECT_GE(number, card->second) << type << " before its card's level " << card->second;
      }
    }
  }
}

TEST_F(LevelTablesContentTest, ScriptedBallsAreKnownCodesOfExistingLevels) {
  auto scripts = loadTable(kScriptFile);
  ASSERT_NE(scripts->RootElement(), nullptr);
  // Remembers the levels already met, so a second script for the same level fails on insert.
  std::set<int> scripted;
  for (const XMLElement* e = scripts->RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const int number = levels::decimalAttribute(*e, "level", 0);
    SCOPED_TRACE(fmt::format("script of level {}", number));
    EXPECT_TRUE(grids.count(number)) << "no such level";
    EXPECT_TRUE(scripted.insert(number).second) << "two scripts";
    EXPECT_NE(e->FirstChildElement(), nullptr) << "a script without balls";
    for (const XMLElement* ball = e->FirstChildElement(); ball; ball = ball->NextSiblingElement()) {
      const char* text = ball->GetText();
      ASSERT_NE(text, nullptr) << "a ball without a code";
      // The first character decides. An empty cell is a valid grid code but no ball, so it is
      // excluded before the grid codes are searched.
      const bool known =
          (text[0] != levels::kEmptyCell && kGridCodes.find(text[0]) != std::string_view::npos) ||
          kBallOnlyCodes.find(text[0]) != std::string_view::npos;
      EXPECT_TRUE(known) << "ball " << text;
    }
  }
}

TEST_F(LevelTablesContentTest, EveryLevelHasRisingStarScores) {
  auto scores = loadTable(kStarFile);
  ASSERT_NE(scores->RootElement(), nullptr);
  std::set<int> scored;
  for (const XMLElement* e = scores->RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const int number = levels::decimalAttribute(*e, "level", 0);
    SCOPED_TRACE(fmt::format("star scores of level {}", number));
    EXPECT_TRUE(grids.count(number)) << "no such level";
    EXPECT_TRUE(scored.insert(number).second) << "two entries";
    // The scores are the three attributes right after `level`, by position.
    const tinyxml2::XMLAttribute* a = e->FirstAttribute();
    ASSERT_STREQ(a->Name(), "level");
    // Starting from 0 makes the first score at least 1, and each later one must be strictly
    // higher: 100, 200, 200 fails at star 3.
    int previous = 0;
    for (int star = 1; star <= 3; ++star) {
      // Steps by position, without looking at names, so an attribute placed between `level` and
      // the scores would be read as a score.
      a = a->Next();
      ASSERT_NE(a, nullptr) << "star " << star << " missing";
      const std::string value = a->Value();
      // Must come before std::stoi, which throws on text without a leading number and would accept
      // "12x" as 12. A sign or a space fails too.
      ASSERT_TRUE(!value.empty() && std::all_of(value.begin(), value.end(), ::isdigit)) << "star " << star;
      EXPECT_GT(std::stoi(value), previous) << "star " << star << " does not rise";
      previous = std::stoi(value);
    }
  }
  // The loop above shows that every entry has a level; this one shows the reverse, that every
  // level has an entry.
  for (const auto& [number, grid] : grids)
    EXPECT_TRUE(scored.count(number)) << "level " << number << " has no star scores";
}

}  // namespace
}  // namespace quintaro::board
