/*
 * Lays the pages side by side in the scroll view's inner container, so that page i is in view at
 * an x offset of minus i view widths. A touch notes the page it began on, and the release chooses
 * a target from the nearest page and the fling speed. scrollToPage() makes the target current
 * before any movement, and scrollArrived() reports it once the scroll ends.
 */
#include "engine/ui/page_view.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

PageView::PageView() {
  setDirection(ScrollDirection::Horizontal);
  setBounceEnabled(true);
  setScrollBarEnabled(false);
}

void PageView::addPage(Ref<Widget> page) {
  if (!page) return;
  innerContainer().addChild(page);
  pages_.push_back(std::move(page));
  layOutPages();
}

void PageView::removePage(Widget* page) {
  auto it =
      std::find_if(pages_.begin(), pages_.end(), [page](const Ref<Widget>& p) { return p.get() == page; });
  if (it == pages_.end()) return;
  innerContainer().removeChild(page);
  pages_.erase(it);
  if (current_ >= pages_.size()) current_ = pages_.empty() ? 0 : pages_.size() - 1;
  layOutPages();
  // With zero seconds the scroll arrives at once, so the page-changed handler can run inside this
  // call.
  scrollToPage(current_, 0);
}

void PageView::removeAllPages() {
  for (const Ref<Widget>& page : pages_) innerContainer().removeChild(page.get());
  pages_.clear();
  current_ = reported_ = 0;
  layOutPages();
}

void PageView::setContentSize(Size size) {
  ScrollView::setContentSize(size);
  layOutPages();
  // Page offsets are multiples of the view's width, so after a resize the old offset may lie
  // between pages.
  if (!pages_.empty()) scrollToPage(current_, 0);
}

void PageView::layOutPages() {
  Size view = contentSize();
  setInnerContainerSize({view.width * static_cast<float>(std::max<size_t>(pages_.size(), 1)), view.height});
  for (size_t i = 0; i < pages_.size(); ++i) {
    Widget& page = *pages_[i];
    page.setContentSize(view);
    // A position places the page's anchor, not its corner: in a view 200 wide, page 1 anchored at
    // 0.5 goes to x 200 + 100 = 300.
    Vec2 anchorShift{page.anchor().x * view.width, page.anchor().y * view.height};
    page.setPosition(Vec2{view.width * static_cast<float>(i), 0} + anchorShift);
  }
}

float PageView::pageOffset(size_t index) const {
  return -contentSize().width * static_cast<float>(index);
}

size_t PageView::nearestPage() const {
  float width = contentSize().width;
  if (pages_.empty() || width <= 0) return 0;
  // At width 320 an offset of -500 gives 1.56, which rounds to page 2. The clamp covers content
  // pulled past either end.
  float at = std::round(-offset().x / width);
  return static_cast<size_t>(std::clamp(at, 0.0f, static_cast<float>(pages_.size() - 1)));
}

void PageView::scrollToPage(size_t index, float seconds) {
  if (pages_.empty()) return;
  current_ = std::min(index, pages_.size() - 1);
  scrollToOffset({pageOffset(current_), offset().y}, seconds);
}

void PageView::ownTouch(TouchEvent event, const input::Touch& touch) {
  if (event == TouchEvent::Began) touchPage_ = nearestPage();
  ScrollView::ownTouch(event, touch);
}

void PageView::childTouch(Widget& child, TouchEvent event, const input::Touch& touch) {
  if (event == TouchEvent::Began && !isDragging()) touchPage_ = nearestPage();
  ScrollView::childTouch(child, event, touch);
}

void PageView::released(Vec2 velocity) {
  if (pages_.empty()) return;
  size_t target = nearestPage();
  // Content moving left brings the next page in.
  if (velocity.x < -kFlingSpeed && target <= touchPage_) target = std::min(touchPage_ + 1, pages_.size() - 1);
  // The comparison with touchPage_ keeps a fling to one page. Flung back from page 2, the target
  // is 1; if the drag has already made page 1 the nearest, it stays 1.
  if (velocity.x > kFlingSpeed && target >= touchPage_ && touchPage_ > 0) target = touchPage_ - 1;
  scrollToPage(target);
}

void PageView::scrollArrived() {
  if (current_ == reported_) return;
  // Recorded before the handler runs, so a jump made inside the handler is compared with this
  // page.
  reported_ = current_;
  if (Ref<PageHandler> handler = pageHandler_; handler && *handler) {
    // Holds the view until the handler returns, even if the handler drops the last other reference
    // to it.
    Ref<Node> keep = refOf(this);
    (*handler)(*this);
  }
}

}  // namespace engine::ui
