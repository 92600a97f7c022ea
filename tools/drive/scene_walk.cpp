#include "drive/scene_walk.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/label.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace drive {
namespace {

void walk(engine::Scene& scene, engine::Node& node, const std::string& parentPath,
          std::vector<ShownNode>& out) {
  if (!node.isVisible()) return;
  std::string path = parentPath;
  if (!node.name().empty()) path = path.empty() ? node.name() : path + "/" + node.name();
  const auto& children = node.sortedChildren();
  auto front = std::find_if(children.begin(), children.end(),
                            [](const engine::Ref<engine::Node>& child) { return child->localZOrder() >= 0; });
  for (auto it = children.begin(); it != front; ++it) walk(scene, **it, path, out);
  const auto* label = dynamic_cast<const engine::Label*>(&node);
  if (!node.name().empty() || (label && !label->string().empty())) {
    out.push_back({.node = &node,
                   .path = path,
                   .text = label ? label->string() : std::string(),
                   .box = screenBox(scene, node)});
  }
  for (auto it = front; it != children.end(); ++it) walk(scene, **it, path, out);
}

/// A point of the node's own space where the camera that draws it shows it. A node turned about x
/// (or under one that is) leaves the ground plane, so the point goes through the node's whole
/// transform in space before the camera projects it.
engine::Vec2 onScreen(engine::Scene& scene, engine::Node& node, engine::Vec2 local) {
  engine::Camera* camera = scene.cameraFor(node);
  if (!camera) return node.toWorld(local);
  glm::vec4 world = node.worldTransform3D() * glm::vec4(local.x, local.y, 0, 1);
  glm::vec4 clip = camera->viewProjection() * world;
  if (clip.w == 0) return {};
  engine::Size view = camera->viewSize();
  return {(clip.x / clip.w + 1) / 2 * view.width, (clip.y / clip.w + 1) / 2 * view.height};
}

bool endsWithNames(std::string_view path, std::string_view names) {
  if (names.empty() || path.size() < names.size()) return false;
  if (path.substr(path.size() - names.size()) != names) return false;
  // Whole names only: "Button_1" does not match "MyButton_1".
  return path.size() == names.size() || path[path.size() - names.size() - 1] == '/';
}

}  // namespace

std::vector<ShownNode> visibleNodes(engine::Scene& scene) {
  std::vector<ShownNode> out;
  walk(scene, scene, "", out);
  return out;
}

const ShownNode* findByPath(const std::vector<ShownNode>& nodes, std::string_view names) {
  // The walk goes in drawing order, so the last match is the one on top.
  auto found = std::find_if(nodes.rbegin(), nodes.rend(),
                            [&](const ShownNode& node) { return endsWithNames(node.path, names); });
  return found == nodes.rend() ? nullptr : &*found;
}

engine::Vec2 screenCentre(engine::Scene& scene, engine::Node& node) {
  engine::Size size = node.contentSize();
  return onScreen(scene, node, {size.width / 2, size.height / 2});
}

engine::Rect screenBox(engine::Scene& scene, engine::Node& node) {
  engine::Size size = node.contentSize();
  engine::Vec2 corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
  engine::Vec2 low = onScreen(scene, node, corners[0]), high = low;
  for (engine::Vec2 corner : corners) {
    engine::Vec2 point = onScreen(scene, node, corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace drive
