#include "engine/actions/instant.h"

#include <utility>

namespace engine {
namespace {

/// Acts once per run, however often its driver repeats the final update.
class Instant : public FiniteAction {
 public:
  Instant() : FiniteAction(0) {}
  void start(Node* target) override {
    FiniteAction::start(target);
    acted_ = false;
  }
  void update(float) override {
    if (acted_ || !target_) return;
    acted_ = true;
    act(*target_);
  }

 protected:
  virtual void act(Node& node) = 0;

 private:
  bool acted_ = false;
};

class Call final : public Instant {
 public:
  explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
  Ref<Action> clone() const override { return make<Call>(fn_); }

 private:
  // The node keeps its stopped actions until its pass is over, so `fn_` outlives the call even
  // when the call removes the node.
  void act(Node&) override {
    if (fn_) fn_();
  }
  std::function<void()> fn_;
};

class SetVisible final : public Instant {
 public:
  explicit SetVisible(bool on) : on_(on) {}
  Ref<Action> clone() const override { return make<SetVisible>(on_); }

 private:
  void act(Node& node) override { node.setVisible(on_); }
  bool on_;
};

class Place final : public Instant {
 public:
  explicit Place(Vec2 position) : position_(position) {}
  Ref<Action> clone() const override { return make<Place>(position_); }

 private:
  void act(Node& node) override { node.setPosition(position_); }
  Vec2 position_;
};

class RemoveSelf final : public Instant {
 public:
  Ref<Action> clone() const override { return make<RemoveSelf>(); }

 private:
  void act(Node& node) override { node.removeFromParent(); }
};

}  // namespace

Ref<FiniteAction> call(std::function<void()> fn) {
  return make<Call>(std::move(fn));
}

Ref<FiniteAction> show() {
  return make<SetVisible>(true);
}

Ref<FiniteAction> hide() {
  return make<SetVisible>(false);
}

Ref<FiniteAction> place(Vec2 position) {
  return make<Place>(position);
}

Ref<FiniteAction> removeSelf() {
  return make<RemoveSelf>();
}

}  // namespace engine
