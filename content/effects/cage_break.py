"""A cage breaking open ("xiaoniaotexiao02"), drawn 66 points to the bubble: the glass a caged bird
sat in flashes, bursts into curved shards that spin away and fall, a ring of light runs out and a
few feathers and gold stars drift off; ends hidden."""

import math

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group
from effects.common.moves import direction, fling, swell
from effects.common.parts import feather, flash, ring, shard
from effects.common.rig import Rig, key

LENGTH = 1.0
SHARDS = 8
GLASS = 66  # the glass is one bubble across


def glass_shard(size: float) -> Art:
    """A curved piece of the glass's rim, a fifth of its round: pale, edged in the glass's blue,
    with a bright line along it."""
    r, spread = size / 2, math.radians(28)
    x, y = r * math.sin(spread), r * math.cos(spread)
    lift = (r + y) / 2  # puts the middle of the arc on the origin
    arc = f"M{-x:.2f} {lift - y:.2f}A{r:.2f} {r:.2f} 0 0 1 {x:.2f} {lift - y:.2f}"
    width = size * 0.12
    body = group(el("path", d=arc, fill="none", stroke="#4b8fc4", stroke_width=width + 4, **ROUND),
                 el("path", d=arc, fill="none", stroke="#d8f2ff", stroke_width=width, **ROUND),
                 el("path", d=arc, fill="none", stroke="#ffffff", stroke_width=width * 0.3, opacity=0.9,
                    transform=f"translate(0 {-width * 0.2:.2f})", **ROUND))
    return Art(body, 2 * x + width + 8, r - y + width + 8)


parts = {
    "xiaoniaotexiao02/flash.png": flash(GLASS * 1.3, "#e8f8ff"),
    "xiaoniaotexiao02/ring.png": ring(GLASS * 1.2, "#d8f2ff", width=0.1),
    "xiaoniaotexiao02/shard.png": glass_shard(GLASS),
    "xiaoniaotexiao02/feather.png": feather(20),
    "xiaoniaotexiao02/star.png": shard(16, "#ffd92e"),
}

rig = Rig()
burst = rig.animation("posui", LENGTH)
rig.part("flash", "xiaoniaotexiao02/flash.png")
swell(burst, "flash", 0, 0.05, 0.3, (0.6, 1.0, 1.2))
rig.part("ring", "xiaoniaotexiao02/ring.png")
swell(burst, "ring", 0.02, 0.2, 0.5, (0.7, 1.1, 1.5), opacity=220)

# The rim's pieces fly out from where they were on the glass, each turning as it goes and falling.
for i in range(SHARDS):
    angle = 360 * i / SHARDS
    dx, dy = direction(angle)
    start, reach = GLASS * 0.4, GLASS * (0.9 + 0.15 * (i % 3))
    name = rig.part(f"shard{i}", "xiaoniaotexiao02/shard.png", rotation=angle)
    burst.bone(name, position=[key(0.03, [dx * start, dy * start], "cubicOut"),
                               key(0.55, [dx * reach, dy * reach], "quadIn"),
                               key(LENGTH, [dx * (reach + 6), dy * (reach + 6) - 60])],
               rotation=[key(0.03, angle), key(LENGTH, angle + (70 if i % 2 else -70))])
    burst.slot(name, opacity=[key(0, 0, "step"), key(0.03, 255), key(0.6, 230, "quadIn"), key(LENGTH - 0.05, 0)])

fling(rig, burst, "feather", "xiaoniaotexiao02/feather.png", 4, 0.1, LENGTH, 10, 44, spin=120, fall=20, stagger=0.06)
fling(rig, burst, "star", "xiaoniaotexiao02/star.png", 6, 0.12, 0.8, 16, 50, spin=180, fall=10)

armature("Animations/birdFly/xiaoniaotexiao02/xiaoniaotexiao02", parts, rig.data(), scale=2)
