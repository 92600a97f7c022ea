/*
 * Draws a page's named water sprites with one animated shader. addWater walks the names, builds
 * the program and its normal map at the first sprite it finds and hands the same program to those
 * after it, so a page without such sprites loads neither.
 */
#include "core/map/pages/page_parts.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace quintaro::map {
namespace {

constexpr std::string_view kWaterShader = "SeaEffect3.fsh";
constexpr std::string_view kWaterNormals = "water_normal3.png";
constexpr std::string_view kNormalsUniform = "u_normalMap";

}  // namespace

void addWater(engine::Node& root, std::span<const std::string_view> names) {
  engine::Ref<engine::ShaderProgram> water;
  for (std::string_view name : names) {
    if (name.empty()) continue;
    // The result is null both for an absent child and for one that is not a Sprite.
    auto surface = std::dynamic_pointer_cast<engine::Sprite>(root.childByName(name));
    if (!surface) continue;
    if (!water) {
      // One program for the page's water: its ripples move with the shader's clock alone.
      water = engine::ShaderProgram::fromFragmentFile(kWaterShader);
      engine::Ref<engine::Texture> normals = engine::TextureCache::instance().get(kWaterNormals);
      normals->setLinearFilter(true);
      // Repeating lets texture coordinates outside 0 to 1 tile the picture instead of stretching
      // its edge.
      normals->setRepeat(true);
      water->setTexture(kNormalsUniform, normals);
    }
    surface->setShader(water);
  }
}

}  // namespace quintaro::map
