#pragma once

#include "engine/scene/node.h"

namespace quintaro {

/// The blocker's tag and z-order, the same on every screen.
inline constexpr int kTouchBlockerTag = 999;
inline constexpr int kTouchBlockerZ = 999999;

/// Makes `node` take every touch that reaches it in the draw order and let none go further down,
/// for as long as it lives. Its own children, drawn above it, still get theirs first.
void swallowTouches(engine::Node& node);

/// Lays a transparent full-screen blocker over `screen` (tag 999 at z 999999) while an animation
/// or a flow must not be interrupted. Each flow removes the one it added, so flows that overlap
/// keep the screen blocked until the last one ends.
void addTouchBlocker(engine::Node& screen);
void removeTouchBlocker(engine::Node& screen);

}  // namespace quintaro
