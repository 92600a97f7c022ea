"""The ice cover ("bingkuaiyanwu"): a faceted block of ice over a bubble, drawn 23 points to the
bubble (the game shows it at 2.2 bubbles to 50 points, about scale 3). Its idle is a glint that runs
over the ice while the board hides the ice picture for two seconds; its break cracks the block,
bursts it into shards and a cold mist, and ends hidden, as the board takes the ice away."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, linear
from effects.common.moves import appear, fling, swell
from effects.common.parts import flash, puff, sparkle
from effects.common.rig import Rig, key
from kit.palette import WHITE, deep, light

ICE = "#8fdcff"
SIZE = 28


def block(size: float) -> Art:
    """A rounded octagon of clear ice with two facets and a gloss, outlined in deep ice blue."""
    r, c = size / 2 - size * 0.05, size * 0.15
    d = (f"M{-r + c} {-r}H{r - c}L{r} {-r + c}V{r - c}L{r - c} {r}H{-r + c}L{-r} {r - c}V{-r + c}Z")
    fill = linear((0, light(ICE, 0.7), 0.9), (0.5, ICE, 0.75), (1, deep(ICE, 0.25), 0.85), x1=0, y1=0, x2=1, y2=1)
    shape = el("path", d=d, fill=fill, stroke=deep(ICE, 0.5), stroke_width=size * 0.06, **ROUND)
    facets = el("path", d=f"M{-r * 0.55} {-r * 0.55}L{r * 0.2} {-r * 0.2}L{r * 0.55} {r * 0.55}M{r * 0.2} {-r * 0.2}L{r * 0.6} {-r * 0.6}",
                fill="none", stroke=WHITE, stroke_opacity=0.55, stroke_width=size * 0.03, **ROUND)
    shine = el("path", d=f"M{-r * 0.7} {r * 0.1}V{-r * 0.55}Q{-r * 0.7} {-r * 0.7} {-r * 0.55} {-r * 0.7}H{-r * 0.1}",
               fill="none", stroke=WHITE, stroke_opacity=0.9, stroke_width=size * 0.07, **ROUND)
    return Art(group(shape, facets, shine), size, size)


def cracks(size: float) -> Art:
    """White splits running out from the middle of the block, edged in deep ice blue."""
    r = size / 2 * 0.8
    d = (f"M0 0L{r * 0.3} {-r * 0.4}L{r * 0.2} {-r * 0.7}L{r * 0.5} {-r}M0 0L{-r * 0.45} {-r * 0.1}L{-r * 0.6} {-r * 0.5}"
         f"M0 0L{-r * 0.2} {r * 0.5}L{-r * 0.55} {r * 0.8}M0 0L{r * 0.5} {r * 0.2}L{r * 0.9} {r * 0.45}")
    return Art(group(el("path", d=d, fill="none", stroke=deep(ICE, 0.45), stroke_width=size * 0.08, **ROUND),
                     el("path", d=d, fill="none", stroke=WHITE, stroke_width=size * 0.035, **ROUND)), size, size)


def shard(size: float) -> Art:
    """A splinter of ice, point up."""
    h = size / 2 - size * 0.06
    shape = el("path", d=f"M0 {-h}L{h * 0.55} {h * 0.5}L{-h * 0.1} {h}L{-h * 0.5} {h * 0.3}Z",
               fill=linear((0, WHITE, 0.95), (1, ICE, 0.85)), stroke=deep(ICE, 0.5), stroke_width=size * 0.08, **ROUND)
    return Art(shape, size, size)


parts = {
    "bingkuaiyanwu/block.png": block(SIZE),
    "bingkuaiyanwu/cracks.png": cracks(SIZE),
    "bingkuaiyanwu/shard.png": shard(9),
    "bingkuaiyanwu/mist.png": puff(22, "#dff5ff"),
    "bingkuaiyanwu/glint.png": Art(el("rect", x=-2, y=-16, width=4, height=32, rx=2,
                                      fill=linear((0, WHITE, 0), (0.5, WHITE, 0.95), (1, WHITE, 0)),
                                      transform="rotate(35)"), 22, 30),
    "bingkuaiyanwu/twinkle.png": sparkle(12, "#dff5ff"),
    "bingkuaiyanwu/flash.png": flash(34, "#dff5ff"),
}

rig = Rig()
rig.part("mist", "bingkuaiyanwu/mist.png")
rig.part("block", "bingkuaiyanwu/block.png")
rig.part("cracks", "bingkuaiyanwu/cracks.png", "block")
rig.part("glint", "bingkuaiyanwu/glint.png", "block")
rig.part("twinkle", "bingkuaiyanwu/twinkle.png", "block", position=(7, 7))
rig.part("flash", "bingkuaiyanwu/flash.png")

# 0: the ice stands still while a glint sweeps across it and a twinkle winks on its corner.
IDLE = 2.0
shimmer = rig.animation("shanguang", IDLE, loop=True)
appear(shimmer, "block")
shimmer.bone("block", scale=[key(0, [1, 1], "sineInOut"), key(1.0, [1.02, 1.02], "sineInOut"), key(IDLE, [1, 1])])
shimmer.bone("glint", position=[key(0.3, [-13, -6], "sineInOut"), key(0.9, [13, 6])])
shimmer.slot("glint", opacity=[key(0.3, 0, "quadOut"), key(0.5, 230), key(0.75, 230, "quadIn"), key(0.9, 0)])
shimmer.bone("twinkle", scale=[key(0.85, [0, 0], "backOut"), key(1.0, [1, 1], "quadIn"), key(1.25, [0, 0])],
             rotation=[key(0.85, 0), key(1.25, 90)])
shimmer.slot("twinkle", opacity=[key(0.85, 0), key(0.9, 255), key(1.25, 255)])

# 1: a shudder, cracks spread, then the block bursts into shards and a mist that drifts away.
BREAK = 1.0
burst = rig.animation("posui", BREAK)
burst.bone("block", rotation=[key(0, 0), key(0.05, -6), key(0.1, 5), key(0.15, -4), key(0.2, 3), key(0.25, 0)],
           scale=[key(0.2, [1, 1], "quadIn"), key(0.32, [1.12, 1.12])])
burst.slot("block", opacity=[key(0, 255), key(0.3, 255, "quadIn"), key(0.36, 0)])
burst.slot("cracks", opacity=[key(0, 0, "step"), key(0.1, 255), key(0.36, 0)])
burst.bone("cracks", scale=[key(0.1, [0.4, 0.4], "quadOut"), key(0.25, [1, 1])])
swell(burst, "flash", 0.3, 0.36, 0.5, (0.4, 1.1, 1.3))
burst.bone("mist", position=[key(0.32, [0, 0], "quadOut"), key(BREAK, [0, 6])],
           scale=[key(0.32, [0.6, 0.6], "quadOut"), key(BREAK, [1.7, 1.7])])
burst.slot("mist", opacity=[key(0, 0, "step"), key(0.32, 200), key(0.6, 170, "quadIn"), key(BREAK, 0)])
fling(rig, burst, "shard", "bingkuaiyanwu/shard.png", 8, 0.32, 0.9, 6, 26, spin=200, fall=10)

armature("Animations/ice/bingkuaiyanwu", parts, rig.data(), scale=3)
