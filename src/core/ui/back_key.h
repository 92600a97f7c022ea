#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace quintaro {

/// Calls `handler` when the back key is released while `owner` is in the running scene, for as
/// long as `owner` lives. While a closing curtain is up the key is ignored, so that it can neither
/// cancel nor repeat a start that is under way.
void onBackKey(engine::Node& owner, std::function<void()> handler);

}  // namespace quintaro
