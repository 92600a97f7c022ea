#pragma once

#include <array>
#include <vector>

#include "board/aim_path.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {
class ClippingNode;
class DrawNode;
}  // namespace engine

namespace quintaro {

/// A stencil of the aim: a drawn node holding one filled white quadrilateral through the four
/// corners in order, with a white border. Redrawing replaces what the node held.
engine::Ref<engine::DrawNode> aimStencil(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
void redrawAimStencil(engine::DrawNode& stencil, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c,
                      engine::Vec2 d);

/// The dotted aim line of the ball in the shooter: two windows of flowing dots, one for each of the
/// first two straight pieces of the bounced path, each turned along its piece and set on its start.
/// The dots take the ball's colour ('1' to '6') or the special picture for any other ball. A new
/// line is made whenever the ball in the shooter changes; it lives in the board's aim clip, whose
/// band between the wall lines cuts the dots off at the walls and at the first bubble hit.
class LineBall : public engine::Node {
 public:
  /// A hidden-windowed line for a ball of `code`, its dots already flowing.
  static engine::Ref<LineBall> createWithType(char code);

  bool initWithType(char code);

  /// The bounced path for a slope, up to `top` (the visible height plus the grid's scroll). Also
  /// keeps its bounce points and sets the windows on the first two pieces.
  board::AimPath getLineFunction(double slope, double top, bool vertical);
  /// Hides both windows.
  void hideLineNode();

  /// The height of each window of dots: one and a half visible heights.
  float segLength = 0;
  char ballCode = '?';
  /// The stencil of the window made last.
  engine::Ref<engine::DrawNode> segmentStencil;
  /// The launcher point, then each wall bounce of the latest path, in path order.
  std::vector<engine::Vec2> bouncePoints;
  /// The windows of the first and second straight pieces.
  std::array<engine::Ref<engine::ClippingNode>, 2> segments;
};

}  // namespace quintaro
