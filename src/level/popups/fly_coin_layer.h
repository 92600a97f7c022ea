#pragma once

#include "core/ui/popup.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace quintaro {

/// Grants coins by letting them fly into a coin counter at the top of the screen: one coin for
/// every 10, each adding its 10 to the balance as it lands, the counter bumping and showing the
/// balance read back from the store. It goes 3.5 s after it was made; coins still in the air when
/// it goes (the scene left early) are credited as it goes.
class FlyCoinLayer : public Popup {
 public:
  static engine::Ref<FlyCoinLayer> createWithCoin(int amount, engine::Vec2 from);

  virtual bool initWithCoin(int amount, engine::Vec2 from);

  static constexpr int kCoinsPerPicture = 10;
  static constexpr float kLifetime = 3.5f;
  static constexpr float kFlightSeconds = 1;
  static constexpr float kCoinSpacing = 0.05f;

  int coinAmount = 0;
  engine::Vec2 startPosition;

  engine::Node& counter() const { return *counter_; }
  engine::Label& counterLabel() const { return *counterLabel_; }

 private:
  void flyCoin(int index);
  void land(engine::Node& coin, int grant);

  engine::Ref<engine::Node> counter_;
  engine::Ref<engine::Node> counterCoin_;
  engine::Ref<engine::Label> counterLabel_;
  float coinScale_ = 1;
};

}  // namespace quintaro
