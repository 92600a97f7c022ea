/*
 * The stored switch is read at each call, so a change counts from the next sound on.
 */
#include "core/services/sound.h"

#include "engine/audio/audio.h"

namespace quintaro {

void playSound(std::string_view path) {
  if (kSoundOn.get()) engine::Audio::instance().playEffect(path);
}

}  // namespace quintaro
