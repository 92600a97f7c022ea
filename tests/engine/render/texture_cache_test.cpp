/*
 * Checks TextureCache against picture files on disk: decoding, sharing, removal, failures and the
 * order in which asynchronous loads complete. A test writes its pictures through assets, asks the
 * cache for them and, for asynchronous loads, runs frames until the callbacks have come. The cache
 * is one instance shared by all the tests, so the fixture empties it and sets the completion mode
 * back to AsDecoded before and after each of them.
 */
#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/temp_assets.h"
#include "support/scene_test.h"

namespace engine {
namespace {

class TextureCacheTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    cache.clear();
    cache.setCompletion(TextureCache::Completion::AsDecoded);
  }
  void TearDown() override {
    // A test may end in RequestOrder or with textures still cached; neither may reach the next
    // test.
    cache.setCompletion(TextureCache::Completion::AsDecoded);
    cache.clear();
    SceneTest::TearDown();
  }
  /// Runs frames until `done` holds, failing after a few seconds rather than waiting for ever.
  template <class F>
  void framesUntil(F done) {
    // The sleeps alone add up to at least a second over 500 turns. The predicate is asked again
    // after the loop, so it must give the same answer when repeated.
    for (int i = 0; i < 500 && !done(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(done());
  }

  testing::TempAssets assets;
  TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, DecodesAndPremultiplies) {
  assets.writePng("half.png", 2, 1, {200, 100, 50, 128, 10, 20, 30, 255});
  Ref<Texture> t = cache.get("half.png");
  EXPECT_EQ(t->size(), (Size{2, 1}));
  // Colour is scaled by alpha / 255: 200 * 128 / 255 = 100.4 gives 100, and 100 and 50 give 50 and
  // 25. The second pixel has alpha 255 and stays as it was.
  EXPECT_EQ(t->pixels(), (std::vector<uint8_t>{100, 50, 25, 128, 10, 20, 30, 255}));
  EXPECT_EQ(cache.get("half.png"), t);  // cached
  EXPECT_EQ(cache.find("half.png"), t);
  EXPECT_EQ(cache.totalBytes(), 8u);
}

TEST_F(TextureCacheTest, DecodesJpeg) {
  assets.writeSolidPng("photo.jpg", 16, 8, 200, 40, 90);
  Ref<Texture> t = cache.get("photo.jpg");
  ASSERT_EQ(t->size(), (Size{16, 8}));
  EXPECT_NEAR(t->pixels()[0], 200, 6);
  EXPECT_NEAR(t->pixels()[1], 40, 6);
  EXPECT_NEAR(t->pixels()[2], 90, 6);
  EXPECT_EQ(t->pixels()[3], 255);
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesAreAssetErrors) {
  assets.write("broken.png", "not a picture at all");
  assets.write("empty.png", "");
  for (const char* name : {"missing.png", "broken.png", "empty.png"}) {
    try {
      cache.get(name);
      ADD_FAILURE() << name;
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file(), name);
    }
  }
  // A failed load must leave no entry behind, or a later get or find could return it.
  EXPECT_EQ(cache.count(), 0u);
}

TEST_F(TextureCacheTest, RemovingNeverHarmsAHolder) {
  assets.writeSolidPng("a.png", 4, 4, 255, 0, 0);
  assets.writeSolidPng("b.png", 2, 2, 0, 255, 0);
  Ref<Texture> held = cache.get("a.png");
  cache.get("b.png");
  EXPECT_EQ(cache.totalBytes(), 4u * 4 * 4 + 2 * 2 * 4);
  EXPECT_EQ(cache.removeUnused(), 1u);  // b: only the cache held it
  EXPECT_FALSE(cache.find("b.png"));
  EXPECT_TRUE(cache.remove("a.png"));
  EXPECT_FALSE(cache.remove("a.png"));
  EXPECT_EQ(held->width(), 4);
  EXPECT_EQ(held->pixels().size(), 64u);
  EXPECT_EQ(cache.totalBytes(), 0u);
  // The held reference keeps the old texture alive, so its address cannot be reused and a
  // different pointer proves a new object.
  EXPECT_NE(cache.get("a.png"), held);  // a fresh one once removed
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheFrameLoop) {
  assets.writeSolidPng("a.png", 8, 8, 1, 2, 3);
  const auto frameThread = std::this_thread::get_id();
  std::vector<Ref<Texture>> got;
  bool sameThread = true;
  cache.loadAsync("a.png", [&](Ref<Texture> t) {
    sameThread = sameThread && std::this_thread::get_id() == frameThread;
    got.push_back(std::move(t));
  });
  cache.loadAsync("a.png", [&](Ref<Texture> t) { got.push_back(std::move(t)); });  // shares the decode
  EXPECT_TRUE(got.empty());                                                        // never inside the request
  framesUntil([&] { return got.size() == 2; });
  EXPECT_TRUE(sameThread);
  EXPECT_EQ(got[0], got[1]);
  EXPECT_EQ(cache.find("a.png"), got[0]);
  EXPECT_EQ(cache.pendingLoads(), 0u);

  // Already cached: the next frame, not at once.
  Ref<Texture> again;
  cache.loadAsync("a.png", [&](Ref<Texture> t) { again = std::move(t); });
  EXPECT_FALSE(again);
  frames(1);
  EXPECT_EQ(again, got[0]);
}

TEST_F(TextureCacheTest, AsyncFailuresAreDeliveredNotAwaited) {
  assets.write("broken.png", "garbage");
  std::vector<std::string> errors;
  bool loaded = false;
  for (const char* name : {"missing.png", "broken.png"}) {
    cache.loadAsync(
        name, [&](const Ref<Texture>&) { loaded = true; },
        [&](const AssetError& e) { errors.push_back(e.file()); });
  }
  framesUntil([&] { return errors.size() == 2; });
  EXPECT_FALSE(loaded);
  // Under AsDecoded the two failures may arrive in either order, so they are sorted before
  // comparing.
  std::sort(errors.begin(), errors.end());
  EXPECT_EQ(errors, (std::vector<std::string>{"broken.png", "missing.png"}));

  // Without a failure callback the error ends the frame that delivers it.
  cache.setCompletion(TextureCache::Completion::RequestOrder);
  // RequestOrder makes the delivery fall on the very next frame, so the single frame below has to
  // be the one that throws.
  cache.loadAsync("missing.png", [](const Ref<Texture>&) {});
  EXPECT_THROW(frames(1), AssetError);
}

TEST_F(TextureCacheTest, CompletionOrderCanBeFixed) {
  const std::vector<std::string> names{"s0.png", "s1.png", "s2.png", "s3.png"};
  for (const auto& n : names) assets.writeSolidPng(n, 16, 16, 9, 9, 9);
  std::vector<std::string> order;
  auto request = [&] {
    for (const auto& n : names)
      cache.loadAsync(n, [&order, n](const Ref<Texture>& t) {
        EXPECT_EQ(t->path(), n);
        order.push_back(n);
      });
  };

  cache.setCompletion(TextureCache::Completion::RequestOrder);
  request();
  frames(1);  // all four were requested in one frame, so all complete at the next
  EXPECT_EQ(order, names);

  // Without this the names would still be cached from the first round and no decode would be left
  // to hold.
  cache.clear();
  order.clear();
  cache.setCompletion(TextureCache::Completion::Held);
  request();
  frames(3);
  // Leaves time for the decodes to finish, so that an empty order shows they are held and not just
  // slow.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  frames(1);
  EXPECT_TRUE(order.empty());
  for (const char* n : {"s2.png", "s0.png", "s3.png", "s1.png"}) {
    ASSERT_TRUE(cache.release(n));
    size_t before = order.size();
    // Each release is waited for before the next, so the delivery order has to follow the
    // releases, not the requests.
    framesUntil([&] { return order.size() == before + 1; });
  }
  EXPECT_EQ(order, (std::vector<std::string>{"s2.png", "s0.png", "s3.png", "s1.png"}));
  EXPECT_FALSE(cache.release("s0.png"));
}

TEST_F(TextureCacheTest, ClearDropsPendingLoads) {
  assets.writeSolidPng("a.png", 4, 4, 1, 1, 1);
  bool called = false;
  cache.setCompletion(TextureCache::Completion::Held);
  cache.loadAsync("a.png", [&](const Ref<Texture>&) { called = true; });
  cache.clear();
  // Held would itself keep the callback back; with AsDecoded restored, only the clear can explain
  // its silence.
  cache.setCompletion(TextureCache::Completion::AsDecoded);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  frames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(cache.count(), 0u);
}

}  // namespace
}  // namespace engine
