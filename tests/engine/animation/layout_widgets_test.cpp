/*
 * Builds one layout that uses several widget types and a rig, then checks that each node comes out
 * as the right class with its settings applied. The sheet and the rig are loaded before the
 * layout, which refers to their pictures and to the armature by name. At the end the layout's
 * timeline swaps a picture.
 */
#include <gtest/gtest.h>

#include "engine/animation/armature.h"
#include "engine/animation/content_test.h"
#include "engine/animation/layout.h"
#include "engine/animation/timeline.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/page_view.h"

namespace engine::testing {
namespace {

/// A shop screen in miniature: a list of buy buttons in a scroll view, a two-page carousel, a bar,
/// a pointing hand and an icon whose picture is keyed.
constexpr std::string_view kShop = R"({
  "sheets": ["ui/shop.plist"],
  "root": {
    "children": [
      {"name": "ScrollView_1", "type": "scrollView", "size": [300, 200], "innerSize": [300, 600],
       "children": [{"name": "zuan150", "children": [
         {"name": "Button_5", "type": "button", "tag": 4, "normal": "ui/buy.png", "zoomOnPress": true}]}]},
      {"name": "PageView_1", "type": "pageView", "size": [200, 100],
       "children": [{"name": "page1", "type": "panel"}, {"name": "page2", "type": "panel", "clip": true}]},
      {"name": "LoadingBar_1", "type": "loadingBar", "picture": "ui/bar.png", "percent": 40},
      {"name": "ArmatureNode_1", "type": "armature", "armature": "hand", "play": 0},
      {"name": "icon", "type": "image", "picture": "ui/buy.png", "touchEnabled": true,
       "frames": {"picture": [{"frame": 0, "value": "ui/buy.png"}, {"frame": 10, "value": "ui/bar.png"}]}}
    ]
  }
})";

// One bone and no slots, so the rig needs no pictures. Its looping animation keeps the armature
// playing.
constexpr std::string_view kHand = R"({
  "bones": [{"name": "root"}],
  "animations": [{"name": "point", "loop": true, "duration": 0.5}]
})";

TEST_F(ContentTest, BuildsWidgetsAndRigsFromALayout) {
  loadSheet("ui/shop.plist", {"ui/buy.png", "ui/bar.png"});
  write("Animations/hand/hand.ExportJson", kHand);
  // The armature is known as "hand" after its file, since the rig's text gives no name. No
  // hand0.png is written; the sheet is already in the cache with a picture made in memory.
  armatures::addFile("Animations/hand/hand0.png", "ui/shop.plist", "Animations/hand/hand.ExportJson");
  write("CSBs/shop.csb", kShop);
  Ref<LayoutRoot> root = layouts::createNode("CSBs/shop.csb");

  // childAs searches by name below the root and yields null if the type does not match. Here it
  // reaches through the scroll view and a plain node.
  auto buy = root->childAs<ui::Button>("Button_5");
  ASSERT_TRUE(buy);
  EXPECT_TRUE(buy->isTouchEnabled() && buy->zoomsOnPress());
  EXPECT_EQ(findByTag(*root, 4), buy);
  auto scroll = root->childAs<ui::ScrollView>("ScrollView_1");
  ASSERT_TRUE(scroll);
  EXPECT_TRUE(scroll->innerContainer().isAncestorOf(buy.get())) << "a scroll view's children scroll with it";
  EXPECT_EQ(scroll->innerContainerSize(), (Size{300, 600}));

  auto pages = root->childAs<ui::PageView>("PageView_1");
  ASSERT_TRUE(pages);
  // Asserted rather than expected, because the next line reads the second page.
  ASSERT_EQ(pages->pages().size(), 2u);
  EXPECT_EQ(pages->pages()[1]->name(), "page2");

  auto bar = root->childAs<ui::LoadingBar>("LoadingBar_1");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->percentage(), 40);
  auto hand = root->childAs<Armature>("ArmatureNode_1");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->isPlaying());

  auto icon = root->childAs<ui::ImageView>("icon");
  ASSERT_TRUE(icon && icon->isTouchEnabled());
  // The checks above need no scene, but the timeline advances only while its node is in one.
  scene->addChild(root);
  Ref<Timeline> timeline = layouts::createTimeline("CSBs/shop.csb");
  root->runAction(timeline);
  timeline->play(0, 20, false);
  // Playing applies the key at frame 0 at once. Pictures cannot be blended, so the icon changes in
  // one go when frame 10 is reached.
  EXPECT_EQ(icon->picture().spriteFrame()->name, "ui/buy.png");
  frames(10);
  EXPECT_EQ(icon->picture().spriteFrame()->name, "ui/bar.png");
}

}  // namespace
}  // namespace engine::testing
