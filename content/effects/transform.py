"""The change of a bubble or a button ("yuansubiansheng"): a flash on the spot, a ring that opens
flat along the ground, and twinkles in the six bubble colours spiralling up and away. The game plays
animation 0 once at the foot of the next-ball box and of the current level's button, and leaves it
there, so it ends hidden."""

from baker.stages.cast.declare import armature
from effects.common.moves import direction, swell
from effects.common.parts import flash, ring, shard, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES

LENGTH = 0.9

parts = {
    "yuansubiansheng/flash.png": flash(110, "#fff6c8"),
    "yuansubiansheng/ring.png": ring(120, "#fff2b0", width=0.14),
    "yuansubiansheng/star.png": shard(22, "#ffffff"),
    "yuansubiansheng/twinkle.png": sparkle(30, "#ffe45c"),
}

rig = Rig()
change = rig.animation("bianshen", LENGTH)

rig.part("ring", "yuansubiansheng/ring.png", position=(0, 8), scale=[1, 0.4])
change.bone("ring", scale=[key(0, [0.2, 0.08], "quadOut"), key(0.45, [1.3, 0.5])])
change.slot("ring", opacity=[key(0, 255), key(0.2, 255, "quadIn"), key(0.45, 0)])
rig.part("flash", "yuansubiansheng/flash.png", position=(0, 40))
swell(change, "flash", 0, 0.1, 0.4, (0.3, 1.0, 1.2))

for i, colour in enumerate(BUBBLES.values()):
    start = 0.05 + 0.05 * i
    name = rig.part(f"star{i}", "yuansubiansheng/star.png", color=colour)
    points = []
    for step in range(5):
        t = step / 4
        dx, _ = direction(60 * i + 200 * t)
        points.append(key(start + (LENGTH - 0.1 - start) * t, [dx * (30 + 26 * t), 10 + 80 * t + 14 * (i % 3)],
                          "sineInOut" if step < 4 else None))
    change.bone(name, position=points, rotation=[key(start, 0), key(LENGTH, 270)],
                scale=[key(start, [0.4, 0.4], "backOut"), key(start + 0.15, [1.1, 1.1]), key(LENGTH - 0.1, [0.5, 0.5])])
    change.slot(name, opacity=[key(0, 0, "step"), key(start, 255), key(LENGTH - 0.3, 255, "quadIn"), key(LENGTH - 0.1, 0)])

for name, at, start in (("twinkle0", (-26, 58), 0.12), ("twinkle1", (24, 80), 0.28), ("twinkle2", (-4, 104), 0.44)):
    rig.part(name, "yuansubiansheng/twinkle.png", position=at)
    change.bone(name, scale=[key(start, [0, 0], "backOut"), key(start + 0.12, [1, 1], "quadIn"), key(start + 0.34, [0, 0])],
                rotation=[key(start, 0), key(start + 0.34, 60)])
    change.slot(name, opacity=[key(0, 0, "step"), key(start, 255), key(start + 0.34, 0)])

armature("Animations/yuansubiansheng/yuansubiansheng", parts, rig.data(), scale=1.5)
