/*
 * Reads the level and cell-extras tables into XML documents and turns their elements into goal
 * types, rows of cell codes and extras by cell. load always returns a document, so a failed read
 * shows up as a null root, which findLevel, goalTypes and cellExtras accept. Numbers go through
 * decimalAttribute, whose fallback each caller picks to suit its own range check.
 */
#include "core/services/level_tables.h"

#include <cstdlib>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace quintaro::levels {

using tinyxml2::XMLElement;

std::unique_ptr<tinyxml2::XMLDocument> load(std::string_view path) {
  auto document = std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
  std::optional<std::string> text = engine::files::readText(path);
  if (!text) {
    engine::log::error("Level table {}: the file is missing or unreadable; it has no levels", path);
    return document;
  }
  if (document->Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
    engine::log::error("Level table {}: {}; it has no levels", path, document->ErrorStr());
    // Comes after the log line, because Clear also resets the error that ErrorStr reports.
    document->Clear();
  }
  return document;
}

int decimalAttribute(const XMLElement& element, const char* name, int fallback) {
  const char* value = element.Attribute(name);
  if (!value) return fallback;
  return static_cast<int>(std::strtol(value, nullptr, 10));
}

const XMLElement* findLevel(const XMLElement* root, int level) {
  if (!root) return nullptr;
  for (const XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    // The presence test keeps an element without the attribute, which would read as 0, from
    // matching a search for level 0.
    if (e->Attribute("level") && decimalAttribute(*e, "level", 0) == level) return e;
  }
  return nullptr;
}

std::array<int, kLevelCount> goalTypes(const XMLElement* root) {
  std::array<int, kLevelCount> types{};
  if (!root) return types;
  for (const XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    int level = decimalAttribute(*e, "level", 0);
    // Also skips elements whose level is absent or has no digits, as both read as 0. Level 1 goes
    // to index 0 and level 400 to index 399; if a level occurs twice, the later element wins.
    if (level < 1 || level > kLevelCount) continue;
    types[static_cast<size_t>(level - 1)] = decimalAttribute(*e, "gameType", kFreeBirds);
  }
  return types;
}

std::vector<std::string> rows(const XMLElement& level) {
  std::vector<std::string> out;
  for (const XMLElement* row = level.FirstChildElement(); row && out.size() < kGridRows;
       row = row->NextSiblingElement()) {
    // Starts as a full row of empty cells, so a text of "12" gives "120000000000" and an element
    // without text an empty row.
    std::string codes(kGridColumns, kEmptyCell);
    if (const char* text = row->GetText()) {
      std::string_view given(text);
      given = given.substr(0, kGridColumns);
      codes.replace(0, given.size(), given);
    }
    out.push_back(std::move(codes));
  }
  return out;
}

std::map<Slot, std::vector<std::string>> cellExtras(const XMLElement* extrasRoot, int level) {
  std::map<Slot, std::vector<std::string>> extras;
  const XMLElement* entries = findLevel(extrasRoot, level);
  if (!entries) return extras;
  for (const XMLElement* e = entries->FirstChildElement(); e; e = e->NextSiblingElement()) {
    // The fallback of -1 makes an entry without a row or column fail the range check instead of
    // landing on cell 0.
    Slot slot{decimalAttribute(*e, "row", -1), decimalAttribute(*e, "col", -1)};
    if (slot.row < 0 || slot.row >= kGridRows || slot.column < 0 || slot.column >= kGridColumns) continue;
    const char* type = e->Attribute("type");
    extras[slot].push_back(type ? type : "");
  }
  return extras;
}

}  // namespace quintaro::levels
