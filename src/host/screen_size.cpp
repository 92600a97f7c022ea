/*
 * Splits the text at its first x and accepts it only when both sides are whole numbers from 64 to
 * 16384.
 */
#include "host/screen_size.h"

#include <charconv>

namespace host {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 16384;

std::optional<int> side(std::string_view digits) {
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first non-digit, so the end must be checked too: 800x1280x2 leaves
  // "1280x2" as the height, which is refused.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (value < kSmallestSide || value > kLargestSide) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto width = side(text.substr(0, x));
  auto height = side(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

}  // namespace host
