"""The spirit ball ("jinlingchongwujineng"), drawn 32 points to the bubble (shown at about scale 2): a
clear bubble of light holding a little golden spirit, with twinkles circling it. Its one loop floats
the spirit and turns the twinkles, in the launcher, in flight and on the board until it lands."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import Art, el, group, radial
from effects.common.moves import appear, direction, pulse
from effects.common.parts import body, clear_wing, eyes, flash, sparkle
from effects.common.rig import Rig, key
from kit.palette import GOLD, WHITE

LOOP = 1.2
TWINKLES = 3
ORBIT = 14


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
}

rig = Rig()
rig.part("glow", "jinlingchongwujineng/glow.png")
rig.bone("float")
rig.part("wingL", "jinlingchongwujineng/wing.png", "float", position=(-2, 2), scale=[-1, 1])
rig.part("wingR", "jinlingchongwujineng/wing.png", "float", position=(2, 2))
rig.part("spirit", "jinlingchongwujineng/spirit.png", "float")
rig.part("eyes", "jinlingchongwujineng/eyes.png", "float", position=(0, 0.5))
rig.part("shell", "jinlingchongwujineng/shell.png")
rig.bone("orbit")
for i in range(TWINKLES):
    rig.part(f"twinkle{i}", "jinlingchongwujineng/twinkle.png", "orbit")

idle = rig.animation("daiji", LOOP, loop=True)
appear(idle, "glow", "shell", "spirit", "eyes", "wingL", "wingR", *(f"twinkle{i}" for i in range(TWINKLES)))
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

armature("Animations/jinlingchongwujineng/jinlingchongwujineng", parts, rig.data(), scale=2)
