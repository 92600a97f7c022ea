#pragma once

#include <string>
#include <vector>

namespace quintaro {

class BubbleClear;

/// The rules of play that hold whatever the timings of a turn do to one another, checked from
/// outside the board, so that a test or a script can tell a board that merely looks right from one
/// that is. Each broken rule comes back as a plain sentence; none means all hold.
///
/// The checks hold at rest: the turn has ended, the player could aim, and whatever fell or flew has
/// had its time to leave the scene (`settled`).
namespace play_rules {

/// True when a touch on the board would aim: the board is on the running scene, has run its start
/// sequence and may shoot, no touch blocker is up and no popup shows.
bool boardReady(const BubbleClear& board);
/// True when the shots have run out with the goal open and the revive offer (or the lose popup it
/// leads to) waits for the player: the turn is over, though nothing on the board can be aimed.
bool outOfShots(const BubbleClear& board);
/// True when nothing moves on from the turn: every cell of the grid is back at its slot, and every
/// cell that left the grid has left the scene too. The shake of a landing, falling and flying cells
/// take a moment to end after the player may aim again; a falling cell keeps its looks, its idle
/// included, until it removes itself, even when it has dropped below the screen before. A won
/// level is still once its win cascade has fired every bonus ball and shown the win popup.
bool settled(const BubbleClear& board);

/// Every rule of play, on a board at rest; what broke, in sentences.
std::vector<std::string> check(const BubbleClear& board);

}  // namespace play_rules
}  // namespace quintaro
