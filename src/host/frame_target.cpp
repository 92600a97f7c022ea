/*
 * Gives the game an off-screen framebuffer to draw in, then copies its colour texture to the
 * window with a small shader program. The constructor makes only the program and the quad, so
 * resize() has to succeed before bind() and present() have a frame to work with. A frame then goes
 * bind(), the game's drawing, present(); present() leaves the window's framebuffer bound, so the
 * next frame needs bind() again.
 */
#include "host/frame_target.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/render/gles_backend.h"
#include "host/start_error.h"

namespace host {
namespace {

constexpr GLuint kPositionAttribute = 0;

// The quad covers the viewport; its texture coordinates follow from its corners.
constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
varying vec2 v_uv;
void main() {
  v_uv = a_position * 0.5 + 0.5;
  gl_Position = vec4(a_position, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
varying vec2 v_uv;
uniform sampler2D u_frame;
void main() {
  gl_FragColor = texture2D(u_frame, v_uv);
})";

GLuint compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) throw StartError("the GL driver cannot compile the window's copy shader.");
  return shader;
}

/// The program that copies the frame into the window.
GLuint linkCopyProgram() {
  GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Attribute locations are fixed at link time, so this must come before glLinkProgram; present()
  // relies on it when it feeds the corners to index 0 without a lookup.
  glBindAttribLocation(program, kPositionAttribute, "a_position");
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL keeps them until the program itself is
  // deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) throw StartError("the GL driver cannot link the window's copy shader.");
  return program;
}

}  // namespace

FrameTarget::FrameTarget() : program_(linkCopyProgram()) {
  // Clip-space corners in triangle-strip order. The vertex shader maps -1 to 0 and 1 to 1, so the
  // corner (-1, 1) samples the frame at (0, 1).
  const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenBuffers(1, &quad_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
}

FrameTarget::~FrameTarget() {
  release();
  glDeleteBuffers(1, &quad_);
  glDeleteProgram(program_);
}

void FrameTarget::release() {
  // GL ignores the name 0 in these calls, so this also works before the first resize(). Zeroing
  // the names afterwards makes a second call do nothing.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  glDeleteRenderbuffers(1, &stencil_);
  framebuffer_ = colour_ = stencil_ = 0;
}

void FrameTarget::resize(int width, int height) {
  if (width == width_ && height == height_ && framebuffer_) return;
  release();
  width_ = width;
  height_ = height;
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Shown at its own size, so one texel is one pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Core OpenGL ES 2 samples a texture whose sides are not powers of two, such as 800x1280, only
  // with clamped edges and no mipmap filter; with the default repeat it would read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Done before the status is examined, so the window's framebuffer is current again whether or
  // not this throws.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw StartError("the GL driver cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                     " frame with a stencil buffer.");
  }
}

void FrameTarget::bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void FrameTarget::present(const Letterbox& box, int drawableWidth, int drawableHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The scissor also limits glClear, so a clip left over from the game's drawing would leave parts
  // of the bars unpainted. The stencil test could cut holes in the copy, and blending could mix
  // the frame with the black beneath it.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // GL counts rows from the bottom; the letterbox from the top.
  glViewport(box.x, drawableHeight - box.y - box.height, box.width, box.height);
  glUseProgram(program_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glUniform1i(glGetUniformLocation(program_, "u_frame"), 0);
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  // The backend may have left these arrays enabled with pointers to its own vertex data; the copy
  // needs positions alone.
  glDisableVertexAttribArray(engine::GlesBackend::kTexCoordAttribute);
  glDisableVertexAttribArray(engine::GlesBackend::kColorAttribute);
  glEnableVertexAttribArray(kPositionAttribute);
  // The null pointer means offset 0 in the bound array buffer, so quad_ must be bound first. A
  // stride of 0 means the pairs are tightly packed.
  glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace host
