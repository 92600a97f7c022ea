/*
 * Plays one music track and overlapping effects through SDL_mixer, with no sound until open
 * succeeds. Decoded effects stay cached by path until close, while playMusic frees the old track
 * and loads the new one. channelIds_ ties a mixer channel to the id of its latest play, which is
 * how playEffect and stopEffect agree on what to stop. Volumes set while closed are remembered,
 * and open applies them.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 1024;
/// Effects that can sound at once; a play beyond that is dropped.
constexpr int kEffectChannels = 32;

// Clamps to 0..1, then scales to the mixer's 0..128 and rounds to the nearest step: 0.5 gives 64,
// 1.7 gives 128.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The file to decode for `path`, or nothing (logged) when there is none.
std::optional<std::string> soundFile(std::string_view path) {
  auto file = files::resolve(path);
  if (!file) log::error("Sound missing: {}", path);
  return file;
}

}  // namespace

Audio& Audio::instance() {
  static Audio audio;
  return audio;
}

bool Audio::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info("No sound device ({}); the game plays on without sound", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
    log::info("No sound device ({}); the game plays on without sound", Mix_GetError());
    // Undoes the init above, so that a failed open holds nothing and can be tried again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  constexpr int kDecoders = MIX_INIT_MP3 | MIX_INIT_OGG;
  // Mix_Init returns the decoders that are ready, so both bits must be present. A missing one does
  // not fail the open, because WAV needs neither.
  if ((Mix_Init(kDecoders) & kDecoders) != kDecoders) {
    log::error("Some sounds cannot be decoded: {}", Mix_GetError());
  }
  // Sized by the number of channels the mixer really gave, so a channel number indexes its own
  // slot; 0 marks a slot with no play to stop.
  channelIds_.assign(static_cast<size_t>(Mix_AllocateChannels(kEffectChannels)), 0);
  open_ = true;
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  Mix_Volume(-1, mixerVolume(effectsVolume_));
  return true;
}

// Channels are halted before their chunks are freed, because the mixer must not be reading a chunk
// as it goes. Clearing both caches lets sounds that failed be tried again after the next open.
void Audio::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  freeMusic();
  for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
  effects_.clear();
  silentMusic_.clear();
  channelIds_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void Audio::freeMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

// The old track goes first, even when the new path turns out to be silent, so a missing track
// leaves silence rather than the previous music.
void Audio::playMusic(std::string_view path, bool loop) {
  if (!open_) return;
  freeMusic();
  const std::string key(path);
  if (silentMusic_.contains(key)) return;
  const auto file = soundFile(path);
  music_ = file ? Mix_LoadMUS(file->c_str()) : nullptr;
  if (!music_) {
    if (file) log::error("Cannot decode the music {}: {}", path, Mix_GetError());
    silentMusic_.insert(key);
    return;
  }
  constexpr int kForever = -1;
  constexpr int kOnce = 1;
  if (Mix_PlayMusic(music_, loop ? kForever : kOnce) != 0)
    log::error("Cannot play the music {}: {}", path, Mix_GetError());
}

void Audio::pauseMusic() {
  if (open_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}

// The halted track stays loaded in music_ until the next playMusic or close frees it.
void Audio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

// Mix_PlayingMusic still reports a paused track, so the pause is checked separately.
bool Audio::isMusicPlaying() const {
  return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* Audio::effect(std::string_view path) {
  const std::string key(path);
  if (auto it = effects_.find(key); it != effects_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (const auto file = soundFile(path)) {
    // The file is closed here rather than by the mixer, which forgets to when it cannot decode it.
    SDL_RWops* source = SDL_RWFromFile(file->c_str(), "rb");
    chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (!chunk) log::error("Cannot decode the sound {}: {}", path, Mix_GetError());
    if (source) SDL_RWclose(source);
  }
  // A null is cached too, so later plays of a bad path neither search for the file nor log again.
  effects_.emplace(key, chunk);
  return chunk;
}

void Audio::preloadEffect(std::string_view path) {
  if (open_) effect(path);
}

uint32_t Audio::playEffect(std::string_view path, bool loop) {
  if (!open_) return 0;
  Mix_Chunk* chunk = effect(path);
  if (!chunk) return 0;
  // The first -1 asks for a free channel. The last argument counts extra repeats: 0 plays once, -1
  // repeats until stopped.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || static_cast<size_t>(channel) >= channelIds_.size()) {
    log::detail("Sound {} dropped: every channel is busy", path);
    return 0;
  }
  Mix_Volume(channel, mixerVolume(effectsVolume_));
  // After 4294967295 the counter wraps to 0, and the second step moves it on to 1.
  if (++lastId_ == 0) ++lastId_;  // 0 means "nothing plays"
  channelIds_[static_cast<size_t>(channel)] = lastId_;
  return lastId_;
}

void Audio::stopEffect(uint32_t id) {
  if (!open_ || id == 0) return;
  const auto it = std::find(channelIds_.begin(), channelIds_.end(), id);
  if (it == channelIds_.end()) return;
  // A channel that finished may have been given to a later play, which then holds its own id.
  Mix_HaltChannel(static_cast<int>(it - channelIds_.begin()));
  *it = 0;
}

void Audio::stopAllEffects() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void Audio::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace engine
