"""The cloud over a bubble bursting ("zhadanbaoza_baiyun"), drawn 120 points to the bubble (shown at
scale 0.5): the white cloud swells in a soft flash and blows apart into puffs that drift outwards
and thin away, leaving the bubble it covered; ends hidden."""

from baker.stages.cast.declare import armature
from effects.common.moves import direction, fling, swell
from effects.common.parts import flash, puff, ring, sparkle
from effects.common.rig import Rig, key

CLOUD = "#f4f8ff"
BURST = 0.8
PUFFS = 7

parts = {
    "zhadanbaoza_baiyun/cloud.png": puff(150, CLOUD),
    "zhadanbaoza_baiyun/puff.png": puff(70, CLOUD),
    "zhadanbaoza_baiyun/flash.png": flash(150, "#ffffff"),
    "zhadanbaoza_baiyun/ring.png": ring(160, "#ffffff", width=0.08),
    "zhadanbaoza_baiyun/glint.png": sparkle(28, "#ffffff"),
}

rig = Rig()
for i in range(PUFFS):
    rig.part(f"puff{i}", "zhadanbaoza_baiyun/puff.png")
rig.part("cloud", "zhadanbaoza_baiyun/cloud.png")
rig.part("ring", "zhadanbaoza_baiyun/ring.png")
rig.part("flash", "zhadanbaoza_baiyun/flash.png")

# 0: the cloud swells and bursts into drifting puffs.
burst = rig.animation("baozha", BURST)
burst.bone("cloud", scale=[key(0, [1, 1], "quadOut"), key(0.12, [1.2, 1.2], "quadIn"), key(0.2, [1.3, 1.3])])
burst.slot("cloud", opacity=[key(0, 255), key(0.12, 255, "quadIn"), key(0.2, 0)])
swell(burst, "flash", 0.08, 0.14, 0.35, (0.5, 1.0, 1.2), opacity=200)
swell(burst, "ring", 0.12, 0.25, 0.5, (0.4, 1.0, 1.4), opacity=220)
for i in range(PUFFS):
    dx, dy = direction(360 * i / PUFFS + 15)
    near, far = 20, 70 + 12 * (i % 3)
    size = 1 - 0.15 * (i % 3)
    burst.bone(f"puff{i}", position=[key(0.12, [dx * near, dy * near], "cubicOut"), key(BURST, [dx * far, dy * far + 8])],
               scale=[key(0.12, [size, size], "quadOut"), key(BURST, [size * 1.5, size * 1.5])])
    burst.slot(f"puff{i}", opacity=[key(0, 0, "step"), key(0.12, 240), key(0.4, 220, "quadIn"), key(BURST - 0.02, 0)])
fling(rig, burst, "glint", "zhadanbaoza_baiyun/glint.png", 6, 0.15, 0.6, 20, 90)

armature("Animations/baiyun/zhadanbaoza_baiyun", parts, rig.data(), scale=0.5)
