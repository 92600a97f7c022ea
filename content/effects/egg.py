"""The egg on the board ("dandan"), drawn 69 points to the bubble (shown at about scale 1): a speckled
cream egg, as tall as its picture, which it stands in for while it wobbles. Its idle wobbles it; its break cracks it, throws the top of the shell off and lets the
rest fall apart in a puff, ending hidden, as the board removes the egg's cell."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, radial
from effects.common.moves import appear, fling, swell
from effects.common.parts import flash, puff, shard, sparkle
from effects.common.rig import Rig, key
from kit.palette import PARCHMENT_SHADE, dark, deep, light
from kit.shapes import gloss

SHELL = PARCHMENT_SHADE
SPOT = "#e0a35c"
IDLE = 2.0
BREAK = 1.0
ZIGZAG = "L-12 -2L-7 3L-2 -3L3 3L8 -2L13 2"
GROWN = 1.35  # the egg is drawn 50 points tall and grown to the size of its picture on the board


def grown(body: str, width: float, height: float) -> Art:
    return Art(group(body, transform=f"scale({GROWN})"), width * GROWN, height * GROWN)


def shell(part: str) -> Art:
    """The whole egg ("whole"), or the piece above ("top") or below ("bottom") its zigzag crack."""
    rx, ry = 20, 25
    outline = f"M0 {-ry}C{rx * 1.3} {-ry} {rx} {ry} 0 {ry}C{-rx} {ry} {-rx * 1.3} {-ry} 0 {-ry}Z"
    fill = radial(light(SHELL, 0.6), (0.6, SHELL), (1, dark(SHELL, 0.2)), cx=0.35, cy=0.3, r=0.8)
    spots = group(*(el("circle", cx=x, cy=y, r=r, fill=SPOT, opacity=0.8)
                    for x, y, r in ((-8, -10, 2.2), (6, -14, 1.6), (10, 4, 2.4), (-4, 12, 1.8), (-12, 4, 1.4))))
    body = group(el("path", d=outline, fill=fill, stroke=deep(SPOT, 0.5), stroke_width=2.6, **ROUND), spots,
                 group(gloss(18, 0.8), transform="translate(-2 -6)"))
    if part == "whole":
        return grown(body, 46, 56)
    clip_id = f"egg-{part}"
    clip = ("M-30 -30H30V2L13 2L8 -2L3 3L-2 -3L-7 3L-12 -2L-30 2Z" if part == "top"
            else "M-30 30H30V2L13 2L8 -2L3 3L-2 -3L-7 3L-12 -2L-30 2Z")
    edge = el("path", d=f"M-20 2{ZIGZAG}L20 2", fill="none", stroke=deep(SPOT, 0.5), stroke_width=2, **ROUND)
    return grown(group(f'<clipPath id="{clip_id}"><path d="{clip}"/></clipPath>',
                       group(body, edge, clip_path=f"url(#{clip_id})")), 46, 56)


def crack() -> Art:
    d = f"M-14 2{ZIGZAG}"
    return grown(el("path", d=d, fill="none", stroke=deep(SPOT, 0.6), stroke_width=2, **ROUND), 32, 10)


parts = {
    "dandan/egg.png": shell("whole"),
    "dandan/top.png": shell("top"),
    "dandan/bottom.png": shell("bottom"),
    "dandan/crack.png": crack(),
    "dandan/flash.png": flash(70, "#fff6c8"),
    "dandan/chip.png": shard(9, SHELL, points=3),
    "dandan/puff.png": puff(40, "#f3ead8"),
    "dandan/twinkle.png": sparkle(16, "#fff4a8"),
}

rig = Rig()
HALF = 25 * GROWN  # from the egg's bottom, on which it rocks, to its middle
rig.bone("stand", position=(0, -HALF))
rig.part("puff", "dandan/puff.png")
rig.part("egg", "dandan/egg.png", "stand", position=(0, HALF))
rig.part("bottom", "dandan/bottom.png", "stand", position=(0, HALF))
rig.part("top", "dandan/top.png", "stand", position=(0, HALF))
rig.part("crack", "dandan/crack.png", "egg", position=(0, -2 * GROWN))
rig.part("flash", "dandan/flash.png")
rig.part("twinkle", "dandan/twinkle.png", position=(-10 * GROWN, 14 * GROWN))

# 0: the egg rocks on its bottom twice, as if something stirs inside, then rests.
wobble = rig.animation("daiji", IDLE, loop=True)
appear(wobble, "egg")
wobble.bone("stand", rotation=[key(0, 0, "sineInOut"), key(0.2, -9, "sineInOut"), key(0.45, 8, "sineInOut"),
                               key(0.65, -5, "sineInOut"), key(0.85, 3, "sineInOut"), key(1.0, 0)],
            scale=[key(1.2, [1, 1], "sineInOut"), key(1.4, [1.05, 0.95], "sineInOut"), key(1.6, [1, 1])])
wobble.bone("twinkle", scale=[key(1.3, [0, 0], "backOut"), key(1.45, [1, 1], "quadIn"), key(1.7, [0, 0])],
            rotation=[key(1.3, 0), key(1.7, 90)])
wobble.slot("twinkle", opacity=[key(1.3, 255)])

# 1: a shake and a crack, then the top flies off spinning and the bottom drops and fades in a puff.
crack_at, split = 0.15, 0.35
burst = rig.animation("posui", BREAK)
burst.bone("stand", rotation=[key(0, 0), key(0.05, -6), key(0.1, 6), key(0.15, -4), key(0.2, 4), key(0.25, 0)])
burst.slot("egg", opacity=[key(0, 255), key(split, 255), key(split + 0.01, 0)])
burst.slot("crack", opacity=[key(0, 0, "step"), key(crack_at, 255), key(split, 255), key(split + 0.01, 0)])
burst.bone("crack", scale=[key(crack_at, [0.3, 1], "quadOut"), key(crack_at + 0.1, [1, 1])])
burst.bone("top", position=[key(split, [0, HALF], "quadOut"), key(0.7, [14, HALF + 35], "quadIn"),
                            key(BREAK, [24, HALF + 15])],
           rotation=[key(split, 0), key(BREAK, 200)])
burst.slot("top", opacity=[key(0, 0, "step"), key(split, 255), key(0.75, 255, "quadIn"), key(BREAK, 0)])
burst.bone("bottom", position=[key(split, [0, HALF], "quadIn"), key(BREAK, [0, HALF - 13])],
           scale=[key(split, [1, 1], "quadOut"), key(split + 0.08, [1.08, 0.9]), key(BREAK, [0.9, 0.8])])
burst.slot("bottom", opacity=[key(0, 0, "step"), key(split, 255), key(0.6, 255, "quadIn"), key(0.9, 0)])
swell(burst, "flash", split, split + 0.08, split + 0.3, (0.3, 1.0, 1.2))
burst.bone("puff", scale=[key(split, [0.4, 0.4], "quadOut"), key(BREAK, [1.6, 1.6])])
burst.slot("puff", opacity=[key(0, 0, "step"), key(split, 200), key(0.6, 180, "quadIn"), key(BREAK, 0)])
fling(rig, burst, "chip", "dandan/chip.png", 8, split, 0.9, 10, 44, spin=240, fall=20)

armature("Animations/egg/dandan", parts, rig.data(), scale=1)
