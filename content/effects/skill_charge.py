"""The launcher taking on a pet's skill ball ("daojuchuxian"), drawn 60 points to the bubble (shown at
scale 1 on the launcher): while the bought ball flies down to the launcher, a ring of light closes in
and twinkles spiral towards the middle; as the ball arrives the light bursts, the frame event
`chuxian` puts the real ball in place, and the light fades away; ends hidden."""

from baker.stages.cast.declare import armature
from effects.common.moves import direction, swell
from effects.common.parts import flash, ring, sparkle
from effects.common.rig import Rig, key

CHARGE = 2.2
ARRIVE = 2.0  # the bought ball reaches the launcher 1.5 s + 0.5 s after it was bought
TWINKLES = 6

parts = {
    "daojuchuxian/ring.png": ring(120, "#fff2a0", width=0.06),
    "daojuchuxian/glow.png": flash(90, "#fff0b0"),
    "daojuchuxian/flash.png": flash(130, "#ffffff"),
    "daojuchuxian/twinkle.png": sparkle(22, "#fff4a8"),
}

rig = Rig()
rig.part("glow", "daojuchuxian/glow.png")
rig.part("ring", "daojuchuxian/ring.png")
for i in range(TWINKLES):
    rig.part(f"twinkle{i}", "daojuchuxian/twinkle.png")
rig.part("flash", "daojuchuxian/flash.png")

charge = rig.animation("chuxian", CHARGE)
charge.bone("ring", scale=[key(0.2, [1.4, 1.4], "sineIn"), key(ARRIVE, [0.4, 0.4])], rotation=[key(0, 0), key(ARRIVE, 180)])
charge.slot("ring", opacity=[key(0, 0, "step"), key(0.2, 0), key(0.5, 200), key(ARRIVE, 255), key(ARRIVE + 0.03, 0)])
charge.bone("glow", scale=[key(0.2, [0.3, 0.3], "sineIn"), key(ARRIVE, [1, 1]), key(CHARGE - 0.02, [1.2, 1.2])])
charge.slot("glow", opacity=[key(0, 0, "step"), key(0.2, 0), key(ARRIVE, 230, "quadIn"), key(CHARGE - 0.02, 0)])
for i in range(TWINKLES):
    start = 0.3 + 0.2 * i
    turn = 360 * i / TWINKLES
    path = [key(start + (ARRIVE - start) * s / 4, [p * d for d in direction(turn + 90 * s)])
            for s, p in enumerate((70, 56, 40, 22, 4))]
    charge.bone(f"twinkle{i}", position=path, rotation=[key(start, 0), key(ARRIVE, 270)])
    charge.slot(f"twinkle{i}", opacity=[key(0, 0, "step"), key(start, 0), key(start + 0.15, 255),
                                        key(ARRIVE - 0.05, 255), key(ARRIVE, 0)])
swell(charge, "flash", ARRIVE - 0.04, ARRIVE + 0.04, CHARGE - 0.02, (0.3, 1.0, 1.3))
charge.event(ARRIVE, "chuxian")

armature("Animations/propXuLi/daojuchuxian", parts, rig.data(), scale=1)
