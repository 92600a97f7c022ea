"""The thunder ball ("shandian"): a crackling ball of lightning drawn 60 points wide, as it is shown
at its own size in the launcher and on the board; and the strike, a bolt that runs 150 points out
to the right from the cell, shown stretched across half the row (and mirrored for the other half)."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, radial
from effects.common.moves import appear, pulse, swell
from effects.common.parts import flash, ring, sparkle
from effects.common.rig import Rig, key
from kit.palette import WHITE, deep

BOLT = "#ffe45c"
GLOW = "#8fd8ff"
IDLE = 0.8
STRIKE = 0.8
REACH = 150  # points from the cell to the end of the row, at the strike's stretch


def orb(size: float) -> Art:
    """The ball: a bright core in a blue-white glow, ringed by a thin shell."""
    r = size / 2
    return Art(group(el("circle", r=r, fill=radial((0, WHITE, 1), (0.35, "#fff8c0", 1), (0.7, GLOW, 0.7), (1, GLOW, 0))),
                     el("circle", r=r * 0.72, fill="none", stroke=WHITE, stroke_width=size * 0.04, opacity=0.7)),
               size, size)


def bolt(length: float, zig: tuple[float, ...]) -> Art:
    """A jagged bolt from the origin out to the right, in a glow; `zig` gives its kinks, up and down."""
    step = length / (len(zig) + 1)
    d = "M0 0" + "".join(f"L{step * (i + 1):.1f} {y:.1f}" for i, y in enumerate(zig)) + f"L{length:.1f} 0"
    return Art(group(el("path", d=d, fill="none", stroke=GLOW, stroke_width=10, opacity=0.5, **ROUND),
                     el("path", d=d, fill="none", stroke=BOLT, stroke_width=5, **ROUND),
                     el("path", d=d, fill="none", stroke=WHITE, stroke_width=2, **ROUND)),
               length * 2 + 12, 60)


def arc(size: float) -> Art:
    """A little spark crawling over the ball."""
    r = size / 2
    d = f"M{-r:.1f} 0L{-r * 0.3:.1f} {-r * 0.5:.1f}L{r * 0.2:.1f} {r * 0.3:.1f}L{r:.1f} {-r * 0.2:.1f}"
    return Art(group(el("path", d=d, fill="none", stroke=deep(BOLT, 0.2), stroke_width=3, **ROUND),
                     el("path", d=d, fill="none", stroke=WHITE, stroke_width=1.4, **ROUND)), size, size)


parts = {
    "shandian/orb.png": orb(60),
    "shandian/arc.png": arc(26),
    "shandian/bolt1.png": bolt(REACH, (-9, 7, -12, 5, -6, 10, -4)),
    "shandian/bolt2.png": bolt(REACH, (8, -10, 4, -7, 11, -5, 6)),
    "shandian/flash.png": flash(80, "#fff6b0"),
    "shandian/ring.png": ring(80, GLOW, width=0.1),
    "shandian/spark.png": sparkle(24, BOLT),
}

rig = Rig()
rig.part("orb", "shandian/orb.png")
for i in range(3):
    rig.part(f"arc{i}", "shandian/arc.png", rotation=120 * i)
rig.part("bolt1", "shandian/bolt1.png")
rig.part("bolt2", "shandian/bolt2.png")
rig.part("ring", "shandian/ring.png")
rig.part("flash", "shandian/flash.png")
rig.part("tip", "shandian/spark.png", position=(REACH, 0))

# 0: the ball hums, sparks crawling round it.
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, "orb")
pulse(idle, "orb", IDLE, "scale", [1, 1], [1.08, 1.08], beats=2)
for i in range(3):
    at = IDLE * i / 3
    idle.bone(f"arc{i}", rotation=[key(0, 120 * i), key(IDLE, 120 * i + 360)])
    idle.slot(f"arc{i}", opacity=([key(0, 0, "step")] if at else []) + [key(at, 255), key(at + 0.12, 255), key(at + 0.14, 0)])

# 1: the strike: a flash at the cell and a bolt flickering out to the end of the row, then gone.
strike = rig.animation("fangdian", STRIKE)
swell(strike, "flash", 0, 0.06, 0.3, (0.4, 1.1, 1.3))
swell(strike, "ring", 0.02, 0.15, 0.4, (0.3, 1.0, 1.4))
strike.bone("bolt1", scale=[key(0, [0.1, 1], "quadOut"), key(0.12, [1, 1])])
strike.bone("bolt2", scale=[key(0, [0.1, 1], "quadOut"), key(0.12, [1, 1])])
flicker = [i * 0.06 for i in range(11)]
strike.slot("bolt1", opacity=[key(t, 255 if i % 2 == 0 else 0, "step") for i, t in enumerate(flicker)] +
            [key(0.66, 255, "quadIn"), key(STRIKE - 0.02, 0)])
strike.slot("bolt2", opacity=[key(t, 0 if i % 2 == 0 else 255, "step") for i, t in enumerate(flicker)] +
            [key(0.7, 0)])
swell(strike, "tip", 0.1, 0.2, 0.7, (0.5, 1.4, 0.8))

armature("Animations/shandianqiu/shandian", parts, rig.data(), scale=1)
