#include "engine/render/draw_list.h"

#include <glm/vec4.hpp>

namespace engine {

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  cameras_.clear();
}

void DrawList::rollBack(const Mark& mark) {
  vertices_.resize(mark.vertices);
  indices_.resize(mark.indices);
  commands_.resize(mark.commands);
}

DrawList::Command& DrawList::batchFor(const DrawState& state) {
  if (commands_.empty() || commands_.back().type != CommandType::Triangles ||
      !(commands_.back().state == state)) {
    Command c;
    c.state = state;
    c.time = time_;
    c.first = static_cast<uint32_t>(indices_.size());
    commands_.push_back(c);
  }
  return commands_.back();
}

void DrawList::lift(size_t first) {
  const glm::mat4& m = *plane_;
  for (size_t i = first; i < vertices_.size(); ++i) {
    Vertex& v = vertices_[i];
    glm::vec4 p = m * glm::vec4(v.position.x, v.position.y, v.z, 1);
    v.position = {p.x, p.y};
    v.z = p.z;
  }
}

void DrawList::addQuad(const DrawState& state, const Vertex (&quad)[4]) {
  Command& batch = batchFor(state);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), quad, quad + 4);
  if (plane_) lift(base);
  for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices_.push_back(base + i);
  batch.count += 6;
}

void DrawList::addTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices) {
  if (indices.empty()) return;
  Command& batch = batchFor(state);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  if (plane_) lift(base);
  for (uint16_t i : indices) indices_.push_back(base + i);
  batch.count += static_cast<uint32_t>(indices.size());
}

void DrawList::setCamera(const glm::mat4& viewProjection) {
  Command c;
  c.type = CommandType::Camera;
  c.cameraIndex = static_cast<int>(cameras_.size());
  cameras_.push_back(viewProjection);
  commands_.push_back(c);
}

void DrawList::beginClip(float alphaThreshold) {
  Command c;
  c.type = CommandType::ClipBegin;
  c.alphaThreshold = alphaThreshold;
  commands_.push_back(c);
}

void DrawList::clipMask(bool inverted) {
  Command c;
  c.type = CommandType::ClipMask;
  c.inverted = inverted;
  commands_.push_back(c);
}

void DrawList::endClip() {
  Command c;
  c.type = CommandType::ClipEnd;
  commands_.push_back(c);
}

size_t DrawList::drawCalls() const {
  size_t n = 0;
  for (const Command& c : commands_) n += c.type == CommandType::Triangles && c.count > 0;
  return n;
}

bool RenderContext::culledInPlane(const Rect& b) const {
  if (!viewProjection) return false;
  const glm::mat4 m = *viewProjection * *list.plane();
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool first = true;
  for (Vec2 c : {Vec2{b.minX(), b.minY()}, Vec2{b.maxX(), b.minY()}, Vec2{b.minX(), b.maxY()},
                 Vec2{b.maxX(), b.maxY()}}) {
    glm::vec4 clip = m * glm::vec4(c.x, c.y, 0, 1);
    if (clip.w <= 0) return false;  // a corner behind the eye: keep it, to be safe
    float x = clip.x / clip.w, y = clip.y / clip.w;
    x0 = first ? x : std::min(x0, x), x1 = first ? x : std::max(x1, x);
    y0 = first ? y : std::min(y0, y), y1 = first ? y : std::max(y1, y);
    first = false;
  }
  // Normalised device coordinates: the view is -1..1 on both axes.
  return x1 < -1 || x0 > 1 || y1 < -1 || y0 > 1;
}

}  // namespace engine
