/*
 * Keeps a tree of owned children, turns each node's placement into transforms, steps its actions
 * and timers, and walks the tree to draw it. Attaching under a running parent calls onEnter, which
 * registers nodes that have work with the director; the director then calls tickActions, update
 * and tickTimers in that order. Callbacks may stop work or remove nodes in the middle of a pass,
 * so entries are only marked while ticking_ is above zero and erased when the pass ends. Drawing
 * starts in visit, which multiplies transforms, opacity and colour down the tree in z order.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <utility>

#include "engine/actions/action.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"

namespace engine {

// One scheduled callback. The function is shared so that fireTimer can hold it through a call that
// replaces it. An interval of zero or less means every frame, and cancelled marks an entry whose
// erasure may have to wait for the end of a pass.
struct Node::Timer {
  std::string key;
  std::shared_ptr<const std::function<void(float)>> fn;
  float interval = 0;
  uint32_t repeat = kForever;  // further calls after the first
  float delay = 0;
  float elapsed = 0;
  uint32_t fired = 0;
  bool cancelled = false;
};

namespace {

// Relaxed ordering is enough here: the count is only a number, and no other data is published
// through it.
std::atomic<size_t> aliveNodes{0};

glm::mat4 toMat4(const Affine& m) {
  glm::mat4 r(1);
  // glm indexes column first, so r[3] is the translation column; z passes through unchanged.
  r[0][0] = m.a, r[0][1] = m.b, r[1][0] = m.c, r[1][1] = m.d, r[3][0] = m.tx, r[3][1] = m.ty;
  return r;
}

/// The x and y of a 3D transform of the plane: how it looks seen straight down.
Affine flatten(const glm::mat4& m) {
  return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]};
}

// One rising sequence shared by all nodes, so of two siblings with equal z the one attached or
// re-ordered later has the larger number.
uint64_t nextArrival() {
  static uint64_t counter = 0;
  return ++counter;
}

/// `after`: one call once the delay has run out.
class DelayedCall final : public FiniteAction {
 public:
  DelayedCall(float seconds, std::function<void()> fn) : FiniteAction(seconds), fn_(std::move(fn)) {}
  void update(float t) override {
    // The function is taken out before it is called, so another update at t >= 1 finds it empty
    // and does nothing.
    if (t >= 1 && fn_) std::exchange(fn_, nullptr)();
  }
  Ref<Action> clone() const override { return make<DelayedCall>(duration_, fn_); }

 private:
  std::function<void()> fn_;
};

}  // namespace

Node::Node() : arrival_(nextArrival()) {
  aliveNodes.fetch_add(1, std::memory_order_relaxed);
}

// Children can outlive this node through references held elsewhere, so their back links are
// cleared. The director's active list holds plain pointers, so the node must leave it here too.
Node::~Node() {
  aliveNodes.fetch_sub(1, std::memory_order_relaxed);
  Director::instance().deactivate(this);
  NotificationCenter::instance().removeAll(this);
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

size_t Node::aliveCount() {
  return aliveNodes.load(std::memory_order_relaxed);
}

// --- Tree ----------------------------------------------------------------------------------------

void Node::addChild(Ref<Node> child, int z) {
  if (child) attachChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int z, int tag) {
  if (!child) return;
  child->tag_ = tag;
  attachChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int z, std::string_view name) {
  if (!child) return;
  child->name_ = std::string(name);
  attachChild(std::move(child), z);
}

void Node::attachChild(Ref<Node> child, int z) {
  // Moving a child between parents is a full removal: its subtree's actions and timers are
  // cancelled. The by-value Ref keeps it alive meanwhile.
  if (child->parent_) child->removeFromParent();
  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = nextArrival();
  child->transformDirty_ = true;
  Node* added = child.get();
  children_.push_back(std::move(child));
  childrenSorted_ = false;
  // Entered last, so onEnter already sees the parent, the z and the child's place in children_.
  if (running_) added->onEnter();
}

void Node::detachChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const Ref<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return;
  Ref<Node> keep = *it;  // the frame holds it to its end, so a handler can remove its own node
  // The child exits while parent_ is still set, so its onExit can reach the parent. Cleanup runs
  // even for a child that was not running, since it may hold actions and timers from before it
  // entered.
  if (child->running_) child->onExit();
  child->cleanup();
  child->parent_ = nullptr;
  children_.erase(it);
  Director::instance().keepUntilFrameEnd(std::move(keep));
}

void Node::removeFromParent() {
  if (parent_) parent_->detachChild(this);
}

void Node::removeChild(Node* child) {
  if (child && child->parent_ == this) detachChild(child);
}

void Node::removeAllChildren() {
  while (!children_.empty()) detachChild(children_.back().get());
}

void Node::removeChildByTag(int tag) {
  if (Ref<Node> child = childByTag(tag)) detachChild(child.get());
}

// Sorts children_ in place and only after a change, so children() also follows drawing order from
// then on. Whatever changes a child's z or arrival must clear the parent's childrenSorted_.
const std::vector<Ref<Node>>& Node::sortedChildren() {
  if (!childrenSorted_) {
    std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
      return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
  }
  return children_;
}

// With duplicate tags the first in children_ wins, and that order can change once sortedChildren
// has run.
Ref<Node> Node::childByTag(int tag) const {
  if (tag == kNoTag) return nullptr;
  for (const Ref<Node>& c : children_) {
    if (c->tag_ == tag) return c;
  }
  return nullptr;
}

Ref<Node> Node::childByName(std::string_view name) const {
  for (const Ref<Node>& c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

// Direct children are tried before any deeper node, then each child's subtree in turn. If the
// first child has a grandchild match and the second child matches itself, the second child is
// returned.
Ref<Node> Node::findByName(std::string_view name) const {
  if (Ref<Node> direct = childByName(name)) return direct;
  for (const Ref<Node>& c : children_) {
    if (Ref<Node> deep = c->findByName(name)) return deep;
  }
  return nullptr;
}

bool Node::isAncestorOf(const Node* other) const {
  for (; other; other = other->parent_) {
    if (other == this) return true;
  }
  return false;
}

void Node::setLocalZOrder(int z) {
  if (z_ == z) return;
  z_ = z;
  // A new arrival number puts the node last among siblings of its new z; setting the same z
  // returns early and keeps its place.
  arrival_ = nextArrival();
  if (parent_) parent_->childrenSorted_ = false;
}

// --- Space ---------------------------------------------------------------------------------------

void Node::setPosition(Vec2 p) {
  position_ = p;
  transformDirty_ = true;
}

void Node::setAnchor(Vec2 a) {
  anchor_ = a;
  transformDirty_ = true;
}

void Node::setContentSize(Size s) {
  contentSize_ = s;
  transformDirty_ = true;
}

void Node::setIgnoreAnchorForPosition(bool on) {
  ignoreAnchor_ = on;
  transformDirty_ = true;
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  transformDirty_ = true;
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformDirty_ = true;
}

const Affine& Node::localTransform() const {
  if (transformDirty_) {
    // The rightmost factor applies first: the pivot moves to zero, scale and rotation happen
    // there, then the result moves to origin. With size 800 x 1280, anchor 0.5, position (0, 0)
    // and the anchor ignored, origin is (400, 640): the corner stays at (0, 0) at scale 1 and
    // lands at (200, 320) at scale 0.5.
    Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
    local_ = Affine::translation(origin) * Affine::scaleRotate(scaleX_, scaleY_, rotation_) *
             Affine::translation(-pivot);
    transformDirty_ = false;
  }
  return local_;
}

void Node::setRotationAboutX(float degrees) {
  // The cached local_ leaves this turn out, so it is not marked dirty; turnInParent reads the
  // angle afresh.
  rotationX_ = degrees;
}

bool Node::isTurnedInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->rotationX_ != 0) return true;
  }
  return false;
}

// Shifts the anchor to zero, rotates about x and shifts back, so the line through the anchor stays
// put. At 60 degrees a point 100 above the anchor ends 50 above it, with z about 87.
glm::mat4 Node::turnInParent() const {
  Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  Vec2 at = localTransform().apply(pivot);
  glm::mat4 turn = glm::translate(glm::mat4(1), glm::vec3(at.x, at.y, 0));
  turn = glm::rotate(turn, glm::radians(rotationX_), glm::vec3(1, 0, 0));
  return glm::translate(turn, glm::vec3(-at.x, -at.y, 0));
}

glm::mat4 Node::localTransform3D() const {
  glm::mat4 flat = toMat4(localTransform());
  return rotationX_ == 0 ? flat : turnInParent() * flat;
}

glm::mat4 Node::worldTransform3D() const {
  glm::mat4 m = localTransform3D();
  for (const Node* p = parent_; p; p = p->parent_) m = p->localTransform3D() * m;
  return m;
}

std::optional<Vec2> Node::localAlong(glm::vec3 from, glm::vec3 to) const {
  const glm::mat4 m = worldTransform3D();
  // from + t (to - from) = origin + x u + y v, solved for (x, y, t).
  const glm::mat3 system{glm::vec3(m[0]), glm::vec3(m[1]), from - to};
  // The determinant is also zero for a node scaled to nothing on one axis, which has no plane to
  // hit.
  if (std::abs(glm::determinant(system)) < 1e-9f) return std::nullopt;
  const glm::vec3 solved = glm::inverse(system) * (from - glm::vec3(m[3]));
  // The third unknown is t along the line: negative lies behind from, while values above 1 lie
  // beyond to and still count.
  if (solved.z < 0) return std::nullopt;
  return Vec2{solved.x, solved.y};
}

Affine Node::worldTransform() const {
  // Flattening has to come after the whole 3D product: flattening each level would lose the z that
  // an outer turn brings back into y.
  if (isTurnedInTree()) return flatten(worldTransform3D());
  Affine m = localTransform();
  for (const Node* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Rect Node::boundingBox() const {
  if (rotationX_ != 0) return flatten(localTransform3D()).applyRect({{}, contentSize_});
  return localTransform().applyRect({{}, contentSize_});
}

Rect Node::worldBox() const {
  return worldTransform().applyRect({{}, contentSize_});
}

// --- Looks ---------------------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

void Node::setCameraMask(uint16_t mask, bool recursive) {
  cameraMask_ = mask;
  if (recursive) {
    for (const Ref<Node>& c : children_) c->setCameraMask(mask, true);
  }
}

// --- Time ----------------------------------------------------------------------------------------

void Node::enterActive() {
  // Called whenever work is added and on entering. Work given to a node outside the running scene
  // just waits in its lists until onEnter comes here; activate ignores a node that already has a
  // slot.
  if (running_ && hasWork()) Director::instance().activate(this);
}

bool Node::hasWork() const {
  return updateEnabled_ || !timers_.empty() || !actions_.empty();
}

void Node::scheduleUpdate() {
  updateEnabled_ = true;
  enterActive();
}

void Node::unscheduleUpdate() {
  // The node keeps its slot for now; the director drops it after a step that finds no work left.
  updateEnabled_ = false;
}

void Node::update(float) {}

void Node::schedule(std::string key, std::function<void(float)> fn, float interval, uint32_t repeat,
                    float delay) {
  for (Timer& t : timers_) {
    // Cancelled entries are passed over, so a callback can unschedule its own key and schedule it
    // again as a new timer. A live match takes the new function and interval but keeps its repeat,
    // remaining delay, elapsed time and count.
    if (!t.cancelled && t.key == key) {
      t.fn = std::make_shared<const std::function<void(float)>>(std::move(fn));
      t.interval = interval;
      return;
    }
  }
  timers_.push_back(Timer{.key = std::move(key),
                          .fn = std::make_shared<const std::function<void(float)>>(std::move(fn)),
                          .interval = interval,
                          .repeat = repeat,
                          .delay = delay});
  enterActive();
}

void Node::scheduleOnce(std::string key, std::function<void(float)> fn, float delay) {
  schedule(std::move(key), std::move(fn), 0, 0, delay);
}

void Node::unschedule(std::string_view key) {
  for (Timer& t : timers_) {
    if (t.key == key) t.cancelled = true;
  }
  // tickTimers walks by index, so erasing during its pass would shift the entries; it erases the
  // marked ones itself at the end.
  if (ticking_ == 0) std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void Node::unscheduleAll() {
  for (Timer& t : timers_) t.cancelled = true;
  if (ticking_ == 0) timers_.clear();
}

bool Node::isScheduled(std::string_view key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [key](const Timer& t) { return !t.cancelled && t.key == key; });
}

Action* Node::after(float seconds, std::function<void()> fn) {
  return runAction(make<DelayedCall>(seconds, std::move(fn)));
}

// The returned pointer is not owning: it stays good only while actions_ or another Ref holds the
// action.
Action* Node::runAction(Ref<Action> action) {
  if (!action) return nullptr;
  action->start(this);
  Action* raw = action.get();
  actions_.push_back(std::move(action));
  enterActive();
  return raw;
}

void Node::stopAction(Action* action) {
  for (Ref<Action>& a : actions_) {
    // A null target is what marks an action as stopped throughout this class. The pointer is only
    // compared, so one that is not in the list has no effect.
    if (a.get() == action && a->target()) a->stop();
  }
  if (ticking_ == 0) std::erase_if(actions_, [](const Ref<Action>& a) { return !a->target(); });
}

void Node::stopActionByTag(int tag) {
  if (Action* a = actionByTag(tag)) stopAction(a);
}

void Node::stopAllActions() {
  for (Ref<Action>& a : actions_) {
    if (a->target()) a->stop();
  }
  if (ticking_ == 0) actions_.clear();
}

Action* Node::actionByTag(int tag) const {
  if (tag == kNoTag) return nullptr;
  for (const Ref<Action>& a : actions_) {
    if (a->target() && a->tag() == tag) return a.get();
  }
  return nullptr;
}

size_t Node::runningActionCount() const {
  return static_cast<size_t>(
      std::count_if(actions_.begin(), actions_.end(), [](const Ref<Action>& a) { return a->target(); }));
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (const Ref<Node>& c : children_) c->cleanup();
}

void Node::tickActions(float dt) {
  ++ticking_;
  // Actions started during this pass begin stepping next frame.
  for (size_t i = 0, n = actions_.size(); i < n && running_; ++i) {
    Action* a = actions_[i].get();
    if (!a->target()) continue;
    a->step(dt);
    // The target is checked again because the step itself may have stopped the action.
    if (a->target() && a->done()) a->stop();
  }
  --ticking_;
  if (ticking_ == 0) std::erase_if(actions_, [](const Ref<Action>& a) { return !a->target(); });
}

void Node::fireTimer(size_t index, float argument) {
  // The callback may replace this timer's function or grow the vector: hold the function, and
  // look the timer up again afterwards.
  std::shared_ptr<const std::function<void(float)>> fn = timers_[index].fn;
  ++timers_[index].fired;
  (*fn)(argument);
  Timer& t = timers_[index];
  // The first call is not counted in repeat: with repeat 2 the timer is cancelled when fired
  // reaches 3, and with 0 after one call.
  if (t.repeat != kForever && t.fired > t.repeat) t.cancelled = true;
}

void Node::tickTimers(float dt) {
  ++ticking_;
  // The count is fixed up front, so timers added by a callback wait for the next frame.
  for (size_t i = 0, n = timers_.size(); i < n && running_; ++i) {
    Timer& t = timers_[i];
    if (t.cancelled) continue;
    if (t.delay > 0) {
      t.delay -= dt;
      if (t.delay > kTimeEpsilon) continue;
      // With a delay of 0.1 and a step of 0.15, the first call comes now and 0.05 already counts
      // towards the next interval.
      t.elapsed = -t.delay;  // carried into the first interval
      t.delay = 0;
      fireTimer(i, t.interval > 0 ? t.interval : dt);
    } else if (t.interval <= 0) {
      fireTimer(i, dt);
    } else {
      // A long step can fire several times: an interval of 0.1 and a step of 0.25 from zero give
      // two calls and leave 0.05. The entry is indexed anew on each turn, since a callback may
      // move the vector's storage and leave t dangling.
      t.elapsed += dt;
      while (running_ && !timers_[i].cancelled && timers_[i].elapsed + kTimeEpsilon >= timers_[i].interval) {
        timers_[i].elapsed -= timers_[i].interval;
        fireTimer(i, timers_[i].interval);
      }
    }
  }
  --ticking_;
  if (ticking_ == 0) std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

// --- Life ----------------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are walked, so a child attached by a callback enters at once through
  // attachChild.
  running_ = true;
  enterActive();
  // A child's onEnter may add or remove siblings: walk a snapshot.
  std::vector<Ref<Node>> snapshot = children_;
  for (const Ref<Node>& c : snapshot) {
    // Skips children that a sibling's callback has removed, and those that attachChild has already
    // entered.
    if (c->parent_ == this && !c->running_) c->onEnter();
  }
}

// Children leave first, while this node still counts as running; the snapshot lets their handlers
// change the child list.
void Node::onExit() {
  std::vector<Ref<Node>> snapshot = children_;
  for (const Ref<Node>& c : snapshot) {
    if (c->running_) c->onExit();
  }
  running_ = false;
  Director::instance().deactivate(this);
}

// --- Drawing -------------------------------------------------------------------------------------

Inherited Node::inherit(const Inherited& parent) {
  // The product is computed as int, so it cannot overflow eight bits before the division: 128
  // under a parent's 128 gives 64, rounded down.
  displayedOpacity_ = static_cast<uint8_t>(opacity_ * parent.opacity / 255);
  displayedColor_ = {static_cast<uint8_t>(color_.r * parent.color.r / 255),
                     static_cast<uint8_t>(color_.g * parent.color.g / 255),
                     static_cast<uint8_t>(color_.b * parent.color.b / 255)};
  return Inherited{.world = parent.world * localTransform(),
                   .opacity = cascadeOpacity_ ? displayedOpacity_ : uint8_t{255},
                   .color = cascadeColor_ ? displayedColor_ : colors::kWhite};
}

void Node::visit(RenderContext& context, const Inherited& parent) {
  if (!visible_) return;
  Inherited mine = inherit(parent);
  const auto& kids = sortedChildren();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z_ < 0; ++i) visitChild(*kids[i], context, mine);
  // The mask gates only this node's own drawing; children are still visited and test their own
  // masks.
  if (cameraMask_ & context.cameraFlag) draw(context, mine.world);
  for (; i < kids.size(); ++i) visitChild(*kids[i], context, mine);
}

void Node::visitChild(Node& child, RenderContext& context, const Inherited& mine) {
  if (child.rotationX_ == 0) {
    child.visit(context, mine);
    return;
  }
  // The child draws in its parent's space as if flat, and the plane turns that space into the world.
  const glm::mat4* outer = context.list.plane();
  glm::mat4 plane = toMat4(mine.world) * child.turnInParent();
  // Turns nest: the enclosing plane is applied after this one, to carry the result on into the
  // world.
  if (outer) plane = *outer * plane;
  Inherited placed = mine;
  // The parent's transform is already inside plane, so passing it on again would apply it twice.
  placed.world = Affine::identity();
  context.list.setPlane(&plane);
  child.visit(context, placed);
  // Put back before the local plane goes out of scope, and so that later siblings draw in the
  // enclosing plane.
  context.list.setPlane(outer);
}

void Node::draw(RenderContext&, const Affine&) {}

}  // namespace engine
