"""The reward showcase ("jiangli"), behind a prize or a chest: rays of light and a warm glow with
twinkles round it. Animation 0 opens it (the rays spring out once); animation 1, which the reward
popups play, loops: the rays turn slowly, the glow breathes and the twinkles wink in turn. The game
grows it to scale 2 behind the prize."""

from baker.stages.cast.declare import armature
from effects.common.moves import direction
from effects.common.parts import sparkle
from effects.common.rig import Rig, key
from kit import glow, rays

OPEN = 0.5
LOOP = 3.0
TURN = 30  # one loop turns the rays by one beam pair, so the loop joins without a jump
TWINKLES = 6

parts = {
    "jiangli/rays.png": rays(220, count=12, colour="#ffd23a"),
    "jiangli/rays2.png": rays(170, count=8, colour="#fff4b8"),
    "jiangli/glow.png": glow(150, "#ffe98a"),
    "jiangli/twinkle.png": sparkle(36, "#ffd23a"),
}

rig = Rig()
opening = rig.animation("chuxian", OPEN)
shining = rig.animation("xunhuan", LOOP, loop=True)

rig.part("rays", "jiangli/rays.png")
opening.bone("rays", scale=[key(0, [0.2, 0.2], "backOut"), key(OPEN, [1, 1])], rotation=[key(0, -40, "cubicOut"), key(OPEN, 0)])
opening.slot("rays", opacity=[key(0, 0), key(0.15, 255)])
shining.bone("rays", rotation=[key(0, 0), key(LOOP, TURN)], scale=[key(0, [1, 1])])
shining.slot("rays", opacity=[key(0, 255)])

# A paler, shorter set of rays turns the other way, one beam in a loop, so that the light shimmers.
rig.part("rays2", "jiangli/rays2.png")
opening.bone("rays2", scale=[key(0.08, [0.2, 0.2], "backOut"), key(OPEN, [1, 1])], rotation=[key(0, 40, "cubicOut"), key(OPEN, 0)])
opening.slot("rays2", opacity=[key(0, 0), key(0.2, 255)])
shining.bone("rays2", rotation=[key(0, 0), key(LOOP, -45)], scale=[key(0, [1, 1])])
shining.slot("rays2", opacity=[key(0, 255)])

rig.part("glow", "jiangli/glow.png")
opening.bone("glow", scale=[key(0, [0.3, 0.3], "backOut"), key(0.3, [1.1, 1.1], "sineInOut"), key(OPEN, [1, 1])])
opening.slot("glow", opacity=[key(0, 255)])
shining.bone("glow", scale=[key(0, [1, 1], "sineInOut"), key(LOOP / 2, [1.12, 1.12], "sineInOut"), key(LOOP, [1, 1])])
shining.slot("glow", opacity=[key(0, 255, "sineInOut"), key(LOOP / 2, 200, "sineInOut"), key(LOOP, 255)])

for i in range(TWINKLES):
    angle = 360 * i / TWINKLES + 25
    reach = 62 if i % 2 else 82
    dx, dy = direction(angle)
    name = rig.part(f"twinkle{i}", "jiangli/twinkle.png", position=(dx * reach, dy * reach))
    opening.bone(name, scale=[key(0.2 + 0.03 * i, [0, 0], "backOut"), key(0.35 + 0.03 * i, [0.8, 0.8])])
    opening.slot(name, opacity=[key(0, 0, "step"), key(0.2 + 0.03 * i, 255)])
    at = LOOP * i / TWINKLES
    up = at + 0.25
    shining.bone(name, scale=[key(0, [0.8, 0.8] if i == 0 else [0.45, 0.45]), key(at, [0.45, 0.45], "backOut"),
                              key(up, [1.1, 1.1], "quadIn"), key(min(at + 0.6, LOOP - 0.05), [0.45, 0.45]),
                              key(LOOP, [0.8, 0.8] if i == 0 else [0.45, 0.45])],
                 rotation=[key(0, 0), key(LOOP, 90)])
    shining.slot(name, opacity=[key(0, 255)])

armature("Animations/daojuzhanshi/jiangli", parts, rig.data(), scale=2)
