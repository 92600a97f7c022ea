#pragma once

#include <functional>

#include "engine/ui/widget.h"

namespace quintaro {

/// How a button answers the finger before it acts.
enum class Feedback {
  /// The shared press and release: grows and settles, with the press and release sounds.
  Press,
  /// Only the press and release sounds.
  Sound,
  /// The popup base's tint and squeeze, without sound.
  Tint,
  None,
};

/// Makes `button` act when it is released over it, after its feedback. While a closing curtain is
/// up (a start is paid for and under way) it neither answers nor acts.
void onButton(engine::ui::Widget& button, std::function<void()> act, Feedback feedback = Feedback::Press);

}  // namespace quintaro
