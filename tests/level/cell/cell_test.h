#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/screens/loading_scene.h"
#include "core/services/animation_pool.h"
#include "engine/animation/armature.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/progress_bar.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/store/store.h"
#include "level/board/bubble_clear.h"
#include "level/board/bubble_node.h"
#include "level/cell/pop_cell.h"
#include "level/screen/level_assets.h"
#include "support/scene_test.h"

namespace quintaro::testing {

/// Cells on a bare board: the baked assets with the level's sheets and armatures loaded, an empty
/// save, and a live board registered in the pool with its grid node on a layer that stands for the
/// game screen. No rules run: a test puts cells in slots and calls them itself.
class CellTest : public engine::testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Store::install(engine::Store::open("").store);
    writeStandIns();
    // The baked assets first: a stand-in is only found where the bake has no file of its name.
    engine::files::setRoots({QUINTARO_ASSETS_DIR, standIns_.string()});
    auto& frames = engine::SpriteFrameCache::instance();
    for (size_t i = 0; i < plistName.size(); ++i) {
      if (!frames.hasSheet(plistName[i])) frames.addSpriteFrames(plistName[i], imageName[i]);
    }
    auto addArmature = [](std::string_view base) {
      std::string b(base);
      engine::armatures::addFile(b + "0.png", b + "0.plist", b + ".ExportJson");
    };
    // The armatures of the cells and of the pooled effects they take (loaded at start-up and with
    // the level); the level's others belong to the launcher and the pets.
    for (std::string_view base : kStartupArmatures) addArmature(base);
    for (std::string_view base : levelArmatureNames) {
      if (base.find("propXuLi") == std::string_view::npos &&
          base.find("yanhuateixiao") == std::string_view::npos &&
          base.find("xiaoniaotexiao") == std::string_view::npos) {
        addArmature(base);
      }
    }
    engine::log::setSink([this](engine::log::Level, std::string_view line) { logged.emplace_back(line); });

    board = engine::make<BubbleClear>();
    board->level = 1;
    // Far out of reach, so that no star flies while the cells score.
    board->starScore1 = board->starScore2 = board->starScore3 = 1'000'000'000;
    board->scoreBar = engine::ProgressBar::create("GameProgress.png");
    board->scoreLabel = engine::Label::createWithBitmapFont("fonts/youxifengshu.fnt", "0");
    scene->addChild(board);
    gameLayer = engine::Node::create();
    scene->addChild(gameLayer);
    board->bubbleNode = engine::make<BubbleNode>();
    gameLayer->addChild(board->bubbleNode, 9999);
    pool().liveBoard = board;
  }

  void TearDown() override {
    engine::log::setSink({});
    pool().liveBoard.reset();
    board.reset();
    gameLayer.reset();
    SceneTest::TearDown();
    // The pool lives on with the process: nothing a test took stays taken for the next.
    pool().freeAllEffects();
    engine::Store::install(nullptr);
    std::filesystem::remove_all(standIns_);
  }

  static AnimationPool& pool() { return AnimationPool::getInstance(); }

  /// A cell of `code` in its slot of the grid node, where the level build puts it.
  engine::Ref<PopCell> place(char code, int row, int col, const std::vector<std::string>& extras = {}) {
    engine::Ref<PopCell> cell = extras.empty() ? PopCell::createWithType(code, row, col)
                                               : PopCell::createWithType(code, row, col, extras);
    board->placeInSlot(cell, row, col);
    cell->setPosition(board->getPositionWithBubbleNode(row, col));
    board->bubbleNode->addChild(cell, 1);
    return cell;
  }

  /// Makes sure at least `count` nodes of `kind` are free.
  static void ensureFree(GAME_EFF_TYPE kind, int count) {
    for (int i = freeCount(kind); i < count; ++i) pool().loadAnAnimates(kind);
  }
  /// Takes every free node of `kind`, as a busy board would have.
  static void takeAll(GAME_EFF_TYPE kind) {
    for (const auto& effect : pool().effectPool()) {
      if (effect->effectKind == kind) effect->inUse = true;
    }
  }
  static int freeCount(GAME_EFF_TYPE kind) {
    int free = 0;
    for (const auto& effect : pool().effectPool()) free += effect->effectKind == kind && !effect->inUse;
    return free;
  }
  static size_t poolSize() { return pool().effectPool().size(); }

  /// The pooled effect hanging on a cell under a tag, or null.
  static Animations* effectOn(const PopCell& cell, int tag) {
    return dynamic_cast<Animations*>(cell.childByTag(tag).get());
  }
  /// Every pooled effect in use is shown on a node that is in the scene.
  static bool everyTakenEffectShown() {
    for (const auto& effect : pool().effectPool()) {
      if (effect->inUse && !(effect->isRunning() && effect->isVisibleInTree())) return false;
    }
    return true;
  }
  bool wasLogged(std::string_view line) const {
    return std::find(logged.begin(), logged.end(), line) != logged.end();
  }

  engine::Ref<BubbleClear> board;
  engine::Ref<engine::Node> gameLayer;
  std::vector<std::string> logged;

 private:
  /// The rockets' flame, which the bake does not make yet.
  void writeStandIns() {
    standIns_ = std::filesystem::temp_directory_path() / ("cell-stand-ins-" + std::to_string(::getpid()));
    std::filesystem::create_directories(standIns_ / "Plists");
    std::ofstream(standIns_ / "Plists/huoyan.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>texture</key><string>water.png</string>
<key>maxParticles</key><integer>4</integer><key>life</key><real>0.2</real><key>duration</key><real>-1</real></dict></plist>)";
  }

  std::filesystem::path standIns_;
};

}  // namespace quintaro::testing
