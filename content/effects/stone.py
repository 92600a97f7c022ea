"""The stone bubble breaking ("yuanxingshitousuidiao"), drawn 120 points to the bubble (shown at
scale 0.5): a round grey stone that shudders, cracks across and falls apart into chunks and a puff
of dust that drop out of the cell, ending hidden."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group
from effects.common.moves import fling, swell
from effects.common.parts import body, flash, puff, shard
from effects.common.rig import Rig, key
from kit.palette import deep

STONE = "#9a9aa6"
DUST = "#d6cfc4"
BREAK = 1.0
SPLIT = 0.3  # the stone falls apart here


def crack(size: float) -> Art:
    """A jagged crack across the stone, from upper left to lower right."""
    r = size / 2
    d = f"M{-r:.1f} {-r * 0.3:.1f}L{-r * 0.35:.1f} {-r * 0.05:.1f}L{-r * 0.1:.1f} {-r * 0.4:.1f}" \
        f"L{r * 0.25:.1f} {r * 0.1:.1f}L{r * 0.5:.1f} {-r * 0.05:.1f}L{r:.1f} {r * 0.35:.1f}"
    return Art(el("path", d=d, fill="none", stroke=deep(STONE, 0.8), stroke_width=size * 0.05, **ROUND), size, size)


parts = {
    "yuanxingshitousuidiao/stone.png": body(104, 100, STONE),
    "yuanxingshitousuidiao/crack.png": crack(90),
    "yuanxingshitousuidiao/chunk.png": shard(30, STONE, points=4),
    "yuanxingshitousuidiao/grit.png": shard(16, deep(STONE, 0.3), points=3),
    "yuanxingshitousuidiao/dust.png": puff(70, DUST),
    "yuanxingshitousuidiao/flash.png": flash(120, "#fff6dc"),
}

rig = Rig()
rig.part("dust", "yuanxingshitousuidiao/dust.png")
rig.bone("shake")
rig.part("stone", "yuanxingshitousuidiao/stone.png", "shake")
rig.part("crack", "yuanxingshitousuidiao/crack.png", "shake")
rig.part("flash", "yuanxingshitousuidiao/flash.png")

# 0: the stone shudders, cracks, and bursts into falling chunks and dust.
smash = rig.animation("suidiao", BREAK)
smash.bone("shake", position=[key(0, [0, 0]), key(0.05, [-4, 0]), key(0.1, [4, 0]), key(0.15, [-3, 0]),
                              key(0.2, [3, 0]), key(0.25, [0, 0])],
           scale=[key(0.15, [1, 1], "quadIn"), key(SPLIT, [1.08, 1.08])])
smash.slot("stone", opacity=[key(0, 255), key(SPLIT, 255), key(SPLIT + 0.02, 0)])
smash.bone("crack", scale=[key(0.1, [0.2, 0.2], "quadOut"), key(0.22, [1, 1])])
smash.slot("crack", opacity=[key(0, 0, "step"), key(0.1, 255), key(SPLIT, 255), key(SPLIT + 0.02, 0)])
swell(smash, "flash", SPLIT, SPLIT + 0.06, SPLIT + 0.25, (0.4, 0.9, 1.1), opacity=200)
smash.bone("dust", position=[key(SPLIT, [0, 0], "quadOut"), key(BREAK, [0, -20])],
           scale=[key(SPLIT, [0.5, 0.5], "quadOut"), key(BREAK, [1.6, 1.6])])
smash.slot("dust", opacity=[key(0, 0, "step"), key(SPLIT, 220), key(0.6, 180, "quadIn"), key(BREAK - 0.05, 0)])
fling(rig, smash, "chunk", "yuanxingshitousuidiao/chunk.png", 7, SPLIT, BREAK - 0.05, 14, 70, spin=240, fall=60)
fling(rig, smash, "grit", "yuanxingshitousuidiao/grit.png", 9, SPLIT, 0.8, 10, 90, spin=360, fall=40)

armature("Animations/jichuxiaoBottom/yuanxingshitousuidiao", parts, rig.data(), scale=0.5)
