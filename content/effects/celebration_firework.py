"""The celebration firework ("yanhuateixiao"), drawn 60 points to the bubble: a spark climbs from
below and bursts into a flash and a ring, throwing out trails in the six bubble colours that droop
as they fade, with stars of every colour tumbling after them; ends hidden. Unlike the rockets'
burst it is drawn in its colours, not tinted by the game."""

from baker.stages.cast.declare import armature
from effects.common.moves import direction, swell
from effects.common.parts import flash, ring, shard, streak
from effects.common.rig import Rig, key
from kit.palette import BUBBLES

LENGTH = 1.6
BURST = 0.4  # the climbing spark bursts here
CLIMB = 110  # how far below the burst the spark starts
TRAIL = (40, 8)
COLOURS = list(BUBBLES.values())

parts = {
    "yanhuateixiao/spark.png": streak(30, 10, "#fff2b0"),
    "yanhuateixiao/flash.png": flash(70, "#fffbe8"),
    "yanhuateixiao/ring.png": ring(80, "#fff6e0", width=0.1),
    **{f"yanhuateixiao/trail{i}.png": streak(*TRAIL, colour) for i, colour in enumerate(COLOURS)},
    **{f"yanhuateixiao/star{i}.png": shard(16, colour) for i, colour in enumerate(COLOURS)},
}

rig = Rig()
show = rig.animation("yanhua", LENGTH)

# The spark climbs head first (a streak's head is its origin; turned by 180 it points up), slowing.
rig.part("spark", "yanhuateixiao/spark.png", rotation=180)
show.bone("spark", position=[key(0, [0, -CLIMB], "quadOut"), key(BURST, [0, 0])],
          scale=[key(0, [0.7, 1.2]), key(BURST, [0.5, 0.6])])
show.slot("spark", opacity=[key(0, 0, "step"), key(0.02, 255), key(BURST - 0.02, 255), key(BURST, 0)])

rig.part("flash", "yanhuateixiao/flash.png")
swell(show, "flash", BURST, BURST + 0.06, BURST + 0.35, (0.3, 1.1, 1.3))
rig.part("ring", "yanhuateixiao/ring.png")
swell(show, "ring", BURST + 0.02, BURST + 0.2, BURST + 0.5, (0.2, 0.9, 1.3), opacity=210)

for i in range(12):
    angle = 30 * i + (6 if i % 2 else 0)
    reach = 52 if i % 2 == 0 else 42
    dx, dy = direction(angle)
    name = rig.part(f"trail{i}", f"yanhuateixiao/trail{i % len(COLOURS)}.png", rotation=angle)
    start = BURST + 0.02
    show.bone(name,
              position=[key(start, [dx * 4, dy * 4], "cubicOut"),
                        key(BURST + 0.6, [dx * reach, dy * reach], "sineIn"),
                        key(LENGTH, [dx * (reach + 4), dy * (reach + 4) - 18])],
              scale=[key(start, [0.8, 0.3], "cubicOut"), key(BURST + 0.3, [1, 1]),
                     key(BURST + 0.75, [0.8, 0.8], "quadIn"), key(LENGTH, [0.3, 0.4])],
              rotation=[key(BURST + 0.6, angle), key(LENGTH, angle + (14 if dx > 0 else -14))])
    show.slot(name, opacity=[key(0, 0, "step"), key(start, 255), key(BURST + 0.65, 240, "quadIn"),
                             key(LENGTH - 0.1, 0)])

# Stars of every colour tumble out between the trails and fall as they fade.
for i in range(12):
    angle = 30 * i + 15
    dx, dy = direction(angle)
    start, near, far = BURST + 0.25 + 0.03 * (i % 3), 26, 40 + 8 * (i % 2)
    name = rig.part(f"star{i}", f"yanhuateixiao/star{i % len(COLOURS)}.png")
    show.bone(name, position=[key(start, [dx * near, dy * near], "cubicOut"), key(LENGTH, [dx * far, dy * far - 30])],
              rotation=[key(start, 0), key(LENGTH, 240 if i % 2 else -240)],
              scale=[key(start, [1, 1]), key(LENGTH - 0.3, [1, 1], "quadIn"), key(LENGTH, [0.4, 0.4])])
    show.slot(name, opacity=[key(0, 0, "step"), key(start, 255), key(LENGTH - 0.35, 255, "quadIn"), key(LENGTH, 0)])

armature("Animations/yanhuateixiao/yanhuateixiao", parts, rig.data(), scale=2)
