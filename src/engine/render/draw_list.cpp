/*
 * Collects a frame's triangles and state changes, and merges geometry into earlier draw calls
 * where that cannot alter the picture. Each add appends vertices and indices, and `addPiece` then
 * lifts them out of a turned plane, finds their screen box and asks `batchFor` for a call to join.
 * Pieces remember which indices belong to which call, so that `finish` can sort them into one run
 * per call. Camera and clip commands move `barrier_`, which no later geometry may join across.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/vec4.hpp>

namespace engine {

namespace {

/// How many runs of geometry a piece looks back over for a call of its state.
constexpr size_t kJoinWindow = 256;
// Stands in for infinity: an empty box starts inside out at these limits, so the first point added
// replaces all four edges.
constexpr float kFar = 1e30f;

}  // namespace

// Leaves `time_` and `plane_` as they are; their owner sets them.
void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  cameras_.clear();
  piecesBefore_.clear();
  pieces_.clear();
  barrier_ = 0;
  joined_ = false;
}

// Pieces about to be dropped may have joined calls older than the mark, so their indices are first
// taken off those calls' counts. This must come before `pieces_` is cut.
void DrawList::rollBack(const Mark& mark) {
  for (size_t i = mark.pieces; i < pieces_.size(); ++i)
    if (pieces_[i].command < mark.commands) commands_[pieces_[i].command].count -= pieces_[i].count;
  vertices_.resize(mark.vertices);
  indices_.resize(mark.indices);
  commands_.resize(mark.commands);
  piecesBefore_.resize(mark.commands);
  pieces_.resize(mark.pieces);
  barrier_ = mark.barrier;
}

void DrawList::Box::add(const Box& o) {
  x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
  x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

DrawList::Box DrawList::boundsFrom(size_t base) const {
  Box box{kFar, kFar, -kFar, -kFar};
  // glm indexes by column, then row. The entries tested below are those that would bring in
  // perspective, let height shift the position, or mix x with y; with all of them zero, screen
  // boxes are just scaled and moved plane boxes.
  const glm::mat4* camera = cameras_.empty() ? nullptr : &cameras_.back();
  // A camera that looks straight down keeps boxes apart that are apart in the plane.
  const bool flat = !camera || ((*camera)[0][3] == 0 && (*camera)[1][3] == 0 && (*camera)[2][3] == 0 &&
                                (*camera)[2][0] == 0 && (*camera)[2][1] == 0 && (*camera)[1][0] == 0 &&
                                (*camera)[0][1] == 0);
  for (size_t i = base; i < vertices_.size(); ++i) {
    const Vertex& v = vertices_[i];
    Vec2 p = v.position;
    if (!flat) {
      glm::vec4 clip = *camera * glm::vec4(p.x, p.y, v.z, 1);
      if (clip.w <= 0) return {-kFar, -kFar, kFar, kFar};  // partly behind the eye: take it as everywhere
      p = {clip.x / clip.w, clip.y / clip.w};
    }
    box.add({p.x, p.y, p.x, p.y});
  }
  return box;
}

// Commands are added only here, which keeps `piecesBefore_` parallel to `commands_`.
void DrawList::pushCommand(const Command& command) {
  commands_.push_back(command);
  piecesBefore_.push_back(pieces_.size());
}

size_t DrawList::batchFor(const DrawState& state, const Box& box, size_t firstIndex) {
  // The latest call of this state since the last camera or clip change takes the geometry when
  // nothing in the calls after it, which are drawn over it, overlaps the geometry's box.
  for (size_t k = commands_.size(); k-- > barrier_;) {
    const Command& c = commands_[k];
    // Every command from `barrier_` on is a Triangles command, so the type needs no test. The time
    // must match too, since a call carries a single clock value.
    if (!(c.state == state && c.time == time_)) continue;
    if (pieces_.size() - piecesBefore_[k] > kJoinWindow) break;
    bool clear = true;
    for (size_t i = piecesBefore_[k]; clear && i < pieces_.size(); ++i)
      clear = pieces_[i].command <= k || !pieces_[i].box.overlaps(box);
    // If something lies in the way, an older call of this state would have to pass the same pieces
    // and more, so the search ends here.
    if (clear) return k;
    break;
  }
  Command c;
  c.state = state;
  c.time = time_;
  c.first = static_cast<uint32_t>(firstIndex);
  pushCommand(c);
  return commands_.size() - 1;
}

// The lift comes first because the box is measured from world positions.
void DrawList::addPiece(const DrawState& state, size_t base, size_t firstIndex) {
  if (plane_) lift(base);
  const Box box = boundsFrom(base);
  const auto command = static_cast<uint32_t>(batchFor(state, box, firstIndex));
  const auto first = static_cast<uint32_t>(firstIndex);
  const auto count = static_cast<uint32_t>(indices_.size() - firstIndex);
  commands_[command].count += count;
  // Joining any call but the last splits its indices into separate runs, which `finish` must bring
  // together.
  if (command + 1 != commands_.size()) joined_ = true;
  // Adjacent runs of one call share a piece: indices 0..5 followed by 6..11 become one piece of
  // 12. The united box may refuse a join that was possible, but does not permit a wrong one.
  if (!pieces_.empty() && pieces_.back().command == command &&
      pieces_.back().first + pieces_.back().count == first) {
    pieces_.back().count += count;
    pieces_.back().box.add(box);
  } else {
    pieces_.push_back({command, first, count, box});
  }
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
  const size_t base = vertices_.size(), firstIndex = indices_.size();
  vertices_.insert(vertices_.end(), quad, quad + 4);
  // Both triangles wind the same way. A quad whose base is 8 gives 8, 9, 10 and 10, 9, 11.
  for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices_.push_back(static_cast<uint32_t>(base) + i);
  addPiece(state, base, firstIndex);
}

void DrawList::addTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices) {
  if (indices.empty()) return;
  const size_t base = vertices_.size(), firstIndex = indices_.size();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Widened to 32 bits, as the whole list may hold more vertices than a 16-bit index can reach.
  for (uint16_t i : indices) indices_.push_back(static_cast<uint32_t>(base) + i);
  addPiece(state, base, firstIndex);
}

// A counting sort: the first loop turns counts into start offsets, the second copies pieces in the
// order they were added. If call 0 has runs at 0 and 12 and call 1 has one at 6, each of 6
// indices, call 0 receives 0..11 and call 1 receives 12..17. Without joins the indices are already
// in place.
void DrawList::finish() {
  if (!joined_) return;
  cursors_.resize(commands_.size());
  uint32_t offset = 0;
  for (size_t k = 0; k < commands_.size(); ++k) {
    commands_[k].first = cursors_[k] = offset;
    offset += commands_[k].count;
  }
  ordered_.resize(indices_.size());
  for (const Piece& piece : pieces_) {
    std::copy_n(indices_.begin() + piece.first, piece.count, ordered_.begin() + cursors_[piece.command]);
    cursors_[piece.command] += piece.count;
  }
  indices_.swap(ordered_);
  // The pieces describe the old index order, so they are useless after the swap.
  pieces_.clear();
  joined_ = false;
}

void DrawList::setCamera(const glm::mat4& viewProjection) {
  Command c;
  c.type = CommandType::Camera;
  c.cameraIndex = static_cast<int>(cameras_.size());
  cameras_.push_back(viewProjection);
  pushCommand(c);
  // Taken after the push, so the camera command itself lies before the barrier.
  barrier_ = commands_.size();
}

void DrawList::beginClip(float alphaThreshold) {
  Command c;
  c.type = CommandType::ClipBegin;
  c.alphaThreshold = alphaThreshold;
  pushCommand(c);
  barrier_ = commands_.size();
}

void DrawList::clipMask(bool inverted) {
  Command c;
  c.type = CommandType::ClipMask;
  c.inverted = inverted;
  pushCommand(c);
  barrier_ = commands_.size();
}

void DrawList::endClip() {
  Command c;
  c.type = CommandType::ClipEnd;
  pushCommand(c);
  barrier_ = commands_.size();
}

// Calls whose count is zero are not included.
size_t DrawList::drawCalls() const {
  size_t n = 0;
  for (const Command& c : commands_) n += c.type == CommandType::Triangles && c.count > 0;
  return n;
}

bool RenderContext::culledInPlane(const Rect& b) const {
  if (!viewProjection) return false;
  // The plane is applied first, then the camera. The plane pointer is dereferenced unchecked, so
  // one must be set.
  const glm::mat4 m = *viewProjection * *list.plane();
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  int behind = 0;
  bool first = true;
  for (Vec2 c : {Vec2{b.minX(), b.minY()}, Vec2{b.maxX(), b.minY()}, Vec2{b.minX(), b.maxY()},
                 Vec2{b.maxX(), b.maxY()}}) {
    glm::vec4 clip = m * glm::vec4(c.x, c.y, 0, 1);
    if (clip.w <= 0) {
      ++behind;
      continue;
    }
    float x = clip.x / clip.w, y = clip.y / clip.w;
    // Corners behind the eye are skipped, so `first`, not the loop position, tells when to start
    // the range.
    x0 = first ? x : std::min(x0, x), x1 = first ? x : std::max(x1, x);
    y0 = first ? y : std::min(y0, y), y1 = first ? y : std::max(y1, y);
    first = false;
  }
  // Wholly behind the eye it cannot be seen; partly behind, keep it, to be safe.
  if (behind == 4) return true;
  if (behind > 0) return false;
  // Normalised device coordinates: the view is -1..1 on both axes.
  return x1 < -1 || x0 > 1 || y1 < -1 || y0 > 1;
}

}  // namespace engine
