"""The spirit ball ("jinlingchongwujineng"), drawn 32 points to the bubble (shown at about scale 2): a
clear bubble of light holding a little golden spirit, with twinkles circling it. Its loop floats the
spirit and turns the twinkles, in the launcher, in flight and on the board until it lands; its
release bursts the ball open and lets the spirit and a swirl of twinkles out as the board sends its
spirits flying, and ends hidden, since the ball leaves the board 1 s after it goes off."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import Art, el, group, radial
from effects.common.moves import appear, direction, fling, pulse, swell
from effects.common.parts import body, clear_wing, droplet, eyes, flash, ring, shard, sparkle
from effects.common.rig import Rig, key
from kit.palette import GOLD, WHITE

LOOP = 1.2
RELEASE = 1.0
TWINKLES = 3  # circling the ball in its loop
SWIRL = 8  # twinkles let out by the release, the loop's three among them
ORBIT = 14
SWIRL_REACH = 40  # points from the middle where the released twinkles fade
BURST = 0.14  # the ball squeezes until it bursts here


def shell(size: float) -> Art:
    """The clear ball: pale in the middle, a brighter rim and a gloss at the upper left."""
    r = size / 2
    return Art(group(el("circle", r=r - 0.6, fill=radial((0, WHITE, 0.15), (0.75, "#bff0ff", 0.35), (1, "#8fdcff", 0.9)),
                        stroke="#e8fbff", stroke_width=1),
                     el("ellipse", cx=-r * 0.35, cy=-r * 0.4, rx=r * 0.28, ry=r * 0.16, fill=WHITE, opacity=0.8,
                        transform=f"rotate(-35 {-r * 0.35:.2f} {-r * 0.4:.2f})")),
               size, size)


parts = {
    "jinlingchongwujineng/glow.png": flash(44, "#fff2b0"),
    "jinlingchongwujineng/shell.png": shell(32),
    "jinlingchongwujineng/spirit.png": body(13, 13, GOLD[1]),
    "jinlingchongwujineng/eyes.png": eyes(5, 2.6, GOLD[1]),
    "jinlingchongwujineng/wing.png": clear_wing(8),
    "jinlingchongwujineng/twinkle.png": sparkle(10, "#fff4a8"),
    "jinlingchongwujineng/flash.png": flash(40, "#fffbe0"),
    "jinlingchongwujineng/skin.png": ring(36, "#bff0ff"),
    "jinlingchongwujineng/drop.png": droplet(5, "#bff0ff"),
    "jinlingchongwujineng/star.png": shard(7, GOLD[1]),
    "jinlingchongwujineng/halo.png": flash(24, GOLD[0]),
}

rig = Rig()
rig.part("glow", "jinlingchongwujineng/glow.png")
rig.bone("float")
rig.part("halo", "jinlingchongwujineng/halo.png", "float")
rig.part("wingL", "jinlingchongwujineng/wing.png", "float", position=(-2, 2), scale=[-1, 1])
rig.part("wingR", "jinlingchongwujineng/wing.png", "float", position=(2, 2))
rig.part("spirit", "jinlingchongwujineng/spirit.png", "float")
rig.part("eyes", "jinlingchongwujineng/eyes.png", "float", position=(0, 0.5))
rig.part("shell", "jinlingchongwujineng/shell.png")
rig.part("skin", "jinlingchongwujineng/skin.png")
rig.part("flash", "jinlingchongwujineng/flash.png")
rig.bone("orbit")
for i in range(SWIRL):
    rig.part(f"twinkle{i}", "jinlingchongwujineng/twinkle.png", "orbit")
SPIRIT = ["spirit", "eyes", "wingL", "wingR"]

idle = rig.animation("daiji", LOOP, loop=True)
appear(idle, "glow", "shell", *SPIRIT, *(f"twinkle{i}" for i in range(TWINKLES)))
pulse(idle, "float", LOOP, "position", [0, -1.5], [0, 1.5])
pulse(idle, "wingL", LOOP, "rotation", 0, -30, beats=6)
pulse(idle, "wingR", LOOP, "rotation", 0, 30, beats=6)
pulse(idle, "glow", LOOP, "scale", [0.95, 0.95], [1.1, 1.1], beats=2)
idle.bone("orbit", rotation=[key(0, 0), key(LOOP, -360)])
for i in range(TWINKLES):
    angle = 120 * i
    dx, dy = direction(angle)
    idle.bone(f"twinkle{i}", position=[key(0, [dx * ORBIT, dy * ORBIT])])
    pulse(idle, f"twinkle{i}", LOOP, "scale", [0.6, 0.6], [1.1, 1.1], beats=2)

# 1: the ball squeezes, bursts into a flash, a ring of its skin and a spray of clear drops and gold
# stars; the spirit springs up, twirls once and melts into light while the twinkles swirl out.
release = rig.animation("shifang", RELEASE)
release.bone("shell", scale=[key(0, [1, 1], "quadIn"), key(BURST, [0.86, 0.9], "quadOut"),
                             key(BURST + 0.06, [1.25, 1.25])])
release.slot("shell", opacity=[key(0, 255), key(BURST, 255, "quadIn"), key(BURST + 0.06, 0)])
release.bone("glow", scale=[key(0, [1, 1], "quadIn"), key(BURST, [1.25, 1.25], "quadOut"), key(0.35, [1.6, 1.6], "sineIn"),
                            key(0.9, [1.9, 1.9])])
release.slot("glow", opacity=[key(0, 255), key(0.35, 255, "quadIn"), key(0.9, 0)])
swell(release, "flash", BURST, BURST + 0.06, 0.45, (0.5, 1.2, 1.5))
swell(release, "skin", BURST, BURST + 0.12, 0.5, (0.9, 1.35, 1.8), opacity=230)
fling(rig, release, "drop", "jinlingchongwujineng/drop.png", 8, BURST, 0.6, 12, 30, fall=6)
fling(rig, release, "star", "jinlingchongwujineng/star.png", 6, BURST + 0.02, 0.85, 8, 44, spin=270, fall=10)

# The spirit dips with the squeeze, springs up and over, then rises on as it fades into its halo.
release.bone("float", position=[key(0, [0, 0], "quadOut"), key(BURST, [0, -2], "backOut"), key(0.42, [0, 10], "sineIn"),
                                key(RELEASE, [0, 22])],
             scale=[key(0, [1, 1], "quadOut"), key(BURST, [1.15, 0.82], "quadOut"), key(0.28, [0.88, 1.2], "sineInOut"),
                    key(0.45, [1.2, 1.2], "sineInOut"), key(RELEASE, [0.8, 0.8])],
             rotation=[key(0, 0), key(0.42, 0, "sineInOut"), key(0.78, -360)])
for name in SPIRIT:
    release.slot(name, opacity=[key(0, 255), key(0.7, 255, "quadIn"), key(0.95, 0)])
pulse(release, "wingL", RELEASE, "rotation", 0, -40, beats=10)
pulse(release, "wingR", RELEASE, "rotation", 0, 40, beats=10)
release.bone("halo", scale=[key(BURST, [0.6, 0.6], "quadOut"), key(0.5, [1, 1], "sineIn"), key(RELEASE, [1.8, 1.8])])
release.slot("halo", opacity=[key(0, 0, "step"), key(BURST, 120), key(0.75, 255, "quadIn"), key(RELEASE, 0)])

# The twinkles swirl out in a widening spiral: the loop's three from their orbit, the others from
# the burst, each spinning up and shrinking away.
release.bone("orbit", rotation=[key(0, 0, "cubicOut"), key(RELEASE, -540)])
for i in range(SWIRL):
    looped = i < TWINKLES
    dx, dy = direction(120 * i if looped else 360 * (i - TWINKLES) / (SWIRL - TWINKLES) + 36)
    start = 0 if looped else BURST + 0.02 * (i % 3)
    near = ORBIT if looped else 6
    reach = SWIRL_REACH * (0.8 + 0.2 * (i % 2))
    release.bone(f"twinkle{i}", position=[key(start, [dx * near, dy * near], "sineOut"), key(0.95, [dx * reach, dy * reach])],
                 scale=[key(start, [0.7, 0.7], "sineOut"), key(0.45, [1.3, 1.3], "quadIn"), key(0.95, [0.3, 0.3])],
                 rotation=[key(start, 0), key(0.95, 180 if i % 2 else -180)])
    shown = [key(0, 255)] if looped else [key(0, 0, "step"), key(start, 255)]
    release.slot(f"twinkle{i}", opacity=shown + [key(0.7, 255, "quadIn"), key(0.95, 0)])

armature("Animations/jinlingchongwujineng/jinlingchongwujineng", parts, rig.data(), scale=2)
