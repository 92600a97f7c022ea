/*
 * Drives the one shared `Audio` instance against SDL's dummy driver, or against a driver that does
 * not exist, and checks the outcome through SDL_mixer's own queries and the collected log lines.
 * The fixture generates a short tone as WAV and Ogg Vorbis before each test, so no sound files
 * need to be kept. Since the instance, the log sink, the asset roots and the driver variable
 * outlive a test, `TearDown` puts each of them back. The driver has to be chosen in the
 * environment before `open`, because SDL reads it when its audio starts.
 */
#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

/// One second of samples would do; a tenth keeps the files tiny and shows looping quickly.
std::vector<float> tone(float seconds) {
  // 0.1 seconds at 22050 samples a second gives 2205 samples.
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.3f * std::sin(2 * kPi * 440 * static_cast<float>(i) / kRate);
  return samples;
}

// Writes a canonical 44-byte header and then 16-bit mono samples. `put` sends out the low byte
// first, as RIFF requires, whatever the byte order of the machine.
void writeWav(const fs::path& file, const std::vector<float>& samples) {
  auto put = [](std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size leaves out its own eight-byte chunk head: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's head make 36. With 2205 samples the data takes 4410 bytes and this
  // field holds 4446.
  put(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, kRate, 4);
  put(out, kRate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out << "data";
  put(out, dataBytes, 4);
  // Going through `int16_t` first keeps the sign as two's complement, and the unsigned type then
  // lets `put` shift it. The tone peaks at 0.3, about 9830, far from overflow.
  for (float s : samples) put(out, static_cast<uint16_t>(static_cast<int16_t>(s * 32767)), 2);
}

// Encodes in the order libvorbis demands: set up, three header packets, samples, end mark, then
// blocks turned into packets and packets into Ogg pages.
void writeOgg(const fs::path& file, const std::vector<float>& samples) {
  std::ofstream out(file, std::ios::binary);
  vorbis_info info;
  vorbis_info_init(&info);
  // A fatal assertion leaves only this function, not the test that called it, and it compiles only
  // because the function returns void.
  ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, kRate, 0.1f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  ogg_page page;
  ogg_packet packet;
  // Without force, a page is written only once enough packets have gathered to fill it. With
  // force, whatever is waiting goes out as a page, however short.
  auto flushPages = [&](bool force) {
    while (force ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.write(reinterpret_cast<const char*>(page.header), page.header_len);
      out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  };

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // The headers are flushed so that the audio begins on a fresh page, as the Vorbis mapping for
  // Ogg requires.
  flushPages(true);

  float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(samples.size()));
  std::memcpy(buffer[0], samples.data(), samples.size() * sizeof(float));
  vorbis_analysis_wrote(&dsp, static_cast<int>(samples.size()));
  vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    // No packet is taken here, because the bitrate calls below hand the packets out.
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      flushPages(false);
    }
  }
  // Writes the packets that did not fill a page, which for so short a tone may be much of the
  // sound.
  flushPages(true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  // The info goes last, since the encoder state cleared above refers to it.
  vorbis_info_clear(&info);
}

void sleepSeconds(float s) {
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(s * 1000)));
}

/// Waits until `done` holds, for at most a few seconds, since the device's thread may run late.
template <class Done>
bool eventually(Done done) {
  // A steady clock keeps the limit right even if the system time is changed meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    sleepSeconds(0.01f);
  }
  return true;
}

/// Sounds generated into a fresh folder, and the log collected.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wav = (folder / "press.wav").string();
    ogg = (folder / "basic.ogg").string();
    writeWav(wav, tone(0.1f));
    writeOgg(ogg, tone(0.1f));
    // Remembers the caller's driver. The optional stays empty if the variable was not set, and
    // `TearDown` then removes the variable rather than setting it to nothing.
    if (const char* driver = ::getenv("SDL_AUDIODRIVER")) savedDriver = driver;
    log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    // Closing comes first, while the folder with the sounds still exists. The sink must go as
    // well, because it holds a pointer to this fixture.
    Audio::instance().close();
    log::setSink({});
    files::setRoots({});
    if (savedDriver) {
      ::setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
  }
  static bool openDummy() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Returns the result instead of asserting, so that the caller's own `ASSERT_TRUE` can stop the
    // test.
    return Audio::instance().open();
  }

  testing_support::ScratchFolder folder{"audio-test"};
  std::string wav, ogg;
  std::vector<std::string> lines;
  std::optional<std::string> savedDriver;
};

TEST_F(AudioTest, WithoutASoundDeviceOneLineIsLoggedAndEveryCallIsHarmless) {
  ::setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  Audio& audio = Audio::instance();
  EXPECT_FALSE(audio.open());
  EXPECT_FALSE(audio.isOpen());
  audio.preloadEffect(wav);
  EXPECT_EQ(audio.playEffect(wav), 0u);
  audio.stopEffect(1);
  audio.stopAllEffects();
  audio.setEffectsVolume(0.5f);
  audio.playMusic(ogg);
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.pauseMusic();
  audio.resumeMusic();
  audio.setMusicVolume(0.5f);
  audio.stopMusic();
  // The failed `open` accounts for the one line. The calls after it must add nothing, or a machine
  // without sound would fill its log.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("No sound device"), std::string::npos) << lines[0];
}

TEST_F(AudioTest, MusicLoopsPausesResumesAndStops) {
  ASSERT_TRUE(openDummy());
  Audio& audio = Audio::instance();
  for (const std::string& track : {ogg, wav}) {
    SCOPED_TRACE(track);
    audio.playMusic(track);
    EXPECT_TRUE(audio.isMusicPlaying());
    sleepSeconds(0.3f);  // three times the track's length
    EXPECT_TRUE(audio.isMusicPlaying()) << "the music loops";
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // A paused track does not count as playing, so SDL_mixer is asked directly to tell a pause
    // from a stop.
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
  }
  audio.playMusic(ogg, false);
  EXPECT_TRUE(eventually([&] { return !audio.isMusicPlaying(); })) << "played once, it ends";

  audio.setMusicVolume(0.5f);
  // Passing -1 asks for the volume without changing it: half of 128 is 64.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  // A volume above the range is brought down to 1.
  audio.setMusicVolume(3);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 1);
  EXPECT_TRUE(lines.empty());
}

TEST_F(AudioTest, EffectsPlayOverOneAnotherAndStopByTheirIds) {
  ASSERT_TRUE(openDummy());
  Audio& audio = Audio::instance();
  audio.preloadEffect(wav);
  audio.preloadEffect(ogg);
  const uint32_t first = audio.playEffect(wav, true);
  const uint32_t second = audio.playEffect(ogg, true);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  // Channel -1 asks about all channels at once, and the answer is how many are playing. Both
  // effects loop, so the count cannot drop by itself between the checks.
  EXPECT_EQ(Mix_Playing(-1), 2);

  audio.stopEffect(first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // The freed channel goes to the next play; the old id must not stop it.
  const uint32_t third = audio.playEffect(wav, true);
  audio.stopEffect(first);
  audio.stopEffect(0);
  audio.stopEffect(12345);
  // The second and third effects remain. Had the stale first id been matched by its channel alone,
  // the third could have been stopped too.
  EXPECT_EQ(Mix_Playing(-1), 2);

  audio.setEffectsVolume(0.25f);
  // Asking for -1 channels changes nothing and returns the number there are.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    // 0.25 of 128 is 32, on idle channels as well as busy ones.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
  }
  audio.stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  // An id whose effect has already been stopped must be accepted quietly.
  audio.stopEffect(third);

  // A play that is not looped ends by itself. Sounds are found like every asset.
  files::setRoots({folder.string()});
  EXPECT_NE(audio.playEffect("basic.ogg"), 0u);
  EXPECT_TRUE(eventually([] { return Mix_Playing(-1) == 0; }));
  EXPECT_TRUE(lines.empty());
}

// Most of the game's sounds are MP3. The content tools encode them with LAME, which encodes this one.
TEST_F(AudioTest, Mp3PlaysAsMusicAndAsAnEffect) {
  if (std::system("lame --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "LAME is not installed";
  const std::string mp3 = (folder / "shoot1.mp3").string();
  writeWav(folder / "long.wav", tone(0.5f));
  // The encoder must succeed before anything is played, or the checks below would blame the player
  // for a missing file.
  ASSERT_EQ(std::system(("lame --quiet '" + (folder / "long.wav").string() + "' '" + mp3 + "'").c_str()), 0);
  ASSERT_TRUE(openDummy());
  Audio& audio = Audio::instance();
  audio.playMusic(mp3);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  EXPECT_NE(audio.playEffect(mp3), 0u);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // The message is built only if the check fails, so `front` is not called on an empty list.
  EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AudioTest, AMissingSoundIsLoggedOnceAndTheGamePlaysOn) {
  ASSERT_TRUE(openDummy());
  Audio& audio = Audio::instance();
  const std::string missing = (folder / "nowhere.mp3").string();
  const std::string broken = (folder / "broken.ogg").string();
  std::ofstream(broken) << "not a sound";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(audio.playEffect(missing), 0u);
    EXPECT_EQ(audio.playEffect(broken), 0u);
    audio.playMusic(missing);
    audio.playMusic(broken);
    EXPECT_FALSE(audio.isMusicPlaying());
  }
  // Three rounds of four failing calls make twelve failures, but only the first round logs. The
  // missing and the broken file each get one line as an effect and one as music.
  EXPECT_EQ(lines.size(), 4u) << "one line for each sound, effect or music";
  EXPECT_NE(audio.playEffect(wav), 0u);
}

}  // namespace
}  // namespace engine
