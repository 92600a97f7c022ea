"""The tutorial cards' pictures: the wooden card, its ribbon, the miniature board's sky and rim, the
play button, and the spotlight's circle with the invisible tap target that lies on it. The cards
themselves are put together in content/layouts/level/cards.py (see docs/content/cards.md)."""

from kit import *
from kit.palette import WHITE, dark, deep, light
from kit.shapes import outlined

ART = "CSBs/Guide/"
CARD = (760, 700)  # the card's panel; its picture is a little larger for its edge and thickness
STAGE = (400, 594)  # the miniature board, which the card's layout clips to this box
STAGE_RADIUS = 26
RIM = 10  # wood round the miniature board
SKY = ("#8fd3ff", "#c9ecff", "#eefaff")
HILLS = ("#9fdc6a", "#6cbf45")
CIRCLE = 40  # the spotlight's circle; the game scales it 5 to 10 times
TAP_TARGET = 110  # as large as the steps button it lies on


def cloud(x: float, y: float, size: float) -> str:
    puffs = ((-0.55, 0.1, 0.42), (-0.1, -0.18, 0.55), (0.45, 0.02, 0.45), (0, 0.2, 0.5))
    return group(*(el("circle", cx=x + dx * size, cy=y + dy * size, r=r * size, fill=WHITE) for dx, dy, r in puffs),
                 opacity=0.85)


def stage() -> Art:
    """The sky behind the miniature board: light at the top, with clouds, and soft hills where the
    squirrel stands."""
    w, h = STAGE
    left, top = -w / 2, -h / 2
    hill = (f"M{left:g} {h / 2 - 120:g}Q{left + w * 0.25:g} {h / 2 - 190:g} {left + w * 0.55:g} {h / 2 - 130:g}"
            f"T{w / 2:g} {h / 2 - 150:g}V{h / 2:g}H{left:g}Z")
    far = (f"M{left:g} {h / 2 - 170:g}Q{left + w * 0.3:g} {h / 2 - 230:g} {left + w * 0.6:g} {h / 2 - 190:g}"
           f"T{w / 2:g} {h / 2 - 210:g}V{h / 2:g}H{left:g}Z")
    body = group(
        el("rect", x=left, y=top, width=w, height=h, fill=linear(SKY[0], SKY[1], SKY[2])),
        el("circle", cx=left + w * 0.78, cy=top + h * 0.32, r=90,
           fill=radial(("0", "#fffbe0", 0.7), ("1", "#fffbe0", 0))),
        cloud(left + 80, top + h * 0.42, 60), cloud(left + w - 70, top + h * 0.55, 48),
        el("path", d=far, fill=linear("#c4ecb0", "#a7dc8e"), opacity=0.9),
        el("path", d=hill, fill=linear(HILLS[0], HILLS[1])),
        *(el("circle", cx=left + x, cy=h / 2 - y, r=3, fill=c) for x, y, c in
          ((40, 40, "#fff6a0"), (120, 24, WHITE), (300, 36, "#ffd0e0"), (350, 60, WHITE), (220, 14, "#fff6a0"))))
    return Art(body, w, h)


def rounded(w: float, h: float, r: float) -> str:
    """A path round a box `w` by `h` about the origin, its corners rounded to `r`."""
    arc = f"a{r:g} {r:g} 0 0 1"
    return (f"M{-w / 2:g} {-h / 2 + r:g}{arc} {r:g} {-r:g}H{w / 2 - r:g}{arc} {r:g} {r:g}"
            f"V{h / 2 - r:g}{arc} {-r:g} {r:g}H{-w / 2 + r:g}{arc} {-r:g} {-r:g}Z")


def stage_rim() -> Art:
    """A wooden rim round the miniature board, hiding the square corners of the clipped sky."""
    w, h = STAGE
    inner = rounded(w, h, STAGE_RADIUS)
    body = group(
        el("path", d=rounded(w + 2 * RIM, h + 2 * RIM, STAGE_RADIUS + RIM) + inner, fill_rule="evenodd",
           fill=linear(light(WOOD_LIGHT, 0.15), WOOD_LIGHT, WOOD_DARK), stroke=INK, stroke_width=4),
        el("path", d=inner, fill="none", stroke=dark(WOOD_DARK, 0.35), stroke_width=3),
        # The inner shadow along the top, so the sky sits a little below the wood.
        el("rect", x=-w / 2 + 4, y=-h / 2 + 2, width=w - 8, height=10, rx=5, fill="#2b1608", opacity=0.12))
    return Art(body, w + 2 * RIM + 4, h + 2 * RIM + 4)


def spotlight_circle() -> Art:
    """The spotlight's circle: black inside and a gold rim, both more than half opaque, with a soft
    glow beyond. As the cut-out of the dark (where it is at least half opaque) it lights the inside
    and the rim; drawn over the hole with its colours added, the black changes nothing and the rim
    and the glow shine."""
    r = CIRCLE / 2
    rim = radial(("0", "#000000", 0.6), ("0.78", "#000000", 0.6), ("0.84", "#ffd24a", 0.9), ("0.88", "#fff6c0", 1),
                 ("0.93", "#ffd24a", 0.6), ("1", "#ff9a1e", 0))
    return Art(el("circle", r=r, fill=rim), CIRCLE, CIRCLE)


def vine_sweep() -> Art:
    """The vine ball's vine whipping along a row, its tip to the right: a wavy stem with leaves."""
    green, leaf_green = "#3f9a2a", "#7dd14a"
    stem = "M-52 0C-40-10-28 10-16 0S8-10 20 0S40 8 50 0"
    leaves = [group(outlined("path", linear(leaf_green, green), deep(green), 2.5,
                             d="M0 0C6-4 14-4 20 0C14 4 6 4 0 0Z"), transform=f"translate({x} 0) rotate({a})")
              for x, a in ((-34, -55), (-10, 60), (14, -50), (34, 55))]
    body = group(el("path", d=stem, fill="none", stroke=deep(green), stroke_width=9, stroke_linecap="round"),
                 el("path", d=stem, fill="none", stroke=linear(leaf_green, green), stroke_width=5,
                    stroke_linecap="round"),
                 *leaves,
                 el("circle", cx=50, cy=0, r=7, fill=radial(("0", "#f4ffc0"), ("1", "#f4ffc0", 0))))
    return Art(body, 116, 56)


picture(ART + "card.png", panel(*CARD))
picture(ART + "vineSweep.png", vine_sweep())
picture(ART + "ribbon.png", ribbon(560, None, "red"))
picture(ART + "stage.png", stage())
picture(ART + "stageRim.png", stage_rim())
picture(ART + "notice.png", panel(600, 330))
picture("CSBs/CommonRecouse/btnplay.png", button("green", (210, 92), "Play"))
picture("BG/cilppp.png", spotlight_circle())
picture("Null.png", Art(el("rect", x=-TAP_TARGET / 2, y=-TAP_TARGET / 2, width=TAP_TARGET, height=TAP_TARGET,
                              fill=WHITE, opacity=0), TAP_TARGET, TAP_TARGET))
