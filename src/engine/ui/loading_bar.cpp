/*
 * Shows progress by drawing only part of a sprite. The widget copies its percentage and direction
 * into the inner sprite, whose draw() works out the cut afresh, so progress changes neither the
 * size nor the scale.
 */
#include "engine/ui/loading_bar.h"

#include <algorithm>

#include "engine/render/frame_quad.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/vertex_color.h"

namespace engine::ui {

/// The picture, drawn cut to the bar's share of its full (untrimmed) width, so a trimmed or turned
/// frame is cut where its picture is.
class LoadingBar::Bar : public Sprite {
 public:
  float share = 0;  // 0 to 1
  bool fromRight = false;

  void draw(RenderContext& context, const Affine& world) override {
    const Ref<SpriteFrame>& frame = spriteFrame();
    if (!frame || !frame->texture || share <= 0) return;
    const FrameQuad picture(*frame);
    const Rect& box = picture.box();
    // The width divides below, so an empty box has to leave here.
    if (box.size.width <= 0) return;
    float whole = frame->originalSize.width;
    // The cuts are measured across the untrimmed picture, then turned into fractions of the
    // trimmed box. With a picture 100 wide whose box runs from 10 to 90, a share of 0.5 from the
    // left cuts at 50, and f1 = (50 - 10) / 80 = 0.5. A share of 0.1 cuts at 10, f1 is 0 and
    // nothing is drawn.
    float cut0 = fromRight ? whole * (1 - share) : 0;
    float cut1 = fromRight ? whole : whole * share;
    float f0 = std::clamp((cut0 - box.minX()) / box.size.width, 0.0f, 1.0f);
    float f1 = std::clamp((cut1 - box.minX()) / box.size.width, 0.0f, 1.0f);
    if (f1 <= f0) return;
    const Color4B color = premultiplied(displayedColor(), displayedOpacity());
    Vertex quad[4] = {picture.vertex(world, {f0, 0}, color), picture.vertex(world, {f1, 0}, color),
                      picture.vertex(world, {f0, 1}, color), picture.vertex(world, {f1, 1}, color)};
    context.list.addQuad(DrawState{frame->texture.get(), shader(), blend()}, quad);
  }
};

LoadingBar::LoadingBar() {
  setAnchor({0.5f, 0.5f});
  setCascadeOpacity(true);
  setCascadeColor(true);
  bar_ = make<Bar>();
  addChild(bar_);
}

Ref<LoadingBar> LoadingBar::create(std::string_view name, PictureSource source, float percent) {
  auto bar = make<LoadingBar>();
  if (!name.empty()) bar->loadTexture(name, source);
  bar->setPercentage(percent);
  return bar;
}

void LoadingBar::loadTexture(std::string_view name, PictureSource source) {
  showPicture(*bar_, name, source);
  // The base setter keeps ownSize_ false, so a later picture may still resize the bar.
  if (!ownSize_) Widget::setContentSize(bar_->contentSize());
  fit();
}

void LoadingBar::setDirection(Direction direction) {
  direction_ = direction;
  bar_->fromRight = direction == Direction::Right;
}

void LoadingBar::setPercentage(float percent) {
  // Clamping here keeps the share within 0 to 1: 150 is stored as 100 and gives a share of 1.
  percent_ = std::clamp(percent, 0.0f, 100.0f);
  bar_->share = percent_ / 100;
}

void LoadingBar::setContentSize(Size size) {
  ownSize_ = true;
  Widget::setContentSize(size);
  fit();
}

void LoadingBar::fit() {
  fitPicture(*bar_, contentSize(), ownSize_);
}

}  // namespace engine::ui
