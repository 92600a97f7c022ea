"""The spirit house ("jinlixiaowo"), drawn 50 points to the bubble (shown at a bubble to 50 points):
a little round wooden house with a leaf roof and a glowing door, in the sky-blue bubble of its
picture, which the board hides under the effect. Its idle breathes the light in its
door and window; its release throws the door open on a burst of light that pours out, as the
board sends the spirits flying from it."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, linear, radial
from effects.common.moves import appear, fling, swell
from effects.common.parts import beam, body, flash, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES, WOOD_DARK, WOOD_LIGHT, WOOD_EDGE, light

LEAF = BUBBLES["green"]
LIGHT = "#fff2a0"
SKY = "#7ec8f0"  # the house's bubble, as its picture on the board
IDLE = 1.6
RELEASE = 1.0


def house() -> Art:
    """The walls, a rounded wooden hut, and its dark doorway."""
    walls = el("path", d="M-16 18V-2Q-16 -8 -10 -8H10Q16 -8 16 -2V18Z", fill=linear(light(WOOD_LIGHT, 0.3), (1, WOOD_DARK)),
               stroke=WOOD_EDGE, stroke_width=2.2, **ROUND)
    planks = el("path", d="M-16 4H16M-16 11H16", stroke=WOOD_DARK, stroke_width=1.2)
    doorway = el("path", d="M-6 18V6A6 6 0 0 1 6 6V18Z", fill=radial(LIGHT, (1, "#ffb21e")), stroke=WOOD_EDGE, stroke_width=1.8)
    window = el("circle", cx=10, cy=-1, r=3, fill=radial(LIGHT, (1, "#ffb21e")), stroke=WOOD_EDGE, stroke_width=1.4)
    return Art(group(walls, planks, doorway, window), 38, 32)


def roof() -> Art:
    """The leaf roof, a green dome with a curl on top."""
    dome = el("path", d="M-21 6Q-20 -14 0 -16Q20 -14 21 6Q10 2 0 5Q-10 2 -21 6Z",
              fill=radial(light(LEAF, 0.5), (0.6, LEAF), (1, "#2b8a28"), cx=0.35, cy=0.3), stroke="#1f5e1d",
              stroke_width=2.2, **ROUND)
    curl = el("path", d="M0 -16Q2 -22 6 -20", fill="none", stroke="#1f5e1d", stroke_width=2.2, **ROUND)
    return Art(group(dome, curl), 46, 30)


def door() -> Art:
    """The door, hinged at its left edge (the origin)."""
    d = "M0 12V0A6 6 0 0 1 12 0V12Z"
    return Art(group(el("path", d=d, fill=linear(WOOD_LIGHT, (1, WOOD_DARK)), stroke=WOOD_EDGE, stroke_width=1.8),
                     el("circle", cx=9, cy=5, r=1.2, fill=WOOD_EDGE)), 30, 30)


parts = {
    "jinlixiaowo/bubble.png": body(48, 48, SKY),
    "jinlixiaowo/house.png": house(),
    "jinlixiaowo/roof.png": roof(),
    "jinlixiaowo/door.png": door(),
    "jinlixiaowo/glow.png": flash(40, LIGHT),
    "jinlixiaowo/beam.png": beam(36, 8, LIGHT),
    "jinlixiaowo/twinkle.png": sparkle(14, LIGHT),
}

rig = Rig()
rig.part("bubble", "jinlixiaowo/bubble.png")
rig.bone("hut", position=(0, -8))
rig.part("glow", "jinlixiaowo/glow.png", "hut", position=(0, -4))
rig.part("house", "jinlixiaowo/house.png", "hut")
# The rays pour out of the doorway, down and to the sides.
BEAMS = [rig.part(f"beam{i}", "jinlixiaowo/beam.png", "hut", position=(0, -8), rotation=130 + 25 * i) for i in range(5)]
rig.part("door", "jinlixiaowo/door.png", "hut", position=(-6, -12))
rig.slots[-1]["attachments"]["art"]["position"] = [6, 6]
rig.part("roof", "jinlixiaowo/roof.png", "hut", position=(0, 12))
HUT = ["bubble", "house", "door", "roof"]

# 0: the house stands, its roof settling and the light in the door and window breathing.
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, *HUT)
idle.bone("roof", scale=[key(0, [1, 1], "sineInOut"), key(0.8, [1.04, 0.96], "sineInOut"), key(IDLE, [1, 1])])
idle.slot("glow", opacity=[key(0, 60, "sineInOut"), key(0.8, 170, "sineInOut"), key(IDLE, 60)])
idle.bone("glow", scale=[key(0, [0.8, 0.8])])

# 1: the house jumps, the door flies open and light pours out in rays and twinkles, then calms.
open_ = rig.animation("fangchu", RELEASE)
appear(open_, *HUT)
open_.bone("hut", scale=[key(0, [1, 1], "quadOut"), key(0.1, [1.12, 0.88], "backOut"), key(0.25, [0.95, 1.08], "sineInOut"),
                         key(0.4, [1, 1])])
open_.bone("roof", position=[key(0.1, [0, 12], "quadOut"), key(0.2, [0, 17], "quadIn"), key(0.32, [0, 12])])
open_.bone("door", scale=[key(0.12, [1, 1], "backOut"), key(0.25, [-0.4, 1]), key(0.8, [-0.4, 1], "sineInOut"),
                          key(RELEASE, [1, 1])])
swell(open_, "glow", 0.12, 0.3, RELEASE, (0.6, 1.6, 1.2))
for i, name in enumerate(BEAMS):
    at = 0.14 + 0.03 * (i % 3)
    open_.bone(name, scale=[key(at, [0.6, 0.2], "quadOut"), key(at + 0.3, [1, 1.1], "sineInOut"), key(0.9, [0.8, 0.7])])
    open_.slot(name, opacity=[key(0, 0, "step"), key(at, 230), key(0.6, 200, "quadIn"), key(0.9, 0)])
fling(rig, open_, "twinkle", "jinlixiaowo/twinkle.png", 6, 0.18, 0.9, 6, 40)

armature("Animations/spirithouse/jinlixiaowo", parts, rig.data(), scale=1.5)
