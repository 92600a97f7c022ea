#pragma once

#include <array>
#include <string_view>

#include "core/ui/base_layer.h"
#include "engine/base/handle.h"
#include "engine/scene/shown.h"

namespace engine {
class Label;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

namespace quintaro {

/// A pack of the lives shop: its button, the life points it gives and its price in coins.
struct LifePack {
  std::string_view button;
  int lives;
  int coins;
};

inline constexpr std::array<LifePack, 3> kLifePacks{
    LifePack{"Button_2", 5, 500},
    LifePack{"Button_3", 15, 1350},
    LifePack{"Button_4", 30, 2000},
};

/// The lives shop: the life points and the time to the next one, three packs of life points for
/// coins and three life points for a video. Without the coins it opens the shop's deals. After a
/// grant it goes when the reward popup closes. The map opens it from its lives counter (tag 0) and
/// from the pre-level popup (tag 2), the lose popup on the game screen.
class LifeLayer : public BaseLayer, public engine::PopupClass {
 public:
  static constexpr int kZ = 10000;
  static constexpr int kOnGameScreenZ = 100000;
  static constexpr int kVideoLives = 3;

  static engine::Ref<LifeLayer> create();
  ~LifeLayer() override;

  void onExit() override;

  /// Shows the life points, the time to the next one and the video's cooldown; runs every second.
  void lifeJump();
  /// The video's reward: three life points.
  void playVideoCallBack();
  /// The observer of "libao_close" after a grant: removes the popup at once.
  void close(std::string_view notice);
  /// The close button's way out: the close range, then the popup goes.
  using Popup::close;

  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> videoButton;

 private:
  bool init();
  void buy(const LifePack& pack);
  void watchVideo();
  void videoResult();
  /// The reward popup of `lives` at `z`; the popup goes when it closes.
  void grant(int lives, int z);

  engine::Ref<engine::Label> livesLabel_;
  engine::Ref<engine::Label> nextLifeLabel_;
  engine::Ref<engine::Node> fullMark_;
  engine::Ref<engine::Node> cooldownIcon_;
  engine::Ref<engine::Label> cooldownLabel_;
  /// A video asked for and not yet rewarded: one answer grants once.
  bool videoAsked_ = false;
};

}  // namespace quintaro
