"""GameUI: the sheet of small pictures that several screens load together (the slot machine's
reels, the reward popup's icons). Screens add their frames to it here."""

from kit import *

ICON = 96


def unlimited_lives() -> Art:
    """A heart with the infinity sign across its foot."""
    sign = infinity(ICON * 0.62)
    return Art(heart(ICON).at() + sign.at(ICON * 0.18, ICON * 0.3), ICON * 1.2, ICON * 1.2)


sheet("GameUI.plist", {
    "Coin.png": coin(ICON),
    "zuanshi.png": diamond(ICON),
    "spinHeart.png": heart(ICON),
    "heartU.png": unlimited_lives(),
    "zha.png": little_bomb(ICON),
    "jia10.png": ten_balls(ICON),
    "sanqiu.png": three_ball_change(ICON),
})
