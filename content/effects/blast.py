"""The bomb's explosion ("baozha002"): a white flash, a fireball that swells and rolls into smoke, a
shock ring that runs out across the board, and sparks and stars flung in every direction. The game
shows it at scale 0.6, over a bomb and under a firework's burst, and plays animation 0 once."""

from baker.stages.cast.declare import armature
from effects.common.moves import fireball, fling, swell
from effects.common.parts import flash, puff, ring, shard, sparkle
from effects.common.rig import Rig, key

LENGTH = 0.8
FIRE = "#ff9a1e"
SMOKE = "#b9a7c9"

parts = {
    "baozha002/flash.png": flash(260, "#fff0a0"),
    "baozha002/fire.png": puff(200, FIRE),
    "baozha002/core.png": puff(130, "#ffd23a"),
    "baozha002/smoke.png": puff(90, SMOKE),
    "baozha002/ring.png": ring(300, "#ffd66b", width=0.1),
    "baozha002/spark.png": sparkle(56, "#ffe45c"),
    "baozha002/star.png": shard(40, "#ffcc2e"),
}

rig = Rig()
boom = rig.animation("baozha", LENGTH)

for i, (x, y) in enumerate(((-70, 40), (75, 30), (-40, -70), (60, -60), (0, 85), (-95, -10))):
    name = rig.part(f"smoke{i}", "baozha002/smoke.png", position=(x * 0.3, y * 0.3))
    boom.bone(name, position=[key(0.12, [x * 0.3, y * 0.3], "quadOut"), key(LENGTH, [x * 1.5, y * 1.5 + 25])],
              scale=[key(0.12, [0.5, 0.5], "quadOut"), key(LENGTH, [1.3, 1.3])])
    boom.slot(name, opacity=[key(0, 0, "step"), key(0.12, 0), key(0.25, 230, "quadIn"), key(LENGTH, 0)])

fireball(rig, boom, "baozha002", 0.5, 25, tint="#c06a8a")

rig.part("ring", "baozha002/ring.png")
swell(boom, "ring", 0.04, 0.2, 0.42, (0.2, 0.85, 1.25))
rig.part("flash", "baozha002/flash.png")
swell(boom, "flash", 0, 0.07, 0.24, (0.3, 1.0, 1.15))

fling(rig, boom, "star", "baozha002/star.png", 8, 0.05, 0.62, 30, 175, size=1, spin=240, fall=30)
fling(rig, boom, "spark", "baozha002/spark.png", 6, 0.03, 0.45, 20, 125, size=0.9)

armature("Animations/baozha002/baozha002", parts, rig.data(), scale=0.75)
