#pragma once

#include <cstdint>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/affine.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace engine {

class Action;
class RenderContext;

/// What a parent hands its children while drawing: its world transform, and the opacity and
/// colour that cascade down (full and white where cascading is off).
struct Inherited {
  Affine world;
  uint8_t opacity = 255;
  Color3B color;
};

/// A tag that matches nothing: nodes carry it until they are given one. Tags need not be unique.
inline constexpr int kNoTag = std::numeric_limits<int>::min();

/// How often a timer fires: `kForever`, or that many times after the first.
inline constexpr uint32_t kForever = std::numeric_limits<uint32_t>::max();

/// The element of every scene. A node owns its children; its parent pointer is only a back link.
///
/// Space: `position` places the anchor (a fraction of `contentSize`) in the parent's content box,
/// measured from its bottom-left corner; `rotation` is in degrees, clockwise. A node that ignores
/// its anchor for position (layers) is placed by its corner but still scales and turns about its
/// anchor. A node may also be turned about x, in 3D: it and its subtree then lie in a plane that
/// is tilted about the horizontal line through its anchor, and the camera projects that plane.
///
/// Time: timers and actions run only while the node is in the running scene; removing the node
/// cancels them in its whole subtree. A per-frame update stays switched on across a removal and runs
/// again once the node is back in a running scene. A removed node lives on to the end of the frame,
/// so a handler may remove its own node and carry on.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static Ref<Node> create() { return make<Node>(); }
  /// Nodes alive in the process, in a tree or not (pooled and removed ones count too).
  static size_t aliveCount();

  // --- Tree --------------------------------------------------------------------------------------
  /// Adds `child` at `z`, keeping the tag and name it already has.
  void addChild(Ref<Node> child, int z = 0);
  /// Adds `child` at `z` and gives it `tag`.
  void addChild(Ref<Node> child, int z, int tag);
  /// Adds `child` at `z` and gives it `name`.
  void addChild(Ref<Node> child, int z, std::string_view name);
  /// Removes the node from its parent and cancels its actions and timers.
  void removeFromParent();
  void removeChild(Node* child);
  void removeAllChildren();
  void removeChildByTag(int tag);

  Node* parent() const { return parent_; }
  const std::vector<Ref<Node>>& children() const { return children_; }
  /// The children in drawing order: by rising z, ties in order of arrival.
  const std::vector<Ref<Node>>& sortedChildren();
  Ref<Node> childByTag(int tag) const;
  Ref<Node> childByName(std::string_view name) const;
  /// The first node below this one, at any depth, with the given name.
  Ref<Node> findByName(std::string_view name) const;
  template <class T>
  Ref<T> childAs(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(findByName(name));
  }
  /// True when `this` is `other` or one of its ancestors.
  bool isAncestorOf(const Node* other) const;

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int localZOrder() const { return z_; }
  void setLocalZOrder(int z);
  uint64_t arrival() const { return arrival_; }

  // --- Space -------------------------------------------------------------------------------------
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition({x, y}); }
  float positionX() const { return position_.x; }
  float positionY() const { return position_.y; }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a);
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size s);
  bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
  void setIgnoreAnchorForPosition(bool on);
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  /// The common scale; meaningful when both axes agree.
  float scale() const { return scaleX_; }
  void setScale(float s) { setScale(s, s); }
  void setScale(float sx, float sy);
  void setScaleX(float s) { setScale(s, scaleY_); }
  void setScaleY(float s) { setScale(scaleX_, s); }
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  /// Degrees about the horizontal line through the anchor (in the parent's space), after the scale
  /// and the rotation above; positive brings the top edge towards the viewer (+z).
  float rotationAboutX() const { return rotationX_; }
  void setRotationAboutX(float degrees);
  /// This node or an ancestor is turned about x.
  bool isTurnedInTree() const;

  /// Parent space from node space, leaving out the turn about x.
  const Affine& localTransform() const;
  /// World space (the scene's) from node space. Where a turn about x is involved, this is the
  /// turned plane seen straight down (its x and y), as the default camera shows it.
  Affine worldTransform() const;
  /// Parent space from node space in 3D, with the turn about x.
  glm::mat4 localTransform3D() const;
  /// World space from node space in 3D (z towards the viewer).
  glm::mat4 worldTransform3D() const;
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
  /// Where the line through the world points `from` and `to` meets the node's plane, in node
  /// space; empty when it runs parallel to the plane or meets it behind `from`.
  std::optional<Vec2> localAlong(glm::vec3 from, glm::vec3 to) const;
  /// The content box in the parent's space (seen straight down when turned about x).
  Rect boundingBox() const;
  /// The content box in world space (seen straight down when turned about x).
  Rect worldBox() const;

  // --- Looks -------------------------------------------------------------------------------------
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool on) { visible_ = on; }
  /// Visible itself and under visible ancestors.
  bool isVisibleInTree() const;
  uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  Color3B color() const { return color_; }
  virtual void setColor(Color3B c) { color_ = c; }
  /// Whether this node passes its opacity (colour) on to its children.
  bool cascadesOpacity() const { return cascadeOpacity_; }
  void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
  bool cascadesColor() const { return cascadeColor_; }
  void setCascadeColor(bool on) { cascadeColor_ = on; }
  /// Opacity and colour as last drawn, with what the ancestors pass down.
  uint8_t displayedOpacity() const { return displayedOpacity_; }
  Color3B displayedColor() const { return displayedColor_; }
  /// The cameras that draw this node, as a mask of camera flags; the default camera is flag 1.
  uint16_t cameraMask() const { return cameraMask_; }
  /// Sets the mask of this node and, with `recursive`, of its whole subtree.
  void setCameraMask(uint16_t mask, bool recursive = true);

  // --- Time --------------------------------------------------------------------------------------
  bool isRunning() const { return running_; }
  /// Switches the per-frame `update` on or off.
  void scheduleUpdate();
  void unscheduleUpdate();
  bool updatesEachFrame() const { return updateEnabled_; }
  virtual void update(float dt);

  /// Calls `fn` every `interval` seconds (every frame for 0), `repeat` more times after the first,
  /// starting after `delay`. Time left over carries to the next call, so the timer does not drift.
  /// Scheduling a key that is already scheduled changes its interval and does not double it.
  void schedule(std::string key, std::function<void(float)> fn, float interval = 0,
                uint32_t repeat = kForever, float delay = 0);
  void scheduleOnce(std::string key, std::function<void(float)> fn, float delay);
  void unschedule(std::string_view key);
  void unscheduleAll();
  bool isScheduled(std::string_view key) const;

  /// Runs `fn` once after `seconds` (a delay followed by a call, as an action).
  Action* after(float seconds, std::function<void()> fn);
  Action* runAction(Ref<Action> action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* actionByTag(int tag) const;
  size_t runningActionCount() const;

  /// Stops actions and timers in the whole subtree (what removal does).
  void cleanup();

  // --- Life --------------------------------------------------------------------------------------
  virtual void onEnter();
  virtual void onExit();

  // --- Drawing -----------------------------------------------------------------------------------
  /// Draws the subtree: children with negative z, then the node itself, then the rest.
  virtual void visit(RenderContext& context, const Inherited& parent);
  /// Draws the node itself; `world` is its world transform (in the turned plane, while the draw
  /// list has one).
  virtual void draw(RenderContext& context, const Affine& world);

  // --- Engine plumbing ---------------------------------------------------------------------------
  /// Runs one frame of this node's actions, per-frame update and timers. Called by the scheduler.
  void tickActions(float dt);
  void tickTimers(float dt);
  bool hasWork() const;

 protected:
  /// Marks the local transform as changed.
  void transformChanged() { transformDirty_ = true; }
  /// Visits `child` with what this node hands down, in the child's own plane when it is turned
  /// about x.
  static void visitChild(Node& child, RenderContext& context, const Inherited& mine);
  /// Works out the displayed opacity and colour and what the children inherit.
  Inherited inherit(const Inherited& parent);

 private:
  friend class Director;
  struct Timer;
  void attachChild(Ref<Node> child, int z);
  void detachChild(Node* child);
  void enterActive();
  void fireTimer(size_t index, float argument);
  /// The turn about x in the parent's space (about the anchor's horizontal line).
  glm::mat4 turnInParent() const;

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  bool childrenSorted_ = true;

  std::string name_;
  int tag_ = kNoTag;
  int z_ = 0;
  uint64_t arrival_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, rotationX_ = 0;
  bool ignoreAnchor_ = false;
  mutable Affine local_;
  mutable bool transformDirty_ = true;

  bool visible_ = true;
  uint8_t opacity_ = 255, displayedOpacity_ = 255;
  Color3B color_, displayedColor_;
  bool cascadeOpacity_ = false, cascadeColor_ = false;
  uint16_t cameraMask_ = 1;

  bool running_ = false;
  bool updateEnabled_ = false;
  int32_t activeSlot_ = -1;  // index in the director's list of nodes with work, or -1
  std::vector<Timer> timers_;
  std::vector<Ref<Action>> actions_;
  int ticking_ = 0;  // > 0 while the node's actions or timers are being stepped
};

}  // namespace engine
