"""The fire ball ("huoqiudonghua"), drawn 80 points to the bubble (shown at about scale 1): a ball
of flame that flickers in the launcher, and in flight streams a tail of fire behind it. At no turn
it flies straight up, its tail below; the game turns it along its path."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import Art, el, group, radial
from effects.common.moves import appear, pulse
from effects.common.parts import flash, puff, sparkle
from effects.common.rig import Rig, key
from kit.palette import WHITE

FLAME = "#ff8a1e"
IDLE = 0.6
FLIGHT = 0.4
TONGUES = 4


def core(size: float) -> Art:
    """The ball: white-hot in the middle through yellow to orange at the rim."""
    r = size / 2
    return Art(el("circle", r=r, fill=radial((0, WHITE, 1), (0.35, "#fff1a0", 1), (0.75, FLAME, 1), (1, "#e0401a", 0.9))),
               size, size)


def tongue(size: float) -> Art:
    """A lick of flame, its root at the origin, streaming down."""
    w = size * 0.32
    d = f"M{-w:.1f} 0C{-w:.1f} {size * 0.45:.1f} {-w * 0.2:.1f} {size * 0.7:.1f} 0 {size:.1f}" \
        f"C{w * 0.2:.1f} {size * 0.7:.1f} {w:.1f} {size * 0.45:.1f} {w:.1f} 0Z"
    return Art(el("path", d=d, fill=radial((0, "#fff1a0", 1), (0.6, FLAME, 0.9), (1, "#e0401a", 0), cx=0.5, cy=0.1, r=0.9)),
               w * 2 + 2, size * 2 + 2)


parts = {
    "huoqiudonghua/core.png": core(56),
    "huoqiudonghua/glow.png": flash(96, "#ffc05a"),
    "huoqiudonghua/tongue.png": tongue(60),
    "huoqiudonghua/ember.png": sparkle(18, "#ffb21e"),
    "huoqiudonghua/smoke.png": puff(30, "#ffb07a"),
}

rig = Rig()
rig.part("glow", "huoqiudonghua/glow.png")
for i in range(TONGUES):
    rig.part(f"tongue{i}", "huoqiudonghua/tongue.png", position=((i - 1.5) * 9, 6), rotation=(i - 1.5) * 12)
rig.part("core", "huoqiudonghua/core.png")
for i in range(3):
    rig.part(f"ember{i}", "huoqiudonghua/ember.png")

# 0: waiting in the launcher: the ball breathes, flames lick up round it.
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, "core", "glow")
pulse(idle, "core", IDLE, "scale", [1, 1], [1.07, 1.07], beats=2)
pulse(idle, "glow", IDLE, "scale", [0.9, 0.9], [1.05, 1.05])
for i in range(3):
    at = IDLE * i / 3
    x = (i - 1) * 14
    idle.bone(f"ember{i}", position=[key(at, [x, 10], "quadOut"), key(at + 0.2, [x * 1.3, 44])])
    idle.slot(f"ember{i}", opacity=([key(0, 0, "step")] if at else []) + [key(at, 255), key(at + 0.2, 0)])

# 1: in flight: the tail of flame streams down behind the ball and flickers.
flight = rig.animation("fei", FLIGHT, loop=True)
appear(flight, "core", "glow", *(f"tongue{i}" for i in range(TONGUES)))
for i in range(TONGUES):
    long, short = 1.5 + 0.2 * (i % 2), 1.1 + 0.1 * (i % 3)
    flight.bone(f"tongue{i}", scale=[key(0, [1, long if i % 2 else short]), key(FLIGHT / 2, [1, short if i % 2 else long]),
                                     key(FLIGHT, [1, long if i % 2 else short])])
pulse(flight, "glow", FLIGHT, "scale", [1, 1], [1.12, 1.12], beats=2)
for i in range(3):
    at = FLIGHT * i / 3
    x = (i - 1) * 10
    flight.bone(f"ember{i}", position=[key(at, [x, -20]), key(at + 0.13, [x * 1.6, -70])])
    flight.slot(f"ember{i}", opacity=([key(0, 0, "step")] if at else []) + [key(at, 255), key(at + 0.13, 0)])

armature("Animations/huoqiu/huoqiudonghua", parts, rig.data(), scale=1)
