"""The pets' charges, one family drawn 60 points to the bubble: the rabbit's thunder
("tuzixuli"), the frog's bomb ("qingwaxuli") and the elf's spirits ("jinglingchong"). Each has two
animations: 0 `xuli`, 1.2 s, loops: a glow in the pet's colour breathes, a ring of light turns and
six motes of its kind (sparks, bubbles, twinkles) spiral into the middle; 1 `shifang`, 0.6 s, once:
the gathered power bursts out in a flash and a ring, flinging the motes away; ends hidden."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, linear
from effects.common.moves import direction, fling, pulse, swell
from effects.common.parts import droplet, flash, ring, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES, deep, light

CHARGE = 1.2
RELEASE = 0.6
MOTES = 6
REACH = 56  # where the motes start their spiral, in points from the middle
SAMPLES = 24  # keys along a mote's spiral in one loop
HIDDEN = 0.05  # a mote is hidden for this share of its spiral at each end


def spark(size: float, colour: str) -> Art:
    """A little bolt of lightning."""
    s = size / 40
    d = "M4-20L-10 2H0L-6 20L12-4H2Z"
    return Art(el("path", d=d, fill=linear("#ffffff", colour), stroke=deep(colour), stroke_width=1.6 / s,
                  transform=f"scale({s:.3f})", **ROUND), size * 0.7, size * 1.1)


def charge(base: str, name: str, colour: str, mote: Art) -> None:
    parts = {
        f"{name}/glow.png": flash(100, colour),
        f"{name}/ring.png": ring(110, light(colour, 0.2), width=0.08),
        f"{name}/flash.png": flash(130, "#ffffff"),
        f"{name}/mote.png": mote,
    }
    rig = Rig()
    rig.part("glow", f"{name}/glow.png")
    rig.part("ring", f"{name}/ring.png")
    for i in range(MOTES):
        rig.part(f"mote{i}", f"{name}/mote.png")
    rig.part("flash", f"{name}/flash.png")

    gather = rig.animation("xuli", CHARGE, loop=True)
    pulse(gather, "glow", CHARGE, "scale", [0.75, 0.75], [0.95, 0.95], beats=2)
    gather.slot("glow", opacity=[key(CHARGE * i / 4, 230 if i % 2 else 170, "sineInOut") for i in range(5)])
    gather.bone("ring", rotation=[key(0, 0), key(CHARGE, 360)], scale=[key(0, [1, 1]), key(CHARGE, [1, 1])])
    gather.slot("ring", opacity=[key(0, 200)])
    # Each mote runs one spiral per loop, a sixth of the loop after the one before, sampled at even
    # times: in at the middle it vanishes, and comes back at the rim where it began, so the loop has
    # no seam (the jump from the middle to the rim falls between two hidden samples).
    for i in range(MOTES):
        positions, sizes, opacities = [], [], []
        for step in range(SAMPLES + 1):
            time = CHARGE * step / SAMPLES
            phase = (step / SAMPLES + i / MOTES) % 1
            radius = REACH * (1 - phase) + 4 * phase
            dx, dy = direction(360 * i / MOTES + 150 * phase)
            positions.append(key(time, [round(dx * radius, 2), round(dy * radius, 2)], "linear"))
            sizes.append(key(time, [round(1 - 0.5 * phase, 3)] * 2, "linear"))
            hidden = phase < HIDDEN or phase > 1 - HIDDEN
            opacities.append(key(time, 0 if hidden else 255, "linear"))
        gather.bone(f"mote{i}", position=positions, scale=sizes)
        gather.slot(f"mote{i}", opacity=opacities)

    burst = rig.animation("shifang", RELEASE)
    swell(burst, "flash", 0, 0.06, 0.35, (0.4, 1.0, 1.3))
    swell(burst, "ring", 0.02, 0.2, 0.5, (0.5, 1.2, 1.6), opacity=230)
    swell(burst, "glow", 0, 0.1, 0.45, (0.9, 1.3, 1.5), opacity=230)
    for i in range(MOTES):
        dx, dy = direction(360 * i / MOTES + 30)
        burst.bone(f"mote{i}", position=[key(0.02, [dx * 10, dy * 10], "cubicOut"), key(RELEASE, [dx * 70, dy * 70])],
                   scale=[key(0.02, [1.2, 1.2]), key(RELEASE, [0.4, 0.4])])
        burst.slot(f"mote{i}", opacity=[key(0, 0, "step"), key(0.02, 255), key(RELEASE * 0.7, 255, "quadIn"),
                                        key(RELEASE, 0)])
    armature(base, parts, rig.data(), scale=2)


charge("Animations/propXuLi/donghua2/tuzixuli/tuzixuli", "tuzixuli", BUBBLES["yellow"], spark(22, BUBBLES["yellow"]))
charge("Animations/propXuLi/donghua3/qingwaxuli/qingwaxuli", "qingwaxuli", BUBBLES["green"], droplet(16, "#c6f06a"))
charge("Animations/propXuLi/donghua4/jinglingchong", "jinglingchong", BUBBLES["blue"], sparkle(22, "#c8ecff"))
