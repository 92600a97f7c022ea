"""The rainbow ball going off ("caiseqiu"), drawn 60 points to the bubble (shown at scale 1 over the
ball as the cell swells): a white flash, a ring in the six colours running out, and stars of every
colour flung round it that wink out; ends hidden."""

import math

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import Art, el, group
from effects.common.moves import fling, swell
from effects.common.parts import flash, ring, shard, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES, COLOURS

BURST = 0.9


def rainbow_ring(size: float) -> Art:
    """A ring of six coloured bands, one after another round it."""
    r = size / 2 - size * 0.06
    bands = []
    for i, colour in enumerate(COLOURS):
        a0, a1 = 2 * math.pi * i / 6, 2 * math.pi * (i + 1) / 6
        d = (f"M{r * math.cos(a0):.2f} {r * math.sin(a0):.2f}"
             f"A{r:.2f} {r:.2f} 0 0 1 {r * math.cos(a1):.2f} {r * math.sin(a1):.2f}")
        bands.append(el("path", d=d, fill="none", stroke=BUBBLES[colour], stroke_width=size * 0.08))
    return Art(group(*bands), size, size)


parts = {
    "caiseqiu/flash.png": flash(90, "#ffffff"),
    "caiseqiu/ring.png": rainbow_ring(110),
    "caiseqiu/white_ring.png": ring(120, "#ffffff", width=0.05),
    "caiseqiu/star.png": shard(16, "#ffffff"),
    "caiseqiu/twinkle.png": sparkle(22, "#ffffff"),
}

rig = Rig()
rig.part("ring", "caiseqiu/ring.png")
rig.part("white_ring", "caiseqiu/white_ring.png")
rig.part("flash", "caiseqiu/flash.png")

burst = rig.animation("baozha", BURST)
swell(burst, "flash", 0, 0.08, 0.35, (0.4, 1.1, 1.3))
swell(burst, "ring", 0.04, 0.3, 0.7, (0.3, 1.0, 1.3))
burst.bone("ring", rotation=[key(0.04, 0), key(0.7, 120)])
swell(burst, "white_ring", 0.1, 0.35, 0.6, (0.3, 1.1, 1.4), opacity=200)
fling(rig, burst, "star", "caiseqiu/star.png", 12, 0.06, 0.85, 10, 62, spin=270, fall=10,
      colours=[BUBBLES[c] for c in COLOURS])
fling(rig, burst, "twinkle", "caiseqiu/twinkle.png", 6, 0.2, 0.8, 16, 44, size=0.8)

armature("Animations/caiseqiu/caiseqiu", parts, rig.data(), scale=1)
