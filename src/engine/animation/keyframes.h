#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/easing.h"

namespace engine {

/// Where a time falls among a property's keys: between `from` and `to`, eased progress `t`.
/// Before the first key a property holds the first key's value, after the last the last one's.
template <class Key>
struct KeySegment {
  const Key* from;
  const Key* to;
  float t;
  int index;  // of `from`
};

/// `timeOf(key)` gives a key's time in the unit of `at`; keys are in rising time order, and a
/// time within `epsilon` of a key counts as reached.
template <class Key, class TimeOf>
KeySegment<Key> segmentAt(const std::vector<Key>& keys, double at, TimeOf timeOf, double epsilon) {
  auto next = std::upper_bound(keys.begin(), keys.end(), at + epsilon,
                               [&](double when, const Key& k) { return when < timeOf(k); });
  if (next == keys.begin()) return {&keys.front(), &keys.front(), 0, 0};
  auto from = next - 1;
  auto index = static_cast<int>(from - keys.begin());
  if (next == keys.end()) return {&*from, &*from, 0, index};
  double span = timeOf(*next) - timeOf(*from);
  auto progress = static_cast<float>((at - timeOf(*from)) / span);
  return {&*from, &*next, applyEase(from->ease, progress), index};
}

}  // namespace engine
