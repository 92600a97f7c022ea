"""The firework burst ("yanhua2"): a flash, then trails of light thrown out in a ring, each ending in a
twinkle, that droop as they fade. Drawn near white, because the game tints it with a random colour
per rocket; it shows it at scale 3 and plays animation 0 once when the rocket arrives."""

from baker.stages.cast.declare import armature
from effects.common.moves import direction, fling, swell
from effects.common.parts import flash, ring, sparkle, streak
from effects.common.rig import Rig, key

LENGTH = 1.2
TRAILS = 12
TRAIL = (34, 7)  # length and width of a trail, in points

parts = {
    "yanhua2/flash.png": flash(60, "#fffbe8"),
    "yanhua2/ring.png": ring(70, "#fff6e0", width=0.12),
    "yanhua2/trail.png": streak(*TRAIL, "#fff7e0"),
    "yanhua2/twinkle.png": sparkle(16, "#fffbe8"),
}

rig = Rig()
burst = rig.animation("yanhua", LENGTH)

rig.part("flash", "yanhua2/flash.png")
swell(burst, "flash", 0, 0.06, 0.3, (0.3, 1.0, 1.2))
rig.part("ring", "yanhua2/ring.png")
swell(burst, "ring", 0.02, 0.18, 0.45, (0.2, 0.9, 1.3), opacity=200)

# Each trail's head leads: its bone points outwards, the picture's origin (the head) on the bone.
for i in range(TRAILS):
    angle = 360 * i / TRAILS + (5 if i % 2 else 0)
    reach = 48 if i % 2 == 0 else 40
    dx, dy = direction(angle)
    name = rig.part(f"trail{i}", "yanhua2/trail.png", rotation=angle)
    burst.bone(name, position=[key(0.02, [dx * 4, dy * 4], "cubicOut"), key(0.55, [dx * reach, dy * reach], "sineIn"),
                               key(LENGTH, [dx * (reach + 4), dy * (reach + 4) - 14])],
               scale=[key(0.02, [0.8, 0.3], "cubicOut"), key(0.3, [1, 1]), key(0.7, [0.8, 0.8], "quadIn"), key(LENGTH, [0.3, 0.4])],
               rotation=[key(0.55, angle), key(LENGTH, angle + (12 if dx > 0 else -12))])
    burst.slot(name, opacity=[key(0, 0, "step"), key(0.02, 255), key(0.6, 240, "quadIn"), key(1.05, 0)])

fling(rig, burst, "twinkle", "yanhua2/twinkle.png", TRAILS, 0.3, LENGTH, 30, 46, size=1, spin=90, fall=16,
      stagger=0.05)

armature("Animations/baozhu/yanhua2", parts, rig.data(), scale=3)
