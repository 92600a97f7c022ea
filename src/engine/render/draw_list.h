#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Texture;
class ShaderProgram;

/// A vertex in world space (design points). The colour is premultiplied by its alpha. `z` is the
/// height above the scene's plane (towards the viewer); only nodes turned about x leave it.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color4B color;
  float z = 0;
};

/// Colours in the draw list are premultiplied, so "normal" is one-minus-source-alpha over.
enum class BlendMode : uint8_t { Normal, Additive, Multiply, Screen };

/// Everything that must match for two pieces of geometry to share one draw call.
struct DrawState {
  const Texture* texture = nullptr;       // null draws untextured (vertex colour only)
  const ShaderProgram* shader = nullptr;  // null is the standard textured shader
  BlendMode blend = BlendMode::Normal;
  bool operator==(const DrawState&) const = default;
};

/// One frame's drawing, built by visiting the scene and executed by a backend. Geometry joins the
/// draw call of its state when that is the last one, or an earlier one under the same camera and
/// clip when nothing added since then overlaps it on screen: the order of things that do not
/// overlap cannot be seen, so a page of buttons between scenery takes a few calls, not one per
/// picture. `finish` lays each call's indices out in one run before a backend draws. Building a
/// steady frame allocates nothing: the list keeps its capacity from frame to frame.
class DrawList {
 public:
  enum class CommandType : uint8_t {
    Triangles,  // indices [first, first + count) with `state`
    Camera,     // sets the view-projection from `matrix`
    ClipBegin,  // what follows, up to ClipMask, is the stencil shape (alpha below `alphaThreshold` is cut)
    ClipMask,   // the stencil is complete; content follows, kept inside (or outside, `inverted`) it
    ClipEnd,    // restores the stencil of the enclosing clip
  };

  struct Command {
    CommandType type = CommandType::Triangles;
    DrawState state;
    uint32_t first = 0;
    uint32_t count = 0;
    bool inverted = false;
    float alphaThreshold = 1;
    int cameraIndex = 0;  // into cameras(), for Camera
    float time = 0;       // seconds, handed to custom shaders
  };

  /// Where the list stands: what `rollBack` returns it to.
  struct Mark {
    size_t vertices = 0, indices = 0, commands = 0, pieces = 0, barrier = 0;
  };

  void clear();
  Mark mark() const {
    return {vertices_.size(), indices_.size(), commands_.size(), pieces_.size(), barrier_};
  }
  /// Drops everything added since `mark` (keeping the capacity).
  void rollBack(const Mark& mark);

  /// Appends a quad given in the order bottom-left, bottom-right, top-left, top-right.
  void addQuad(const DrawState& state, const Vertex (&quad)[4]);
  /// Appends indexed triangles; `indices` count from the first of `vertices`.
  void addTriangles(const DrawState& state, std::span<const Vertex> vertices,
                    std::span<const uint16_t> indices);

  /// The clock (seconds) given to custom shaders by the commands that follow.
  void setTime(float seconds) { time_ = seconds; }
  /// While set, geometry arrives in the plane of a node turned about x, and `plane` (which the
  /// caller keeps alive until it resets it) lifts it into world space.
  void setPlane(const glm::mat4* plane) { plane_ = plane; }
  const glm::mat4* plane() const { return plane_; }
  void setCamera(const glm::mat4& viewProjection);
  void beginClip(float alphaThreshold);
  void clipMask(bool inverted);
  void endClip();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Command>& commands() const { return commands_; }
  const std::vector<glm::mat4>& cameras() const { return cameras_; }
  /// The number of Triangles commands: what a backend turns into draw calls.
  size_t drawCalls() const;
  /// Gives each draw call its indices in one run, in the order they were added; a backend draws
  /// the list after this.
  void finish();

 private:
  /// An axis-aligned box on screen (or in the plane, under a camera that looks straight down).
  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    void add(const Box& o);
  };
  /// A run of indices added for one call, and where it lies.
  struct Piece {
    uint32_t command = 0, first = 0, count = 0;
    Box box;
  };

  /// The call that geometry of `state` covering `box` joins, made (from `firstIndex`) when no
  /// earlier one may take it.
  size_t batchFor(const DrawState& state, const Box& box, size_t firstIndex);
  /// Adds the indices (from `firstIndex` on) of geometry just appended from vertex `base` on.
  void addPiece(const DrawState& state, size_t base, size_t firstIndex);
  /// Where the vertices from `base` on fall under the present camera.
  Box boundsFrom(size_t base) const;
  void pushCommand(const Command& command);
  /// Lifts the vertices from `first` on through the plane.
  void lift(size_t first);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<glm::mat4> cameras_;
  std::vector<size_t> piecesBefore_;  // the pieces there were when each command began
  std::vector<Piece> pieces_;
  std::vector<uint32_t> ordered_, cursors_;  // scratch of `finish`
  size_t barrier_ = 0;                       // the first command no geometry may join before
  bool joined_ = false;                      // some call took geometry out of turn
  float time_ = 0;
  const glm::mat4* plane_ = nullptr;
};

/// What a node needs while it adds itself to the draw list.
class RenderContext {
 public:
  explicit RenderContext(DrawList& target) : list(target) {}

  DrawList& list;
  /// The flag of the camera now drawing; a node draws itself when its mask has it.
  uint16_t cameraFlag = 1;
  /// World-space area the camera sees; geometry entirely outside it is skipped.
  Rect cullRect{{-1e9f, -1e9f}, {2e9f, 2e9f}};
  /// The camera's view-projection, for culling geometry in a turned plane; none culls nothing there.
  std::optional<glm::mat4> viewProjection;
  /// Seconds since the engine started, for shaders that move.
  float time = 0;

  /// Whether geometry with these bounds (in the turned plane while one is set) is out of view.
  bool culled(const Rect& worldBounds) const {
    if (list.plane()) return culledInPlane(worldBounds);
    return !cullRect.intersects(worldBounds);
  }

 private:
  bool culledInPlane(const Rect& bounds) const;
};

}  // namespace engine
