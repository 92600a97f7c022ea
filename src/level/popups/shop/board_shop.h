#pragma once

#include <cstddef>

namespace quintaro {

class BubbleClear;

/// An empty prop button's offer: a gift pack on the game screen at z 200000, the two packs in
/// turn, and beneath it, hidden under tag 9876, the purchase of the one prop, which closing the
/// pack shows and buying the pack takes away.
void openPropOffer(BubbleClear& board, size_t prop);

/// The purchases the board opens on the game screen at z 50000: ten more shots for diamonds, from
/// the out-of-shots offer, and a charge of the chosen pet's skill, from its meter.
void openTenShotsPurchase();
void openSkillCharge();

}  // namespace quintaro
