"""The spider obstacle ("zhizhupadonghua"): a round plum spider with eight legs, drawn the size of a
bubble (67 points, shown at scale 1). Two idles, one of which the board picks as the spider scrolls
into view, and the bite it plays when it strikes; the board hands it back after half a second."""

from baker.stages.cast.declare import armature
from effects.common.moves import appear, pulse
from effects.common.parts import body, eyes, limb
from effects.common.rig import Rig, key

PLUM = "#6b4a8f"
FANG = "#fffaea"

parts = {
    "zhizhupadonghua/body.png": body(44, 38, PLUM),
    "zhizhupadonghua/head.png": body(30, 24, PLUM),
    "zhizhupadonghua/eyes.png": eyes(11, 9, PLUM),
    "zhizhupadonghua/leg.png": limb(22, 3.4, PLUM, bend=0.45),
    "zhizhupadonghua/fang.png": body(5, 8, FANG),
}

rig = Rig()
# Legs behind the body, four a side, fanning from the front pair down to the back pair (angles clockwise).
LEGS = [(side, i) for side in (1, -1) for i in range(4)]


def leg_angle(side: int, i: int) -> float:
    """The rest angle of a leg; the left legs are the right ones mirrored (scale x -1)."""
    return (-35 + i * 25) * side


for side, i in LEGS:
    rig.part(f"leg{side}{i}", "zhizhupadonghua/leg.png", position=(side * 8, 4 - i * 5), rotation=leg_angle(side, i),
             scale=[side, 1])
rig.part("body", "zhizhupadonghua/body.png", position=(0, -4))
rig.part("head", "zhizhupadonghua/head.png", "body", position=(0, 16))
rig.part("eyes", "zhizhupadonghua/eyes.png", "head", position=(0, 2))
for side in (1, -1):
    rig.part(f"fang{side}", "zhizhupadonghua/fang.png", "head", position=(side * 4, -9), rotation=side * 12)
ALL = ["body", "head", "eyes", "fang1", "fang-1"] + [f"leg{s}{i}" for s, i in LEGS]


# 0: crouched and breathing, the legs tapping one after another.
idle = rig.animation("daiji", 1.0, loop=True)
appear(idle, *ALL)
pulse(idle, "body", 1.0, "scale", [1, 1], [1.05, 0.95])
for side, i in LEGS:
    rest, at = leg_angle(side, i), 0.25 * i
    idle.bone(f"leg{side}{i}", rotation=[key(0, rest), key(at, rest, "sineOut"), key(at + 0.12, rest - 12 * side, "sineIn"),
                                         key(at + 0.24, rest), key(1.0, rest)])

# 1: looking left and right, swaying on its legs.
look = rig.animation("daiji2", 1.2, loop=True)
appear(look, *ALL)
look.bone("body", rotation=[key(0, 0, "sineInOut"), key(0.3, -7, "sineInOut"), key(0.9, 7, "sineInOut"), key(1.2, 0)])
look.bone("eyes", position=[key(0, [0, 2], "sineInOut"), key(0.3, [-3, 2], "sineInOut"), key(0.9, [3, 2], "sineInOut"),
                            key(1.2, [0, 2])])
for side, i in LEGS:
    rest = leg_angle(side, i)
    look.bone(f"leg{side}{i}", rotation=[key(0, rest, "sineInOut"), key(0.6, rest + 6 * side, "sineInOut"), key(1.2, rest)])

# 2: the bite: it rears back on its hind legs, lunges down and snaps its fangs, then settles.
bite = rig.animation("gongji", 0.5)
appear(bite, *ALL)
bite.bone("body", position=[key(0, [0, -4], "quadOut"), key(0.15, [0, 6], "quadIn"), key(0.25, [0, -10], "quadOut"),
                            key(0.5, [0, -4])],
          scale=[key(0, [1, 1], "quadOut"), key(0.15, [0.92, 1.1], "quadIn"), key(0.25, [1.15, 0.86], "backOut"),
                 key(0.5, [1, 1])])
for side in (1, -1):
    bite.bone(f"fang{side}", rotation=[key(0, side * 12), key(0.2, side * 35, "quadIn"), key(0.27, side * -5),
                                       key(0.5, side * 12)])
for side, i in LEGS:
    rest = leg_angle(side, i)
    lift = -40 * side if i == 0 else 0
    bite.bone(f"leg{side}{i}", rotation=[key(0, rest, "quadOut"), key(0.15, rest + lift, "quadIn"),
                                         key(0.25, rest + 10 * side), key(0.5, rest)])

armature("Animations/BlackSpider/zhizhupadonghua", parts, rig.data(), scale=1)
