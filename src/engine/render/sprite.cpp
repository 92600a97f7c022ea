/*
 * Draws one sprite frame, which may be trimmed, rotated in its sheet or flipped, as a single quad.
 * The ways of choosing a picture end in `setSpriteFrame`, which keeps the frame, the texture in
 * the draw state and the content size in step. `draw` has `buildQuad` compute positions and
 * texture coordinates, drops the quad if it is off screen, and only then colours and queues it.
 */
#include "engine/render/sprite.h"

#include <utility>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/render/shader_program.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/render/vertex_color.h"

namespace engine {

Sprite::Sprite() {
  setAnchor({0.5f, 0.5f});
}

Ref<Sprite> Sprite::create(std::string_view path) {
  auto sprite = make<Sprite>();
  // A picture file wins over a loaded frame of the same name.
  if (files::exists(path)) {
    sprite->setTexture(path);
  } else if (Ref<SpriteFrame> frame = SpriteFrameCache::instance().frame(path)) {
    sprite->setSpriteFrame(std::move(frame));
  } else {
    throw AssetError(std::string(path), "no picture file or sprite frame of this name");
  }
  return sprite;
}

Ref<Sprite> Sprite::createWithFrameName(std::string_view frameName) {
  auto sprite = make<Sprite>();
  sprite->setSpriteFrame(frameName);
  return sprite;
}

Ref<Sprite> Sprite::createWithFrame(Ref<SpriteFrame> frame) {
  auto sprite = make<Sprite>();
  sprite->setSpriteFrame(std::move(frame));
  return sprite;
}

Ref<Sprite> Sprite::createEmpty() {
  return make<Sprite>();
}

void Sprite::setTexture(std::string_view path) {
  setSpriteFrame(SpriteFrame::whole(TextureCache::instance().get(path)));
}

void Sprite::setSpriteFrame(Ref<SpriteFrame> frame) {
  frame_ = std::move(frame);
  // The draw state holds a plain pointer; `frame_` keeps the texture behind it alive, so the two
  // must change together. A null frame clears the texture and gives a zero size.
  state_.texture = frame_ ? frame_->texture.get() : nullptr;
  setContentSize(frame_ ? frame_->originalSize : Size{});
}

void Sprite::setSpriteFrame(std::string_view frameName) {
  Ref<SpriteFrame> frame = SpriteFrameCache::instance().frame(frameName);
  if (!frame) throw AssetError(std::string(frameName), "no sprite frame of this name is loaded");
  setSpriteFrame(std::move(frame));
}

void Sprite::setShader(Ref<ShaderProgram> program) {
  // As with the texture, `program_` owns the shader and the draw state only points at it.
  program_ = std::move(program);
  state_.shader = program_.get();
}

// Needs a frame with a texture, which `draw` checks first. It leaves the vertex colours unset.
void Sprite::buildQuad(const Affine& world, Vertex (&quad)[4]) const {
  const SpriteFrame& f = *frame_;
  // The rectangle is measured as stored in the texture, so a rotated frame 20 wide and 50 high
  // there is shown 50 wide and 20 high.
  const Size shown = f.rotated ? Size{f.rect.size.height, f.rect.size.width} : f.rect.size;
  const Size whole = f.originalSize;

  // The trimmed picture sits at the untrimmed centre moved by the offset; a flip mirrors the
  // placement as well as the picture.
  float x0 = (whole.width - shown.width) / 2 + f.offset.x, x1 = x0 + shown.width;
  float y0 = (whole.height - shown.height) / 2 + f.offset.y, y1 = y0 + shown.height;
  // With a whole width of 100, a shown width of 60 and an offset of 5, the picture spans 25 to 85,
  // and 15 to 75 when flipped. The pair holds copies, so both new values come from the old ones.
  if (flipX_) std::tie(x0, x1) = std::pair{whole.width - x1, whole.width - x0};
  if (flipY_) std::tie(y0, y1) = std::pair{whole.height - y1, whole.height - y0};

  const Texture& t = *f.texture;
  // A texture without a size divides by 1 instead of 0.
  const float tw = t.width() > 0 ? static_cast<float>(t.width()) : 1;
  const float th = t.height() > 0 ? static_cast<float>(t.height()) : 1;
  const float u0 = f.rect.minX() / tw, u1 = f.rect.maxX() / tw;
  const float v0 = f.rect.minY() / th, v1 = f.rect.maxY() / th;  // v counts down from the top row

  // The texture coordinates of the picture's corners; a rotated frame is stored turned a quarter
  // anticlockwise, so its top edge runs up the left side of its rectangle.
  Vec2 bl{u0, v1}, br{u1, v1}, tl{u0, v0}, tr{u1, v0};
  if (f.rotated) bl = {u1, v1}, br = {u1, v0}, tl = {u0, v1}, tr = {u0, v0};
  // Flips come after the rotation and swap the corners as shown on screen, so they work alike for
  // rotated and upright frames.
  if (flipX_) std::swap(bl, br), std::swap(tl, tr);
  if (flipY_) std::swap(bl, tl), std::swap(br, tr);

  // The order is bottom left, bottom right, top left, top right, for positions and texture
  // coordinates alike.
  quad[0].position = world.apply({x0, y0});
  quad[1].position = world.apply({x1, y0});
  quad[2].position = world.apply({x0, y1});
  quad[3].position = world.apply({x1, y1});
  quad[0].uv = bl;
  quad[1].uv = br;
  quad[2].uv = tl;
  quad[3].uv = tr;
}

void Sprite::draw(RenderContext& context, const Affine& world) {
  if (!frame_ || !frame_->texture) return;
  Vertex quad[4];
  buildQuad(world, quad);

  // The bounds are taken from the transformed corners, so they fit the trimmed picture however the
  // sprite is turned, scaled or skewed.
  float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
  for (const Vertex& v : quad) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  if (context.culled({{minX, minY}, {maxX - minX, maxY - minY}})) return;

  const Color4B color = premultiplied(displayedColor(), displayedOpacity());
  // One premultiplied colour serves all four corners, and it is worked out only for quads that
  // passed the culling test.
  for (Vertex& v : quad) v.color = color;
  context.list.addQuad(state_, quad);
}

}  // namespace engine
