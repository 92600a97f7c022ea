/*
 * Holds shader source text and turns it into a linked GL program when `handle` is first called
 * with a backend active. Until then the object makes no GL calls, so programs can be built and
 * given textures beforehand. After linking, the uniform locations are kept in `slots_`, whose
 * sampler list must stay parallel to `textures_`; `handle` fills it and `setTexture` extends it.
 * Compile and link failures are thrown as `AssetError` with the driver's log.
 */
#include "engine/render/shader_program.h"

#include <GLES2/gl2.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/files.h"
#include "engine/render/gles_backend.h"

namespace engine {
namespace {

// The attribute and uniform names here are looked up by string in `handle`, so a rename has to be
// made in both places.
constexpr const char* kStandardVertex = R"(
attribute vec2 a_position;
attribute float a_z;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_mvp;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  v_texCoord = a_texCoord;
  v_color = a_color;
  gl_Position = u_mvp * vec4(a_position, a_z, 1.0);
}
)";

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing NUL, which is trimmed below with trailing newlines. At
  // least one byte is kept, so a missing log comes back as an empty string.
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data())
          : glGetShaderInfoLog(object, length, nullptr, log.data());
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

GLuint compile(GLenum kind, const std::string& source, const std::string& name) {
  GLuint shader = glCreateShader(kind);
  // A fragment shader need not state a default precision: mediump is given, after any #version.
  std::string text = source;
  if (kind == GL_FRAGMENT_SHADER) {
    size_t at = 0;
    // A `#version` line has to stay ahead of other code, so the precision goes in right after it.
    // If the text ends without a newline, one is added first to keep the two lines apart.
    if (text.starts_with("#version")) {
      at = text.find('\n');
      if (at == std::string::npos) text += '\n', at = text.size() - 1;
      ++at;
    }
    // The extra line pushes the rest of the source down, so line numbers in the driver's log run
    // one higher than in the source from here on.
    text.insert(at, "precision mediump float;\n");
  }
  const char* chars = text.c_str();
  glShaderSource(shader, 1, &chars, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // The log belongs to the shader object, so it is read before the object is deleted.
    std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    throw AssetError(name, (kind == GL_FRAGMENT_SHADER ? "fragment shader: " : "vertex shader: ") + log);
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)) {}

ShaderProgram::~ShaderProgram() {
  // A program that was never linked owns nothing in GL, and without an active backend no GL call
  // is made.
  if (handle_ == 0) return;
  if (GlesBackend::active()) glDeleteProgram(handle_);
}

Ref<ShaderProgram> ShaderProgram::fromFragmentSource(std::string name, std::string fragmentSource) {
  return make<ShaderProgram>(std::move(name), kStandardVertex, std::move(fragmentSource));
}

Ref<ShaderProgram> ShaderProgram::fromFragmentFile(std::string_view path) {
  std::optional<std::string> text = files::readText(path);
  if (!text) throw AssetError(std::string(path), "shader file not found");
  return fromFragmentSource(std::string(path), std::move(*text));
}

const char* ShaderProgram::standardVertexSource() {
  return kStandardVertex;
}

void ShaderProgram::setTexture(std::string_view uniform, Ref<Texture> texture) {
  for (auto& [name, bound] : textures_) {
    // Rebinding a known name replaces the texture in place, so the entry keeps its position and
    // with it its texture unit.
    if (name == uniform) {
      bound = std::move(texture);
      return;
    }
  }
  textures_.emplace_back(std::string(uniform), std::move(texture));
  // Before linking there is nothing to ask; `handle` then looks up all the samplers at once.
  if (handle_ != 0) slots_.samplers.push_back(glGetUniformLocation(handle_, textures_.back().first.c_str()));
}

uint32_t ShaderProgram::handle() const {
  // The handle is stored only after a successful link, so after a failure the next call compiles
  // again and throws again if nothing has changed.
  if (handle_ != 0 || !GlesBackend::active()) return handle_;
  GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_, name_);
  GLuint fragment = 0;
  try {
    fragment = compile(GL_FRAGMENT_SHADER, fragmentSource_, name_);
  } catch (...) {
    // The vertex shader has no other owner yet, so it would leak if the fragment shader failed.
    glDeleteShader(vertex);
    throw;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute locations take effect at link time, so they must be bound before `glLinkProgram`.
  glBindAttribLocation(program, GlesBackend::kPositionAttribute, "a_position");
  glBindAttribLocation(program, GlesBackend::kTexCoordAttribute, "a_texCoord");
  glBindAttribLocation(program, GlesBackend::kColorAttribute, "a_color");
  glBindAttribLocation(program, GlesBackend::kDepthAttribute, "a_z");
  glLinkProgram(program);
  // GL keeps attached shaders until the program goes, so deleting them here leaves the program as
  // their only holder, whether or not the link succeeded.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    std::string log = infoLog(program, true);
    glDeleteProgram(program);
    throw AssetError(name_, "shader does not link: " + log);
  }
  handle_ = program;
  slots_.mvp = glGetUniformLocation(program, "u_mvp");
  slots_.texture = glGetUniformLocation(program, "u_texture");
  slots_.time = glGetUniformLocation(program, "u_time");
  slots_.alphaThreshold = glGetUniformLocation(program, "u_alphaThreshold");
  slots_.samplers.clear();
  for (const auto& entry : textures_)
    slots_.samplers.push_back(glGetUniformLocation(program, entry.first.c_str()));
  return handle_;
}

}  // namespace engine
