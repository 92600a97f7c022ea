#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/animation/content_test.h"

namespace quintaro::testing {

/// A running scene with small stand-ins for every pooled effect's assets: each armature the pool
/// names, one particle file per name with a dot for its picture, and the six birds' skeletons. Every
/// rig has five animations, so that each kind's highest animation number is there.
class EffectAssetsTest : public engine::testing::ContentTest {
 protected:
  static constexpr std::string_view kRig = R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "body", "bone": "root", "attachment": "body", "attachments": {"body": {"picture": "fx/dot.png"}}}],
    "animations": [{"name": "a0", "duration": 0.5}, {"name": "a1", "duration": 0.5}, {"name": "a2", "duration": 0.5},
                   {"name": "a3", "duration": 0.5}, {"name": "feixiang", "loop": true, "duration": 0.5}]
  })";
  static constexpr std::string_view kParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>texture</key><string>fx/dot.png</string>
<key>maxParticles</key><integer>4</integer><key>life</key><real>0.2</real><key>duration</key><real>0.2</real></dict></plist>)";

  void SetUp() override {
    ContentTest::SetUp();
    loadSheet("fx/fx0.plist", {"fx/dot.png"});
    for (std::string_view name :
         {"jichuxiao", "baozha002", "dabaodan", "zhizhupadonghua", "bingkuaiyanwu", "jinglin", "bianse",
          "zhizhuwang", "lanzi2", "lanzi3", "jinlixiaowo", "jinglin23456", "baozhu1", "yanhua2", "dandan",
          "xuanzhuanhuojian", "bianfu", "paopaosuo"}) {
      std::string rig = "fx/" + std::string(name) + ".ExportJson";
      write(rig, kRig);
      engine::armatures::addFile("fx/fx0.png", "fx/fx0.plist", rig);
    }
    for (std::string_view file :
         {"Plists/jichuxiaolizi.plist", "Plists/yanhuashankai1.plist", "Plists/yanhuashankai2.plist",
          "Plists/baozhateixiaolizi01.plist", "Plists/baozhateixiaolizi02.plist",
          "Animations/birdFly/xingxing.plist", "Animations/birdFly/xiaoniaofeibaidian.plist",
          "Plists/tuiweilizi.plist", "Plists/paopaozha.plist", "Plists/liwupengchu.plist",
          "Plists/huojian.plist"}) {
      write(std::string(file), kParticles);
    }
    writeDot("fx/dot.png");
    for (int bird = 1; bird <= 6; ++bird) {
      std::string folder = "Animations/feiniao" + std::to_string(bird) + "/";
      write(folder + "skeleton.json", kRig);
      loadSheet(folder + "skeleton.atlas", {"fx/dot.png"});
    }
  }

 private:
  /// A white picture of 4 x 4 pixels, for the particles.
  void writeDot(const std::string& path) {
    std::vector<uint8_t> rgba(std::size_t{4} * 4 * 4, 255);
    std::filesystem::path full = engine::files::resolve("fx/fx0.plist").value();
    full = full.parent_path().parent_path() / path;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), 4, 4, 32, 16, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(surface, full.string().c_str());
    SDL_FreeSurface(surface);
  }
};

}  // namespace quintaro::testing
