#pragma once

#include <cstdint>

#include "host/letterbox.h"

namespace host {

/// Where the desktop window's game is drawn before it is shown: a framebuffer of the game's size in
/// pixels, with a stencil buffer for clipping. Presenting copies it pixel for pixel into the window's
/// letterbox and paints the bars black, so the backend never needs to know about the bars.
///
/// Lifetime: made and destroyed while the window's GL context is current.
class FrameTarget {
 public:
  FrameTarget();
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  /// Makes the framebuffer `width` x `height` pixels; throws StartError when the driver cannot.
  void resize(int width, int height);
  /// Draws what follows into the framebuffer.
  void bind();
  /// Shows the framebuffer in `box` of the window's drawable.
  void present(const Letterbox& box, int drawableWidth, int drawableHeight);

 private:
  void release();

  uint32_t framebuffer_ = 0;
  uint32_t colour_ = 0;
  uint32_t stencil_ = 0;
  uint32_t program_ = 0;
  uint32_t quad_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace host
