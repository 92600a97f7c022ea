#pragma once

#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {
class LayoutRoot;
}

namespace quintaro::map {

/// One of the ten map pages: its layout with the decorations tilted towards the map's camera, its
/// background handed to the map's scroll container (`Levels::scoNode`, which must be set), its
/// clouds, its water, and the 40 level buttons of the page from the pool's free half. It plays
/// the page's music while it is in the running scene.
class MapPage : public engine::Node {
 public:
  int page() const { return page_; }
  /// The layout's "bg", now a child of the scroll container.
  engine::Node* background() const { return background_.get(); }
  /// The layout's root; the map also finds it by its tag, ten times the page's.
  engine::LayoutRoot* layoutRoot() const { return layoutRoot_.get(); }

  void onEnter() override;
  void onExit() override;

 protected:
  explicit MapPage(int page) : page_(page) {}
  void init();

  template <class T>
  static engine::Ref<T> build() {
    auto page = engine::make<T>();
    page->init();
    return page;
  }

 private:
  void buildLayout();
  void moveBackground();
  void setUpClouds();
  void tiltDecorations();
  void setUpProps();
  void placeButtons();

  int page_;
  engine::Ref<engine::LayoutRoot> layoutRoot_;
  engine::Ref<engine::Node> background_;
};

// The pages, one class each; pages 9 and 10 wear the layouts of pages 2 and 3.
class Map1 final : public MapPage {
 public:
  Map1() : MapPage(1) {}
  static engine::Ref<Map1> create() { return build<Map1>(); }
};
class Map2 final : public MapPage {
 public:
  Map2() : MapPage(2) {}
  static engine::Ref<Map2> create() { return build<Map2>(); }
};
class Map3 final : public MapPage {
 public:
  Map3() : MapPage(3) {}
  static engine::Ref<Map3> create() { return build<Map3>(); }
};
class Map4 final : public MapPage {
 public:
  Map4() : MapPage(4) {}
  static engine::Ref<Map4> create() { return build<Map4>(); }
};
class Map5 final : public MapPage {
 public:
  Map5() : MapPage(5) {}
  static engine::Ref<Map5> create() { return build<Map5>(); }
};
class Map6 final : public MapPage {
 public:
  Map6() : MapPage(6) {}
  static engine::Ref<Map6> create() { return build<Map6>(); }
};
class Map7 final : public MapPage {
 public:
  Map7() : MapPage(7) {}
  static engine::Ref<Map7> create() { return build<Map7>(); }
};
class Map8 final : public MapPage {
 public:
  Map8() : MapPage(8) {}
  static engine::Ref<Map8> create() { return build<Map8>(); }
};
class Map9 final : public MapPage {
 public:
  Map9() : MapPage(9) {}
  static engine::Ref<Map9> create() { return build<Map9>(); }
};
class Map10 final : public MapPage {
 public:
  Map10() : MapPage(10) {}
  static engine::Ref<Map10> create() { return build<Map10>(); }
};

/// The page `page` (1 to 10), built; null for any other number.
engine::Ref<MapPage> createMapPage(int page);

}  // namespace quintaro::map
