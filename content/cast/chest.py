"""The reward chest (`Animations/box`): waiting, jumping with impatience, and throwing its lid open
on a burst of light. The game shows it at 0.3 and grows it to full size in the middle of the
screen."""

from baker.stages.cast.declare import skeleton
from baker.stages.pictures.art import ROUND, el, group, linear, radial

from cast.common.paint import edge, falling, shine
from cast.common.rigging import Rig, breathe, grounded

from kit.palette import DEEP, WOOD_DARK, WOOD_LIGHT, mix
from kit.shapes import star_path

GOLD = "#ffc61a"
WOOD = "#c9803e"
LINE = edge(WOOD)
INSIDE = "#8e4e26"  # the lid's bare inside, darker than its polished top
LID_INSIDE = "M-144-72L-132-164Q0-178 132-164L144-72Q0-82-144-72Z"

rig = Rig("box", origin=(0, 40))
grounded(rig, (0, 122), 300)
rig.bone("root", at=(0, 120))
rig.bone("body", "root", at=(0, 120))
rig.bone("glow", "body", at=(0, -20))
rig.bone("lid", "body", at=(0, -34))
rig.bone("glint", "body", at=(-60, 10))
wood = dict(stroke=LINE, stroke_width=7, **ROUND)
band = dict(fill=falling(GOLD, 0.3), stroke=edge(GOLD), stroke_width=5, **ROUND)

rays = "".join(el("path", d=f"M0 0L{-14} -230L14 -230Z", transform=f"rotate({a})") for a in range(-80, 81, 20))
rig.slot("glow", "glow", group(
    el("circle", cx=0, cy=-20, r=170, fill=radial(("0", "#fffbe0", 0.95), ("0.45", "#ffe98a", 0.6),
                                                   ("1", "#ffe98a", 0))),
    group(rays, fill="#fff6c2", opacity=0.55, transform="translate(0 -20)")), (-240, -260, 240, 160), shown=None)
rig.slot("body", "body", group(
    el("path", d="M-140-34H140V96Q140 120 116 120H-116Q-140 120-140 96Z", fill=falling(WOOD_LIGHT, 0.05), **wood),
    el("path", d="M-140-34H140V96Q140 120 116 120H-116Q-140 120-140 96Z", fill=falling(WOOD_DARK, 0.1), opacity=0.35),
    *(el("path", d=f"M-128 {y}H128", fill="none", stroke=LINE, stroke_width=3, opacity=0.45) for y in (20, 70)),
    el("rect", x=-104, y=-34, width=30, height=154, **band),
    el("rect", x=74, y=-34, width=30, height=154, **band),
    el("path", d="M-22-34H22V26Q22 40 0 44Q-22 40-22 26Z", **band),
    el("circle", cx=0, cy=8, r=8, fill="#5a2e14"), el("path", d="M-3 12H3L5 26H-5Z", fill="#5a2e14")),
    (-148, -42, 148, 128))
rig.slot("inside", "body", group(  # the open box: light pouring from inside, behind the front rim
    el("path", d="M-144-34L-138-72Q0-84 138-72L144-34Z", fill=radial(("0", "#ffffff"), ("0.5", "#fff3a0"),
                                                                    ("1", "#ffc61a")), stroke=LINE, stroke_width=5,
       **ROUND),
    el("path", d="M-150-40H150V-24H-150Z", **band)), (-158, -92, 158, -14), shown=None)
rig.slot("lid", "lid", {
    "lid": group(
        el("path", d="M-150-34Q-150-124 0-124Q150-124 150-34Z", fill=falling(WOOD_LIGHT, 0.1), **wood),
        el("path", d="M-104-34V-108Q-90-112-74-114V-34Z M74-34V-114Q90-112 104-108V-34Z", **band),
        el("path", d="M-150-40H150V-22H-150Z", **band),
        shine(-70, -96, 50, 12, turn=-8, opacity=0.6)),
    "lid_open": group(  # thrown back: its inside faces us, shaded at the top and warmed by the light below
        el("path", d=LID_INSIDE, fill=linear(mix(INSIDE, DEEP, 0.25), (0.55, INSIDE), (1, mix(INSIDE, GOLD, 0.4))),
           stroke=edge(INSIDE), stroke_width=7, **ROUND),
        *(el("path", d=f"M{-x} {y}Q0 {y - 10} {x} {y}", fill="none", stroke=edge(INSIDE), stroke_width=3,
             opacity=0.5) for x, y in ((137, -126), (140, -100))),
        el("path", d="M-136-146Q0-160 136-146L134-164Q0-178-134-164Z", **band),
        shine(-78, -136, 40, 7, turn=-3, opacity=0.45))}, (-158, -186, 158, -14))
rig.slot("glint", "glint", el("path", d=star_path(22, 6, 4), fill="#ffffff", transform="translate(-60 10)"),
         (-86, -16, -34, 36), opacity=0)

a = rig.anim("daiji", 1.8, loop=True)
breathe(a, "body", 0.02)
a.fade("glint", (0, 0), (0.9, 0), (1.1, 255), (1.4, 0), (1.8, 0))
a.size("glint", (0, 0.3), (0.9, 0.3), (1.1, 1.2), (1.4, 0.3), (1.8, 0.3))
a.turn("glint", (0, 0), (1.8, 90, "linear"))

# Impatient: hopping on the spot, the lid rattling up on each landing and light leaking out.
a = rig.anim("tiaodong", 0.8, loop=True)
a.move("root", (0, (0, 0)), (0.12, (0, 0), "quadOut"), (0.35, (0, -40), "quadIn"), (0.58, (0, 0)), (0.8, (0, 0)))
a.size("body", (0, (1, 1)), (0.12, (1.1, 0.88), "quadOut"), (0.24, (0.93, 1.08)), (0.45, (0.98, 1.03), "quadIn"),
       (0.58, (1.12, 0.86), "quadOut"), (0.68, (0.97, 1.04)), (0.8, (1, 1)))
a.turn("lid", (0, 0), (0.35, 0), (0.5, -6), (0.6, -12, "quadOut"), (0.7, -2), (0.8, 0))
a.move("lid", (0, (0, 0)), (0.5, (0, 0)), (0.6, (0, -10), "quadOut"), (0.72, (0, 0)), (0.8, (0, 0)))
a.turn("root", (0, 0), (0.35, -4), (0.58, 3), (0.8, 0))
a.size("shadow", (0, 1), (0.12, 1, "quadOut"), (0.35, 0.75, "quadIn"), (0.58, 1), (0.8, 1))
a.show("glow", (0, None), (0.56, "glow"), (0.72, None))
a.size("glow", (0, 0.4), (0.8, 0.4))
a.fade("glint", (0, 0), (0.55, 0), (0.62, 255), (0.8, 0))

# Opening: a crouch, the lid thrown back past open and settling, the light swelling out.
a = rig.anim("kaigai", 1.2)
a.size("body", (0, (1, 1)), (0.2, (1.12, 0.86), "quadOut"), (0.32, (0.92, 1.1)), (0.5, (1.04, 0.97)),
       (0.7, (1, 1)), (1.2, (1, 1)))
# The lid turns back about its hinge: flattening as it tips, then rising as its inside comes round.
a.size("lid", (0, (1, 1)), (0.2, (1, 1), "quadIn"), (0.3, (1.02, 0.15)), (0.31, (1.02, 0.15), "backOut"),
       (0.5, (1, 1.12)), (0.65, (1, 0.94)), (0.8, (1, 1)), (1.2, (1, 1)))
a.turn("lid", (0, 0), (0.3, 0), (0.5, -3), (0.7, 2), (0.9, 0), (1.2, 0))
a.show("lid", (0, "lid"), (0.3, "lid_open"))
a.show("glow", (0, None), (0.3, "glow"))
a.show("inside", (0, None), (0.3, "inside"))
a.size("glow", (0, 0.2), (0.3, 0.3), (0.7, 1.15, "backOut"), (1.2, 1))
a.fade("glow", (0, 0), (0.3, 255), (1.2, 255))
a.turn("glow", (0, 0), (1.2, 12, "linear"))

skeleton("Animations/box", *rig.build())
