"""The super bomb's blast ("dabaodan"): the whole board lights up. A flash, a double shock ring,
turning rays of light, a fireball in the bomb's purple and gold, and a shower of stars in the six
bubble colours. The game shows it at scale 3 and plays animation 0 once."""

from baker.stages.cast.declare import armature
from effects.common.moves import fireball, fling, swell
from effects.common.parts import beam, flash, puff, ring, shard, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES

LENGTH = 1.1
RAYS = 10

parts = {
    "dabaodan/flash.png": flash(200, "#ffe9a8"),
    "dabaodan/fire.png": puff(150, "#c45cf0"),
    "dabaodan/core.png": puff(90, "#ffcf33"),
    "dabaodan/ring.png": ring(200, "#ffd86b", width=0.08),
    "dabaodan/ring2.png": ring(200, "#e4a8ff", width=0.12),
    "dabaodan/beam.png": beam(120, 34, "#ffe066"),
    "dabaodan/star.png": shard(28, "#ffffff"),
    "dabaodan/spark.png": sparkle(34, "#fff27a"),
}

rig = Rig()
boom = rig.animation("baozha", LENGTH)

rig.bone("rays")
boom.bone("rays", rotation=[key(0, 0), key(LENGTH, 50)])
for i in range(RAYS):
    name = rig.part(f"ray{i}", "dabaodan/beam.png", parent="rays", rotation=360 * i / RAYS)
    boom.bone(name, scale=[key(0.04, [0.6, 0.2], "backOut"), key(0.25, [1, 1], "sineInOut"),
                           key(0.8, [0.8, 1.15], "quadIn"), key(1.0, [0.3, 1.2])])
    boom.slot(name, opacity=[key(0, 0, "step"), key(0.04, 255), key(0.7, 255, "quadIn"), key(1.0, 0)])

fireball(rig, boom, "dabaodan", 0.7, 40)

rig.part("ring", "dabaodan/ring.png")
swell(boom, "ring", 0.03, 0.22, 0.5, (0.15, 0.9, 1.3))
rig.part("ring2", "dabaodan/ring2.png")
swell(boom, "ring2", 0.16, 0.4, 0.7, (0.15, 0.8, 1.15))
rig.part("flash", "dabaodan/flash.png")
swell(boom, "flash", 0, 0.08, 0.3, (0.3, 1.1, 1.3))

fling(rig, boom, "star", "dabaodan/star.png", 12, 0.06, 0.9, 20, 120, size=1, spin=300, fall=25,
      colours=tuple(BUBBLES.values()))
fling(rig, boom, "spark", "dabaodan/spark.png", 7, 0.1, 0.75, 15, 80, size=0.9)

armature("Animations/superBomb/dabaodan", parts, rig.data(), scale=2)
