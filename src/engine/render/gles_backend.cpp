/*
 * Replays a recorded draw list through OpenGL ES 2, one indexed draw per non-empty triangle
 * command, with clipping done in the stencil buffer. The constructor sets up programs and buffers
 * and measures the stencil depth; after that, rendering uploads the whole list, binds the vertex
 * layout once and walks the commands in order. Camera and clip commands only change state that
 * later triangle commands read, so their order matters. A clip runs in three steps: begin opens a
 * stencil bit, the shape's triangles mark it, and mask switches to content tested against it,
 * until end drops the level. Pixel reading uses the same viewport rectangle as drawing.
 */
#include "engine/render/gles_backend.h"

#include <GLES2/gl2.h>

#include <glm/gtc/type_ptr.hpp>
#include <memory>
#include <string_view>

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor, without ownership, so only one backend
// should live at a time.
GlesBackend* g_active = nullptr;

// Each level's bit is kept in a uint8_t, so the eighth level takes the last one, 1 << 7 = 128.
constexpr int kMaxStencilLevels = 8;

// Texel and vertex colour are multiplied in all four channels, so a premultiplied texel stays
// premultiplied when the vertex colour is too.
constexpr const char* kTexturedFragment = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Serves commands without a texture, both as visible content and as clip shapes, where only the
// covered pixels count.
constexpr const char* kUntexturedFragment = R"(
varying vec4 v_color;
void main() {
  gl_FragColor = v_color;
}
)";

// Stencil pictures: where the picture itself is fainter than the threshold is no part of the shape,
// and a fully transparent pixel never is, so a threshold of 0 gives the picture's outline. The
// sprite's opacity plays no part, so a faded stencil still cuts.
constexpr const char* kStencilFragment = R"(
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
  vec4 c = texture2D(u_texture, v_texCoord);
  if (c.a <= 0.0 || c.a < u_alphaThreshold) discard;
  gl_FragColor = c * v_color;
}
)";

// Every standard program shares one vertex source, so the single attribute layout bound in render
// fits them all.
std::unique_ptr<ShaderProgram> standardProgram(const char* name, const char* fragment) {
  return std::make_unique<ShaderProgram>(name, ShaderProgram::standardVertexSource(), fragment);
}

}  // namespace

GlesBackend::GlesBackend(int width, int height)
    : width_(width),
      height_(height),
      viewport_{0, 0, width, height},
      textured_(standardProgram("textured", kTexturedFragment)),
      untextured_(standardProgram("untextured", kUntexturedFragment)),
      stencil_(standardProgram("stencil", kStencilFragment)) {
  g_active = this;
  // The context must be current by now, since glGetString gives null without one.
  std::string_view extensions(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)));
  // ES 2 alone draws with 8- or 16-bit indices, while drawTriangles passes GL_UNSIGNED_INT. A
  // missing extension is logged and construction goes on.
  if (extensions.find("GL_OES_element_index_uint") == std::string_view::npos) {
    log::error("render: the device lacks 32-bit indices (GL_OES_element_index_uint)");
  }
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  GLint bits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  // A 4-bit stencil gives 4 levels and an 8-bit one gives 8. With 0, each clip takes the overflow
  // path in render and its content is drawn unclipped.
  stencilLevels_ = std::min(static_cast<int>(bits), kMaxStencilLevels);
  if (stencilLevels_ == 0) log::error("render: the framebuffer has no stencil buffer; clipping is off");
}

// The context must still be current here, because the buffers are deleted through it.
GlesBackend::~GlesBackend() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  // The standard programs go while the device is still active; textures and custom programs that
  // outlive the backend leave their objects to the context.
  textured_.reset();
  untextured_.reset();
  stencil_.reset();
  g_active = nullptr;
}

GlesBackend* GlesBackend::active() {
  return g_active;
}

// This resets the viewport to the full framebuffer, so a caller that wants bars must call
// setViewport again afterwards.
void GlesBackend::resize(int width, int height) {
  width_ = width;
  height_ = height;
  viewport_ = {0, 0, width, height};
}

// Only stores the rectangle; the next render applies it to GL, while readPixels uses it at once.
void GlesBackend::setViewport(int x, int y, int width, int height) {
  viewport_ = {x, y, width, height};
}

// The caller owns the returned handle and gives it back through deleteTexture. Filter and wrap are
// not set here but by bindTexture at each use. The new texture stays bound to the active unit.
uint32_t GlesBackend::createTexture(int width, int height, const uint8_t* rgba) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows arrive top first; texture coordinates count v from the top, so they go in as they are.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return handle;
}

void GlesBackend::deleteTexture(uint32_t handle) {
  glDeleteTextures(1, &handle);
}

void GlesBackend::render(const DrawList& list, Color4F clear) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // glClear obeys the stencil mask, and the last frame may have left it at 0 through
  // applyContentStencil. Without this line the stencil clear below could do nothing.
  glStencilMask(0xff);
  glClearStencil(0);
  // Bars first, then the picture's own area; stencil clears later stay inside it too.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  // glClear ignores the viewport but obeys the scissor, so the scissor is what keeps the second
  // clear off the bars.
  glScissor(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  glEnable(GL_SCISSOR_TEST);
  // The framebuffer holds premultiplied colour: a clear of (1, 0.5, 0, 0.5) is written as (0.5,
  // 0.25, 0, 0.5).
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);

  const auto& vertices = list.vertices();
  const auto& indices = list.indices();
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STREAM_DRAW);
  glEnableVertexAttribArray(kPositionAttribute);
  glEnableVertexAttribArray(kTexCoordAttribute);
  glEnableVertexAttribArray(kColorAttribute);
  // The height stays switched on between frames: switching it off and on costs the driver
  // allocations every frame, and programs that do not read it (the host's frame copy) ignore it.
  glEnableVertexAttribArray(kDepthAttribute);
  // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so these must
  // follow the binding above.
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  // Normalised bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glVertexAttribPointer(kDepthAttribute, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, z)));

  // Static because viewProjection_ keeps only a pointer. The identity applies until the first
  // Camera command, whose matrix stays in the list, so the list must not change while it is drawn.
  static const glm::mat4 kIdentity(1);
  viewProjection_ = glm::value_ptr(kIdentity);
  // Other code may have switched the GL program between frames, so forgetting the cached one
  // forces glUseProgram on the first draw.
  program_ = nullptr;
  clips_.clear();
  overflowClips_ = 0;
  drawingStencil_ = skippingStencil_ = false;

  for (const DrawList::Command& command : list.commands()) {
    switch (command.type) {
      case DrawList::CommandType::Camera:
        viewProjection_ = glm::value_ptr(list.cameras()[static_cast<size_t>(command.cameraIndex)]);
        break;
      case DrawList::CommandType::ClipBegin:
        if (static_cast<int>(clips_.size()) >= stencilLevels_) {
          // With no stencil at all the constructor has already logged it. The flag is never reset,
          // so this is logged at most once per backend.
          if (!warnedDepth_ && stencilLevels_ > 0)
            log::error("render: clips nest deeper than the stencil allows");
          warnedDepth_ = true;
          ++overflowClips_;
          // The clip's shape must not show up as picture, so its triangles are dropped until
          // ClipMask; the content after that is drawn under the outer clips alone.
          skippingStencil_ = true;
          break;
        }
        // The bit follows from the depth: with two clips open, the third gets 1 << 2 = 4.
        clips_.push_back({static_cast<uint8_t>(1u << clips_.size()), false});
        // Only this level's bit changes: cleared, then set wherever the shape covers.
        glEnable(GL_STENCIL_TEST);
        glStencilMask(clips_.back().bit);
        // The stencil mask limits this clear to the new bit, so the outer clips keep their shapes.
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, clips_.back().bit, clips_.back().bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawingStencil_ = true;
        alphaThreshold_ = command.alphaThreshold;
        break;
      case DrawList::CommandType::ClipMask:
        if (skippingStencil_) {
          skippingStencil_ = false;
          break;
        }
        // While an overflowed clip is open, the innermost stored level belongs to an outer clip
        // and must not be altered.
        if (overflowClips_ > 0 || clips_.empty()) break;
        drawingStencil_ = false;
        clips_.back().inverted = command.inverted;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applyContentStencil();
        break;
      case DrawList::CommandType::ClipEnd:
        // Overflowed clips are always the innermost, so they are closed before any stored level is
        // popped.
        if (overflowClips_ > 0) {
          --overflowClips_;
          skippingStencil_ = false;
          break;
        }
        if (clips_.empty()) break;
        // The bit's old contents stay in the stencil; they no longer count in the mask, and the
        // next clip at this depth clears them.
        clips_.pop_back();
        drawingStencil_ = false;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        applyContentStencil();
        break;
      case DrawList::CommandType::Triangles:
        if (command.count > 0 && !skippingStencil_) drawTriangles(command);
        break;
    }
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlesBackend::applyContentStencil() {
  if (clips_.empty()) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  // Content passes where every enclosing clip agrees: inside a plain one, outside an inverted one.
  GLuint mask = 0, ref = 0;
  // With a plain clip on bit 1 and an inverted one on bit 2, mask is 3 and ref is 1: a pixel
  // passes when the first bit is set and the second is not.
  for (const ClipLevel& level : clips_) {
    mask |= level.bit;
    if (!level.inverted) ref |= level.bit;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0);
  glStencilFunc(GL_EQUAL, static_cast<GLint>(ref), mask);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlesBackend::useProgram(const ShaderProgram& program) {
  // program_ must mirror GL's current program, so switches during a frame have to go through here.
  if (program_ != &program) {
    glUseProgram(program.handle());
    program_ = &program;
  }
}

void GlesBackend::bindTexture(uint32_t unit, const Texture* texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture ? texture->handle() : 0);
  if (!texture) return;
  GLint filter = texture->linearFilter() ? GL_LINEAR : GL_NEAREST;
  GLint wrap = texture->repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // These settings belong to the texture object. GL's default minifying filter expects mipmaps,
  // and createTexture uploads only level 0, so an unset texture would not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlesBackend::applyBlend(BlendMode mode) {
  // Colours are premultiplied, so the source factor is one (or the destination, for multiply).
  switch (mode) {
    case BlendMode::Normal:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glBlendFunc(GL_ONE, GL_ONE);
      break;
    case BlendMode::Multiply:
      // Gives src * dst + dst * (1 - alpha), so both opaque white and fully transparent sources
      // leave the destination unchanged.
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Screen:
      // Gives src + dst * (1 - src): 0.5 over 0.5 becomes 0.75.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
      break;
  }
}

void GlesBackend::drawTriangles(const DrawList::Command& command) {
  const DrawState& state = command.state;
  const ShaderProgram* program = nullptr;
  // This comes before the custom shader check, so a node's own shader has no effect on the clip it
  // cuts.
  if (drawingStencil_) {
    // A drawn shape cuts by its geometry; a picture by its alpha.
    program = state.texture ? stencil_.get() : untextured_.get();
  } else if (state.shader) {
    program = state.shader;
  } else {
    program = state.texture ? textured_.get() : untextured_.get();
  }
  useProgram(*program);
  const ShaderProgram::Slots& slots = program->slots();
  glUniformMatrix4fv(slots.mvp, 1, GL_FALSE, viewProjection_);
  if (slots.time >= 0) glUniform1f(slots.time, command.time);
  if (slots.alphaThreshold >= 0) glUniform1f(slots.alphaThreshold, alphaThreshold_);
  if (state.texture) {
    bindTexture(0, state.texture);
    if (slots.texture >= 0) glUniform1i(slots.texture, 0);
  }
  // False while a stencil is drawn, even if the command names a shader, because a standard program
  // was chosen above.
  if (program == state.shader) {
    const auto& extra = program->textures();
    for (size_t i = 0; i < extra.size() && i < slots.samplers.size(); ++i) {
      // Unit 0 holds the command's own texture, so extra texture 0 goes to unit 1, and so on.
      auto unit = static_cast<uint32_t>(i + 1);
      bindTexture(unit, extra[i].second.get());
      if (slots.samplers[i] >= 0) glUniform1i(slots.samplers[i], static_cast<GLint>(unit));
    }
    // bindTexture leaves its unit active; going back to unit 0 keeps later binds, such as in
    // createTexture, off the extra units.
    glActiveTexture(GL_TEXTURE0);
  }
  applyBlend(state.blend);
  // With an index buffer bound, the last argument is a byte offset: first = 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<uintptr_t>(command.first) * sizeof(uint32_t)));
}

std::vector<uint8_t> GlesBackend::readPixels(int& width, int& height) {
  width = viewport_.width;
  height = viewport_.height;
  const auto rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport_.x, viewport_.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> rows(bottomUp.size());
  // GL returns the bottom row first, so rows are copied in reverse: with height 3, output row 0
  // comes from row 2.
  for (int y = 0; y < height; ++y) {
    std::copy_n(
        bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(height - 1 - y)),
        rowBytes, rows.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y)));
  }
  return rows;
}

}  // namespace engine
