// The contact sheet: renders every baked picture, sheet frame and bitmap font, and a strip of frames
// from every layout timeline and rig animation, through the engine's own loaders and its GL ES 2
// backend off screen, into labelled pages (build/contact/*.png) to be looked at.

#include <SDL.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <type_traits>

#include "asset_index.h"
#include "engine/animation/armature.h"
#include "engine/animation/layout.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/render/gles_backend.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "pages.h"

namespace engine::contact {
namespace {

constexpr int kFramesPerStrip = 8;
constexpr float kLayoutCellHeight = 300;
constexpr float kRigCellHeight = 180;
constexpr float kCloseUpCellHeight = 1000;  // with `--only`: a few assets, drawn large
constexpr float kFontSampleWidth = 600;
constexpr char kLabelFont[] = "fonts/COCON.OTF";
constexpr char kFontSample[] = "0123456789 +-x/:%. f Aa";
constexpr Color4F kPageColour{0.80f, 0.83f, 0.86f,
                              1};  // mid grey-blue: white captions and dark ink both show

/// What to draw: every asset, or a close-up of those whose label holds `only`.
struct Choice {
  // Empty by default, and an empty text is found in every label, so `keeps` then accepts
  // everything.
  std::string only;
  int frames = kFramesPerStrip;  // frames a strip shows

  bool keeps(const std::string& label) const { return label.find(only) != std::string::npos; }
  float cellHeight(float usual) const { return only.empty() ? usual : kCloseUpCellHeight; }
};

// A strip is judged by its title alone and is kept or dropped whole, so the labels of its cells,
// such as "frame 14", play no part in the filter.
template <typename Item>
std::vector<Item> kept(std::vector<Item> items, const Choice& choice) {
  std::erase_if(items, [&choice](const Item& item) {
    if constexpr (std::is_same_v<Item, Strip>) {
      return !choice.keeps(item.title);
    } else {
      return !choice.keeps(item.label);
    }
  });
  return items;
}

// Each cell carries a function that makes its node, so building and filtering the list loads no
// picture. The functions capture by value because they outlive the loop variables.
std::vector<Cell> pictureCells(const assets::AssetIndex& index) {
  std::vector<Cell> cells;
  for (const std::string& picture : index.pictures) {
    cells.push_back({picture, [picture] { return Ref<Node>(Sprite::create(picture)); }});
  }
  for (const std::string& sheet : index.sheets) {
    for (const std::string& frame : assets::sheetFrameNames(sheet)) {
      cells.push_back({fmt::format("{} : {}", sheet, frame),
                       [frame] { return Ref<Node>(Sprite::createWithFrameName(frame)); }});
    }
  }
  return cells;
}

std::vector<Cell> fontCells(const assets::AssetIndex& index) {
  std::vector<Cell> cells;
  for (const std::string& font : index.bitmapFonts) {
    cells.push_back({font, [font] {
                       return Ref<Node>(
                           Label::createWithBitmapFont(font, kFontSample, TextAlign::Left, kFontSampleWidth));
                     }});
  }
  return cells;
}

/// The frame of the `i`th of `count` cells of a strip, evenly from 0 to `length`.
float stripPoint(int i, int count, float length) {
  // With 8 cells and a length of 70 the points are 0, 10, 20 and so on to 70, both ends included.
  // A single cell shows the end, which also avoids dividing by zero.
  return count > 1 ? length * static_cast<float>(i) / static_cast<float>(count - 1) : length;
}

std::vector<Strip> layoutStrips(const assets::AssetIndex& index, int frames) {
  std::vector<Strip> strips;
  for (const std::string& layout : index.layouts) {
    // This timeline serves only to read the length; each cell makes its own below, so no two cells
    // share a playing state.
    const int length = layouts::createTimeline(layout)->length();
    Strip strip{fmt::format("{} ({} frames)", layout, length), {}};
    for (int i = 0; i < frames; ++i) {
      // Rounded to whole frames: for a length of 100 and 8 cells the second is 14 (from 14.29) and
      // the third 29 (from 28.57). A timeline shorter than the strip repeats frames: length 3
      // gives 0, 0, 1, 1, 2, 2, 3, 3.
      const auto frame = static_cast<int>(std::lround(stripPoint(i, frames, static_cast<float>(length))));
      strip.cells.push_back({fmt::format("frame {}", frame), [layout, frame] {
                               Ref<LayoutRoot> root = layouts::createNode(layout);
                               Ref<Timeline> timeline = layouts::createTimeline(layout);
                               // The timeline is attached to the node before it is paused, so the
                               // chosen frame is applied to this cell's own tree.
                               root->runAction(timeline);
                               timeline->pauseAt(frame);
                               return Ref<Node>(root);
                             }});
    }
    strips.push_back(std::move(strip));
  }
  return strips;
}

/// A strip for each animation of a rig; `create` makes the rig posed at a time of an animation.
template <typename Create>
void rigStrips(std::vector<Strip>& strips, const std::string& file, const RigData& rig, int frames,
               Create create) {
  for (size_t a = 0; a < rig.animations.size(); ++a) {
    const RigAnimation& animation = rig.animations[a];
    Strip strip{fmt::format("{} : {} ({:.2f} s)", file, animation.name, animation.duration), {}};
    for (int i = 0; i < frames; ++i) {
      const float time = stripPoint(i, frames, animation.duration);
      // Only the index and the time are kept, not a reference to `animation`: callers pass rig
      // data that need not live longer than this call.
      strip.cells.push_back({fmt::format("{:.2f} s", time), [create, a, time] { return create(a, time); }});
    }
    strips.push_back(std::move(strip));
  }
}

std::vector<Strip> rigStripsOf(const assets::AssetIndex& index, int frames) {
  std::vector<Strip> strips;
  for (const assets::ArmatureFiles& files : index.armatures) {
    // Registered before any cell is made, since `Armature::create` below is given only a name.
    // That name is the rig file's stem: "Animations/pop/pop.ExportJson" becomes "pop".
    armatures::addFile(files.picture, files.sheet, files.rig);
    const std::string name = std::filesystem::path(files.rig).stem().string();
    rigStrips(strips, files.rig, *rigs::load(files.rig), frames, [name](size_t a, float time) {
      Ref<Armature> armature = Armature::create(name);
      armature->play(static_cast<int>(a), 0.0f, false);
      // A single update by the whole time takes the fresh armature from the start of the animation
      // to the pose wanted, so cells do not depend on one another or on drawing order.
      armature->update(time);
      return Ref<Node>(armature);
    });
  }
  for (const assets::SkeletonFiles& files : index.skeletons) {
    rigStrips(strips, files.rig, *rigs::load(files.rig), frames, [files](size_t a, float time) {
      Ref<Skeleton> skeleton = Skeleton::create(files.rig, files.atlas);
      // A skeleton's animation is chosen by name, so the index is looked up in the skeleton's own
      // rig.
      skeleton->setAnimation(0, skeleton->rig().animations[a].name, false);
      skeleton->update(time);
      return Ref<Node>(skeleton);
    });
  }
  return strips;
}

/// Makes the pages; returns how many were written.
int drawAll(const std::string& assetsRoot, const std::string& out, const Choice& choice) {
  // The roots come first because indexing reads fonts and property lists through the engine's
  // loaders. The sheets are then cached before any cell asks for a frame by name.
  files::setRoots({assetsRoot});
  const assets::AssetIndex index = assets::indexAssets(assetsRoot);
  for (const std::string& sheet : index.sheets) SpriteFrameCache::instance().addSpriteFrames(sheet);
  PageWriter writer(out, kLabelFont);
  // The filter runs on finished lists, so with `--only` every asset is still indexed and every rig
  // loaded; only the drawing is cut down.
  int pages = writer.grid("pictures", kept(pictureCells(index), choice));
  pages += writer.grid("fonts", kept(fontCells(index), choice));
  pages += writer.strips("rigs", kept(rigStripsOf(index, choice.frames), choice),
                         choice.cellHeight(kRigCellHeight));
  pages += writer.strips("layouts", kept(layoutStrips(index, choice.frames), choice),
                         choice.cellHeight(kLayoutCellHeight));
  return pages;
}

int run(const std::string& assetsRoot, const std::string& out, const Choice& choice) {
  // The last argument 0 leaves a value already in the environment alone, so another video driver
  // can be chosen from outside. It must be set before `SDL_Init`, which picks the driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "contact: no video: " << SDL_GetError() << "\n";
    return 1;
  }
  // SDL applies these attributes when a window and its context are created, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const int width = static_cast<int>(PageWriter::kWidth), height = static_cast<int>(PageWriter::kHeight);
  SDL_Window* window =
      SDL_CreateWindow("contact", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  // A failed window gives a null context too, so the one check below covers both failures, and
  // `SDL_GetError` tells which it was.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::cerr << "contact: no GL ES 2 context: " << SDL_GetError() << "\n";
    return 1;
  }
  int status = 0;
  {
    // The backend lives in its own block so that it is destroyed while the GL context still
    // exists; the context is deleted only after the block.
    GlesBackend backend(width, height);
    Director& director = Director::instance();
    director.setFrameSize({PageWriter::kWidth, PageWriter::kHeight});
    director.setDesignWidth(PageWriter::kWidth);
    director.setClearColor(kPageColour);
    director.setBackend(&backend);
    try {
      std::cout << "contact: " << drawAll(assetsRoot, out, choice) << " pages in " << out << "\n";
    } catch (const AssetError& error) {
      std::cerr << "contact: " << error.what() << "\n";
      status = 1;
    }
    // The director outlives this block, so it must let go of the backend before the backend is
    // destroyed.
    director.setBackend(nullptr);
    director.reset();
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}

}  // namespace
}  // namespace engine::contact

int main(int argc, char** argv) {
  try {
    CLI::App app{"Renders every baked picture and a strip of frames from every animation into pages"};
    std::string assets = "build/debug/assets";
    std::string out = "build/contact";
    engine::contact::Choice choice;
    app.add_option("--assets", assets, "the baked assets")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "where the pages go");
    app.add_option("--only", choice.only, "only the assets whose label holds this text, drawn large");
    // The lower bound keeps at least one cell in each strip. Values outside 1 to 16 are refused
    // while parsing, before any window is opened.
    app.add_option("--frames", choice.frames, "frames in a strip")->check(CLI::Range(1, 16));
    // This macro returns from `main` by itself on a bad option or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);
    return engine::contact::run(assets, out, choice);
  } catch (const std::exception& error) {
    std::cerr << "contact: stopped: " << error.what() << ".\n";
    return 1;
  }
}
