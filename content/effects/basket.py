"""The basket ("lanzi2") and the drops it throws ("lanzi3"), drawn 50 points to the bubble (both shown
at a bubble to 50 points). The basket is woven wicker heaped with berries of every bubble colour, in
the honey bubble of its picture (common/wicker.py draws both, alike): its
idle sways it, and each spray (animations 1 to 6: red, green, yellow, orange, blue, purple) tips it
and throws out berries of that colour. Each drop of "lanzi3" is one berry of a colour flying with its
trail (animations 0 to 5), which the board turns towards the bubble it recolours and moves there."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, linear
from effects.common.moves import appear, fling
from effects.common.parts import droplet, flash, sparkle, streak
from effects.common.rig import Rig, key
from effects.common.wicker import BASKET_AT, HEAP, basket, bubble
from kit.palette import BUBBLES, WOOD_DARK, WOOD_EDGE, WOOD_LIGHT, light

COLOURS = list(BUBBLES.values())
IDLE = 1.4
SPRAY = 1.0
FLIGHT = 0.6


parts = {
    "lanzi2/bubble.png": bubble(),
    "lanzi2/basket.png": basket(),
    "lanzi2/berry.png": droplet(11, "#ffffff"),
    "lanzi2/twinkle.png": sparkle(14, "#fff4a8"),
}

rig = Rig()
rig.part("bubble", "lanzi2/bubble.png")
FOOT = 12  # the basket rocks on its foot, this far below the bubble's centre; the rig's y is up
rig.bone("stand", position=(0, -FOOT))
BERRIES = [rig.part(f"berry{i}", "lanzi2/berry.png", "stand", position=(x, FOOT - y), color=COLOURS[i])
           for i, (x, y) in enumerate(HEAP)]
rig.part("basket", "lanzi2/basket.png", "stand", position=(0, FOOT - BASKET_AT))
rig.part("twinkle", "lanzi2/twinkle.png", "stand", position=(-8, 26))
ALL = ["bubble", "basket", *BERRIES]

# 0: the basket rocks gently and the berries on the heap bob in turn.
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, *ALL)
idle.bone("stand", rotation=[key(0, 0, "sineInOut"), key(0.35, -4, "sineInOut"), key(1.05, 4, "sineInOut"), key(IDLE, 0)])
for i, name in enumerate(BERRIES):
    x, y = HEAP[i][0], FOOT - HEAP[i][1]
    at = 0.2 * i
    idle.bone(name, position=[key(at, [x, y], "quadOut"), key(at + 0.12, [x, y + 2.5], "quadIn"), key(at + 0.24, [x, y])])
idle.bone("twinkle", scale=[key(0.9, [0, 0], "backOut"), key(1.0, [1, 1], "quadIn"), key(1.2, [0, 0])])
idle.slot("twinkle", opacity=[key(0.9, 255)])

# 1-6: the basket leans back, then tips forward and throws out berries of one colour.
for n, colour in enumerate(COLOURS, start=1):
    spray = rig.animation(f"pen{n}", SPRAY)
    appear(spray, *ALL)
    spray.bone("stand", rotation=[key(0, 0, "quadOut"), key(0.15, 10, "quadIn"), key(0.3, -18, "backOut"), key(0.6, -14, "sineInOut"),
                                  key(SPRAY, 0)],
               scale=[key(0, [1, 1], "quadOut"), key(0.15, [1.08, 0.9], "quadIn"), key(0.3, [0.95, 1.08], "sineInOut"),
                      key(0.5, [1, 1])])
    for name in BERRIES:
        spray.slot(name, color=[key(0, colour)])
    fling(rig, spray, f"spray{n}_", "lanzi2/berry.png", 7, 0.3, 0.95, 10, 46, fall=26, colours=[colour])

armature("Animations/lanzi/lanzi2", parts, rig.data(), scale=1.5)

drop_parts = {
    "lanzi3/berry.png": droplet(14, "#ffffff"),
    "lanzi3/trail.png": streak(30, 10, "#ffffff"),
    "lanzi3/glow.png": flash(26, "#ffffff"),
}
drop = Rig()
drop.part("trail", "lanzi3/trail.png", position=(0, 2))
drop.part("glow", "lanzi3/glow.png")
drop.part("berry", "lanzi3/berry.png")
for n, colour in enumerate(COLOURS, start=1):
    fly = drop.animation(f"fei{n}", FLIGHT, loop=True)
    appear(fly, "trail", "berry")
    for name in ("trail", "berry", "glow"):
        fly.slot(name, color=[key(0, colour)])
    fly.slot("glow", opacity=[key(0, 140, "sineInOut"), key(FLIGHT / 2, 220, "sineInOut"), key(FLIGHT, 140)])
    fly.bone("berry", rotation=[key(0, 0), key(FLIGHT, 360)],
             scale=[key(0, [1, 1], "sineInOut"), key(FLIGHT / 2, [1.1, 0.92], "sineInOut"), key(FLIGHT, [1, 1])])
    fly.bone("trail", scale=[key(0, [1, 1], "sineInOut"), key(FLIGHT / 2, [0.85, 1.2], "sineInOut"), key(FLIGHT, [1, 1])])

armature("Animations/lanzi/lanzi3", drop_parts, drop.data(), scale=1.5)
