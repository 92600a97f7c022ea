"""The bubble pop ("jichuxiao"): the skin squashes and bursts, a ring of light runs out, droplets fly
and a twinkle winks where the light catches. The game shows it at scale 2 over a bubble, so a
bubble here is 33 points across; it plays animation 0 once per pop."""

import math

from baker.stages.cast.declare import armature
from effects.common.parts import droplet, flash, ring, sparkle, splat
from effects.common.rig import Rig, key

SKIN = "#9fdcff"
LENGTH = 0.5
DROPS = 9

parts = {
    "jichuxiao/splat.png": splat(42, SKIN),
    "jichuxiao/ring.png": ring(44, "#8fd6ff", width=0.16),
    "jichuxiao/flash.png": flash(38),
    "jichuxiao/drop.png": droplet(11, "#6cc4ff"),
    "jichuxiao/sparkle.png": sparkle(32, "#ffe45c"),
}

rig = Rig()
pop = rig.animation("xiao", LENGTH)

rig.part("flash", "jichuxiao/flash.png")
pop.bone("flash", scale=[key(0, [0.5, 0.5], "quadOut"), key(0.1, [1.15, 1.15], "quadIn"), key(0.22, [0.9, 0.9])])
pop.slot("flash", opacity=[key(0, 255), key(0.1, 220, "quadIn"), key(0.22, 0)])

rig.part("ring", "jichuxiao/ring.png")
pop.bone("ring", scale=[key(0.03, [0.7, 0.7], "quadOut"), key(0.36, [1.75, 1.75])])
pop.slot("ring", opacity=[key(0, 0, "step"), key(0.03, 240, "quadIn"), key(0.36, 0)])

# The skin flattens as it gives, springs up, then flies apart and thins away.
rig.part("splat", "jichuxiao/splat.png")
pop.bone("splat", scale=[key(0, [0.6, 0.6], "quadOut"), key(0.06, [1.22, 0.78], "sineInOut"),
                         key(0.13, [0.96, 1.14], "quadOut"), key(0.32, [1.4, 1.4])],
         rotation=[key(0, 0), key(0.32, 14)])
pop.slot("splat", opacity=[key(0, 255), key(0.14, 255, "quadIn"), key(0.32, 0)])

for i in range(DROPS):
    angle = 360 * i / DROPS + (11 if i % 2 else -7)
    reach = 30 + 8 * ((i * 5) % 3)
    size = 1.0 - 0.22 * (i % 3)
    dx, dy = math.sin(math.radians(angle)), math.cos(math.radians(angle))
    name = rig.part(f"drop{i}", "jichuxiao/drop.png", scale=size)
    start = 0.04 + 0.01 * (i % 3)
    pop.bone(name, position=[key(start, [dx * 10, dy * 10], "quadOut"),
                             key(start + 0.26, [dx * reach, dy * reach - 3], "quadIn"),
                             key(LENGTH, [dx * (reach + 3), dy * (reach + 3) - 9])],
             scale=[key(start, [size, size]), key(LENGTH, [size * 0.35, size * 0.35])])
    pop.slot(name, opacity=[key(0, 0, "step"), key(start, 255), key(0.3, 255, "quadIn"), key(0.48, 0)])

# The twinkle, upper left where the light comes from, and a smaller one after it.
for name, at, size, start in (("glint", (-7, 8), 1.0, 0.07), ("glint2", (10, -4), 0.55, 0.15)):
    rig.part(name, "jichuxiao/sparkle.png", position=at)
    pop.bone(name, scale=[key(start, [0, 0], "backOut"), key(start + 0.1, [size * 1.1, size * 1.1], "quadIn"),
                          key(start + 0.28, [0, 0])],
             rotation=[key(start, -20), key(start + 0.28, 50)])
    pop.slot(name, opacity=[key(0, 0, "step"), key(start, 255), key(start + 0.28, 0)])

armature("Animations/jichuxiao/jichuxiao", parts, rig.data(), scale=2)
