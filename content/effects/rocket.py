"""The rotating rocket ("xuanzhuanhuojian"), drawn 50 points to the bubble (shown at a bubble to 50
points) and pointing up: the board turns the whole effect to the rocket's direction. Its idle
flickers the flame; its turn spins it round once and sends "turnfinish" as it settles, when the
board turns it to the new direction; its launch flares and shoots it off along its line, sending
"radicalaction" as it leaves, when the board clears the line, and ends hidden."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, linear, radial
from effects.common.moves import appear, swell
from effects.common.parts import flash, puff, streak
from effects.common.rig import Rig, key
from kit.palette import BUBBLES, PARCHMENT, WHITE, dark, deep, light

NOSE = BUBBLES["red"]
FIN = BUBBLES["blue"]
FLAME = "#ffb21e"


def rocket() -> Art:
    """The rocket standing, nose up: a cream body, red nose, blue fins and a round window."""
    fins = group(*(el("path", d=f"M{s * 5} 4L{s * 12} 14L{s * 11} 19L{s * 5} 15Z", fill=linear(light(FIN, 0.3), (1, FIN)),
                      stroke=deep(FIN), stroke_width=1.8, **ROUND) for s in (-1, 1)))
    tube = el("path", d="M-6 16V-4C-6 -10 -3 -14 0 -18C3 -14 6 -10 6 -4V16Z",
              fill=linear((0, WHITE), (0.5, PARCHMENT), (1, dark(PARCHMENT, 0.2)), x1=0, y1=0, x2=1, y2=0),
              stroke=deep(NOSE, 0.6), stroke_width=1.8, **ROUND)
    nose = el("path", d="M-5 -8C-4 -11 -2 -15 0 -18C2 -15 4 -11 5 -8Z", fill=linear(light(NOSE, 0.3), (1, NOSE)),
              stroke=deep(NOSE), stroke_width=1.6, **ROUND)
    window = el("circle", cy=1, r=3, fill=radial(WHITE, (1, light(FIN, 0.3))), stroke=deep(FIN), stroke_width=1.4)
    return Art(group(fins, tube, nose, window), 30, 42)


def flame(length: float) -> Art:
    """The exhaust, from its root at the origin downwards: gold at the heart, orange at the edge."""
    w = length * 0.35
    d = f"M{-w} 0Q{-w} {length * 0.5} 0 {length}Q{w} {length * 0.5} {w} 0Z"
    return Art(group(el("path", d=d, fill=radial(("0", WHITE), (0.4, "#ffe45c"), (1, FLAME, 0.9), cx=0.5, cy=0.1, r=0.9),
                        stroke=deep(FLAME, 0.3), stroke_width=1.2, **ROUND)), w * 2.4, length * 2.2)


parts = {
    "xuanzhuanhuojian/rocket.png": rocket(),
    "xuanzhuanhuojian/flame.png": flame(14),
    "xuanzhuanhuojian/glow.png": flash(34, "#ffd66b"),
    "xuanzhuanhuojian/trail.png": streak(40, 8, "#ffd66b"),
    "xuanzhuanhuojian/smoke.png": puff(18, "#d8cfe2"),
}

rig = Rig()
rig.part("smoke", "xuanzhuanhuojian/smoke.png", position=(0, -16))
rig.bone("ship")
rig.part("trail", "xuanzhuanhuojian/trail.png", "ship", position=(0, -14))
rig.part("glow", "xuanzhuanhuojian/glow.png", "ship", position=(0, -16))
rig.part("flame", "xuanzhuanhuojian/flame.png", "ship", position=(0, -15))
rig.part("rocket", "xuanzhuanhuojian/rocket.png", "ship")
SHIP = ["flame", "rocket", "glow"]

# 0: poised, the flame licking and the rocket humming.
IDLE = 1.0
idle = rig.animation("daiji", IDLE, loop=True)
appear(idle, *SHIP)
idle.bone("flame", scale=[key(i * 0.125, [1 - 0.1 * (i % 2), 0.8 + 0.3 * (i % 2)]) for i in range(8)] + [key(IDLE, [1, 0.8])])
idle.slot("glow", opacity=[key(0, 120, "sineInOut"), key(0.5, 200, "sineInOut"), key(IDLE, 120)])
idle.bone("ship", position=[key(0, [0, 0], "sineInOut"), key(0.5, [0, 1.5], "sineInOut"), key(IDLE, [0, 0])])

# 1: the launch: the flame roars, the rocket trembles, then shoots off leaving a trail and a puff.
LAUNCH, LEAVE = 0.6, 0.5
fire = rig.animation("fashe", LAUNCH)
appear(fire, "rocket", "flame")
fire.bone("flame", scale=[key(0, [1, 1], "quadOut"), key(0.2, [1.4, 1.8])])
fire.bone("ship", rotation=[key(0, 0), key(0.04, -3), key(0.08, 3), key(0.12, -3), key(0.16, 3), key(0.2, 0)],
          position=[key(0.2, [0, 0], "quadIn"), key(LEAVE, [0, 90])])
fire.slot("rocket", opacity=[key(0, 255), key(0.42, 255, "quadIn"), key(LEAVE, 0)])
fire.slot("flame", opacity=[key(0, 255), key(0.42, 255, "quadIn"), key(LEAVE, 0)])
fire.slot("trail", opacity=[key(0, 0, "step"), key(0.22, 255), key(0.4, 220, "quadIn"), key(LAUNCH, 0)])
fire.bone("trail", scale=[key(0.22, [1, 0.3], "quadOut"), key(LAUNCH, [1, 1.6])])
swell(fire, "glow", 0.0, 0.2, 0.45, (0.8, 1.5, 1.8))
fire.bone("smoke", position=[key(0.2, [0, -16], "quadOut"), key(LAUNCH, [0, -24])],
          scale=[key(0.2, [0.5, 0.5], "quadOut"), key(LAUNCH, [1.6, 1.6])])
fire.slot("smoke", opacity=[key(0, 0, "step"), key(0.2, 220), key(0.4, 200, "quadIn"), key(LAUNCH, 0)])
fire.event(LEAVE, "radicalaction")

# 2: the turn: a crouch, a full spin with the flame streaming, and a settle that sends "turnfinish".
TURN = 0.4
turn = rig.animation("zhuan", TURN)
appear(turn, *SHIP)
turn.bone("ship", rotation=[key(0, 0, "sineInOut"), key(0.32, 360)],
          scale=[key(0, [1, 1], "quadOut"), key(0.06, [1.1, 0.85], "sineInOut"), key(0.3, [0.95, 1.05], "backOut"),
                 key(TURN, [1, 1])])
turn.bone("flame", scale=[key(0, [1, 1]), key(0.16, [1.2, 1.5]), key(TURN, [1, 1])])
turn.slot("glow", opacity=[key(0, 120), key(0.16, 230), key(TURN, 120)])
turn.event(TURN, "turnfinish")

armature("Animations/radial/xuanzhuanhuojian", parts, rig.data(), scale=1.5)
