#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name

namespace engine {

/// Background music and sound effects, through SDL2_mixer: one music track at a time, which loops,
/// and short effects, preloaded and played over one another. MP3, Ogg Vorbis and WAV all play.
///
/// Paths are looked up like every other asset. A sound that is missing or cannot be decoded is logged
/// once and stays silent. Without a sound device, opening logs one line and every call does nothing,
/// so the game plays on. Used on the frame-loop thread.
class Audio {
 public:
  static Audio& instance();

  /// Opens the sound device; false (after one log line) when there is none.
  bool open();
  /// Stops everything, frees the sounds and releases the device.
  void close();
  bool isOpen() const { return open_; }

  // --- Music ---------------------------------------------------------------------------------------
  /// Replaces the music with `path`, from its start.
  void playMusic(std::string_view path, bool loop = true);
  void pauseMusic();
  void resumeMusic();
  void stopMusic();
  /// Playing and not paused.
  bool isMusicPlaying() const;
  /// From 0 (silent) to 1 (full).
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  // --- Effects -------------------------------------------------------------------------------------
  /// Loads an effect ahead of its first play.
  void preloadEffect(std::string_view path);
  /// Plays an effect, loading it first if needed. Returns the id of this play, or 0 when nothing plays
  /// (no device, a missing sound, every channel busy).
  uint32_t playEffect(std::string_view path, bool loop = false);
  /// Stops one play; an id that has finished, or was never given, is ignored.
  void stopEffect(uint32_t id);
  void stopAllEffects();
  /// From 0 (silent) to 1 (full), for every effect, playing or to come.
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

 private:
  Audio() = default;
  /// The decoded effect, or null when it cannot be had (logged the first time).
  Mix_Chunk* effect(std::string_view path);
  void freeMusic();

  bool open_ = false;
  Mix_Music* music_ = nullptr;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
  /// By the path the game asked for; null for a sound that could not be loaded.
  std::unordered_map<std::string, Mix_Chunk*> effects_;
  /// Music that is missing or cannot be decoded, already logged.
  std::unordered_set<std::string> silentMusic_;
  /// The id of the play on each channel.
  std::vector<uint32_t> channelIds_;
  uint32_t lastId_ = 0;
};

}  // namespace engine
