/*
 * Turns screen points and keys into callbacks on listeners attached to nodes. touchDown ranks the
 * listeners by replaying the scene's draw order and records those that accept as claims; later
 * moves, the release or a cancel go to these claims alone. Callbacks may change the listener
 * lists, so delivery walks over copies and checks before a call that the listener is still
 * registered and its node still running. Points are converted through the camera that shows the
 * listener's node.
 */
#include "engine/input/dispatcher.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/scene/camera.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine::input {

namespace {

// Marks a node that no camera has reached; such a node is left out of the ranking.
constexpr uint64_t kNotDrawn = std::numeric_limits<uint64_t>::max();

// Climbs to the topmost parent, which must be the running scene itself. A detached node, or one in
// another scene, therefore gets no camera.
const Camera* cameraFor(const Node& node) {
  const Node* root = &node;
  while (root->parent()) root = root->parent();
  Scene* running = Director::instance().runningScene();
  if (root != running) return nullptr;
  return running->cameraFor(node);
}

/// Numbers the nodes of interest in the order one camera draws them (as Node::visit does).
void numberInDrawOrder(Node& node, uint16_t cameraFlag, std::unordered_map<const Node*, uint64_t>& index,
                       uint64_t& counter) {
  // Hiding a node skips its whole subtree, so its descendants keep the number they had.
  if (!node.isVisible()) return;
  const auto& kids = node.sortedChildren();
  size_t i = 0;
  // Children with negative z are drawn before their parent and the rest after it. A parent with
  // children at z -1 and z 2 gives the numbers 0 for the first child, 1 for the parent and 2 for
  // the second child.
  for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) {
    numberInDrawOrder(*kids[i], cameraFlag, index, counter);
  }
  if (node.cameraMask() & cameraFlag) {
    // A node drawn by two cameras is numbered twice, and the later, higher number stays.
    if (auto it = index.find(&node); it != index.end()) it->second = counter;
    ++counter;
  }
  for (; i < kids.size(); ++i) numberInDrawOrder(*kids[i], cameraFlag, index, counter);
}

}  // namespace

std::optional<Vec2> worldPointFor(const Node& node, Vec2 screen) {
  const Camera* camera = cameraFor(node);
  if (!camera) return std::nullopt;
  return camera->screenToWorld(screen);
}

// The camera comes from `through` while the answer is in the space of `node`, so a point seen by
// one node's camera can be read in another node's coordinates.
std::optional<Vec2> localPointFor(const Node& node, const Node& through, Vec2 screen) {
  const Camera* camera = cameraFor(through);
  if (!camera) return std::nullopt;
  Camera::Ray ray = camera->screenRay(screen);
  return node.localAlong(ray.from, ray.to);
}

Dispatcher& Dispatcher::instance() {
  static Dispatcher dispatcher;
  return dispatcher;
}

void Dispatcher::addTouchListener(Node& node, Ref<TouchListener> listener) {
  if (!listener) return;
  touchListeners_.push_back({weakOf(&node), &node, std::move(listener), nextOrder_++});
}

void Dispatcher::addKeyListener(Node& node, Ref<KeyListener> listener) {
  if (!listener) return;
  keyListeners_.push_back({weakOf(&node), std::move(listener)});
}

void Dispatcher::removeTouchListener(const TouchListener* listener) {
  std::erase_if(touchListeners_, [listener](const TouchEntry& e) { return e.listener.get() == listener; });
}

void Dispatcher::removeKeyListener(const KeyListener* listener) {
  std::erase_if(keyListeners_, [listener](const KeyEntry& e) { return e.listener.get() == listener; });
}

bool Dispatcher::stillListening(const TouchListener* listener) const {
  return std::any_of(touchListeners_.begin(), touchListeners_.end(),
                     [listener](const TouchEntry& e) { return e.listener.get() == listener; });
}

std::vector<Dispatcher::TouchEntry> Dispatcher::candidates() {
  // Dead nodes must go first: `raw` is used as a map key below, and a dead node's address could be
  // reused by a new one.
  std::erase_if(touchListeners_, [](const TouchEntry& e) { return e.node.expired(); });
  Scene* scene = Director::instance().runningScene();
  if (!scene) return {};

  std::unordered_map<const Node*, uint64_t> index;
  for (const TouchEntry& e : touchListeners_) index.emplace(e.raw, kNotDrawn);
  uint64_t counter = 0;
  // A later camera draws over an earlier one, so its numbers come later and win.
  for (const Camera* camera : scene->camerasInDrawOrder()) {
    numberInDrawOrder(*scene, camera->flag(), index, counter);
  }

  std::vector<std::pair<uint64_t, TouchEntry>> ranked;
  for (const TouchEntry& e : touchListeners_) {
    uint64_t at = index[e.raw];
    if (at != kNotDrawn) ranked.emplace_back(at, e);
  }
  // Top first; on one node, the listener added last first.
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.order > b.second.order;
  });
  std::vector<TouchEntry> order;
  order.reserve(ranked.size());
  for (auto& [at, e] : ranked) order.push_back(std::move(e));
  return order;
}

// The touch counts as down before the callbacks run, so a touchDown made from inside one of them
// is ignored.
void Dispatcher::touchDown(Vec2 screen, int id) {
  if (down_) return;
  down_ = true;
  touch_ = Touch{};
  touch_.id = id;
  touch_.screen = touch_.previousScreen = touch_.startScreen = screen;
  claims_.clear();

  for (const TouchEntry& entry : candidates()) {
    Ref<Node> node = entry.node.lock();
    // Earlier listeners may have hidden, removed or disabled this one.
    if (!node || !node->isRunning() || !node->isVisibleInTree()) continue;
    if (!entry.listener->enabled || !entry.listener->began || !stillListening(entry.listener.get())) continue;
    const Camera* camera = cameraFor(*node);
    std::optional<Vec2> at = camera ? camera->screenToWorld(screen) : std::nullopt;
    if (!at) continue;
    // Each listener gets its own copy, so what a callback writes into its touch does not reach the
    // next one.
    Touch offered = touch_;
    offered.location = offered.previousLocation = offered.startLocation = *at;
    auto began = entry.listener->began;  // a copy: the callback may replace itself
    if (!began(offered)) continue;
    claims_.push_back({node, entry.listener, *at});
    if (entry.listener->swallows) break;
  }
  // With no claim there is nobody to follow up, so the touch ends here and another finger may
  // start one.
  if (claims_.empty()) down_ = false;
}

// With `always` false, a claim whose camera cannot place the point is skipped. With it true, the
// callback still runs with the last known location, so that a release or cancel is not lost over
// such a point.
void Dispatcher::deliver(const std::vector<Claim>& claims, std::function<void(Touch&)> TouchListener::*member,
                         bool always) {
  for (const Claim& claim : claims) {
    Ref<Node> node = claim.node.lock();
    if (!node || !node->isRunning() || !stillListening(claim.listener.get())) continue;
    const Camera* camera = cameraFor(*node);
    if (!camera) continue;
    Touch given = touch_;
    std::optional<Vec2> at = camera->screenToWorld(touch_.screen);
    if (!at && !always) continue;
    given.location = at.value_or(claim.lastLocation);
    given.previousLocation = camera->screenToWorld(touch_.previousScreen).value_or(claim.lastLocation);
    given.startLocation = camera->screenToWorld(touch_.startScreen).value_or(claim.lastLocation);
    // The claim being walked is a copy, so the location is saved in claims_, where the next event
    // finds it. On release or cancel claims_ is already empty and this does nothing.
    for (Claim& kept : claims_) {
      if (kept.listener == claim.listener) kept.lastLocation = given.location;
    }
    auto callback = (*claim.listener).*member;  // a copy: the callback may replace itself
    if (callback) callback(given);
  }
}

void Dispatcher::touchMove(Vec2 screen, int id) {
  if (!down_ || id != touch_.id) return;
  touch_.previousScreen = touch_.screen;
  touch_.screen = screen;
  // Copied because a callback may end the touch or reset the dispatcher, which empties claims_
  // during the walk.
  std::vector<Claim> claims = claims_;
  deliver(claims, &TouchListener::moved, false);
}

void Dispatcher::touchUp(Vec2 screen, int id) {
  if (!down_ || id != touch_.id) return;
  touch_.previousScreen = touch_.screen;
  touch_.screen = screen;
  // The claims are taken out and the touch closed before the callbacks run, so a nested release or
  // cancel of this touch finds nothing to end.
  std::vector<Claim> claims = std::move(claims_);
  claims_.clear();
  down_ = false;
  deliver(claims, &TouchListener::ended, true);
}

// No new point comes with a cancel, so listeners get the position of the last event.
void Dispatcher::touchCancel(int id) {
  if (!down_ || id != touch_.id) return;
  std::vector<Claim> claims = std::move(claims_);
  claims_.clear();
  down_ = false;
  deliver(claims, &TouchListener::cancelled, true);
}

void Dispatcher::deliverKey(Key key, std::function<void(Key)> KeyListener::*member) {
  std::erase_if(keyListeners_, [](const KeyEntry& e) { return e.node.expired(); });
  // The newest listener first: a popup hears the key before the screen under it.
  std::vector<KeyEntry> entries(keyListeners_.rbegin(), keyListeners_.rend());
  for (const KeyEntry& entry : entries) {
    Ref<Node> node = entry.node.lock();
    // Checked against the live list, since an earlier callback may have removed this listener
    // after the copy was made.
    bool present = std::any_of(keyListeners_.begin(), keyListeners_.end(),
                               [&](const KeyEntry& e) { return e.listener == entry.listener; });
    auto callback = (*entry.listener).*member;
    if (present && node && node->isRunning() && callback) callback(key);
  }
}

void Dispatcher::keyPressed(Key key) {
  deliverKey(key, &KeyListener::pressed);
}

void Dispatcher::keyReleased(Key key) {
  deliverKey(key, &KeyListener::released);
}

void Dispatcher::reset() {
  touchListeners_.clear();
  keyListeners_.clear();
  claims_.clear();
  down_ = false;
  touch_ = {};
}

}  // namespace engine::input
