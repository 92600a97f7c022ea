"""The bat ("bianfu") that clings to a bubble, drawn 76 points to the bubble (shown at about scale 1).
Three idles, each ending with the event the board waits for to hand the bat back ("daiji1" to
"daiji3", one each); the flight it shows while hopping to a new slot, and the frantic flapping of its
escape off the board."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, radial
from effects.common.moves import appear
from effects.common.parts import body, eyes
from effects.common.rig import Rig, key
from kit.palette import dark, deep, light

FUR = "#7d64a8"
SKIN = "#a58bd0"
IDLE = 1.6


def wing(span: float) -> Art:
    """A wing from the shoulder at the origin out to the right, its lower edge scalloped between
    three finger bones."""
    h = span * 0.55
    d = (f"M0 {-h * 0.1}Q{span * 0.45} {-h * 0.75} {span} {-h * 0.35}"
         f"Q{span * 0.85} {h * 0.05} {span * 0.9} {h * 0.4}Q{span * 0.7} {h * 0.1} {span * 0.6} {h * 0.45}"
         f"Q{span * 0.45} {h * 0.1} {span * 0.3} {h * 0.42}Q{span * 0.15} {h * 0.15} 0 {h * 0.3}Z")
    fill = radial(light(SKIN, 0.4), (0.6, SKIN), (1, dark(SKIN, 0.2)), cx=0.2, cy=0.2, r=0.9)
    membrane = el("path", d=d, fill=fill, stroke=deep(FUR), stroke_width=span * 0.05, **ROUND)
    fingers = el("path", d=f"M{span * 0.05} 0L{span * 0.9} {h * 0.37}M{span * 0.05} 0L{span * 0.6} {h * 0.42}"
                           f"M{span * 0.05} 0L{span * 0.3} {h * 0.4}",
                 fill="none", stroke=dark(FUR, 0.1), stroke_width=span * 0.035, **ROUND)
    return Art(group(membrane, fingers), span * 2.2, h * 2.2)


def head(size: float) -> Art:
    """The round furry head with two pointed ears."""
    r = size / 2 * 0.8
    ears = group(*(el("path", d=f"M{s * r * 0.2} {-r * 0.6}L{s * r * 0.75} {-r * 1.25}L{s * r * 0.85} {-r * 0.3}Z",
                      fill=FUR, stroke=deep(FUR), stroke_width=size * 0.06, **ROUND) for s in (-1, 1)))
    face = body(r * 2, r * 1.8, FUR)
    return Art(group(ears, face.body), size, size * 1.3)


parts = {
    "bianfu/wing.png": wing(34),
    "bianfu/body.png": body(30, 34, FUR),
    "bianfu/head.png": head(32),
    "bianfu/eyes.png": eyes(11, 8, FUR),
    "bianfu/shut.png": Art(group(*(el("path", d=f"M{x - 3.5} 0Q{x} 3 {x + 3.5} 0", fill="none", stroke=deep(FUR),
                                       stroke_width=1.6, **ROUND) for x in (-5.5, 5.5))), 22, 8),
}

rig = Rig()
for side in (1, -1):
    rig.part(f"wing{side}", "bianfu/wing.png", position=(side * 8, 4), rotation=10 * -side, scale=[side, 1])
rig.part("body", "bianfu/body.png", position=(0, -6))
rig.part("head", "bianfu/head.png", "body", position=(0, 20))
rig.part("eyes", "bianfu/eyes.png", "head", position=(0, -1))
rig.slots[-1]["attachments"]["shut"] = {"picture": "bianfu/shut.png"}
ALL = ["wing1", "wing-1", "body", "head", "eyes"]


def wings(anim, times_angles, ease="sineInOut"):
    """Both wings through the same list of (time, angle above the rest) keys, mirrored."""
    for side in (1, -1):
        anim.bone(f"wing{side}", rotation=[key(t, (10 + a) * -side, ease) for t, a in times_angles])


def blink(anim, at):
    anim.slot("eyes", attachment=[key(0, "art"), key(at, "shut"), key(at + 0.12, "art")])


# 0: hanging on, breathing, wings folded and twitching once.
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, *ALL)
idle.bone("body", scale=[key(0, [1, 1], "sineInOut"), key(0.8, [1.04, 0.97], "sineInOut"), key(IDLE, [1, 1])])
wings(idle, [(0, -20), (0.6, -20), (0.75, 0), (0.9, -20), (IDLE, -20)])
blink(idle, 1.2)
idle.event(IDLE, "daiji1")

# 1: looks round, tilting its head one way and the other.
glance = rig.animation("daiji2", IDLE, loop=True)
appear(glance, *ALL)
glance.bone("head", rotation=[key(0, 0, "sineInOut"), key(0.4, -14, "sineInOut"), key(0.9, 14, "sineInOut"), key(IDLE, 0)])
glance.bone("eyes", position=[key(0, [0, -1], "sineInOut"), key(0.4, [-2, -1], "sineInOut"), key(0.9, [2, -1], "sineInOut"),
                              key(IDLE, [0, -1])])
wings(glance, [(0, -20), (IDLE, -20)])
blink(glance, 0.6)
glance.event(IDLE, "daiji2")

# 2: a big stretch: both wings spread wide, shaken, and folded again.
stretch = rig.animation("daiji3", IDLE, loop=True)
appear(stretch, *ALL)
wings(stretch, [(0, -20), (0.3, -20), (0.6, 25), (0.75, 15), (0.9, 25), (1.2, -20), (IDLE, -20)])
stretch.bone("body", position=[key(0, [0, -6], "sineInOut"), key(0.6, [0, -3], "sineInOut"), key(1.2, [0, -6])],
             scale=[key(0, [1, 1], "sineInOut"), key(0.6, [0.95, 1.06], "sineInOut"), key(1.2, [1, 1])])
stretch.event(IDLE, "daiji3")

# 3: flying to a new slot: strong, even beats with a bob of the body.
fly = rig.animation("fei", 0.4, loop=True)
appear(fly, *ALL)
wings(fly, [(0, 40), (0.2, -35), (0.4, 40)])
fly.bone("body", position=[key(0, [0, -8], "sineInOut"), key(0.2, [0, -3], "sineInOut"), key(0.4, [0, -8])])

# 4: the escape: fast frantic beats, leaning into the flight, eyes wide.
flee = rig.animation("taopao", 0.3, loop=True)
appear(flee, *ALL)
wings(flee, [(0, 50), (0.15, -40), (0.3, 50)], ease="quadInOut")
flee.bone("body", rotation=[key(0, -12, "sineInOut"), key(0.15, -6, "sineInOut"), key(0.3, -12)],
          position=[key(0, [0, -9], "sineInOut"), key(0.15, [0, -2], "sineInOut"), key(0.3, [0, -9])])
flee.bone("eyes", scale=[key(0, [1.2, 1.2])])

armature("Animations/bat/bianfu", parts, rig.data(), scale=1)
