/*
 * Plays one small rig through both of its front ends: Armature, with one animation at a time and
 * frame events, and Skeleton, with tracks and queued entries. Handlers write what they hear into a
 * list, which is compared whole so that order, repeats and extras all count. Other tests check
 * where the pictures are drawn and which errors broken rigs give. Times in the rig are in seconds,
 * at 60 frames each.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/animation/content_test.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/asset_error.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace engine::testing {
namespace {

/// An arm on a body: "idle" loops a swing with two events, "wave" holds the arm up, "hop" lifts
/// the body.
constexpr std::string_view kRig = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [10, 0]}],
  "slots": [{"name": "body", "bone": "arm", "attachment": "body", "attachments": {"body": {"picture": "rig/body.png", "position": [4, 0]}}}],
  "animations": [
    {"name": "idle", "loop": true, "duration": 1,
     "bones": {"arm": {"rotation": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
     "events": [{"time": 0.75, "name": "daiji2"}, {"time": 0.25, "name": "daiji1"}]},
    {"name": "wave", "duration": 0.5, "bones": {"arm": {"rotation": [{"time": 0, "value": -45}]}}},
    {"name": "hop", "duration": 0.5,
     "bones": {"root": {"position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 50]}]}}}
  ]
})";

// Stores the same rig under two names, one for each front end. The sheets have to be loaded as
// well, because the body slot's picture is looked up when a rig is created.
class RigTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    write("rig/pop.ExportJson", kRig);
    write("rig/bird.json", kRig);
    loadSheet("rig/pop0.plist", {"rig/body.png"});
    loadSheet("rig/bird.atlas", {"rig/body.png"});
  }
};

// The rig lists the event at 0.75 s before the one at 0.25 s, yet they must be heard in order of
// time. 120 frames are two passes of the one-second idle, so the second "loop idle" arrives on the
// last frame.
TEST_F(RigTest, ArmatureSendsFrameEventsInOrderAcrossLoopsWhileInTheScene) {
  armatures::addFile("rig/pop0.png", "rig/pop0.plist", "rig/pop.ExportJson");
  Ref<Armature> armature = Armature::create("pop");
  std::vector<std::string> heard;
  // Both handlers append to the same list, which also fixes the order between events and
  // movements.
  armature->setFrameEventHandler([&](Armature&, const std::string& event) { heard.push_back(event); });
  armature->setMovementHandler([&](Armature&, Armature::Movement m, const std::string& animation) {
    // Indexed by the numeric value of Movement, so the order here has to match that of the
    // enumerators.
    const char* kinds[] = {"start", "complete", "loop"};
    heard.push_back(fmt::format("{} {}", kinds[static_cast<int>(m)], animation));
  });
  scene->addChild(armature);
  armature->play("idle");  // loops, as its data says
  frames(120);
  EXPECT_EQ(heard, (std::vector<std::string>{"start idle", "daiji1", "daiji2", "loop idle", "daiji1",
                                             "daiji2", "loop idle"}));

  // A pooled armature rests while out of the scene and plays on when it comes back.
  heard.clear();
  armature->removeFromParent();
  frames(60);
  EXPECT_TRUE(heard.empty());
  scene->addChild(armature);
  // Half a second takes the new pass beyond daiji1 at 0.25 s but not as far as daiji2 at 0.75 s.
  // No "start" is heard, since the animation continues rather than being played again.
  frames(30);
  EXPECT_EQ(heard, (std::vector<std::string>{"daiji1"}));

  heard.clear();
  // Animations can be chosen by their place in the rig, counted from 0, so 1 is "wave". It lasts
  // 30 frames, and the 40 run here leave time for a second "complete" to show up if there were
  // one.
  armature->play(1, 0.0f, false);
  frames(40);
  EXPECT_EQ(heard, (std::vector<std::string>{"start wave", "complete wave"}));
  EXPECT_FALSE(armature->isPlaying());
  EXPECT_EQ(armature->currentIndex(), 1);
}

// The armature never enters the scene and no frame runs, so the check is made at once against the
// animation's data.
TEST_F(RigTest, AnArmatureLogsAFrameEventAwaitedThatItsAnimationNeverSends) {
  armatures::addFile("rig/pop0.png", "rig/pop0.plist", "rig/pop.ExportJson");
  Ref<Armature> armature = Armature::create("pop");
  std::vector<std::string> logged;
  log::setSink([&logged](log::Level level, std::string_view line) {
    if (level == log::Level::Error) logged.emplace_back(line);
  });
  armature->play("idle");
  armature->expectFrameEvent({"daiji2"});
  // One match is enough: daiji3 does not exist, but idle sends daiji1, so nothing is logged.
  armature->expectFrameEvent({"daiji3", "daiji1"});
  armature->expectFrameEvent({"daiji3"});
  // From here on the check is against "wave", which has no events at all.
  armature->play("wave");
  armature->expectFrameEvent({"daiji1"});
  // Takes the sink out before the vector it refers to goes away.
  log::setSink({});
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "rig/pop.ExportJson: armature 'pop' animation 'idle' sends no frame event daiji3",
                        "rig/pop.ExportJson: armature 'pop' animation 'wave' sends no frame event daiji1",
                    }));
}

TEST_F(RigTest, SkeletonTracksQueueAndListen) {
  Ref<Skeleton> bird = Skeleton::create("rig/bird.json", "rig/bird.atlas");
  scene->addChild(bird);
  int tick = 0;
  std::vector<std::string> heard;
  // Bones are numbered in the order of the rig's list, so 1 is the arm.
  auto arm = [&] { return bird->player().locals()[1].rotation; };
  bird->setStartListener([&](const Skeleton::Entry& e) {
    heard.push_back(fmt::format("{} start {} {}", tick, e.track, e.animation));
  });
  bird->setCompleteListener([&](const Skeleton::Entry& e) {
    heard.push_back(fmt::format("{} complete {} {}", tick, e.track, e.animation));
    // As the pets do: when the one-shot on track 1 is over, queue a move on the base track.
    if (e.track == 1) bird->addAnimation(0, "hop", false);
  });
  bird->setAnimation(0, "idle", true);
  bird->setAnimation(1, "wave", false);
  auto run = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // Counted before the frame runs, so that a listener called during the first frame sees 1.
      ++tick;
      frames(1);
    }
  };
  run(1);
  EXPECT_FLOAT_EQ(arm(), -45) << "the higher track overrides the lower";
  // After 45 frames idle is at 0.75 s, and 90 * 0.75 = 67.5. The wave ended at frame 30 and no
  // longer covers it.
  run(44);
  EXPECT_NEAR(arm(), 67.5, 0.01) << "once track 1 is done, track 0 shows";
  run(75);
  // The hop is queued at frame 30 but has no delay, so it waits for idle's current pass to end at
  // 60. It then lasts 30 frames and completes at 90.
  EXPECT_EQ(heard, (std::vector<std::string>{"1 start 0 idle", "1 start 1 wave", "30 complete 1 wave",
                                             "60 complete 0 idle", "60 start 0 hop", "90 complete 0 hop"}));
  EXPECT_NEAR(bird->boneTransform("root").ty, 50, 0.01)
      << "a finished one-shot on track 0 holds its last pose";

  // A positive delay counts from the start of the entry before; time scale speeds everything.
  heard.clear();
  tick = 0;
  // At double speed 0.25 s of animation takes 7.5 frames: after 7 frames 0.233 s have passed,
  // after 8 frames 0.267 s, so the wave starts on tick 8.
  bird->setTimeScale(2);
  bird->setAnimation(0, "idle", true);
  bird->addAnimation(0, "wave", false, 0.25f);
  run(8);
  EXPECT_EQ(heard, (std::vector<std::string>{"1 start 0 idle", "8 start 0 wave"}));
}

// Follows one picture from its place on the bone through the rig's scale of 2 and the node's
// position to the vertices that are drawn.
TEST_F(RigTest, SlotsDrawWhereTheirBonesPutThem) {
  Ref<Skeleton> bird = Skeleton::create("rig/bird.json", "rig/bird.atlas", 2);
  bird->setPosition(100, 100);
  bird->setOpacity(128);
  scene->addChild(bird);
  bird->setAnimation(0, "wave", false);  // the arm turned 45 degrees anticlockwise
  frames(1);
  const auto& vertices = Director::instance().drawList().vertices();
  // Four vertices are one quad, so the bird's single slot is all there is in the draw list.
  ASSERT_EQ(vertices.size(), 4u);
  Vec2 centre;
  // The average of the four corners is the quad's centre, whichever way it is turned.
  for (const Vertex& v : vertices) centre += v.position / 4;
  // The picture's centre: 4 along the arm, turned, plus the arm's 10 from the root, all doubled.
  float turned = 4 * std::sqrt(0.5f);
  // turned is about 2.83, which puts the centre near (125.66, 105.66).
  EXPECT_NEAR(centre.x, 100 + 2 * (10 + turned), 0.01);
  EXPECT_NEAR(centre.y, 100 + 2 * turned, 0.01);
  // The sheet's frames are 8 wide, doubled to 16. An edge measured between corners keeps its
  // length under rotation.
  EXPECT_NEAR(vertices[0].position.distance(vertices[1].position), 16, 0.01) << "the picture scales too";
  EXPECT_EQ(vertices[0].color.a, 128) << "the node's opacity reaches its slots";
}

// Each broken rig must give an error that names the bone, slot or animation at fault, or the file.
TEST_F(RigTest, MalformedRigsNameTheFileAndThePart) {
  struct Bad {
    std::string text;
    std::vector<std::string> mentions;
  };
  // Besides missing names, two rules about order and range are covered: a bone must come after its
  // parent in the list, and an event may not lie beyond its animation's duration, as one at 1 s in
  // 0.1 s does.
  const Bad cases[] = {
      {"[1, 2]", {"rig/bad.json", "object"}},
      {R"({"bones": []})", {"rig/bad.json", "bone"}},
      {R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})", {"bone 'arm'", "parent"}},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "leg"}]})",
       {"slot 'body'", "leg"}},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "x"}]})",
       {"slot 'body'", "'x'"}},
      {R"({"bones": [{"name": "root"}], "animations": [{"name": "idle", "bones": {"leg": {"rotation": [{"time": 0, "value": 1}]}}}]})",
       {"animation 'idle'", "leg"}},
      {R"({"bones": [{"name": "root"}], "animations": [{"name": "idle", "duration": 0.1, "events": [{"time": 1, "name": "x"}]}]})",
       {"animation 'idle'", "duration"}},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "a", "attachments": {"a": {"picture": "rig/missing.png"}}}]})",
       {"rig/bad.json", "slot 'body'", "rig/missing.png"}},
  };
  for (const Bad& c : cases) {
    // The same path is rewritten for each case, so the rig parsed before has to be forgotten.
    rigs::clearCache();
    write("rig/bad.json", c.text);
    try {
      Skeleton::create("rig/bad.json", "rig/bird.atlas");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const AssetError& e) {
      for (const std::string& m : c.mentions) {
        EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what() << " lacks " << m;
      }
    }
  }
  // A sound rig still throws when asked for something it does not have, such as an unknown
  // animation name or index 7 where there are three animations.
  Ref<Skeleton> bird = Skeleton::create("rig/bird.json", "rig/bird.atlas");
  EXPECT_THROW(bird->setAnimation(0, "fly", true), AssetError);
  armatures::addFile("rig/pop0.png", "rig/pop0.plist", "rig/pop.ExportJson");
  EXPECT_THROW(Armature::create("pop")->play(7), AssetError);
  EXPECT_THROW(Armature::create("nobody"), AssetError);
  EXPECT_THROW(rigs::load("rig/none.json"), AssetError);
}

}  // namespace
}  // namespace engine::testing
