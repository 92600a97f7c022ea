"""The achievements screen: its backdrop board and ribbon, the card of each map page's row with the
page's medallion and caption, the star bar and the milestone chest with its light, the arrows that
open and close a row, and the level goals of an open row: their plates, the level badge, the bar,
the claim button with its locked face, and the claimed stamp. The counts are words of the layout
(content/layouts/rewards/achievements.py) or set by the game, so the pictures carry no numbers but
the pages' own."""

from kit import *
from kit.palette import BUTTONS, GOLD, GOLD_EDGE, WHITE, dark, deep, light
from kit.shapes import gloss, outlined
from kit.type import words

ART = "CJ/"
PAGES = 8
LEVELS_PER_PAGE = 40
# Each page's medallion in the colour of its map page, from the meadow to the night sky.
PAGE_COLOURS = ("#5ccf2e", "#2bb8e0", "#ffb31a", "#f06fa4", "#8a5ae8", "#ff7a2e", "#2b8cf2", "#4b4f9a")
CLAIM = (170, 78)
LOCKED_GREY = "#a3a9b3"
ARROW = 64


def medallion(colour: str, number: int, size: float = 132) -> Art:
    """A round glossy badge of the page's colour, its number on it in white."""
    r = size / 2
    shade = deep(colour)
    body = group(
        outlined("circle", dark(colour, 0.3), shade, 5, r=r, cy=6),
        outlined("circle", linear(light(colour, 0.35), colour, dark(colour, 0.12)), shade, 5, r=r),
        el("circle", r=r - 10, fill="none", stroke=WHITE, stroke_width=4, opacity=0.55),
        gloss(r * 0.8, 0.7),
        words(str(number), size * 0.5, WHITE, y=size * 0.17, outline=shade))
    return Art(body, size + 10, size + 16, top=-r - 5)


def chest(size: float = 112) -> Art:
    """The milestone chest: a wooden box with a rounded lid, gold bands and lock."""
    w, h = size, size * 0.8
    lid = h * 0.42
    band = GOLD_EDGE
    body = group(
        outlined("rect", linear("#c97a36", "#9a5522"), "#5a2d10", 5, x=-w / 2, y=-h / 2 + lid - 6, width=w,
                 height=h - lid + 6, rx=10),
        outlined("path", linear("#e39a4c", "#b56f30"), "#5a2d10", 5,
                 d=f"M{-w / 2:g} {-h / 2 + lid:g}V{-h / 2 + lid * 0.45:g}Q0 {-h / 2 - lid * 0.35:g} "
                   f"{w / 2:g} {-h / 2 + lid * 0.45:g}V{-h / 2 + lid:g}Z"),
        outlined("rect", linear(*GOLD), band, 3, x=-w / 2 + w * 0.16, y=-h / 2 - 2, width=w * 0.13, height=h + 2),
        outlined("rect", linear(*GOLD), band, 3, x=w / 2 - w * 0.29, y=-h / 2 - 2, width=w * 0.13, height=h + 2),
        outlined("rect", linear(*GOLD), band, 3, x=-w * 0.1, y=-h / 2 + lid - 12, width=w * 0.2, height=w * 0.24,
                 rx=5),
        el("circle", cx=0, cy=-h / 2 + lid + 1, r=w * 0.035, fill="#5a2d10"),
        el("path", d=f"M{-w / 2 + 12:g} {-h / 2 + lid * 0.5:g}Q{-w * 0.2:g} {-h / 2 - lid * 0.1:g} 0 "
                     f"{-h / 2 - lid * 0.12:g}", fill="none", stroke=WHITE, stroke_width=4, opacity=0.5,
           stroke_linecap="round"))
    return Art(body, w + 10, h + 12)


def arrow_button(down: bool) -> Art:
    """A small round blue button with a chevron: down opens a row, up closes it."""
    fill = BUTTONS["blue"]
    shade = deep(fill)
    r = ARROW / 2
    tip = r * 0.28 if down else -r * 0.28
    chevron = f"M{-r * 0.38:g} {-tip:g}L0 {tip:g}L{r * 0.38:g} {-tip:g}"
    body = group(
        outlined("circle", dark(fill, 0.25), shade, 4, r=r, cy=5),
        outlined("circle", linear(light(fill, 0.3), fill, dark(fill, 0.06)), shade, 4, r=r),
        el("ellipse", cx=0, cy=-r * 0.5, rx=r * 0.6, ry=r * 0.26, fill=WHITE, opacity=0.35),
        el("path", d=chevron, fill="none", stroke=shade, stroke_width=r * 0.34, stroke_linecap="round",
           stroke_linejoin="round", transform="translate(0 3)"),
        el("path", d=chevron, fill="none", stroke=WHITE, stroke_width=r * 0.24, stroke_linecap="round",
           stroke_linejoin="round"))
    return Art(body, ARROW + 8, ARROW + 14, top=-r - 4)


def level_badge(size: float = 96) -> Art:
    """The round pink level button of the map, which the goal's level number sits on."""
    colour = "#f06fa4"
    r = size / 2
    shade = deep(colour)
    body = group(
        el("ellipse", cx=0, cy=r * 0.75, rx=r * 0.95, ry=r * 0.3, fill="#2b1608", opacity=0.2),
        outlined("ellipse", dark(colour, 0.3), shade, 4, rx=r, ry=r * 0.82, cy=7),
        outlined("ellipse", linear(light(colour, 0.35), colour, dark(colour, 0.1)), shade, 4, rx=r, ry=r * 0.82),
        el("ellipse", cx=0, cy=-r * 0.4, rx=r * 0.62, ry=r * 0.24, fill=WHITE, opacity=0.45))
    return Art(body, size + 8, size * 0.82 + 24)


def stamp(text: str, colour: str = "#3fbf3a", width: float = 170, height: float = 72) -> Art:
    """A claimed goal: a tilted stamp with a tick and its word."""
    shade = deep(colour)
    tick = f"M{-width / 2 + 22:g} 0L{-width / 2 + 36:g} 14L{-width / 2 + 60:g} -14"
    body = group(
        outlined("rect", linear(light(colour, 0.55), light(colour, 0.3)), shade, 5, x=-width / 2, y=-height / 2,
                 width=width, height=height, rx=18),
        el("rect", x=-width / 2 + 7, y=-height / 2 + 7, width=width - 14, height=height - 14, rx=12, fill="none",
           stroke=WHITE, stroke_width=3, opacity=0.8, stroke_dasharray="10 6"),
        el("path", d=tick, fill="none", stroke=shade, stroke_width=12, stroke_linecap="round",
           stroke_linejoin="round"),
        el("path", d=tick, fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round",
           stroke_linejoin="round"),
        words(text, height * 0.46, WHITE, x=22, y=height * 0.16, outline=shade))
    return Art(group(body, transform="rotate(-6)"), width + 24, height + 30)


def lock(size: float = 40) -> Art:
    """A small padlock on a locked goal's button."""
    w = size
    body = group(
        el("path", d=f"M{-w * 0.24:g} {-w * 0.05:g}V{-w * 0.25:g}A{w * 0.24:g} {w * 0.24:g} 0 0 1 {w * 0.24:g} "
                     f"{-w * 0.25:g}V{-w * 0.05:g}", fill="none", stroke="#5b606b", stroke_width=w * 0.13,
           stroke_linecap="round"),
        outlined("rect", linear("#e9ecf1", "#b8bec8"), "#5b606b", 3, x=-w * 0.38, y=-w * 0.08, width=w * 0.76,
                 height=w * 0.56, rx=w * 0.1),
        el("circle", cx=0, cy=w * 0.18, r=w * 0.07, fill="#5b606b"))
    return Art(body, w + 6, w + 10, top=-w * 0.62)


def locked_claim() -> Art:
    """The claim button in grey with a padlock: the goal is not reached, or the one before it is
    not claimed yet."""
    face = button(LOCKED_GREY, CLAIM)
    return Art(group(face.at(), lock(40).at(0, 2)), face.width, face.height, face.left, face.top)


picture(ART + "board.png", panel(780, 1250))
picture(ART + "title.png", ribbon(560, "Achievements", "red"))
picture(ART + "close.png", close_button(84))
picture(ART + "row.png", panel(724, 178))
picture(ART + "goals.png", plate(690, 528, "#f3d3a0"))
picture(ART + "goal.png", plate(660, 160, "#fff1d2"))
picture(ART + "chest.png", chest())
picture(ART + "rays.png", rays(190, 12, "#ffe07a"))
picture(ART + "down.png", arrow_button(True))
picture(ART + "up.png", arrow_button(False))
picture(ART + "star.png", star(52))
picture(ART + "coin.png", coin(44))
picture(ART + "starBarFrame.png", bar_frame(300, 32))
picture(ART + "starBar.png", bar_fill(290, 22, "gold"))
picture(ART + "goalBarFrame.png", bar_frame(280, 30))
picture(ART + "goalBar.png", bar_fill(270, 20, "green"))
picture(ART + "level.png", level_badge())
picture(ART + "claim.png", button("green", CLAIM, "Claim"))
picture(ART + "claimPressed.png", button("green", CLAIM, "Claim", pressed=True))
picture(ART + "claimLocked.png", locked_claim())
picture(ART + "claimed.png", stamp("Done"))
picture(ART + "badge.png", badge(" ", "red", 44))

for page in range(1, PAGES + 1):
    last = LEVELS_PER_PAGE * page
    picture(ART + f"pic{last}.png", medallion(PAGE_COLOURS[page - 1], page))
    picture(ART + f"{last}.png", caption(f"Levels {last - LEVELS_PER_PAGE + 1}-{last}", 46, WHITE, INK))
