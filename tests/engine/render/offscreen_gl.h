#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/gles_backend.h"

namespace engine::testing {

/// A headless OpenGL ES 2 context with a stencil buffer (SDL's offscreen video driver, through EGL)
/// and a backend drawing into it, for tests that check real pixels.
///
/// There is one for the whole test run, made on first use and never torn down: the GL driver keeps
/// blocks for the life of the process, which a leak checker would report once it is unloaded.
class OffscreenGl {
 public:
  static OffscreenGl& shared(int width, int height) {
    static auto* gl = new OffscreenGl(width, height);
    return *gl;
  }

  /// Why there is no context; empty when there is one.
  const std::string& error() const { return error_; }
  GlesBackend& backend() { return *backend_; }

 private:
  OffscreenGl(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = std::string("no video: ") + SDL_GetError();
      return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      error_ = std::string("no GL ES 2 context: ") + SDL_GetError();
      return;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    backend_ = std::make_unique<GlesBackend>(w, h);
  }
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GlesBackend> backend_;
  std::string error_;
};

}  // namespace engine::testing
