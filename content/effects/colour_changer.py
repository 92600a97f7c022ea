"""The colour changer ("bianse"), drawn 50 points to the bubble (shown at a bubble to 50 points): a
swirl of the six bubble colours that circles over the changer's own picture while it waits, and, when
a clear beside it hands it a colour, winds in and bursts into that colour (animations 1 to 6, red,
green, yellow, orange, blue, purple). The board swaps the picture and hands it back at 0.5 s, so the
change ends hidden."""

import math

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import Art, el, group
from effects.common.moves import appear
from effects.common.parts import droplet, flash, ring, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES

COLOURS = list(BUBBLES.values())
RADIUS = 20
IDLE = 1.5
CHANGE = 0.5


def rainbow(radius: float, width: float) -> Art:
    """A ring of six soft arcs, one of each bubble colour."""
    arcs = []
    for i, colour in enumerate(COLOURS):
        a0, a1 = math.radians(60 * i - 90), math.radians(60 * i - 30)
        x0, y0, x1, y1 = radius * math.cos(a0), radius * math.sin(a0), radius * math.cos(a1), radius * math.sin(a1)
        arcs.append(el("path", d=f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f}", fill="none",
                       stroke=colour, stroke_width=width, stroke_opacity=0.75, stroke_linecap="round"))
    return Art(group(*arcs), radius * 2 + width * 2, radius * 2 + width * 2)


parts = {
    "bianse/rainbow.png": rainbow(RADIUS, 4),
    "bianse/dot.png": droplet(9, "#ffffff"),
    "bianse/flash.png": flash(56, "#ffffff"),
    "bianse/ring.png": ring(60, "#ffffff", width=0.14),
    "bianse/twinkle.png": sparkle(16, "#fff4a8"),
}

rig = Rig()
rig.bone("swirl")
rig.part("rainbow", "bianse/rainbow.png", "swirl")
DOTS = []
for i, colour in enumerate(COLOURS):
    a = math.radians(60 * i)
    DOTS.append(rig.part(f"dot{i}", "bianse/dot.png", "swirl", position=(RADIUS * math.sin(a), RADIUS * math.cos(a)),
                         color=colour))
rig.part("flash", "bianse/flash.png")
rig.part("ring", "bianse/ring.png")
rig.part("twinkle", "bianse/twinkle.png", position=(-8, 9))

# 0: the swirl turns once a pass, breathing, its dots bobbing in and out in turn.
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, "rainbow", *DOTS)
idle.bone("swirl", rotation=[key(0, 0), key(IDLE, 360)],
          scale=[key(0, [1, 1], "sineInOut"), key(IDLE / 2, [1.06, 1.06], "sineInOut"), key(IDLE, [1, 1])])
for i, name in enumerate(DOTS):
    at = IDLE * i / len(DOTS)
    idle.bone(name, scale=[key(at, [0.8, 0.8], "sineOut"), key(at + 0.1, [1.3, 1.3], "sineIn"),
                           key(at + 0.2, [0.8, 0.8])])

# 1-6: the swirl spins up and winds into the middle, and the bubble flashes in its new colour.
for n, colour in enumerate(COLOURS, start=1):
    change = rig.animation(f"bian{n}", CHANGE)
    change.bone("swirl", rotation=[key(0, 0, "quadIn"), key(0.25, 540)],
                scale=[key(0, [1, 1], "quadIn"), key(0.25, [0.15, 0.15])])
    for name in ["rainbow", *DOTS]:
        change.slot(name, opacity=[key(0, 255), key(0.18, 255, "quadIn"), key(0.25, 0)])
    change.bone("flash", scale=[key(0.2, [0.3, 0.3], "backOut"), key(0.32, [1.05, 1.05], "quadIn"), key(CHANGE, [0.9, 0.9])])
    change.slot("flash", color=[key(0, colour)], opacity=[key(0, 0, "step"), key(0.2, 255), key(0.34, 240, "quadIn"),
                                                          key(CHANGE, 0)])
    change.bone("ring", scale=[key(0.24, [0.4, 0.4], "quadOut"), key(0.45, [1.3, 1.3])])
    change.slot("ring", color=[key(0, colour)], opacity=[key(0, 0, "step"), key(0.24, 255, "quadIn"), key(0.45, 0)])
    change.bone("twinkle", scale=[key(0.28, [0, 0], "backOut"), key(0.36, [1, 1], "quadIn"), key(0.48, [0, 0])],
                rotation=[key(0.28, 0), key(0.48, 70)])
    change.slot("twinkle", opacity=[key(0, 0, "step"), key(0.28, 255), key(0.48, 0)])

armature("Animations/biansepaopao/bianse", parts, rig.data(), scale=1.5)
