#pragma once

#include "engine/base/geometry.h"
#include "engine/ui/widget.h"

namespace quintaro {

class BubbleClear;

/// Where the parts of the heads-up display sit, shared by the files that build and move them.
/// W is the visible width.

/// The goal kind that frees birds; every other is played as water.
inline constexpr int kBirdGame = 1;

/// The star marks' height on the top bar; the flying stars end there.
inline constexpr float kStarMarkY = 30;

/// The x of star mark 1 to 3 on the top bar: the first two where their scores lie along the
/// score bar, the third at its end.
float starMarkX(const BubbleClear& board, int star);

/// The next-ball box, and the steps button to which extra shots fly.
engine::Vec2 nextBallBoxPlace();
engine::Vec2 stepsButtonPlace();

/// The shared press and release with their sounds, for a button that rests at `restingScale`: a
/// press that first set it to 1 would leave it at that size.
void pressAtScale(engine::ui::Widget& button, engine::ui::TouchEvent event, float restingScale);

}  // namespace quintaro
