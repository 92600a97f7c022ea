"""The spirit that rides a bubble ("jinglin"), drawn 67 points to the bubble (shown at scale 1): a
little green sprite with a glow and two clear wings. Three idles the board picks at random, the leap
out of its bubble when a clear reaches it, and the flight that carries it to the bubble it frees."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group
from effects.common.moves import appear
from effects.common.parts import body, clear_wing, eyes, flash, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES, deep, light

SPRITE = BUBBLES["green"]
IDLE = 1.6




def antenna(length: float) -> Art:
    """A curled feeler ending in a gold bead, from its root at the origin upwards."""
    d = f"M0 0Q{length * 0.1} {-length * 0.6} {length * 0.35} {-length * 0.9}"
    return Art(group(el("path", d=d, fill="none", stroke=deep(SPRITE), stroke_width=2.2, **ROUND),
                     el("circle", cx=length * 0.35, cy=-length * 0.9, r=3, fill=light("#ffd92e", 0.3),
                        stroke=deep("#ffd92e"), stroke_width=1.2)), length * 1.2, length * 2.2)


parts = {
    "jinglin/glow.png": flash(60, "#e6ffb0"),
    "jinglin/wing.png": clear_wing(22),
    "jinglin/body.png": body(30, 32, SPRITE),
    "jinglin/eyes.png": eyes(10, 8, SPRITE),
    "jinglin/antenna.png": antenna(12),
    "jinglin/twinkle.png": sparkle(14, "#fff4a8"),
}

rig = Rig()
rig.bone("sprite")
rig.part("glow", "jinglin/glow.png", "sprite")
for side in (1, -1):
    rig.part(f"wing{side}", "jinglin/wing.png", "sprite", position=(side * 6, 4), scale=[side, 1])
for side in (1, -1):
    rig.part(f"antenna{side}", "jinglin/antenna.png", "sprite", position=(side * 5, 13), scale=[side, 1])
rig.part("body", "jinglin/body.png", "sprite")
rig.part("eyes", "jinglin/eyes.png", "sprite", position=(0, 1))
for i, at in enumerate(((-16, 14), (17, -6))):
    rig.part(f"twinkle{i}", "jinglin/twinkle.png", "sprite", position=at)
ALL = ["glow", "wing1", "wing-1", "antenna1", "antenna-1", "body", "eyes"]


def flutter(anim, length: float, beats: int, spread: float = 25):
    """Both wings beating `beats` times over `length`, mirrored."""
    for side in (1, -1):
        keys = []
        for i in range(beats):
            keys += [key(length * i / beats, 0, "sineInOut"), key(length * (i + 0.5) / beats, -spread * side, "sineInOut")]
        anim.bone(f"wing{side}", rotation=keys + [key(length, 0)])


def glow(anim, length: float):
    anim.slot("glow", opacity=[key(0, 150, "sineInOut"), key(length / 2, 230, "sineInOut"), key(length, 150)])


def twinkles(anim, times, span: float = 0.4):
    """The two twinkles, each winking for `span` seconds from its time."""
    for i, at in enumerate(times):
        anim.bone(f"twinkle{i}", scale=[key(at, [0, 0], "backOut"), key(at + span * 0.4, [1, 1], "quadIn"),
                                        key(at + span, [0, 0])],
                  rotation=[key(at, 0), key(at + span, 90)])
        anim.slot(f"twinkle{i}", opacity=[key(at, 255)])


# 0: floating up and down above the bubble.
float_ = rig.animation("daiji", IDLE, loop=True)
appear(float_, *ALL)
glow(float_, IDLE)
flutter(float_, IDLE, 4)
float_.bone("sprite", position=[key(0, [0, 0], "sineInOut"), key(0.8, [0, 5], "sineInOut"), key(IDLE, [0, 0])])
twinkles(float_, (0.3, 1.0))

# 1: rocking from side to side, feelers bobbing.
rock = rig.animation("daiji2", IDLE, loop=True)
appear(rock, *ALL)
glow(rock, IDLE)
flutter(rock, IDLE, 4)
rock.bone("sprite", rotation=[key(0, 0, "sineInOut"), key(0.4, -12, "sineInOut"), key(1.2, 12, "sineInOut"), key(IDLE, 0)])
for side in (1, -1):
    rock.bone(f"antenna{side}", rotation=[key(0, 0, "sineInOut"), key(0.4, 15 * side, "sineInOut"),
                                          key(1.2, -15 * side, "sineInOut"), key(IDLE, 0)])
twinkles(rock, (0.8, 0.2))

# 2: a twirl: a little hop and a full turn, then a settle.
twirl = rig.animation("daiji3", IDLE, loop=True)
appear(twirl, *ALL)
glow(twirl, IDLE)
flutter(twirl, IDLE, 6)
twirl.bone("sprite", position=[key(0, [0, 0], "quadOut"), key(0.5, [0, 9], "quadIn"), key(1.0, [0, 0])],
           rotation=[key(0.2, 0, "sineInOut"), key(0.9, 360)],
           scale=[key(0.9, [1, 1], "quadOut"), key(1.0, [1.1, 0.9], "sineInOut"), key(1.2, [1, 1])])
twinkles(twirl, (0.5, 0.7))

# 3: flying: wings a blur, leaning into the way, its glow brighter.
fly = rig.animation("fei", 0.4, loop=True)
appear(fly, *ALL)
flutter(fly, 0.4, 2, spread=35)
fly.slot("glow", opacity=[key(0, 255)])
fly.bone("sprite", rotation=[key(0, 15)], position=[key(0, [0, 0], "sineInOut"), key(0.2, [0, 3], "sineInOut"), key(0.4, [0, 0])])

# 4: the leap out of its bubble: a crouch, a spring upwards with a flash, and a settle in the air.
LEAP = 0.3
leap = rig.animation("chuxian", LEAP)
appear(leap, *ALL)
flutter(leap, LEAP, 2, spread=35)
leap.bone("sprite", position=[key(0, [0, -3], "quadOut"), key(0.06, [0, -6], "quadOut"), key(0.2, [0, 18], "sineInOut"),
                              key(LEAP, [0, 14])],
          scale=[key(0, [1, 1], "quadOut"), key(0.06, [1.15, 0.85], "backOut"), key(0.2, [0.9, 1.12], "sineInOut"),
                 key(LEAP, [1, 1])])
leap.bone("glow", scale=[key(0.05, [0.8, 0.8], "quadOut"), key(0.15, [1.6, 1.6], "quadIn"), key(LEAP, [1, 1])])
leap.slot("glow", opacity=[key(0, 180), key(0.15, 255), key(LEAP, 200)])
twinkles(leap, (0.05, 0.1), span=0.2)

armature("Animations/jinglin/jinglin", parts, rig.data(), scale=1)
