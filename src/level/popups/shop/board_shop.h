#pragma once

namespace quintaro {

/// The purchases the board opens on the game screen at z 50000: ten more shots for diamonds, from
/// the out-of-shots offer, and a charge of the chosen pet's skill, from its meter.
void openTenShotsPurchase();
void openSkillCharge();

}  // namespace quintaro
