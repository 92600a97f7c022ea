/*
 * Draws a panel's background and, with clipping on, brackets the drawing of the panel and its
 * children with a stencil of its box. The background colour is drawn by the panel itself in
 * draw(), while the background picture is a child sprite at a very low z that is refitted when the
 * picture or the size changes.
 */
#include "engine/ui/layout.h"

#include <limits>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/vertex_color.h"
#include "engine/ui/picture.h"

namespace engine::ui {

namespace {

/// Below every child that a layout file or the game adds.
constexpr int kBackgroundZ = std::numeric_limits<int>::min() + 1;

}  // namespace

void addSolidQuad(RenderContext& context, const Affine& world, const Rect& box, Color4B color) {
  if (context.culled(world.applyRect(box))) return;
  // Premultiplied, as everything in the draw list.
  Color4B premultiplied{static_cast<uint8_t>(color.r * color.a / 255),
                        static_cast<uint8_t>(color.g * color.a / 255),
                        static_cast<uint8_t>(color.b * color.a / 255), color.a};
  // Corners go left to right, the minY pair before the maxY pair, the same order that LoadingBar
  // uses for its quad.
  Vertex quad[4] = {
      {world.apply({box.minX(), box.minY()}), {0, 0}, premultiplied},
      {world.apply({box.maxX(), box.minY()}), {1, 0}, premultiplied},
      {world.apply({box.minX(), box.maxY()}), {0, 1}, premultiplied},
      {world.apply({box.maxX(), box.maxY()}), {1, 1}, premultiplied},
  };
  context.list.addQuad(DrawState{}, quad);
}

void Layout::setBackgroundColor(Color3B color, uint8_t opacity) {
  background_ = Background{color, opacity};
}

void Layout::setBackgroundImage(std::string_view name, PictureSource source) {
  // Made on first use and then reused, so a second image replaces the first without adding another
  // child.
  if (!backgroundImage_) {
    backgroundImage_ = Sprite::createEmpty();
    addChild(backgroundImage_, kBackgroundZ);
  }
  showPicture(*backgroundImage_, name, source);
  fitBackgroundImage();
}

void Layout::clearBackgroundImage() {
  if (backgroundImage_) removeChild(backgroundImage_.get());
  backgroundImage_.reset();
}

void Layout::setContentSize(Size size) {
  Widget::setContentSize(size);
  fitBackgroundImage();
}

void Layout::fitBackgroundImage() {
  if (backgroundImage_) fitPicture(*backgroundImage_, contentSize(), true);
}

void Layout::visit(RenderContext& context, const Inherited& parent) {
  if (!clipping_ || !isVisible()) {
    Widget::visit(context, parent);
    return;
  }
  // As a clipping node: children drawn by a camera outside the mask are cut too.
  const bool ownCamera = cameraMask() & context.cameraFlag;
  // Taken before the clip begins, so that rolling back removes the stencil commands along with it.
  const DrawList::Mark before = context.list.mark();
  // The stencil is the box itself, solid, so no alpha is cut.
  context.list.beginClip(0);
  Rect box{{0, 0}, contentSize()};
  addSolidQuad(context, parent.world * localTransform(), box, premultiplied(colors::kWhite, 255));
  context.list.clipMask(false);
  // Counted after the mask is finished, so a larger count later means that the content itself drew
  // something.
  const size_t contentStart = context.list.commands().size();
  Widget::visit(context, parent);
  // For a camera that is not the panel's own, a clip around no content is dropped whole. Otherwise
  // it must be closed with endClip().
  if (!ownCamera && context.list.commands().size() == contentStart) {
    context.list.rollBack(before);
    return;
  }
  context.list.endClip();
}

void Layout::draw(RenderContext& context, const Affine& world) {
  if (!background_) return;
  // The two opacities multiply: a background of 128 in a panel shown at 128 gives 128 * 128 / 255,
  // cut to 64.
  auto opacity = static_cast<uint8_t>(background_->opacity * displayedOpacity() / 255);
  addSolidQuad(context, world, Rect{{0, 0}, contentSize()},
               premultiplied(modulate(background_->color, displayedColor()), opacity));
}

}  // namespace engine::ui
