#pragma once

#include "core/shop/pets/pet_type.h"
#include "core/ui/button.h"

namespace engine {
class Node;
}

namespace quintaro {

/// How a pet's skill card is shown: the last frame of its idle loop, whether it shrinks to short
/// screens, and how its panel answers the tap that closes it.
struct PetGuideStyle {
  int loopTo = 0;
  bool fitHeight = false;
  /// `Feedback::Sound` plays the press and release sounds; `Feedback::None` only the release one.
  Feedback closeFeedback = Feedback::Sound;
};

/// The card's own idle loop ends here: 380 for the frog and the chick, 345 for the rabbit, 405 for
/// the elf.
int petGuideLoopEnd(PetType pet);

/// Shows the skill card of `pet` above `host`: a modal backdrop at z 100000 and the card at z
/// 200000 in the middle of the screen. It opens over frames 0 to 50, idles from frame 70 a second
/// later, when a tap on its panel closes it over 600 to 625 and takes both away half a second after.
void showPetGuide(engine::Node& host, PetType pet, PetGuideStyle style);

}  // namespace quintaro
