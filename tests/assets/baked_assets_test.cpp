// Every baked asset, loaded through the engine's own loaders as the game loads it: a picture, font,
// frame or file that one asset names and the bake did not make fails here, naming the asset.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/assets/plist.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/font_face.h"
#include "engine/render/offscreen_gl.h"
#include "engine/render/particle_config.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "support/scratch_folder.h"
#include "tinyxml2.h"
#include "tools/contact/asset_index.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;
constexpr float kRigStep = 0.1f;  // seconds between the poses a rig's animation is stepped through

// Empties the director and the caches, so that a path loaded under one asset root is read anew
// under the next instead of being answered from memory. The two tests use different roots.
void forgetEverything() {
  Director::instance().reset();
  layouts::clearCache();
  armatures::clear();
  rigs::clearCache();
  SpriteFrameCache::instance().clear();
  TextureCache::instance().clear();
  BitmapFont::clearCache();
  FontFace::clearCache();
  ParticleConfig::clearCache();
}

/// Loads what `load` loads, and notes what went wrong under the asset's name.
void attempt(std::vector<std::string>& problems, const std::string& asset,
             const std::function<void()>& load) {
  // One broken asset must not hide the rest: the exception becomes a line such as `Lost.plist:
  // ...` and the caller goes on to the next asset. Only exceptions derived from `std::exception`
  // are caught.
  try {
    load();
  } catch (const std::exception& error) {
    problems.push_back(asset + ": " + error.what());
  }
}

// Gives each layout a scene of its own on a reset director, with a fixed frame size of 800 by
// 1280, so nothing left by the previous layout takes part. The tick of 0 runs the director once
// after the replacement without moving time on.
Ref<Scene> freshScene() {
  Director& director = Director::instance();
  director.reset();
  director.setFrameSize({800, 1280});
  Ref<Scene> scene = Scene::create();
  director.replaceScene(scene);
  director.tick(0);
  return scene;
}

void playLayout(const std::string& path) {
  Ref<LayoutRoot> root = layouts::createNode(path);
  Ref<Timeline> timeline = layouts::createTimeline(path);
  freshScene()->addChild(root);
  root->runAction(timeline);
  timeline->play(0, false);
  // Both ends are included: a timeline of length 30 gets 31 ticks of a sixtieth of a second, and
  // one of length 0 still gets one.
  for (int frame = 0; frame <= timeline->length(); ++frame) Director::instance().tick(kFrame);
}

void stepRig(RigNode& rig, float duration) {
  // Steps up to or past the end: a duration of 0.25 gives updates at t = 0, 0.1 and 0.2, which add
  // up to 0.3 seconds. A duration of 0 still gives one update, so a single-pose animation is posed
  // too.
  for (float t = 0; t <= duration; t += kRigStep) rig.update(kRigStep);
}

void playArmature(const assets::ArmatureFiles& files) {
  armatures::addFile(files.picture, files.sheet, files.rig);
  // The armature is created by name, and the name is the rig's file name without folder or
  // extension: `Animations/bird/bird.ExportJson` gives `bird`. Its files must be added first.
  const std::string name = fs::path(files.rig).stem().string();
  Ref<Armature> armature = Armature::create(name);
  for (size_t i = 0; i < armature->rig().animations.size(); ++i) {
    armature->play(static_cast<int>(i), 0.0f, false);
    stepRig(*armature, armature->rig().animations[i].duration);
  }
}

// Creating the skeleton is only the first half of the check; each animation is then set by name,
// without looping, and stepped through for its full duration, so a fault met only while posing is
// reported as well.
void playSkeleton(const assets::SkeletonFiles& files) {
  Ref<Skeleton> skeleton = Skeleton::create(files.rig, files.atlas);
  for (const RigAnimation& animation : skeleton->rig().animations) {
    skeleton->setAnimation(0, animation.name, false);
    stepRig(*skeleton, animation.duration);
  }
}

void readTable(const std::string& path) {
  // Property lists go through the engine's own reader; a table with another extension only has to
  // parse as XML.
  if (fs::path(path).extension() == ".plist") {
    plist::read(path);
    return;
  }
  tinyxml2::XMLDocument document;
  // When the path resolves to nothing, it is tried as given. The load then fails in the ordinary
  // way and the error carries the asset's path.
  if (document.LoadFile(files::resolve(path).value_or(path).c_str()) != tinyxml2::XML_SUCCESS) {
    throw AssetError(path, document.ErrorStr());
  }
}

void decodeSound(const std::string& path) {
  // SDL_mixer converts the sound to the format of the open device, so this needs the audio that
  // `SetUpTestSuite` opens.
  Mix_Chunk* chunk = Mix_LoadWAV(files::resolve(path).value_or(path).c_str());
  if (!chunk) throw AssetError(path, std::string("does not decode: ") + Mix_GetError());
  Mix_FreeChunk(chunk);
}

/// Compiles a fragment shader with the GL driver, when there is one.
void compileShader(const std::string& path) {
  Ref<ShaderProgram> program = ShaderProgram::fromFragmentFile(path);
  // An empty error text means that the offscreen context came up. Without one, the test still
  // builds the program object from the file but doesn't ask for its handle, so a machine with no
  // GL driver can run the suite.
  if (testing::OffscreenGl::shared(64, 64).error().empty()) program->handle();
}

/// Loads every asset under `root`; returns one line for each that fails, naming it.
std::vector<std::string> loadEverything(const std::string& root) {
  // The caches are cleared before the new root is set, so nothing kept from an earlier root can
  // stand in for a file that this one lacks.
  forgetEverything();
  files::setRoots({root});
  const assets::AssetIndex index = assets::indexAssets(root);
  std::vector<std::string> problems;
  auto each = [&problems](const std::vector<std::string>& paths,
                          const std::function<void(const std::string&)>& load) {
    // Each path gets its own `attempt`, so a list with two broken files yields two lines.
    for (const std::string& path : paths) attempt(problems, path, [&] { load(path); });
  };
  each(index.pictures, [](const std::string& p) { TextureCache::instance().get(p); });
  each(index.sheets, [](const std::string& p) { SpriteFrameCache::instance().addSpriteFrames(p); });
  each(index.bitmapFonts, [](const std::string& p) { BitmapFont::load(p); });
  // The face is also asked for one size, 24, so the check goes further than loading the file.
  each(index.fontFaces, [](const std::string& p) { FontFace::load(p)->atSize(24); });
  each(index.particles, [](const std::string& p) {
    // The texture's name is taken relative to the particle file's folder: `Plists/spark.plist`
    // naming `gone.png` asks for `gone.png` in `Plists`.
    TextureCache::instance().get(files::directoryOf(p) + ParticleConfig::load(p)->texture);
  });
  each(index.tables, readTable);
  each(index.shaders, compileShader);
  each(index.sounds, decodeSound);
  for (const assets::ArmatureFiles& armature : index.armatures) {
    attempt(problems, armature.rig, [&] { playArmature(armature); });
  }
  for (const assets::SkeletonFiles& skeleton : index.skeletons) {
    attempt(problems, skeleton.rig, [&] { playSkeleton(skeleton); });
  }
  // After the armatures, which layouts place by name.
  each(index.layouts, playLayout);
  // Leaves nothing loaded from this root for the next test in the same process.
  forgetEverything();
  return problems;
}

// Opens the audio device once for the whole suite, because decoding sounds depends on it, and
// keeps the outcome in `audioOpen_` for a test to assert on; the set-up itself fails nothing.
class BakedAssets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The last argument, 0, keeps a driver already chosen in the environment. Otherwise SDL's
    // dummy driver is used, which needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    audioOpen_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  }
  static void TearDownTestSuite() {
    if (audioOpen_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  static bool audioOpen_;
};
bool BakedAssets::audioOpen_ = false;

TEST_F(BakedAssets, EveryBakedAssetLoadsThroughTheEngine) {
  ASSERT_TRUE(audioOpen_) << "no sound device to decode with: " << Mix_GetError();
  const std::string root = QUINTARO_ASSETS_DIR;
  ASSERT_TRUE(fs::is_directory(root)) << root << " is missing: bake first (the `assets` target)";
  files::setRoots({root});
  // An empty index would give no problems and let the test pass without loading anything, so at
  // least one picture is required.
  EXPECT_FALSE(assets::indexAssets(root).pictures.empty());
  for (const std::string& problem : loadEverything(root)) ADD_FAILURE() << problem;
}

/// A scratch asset root, written file by file.
class ScratchAssets {
 public:
  void write(const std::string& path, const std::string& text) const {
    // Paths such as `CSBs/Good.csb` name folders that don't exist yet, and an output stream
    // doesn't create them.
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary) << text;
  }
  /// A picture of one white pixel.
  void writePicture(const std::string& path) const {
    fs::create_directories((root_ / path).parent_path());
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixel, nullptr, 0xffffffff);
    IMG_SavePNG(pixel, (root_ / path).c_str());
    SDL_FreeSurface(pixel);
  }
  std::string root() const { return root_.string(); }

 private:
  testing_support::ScratchFolder root_{"assets-test"};
};

// Builds a sheet with one frame, `dot.png`, of 1 by 1 at the origin, which fits the one-pixel
// picture that `writePicture` makes. Only the texture's name varies, so a sheet is broken just by
// naming a picture that was never written.
std::string sheet(const std::string& texture) {
  return "<plist version=\"1.0\"><dict><key>texture</key><string>" + texture +
         "</string><key>frames</key><dict><key>dot.png</key><dict><key>x</key><integer>0</integer>"
         "<key>y</key><integer>0</integer><key>width</key><integer>1</integer><key>height</key>"
         "<integer>1</integer></dict></dict></dict></plist>";
}

// Writes six assets that each name something absent, beside intact ones, and expects a report for
// exactly those six. `gone.png` and `fonts/nothere.fnt` are never written.
TEST_F(BakedAssets, ADanglingReferenceFailsNamingTheAssetThatHoldsIt) {
  ScratchAssets scratch;
  scratch.writePicture("dot.png");
  scratch.write("Good.plist", sheet("dot.png"));
  scratch.write("Lost.plist", sheet("gone.png"));
  scratch.write("fonts/lost.fnt", "font 1\npicture gone.png\nline-height 10\n");
  scratch.write(
      "CSBs/Good.csb",
      R"({"sheets": ["Good.plist"], "root": {"children": [{"type": "sprite", "picture": "dot.png"}]}})");
  scratch.write("CSBs/Lost.csb",
                R"({"root": {"children": [{"type": "sprite", "name": "Sprite_1", "picture": "gone.png"}]}})");
  scratch.write(
      "CSBs/LostFont.csb",
      R"({"root": {"children": [{"type": "bitmapText", "font": "fonts/nothere.fnt", "text": "1"}]}})");
  // The bird's sheet and picture are intact, so the one thing missing is the attachment
  // `bird/gone.png`, and the report must name the rig that holds it.
  scratch.write("Animations/bird/bird0.plist", sheet("bird0.png"));
  scratch.writePicture("Animations/bird/bird0.png");
  scratch.write(
      "Animations/bird/bird.ExportJson",
      R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body",
                    "attachments": {"body": {"picture": "bird/gone.png"}}}], "animations": [{"name": "daiji"}]})");
  scratch.write(
      "Plists/spark.plist",
      "<plist version=\"1.0\"><dict><key>texture</key><string>gone.png</string><key>maxParticles</key>"
      "<integer>5</integer><key>life</key><real>1</real></dict></plist>");

  std::vector<std::string> problems = loadEverything(scratch.root());
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  for (const char* asset : {"Lost.plist", "fonts/lost.fnt", "CSBs/Lost.csb", "CSBs/LostFont.csb",
                            "Animations/bird/bird.ExportJson", "Plists/spark.plist"}) {
    // The colon belongs to the search because `attempt` puts it right after the asset's path; a
    // path merely mentioned inside another asset's error, without that ending, doesn't count.
    EXPECT_NE(all.find(std::string(asset) + ": "), std::string::npos) << asset << " is not reported in:\n"
                                                                      << all;
  }
  // The exact count catches false alarms: a line for `Good.plist`, `CSBs/Good.csb` or the bird's
  // sheet would make it more than six.
  EXPECT_EQ(problems.size(), 6u) << all;
}

}  // namespace
}  // namespace engine
