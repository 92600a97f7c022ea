#pragma once

#include <optional>
#include <string_view>

namespace host {

/// A screen size in pixels, as given on the command line ("800x1280").
struct ScreenSize {
  int width = 800;
  int height = 1280;
};

/// The size written WIDTHxHEIGHT, or nothing when it is not two whole numbers in the range that a
/// phone screen can have.
std::optional<ScreenSize> parseScreenSize(std::string_view text);

}  // namespace host
