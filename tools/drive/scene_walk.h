#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

/// What the driver reads off the running scene: visible nodes by their path of names, and their
/// boxes on the screen.
namespace drive {

/// A visible node as the driver lists it.
struct ShownNode {
  engine::Node* node = nullptr;
  /// The names of its named ancestors and its own, from the scene down, joined by '/'.
  std::string path;
  std::string text;  // a label's text, or empty
  engine::Rect box;  // on the screen, in design points
};

/// Every visible node that has a name or a text, in drawing order (the topmost last).
std::vector<ShownNode> visibleNodes(engine::Scene& scene);

/// The topmost visible node whose path of names ends with `names` ("Panel_1/Button_1" matches
/// ".../Panel_1/Button_1"), or null.
const ShownNode* findByPath(const std::vector<ShownNode>& nodes, std::string_view names);

/// The node's content box on the screen, through the camera that draws it.
engine::Rect screenBox(engine::Scene& scene, engine::Node& node);
/// Where the centre of the node's content box is on the screen.
engine::Vec2 screenCentre(engine::Scene& scene, engine::Node& node);

}  // namespace drive
