#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace quintaro {

class BubbleClear;

/// Extra shots given during a level arrive as a sign: it grows in the middle of the screen to
/// `signScale` with a burst and a sound, holds, flies to the shots counter and shrinks, and only
/// then are the shots given, by `grant` on the live board. The game screen takes no touch
/// meanwhile. The sign is added to the game screen (unless it is on it already) and removed at
/// the end; nothing happens when no level is on screen.
void flyInShots(const engine::Ref<engine::Node>& sign, float signScale,
                std::function<void(BubbleClear&)> grant);

/// What every grant of extra shots shows: the waiting balls come back (the third one with the
/// three-ball box), and the shots counter shows its new number in white, steady.
void showWaitingBalls(BubbleClear& board);
void showShotsCount(BubbleClear& board);

}  // namespace quintaro
