#pragma once

#include <string_view>

#include "core/services/stored_key.h"

namespace quintaro {

/// The player's switch for sound effects (the settings popup writes it).
inline constexpr StoredBool kSoundOn{"soundOn", true};
/// The player's switch for the background music: off, a screen starts its music paused.
inline constexpr StoredBool kMusicOn{"musicOn", true};

/// Plays a sound effect once, when sound effects are on.
void playSound(std::string_view path);

}  // namespace quintaro
