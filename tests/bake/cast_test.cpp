// The cast as the game plays it: every skeleton and armature of the characters loads through the
// engine's rig loader with its sheet, and holds exactly the animations the game asks of it, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bake/baked_fixture.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig_data.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/asset_error.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

struct Played {
  std::string name;
  bool loops;  // an armature loops it by itself; a skeleton's flag is the game's to give
};

struct CastRig {
  std::string base;  // a skeleton's folder, or an armature's base
  bool armature;
  std::vector<Played> animations;
};

const std::vector<Played> kCaged{{"daiji", true}, {"dongyixia", false}};

std::vector<CastRig> castTable() {
  std::vector<CastRig> table{
      {"Animations/songshu",
       false,
       {{"daiji", true},
        {"daiji2", true},
        {"miaozhun", false},
        {"miaozhun2", false},
        {"sheji", false},
        {"gaoxing", true},
        {"ku", true}}},
      {"Animations/PetDongHua1",
       false,
       {{"pingchang", true}, {"dongyixia", false}, {"tiao", false}, {"gaoxing", true}, {"shibai", false}}},
      {"Animations/PetDongHua2",
       false,
       {{"pingchang", true}, {"dongyixia", false}, {"gaoxing", true}, {"shibai", false}}},
      {"Animations/PetDongHua3",
       false,
       {{"pingchang", true}, {"dongyixia", false}, {"tiao", false}, {"gaoxing", true}, {"shibai", false}}},
      {"Animations/PetDongHua4",
       false,
       {{"pingchang", true}, {"dongyixia", false}, {"gaoxing", true}, {"kaixin", true}, {"shibai", false}}},
      {"Animations/birdKing", false, {{"fei", true}}},
      {"Animations/box", false, {{"daiji", true}, {"tiaodong", true}, {"kaigai", false}}},
      {"Animations/shouzhi/shouzhi", true, {{"dianji", true}}},
      {"Animations/fountain", false, {{"animation", false}}},
  };
  for (char letter = 'A'; letter <= 'F'; ++letter)
    table.push_back({std::string("Animations/niao") + letter, false, kCaged});
  for (int colour = 1; colour <= 6; ++colour) {
    table.push_back({"Animations/feiniao" + std::to_string(colour), false, {{"feixiang", true}}});
  }
  // The pet's skill meter: six stages and the full loop, for the three animals and for the elf.
  CastRig meter{"Animations/propXuLi", false, {}};
  for (const std::string prefix : {"chongwu", "jingling"}) {
    for (int stage = 1; stage <= 6; ++stage)
      meter.animations.push_back({prefix + std::to_string(stage), false});
    meter.animations.push_back({prefix + "6_2", true});
  }
  table.push_back(meter);
  return table;
}

using CastTest = testing::BakedTest;

TEST_F(CastTest, EveryCharacterLoadsWithItsPicturesAndPlaysWhatTheGameAsks) {
  for (const CastRig& entry : castTable()) {
    SCOPED_TRACE(entry.base);
    const std::string rigFile = entry.armature ? entry.base + ".ExportJson" : entry.base + "/skeleton.json";
    try {
      Ref<RigNode> node;
      if (entry.armature) {
        addArmature(entry.base);
        node = Armature::create(
            rigFile.substr(rigFile.rfind('/') + 1, rigFile.rfind('.') - rigFile.rfind('/') - 1));
      } else {
        node = Skeleton::create(rigFile, entry.base + "/skeleton.atlas");
      }
      const RigData& rig = *rigs::load(rigFile);
      ASSERT_EQ(rig.animations.size(), entry.animations.size());
      for (size_t i = 0; i < entry.animations.size(); ++i) {
        EXPECT_EQ(rig.animations[i].name, entry.animations[i].name) << "animation " << i;
        EXPECT_GT(rig.animations[i].duration, 0) << entry.animations[i].name;
        EXPECT_TRUE(rig.animations[i].events.empty()) << entry.animations[i].name;
        if (entry.armature) {
          EXPECT_EQ(rig.animations[i].loop, entry.animations[i].loops) << entry.animations[i].name;
        }
      }
      scene->addChild(node);
      frames(2);
    } catch (const AssetError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// A caged bird stands between its cage and the bubbles around it: its pictures must come from the
// cells' own texture, or every bird on the board breaks the cells' batch in two.
TEST_F(CastTest, ACagedBirdDrawsFromTheCellSheetsTexture) {
  SpriteFrameCache::instance().addSpriteFrames("CellSprite.plist");
  Ref<Texture> cells = TextureCache::instance().get("CellSprite.png");
  for (char letter = 'A'; letter <= 'F'; ++letter) {
    const std::string folder = std::string("Animations/niao") + letter + "/";
    SCOPED_TRACE(folder);
    Ref<Skeleton> bird = Skeleton::create(folder + "skeleton.json", folder + "skeleton.atlas");
    for (const RigSlot& slot : bird->rig().slots) {
      for (const RigAttachment& look : slot.attachments) {
        Ref<SpriteFrame> frame = SpriteFrameCache::instance().frame(look.picture);
        ASSERT_TRUE(frame) << look.picture;
        EXPECT_EQ(frame->texture, cells) << look.picture;
      }
    }
  }
}

}  // namespace
}  // namespace engine
