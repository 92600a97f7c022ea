/*
 * Walks an asset folder and sorts its files into lists by kind, going by extension and, for
 * property lists, by content. Files that belong to another asset gather in one shared set as the
 * passes go. The order of the passes matters: fonts and rigs claim their files first, property
 * lists come next, and pictures last, because a PNG counts as a picture of its own only once every
 * possible owner has named its texture. A file that fails to parse stays listed and does not stop
 * the walk.
 */
#include "asset_index.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/assets/plist.h"
#include "engine/render/bitmap_font.h"

namespace engine::assets {

namespace {

namespace fs = std::filesystem;

std::string lower(std::string text) {
  // The lambda takes `unsigned char` because `std::tolower` is undefined for negative values,
  // which a plain `char` outside ASCII can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string withExtension(const std::string& path, const std::string& extension) {
  return fs::path(path).replace_extension(extension).generic_string();
}

/// The texture a sheet names, relative to the root; the sheet's own name with ".png" when it names none.
std::string sheetTexture(const std::string& sheet, const Value& list) {
  const Value& texture = list["texture"];
  if (!texture.isString()) return withExtension(sheet, ".png");
  // The texture's name is relative to the sheet's folder, so that folder is put in front.
  return files::directoryOf(sheet) + texture.asString();
}

// Armatures and skeletons are absent because their structs have no ordering; `indexAssets` fills
// both from an already sorted path list.
void sortAll(AssetIndex& index) {
  for (auto* list : {&index.pictures, &index.sheets, &index.bitmapFonts, &index.fontFaces, &index.layouts,
                     &index.particles, &index.tables, &index.shaders, &index.sounds}) {
    std::sort(list->begin(), list->end());
  }
}

}  // namespace

// A list without a "frames" map gives no names, not an error.
std::vector<std::string> sheetFrameNames(const std::string& sheet) {
  std::vector<std::string> names;
  const Value list = plist::read(sheet);
  if (list["frames"].isMap()) {
    for (const auto& [name, frame] : list["frames"].asMap()) names.push_back(name);
  }
  return names;
}

AssetIndex indexAssets(const std::string& root) {
  AssetIndex index;
  std::vector<std::string> all;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string path = fs::relative(entry.path(), root).generic_string();
    // Only the first character of the relative path is tested, so a dot file at the root is
    // skipped while one in a subfolder is kept.
    if (path.front() != '.') all.push_back(path);  // the baker's own state file
  }
  std::sort(all.begin(), all.end());
  const std::set<std::string> present(all.begin(), all.end());

  std::set<std::string> partOfOthers;  // textures of sheets, pages of fonts
  std::vector<std::string> pngs;
  for (const std::string& path : all) {
    const std::string extension = lower(fs::path(path).extension().string());
    if (extension == ".png") {
      pngs.push_back(path);
    } else if (extension == ".csb") {
      index.layouts.push_back(path);
    } else if (extension == ".fnt") {
      // Listed before it is read, so a font that fails to parse keeps its entry; its page is then
      // not claimed and shows up among the pictures.
      index.bitmapFonts.push_back(path);
      try {
        if (std::optional<std::string> text = files::readText(path)) {
          partOfOthers.insert(files::directoryOf(path) + BitmapFont::parse(*text, path)->pictureName());
        }
      } catch (const AssetError&) {  // loading the font reports it
      }
    } else if (extension == ".otf" || extension == ".ttf") {
      index.fontFaces.push_back(path);
    } else if (extension == ".fsh") {
      index.shaders.push_back(path);
    } else if (extension == ".mp3" || extension == ".ogg" || extension == ".wav") {
      index.sounds.push_back(path);
    } else if (extension == ".xml") {
      index.tables.push_back(path);
    } else if (extension == ".exportjson") {
      // Only the extension was lowered for the comparison; the stem keeps its case, so the derived
      // names match files on a case-sensitive disk.
      const std::string stem = fs::path(path).stem().string();
      const std::string sheet = files::directoryOf(path) + stem + "0.plist";
      index.armatures.push_back({path, sheet, files::directoryOf(path) + stem + "0.png"});
      // Claimed now so that the property list pass below does not also report it as a sheet.
      partOfOthers.insert(sheet);
    } else if (extension == ".json" && present.contains(withExtension(path, ".atlas"))) {
      index.skeletons.push_back({path, withExtension(path, ".atlas")});
    }
  }
  for (const ArmatureFiles& armature : index.armatures) partOfOthers.insert(armature.picture);
  for (const SkeletonFiles& skeleton : index.skeletons) {
    try {
      // The atlas is read as a property list despite its extension, and its texture is claimed
      // like a sheet's.
      partOfOthers.insert(sheetTexture(skeleton.atlas, plist::read(skeleton.atlas)));
    } catch (const AssetError&) {  // loading the skeleton reports it
    }
  }
  for (const std::string& path : all) {
    if (lower(fs::path(path).extension().string()) != ".plist" || partOfOthers.contains(path)) continue;
    try {
      const Value list = plist::read(path);
      if (list.contains("frames")) {
        index.sheets.push_back(path);
        partOfOthers.insert(sheetTexture(path, list));
      } else if (list.contains("maxParticles")) {
        index.particles.push_back(path);
      } else {
        index.tables.push_back(path);
      }
    } catch (const AssetError&) {
      // Nothing was claimed for an unreadable list, so a texture it names may appear as a picture.
      index.tables.push_back(path);  // reading it as a table reports it
    }
  }
  for (const std::string& png : pngs) {
    if (!partOfOthers.contains(png)) index.pictures.push_back(png);
  }
  sortAll(index);
  return index;
}

}  // namespace engine::assets
