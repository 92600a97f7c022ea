#pragma once

#include <string>
#include <vector>

namespace engine::assets {

/// An armature's files: the rig and the sheet of its pictures beside it.
struct ArmatureFiles {
  std::string rig;      // "Animations/pop/pop.ExportJson"
  std::string sheet;    // "Animations/pop/pop0.plist"
  std::string picture;  // "Animations/pop/pop0.png"
};

/// A skeleton's files: the rig and its atlas, a sheet of the same name.
struct SkeletonFiles {
  std::string rig;    // "Animations/PetDongHua1/skeleton.json"
  std::string atlas;  // "Animations/PetDongHua1/skeleton.atlas"
};

/// Every baked asset under an asset root, sorted by kind, as paths relative to the root. Property
/// lists are told apart by what they hold (a sheet has "frames", a particle effect
/// "maxParticles"); a picture that is a sheet's texture or a font's page counts as part of that
/// sheet or font, not as a picture of its own. A file that cannot be read is listed by its name
/// alone, so that loading it reports what is wrong.
struct AssetIndex {
  std::vector<std::string> pictures;
  std::vector<std::string> sheets;  // armatures' sheets and skeletons' atlases not included
  std::vector<std::string> bitmapFonts;
  std::vector<std::string> fontFaces;
  std::vector<std::string> layouts;
  std::vector<ArmatureFiles> armatures;
  std::vector<SkeletonFiles> skeletons;
  std::vector<std::string> particles;
  std::vector<std::string> tables;  // property lists and XML
  std::vector<std::string> shaders;
  std::vector<std::string> sounds;
};

/// Indexes the root, which must also be the engine's asset root (files::setRoots), since property
/// lists and fonts are read through the engine's loaders.
AssetIndex indexAssets(const std::string& root);

/// The frame names of a sheet, in the order of its file.
std::vector<std::string> sheetFrameNames(const std::string& sheet);

}  // namespace engine::assets
