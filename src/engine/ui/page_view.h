#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine::ui {

/// A horizontal row of pages, each the size of the view, that the finger swipes through. On
/// release it turns to the nearest page, or, after a fling, to the next page in the fling's
/// direction. The page-changed event comes when the view comes to rest on a page other than the one
/// last reported (jumps included).
class PageView : public ScrollView {
 public:
  using PageHandler = std::function<void(PageView& sender)>;

  /// How long a turn to a page takes by default, in seconds.
  static constexpr float kTurnSeconds = 0.3f;
  /// A release faster than this (view points a second) is a fling.
  static constexpr float kFlingSpeed = 300;

  PageView();
  static Ref<PageView> create() { return make<PageView>(); }

  void addPage(Ref<Widget> page);
  void removePage(Widget* page);
  void removeAllPages();
  const std::vector<Ref<Widget>>& pages() const { return pages_; }

  /// The page shown, or being turned to.
  size_t currentPageIndex() const { return current_; }
  void scrollToPage(size_t index, float seconds = kTurnSeconds);
  void jumpToPage(size_t index) { scrollToPage(index, 0); }

  void onPageChanged(PageHandler handler) { pageHandler_ = make<PageHandler>(std::move(handler)); }

  void setContentSize(Size size) override;

 protected:
  void released(Vec2 velocity) override;
  void scrollArrived() override;
  void childTouch(Widget& child, TouchEvent event, const input::Touch& touch) override;
  void ownTouch(TouchEvent event, const input::Touch& touch) override;

 private:
  void layOutPages();
  float pageOffset(size_t index) const;
  /// The page nearest to the present offset.
  size_t nearestPage() const;

  std::vector<Ref<Widget>> pages_;
  size_t current_ = 0;
  size_t reported_ = 0;
  size_t touchPage_ = 0;          // the page in view when the finger went down
  Ref<PageHandler> pageHandler_;  // shared, so that it may replace itself while it runs
};

}  // namespace engine::ui
