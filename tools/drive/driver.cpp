/*
 * Plays the game from text commands, with no one at the screen, in steps of a sixtieth of a
 * second. A line is split into words, sent to the method for its command, and comes back as an
 * answer; a refusal or an exception on the way becomes an answer with an error. Game time stands
 * still between commands: it moves on when a command runs frames, and the clock the game reads is
 * worked out from the count of those frames. Touches and keys go in through the engine's own
 * dispatcher, and many commands only queue an effect that later frames show. The constructor puts
 * the clock, random seed, SDK recorder and renderer in place before the game launches, and the
 * destructor takes them down in an order that matters.
 */
#include "drive/driver.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <exception>
#include <iomanip>
#include <random>
#include <sstream>

#include "core/services/animation_pool.h"
#include "drive/command_words.h"
#include "drive/scene_walk.h"
#include "drive/sdk_recorder.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/dispatcher.h"
#include "engine/java/bridge.h"
#include "engine/render/gles_backend.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/shown.h"
#include "engine/store/store.h"
#include "host/start_error.h"

namespace drive {
namespace {

constexpr float kStep = 1.0f / kFramesPerSecond;
constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr double kDefaultUntilSeconds = 30;

// Any run of blanks parts two words, so the spacing is lost here; `set` goes back to the raw line
// for its text. A blank line gives no words.
std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

Answer valueOf(const std::optional<engine::Store::Value>& value) {
  if (!value) return nullptr;
  return std::visit(
      [](const auto& held) -> Answer {
        using T = std::decay_t<decltype(held)>;
        // Bytes become an array of numbers, one for each byte; the other kinds of value convert to
        // an answer by themselves.
        if constexpr (std::is_same_v<T, engine::Store::Bytes>) {
          Answer bytes = Answer::array();
          for (uint8_t byte : held) bytes.push_back(byte);
          return bytes;
        } else {
          return held;
        }
      },
      *value);
}

/// The rest of `line` after its first `count` words, as typed (a text may hold spaces).
std::string_view restAfterWords(std::string_view line, size_t count) {
  // Each round steps over the blanks and then over one word. For `set name text two  words` and a
  // count of 3, `at` ends just behind `text`, and the result is `two  words` with its inner blanks
  // kept. A line that ends with the last counted word gives an empty text.
  size_t at = 0;
  for (size_t word = 0; word < count; ++word) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string_view::npos) return {};
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string_view::npos) return {};
  std::string_view rest = line.substr(at);
  // Trailing blanks go, and so does the carriage return of a line that ends in CRLF.
  return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

}  // namespace

double number(const std::string& word, const char* what) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so `12x` is refused although 12 was read. `from_chars` also
  // reads `inf` and `nan`, which the last test keeps out of the frame counts and coordinates
  // worked out from the result.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw Refusal{std::string(what) + " must be a number, not '" + word + "'"};
  }
  return value;
}

// The counts include the command itself: `wait SECONDS` is exactly 2 words.
void expectWords(const std::vector<std::string>& words, size_t least, size_t most, const char* usage) {
  if (words.size() < least || words.size() > most) throw Refusal{std::string("usage: ") + usage};
}

Answer ok() {
  return Answer{{"ok", true}};
}

engine::Scene& runningScene() {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (!scene) throw Refusal{"no scene is running"};
  return *scene;
}

std::optional<int64_t> parseLocalTime(std::string_view text) {
  std::tm local{};
  std::istringstream in{std::string(text)};
  in >> std::get_time(&local, "%Y-%m-%dT%H:%M:%S");
  // Anything left after the seconds, such as a zone letter, makes the text invalid. `fail` is
  // asked first because `peek` at the end of the stream can set the fail bit itself.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  // A negative value has `mktime` find out whether summer time applies. The zero from the
  // initialiser would mean standard time, an hour off for a summer date.
  local.tm_isdst = -1;
  std::time_t seconds = std::mktime(&local);
  if (seconds == -1) return std::nullopt;
  return static_cast<int64_t>(seconds) * kMicrosPerSecond;
}

Driver::Driver(const Options& options, std::unique_ptr<engine::Application> app) : options_(options) {
  // The real time is read once at most, before the source below takes over the clock; from then on
  // only frames and the `clock` command move it.
  launchMicros_ = options.clockMicros.value_or(engine::clock::nowMicros());
  engine::clock::setSource([this] {
    // The time is worked out anew from the frame count, multiplying before dividing, so rounding
    // never adds up: frames 1, 2 and 3 give 16666, 33333 and 50000 microseconds. Adding a rounded
    // step each time would drift.
    return launchMicros_ + clockOffsetMicros_ +
           static_cast<int64_t>(frames_) * kMicrosPerSecond / kFramesPerSecond;
  });
  seed_ = options.seed.value_or(std::random_device{}());
  engine::random::seed(seed_);
  // A seed picked here is logged, so that the run can be repeated by passing it as an option.
  if (!options.seed) engine::log::info("Driving with seed {}", seed_);
  auto recorder = std::make_unique<SdkRecorder>();
  // The bridge takes ownership of the recorder, so this plain pointer is good only until another
  // bridge is installed, which the destructor does.
  sdk_ = recorder.get();
  engine::java::install(std::move(recorder));

  // Textures come in the order they were asked for, so that a run repeats.
  engine::TextureCache::instance().setCompletion(engine::TextureCache::Completion::RequestOrder);
  engine::Director::instance().setFrameSize(
      {static_cast<float>(options.size.width), static_cast<float>(options.size.height)});
  // Sound calls run as in the game, on a device that plays nothing.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> roots;
  if (!options.assets.empty()) roots.push_back(options.assets);
  roots.insert(roots.end(), options.bakedAssets.begin(), options.bakedAssets.end());
  // Read now because `app` is moved into the session next and is null afterwards, while the window
  // still needs these attributes.
  engine::SurfaceAttributes surface = app->surfaceAttributes();
  session_ = std::make_unique<host::Session>(host::Session::Setup{.save = options.save, .assetRoots = roots},
                                             std::move(app));
  // Without this option there is no window and no backend; the game runs all the same, and
  // `screenshot` is refused.
  if (options.render) {
    // SDL picks its video driver when the subsystem starts, so the variable has to be set before
    // that.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw host::StartError(std::string("cannot draw off screen: ") + SDL_GetError() + ".");
    }
    window_ = std::make_unique<host::GlWindow>(host::GlWindow::Options{.title = "Quintaro",
                                                                       .width = options.size.width,
                                                                       .height = options.size.height,
                                                                       .shown = false,
                                                                       .surface = surface});
    backend_ = std::make_unique<engine::GlesBackend>(options.size.width, options.size.height);
    engine::Director::instance().setBackend(backend_.get());
  }
  session_->launch();
  // One frame is run before the first command, so `frames_` starts from 1 for a script.
  frame();
}

Driver::~Driver() {
  // The session goes first, while the clock, the SDK recorder and the backend that the game may
  // still use are in place. The director lets go of the backend before it is freed, and the
  // backend goes before the window it draws to. The clock's source captures `this`, so it must be
  // cleared before the driver is gone. SDL closes last, when nothing made with it is left.
  session_.reset();
  engine::Director::instance().setBackend(nullptr);
  backend_.reset();
  window_.reset();
  engine::clock::setSource({});
  engine::java::install(nullptr);
  SDL_Quit();
}

// The count rises after the step, so the game sees the frame's starting time all through it.
void Driver::frame() {
  session_->frame(kStep);
  ++frames_;
}

void Driver::runFrames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

Answer Driver::run(std::string_view line) {
  std::vector<std::string> words = split(line);
  // A blank line answers an empty object and leaves `allOk_` alone, so it does not count as a
  // failure.
  if (words.empty()) return Answer::object();
  Answer answer;
  try {
    answer = dispatch(words, line);
  } catch (const Refusal& refusal) {
    // A refusal leaves the driver usable, so only the answer tells of it, and the command's name
    // is put in front. `Refusal` does not derive from `std::exception`, which is why it needs its
    // own handler.
    answer = Answer{{"ok", false}, {"error", words.front() + ": " + refusal.message}};
  } catch (const std::exception& failure) {
    // The game itself failed; its state cannot be trusted any more.
    broken_ = true;
    answer = Answer{{"ok", false}, {"error", failure.what()}};
  }
  // An answer without an `ok` counts as failed. The flag is only ever cleared here, so one failure
  // marks the whole run.
  if (!answer.value("ok", false)) allOk_ = false;
  return answer;
}

// The raw line comes along for `set`, whose text may hold blanks that the words have lost.
Answer Driver::dispatch(const std::vector<std::string>& words, std::string_view line) {
  const std::string& command = words.front();
  auto& input = engine::input::Dispatcher::instance();
  if (command == "wait") return wait(words);
  if (command == "until") return until(words);
  if (command == "tap") return tap(words);
  if (command == "down" || command == "move" || command == "up") return touch(words);
  if (command == "back") {
    expectWords(words, 1, 1, "back");
    // Press and release come with no frame between them, and none after; a script waits to see
    // what they lead to.
    input.keyPressed(engine::input::Key::Back);
    input.keyReleased(engine::input::Key::Back);
    return ok();
  }
  if (command == "background" || command == "foreground") {
    expectWords(words, 1, 1, "background | foreground");
    if (command == "background") {
      session_->toBackground();
    } else {
      session_->toForeground();
    }
    return ok();
  }
  if (command == "clock") return clock(words);
  if (command == "get") return get(words);
  if (command == "set") return set(words, line);
  if (command == "tree") return tree();
  if (command == "screenshot") return screenshot(words);
  if (command == "stats") return stats();
  if (command == "sdk") return sdk_->command(words);
  if (command == "level") return level(words);
  if (command == "shoot") return shoot(words);
  if (command == "autoplay") return autoplay(words);
  if (command == "state") return state();
  if (command == "gift") return gift(words);
  if (command == "monkey") return monkey(words);
  throw Refusal{"no such command"};
}

Answer Driver::wait(const std::vector<std::string>& words) {
  expectWords(words, 2, 2, "wait SECONDS");
  double seconds = number(words[1], "SECONDS");
  if (seconds < 0) throw Refusal{"SECONDS must not be negative"};
  // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, while 0.008 s is 0.48 and
  // runs none.
  runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
  return ok();
}

Answer Driver::until(const std::vector<std::string>& words) {
  expectWords(words, 2, 3, "until CLASS [SECONDS]");
  const std::string& what = words[1];
  double limit = words.size() == 3 ? number(words[2], "SECONDS") : kDefaultUntilSeconds;
  // `ready` is no class on screen but a state of the board, and it also has the rules of play
  // checked.
  if (what == "ready") return untilReady(limit);
  int most = static_cast<int>(std::lround(limit * kFramesPerSecond));
  // Looks before running a frame, so something already shown answers 0 seconds and a limit of 0
  // still gets one look. The default of 30 s allows 1800 frames.
  for (int run = 0;; ++run) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    // A moment without a running scene counts as not shown yet, where `runningScene` would refuse
    // the command.
    if (scene && engine::showing(*scene).has(what)) {
      return Answer{{"ok", true}, {"seconds", static_cast<double>(run) / kFramesPerSecond}};
    }
    if (run >= most) break;
    frame();
  }
  throw Refusal{what + " was not shown within " + fmt::format("{:g}", limit) + " s"};
}

// Three words are coordinates and two are a node's path; callers check first that there are two or
// three, since `words[1]` is read without a test. A path is looked up among the nodes visible now,
// and gives the node's centre.
engine::Vec2 Driver::touchPoint(const std::vector<std::string>& words) {
  if (words.size() == 3) {
    return {static_cast<float>(number(words[1], "X")), static_cast<float>(number(words[2], "Y"))};
  }
  engine::Scene& scene = runningScene();
  auto nodes = visibleNodes(scene);
  const ShownNode* found = findByPath(nodes, words[1]);
  if (!found) throw Refusal{"no visible node is named " + words[1]};
  return screenCentre(scene, *found->node);
}

Answer Driver::tap(const std::vector<std::string>& words) {
  expectWords(words, 2, 3, "tap X Y | tap NAME/NAME");
  tapAt(touchPoint(words));
  return ok();
}

void Driver::tapAt(engine::Vec2 point) {
  auto& input = engine::input::Dispatcher::instance();
  input.touchDown(point);
  // The frame between lets the game see the finger held down. None follows the release, so its
  // effect shows with the next frames that are run.
  frame();
  input.touchUp(point);
}

// Runs no frames at all, so a script puts a `wait` between `down`, `move` and `up` to let the game
// see each of them.
Answer Driver::touch(const std::vector<std::string>& words) {
  expectWords(words, 2, 3, "down X Y | move X Y | up X Y, or NAME/NAME in place of X Y");
  engine::Vec2 point = touchPoint(words);
  auto& input = engine::input::Dispatcher::instance();
  if (words[0] == "down") {
    input.touchDown(point);
  } else if (words[0] == "move") {
    input.touchMove(point);
  } else {
    input.touchUp(point);
  }
  return ok();
}

Answer Driver::clock(const std::vector<std::string>& words) {
  expectWords(words, 2, 2, "clock SECONDS");
  // Offsets add up and may be negative: `clock 3600` twice puts the game two hours ahead. No frame
  // runs, so game time jumps without the play in between.
  clockOffsetMicros_ += static_cast<int64_t>(std::llround(number(words[1], "SECONDS") * kMicrosPerSecond));
  return ok();
}

Answer Driver::get(const std::vector<std::string>& words) {
  expectWords(words, 2, 2, "get KEY");
  // A key that is not stored is no error: it answers `ok` with a null value.
  return Answer{{"ok", true}, {"value", valueOf(engine::Store::current().find(words[1]))}};
}

Answer Driver::set(const std::vector<std::string>& words, std::string_view line) {
  // Three words are enough for a text alone, where they store an empty one: `set KEY text`.
  if (words.size() < 4 && !(words.size() == 3 && words[2] == "text")) {
    throw Refusal{"usage: set KEY int|bool|text VALUE"};
  }
  const std::string& key = words[1];
  const std::string& type = words[2];
  engine::Store& store = engine::Store::current();
  if (type == "text") {
    store.setText(key, restAfterWords(line, 3));
  } else if (words.size() != 4) {
    throw Refusal{"usage: set KEY int|bool|text VALUE"};
  } else if (type == "int") {
    int value = 0;
    const std::string& word = words[3];
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Fractions, trailing letters and values beyond 32 bits all end here, before the store is
    // touched.
    if (error != std::errc() || end != word.data() + word.size()) {
      throw Refusal{"an int must be a whole number within 32 bits, not '" + word + "'"};
    }
    store.setInt(key, value);
  } else if (type == "bool") {
    if (words[3] != "true" && words[3] != "false" && words[3] != "1" && words[3] != "0") {
      throw Refusal{"a bool is true, false, 1 or 0, not '" + words[3] + "'"};
    }
    store.setBool(key, words[3] == "true" || words[3] == "1");
  } else {
    throw Refusal{"the type is int, bool or text, not '" + type + "'"};
  }
  // Reached only once a value was accepted, as each refusal above throws first; a refused `set`
  // therefore commits nothing.
  store.commit();
  return ok();
}

Answer Driver::tree() {
  engine::Scene& scene = runningScene();
  Answer nodes = Answer::array();
  for (const ShownNode& shown : visibleNodes(scene)) {
    // The box is x, y, width and height, in that order. A node that shows no text has no `text`
    // key, not an empty one.
    Answer node{
        {"path", shown.path},
        {"box", {shown.box.origin.x, shown.box.origin.y, shown.box.size.width, shown.box.size.height}}};
    if (!shown.text.empty()) node["text"] = shown.text;
    nodes.push_back(std::move(node));
  }
  return Answer{{"ok", true}, {"nodes", std::move(nodes)}};
}

Answer Driver::screenshot(const std::vector<std::string>& words) {
  expectWords(words, 2, 2, "screenshot FILE");
  if (!backend_) throw Refusal{"needs --render"};
  int width = 0, height = 0;
  std::vector<uint8_t> pixels = backend_->readPixels(width, height);
  // The surface borrows the pixels without copying them, so `pixels` must live until the surface
  // is freed. A row is `width * 4` bytes, one for each of red, green, blue and alpha.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw Refusal{SDL_GetError()};
  int saved = IMG_SavePNG(surface, words[1].c_str());
  SDL_FreeSurface(surface);
  if (saved != 0) throw Refusal{"cannot write " + words[1] + ": " + IMG_GetError()};
  return ok();
}

// `frames` includes the one run at launch. The draw calls are those of the director's current draw
// list, not a total over the run.
Answer Driver::stats() {
  return Answer{{"ok", true},
                {"nodes", engine::Node::aliveCount()},
                {"drawCalls", engine::Director::instance().drawList().drawCalls()},
                {"textureBytes", engine::TextureCache::instance().totalBytes()},
                {"effectsInUse", quintaro::AnimationPool::getInstance().inUseCount()},
                {"frames", frames_}};
}

}  // namespace drive
