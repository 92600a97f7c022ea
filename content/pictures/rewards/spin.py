"""The slot machine: its red cabinet with the gold-framed reel window and the star under its dome,
the two sets of bulbs that blink in turn, the reels' faces and the glass over them, the prize table,
the lever, the spin button's two faces, and the no-prize panel with its video offer. The layouts are
content/layouts/rewards/spin.py."""

import math

from kit import *
from kit.palette import BUTTONS, WHITE, dark, deep, light
from kit.shapes import gloss, outlined, star_path

ART = "CSBs/Laohuji/"
MISS = "CSBs/no_gift/"

RED = BUBBLES["red"]
GOLD = "#ffd92e"
PLUM = "#3a1030"
CABINET = (600, 800)  # the body, without its dome's top and outline
WINDOW = (544, 262)  # the reels' window, round the three 150 x 240 reels
WINDOW_Y = -40  # its middle, from the cabinet's middle, y down
REEL_X = 170
BOX = (650, 840)
SPIN_BUTTON = (300, 112)
WAIT_GREY = "#a3a9b3"


def cabinet_path(inset: float = 0) -> str:
    w, h = CABINET[0] / 2 - inset, CABINET[1] / 2 - inset
    r = 44 - inset / 2
    return (f"M{-w:g} {h - r:g}V{-h + 110:g}Q{-w:g} {-h:g} 0 {-h:g}Q{w:g} {-h:g} {w:g} {-h + 110:g}"
            f"V{h - r:g}Q{w:g} {h:g} {w - r:g} {h:g}H{-w + r:g}Q{-w:g} {h:g} {-w:g} {h - r:g}Z")


def machine() -> Art:
    ww, wh = WINDOW
    body = group(
        outlined("path", dark(RED, 0.35), deep(RED), 6, d=cabinet_path(), transform="translate(0 12)"),
        outlined("path", linear(light(RED, 0.35), RED, dark(RED, 0.12)), deep(RED), 6, d=cabinet_path()),
        el("path", d=cabinet_path(16), fill="none", stroke=GOLD, stroke_width=7, opacity=0.95),
        el("path", d=cabinet_path(24), fill="none", stroke=deep(GOLD), stroke_width=2, opacity=0.5),
        # The marquee under the dome, with its star.
        outlined("rect", linear("#5a1848", PLUM), deep(GOLD), 5, x=-170, y=-350, width=340, height=130, rx=60),
        outlined("path", linear("#fff59a", GOLD, "#f0a818"), "#a85400", 5, d=star_path(56, 24),
                 transform="translate(0 -285)"),
        el("ellipse", cx=-14, cy=-304, rx=16, ry=8, fill=WHITE, opacity=0.6, transform="rotate(-28 -14 -304)"),
        *(coin(52).at(x, -285) for x in (-112, 112)),
        # The reels' window, framed in gold.
        outlined("rect", linear("#ffe98a", GOLD, "#e0a010"), "#a85400", 5, x=-ww / 2 - 14, y=WINDOW_Y - wh / 2 - 14,
                 width=ww + 28, height=wh + 28, rx=30),
        el("rect", x=-ww / 2, y=WINDOW_Y - wh / 2, width=ww, height=wh, rx=20, fill=PLUM),
        # The tray of the spin button.
        el("rect", x=-200, y=272, width=400, height=104, rx=50, fill=dark(RED, 0.3), opacity=0.7),
        # The cabinet's gloss, from the upper left.
        el("path", d="M-262 -190Q-262 -330 -140 -352", fill="none", stroke=WHITE, stroke_width=12,
           stroke_linecap="round", opacity=0.35))
    return Art(body, *BOX)


def bulb_spots() -> list[tuple[float, float]]:
    """Round the cabinet: up each side and over the dome."""
    w, h = CABINET[0] / 2 - 16, CABINET[1] / 2 - 16
    spots = [(side * w, y) for side in (-1, 1) for y in range(-250, int(h) - 20, 58)]
    for i in range(1, 10):
        a = math.pi * i / 10
        spots.append((-math.cos(a) * (w - 20), -h + 100 - math.sin(a) * 100))
    return spots


def lights(first: bool) -> Art:
    """Every other bulb: one set lit while the other is dim, in turn."""
    bulbs = []
    for i, (x, y) in enumerate(bulb_spots()):
        if (i % 2 == 0) != first:
            continue
        bulbs.append(glow(40, "#fff6b0").at(x, y))
        bulbs.append(outlined("circle", radial((0, WHITE, 1), (0.5, "#fff59a", 1), (1, GOLD, 1)), "#a85400", 2,
                              cx=x, cy=y, r=9))
    return Art(group(*bulbs), *BOX)


def reel_face() -> Art:
    """A reel's drum: bright at its middle line and shaded to its edges."""
    return Art(el("rect", x=-75, y=-120, width=150, height=240,
                  fill=linear((0, "#b9ab98"), (0.3, "#fbf6ec"), (0.5, WHITE), (0.7, "#fbf6ec"), (1, "#b9ab98"))),
               150, 240)


def glass() -> Art:
    """Over the reels: the shade of the drums' turn at top and bottom, the gold bars between them,
    the arrows of the middle line and a gleam."""
    ww, wh = WINDOW
    top, bottom = -wh / 2, wh / 2
    arrow = "M0 -18L24 0L0 18Z"
    parts = [
        el("rect", x=-ww / 2, y=top, width=ww, height=70, fill=linear((0, PLUM, 0.85), (1, PLUM, 0))),
        el("rect", x=-ww / 2, y=bottom - 70, width=ww, height=70, fill=linear((0, PLUM, 0), (1, PLUM, 0.85))),
        *(outlined("rect", linear("#ffe98a", GOLD, "#e0a010"), "#a85400", 3, x=x - 7, y=top, width=14, height=wh)
          for x in (-REEL_X / 2, REEL_X / 2)),
        outlined("path", RED, deep(RED), 3, d=arrow, transform=f"translate({-ww / 2 - 6:g} 0)"),
        outlined("path", RED, deep(RED), 3, d=arrow, transform=f"translate({ww / 2 + 6:g} 0) scale(-1 1)"),
        el("path", d=f"M{-ww / 2 + 30:g} {bottom - 20:g}L{-ww / 2 + 120:g} {top + 10:g}", stroke=WHITE,
           stroke_width=22, opacity=0.12, stroke_linecap="round"),
    ]
    return Art(group(*parts), ww + 70, wh + 10)


def table() -> Art:
    """The prize table's plate: what a pair and a triple of each symbol pay."""
    return Art(group(el("rect", x=-264, y=-78, width=528, height=156, rx=26, fill="#8d1f2c"),
                     outlined("rect", linear(PARCHMENT, "#f7e6c4"), "#a85400", 4, x=-258, y=-74, width=516,
                              height=144, rx=22),
                     *(el("path", d=f"M{x:g} -58V58", stroke="#e2c79a", stroke_width=3) for x in (-129, 0, 129))),
               536, 164)


def lever() -> Art:
    """The handle at the cabinet's side."""
    body = group(
        outlined("rect", linear("#9aa3b5", "#5f6678"), "#3a3f4d", 4, x=-46, y=72, width=40, height=70, rx=10),
        outlined("rect", linear("#e8ecf2", "#aab2c2", "#7f889a"), "#4a5060", 4, x=-12, y=-110, width=16,
                 height=210, rx=8),
        outlined("circle", radial((0, light(RED, 0.5), 1), (0.6, RED, 1), (1, dark(RED, 0.2), 1)), deep(RED), 5,
                 cx=-4, cy=-118, r=30),
        group(gloss(30, 0.7), transform="translate(-4 -118)"))
    return Art(body, 100, 300)


def clock(size: float) -> Art:
    """The wait before the next free spin."""
    r = size / 2
    return Art(group(outlined("circle", WHITE, "#5d6472", 4, r=r),
                     el("path", d=f"M0 {-r * 0.6:g}V0L{r * 0.45:g} {r * 0.25:g}", fill="none", stroke="#5d6472",
                        stroke_width=5, stroke_linecap="round")), size + 6, size + 6)


def waiting_button() -> Art:
    """The spin button while the next free spin is not yet due: grey, with a clock beside the time
    that the game writes on it."""
    face = button(WAIT_GREY, SPIN_BUTTON)
    return Art(group(face.body, clock(56).at(-92, 0)), face.width, face.height, face.left, face.top)


picture(ART + "machine.png", machine())
picture(ART + "lightsA.png", lights(True))
picture(ART + "lightsB.png", lights(False))
picture(ART + "reel.png", reel_face())
picture(ART + "glass.png", glass())
picture(ART + "table.png", table())
picture(ART + "lever.png", lever())
picture(ART + "shadow.png", soft_shadow(640, 70))
picture(ART + "rays.png", rays(620, 12, "#fff2a8"))
picture(ART + "title.png", ribbon(520, "Lucky Spin", "blue"))
picture(ART + "close.png", close_button(84))
picture(ART + "spin.png", button("green", SPIN_BUTTON, "Spin!"))
picture(ART + "spinWait.png", waiting_button())

picture(MISS + "board.png", panel(560, 600))
picture(MISS + "title.png", ribbon(500, "So Close!", "red"))
picture(MISS + "miss.png", Art(group(
    plate(330, 120, "#f3d8a6").at(0, 0), heart(80).at(-100, 0), coin(80).at(0, 0), little_bomb(80).at(100, 0)), 340, 130))
picture(MISS + "video.png", button("orange", (324, 112), "Spin Again", icon=video_sign(60)))
picture(MISS + "later.png", button("blue", (240, 84), "No, thanks"))
picture(MISS + "rays.png", rays(300, 12, "#fff2a8"))
