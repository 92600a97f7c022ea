"""The pet's skill meter on the HUD (`Animations/propXuLi`): a glass gauge with a bulb at its foot
and six marks up its tube, which fills a mark a stage. The frog, the rabbit and the chick charge it
with a warm red-orange glow (`chongwu1` .. `chongwu6`, then `chongwu6_2`), the elf with a blue
starlight (`jingling1` .. `jingling6`, then `jingling6_2`). Each stage rises from the mark before
with a wobble of the glass and a bubble popping at the top; the `6_2` loops are the full gauge,
glowing, with bubbles rising. The game shows it at 1.5 (the elf's at 1); its origin lies a little
left of the middle of the gauge, so that the "+" on its lower left corner leaves the bulb in view."""

import math

from baker.stages.cast.declare import skeleton
from baker.stages.pictures.art import ROUND, el, group, linear, radial

from cast.common.paint import edge, lit, shine
from cast.common.rigging import Rig
from kit.shapes import star_path

GLASS = "#8fc9e8"
CAP = "#dc9c55"
WARM = ("#ffd36a", "#ff8a1e", "#f0384a")
COOL = ("#c9f1ff", "#2b8cf2", "#6d3fd8")
STAGES = 6
TUBE_TOP, TUBE_FOOT = -58.0, 34.0  # the liquid's column, in drawing points (y down)
BULB_Y, BULB_R = 44.0, 24.0  # the glass bulb's centre and radius
TUBE_HALF = 13.0
JOIN = BULB_Y - math.sqrt(BULB_R ** 2 - TUBE_HALF ** 2)  # where the tube's sides meet the bulb
RISE = 0.45  # a stage's rise, in seconds
LOOP = 1.2
BUBBLES = 3
BUBBLE_RISE = 0.38  # each bubble's way up the full tube, one after another

rig = Rig("propXuLi", origin=(-8, -6))
rig.bone("root", at=(0, 0))
rig.bone("glass", "root", at=(0, BULB_Y + BULB_R))  # the gauge wobbles on its foot
for name in ("warm", "cool"):
    rig.bone(f"{name}_level", "glass", at=(0, TUBE_FOOT))
    rig.bone(f"{name}_bulb", "glass", at=(0, BULB_Y))
    rig.bone(f"{name}_pop", "glass", at=(0, TUBE_TOP))
for i in range(BUBBLES):
    rig.bone(f"bubble{i}", "glass", at=(-5 + 5 * i, TUBE_FOOT))
rig.bone("halo", "glass", at=(0, 0))

glass_edge = edge(GLASS)
tube = (f"M{-TUBE_HALF} {TUBE_TOP - 8}Q{-TUBE_HALF} {TUBE_TOP - 16} 0 {TUBE_TOP - 16}"
        f"Q{TUBE_HALF} {TUBE_TOP - 16} {TUBE_HALF} {TUBE_TOP - 8}"
        f"V{JOIN:.2f}A{BULB_R} {BULB_R} 0 1 1 {-TUBE_HALF} {JOIN:.2f}Z")


def liquid(colours: tuple[str, str, str]) -> str:
    """The column of the liquid, full: light at its top, deep at its foot."""
    light, middle, deep = colours
    return group(
        el("rect", x=-9, y=TUBE_TOP, width=18, height=TUBE_FOOT - TUBE_TOP + 6, rx=8,
           fill=linear(("0", light), ("0.35", middle), ("1", deep))),
        el("rect", x=-2, y=TUBE_TOP + 4, width=4, height=TUBE_FOOT - TUBE_TOP - 8, rx=2, fill="#ffffff", opacity=0.4))


def bulb(colours: tuple[str, str, str], mark: str) -> str:
    """The bulb full of the liquid, with the charge's mark in it."""
    light, middle, _ = colours
    return group(el("circle", cx=0, cy=BULB_Y, r=BULB_R - 5, fill=lit(middle)),
                 el("path", d=mark, fill=light, stroke=edge(middle), stroke_width=2, **ROUND,
                    transform=f"translate(0 {BULB_Y + 1})"),
                 shine(-7, BULB_Y - 9, 6, 3.5, opacity=0.7))


PAW = ("M-6 2C-6-3 6-3 6 2C6 7 2 8 0 8C-2 8-6 7-6 2Z"
       "M-9-3a2.6 3.2 0 1 0 .1 0ZM-3.5-8a2.6 3.2 0 1 0 .1 0ZM3.5-8a2.6 3.2 0 1 0 .1 0ZM9-3a2.6 3.2 0 1 0 .1 0Z")


def pop(colour: str) -> str:
    """A bubble popping at the top of the liquid: a ring with three drops."""
    return group(el("circle", cx=0, cy=TUBE_TOP, r=7, fill="none", stroke=colour, stroke_width=2.5),
                 *(el("circle", cx=dx, cy=TUBE_TOP + dy, r=2, fill=colour) for dx, dy in ((-10, -4), (10, -4), (0, -11))))


rig.slot("halo", "halo", el("ellipse", cx=0, cy=0, rx=44, ry=78, fill=radial(("0", "#fff6c8", 0.9),
                                                                                ("0.6", "#ffe27a", 0.4),
                                                                                ("1", "#ffe27a", 0))),
         (-46, -80, 46, 80), opacity=0)
rig.slot("back", "glass", group(
    el("path", d=tube, fill=linear(("0", "#eaf7ff", 0.75), ("1", "#bfe2f5", 0.75)), stroke=glass_edge, stroke_width=4,
       **ROUND)), (-BULB_R - 4, TUBE_TOP - 20, BULB_R + 4, BULB_Y + BULB_R + 4))
for name, colours, mark in (("warm", WARM, PAW), ("cool", COOL, star_path(8, 3.6))):
    rig.slot(f"{name}_level", f"{name}_level", liquid(colours), (-11, TUBE_TOP - 2, 11, TUBE_FOOT + 8), opacity=0)
    rig.slot(f"{name}_bulb", f"{name}_bulb", bulb(colours, mark), (-BULB_R, BULB_Y - BULB_R, BULB_R, BULB_Y + BULB_R),
             opacity=0)
    rig.slot(f"{name}_pop", f"{name}_pop", pop(colours[0]), (-14, TUBE_TOP - 15, 14, TUBE_TOP + 9), opacity=0)
for i in range(BUBBLES):
    rig.slot(f"bubble{i}", f"bubble{i}", el("circle", cx=-5 + 5 * i, cy=TUBE_FOOT, r=2.6, fill="#ffffff", opacity=0.8),
             (-10 + 5 * i, TUBE_FOOT - 5, 5 * i, TUBE_FOOT + 5), opacity=0)
marks = "".join(f"M5 {TUBE_FOOT - (TUBE_FOOT - TUBE_TOP) * k / STAGES:g}h7" for k in range(1, STAGES + 1))
rig.slot("front", "glass", group(
    el("path", d=marks, stroke=glass_edge, stroke_width=3, **ROUND),
    el("path", d=f"M-10 {TUBE_TOP - 6}V{JOIN - 4:.2f}", stroke="#ffffff", stroke_width=2.5, opacity=0.8, **ROUND),
    el("rect", x=-17, y=TUBE_TOP - 24, width=34, height=12, rx=5, fill=lit(CAP), stroke=edge(CAP), stroke_width=3),
    shine(-7, TUBE_TOP - 20, 6, 2, turn=0, opacity=0.8)), (-20, TUBE_TOP - 27, 20, BULB_Y + 4))


def fill_to(a, name: str, stage: float, start: float | None = None) -> None:
    """The liquid of `name` at `stage` marks, rising there from `start` marks if given."""
    level = stage / STAGES
    if start is None:
        a.size(f"{name}_level", (0, (1, level)))
    else:
        a.size(f"{name}_level", (0, (1, max(start / STAGES, 0.02)), "backOut"), (RISE, (1, level)))


def only(a, name: str) -> None:
    """The other liquid stays out of sight."""
    other = "cool" if name == "warm" else "warm"
    for part in ("level", "bulb", "pop"):
        a.fade(f"{other}_{part}", (0, 0))


for prefix, name in (("chongwu", "warm"), ("jingling", "cool")):
    for stage in range(1, STAGES + 1):
        a = rig.anim(f"{prefix}{stage}", RISE + 0.35)
        only(a, name)
        a.fade(f"{name}_level", (0, 255))
        fill_to(a, name, stage, stage - 1)
        if stage == 1:
            a.fade(f"{name}_bulb", (0, 0), (0.15, 255))
            a.size(f"{name}_bulb", (0, 0.4, "backOut"), (0.3, 1))
        else:
            a.fade(f"{name}_bulb", (0, 255))
        # The bubble pops where the liquid now stands.
        top = (TUBE_FOOT - TUBE_TOP) * (1 - stage / STAGES)
        a.move(f"{name}_pop", (0, (0, top)))
        a.size(f"{name}_pop", (RISE - 0.1, 0.4), (RISE + 0.3, 1.3))
        a.fade(f"{name}_pop", (0, 0), (RISE - 0.1, 0), (RISE, 255), (RISE + 0.3, 0))
        a.size("glass", (0, 1), (0.12, (1.08, 0.94)), (0.3, (0.96, 1.04)), (RISE + 0.1, 1))
        if stage == STAGES:
            a.fade("halo", (0, 0), (RISE, 255), (RISE + 0.35, 160))
            a.size("halo", (0, 0.6), (RISE, 1.15), (RISE + 0.35, 1))

    a = rig.anim(f"{prefix}{STAGES}_2", LOOP, loop=True)
    only(a, name)
    a.fade(f"{name}_level", (0, 255))
    a.fade(f"{name}_bulb", (0, 255))
    fill_to(a, name, STAGES)
    a.fade("halo", (0, 160), (LOOP / 2, 255), (LOOP, 160))
    a.size("halo", (0, 1), (LOOP / 2, 1.12), (LOOP, 1))
    a.size(f"{name}_bulb", (0, 1), (LOOP / 2, 1.1), (LOOP, 1))
    a.size("glass", (0, 1), (LOOP / 2, (1.03, 0.98)), (LOOP, 1))
    for i in range(BUBBLES):
        start = LOOP * i / BUBBLES
        end = start + BUBBLE_RISE
        a.move(f"bubble{i}", (0, (0, 0)), (start, (0, 0), "sineIn"), (end, (0, TUBE_TOP - TUBE_FOOT + 6), "step"),
               (LOOP, (0, 0)))
        a.fade(f"bubble{i}", (0, 0), (start, 0), (start + 0.05, 230), (end - 0.05, 230), (end, 0), (LOOP, 0))

skeleton("Animations/propXuLi", *rig.build())
