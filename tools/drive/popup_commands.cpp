// The commands that open a popup no screen of the game opens by itself, so that its look can be
// seen and its buttons pressed.

#include <charconv>
#include <string>

#include "core/shop/gifts/gift_type.h"
#include "core/shop/gifts/gifts_layer.h"
#include "drive/command_words.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"

namespace drive {

Answer Driver::gift(const std::vector<std::string>& words) {
  expectWords(words, 2, 2, "gift KIND");
  const std::string& word = words[1];
  int kind = -1;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), kind);
  if (error != std::errc() || end != word.data() + word.size() || kind < 0 || kind >= quintaro::kGiftKinds) {
    throw Refusal{"KIND is a whole number from 0 to " + std::to_string(quintaro::kGiftKinds - 1) + ", not '" +
                  word + "'"};
  }
  engine::Scene& scene = runningScene();
  auto gifts = quintaro::GiftsLayer::createWithType(static_cast<quintaro::GIFT_TYPE>(kind));
  if (!gifts) throw Refusal{"the gift popup did not open"};
  // As the world map opens it: not from a level, so closing it leads nowhere else.
  scene.addChild(gifts, quintaro::GiftsLayer::kMapZ, quintaro::GiftsLayer::kMapTag);
  return ok();
}

}  // namespace drive
