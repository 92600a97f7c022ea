#include "engine/ui/loading_bar.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"

namespace engine::ui {

/// The picture, drawn cut to the bar's share. The cut runs across the picture's own width, so a
/// trimmed or turned frame is cut where its picture is.
class LoadingBar::Bar : public Sprite {
 public:
  float share = 0;  // 0 to 1
  bool fromRight = false;

  void draw(RenderContext& context, const Affine& world) override {
    const Ref<SpriteFrame>& frame = spriteFrame();
    if (!frame || !frame->texture || share <= 0) return;
    Vertex quad[4];
    buildQuad(Affine::identity(), quad);  // node space: corners bl, br, tl, tr
    float whole = frame->originalSize.width;
    float cut0 = fromRight ? whole * (1 - share) : 0;
    float cut1 = fromRight ? whole : whole * share;
    float x0 = quad[0].position.x, x1 = quad[1].position.x;
    float left = std::min(x0, x1), right = std::max(x0, x1);
    if (right <= left) return;
    float t0 = std::clamp((cut0 - left) / (right - left), 0.0f, 1.0f);
    float t1 = std::clamp((cut1 - left) / (right - left), 0.0f, 1.0f);
    if (t1 <= t0) return;
    // Along each horizontal edge, from its left corner to its right corner.
    Vertex cut[4];
    auto edge = [&](const Vertex& a, const Vertex& b, Vertex& from, Vertex& to) {
      bool leftFirst = a.position.x <= b.position.x;
      const Vertex& l = leftFirst ? a : b;
      const Vertex& r = leftFirst ? b : a;
      Vertex& lo = leftFirst ? from : to;
      Vertex& hi = leftFirst ? to : from;
      lo = {lerp(l.position, r.position, t0), lerp(l.uv, r.uv, t0), {}};
      hi = {lerp(l.position, r.position, t1), lerp(l.uv, r.uv, t1), {}};
    };
    edge(quad[0], quad[1], cut[0], cut[1]);
    edge(quad[2], quad[3], cut[2], cut[3]);

    const unsigned alpha = displayedOpacity();
    const Color3B tint = displayedColor();
    const Color4B color{static_cast<uint8_t>(tint.r * alpha / 255),
                        static_cast<uint8_t>(tint.g * alpha / 255),
                        static_cast<uint8_t>(tint.b * alpha / 255), static_cast<uint8_t>(alpha)};
    for (Vertex& v : cut) {
      v.position = world.apply(v.position);
      v.color = color;
    }
    context.list.addQuad(DrawState{frame->texture.get(), shader(), blend()}, cut);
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
  if (!ownSize_) Widget::setContentSize(bar_->contentSize());
  fit();
}

void LoadingBar::setDirection(Direction direction) {
  direction_ = direction;
  bar_->fromRight = direction == Direction::Right;
}

void LoadingBar::setPercentage(float percent) {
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
