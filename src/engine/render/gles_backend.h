#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/shader_program.h"

namespace engine {

/// Draws draw lists with OpenGL ES 2 into the current context's default framebuffer, which must
/// have a stencil buffer. Each Triangles command is one draw call; vertices and indices stream
/// into one buffer each per frame. Clips nest through the stencil buffer, one bit per level, so at
/// most as many clips nest as it has bits (eight); deeper ones are drawn unclipped, with one log
/// line.
///
/// Lifetime: create it after the context is made current and destroy it before the context goes;
/// while it lives it is the active backend, through which textures and shaders create their
/// device objects.
class GlesBackend : public RenderBackend {
 public:
  static constexpr uint32_t kPositionAttribute = 0;
  static constexpr uint32_t kTexCoordAttribute = 1;
  static constexpr uint32_t kColorAttribute = 2;
  static constexpr uint32_t kDepthAttribute = 3;

  /// `width` x `height` is the framebuffer in pixels.
  GlesBackend(int width, int height);
  ~GlesBackend() override;
  GlesBackend(const GlesBackend&) = delete;
  GlesBackend& operator=(const GlesBackend&) = delete;

  /// The live backend, or null when there is none.
  static GlesBackend* active();

  /// The framebuffer's new size; the picture fills it again.
  void resize(int width, int height);
  /// Where in the framebuffer the picture goes (pixels from the bottom left); the rest is cleared
  /// black, as bars. readPixels reads this area.
  void setViewport(int x, int y, int width, int height);
  void render(const DrawList& list, Color4F clear) override;
  std::vector<uint8_t> readPixels(int& width, int& height) override;

  /// Device textures, from premultiplied RGBA rows (top row first).
  uint32_t createTexture(int width, int height, const uint8_t* rgba);
  void deleteTexture(uint32_t handle);

 private:
  struct ClipLevel {
    uint8_t bit;
    bool inverted;
  };
  void drawTriangles(const DrawList::Command& command);
  void useProgram(const ShaderProgram& program);
  void bindTexture(uint32_t unit, const Texture* texture);
  void applyBlend(BlendMode mode);
  void applyContentStencil();

  int width_, height_;
  struct {
    int x = 0, y = 0, width = 0, height = 0;
  } viewport_;
  uint32_t vertexBuffer_ = 0, indexBuffer_ = 0;
  std::unique_ptr<ShaderProgram> textured_, untextured_, stencil_;
  int stencilLevels_ = 0;

  // Per-frame state while a list is drawn.
  const float* viewProjection_ = nullptr;
  const ShaderProgram* program_ = nullptr;
  std::vector<ClipLevel> clips_;
  int overflowClips_ = 0;  // clips too deep for the stencil, drawn unclipped
  bool drawingStencil_ = false;
  bool skippingStencil_ = false;
  float alphaThreshold_ = 1;
  bool warnedDepth_ = false;
};

}  // namespace engine
