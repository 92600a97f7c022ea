"""The firecracker on the board ("baozhu1"), drawn 80 points to the bubble (shown at about scale 1): a
red paper cracker with gold bands and a lit fuse, standing in its amber bubble, which the board hides
under the effect. Its idle fizzes the fuse; its burst shakes it, swells it and blows it apart with its
bubble in a flash, paper scraps, sparks and smoke, ending hidden."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, linear
from effects.common.moves import appear, fling, swell
from effects.common.parts import body, flash, puff, ring, shard, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES, GOLD, GOLD_EDGE, INK, dark, deep, light

PAPER = BUBBLES["red"]
IDLE = 1.2
BURST = 0.8


def cracker(width: float, height: float) -> Art:
    """The paper tube, standing, shaded round its length, with two gold bands."""
    w, h = width / 2 - 1.5, height / 2 - 1.5
    tube = el("rect", x=-w, y=-h, width=w * 2, height=h * 2, rx=w * 0.35,
              fill=linear((0, light(PAPER, 0.4)), (0.4, PAPER), (1, dark(PAPER, 0.35)), x1=0, y1=0, x2=1, y2=0),
              stroke=deep(PAPER), stroke_width=2.4)
    bands = group(*(el("rect", x=-w, y=y - 2.5, width=w * 2, height=5,
                       fill=linear((0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2]), x1=0, y1=0, x2=1, y2=0),
                       stroke=GOLD_EDGE, stroke_width=1.2) for y in (-h * 0.55, h * 0.55)))
    shine = el("rect", x=-w * 0.6, y=-h * 0.8, width=w * 0.25, height=h * 1.6, rx=w * 0.12, fill="#ffffff", opacity=0.45)
    return Art(group(tube, bands, shine), width, height)


def fuse(length: float) -> Art:
    """The twisted fuse, from its root at the origin upwards and bending right."""
    d = f"M0 0Q{-length * 0.2} {-length * 0.6} {length * 0.3} {-length}"
    return Art(group(el("path", d=d, fill="none", stroke=INK, stroke_width=3, **ROUND),
                     el("path", d=d, fill="none", stroke="#8a5a3a", stroke_width=1.6, **ROUND)), length * 1.2, length * 2.2)


AMBER = "#ffb43a"  # the firecracker's bubble, as its picture on the board

parts = {
    "baozhu1/bubble.png": body(78, 78, AMBER),
    "baozhu1/cracker.png": cracker(24, 40),
    "baozhu1/fuse.png": fuse(12),
    "baozhu1/spark.png": sparkle(16, "#ffe45c"),
    "baozhu1/flash.png": flash(90, "#fff0a0"),
    "baozhu1/ring.png": ring(100, "#ffd66b", width=0.12),
    "baozhu1/scrap.png": shard(12, PAPER, points=4),
    "baozhu1/ember.png": sparkle(20, "#ffb21e"),
    "baozhu1/smoke.png": puff(34, "#c9bcd6"),
}

rig = Rig()
rig.part("bubble", "baozhu1/bubble.png")
for i, (x, y) in enumerate(((-14, 6), (14, 2), (0, -12))):
    rig.part(f"smoke{i}", "baozhu1/smoke.png", position=(x, y))
rig.bone("stand", position=(0, -6))
rig.part("fuse", "baozhu1/fuse.png", "stand", position=(0, 19))
rig.part("cracker", "baozhu1/cracker.png", "stand")
rig.part("spark", "baozhu1/spark.png", "fuse", position=(3.6, 12))
rig.part("ring", "baozhu1/ring.png")
rig.part("flash", "baozhu1/flash.png")
BODY = ["fuse", "cracker", "spark"]

# 0: standing, the fuse fizzing and the cracker twitching now and then.
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, "bubble", *BODY)
idle.bone("spark", scale=[key(i * 0.1, [0.8 + 0.4 * (i % 2), 0.8 + 0.4 * (i % 2)]) for i in range(12)] + [key(IDLE, [0.8, 0.8])],
          rotation=[key(0, 0), key(IDLE, 180)])
idle.bone("stand", rotation=[key(0, 0), key(0.6, 0), key(0.66, -4), key(0.72, 4), key(0.78, -2), key(0.84, 0)])

# 1: the fuse burns down, the cracker shudders and swells, then bursts.
burst = rig.animation("baozha", BURST)
burst.slot("fuse", opacity=[key(0, 255), key(0.18, 255), key(0.2, 0)])
burst.bone("fuse", scale=[key(0, [1, 1], "quadIn"), key(0.2, [1, 0.2])])
burst.bone("spark", position=[key(0, [3.6, 12], "quadIn"), key(0.2, [0, 2])], scale=[key(0, [1.2, 1.2])])
burst.slot("spark", opacity=[key(0, 255), key(0.2, 255), key(0.22, 0)])
burst.bone("stand", rotation=[key(0.05, 0), key(0.1, -6), key(0.15, 6), key(0.2, -4), key(0.25, 0)],
           scale=[key(0.1, [1, 1], "quadIn"), key(0.26, [1.25, 1.15])])
burst.slot("cracker", opacity=[key(0, 255), key(0.26, 255), key(0.28, 0)])
burst.slot("bubble", opacity=[key(0, 255), key(0.26, 255), key(0.3, 0)])
burst.bone("bubble", scale=[key(0.1, [1, 1], "quadIn"), key(0.26, [1.12, 1.08])])
swell(burst, "flash", 0.26, 0.32, 0.5, (0.3, 1.0, 1.2))
swell(burst, "ring", 0.27, 0.4, 0.6, (0.2, 0.9, 1.25))
for i in range(3):
    x, y = ((-14, 6), (14, 2), (0, -12))[i]
    burst.bone(f"smoke{i}", position=[key(0.3, [x, y], "quadOut"), key(BURST, [x * 2.2, y * 2.2 + 14])],
               scale=[key(0.3, [0.4, 0.4], "quadOut"), key(BURST, [1.2, 1.2])])
    burst.slot(f"smoke{i}", opacity=[key(0, 0, "step"), key(0.3, 220), key(0.55, 200, "quadIn"), key(BURST, 0)])
fling(rig, burst, "scrap", "baozhu1/scrap.png", 10, 0.28, 0.78, 8, 60, spin=300, fall=22)
fling(rig, burst, "ember", "baozhu1/ember.png", 6, 0.27, 0.6, 6, 44, size=0.8)

armature("Animations/baozhu/baozhu1", parts, rig.data(), scale=1)
