#pragma once

#include "core/ui/base_layer.h"
#include "engine/scene/shown.h"
#include "level/guide/cards.h"

namespace engine {
class LayoutRoot;
class Timeline;
}  // namespace engine

namespace quintaro {

class BubbleClear;

/// The modal layer under a tutorial card: it takes every touch outside the card's play button.
class GuideCard : public BaseLayer, public engine::PopupClass {};

/// A card's layout on the game screen layer, centred at z 200000, fitted to short screens, with
/// its timeline running and playing the opening, frames 0 to 50. The screen owns them.
struct ShownCard {
  engine::Weak<engine::LayoutRoot> node;
  engine::Weak<engine::Timeline> timeline;

  /// Plays a range of the card's timeline while it is on screen.
  void play(FrameRange range, bool loop) const;
};
ShownCard showCard(engine::Node& screen, const TutorialCard& card);

/// The level-3 card: the spotlight on the steps button, whose tap swaps the balls (swap_card.cpp).
void openSwapCard(BubbleClear& board, engine::Node& screen, const TutorialCard& card);

}  // namespace quintaro
