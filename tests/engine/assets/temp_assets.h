#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/files.h"
#include "support/scratch_folder.h"

namespace engine::testing {

/// A fresh asset root in a temporary folder, made the only root for the test's life.
class TempAssets {
 public:
  TempAssets() {
    files::setRoots({root_.string()});
    files::clearSearchPaths();
  }
  ~TempAssets() {
    files::setRoots({});
    files::clearSearchPaths();
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  std::string path(std::string_view relative) const { return (root_ / relative).string(); }

  void write(std::string_view relative, std::string_view content) const {
    auto full = root_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << content;
  }

  /// Writes a PNG of straight RGBA rows, top row first.
  void writePng(std::string_view relative, int width, int height, const std::vector<uint8_t>& rgba) const {
    auto full = root_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::vector<uint8_t> pixels = rgba;  // a surface takes writable pixels, though saving only reads them
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, full.string().c_str());
    SDL_FreeSurface(surface);
  }

  /// A picture of one colour.
  void writeSolidPng(std::string_view relative, int width, int height, uint8_t r, uint8_t g, uint8_t b,
                     uint8_t a = 255) const {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {r, g, b, a});
    writePng(relative, width, height, rgba);
  }

 private:
  static constexpr int kJpegQuality = 95;
  testing_support::ScratchFolder root_{"quintaro-assets"};
};

}  // namespace engine::testing
