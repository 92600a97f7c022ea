"""The spinner on the waiting overlay shown while a rewarded video or a purchase is under way: the
six bubbles in a ring, fading round it, which the game turns once every 3 s."""

from kit import *

SIZE = 120
ORDER = ["red", "orange", "yellow", "green", "blue", "purple"]


def spinner() -> Art:
    ring = SIZE / 2 - 16
    parts = []
    for i, colour in enumerate(ORDER):
        ball = bubble(colour, 30 - 2 * i)
        parts.append(group(ball.at(0, -ring), transform=f"rotate({360 * i / len(ORDER):g})",
                           opacity=1 - 0.12 * i))
    return Art(group(*parts), SIZE, SIZE)


picture("loading_video.png", spinner())
