"""The web over a nailed bubble ("zhizhuwang"), drawn 67 points to the bubble (shown at scale 1): a
silk web in four quarters, so that it can tear apart. Its idle sways it and winks a dewdrop; its
break snaps the threads and throws the quarters away, ending hidden, as the nail goes."""

import math

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group
from effects.common.moves import appear, fling
from effects.common.parts import droplet, sparkle
from effects.common.rig import Rig, key
from kit.palette import deep

SILK = "#f4f1ff"
EDGE = deep("#c9c2e8", 0.35)
RADIUS = 36


def quarter(radius: float) -> Art:
    """One quarter of the web, between straight up and straight right (y down): three spokes and the
    sagging rings that join them, a light thread edged in a cool shade."""
    spokes, rings = [], []
    angles = [-90, -60, -30, 0]
    for a in angles:
        x, y = radius * math.cos(math.radians(a)), radius * math.sin(math.radians(a))
        spokes.append(f"M0 0L{x:.2f} {y:.2f}")
    for share in (0.35, 0.62, 0.9):
        r = radius * share
        pts = [(r * math.cos(math.radians(a)), r * math.sin(math.radians(a))) for a in angles]
        d = f"M{pts[0][0]:.2f} {pts[0][1]:.2f}"
        for (px, py), (x, y) in zip(pts, pts[1:]):
            d += f"Q{(px + x) * 0.42:.2f} {(py + y) * 0.42:.2f} {x:.2f} {y:.2f}"
        rings.append(d)
    d = "".join(spokes + rings)
    return Art(group(el("path", d=d, fill="none", stroke=EDGE, stroke_width=3.4, **ROUND),
                     el("path", d=d, fill="none", stroke=SILK, stroke_width=1.9, **ROUND)),
               radius * 2 + 6, radius * 2 + 6)


def thread(length: float) -> Art:
    """A snapped loose thread, curling."""
    d = f"M0 {-length / 2}Q{length * 0.3} 0 0 {length / 2}"
    return Art(group(el("path", d=d, fill="none", stroke=EDGE, stroke_width=2.4, **ROUND),
                     el("path", d=d, fill="none", stroke=SILK, stroke_width=1.2, **ROUND)), length, length + 4)


parts = {
    "zhizhuwang/quarter.png": quarter(RADIUS),
    "zhizhuwang/thread.png": thread(12),
    "zhizhuwang/dew.png": droplet(7, "#bfe8ff"),
    "zhizhuwang/glint.png": sparkle(14, "#ffffff"),
}

rig = Rig()
rig.bone("web")
QUARTERS = [rig.part(f"quarter{i}", "zhizhuwang/quarter.png", "web", rotation=90 * i) for i in range(4)]
rig.part("dew", "zhizhuwang/dew.png", "web", position=(14, 12))
rig.part("glint", "zhizhuwang/glint.png", "dew", position=(-1, 1))

# 0: the web sways and breathes on its nail; the dewdrop catches the light once a pass.
IDLE = 1.6
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, *QUARTERS, "dew")
idle.bone("web", rotation=[key(0, 0, "sineInOut"), key(0.4, -4, "sineInOut"), key(1.2, 4, "sineInOut"), key(IDLE, 0)],
          scale=[key(0, [1, 1], "sineInOut"), key(0.8, [1.03, 0.98], "sineInOut"), key(IDLE, [1, 1])])
idle.bone("glint", scale=[key(0.5, [0, 0], "backOut"), key(0.65, [1, 1], "quadIn"), key(0.9, [0, 0])],
          rotation=[key(0.5, 0), key(0.9, 80)])
idle.slot("glint", opacity=[key(0.5, 255)])

# 1: the web stretches, the threads snap and the quarters fly apart, turning, as bits of silk spring out.
BREAK = 0.5
tear = rig.animation("posui", BREAK)
tear.bone("web", scale=[key(0, [1, 1], "quadOut"), key(0.1, [1.1, 1.1])])
for i, name in enumerate(QUARTERS):
    angle = math.radians(45 + 90 * i)
    dx, dy = math.sin(angle), math.cos(angle)
    tear.bone(name, position=[key(0.1, [0, 0], "quadOut"), key(BREAK, [dx * 34, dy * 34 - 10])],
              rotation=[key(0.1, 90 * i, "quadOut"), key(BREAK, 90 * i + (30 if i % 2 else -30))],
              scale=[key(0.1, [1, 1]), key(BREAK, [0.7, 0.7])])
    tear.slot(name, opacity=[key(0, 255), key(0.25, 255, "quadIn"), key(BREAK, 0)])
tear.slot("dew", opacity=[key(0, 255), key(0.1, 0)])
fling(rig, tear, "thread", "zhizhuwang/thread.png", 6, 0.1, 0.45, 8, 40, spin=180, fall=8)

armature("Animations/zhizhuwang/zhizhuwang", parts, rig.data(), scale=1)
