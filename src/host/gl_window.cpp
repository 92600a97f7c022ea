/*
 * Creates an SDL window and its OpenGL ES 2 context as a pair and destroys them together, context
 * first. The attributes are requested before the window is created, because SDL uses them to
 * choose the window's pixel format.
 */
#include "host/gl_window.h"

#include <string>

#include "host/start_error.h"

namespace host {
namespace {

// SDL holds these values globally and applies them to windows and contexts created later. The
// colour, depth and stencil sizes are minimums, so the driver may give more bits. A sample count
// of 0 asks for no multisample buffer; 4 asks for one with 4 samples.
void askFor(const engine::SurfaceAttributes& surface) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, surface.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

GlWindow::GlWindow(const Options& options) {
  askFor(options.surface);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.shown ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) throw StartError(std::string("cannot open a window on the display: ") + SDL_GetError() + ".");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // Copied before the window is destroyed, since later SDL calls can replace the error text. The
    // window has to be destroyed by hand because the destructor does not run when a constructor
    // throws.
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw StartError("cannot make an OpenGL ES 2 context with a stencil buffer: " + reason + ".");
  }
}

GlWindow::~GlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void GlWindow::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

bool GlWindow::enableVsync() {
  return SDL_GL_SetSwapInterval(1) == 0;
}

void GlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace host
