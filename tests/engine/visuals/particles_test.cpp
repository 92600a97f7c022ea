/*
 * Steps particle systems and a motion streak frame by frame and checks their counts, positions and
 * colours, then feeds the config reader malformed files. The counts follow from sixty frames a
 * second: the shared burst config emits ten particles a second, so six frames yield one. Tests
 * that need another rate, lifetime or motion change their own copy of that config before creating
 * the system from it. Vertices are drawn into a private draw list rather than taken from the
 * scene's frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/plist.h"
#include "engine/base/random.h"
#include "engine/render/motion_streak.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using ParticleTest = testing::SceneTest;

Ref<Texture> dot() {
  // Four bytes a pixel, all 255: an opaque white square, so a drawn colour is the particle's or
  // streak's own.
  return make<Texture>("dot.png", 8, 8, std::vector<uint8_t>(std::size_t{8} * 8 * 4, 255));
}

/// Ten a second for two seconds, each living one second.
Ref<ParticleConfig> burst() {
  auto c = make<ParticleConfig>();
  c->file = "Plists/test.plist";
  c->maxParticles = 100;
  c->emissionRate = 10;
  c->duration = 2;
  c->life = {1, 0};
  c->startSize = {10, 2};
  c->endSize = {-1, 0};
  c->angle = {90, 30};
  c->speed = {100, 20};
  c->gravity = {0, -50};
  return c;
}

// Draws with the transforms as they are now, without running a frame, so a node can be moved and
// drawn with no particle ageing in between.
std::vector<Vertex> drawnVertices(const Ref<ParticleSystem>& system) {
  DrawList list;
  RenderContext context(list);
  system->draw(context, system->worldTransform());
  return list.vertices();
}

TEST_F(ParticleTest, CountsFollowRateLifeAndDuration) {
  auto config = burst();
  config->autoRemove = true;
  auto system = ParticleSystem::createWithConfig(config, dot());
  scene->addChild(system);
  frames(30);
  // Half a second at ten a second.
  EXPECT_EQ(system->particleCount(), 5u);
  frames(60);  // 1.5 s: as many are born as die
  // One either way is allowed, since a birth and a death due at the same moment may fall on
  // different frames.
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 10, 1);
  EXPECT_TRUE(system->isActive());
  frames(36);  // 2.1 s: no longer emitting, the last ones still alive
  EXPECT_FALSE(system->isActive());
  EXPECT_GT(system->particleCount(), 0u);
  frames(60);
  EXPECT_EQ(system->particleCount(), 0u);
  // The local Ref keeps the system alive after it leaves the scene, so it can still be asked for
  // its parent.
  EXPECT_EQ(system->parent(), nullptr);  // removed itself once finished
}

TEST_F(ParticleTest, CapacityResetAndStop) {
  auto config = burst();
  // Ten frames at this rate would bear about 166 particles, so the limit of 20 is what decides the
  // count.
  config->emissionRate = 1000;
  config->maxParticles = 20;
  config->duration = -1;
  auto system = ParticleSystem::createWithConfig(config, dot());
  scene->addChild(system);
  frames(10);
  EXPECT_EQ(system->particleCount(), 20u);
  system->resetSystem();
  EXPECT_EQ(system->particleCount(), 0u);
  frames(1);
  // 1000 / 60 is 16.67; the fraction does not make a particle.
  EXPECT_EQ(system->particleCount(), 16u);  // one frame at 1000 a second
  system->stopSystem();
  frames(30);
  // The 31 frames since the reset are about half of the one-second life; the 40 that follow take
  // the particles past it.
  EXPECT_EQ(system->particleCount(), 16u);  // nothing new, the rest still alive
  frames(40);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_EQ(system->parent(), scene.get());  // stays without auto-remove
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  auto run = [&] {
    // Seeded anew in each run, before the system exists, so both runs draw the same random
    // numbers.
    random::seed(7);
    auto system = ParticleSystem::createWithConfig(burst(), dot());
    scene->addChild(system);
    frames(20);
    auto out = drawnVertices(system);
    system->removeFromParent();
    return out;
  };
  auto first = run(), second = run();
  // 20 frames are a third of a second: 3.33 births, so three particles of four vertices. Being an
  // assertion, it stops the test before the loop indexes a list of the wrong length.
  ASSERT_EQ(first.size(), 4u * 3);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
}

TEST_F(ParticleTest, PooledSystemAdvancesAgainWhenBackInTheScene) {
  auto config = burst();
  config->duration = -1;
  auto system = ParticleSystem::createWithConfig(config, dot());
  scene->addChild(system);
  frames(12);
  system->removeFromParent();
  frames(30);
  // The 12 frames in the scene gave two particles; the 30 outside would have added five more and
  // aged the first two.
  EXPECT_EQ(system->particleCount(), 2u);  // out of the scene, time stands still for it
  scene->addChild(system);
  frames(12);
  EXPECT_EQ(system->particleCount(), 4u);
}

TEST_F(ParticleTest, FreeParticlesStayBehindAndGroupedOnesFollow) {
  auto config = burst();
  // With no gravity and no speed a particle stays where it was born, so a shift in its position
  // can come only from the nodes that move.
  config->gravity = {};
  config->speed = {0, 0};
  config->startSize = {10, 0};
  for (auto type :
       {ParticlePositionType::Free, ParticlePositionType::Relative, ParticlePositionType::Grouped}) {
    auto holder = Node::create();
    scene->addChild(holder);
    auto system = ParticleSystem::createWithConfig(config, dot());
    system->setPositionType(type);
    holder->addChild(system);
    system->setPosition(100, 100);
    // A tenth of a second: exactly one particle, born at (100, 100) while the holder is still at
    // the origin.
    frames(6);
    ASSERT_EQ(system->particleCount(), 1u);
    system->setPosition(300, 100);  // the emitter moves
    holder->setPosition(0, 50);     // and so does its parent
    auto v = drawnVertices(system);
    // Vertices 0 and 3 are opposite corners of the quad, so their mean is its centre.
    Vec2 center = (v[0].position + v[3].position) / 2;
    // The emitter moves 200 to the right and its parent 50 up. Free ignores both, Relative takes
    // the parent's 50, and Grouped takes both.
    Vec2 expected = type == ParticlePositionType::Free       ? Vec2{100, 100}
                    : type == ParticlePositionType::Relative ? Vec2{100, 150}
                                                             : Vec2{300, 150};
    EXPECT_NEAR(center.x, expected.x, 1e-3) << static_cast<int>(type);
    EXPECT_NEAR(center.y, expected.y, 1e-3) << static_cast<int>(type);
    holder->removeFromParent();
  }
}

TEST(ParticleConfigTest, MalformedFileNamesFileAndEntry) {
  constexpr std::string_view kGood = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>fire.png</string>
  <key>maxParticles</key><integer>50</integer>
  <key>life</key><real>0.5</real>
  <key>gravity</key><array><real>0</real><real>-100</real></array>
  <key>blend</key><string>additive</string>
  <key>positionType</key><string>relative</string>
  %s
</dict></plist>)";
  auto withEntry = [&](std::string_view entry) {
    std::string text(kGood);
    text.replace(text.find("%s"), 2, entry);
    return text;
  };
  const std::string file = "Plists/huoyan.plist";
  auto good = ParticleConfig::fromValue(plist::parse(withEntry(""), file), file);
  EXPECT_EQ(good.emissionRate, 100);  // what keeps the system full: 50 over half a second
  EXPECT_EQ(good.gravity, (Vec2{0, -100}));
  EXPECT_EQ(good.blend, BlendMode::Additive);
  EXPECT_EQ(good.positionType, ParticlePositionType::Relative);
  // The file has no end size, so this is the default.
  EXPECT_EQ(good.endSize.value, -1);

  // Each entry is put into an otherwise valid file, so the error can only come from it, and its
  // text must quote the key. The -1 duration used in the tests above is set on the config directly
  // and does not pass through this reader.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<key>mode</key><string>spiral</string>", "'mode'"},
      {"<key>speed</key><string>fast</string>", "'speed'"},
      {"<key>startColor</key><array><real>1</real></array>", "'startColor'"},
      {"<key>duration</key><real>-3</real>", "'duration'"},
      {"<key>autoRemove</key><string>yes</string>", "'autoRemove'"},
  };
  for (auto [entry, key] : cases) {
    try {
      ParticleConfig::fromValue(plist::parse(withEntry(entry), file), file);
      ADD_FAILURE() << "accepted: " << entry;
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
    }
  }
  for (std::string_view missing : {"texture", "maxParticles", "life"}) {
    std::string text = withEntry("");
    size_t at = text.find("<key>" + std::string(missing) + "</key>");
    // Removes the key and its value together, which works because the template keeps each pair on
    // one line.
    text.erase(at, text.find('\n', at) - at);
    EXPECT_THROW(ParticleConfig::fromValue(plist::parse(text, file), file), AssetError) << missing;
  }
  // Well-formed, but its root is an array where the config's keys need a dictionary.
  EXPECT_THROW(ParticleConfig::fromValue(plist::parse("<plist><array/></plist>", file), file), AssetError);
}

using StreakTest = testing::SceneTest;

TEST_F(StreakTest, TrailGrowsByMinimumSegmentsAndFades) {
  auto streak = make<MotionStreak>(0.5f, 10, 8, Color3B{255, 0, 0}, dot());
  scene->addChild(streak);
  streak->setPosition(100, 100);
  // Lets the streak lay its first point at (100, 100) before the node starts to move.
  frames(1);
  for (int i = 1; i <= 10; ++i) {
    streak->setPosition(100 + 5.0f * static_cast<float>(i),
                        100);  // 5 points a frame: a point every other frame
    frames(1);
  }
  // The node travels 50 points and a segment is at least 10 long: points at 100, 110 and so on to
  // 150.
  EXPECT_EQ(streak->pointCount(), 6u);
  DrawList list;
  RenderContext context(list);
  streak->draw(context, streak->worldTransform());
  // Two vertices a point, one on each edge of the band, running from the oldest point to the
  // newest: 0 is at the tail, 11 at the head.
  ASSERT_EQ(list.vertices().size(), 12u);
  // The band is 8 wide and lies in the parent's space; the tail is fainter than the head.
  EXPECT_FLOAT_EQ(list.vertices()[0].position.y - list.vertices()[1].position.y, 8);
  EXPECT_EQ(list.vertices()[0].position.x, 100);
  EXPECT_LT(list.vertices()[0].color.a, list.vertices()[11].color.a);
  EXPECT_EQ(list.vertices()[11].color.g, 0);
  // 31 frames are just over the half second that a point lasts.
  frames(31);  // standing still: every point fades out but the one at the node
  EXPECT_EQ(streak->pointCount(), 1u);
}

}  // namespace
}  // namespace engine
