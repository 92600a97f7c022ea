#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

class Texture;

/// A GLSL ES 1.0 program: the standard sprite vertex shader with a fragment shader of its own.
///
/// What a fragment shader can use: the varyings `v_texCoord` (vec2) and `v_color` (vec4,
/// premultiplied), the picture being drawn as `sampler2D u_texture`, the engine's clock as
/// `float u_time` (seconds, for motion), and any further sampler bound with `setTexture`. The
/// vertex shader takes `a_position`, `a_z` (the height above the scene's plane), `a_texCoord` and
/// `a_color` and the view-projection `u_mvp`.
///
/// The program is compiled by the render backend on first use, on the frame-loop thread; a source
/// that does not compile is an AssetError naming its file. Without a backend it is only text.
class ShaderProgram {
 public:
  ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// A program from fragment-shader text run with the standard vertex shader.
  static Ref<ShaderProgram> fromFragmentSource(std::string name, std::string fragmentSource);
  /// Reads a fragment-shader file through the search paths; a missing file is an AssetError.
  static Ref<ShaderProgram> fromFragmentFile(std::string_view path);

  const std::string& name() const { return name_; }
  const std::string& vertexSource() const { return vertexSource_; }
  const std::string& fragmentSource() const { return fragmentSource_; }

  /// Binds `texture` to the sampler uniform `uniform`; the program keeps it alive. Texture units
  /// are given in the order of first binding, after the picture's own unit 0.
  void setTexture(std::string_view uniform, Ref<Texture> texture);
  const std::vector<std::pair<std::string, Ref<Texture>>>& textures() const { return textures_; }

  /// The standard sprite vertex shader.
  static const char* standardVertexSource();

  // --- Backend plumbing --------------------------------------------------------------------------
  /// Uniform and attribute slots of the compiled program (-1 where the shader has none).
  struct Slots {
    int mvp = -1, texture = -1, time = -1, alphaThreshold = -1;
    std::vector<int> samplers;  // one for each of textures(), in order
  };
  /// Compiles and links on first use; 0 without a backend. Throws AssetError when it fails.
  uint32_t handle() const;
  const Slots& slots() const { return slots_; }

 private:
  std::string name_;
  std::string vertexSource_;
  std::string fragmentSource_;
  std::vector<std::pair<std::string, Ref<Texture>>> textures_;
  mutable uint32_t handle_ = 0;
  mutable Slots slots_;
};

}  // namespace engine
