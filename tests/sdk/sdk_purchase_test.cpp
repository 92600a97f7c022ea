// One purchase from the shop, through a real touch, our Java class's store and its answer from a
// Java thread, back to the frame loop and into the player's balances.

#include <gtest/gtest.h>

#include <chrono>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "core/screens/loading_scene.h"
#include "core/services/life_system.h"
#include "core/shop/goods_catalogue.h"
#include "core/shop/shop/shop_layer.h"
#include "core/ui/get_reward_layers.h"
#include "core/ui/layout_child.h"
#include "core/ui/reward_types.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/assets/files.h"
#include "engine/input/dispatcher.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "sdk/sdk_jni_fixture.h"
#include "sdk/sdk_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

// Adds the real assets, a store and touch input to the Java fixture, so that a purchase can run
// from the button to the balance.
class SdkPurchase : public SdkJniTest {
 protected:
  void SetUp() override {
    SdkJniTest::SetUp();
    // A failed ASSERT in the base leaves only that function, so without this check the set-up
    // would go on without a VM.
    if (HasFatalFailure()) return;
    savedRoots_ = engine::files::roots();
    engine::files::setRoots({QUINTARO_ASSETS_DIR});
    // The armatures the start-up adds; the reward popup plays one.
    for (std::string_view base : kStartupArmatures) {
      std::string b(base);
      // Each base name stands for three files: a base "x" would load x0.png, x0.plist and
      // x.ExportJson.
      engine::armatures::addFile(b + "0.png", b + "0.plist", b + ".ExportJson");
    }
  }
  void TearDown() override {
    // The scene goes first, so that its nodes are released before the caches they draw from are
    // emptied. The Java fixture is torn down last.
    engine::Director::instance().reset();
    LifeSystem::getInstance()->normalRegen = true;
    LifeSystem::getInstance()->unlimitedSeconds = 0;
    engine::armatures::clear();
    engine::rigs::clearCache();
    engine::layouts::clearCache();
    engine::BitmapFont::clearCache();
    engine::SpriteFrameCache::instance().clear();
    engine::TextureCache::instance().clear();
    engine::files::setRoots(savedRoots_);
    engine::input::Dispatcher::instance().reset();
    engine::Store::install(nullptr);
    SdkJniTest::TearDown();
  }

  /// A fresh player on an 800x1280 screen, with the shop opened on its diamond packs.
  ShopLayer& openShop() {
    // The test calls this once for each pack, so everything shared is set back here too; otherwise
    // the second pack would start with the first one's diamonds and unlimited life.
    engine::Director::instance().reset();
    engine::Director::instance().setFrameSize({800, 1280});
    engine::Store::install(engine::Store::open("").store);
    engine::input::Dispatcher::instance().reset();
    LifeSystem::getInstance()->normalRegen = true;
    LifeSystem::getInstance()->unlimitedSeconds = 0;
    auto scene = engine::Scene::create();
    engine::Director::instance().replaceScene(scene);
    auto shop = ShopLayer::createWithType(ShopLayer::kDiamondTab);
    scene->addChild(shop);
    frames(36);  // it has popped in
    // The running scene owns the shop, so the reference holds until the director is next reset or
    // given another scene.
    return *shop;
  }

  static void frames(int n) {
    // Each tick is a sixtieth of a second of game time, so 36 frames make 0.6 seconds without any
    // real waiting.
    for (int i = 0; i < n; ++i) engine::Director::instance().tick(1.0f / 60);
  }

  /// A finger down and up on the middle of `node`, where its camera shows it.
  static void tap(const engine::Node& node) {
    engine::Scene& scene = *engine::Director::instance().runningScene();
    const engine::Camera* camera = scene.cameraFor(node);
    engine::Size size = node.contentSize();
    // Takes the node's middle through its world transform and the camera into clip space. Dividing
    // by w gives -1 to 1, which is then scaled to the view: on a view 800 wide, 0.5 becomes (0.5 +
    // 1) / 2 * 800 = 600.
    glm::vec4 clip =
        camera->viewProjection() * node.worldTransform3D() * glm::vec4(size.width / 2, size.height / 2, 0, 1);
    engine::Size view = camera->viewSize();
    engine::Vec2 at{(clip.x / clip.w + 1) / 2 * view.width, (clip.y / clip.w + 1) / 2 * view.height};
    engine::input::Dispatcher::instance().touchDown(at);
    // A frame between down and up lets the press be handled before the release arrives.
    frames(1);
    engine::input::Dispatcher::instance().touchUp(at);
    frames(1);
  }

  // Looks at the shop's direct children only, where the reward popup is expected to be added.
  static int rewardPopups(const ShopLayer& shop) {
    int n = 0;
    for (const auto& child : shop.children()) n += dynamic_cast<GetRewardLayers*>(child.get()) ? 1 : 0;
    return n;
  }

  std::vector<std::string> savedRoots_;
};

TEST_F(SdkPurchase, ADiamondPackIsBoughtFromJavaAndGrantedOnceOnTheFrameLoop) {
  struct Case {
    const char* row;
    int goodsId;
    int diamonds;
    int lifeSeconds;
    bool adsStayOn;
  };
  for (const Case& c : {Case{"zuan150", 4, 150, 3600, true}, Case{"zuan300", 5, 300, 3600, false}}) {
    SCOPED_TRACE(c.row);
    ShopLayer& shop = openShop();
    // Throws away what Java logged while the shop opened, so the log read after the tap belongs to
    // the purchase.
    javaLog();
    // Taken before the tap, so the measured time cannot come out shorter than Java's own delay.
    const auto asked = std::chrono::steady_clock::now();
    // The row is found first and the button inside it, so the tap lands on this pack's own button.
    tap(*layoutChild<engine::Node>(shop.layout(), "Button_5",
                                   layoutChild<engine::Node>(shop.layout(), c.row).get()));

    GoodsRequest request = goodsRequest(c.goodsId);
    const std::string asks = fmt::format("PellorinSdk.buyGoods({:.2f}, {}, {}, {})\n", request.price,
                                         c.goodsId, request.name, request.description);
    const std::string log = javaLog();
    EXPECT_NE(log.find(asks), std::string::npos) << log;
    EXPECT_TRUE(SDKUtil::getInstance().waitingOverlay()) << "the store's overlay waits for the answer";
    EXPECT_EQ(kDiamondBalance.get(), 0) << "nothing before the answer";

    ASSERT_TRUE(framesUntil([&] { return rewardPopups(shop) > 0; }))
        << "the answer never reached the frame loop";
    const auto answered = std::chrono::steady_clock::now() - asked;
    // The limit is 450 and not 500 milliseconds, which leaves some room for timing.
    EXPECT_GE(answered, std::chrono::milliseconds(450)) << "our Java side answers after half a second";
    frames(60);  // a second more: nothing else arrives

    EXPECT_EQ(rewardPopups(shop), 1);
    EXPECT_EQ(kDiamondBalance.get(), c.diamonds);
    EXPECT_FALSE(LifeSystem::getInstance()->normalRegen);
    EXPECT_EQ(LifeSystem::getInstance()->unlimitedSeconds, c.lifeSeconds);
    // The two packs differ here: goods 4 keep advertisements on, goods 5 turn them off.
    EXPECT_EQ(sdk_keys::kAdsOn.get(), c.adsStayOn);
    EXPECT_FALSE(SDKUtil::getInstance().waitingOverlay()) << "the answer took the overlay away";
  }
}

}  // namespace
}  // namespace quintaro
