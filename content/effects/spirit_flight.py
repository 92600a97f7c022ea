"""The spirits that fly from a spirit house or a spirit ball ("jinglin23456"), drawn 83 points to the
bubble (shown at scale 0.8): a little sprite of a bubble colour with clear wings and a trail of its
light. Animations 0 to 5 fly it (red, green, yellow, orange, blue, purple); 6 to 11 dive it into the
bubble it hits, in a burst of its colour, ending hidden."""

from baker.stages.cast.declare import armature
from effects.common.moves import appear, swell
from effects.common.parts import body, clear_wing, eyes, flash, ring, streak
from effects.common.rig import Rig, key
from kit.palette import BUBBLES

COLOURS = list(BUBBLES.values())
FLIGHT = 0.4
DIVE = 0.4




parts = {
    "jinglin23456/glow.png": flash(50, "#ffffff"),
    "jinglin23456/trail.png": streak(46, 16, "#ffffff"),
    "jinglin23456/wing.png": clear_wing(18),
    "jinglin23456/body.png": body(24, 26, "#f4f4f4"),
    "jinglin23456/eyes.png": eyes(8, 6.5, "#6a6a6a"),
    "jinglin23456/ring.png": ring(70, "#ffffff", width=0.14),
}

rig = Rig()
rig.part("trail", "jinglin23456/trail.png", position=(0, -4))
rig.bone("sprite")
rig.part("glow", "jinglin23456/glow.png", "sprite")
for side in (1, -1):
    rig.part(f"wing{side}", "jinglin23456/wing.png", "sprite", position=(side * 5, 3), scale=[side, 1])
rig.part("body", "jinglin23456/body.png", "sprite")
rig.part("eyes", "jinglin23456/eyes.png", "sprite", position=(0, 1))
rig.part("ring", "jinglin23456/ring.png")
SPRITE = ["glow", "wing1", "wing-1", "body", "eyes"]


def tint(anim, colour: str):
    for name in ("trail", "glow", "body", "ring"):
        anim.slot(name, color=[key(0, colour)])


def flap(anim, length: float, beats: int):
    for side in (1, -1):
        keys = []
        for i in range(beats):
            keys += [key(length * i / beats, 0, "sineInOut"), key(length * (i + 0.5) / beats, -35 * side, "sineInOut")]
        anim.bone(f"wing{side}", rotation=keys + [key(length, 0)])


# 0-5: flying, wings a blur, bobbing, its trail streaming behind.
for n, colour in enumerate(COLOURS, start=1):
    fly = rig.animation(f"fei{n}", FLIGHT, loop=True)
    appear(fly, *SPRITE, "trail")
    tint(fly, colour)
    flap(fly, FLIGHT, 2)
    fly.bone("sprite", position=[key(0, [0, 0], "sineInOut"), key(FLIGHT / 2, [0, 3], "sineInOut"), key(FLIGHT, [0, 0])])
    fly.slot("glow", opacity=[key(0, 170, "sineInOut"), key(FLIGHT / 2, 255, "sineInOut"), key(FLIGHT, 170)])
    fly.bone("trail", scale=[key(0, [1, 1], "sineInOut"), key(FLIGHT / 2, [0.85, 1.2], "sineInOut"), key(FLIGHT, [1, 1])])

# 6-11: the dive: it tucks in and shrinks into the bubble, which flashes its colour in a ring.
for n, colour in enumerate(COLOURS, start=1):
    dive = rig.animation(f"luo{n}", DIVE)
    tint(dive, colour)
    flap(dive, 0.2, 1)
    dive.bone("sprite", scale=[key(0, [1, 1], "quadIn"), key(0.18, [0.3, 0.3])])
    for name in SPRITE:
        dive.slot(name, opacity=[key(0, 255), key(0.14, 255, "quadIn"), key(0.2, 0)])
    dive.slot("trail", opacity=[key(0, 255), key(0.12, 0)])
    swell(dive, "glow", 0.16, 0.22, DIVE, (0.5, 1.5, 1.7))
    swell(dive, "ring", 0.16, 0.24, DIVE, (0.2, 0.8, 1.2))

armature("Animations/spirithouse/jinglin23456", parts, rig.data(), scale=1)
