#include "level/board/line_ball.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

namespace quintaro {
namespace {

/// Each window is this many visible heights long, so that a piece reaches the top from anywhere.
constexpr float kWindowHeights = 1.5f;
constexpr float kWindowWidth = 200;
/// The dots stand about this far apart and move on by one spacing each cycle.
constexpr float kDotSpacing = 50;
constexpr float kDotCycleSeconds = 0.5f;
constexpr float kDotScale = 0.5f;
/// The tag of the container of the dots in each window; it sits a little below the window's start
/// so that the first dot comes in from under it.
constexpr int kDotContainerTag = 100;
constexpr engine::Vec2 kDotContainerOffset{0, -50};

constexpr engine::Color4F kWhite{1, 1, 1, 1};
constexpr float kStencilLineWidth = 2;
constexpr float kStencilBorder = 1;

std::string dotFrame(char code) {
  if (code >= '1' && code <= '6') return std::string("LineBall") + code + ".png";
  return "LineBallSpecial.png";
}

}  // namespace

engine::Ref<engine::DrawNode> aimStencil(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
  auto stencil = engine::DrawNode::create();
  stencil->setLineWidth(kStencilLineWidth);
  redrawAimStencil(*stencil, a, b, c, d);
  return stencil;
}

void redrawAimStencil(engine::DrawNode& stencil, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c,
                      engine::Vec2 d) {
  stencil.clear();
  const engine::Vec2 corners[] = {a, b, c, d};
  stencil.drawPolygon(corners, kWhite, kStencilBorder, kWhite);
}

engine::Ref<LineBall> LineBall::createWithType(char code) {
  auto line = engine::make<LineBall>();
  if (!line->initWithType(code)) return nullptr;
  return line;
}

bool LineBall::initWithType(char code) {
  engine::Size visible = engine::Director::instance().visibleSize();
  ballCode = code;
  segLength = kWindowHeights * visible.height;
  std::string frame = dotFrame(code);
  int dots = static_cast<int>(segLength / kDotSpacing);
  float spacing = segLength / static_cast<float>(dots);
  for (engine::Ref<engine::ClippingNode>& window : segments) {
    segmentStencil = aimStencil({-kWindowWidth / 2, 0}, {kWindowWidth / 2, 0}, {kWindowWidth / 2, segLength},
                                {-kWindowWidth / 2, segLength});
    window = engine::ClippingNode::create(segmentStencil);
    window->setContentSize({kWindowWidth, segLength});
    window->setAnchor({0, 0});
    window->setPosition(visible.width / 2, board::HexGeometry::kLauncherHeight);
    addChild(window);

    auto container = engine::Sprite::createEmpty();
    container->setAnchor({0.5f, 0});
    container->setPosition(0, 0);
    window->addChild(container, 0, kDotContainerTag);

    for (int k = 0; k < dots; ++k) {
      auto dot = engine::Sprite::createWithFrameName(frame);
      dot->setAnchor({0.5f, 0});
      dot->setScale(kDotScale);
      engine::Vec2 home{0, spacing * static_cast<float>(k)};
      dot->setPosition(home);
      container->addChild(dot);
      dot->runAction(engine::repeatForever(engine::sequence(
          engine::moveTo(kDotCycleSeconds, {0, spacing * static_cast<float>(k + 1)}), engine::place(home))));
    }
    window->setVisible(false);
  }
  return true;
}

board::AimPath LineBall::getLineFunction(double slope, double top, bool vertical) {
  engine::Size visible = engine::Director::instance().visibleSize();
  board::AimPath path = board::lineFunctions({visible.width, visible.height}, slope, top, vertical);
  bouncePoints = path.bouncePoints;
  std::vector<board::AimSegment> pieces = path.shownSegments();
  for (size_t i = 0; i < segments.size(); ++i) {
    engine::ClippingNode& window = *segments[i];
    // A window this path does not use must not keep showing a piece of an earlier one.
    if (i >= pieces.size()) {
      window.setVisible(false);
      continue;
    }
    const board::AimSegment& piece = pieces[i];
    window.setContentSize({kWindowWidth, piece.start.distance(piece.end)});
    if (engine::Ref<engine::Node> container = window.childByTag(kDotContainerTag)) {
      container->setPosition(kDotContainerOffset);
    }
    window.setRotation(piece.rotationDegrees);
    window.setPosition(piece.start);
    window.setVisible(true);
  }
  return path;
}

void LineBall::hideLineNode() {
  for (const engine::Ref<engine::ClippingNode>& window : segments) window->setVisible(false);
}

}  // namespace quintaro
