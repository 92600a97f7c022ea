#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "engine/actions/action.h"

/// Actions made of actions. Time left over at the end of one part goes on into the next, so a long
/// chain or many repeats end on the frame their durations add up to. A part that stops the whole (a
/// callback removing the node, say) ends it there.
namespace engine {

/// The parts one after another. Empty parts (null handles) are skipped.
Ref<FiniteAction> sequence(std::vector<Ref<FiniteAction>> parts);
/// The parts at the same time; it lasts as long as the longest.
Ref<FiniteAction> spawn(std::vector<Ref<FiniteAction>> parts);

template <class... Parts>
requires(std::convertible_to<Parts, Ref<FiniteAction>>&&...) Ref<FiniteAction> sequence(Parts&&... parts) {
  return sequence(std::vector<Ref<FiniteAction>>{std::forward<Parts>(parts)...});
}

template <class... Parts>
requires(std::convertible_to<Parts, Ref<FiniteAction>>&&...) Ref<FiniteAction> spawn(Parts&&... parts) {
  return spawn(std::vector<Ref<FiniteAction>>{std::forward<Parts>(parts)...});
}

/// Runs `action` `times` times in a row.
Ref<FiniteAction> repeat(Ref<FiniteAction> action, int times);
/// Runs `action` again and again until it is stopped. An action of no duration runs once a frame.
Ref<Action> repeatForever(Ref<FiniteAction> action);

}  // namespace engine
