#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>

#include "board/next_ball_draw.h"
#include "engine/assets/files.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "level/board/bubble_clear.h"
#include "level/cell/pop_cell.h"

namespace quintaro {
namespace {

constexpr const char* kScriptFile = "xml/PopDead.xml";

/// The colour number (0 to 5) of a colour code, or none for any other code.
std::optional<size_t> colourIndex(char code) {
  if (!isColourCode(code)) return std::nullopt;
  return static_cast<size_t>(code - '1');
}

/// The level an entry is for; none unless the attribute is a decimal number and nothing else.
std::optional<int> entryLevel(const tinyxml2::XMLElement& entry) {
  const char* text = entry.Attribute("level");
  if (!text) return std::nullopt;
  int value = 0;
  const char* end = text + std::strlen(text);
  auto [past, error] = std::from_chars(text, end, value);
  if (error != std::errc{} || past != end) return std::nullopt;
  return value;
}

engine::Ref<PopCell> ballOf(char code) {
  return PopCell::createWithType(code, -1, -1);
}

/// A colour drawn evenly from all six, which leaves the weights as they are.
engine::Ref<PopCell> anyColourBall() {
  return ballOf(static_cast<char>('0' + engine::random::integer(1, board::kColourCount)));
}

}  // namespace

void BubbleClear::setDeadPop() {
  std::optional<std::string> text = engine::files::readText(kScriptFile);
  if (!text) return;
  tinyxml2::XMLDocument document;
  if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) return;
  const tinyxml2::XMLElement* root = document.RootElement();
  if (!root) return;
  for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry;
       entry = entry->NextSiblingElement()) {
    if (entryLevel(*entry) != level) continue;
    scriptedLevel = true;
    for (const tinyxml2::XMLElement* ball = entry->FirstChildElement(); ball;
         ball = ball->NextSiblingElement()) {
      const char* code = ball->GetText();
      if (code && *code) scriptedBalls.push_back(*code);
    }
    // Handed out from the end.
    std::reverse(scriptedBalls.begin(), scriptedBalls.end());
    return;
  }
}

engine::Ref<PopCell> BubbleClear::randomCell() {
  if (scriptedLevel && !scriptedBalls.empty()) {
    const char code = scriptedBalls.back();
    scriptedBalls.pop_back();
    return ballOf(code);
  }
  if (engine::Ref<PopCell> ball = randomScreenCell()) return ball;

  // Every colour on screen has been scrolled above the top: draw among those of the whole grid.
  board::ColourSet present{};
  forEachCell([&](PopCell& cell) {
    if (std::optional<size_t> i = colourIndex(cell.cellType)) present[*i] = true;
  });
  if (std::optional<char> code = colorWeights.draw(present, engine::random::generator()))
    return ballOf(*code);
  return anyColourBall();
}

engine::Ref<PopCell> BubbleClear::randomScreenCell() {
  colorPresent.fill(0);
  const float visibleHeight = engine::Director::instance().visibleSize().height;
  const float offset = gridOffset();
  board::ColourSet present{};
  forEachCell([&](PopCell& cell) {
    std::optional<size_t> i = colourIndex(cell.cellType);
    // Cells scrolled above the top edge do not count; every cell below it does.
    if (!i || cell.positionY() + offset > visibleHeight) return;
    present[*i] = true;
    colorPresent[*i] = cell.cellType;
  });
  std::optional<char> code = colorWeights.draw(present, engine::random::generator());
  return code ? ballOf(*code) : nullptr;
}

}  // namespace quintaro
