#pragma once

#include <tinyxml2.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The two tables that hold the levels: the level table (goal, shots, hard mark and the rows of cell
/// codes of each level) and the cell-extras table (clouds, webs, ice and the like on single cells).
/// Their format is described in docs/formats/level_tables.md.
namespace quintaro::levels {

inline constexpr std::string_view kLevelTableFile = "xml/Quintaro.xml";
inline constexpr std::string_view kCellExtrasFile = "xml/levelSpecial.xml";

inline constexpr int kLevelCount = 400;
inline constexpr int kGridRows = 200;
inline constexpr int kGridColumns = 12;
/// The cell code of an empty cell.
inline constexpr char kEmptyCell = '0';

/// Goal types of a level element's `gameType`.
inline constexpr int kFreeBirds = 1;
inline constexpr int kCollectWater = 2;

/// Reads and parses a table through the file search paths. A file that is missing or does not parse
/// is logged with its name and the reason, and gives a document without a root element, which reads
/// as a table without levels.
std::unique_ptr<tinyxml2::XMLDocument> load(std::string_view path);

/// An attribute read as a decimal integer the lenient way: leading blanks skipped, an optional sign,
/// digits up to the first other character; no digits give 0. `fallback` when the attribute is absent.
int decimalAttribute(const tinyxml2::XMLElement& element, const char* name, int fallback);

/// The element of `level` among the children of `root`, or null (also for a null root).
const tinyxml2::XMLElement* findLevel(const tinyxml2::XMLElement* root, int level);

/// The goal type of every level, indexed by level - 1: the element's `gameType`, 1 when it gives none,
/// 0 for a level without an element.
std::array<int, kLevelCount> goalTypes(const tinyxml2::XMLElement* root);

/// The rows of a level element, top row first, each exactly `kGridColumns` cell codes: a short row is
/// filled with empty cells and a long one cut. At most `kGridRows` rows.
std::vector<std::string> rows(const tinyxml2::XMLElement& level);

struct Slot {
  int row = 0;
  int column = 0;
  auto operator<=>(const Slot&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy misreads <=>
};

/// The extras of each cell of `level`, in the order of the table. Entries outside the grid are left out.
std::map<Slot, std::vector<std::string>> cellExtras(const tinyxml2::XMLElement* extrasRoot, int level);

}  // namespace quintaro::levels
