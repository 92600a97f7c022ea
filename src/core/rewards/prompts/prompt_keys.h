#pragma once

#include "core/services/stored_key.h"

/// Stored keys of the rating prompt, which the world map reads too.
namespace quintaro::prompt_keys {

/// The player gave the game five stars; the map stops offering the rating prompt.
inline constexpr StoredBool kHasRated{"hasRate", false};

}  // namespace quintaro::prompt_keys
