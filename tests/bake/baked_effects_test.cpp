// The baked effect armatures load as the game loads them (sheet, picture and rig by the armature's
// base path), hold the animations the game plays by index with the frame events the board waits
// for, and show nothing where the game expects an effect to be out of sight: in the setup pose of a
// pooled effect, and after a one-shot ends.
// The particle files of the pooled effects and the level load with their pictures; all but the
// trails and flames (a rocket's trail, a flying spirit's, a fired rocket's flame) and the combo's
// glow are bursts that stop by themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bake/baked_fixture.h"
#include "engine/animation/armature.h"
#include "engine/assets/asset_error.h"
#include "engine/render/particle_config.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

struct ExpectedAnimation {
  std::string name;
  float duration;
  bool loop;
  bool endsHidden;                       // a one-shot the game leaves in place, or hands back and shows again
  std::vector<std::string> events = {};  // frame events, in time order
};

struct Effect {
  std::string base;  // the game adds b + "0.png", b + "0.plist" and b + ".ExportJson"
  std::string name;
  std::vector<ExpectedAnimation> animations;  // by index
};

// The pets' charges: a gathering loop and the burst that lets it go.
const std::vector<ExpectedAnimation> kCharge{{"xuli", 1.2f, true, false}, {"shifang", 0.6f, false, true}};

// The tables of docs/content/effects.md and docs/content/level_effects.md.
const std::vector<Effect> kEffects = {
    {"Animations/daojuzhanshi/jiangli",
     "jiangli",
     {{"chuxian", 0.5f, false, false}, {"xunhuan", 3.0f, true, false}}},
    {"Animations/yuansubiansheng/yuansubiansheng", "yuansubiansheng", {{"bianshen", 0.9f, false, true}}},
    {"Animations/baozha002/baozha002", "baozha002", {{"baozha", 0.8f, false, true}}},
    {"Animations/baozhu/yanhua2", "yanhua2", {{"yanhua", 1.2f, false, true}}},
    {"Animations/jichuxiao/jichuxiao", "jichuxiao", {{"xiao", 0.5f, false, true}}},
    {"Animations/superBomb/dabaodan", "dabaodan", {{"baozha", 1.1f, false, true}}},
    {"Animations/BlackSpider/zhizhupadonghua",
     "zhizhupadonghua",
     {{"daiji", 1.0f, true, false}, {"daiji2", 1.2f, true, false}, {"gongji", 0.5f, false, false}}},
    {"Animations/ice/bingkuaiyanwu",
     "bingkuaiyanwu",
     {{"shanguang", 2.0f, true, false}, {"posui", 1.0f, false, true}}},
    {"Animations/jinglin/jinglin",
     "jinglin",
     {{"daiji", 1.6f, true, false},
      {"daiji2", 1.6f, true, false},
      {"daiji3", 1.6f, true, false},
      {"fei", 0.4f, true, false},
      {"chuxian", 0.3f, false, false}}},
    {"Animations/zhizhuwang/zhizhuwang",
     "zhizhuwang",
     {{"daiji", 1.6f, true, false}, {"posui", 0.5f, false, true}}},
    {"Animations/bat/bianfu",
     "bianfu",
     {{"daiji", 1.6f, true, false, {"daiji1"}},
      {"daiji2", 1.6f, true, false, {"daiji2"}},
      {"daiji3", 1.6f, true, false, {"daiji3"}},
      {"fei", 0.4f, true, false},
      {"taopao", 0.3f, true, false}}},
    {"Animations/paopaosuo/paopaosuo",
     "paopaosuo",
     {{"kai", 1.6f, true, false},
      {"guan", 0.5f, false, false},
      {"dakai", 0.5f, false, false},
      {"suo", 1.6f, true, false}}},
    {"Animations/biansepaopao/bianse",
     "bianse",
     {{"daiji", 1.5f, true, false},
      {"bian1", 0.5f, false, true},
      {"bian2", 0.5f, false, true},
      {"bian3", 0.5f, false, true},
      {"bian4", 0.5f, false, true},
      {"bian5", 0.5f, false, true},
      {"bian6", 0.5f, false, true}}},
    {"Animations/baozhu/baozhu1", "baozhu1", {{"daiji", 1.2f, true, false}, {"baozha", 0.8f, false, true}}},
    {"Animations/egg/dandan", "dandan", {{"daiji", 2.0f, true, false}, {"posui", 1.0f, false, true}}},
    {"Animations/radial/xuanzhuanhuojian",
     "xuanzhuanhuojian",
     {{"daiji", 1.0f, true, false},
      {"fashe", 0.6f, false, true, {"radicalaction"}},
      {"zhuan", 0.4f, false, false, {"turnfinish"}}}},
    {"Animations/spirithouse/jinlixiaowo",
     "jinlixiaowo",
     {{"daiji", 1.6f, true, false}, {"fangchu", 1.0f, false, false}}},
    {"Animations/lanzi/lanzi2",
     "lanzi2",
     {{"daiji", 1.4f, true, false},
      {"pen1", 1.0f, false, false},
      {"pen2", 1.0f, false, false},
      {"pen3", 1.0f, false, false},
      {"pen4", 1.0f, false, false},
      {"pen5", 1.0f, false, false},
      {"pen6", 1.0f, false, false}}},
    {"Animations/lanzi/lanzi3",
     "lanzi3",
     {{"fei1", 0.6f, true, false},
      {"fei2", 0.6f, true, false},
      {"fei3", 0.6f, true, false},
      {"fei4", 0.6f, true, false},
      {"fei5", 0.6f, true, false},
      {"fei6", 0.6f, true, false}}},
    {"Animations/spirithouse/jinglin23456",
     "jinglin23456",
     {
         {"fei1", 0.4f, true, false},
         {"fei2", 0.4f, true, false},
         {"fei3", 0.4f, true, false},
         {"fei4", 0.4f, true, false},
         {"fei5", 0.4f, true, false},
         {"fei6", 0.4f, true, false},
         {"luo1", 0.4f, false, true},
         {"luo2", 0.4f, false, true},
         {"luo3", 0.4f, false, true},
         {"luo4", 0.4f, false, true},
         {"luo5", 0.4f, false, true},
         {"luo6", 0.4f, false, true},
     }},
    {"Animations/Hengxiao/tentiaozhankai", "tentiaozhankai", {{"zhankai", 1.0f, false, true}}},
    {"Animations/jichuxiaoBottom/yuanxingshitousuidiao",
     "yuanxingshitousuidiao",
     {{"suidiao", 1.0f, false, true}}},
    {"Animations/baiyun/zhadanbaoza_baiyun", "zhadanbaoza_baiyun", {{"baozha", 0.8f, false, true}}},
    {"Animations/shandianqiu/shandian",
     "shandian",
     {{"daiji", 0.8f, true, false}, {"fangdian", 0.8f, false, true}}},
    {"Animations/huoqiu/huoqiudonghua",
     "huoqiudonghua",
     {{"daiji", 0.6f, true, false}, {"fei", 0.4f, true, false}}},
    {"Animations/propXuLi/daojuchuxian", "daojuchuxian", {{"chuxian", 2.2f, false, true, {"chuxian"}}}},
    {"Animations/jinlingchongwujineng/jinlingchongwujineng",
     "jinlingchongwujineng",
     {{"daiji", 1.2f, true, false}, {"shifang", 1.0f, false, true}}},
    {"Animations/caiseqiu/caiseqiu", "caiseqiu", {{"baozha", 0.9f, false, true}}},
    {"Animations/yanhuateixiao/yanhuateixiao", "yanhuateixiao", {{"yanhua", 1.6f, false, true}}},
    {"Animations/birdFly/xiaoniaotexiao02/xiaoniaotexiao02",
     "xiaoniaotexiao02",
     {{"posui", 1.0f, false, true}}},
    {"Animations/propXuLi/donghua2/tuzixuli/tuzixuli", "tuzixuli", kCharge},
    {"Animations/propXuLi/donghua3/qingwaxuli/qingwaxuli", "qingwaxuli", kCharge},
    {"Animations/propXuLi/donghua4/jinglingchong", "jinglingchong", kCharge},
};

constexpr float kPastTheEnd = 0.01f;  // seconds

class BakedEffectsTest : public testing::BakedTest {
 protected:
  static bool anythingShows(Armature& armature) {
    return std::ranges::any_of(armature.player().slots(), [](const RigPlayer::SlotState& slot) {
      return slot.attachment >= 0 && slot.opacity > 0;
    });
  }
};

TEST_F(BakedEffectsTest, EachEffectLoadsWithItsAnimationsAndEvents) {
  for (const Effect& effect : kEffects) {
    SCOPED_TRACE(effect.base);
    try {
      addArmature(effect.base);
      Ref<Armature> armature = Armature::create(effect.name);
      const RigData& rig = armature->rig();
      ASSERT_EQ(rig.animations.size(), effect.animations.size());
      for (size_t i = 0; i < effect.animations.size(); ++i) {
        EXPECT_EQ(rig.animations[i].name, effect.animations[i].name);
        EXPECT_FLOAT_EQ(rig.animations[i].duration, effect.animations[i].duration);
        EXPECT_EQ(rig.animations[i].loop, effect.animations[i].loop);
        // One pass sends each event the board waits on, once; a little past the end, as an event
        // may sit on the last frame.
        std::vector<std::string> heard;
        armature->setFrameEventHandler(
            [&heard](Armature&, const std::string& event) { heard.push_back(event); });
        armature->play(static_cast<int>(i));
        armature->update(effect.animations[i].duration + kPastTheEnd);
        EXPECT_EQ(heard, effect.animations[i].events) << effect.animations[i].name;
      }
    } catch (const AssetError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

TEST_F(BakedEffectsTest, EffectsAreHiddenUntilPlayedAndShowWhilePlaying) {
  for (const Effect& effect : kEffects) {
    SCOPED_TRACE(effect.base);
    addArmature(effect.base);
    Ref<Armature> armature = Armature::create(effect.name);
    armature->update(0);
    EXPECT_FALSE(anythingShows(*armature)) << "a pooled effect stands in its setup pose before it plays";
    for (size_t i = 0; i < effect.animations.size(); ++i) {
      SCOPED_TRACE(effect.animations[i].name);
      armature->play(static_cast<int>(i));
      armature->update(effect.animations[i].duration / 3);
      EXPECT_TRUE(anythingShows(*armature));
      armature->update(effect.animations[i].duration);
      EXPECT_NE(anythingShows(*armature), effect.animations[i].endsHidden);
    }
  }
}

TEST_F(BakedEffectsTest, EachParticleEffectLoadsWithItsPictureAndBurstsStop) {
  struct Particles {
    std::string path;
    bool flows;  // emits for as long as it is shown
  };
  const std::vector<Particles> all = {
      {"Plists/jichuxiaolizi.plist", false},
      {"Plists/yanhuashankai1.plist", false},
      {"Plists/yanhuashankai2.plist", false},
      {"Plists/baozhateixiaolizi01.plist", false},
      {"Plists/baozhateixiaolizi02.plist", false},
      {"Plists/huojian.plist", true},
      {"Animations/birdFly/xingxing.plist", false},
      {"Animations/birdFly/xiaoniaofeibaidian.plist", false},
      {"Plists/tuiweilizi.plist", true},
      {"Plists/liwupengchu.plist", false},
      {"Plists/paopaozha.plist", false},
      {"Plists/huoyan.plist", true},
      {"Plists/lianxiao_texture.plist", true},
  };
  for (const Particles& particles : all) {
    SCOPED_TRACE(particles.path);
    try {
      Ref<ParticleSystem> system = ParticleSystem::create(particles.path);
      EXPECT_EQ(ParticleConfig::load(particles.path)->duration < 0, particles.flows);
    } catch (const AssetError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
