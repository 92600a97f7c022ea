"""The goal popup's pictures: its board, the banners of the two goals, the glass the birds sit in,
the drops of a water goal and the video button for three more shots. The layouts that put them
together are content/layouts/level/goal.py."""

from kit import *
from kit.icons import glass_body
from baker.stages.pictures.art import transform

ART = "CSBs/Target/"
BOARD = (600, 400)  # the board's parchment and frame, without its thickness
GLASS = 150  # a bird's glass, in points; the bird inside is the board's caged-bird skeleton


def glass(size: float) -> Art:
    return Art(group(glass_body(), transform=transform(scale=size / 100)), size, size)


picture(ART + "targetBoard.png", panel(*BOARD))
picture(ART + "birdTitle.png", ribbon(560, "Free the Birds!", "red"))
picture(ART + "waterTitle.png", ribbon(560, "Collect the Water!", "blue"))
picture(ART + "glass.png", glass(GLASS))
picture(ART + "goalPlate.png", plate(520, 180))  # the goal's pictures stand on it
picture(ART + "drop.png", water_drop(150))
picture(ART + "sparkle.png", star(30))
# From level 21 the popup offers three more shots for a video (an orange button: it plays one).
picture("target_add3.png", button("orange", (300, 100), "+3 Shots", icon=video_sign(60)))
