"""The lock on a bubble ("paopaosuo"), drawn 60 points to the bubble (shown at about scale 1): a gold
padlock whose steel shackle hinges on its right leg. It turns at every turn end: it snaps shut or
springs open, and then idles in its new state (swinging open, or shut and rattling)."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, linear
from effects.common.moves import appear
from effects.common.parts import sparkle
from effects.common.rig import Rig, key
from kit.palette import GOLD, GOLD_EDGE, WHITE, deep, light
from kit.shapes import gloss

STEEL = "#b8c4d6"
OPEN_AT, SHUT_AT = [9, 17], [9, 9]  # the shackle's hinge, lifted when open
OPEN_TURN = 28  # degrees the free leg swings up


def padlock(width: float, height: float) -> Art:
    """The gold body, a rounded block with a keyhole, lit from the upper left."""
    w, h, line = width / 2 - 1.5, height / 2 - 1.5, width * 0.07
    shape = el("rect", x=-w, y=-h, width=w * 2, height=h * 2, rx=h * 0.45,
               fill=linear((0, GOLD[0]), (0.45, GOLD[1]), (1, GOLD[2])), stroke=GOLD_EDGE, stroke_width=line)
    hole = el("path", d=f"M0 {-h * 0.45}a{w * 0.17} {w * 0.17} 0 0 1 {w * 0.1} {h * 0.55}L{w * 0.14} {h * 0.45}"
                        f"H{-w * 0.14}L{-w * 0.1} {h * 0.1}A{w * 0.17} {w * 0.17} 0 0 1 0 {-h * 0.45}Z",
              fill=deep(GOLD[2], 0.6))
    return Art(group(shape, hole, group(gloss(h * 0.8, 0.8), transform=f"translate({-w * 0.2:.2f} {h * 0.1:.2f})")),
               width, height)


def shackle(width: float, height: float) -> Art:
    """The steel hoop, an upside-down U, centred on its box."""
    w, h = width / 2 - 3, height / 2 - 3
    d = f"M{-w} {h}V{-h + w}A{w} {w} 0 0 1 {w} {-h + w}V{h}"
    return Art(group(el("path", d=d, fill="none", stroke=deep(STEEL), stroke_width=7, **ROUND),
                     el("path", d=d, fill="none", stroke=STEEL, stroke_width=4.4, **ROUND),
                     el("path", d=f"M{-w - 0.8} {h * 0.5}V{-h + w}", fill="none", stroke=light(STEEL, 0.7),
                        stroke_width=1.4, **ROUND)),
               width, height)


parts = {
    "paopaosuo/shackle.png": shackle(24, 24),
    "paopaosuo/body.png": padlock(36, 30),
    "paopaosuo/click.png": sparkle(18, "#fff4a8"),
    "paopaosuo/shine.png": Art(el("rect", x=-1.5, y=-13, width=3, height=26, rx=1.5,
                                  fill=linear((0, WHITE, 0), (0.5, WHITE, 0.9), (1, WHITE, 0)),
                                  transform="rotate(30)"), 18, 26),
}

rig = Rig()
rig.bone("lock", position=(0, -4))
rig.part("shackle", "paopaosuo/shackle.png", "lock", position=SHUT_AT)
rig.slots[-1]["attachments"]["art"]["position"] = [-9, 6]
rig.part("body", "paopaosuo/body.png", "lock", position=(0, -6))
rig.part("shine", "paopaosuo/shine.png", "body")
rig.part("click", "paopaosuo/click.png", "lock", position=(0, 9))
ALL = ["shackle", "body"]


def click(anim, at: float):
    """The spark where the shackle meets the body."""
    anim.bone("click", scale=[key(at, [0.2, 0.2], "backOut"), key(at + 0.1, [1.2, 1.2], "quadIn"), key(at + 0.25, [0, 0])],
              rotation=[key(at, 0), key(at + 0.25, 60)])
    anim.slot("click", opacity=[key(0, 0, "step"), key(at, 255), key(at + 0.25, 0)])


# 0: open, the shackle swinging lazily on its hinge.
IDLE = 1.6
hang = rig.animation("kai", IDLE, loop=True)
appear(hang, *ALL)
hang.bone("shackle", position=[key(0, OPEN_AT)],
          rotation=[key(0, OPEN_TURN, "sineInOut"), key(0.8, OPEN_TURN - 12, "sineInOut"), key(IDLE, OPEN_TURN)])
hang.bone("lock", position=[key(0, [0, -4], "sineInOut"), key(0.8, [0, -2], "sineInOut"), key(IDLE, [0, -4])])

# 1: the shackle swings down and snaps shut; the body squashes under it.
SNAP = 0.5
shut = rig.animation("guan", SNAP)
appear(shut, *ALL)
shut.bone("shackle", position=[key(0, OPEN_AT, "quadIn"), key(0.18, SHUT_AT)],
          rotation=[key(0, OPEN_TURN, "quadIn"), key(0.15, 0)])
shut.bone("body", scale=[key(0.18, [1, 1], "quadOut"), key(0.24, [1.12, 0.88], "backOut"), key(SNAP, [1, 1])])
click(shut, 0.18)

# 2: the shackle springs up and swings open; the lock hops.
open_ = rig.animation("dakai", SNAP)
appear(open_, *ALL)
open_.bone("shackle", position=[key(0, SHUT_AT, "backOut"), key(0.15, OPEN_AT)],
           rotation=[key(0.05, 0, "backOut"), key(0.3, OPEN_TURN)])
open_.bone("lock", position=[key(0, [0, -4], "quadOut"), key(0.12, [0, 2], "quadIn"), key(0.25, [0, -4])])
click(open_, 0.02)

# 3: shut, rattled now and then, and a shine runs over the gold.
rattle = rig.animation("suo", IDLE, loop=True)
appear(rattle, *ALL)
rattle.bone("lock", rotation=[key(0, 0), key(0.7, 0), key(0.76, -7), key(0.82, 6), key(0.88, -4), key(0.94, 3), key(1.0, 0)])
rattle.bone("shine", position=[key(0.2, [-16, 0], "sineInOut"), key(0.6, [16, 0])])
rattle.slot("shine", opacity=[key(0.2, 0, "quadOut"), key(0.3, 220), key(0.5, 220, "quadIn"), key(0.6, 0)])

armature("Animations/paopaosuo/paopaosuo", parts, rig.data(), scale=1)
