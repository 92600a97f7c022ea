"""The world map's level buttons: round pucks standing on the road, in three families of colour
(125 pink, 3 teal, 4 violet), each also as a water level's face with a drop and a ripple, the lock
face of a level not yet reached, the brighter faces of the level to play next, the stars, and the
pet portrait that marks the level to play next. The button stands at 0.8 and its face at 0.8 in it,
so a face is drawn 124 points wide and baked at 1.25 to be seen about 100 across."""

import math

from baker.stages.pictures.art import ROUND, Art, el, group, linear, num, radial
from baker.stages.pictures.declare import picture
from kit.icons import star
from kit.interface import glow
from kit.palette import GOLD_EDGE, INK, WHITE, dark, deep, light
from kit.shapes import gloss, mark_path, outlined, placed

ART = "CSBs/LevelButtons/"
WIDTH, HEIGHT = 124, 112
RX, RY = 58, 48  # the top of the puck, seen a little from above
THICK = 10  # the puck's side, seen below its top

FAMILIES = {"": "#ff5f9e", "3": "#26b8d8", "4": "#9a62e6"}
CURRENT = {"": "#ff9b2e", "3": "#3fd39a", "4": "#f063c8"}
WATER = "#49b4ff"
LOCK_GREY = "#a9aebb"


def _puck(colour: str, rim: str | None = None) -> list[str]:
    """The side and top of a puck of `colour`; `rim` rings its top in another colour."""
    edge = deep(colour)
    parts = [
        outlined("ellipse", linear(dark(colour, 0.25), dark(colour, 0.45)), edge, 4, cx=0, cy=THICK / 2, rx=RX, ry=RY),
        outlined("ellipse", radial(light(colour, 0.45), (".55", colour), ("1", dark(colour, 0.12)), cx=0.4, cy=0.3,
                                   r=0.75), edge, 4, cx=0, cy=-THICK / 2, rx=RX, ry=RY),
    ]
    if rim:
        parts.append(el("ellipse", cx=0, cy=-THICK / 2, rx=RX - 5, ry=RY - 5, fill="none", stroke=rim, stroke_width=5))
    parts.append(el("ellipse", cx=0, cy=-THICK / 2 + 4, rx=RX - 12, ry=RY - 12, fill="none",
                    stroke=dark(colour, 0.15), stroke_width=2, opacity=0.45))
    parts.append(placed(gloss(RY), 0, -THICK / 2, 1))
    return parts


def _face(parts: list[str]) -> Art:
    return Art(group(*parts), WIDTH, HEIGHT)


def face(colour: str) -> Art:
    """A bird level's face."""
    return _face(_puck(colour))


def water_face(colour: str) -> Art:
    """A water level's face: a ripple over the lower part of the top and a drop at the upper right."""
    parts = _puck(colour)
    top = -THICK / 2
    # The water's edge runs across the top's lower part and the water fills the top below it.
    rx, ry, level = RX - 2, RY - 2, 16
    half = rx * math.sqrt(1 - (level / ry) ** 2)
    step = 2 * half / 4
    crest = "".join(f"t{num(step)} 0" for _ in range(3))
    edge = f"M{num(-half)} {num(top + level)}q{num(step / 2)}-8 {num(step)} 0{crest}"
    wave = f"{edge}A{rx} {ry} 0 0 1 {num(-half)} {num(top + level)}Z"
    parts.insert(2, el("path", d=wave, fill=linear(light(WATER, 0.35), WATER), opacity=0.8))
    parts.insert(3, el("path", d=edge, fill="none", stroke=WHITE, stroke_width=3, opacity=0.7, **ROUND))
    drop = group(outlined("path", linear(light(WATER, 0.5), WATER), deep(WATER), 4, d=mark_path("drop")),
                 el("ellipse", cx=-5, cy=2, rx=4, ry=6, fill=WHITE, opacity=0.75))
    parts.append(placed(drop, 38, -30, 0.75))
    return _face(parts)


def lock_face() -> Art:
    """The face of a level not reached yet: a grey puck with a padlock."""
    parts = _puck(LOCK_GREY)
    shackle = el("path", d="M-13 0V-10A13 13 0 0 1 13-10V0", fill="none", stroke=dark(LOCK_GREY, 0.55),
                 stroke_width=7, **ROUND)
    body = outlined("rect", linear("#f2f3f6", "#bfc3cc"), dark(LOCK_GREY, 0.55), 4, x=-20, y=-2, width=40, height=30,
                    rx=7)
    hole = group(el("circle", cx=0, cy=10, r=4.5, fill=dark(LOCK_GREY, 0.6)),
                 el("rect", x=-2, y=11, width=4, height=9, rx=2, fill=dark(LOCK_GREY, 0.6)))
    parts.append(placed(group(shackle, body, hole), 0, -8))
    return _face(parts)


def current_face(colour: str) -> Art:
    """The face of the level to play next: brighter, with a gold rim."""
    return _face(_puck(colour, rim="#ffe066"))


def portrait() -> Art:
    """The pet's portrait in a round pin that marks the level to play next: the frog."""
    frog, frog_dark = "#7fd34e", "#3f8f2a"
    pin = group(
        outlined("path", linear("#ffffff", "#e9e3d6"), INK, 4,
                 d="M0 40L-12 27A34 34 0 1 1 12 27Z"),
        el("circle", cx=0, cy=-4, r=27, fill=radial("#fff7d8", "#ffd977", cx=0.45, cy=0.35)),
    )
    head = group(
        el("circle", cx=-12, cy=-18, r=9, fill=frog, stroke=frog_dark, stroke_width=2.5),
        el("circle", cx=12, cy=-18, r=9, fill=frog, stroke=frog_dark, stroke_width=2.5),
        el("ellipse", cx=0, cy=-1, rx=22, ry=17, fill=radial(light(frog, 0.3), frog, cx=0.4, cy=0.3),
           stroke=frog_dark, stroke_width=2.5),
        el("circle", cx=-12, cy=-19, r=5.5, fill=WHITE), el("circle", cx=12, cy=-19, r=5.5, fill=WHITE),
        el("circle", cx=-11, cy=-18, r=3, fill=INK), el("circle", cx=13, cy=-18, r=3, fill=INK),
        el("path", d="M-10 2Q0 10 10 2", fill="none", stroke=frog_dark, stroke_width=2.5, **ROUND),
        el("ellipse", cx=-14, cy=3, rx=4, ry=2.5, fill="#ff8fa3", opacity=0.8),
        el("ellipse", cx=14, cy=3, rx=4, ry=2.5, fill="#ff8fa3", opacity=0.8),
    )
    return Art(group(pin, head, el("path", d="M0 40L-12 27A34 34 0 1 1 12 27Z", fill="none", stroke=GOLD_EDGE,
                                   stroke_width=2, opacity=0.4)), 80, 84, top=-40)


# Pixels for each point of the drawings: what the face shows at is 0.8 of the button's 0.8.
ON_FACE = 1.25

for suffix, colour in FAMILIES.items():
    picture(f"{ART}levelsMain{suffix}.png", face(colour), scale=ON_FACE)
    picture(f"waterButton{suffix or '125'}.png", water_face(colour), scale=ON_FACE)
for suffix, colour in CURRENT.items():
    picture(f"{ART}levelsCurrent{suffix}.png", current_face(colour), scale=ON_FACE)
picture(f"{ART}levelsMainUnlock.png", lock_face(), scale=ON_FACE)
picture(f"{ART}currentHalo.png", glow(150, "#fff2a8"), scale=ON_FACE)
picture(f"{ART}starNone.png", star(40, filled=False), scale=ON_FACE)
picture("star.png", star(40), scale=ON_FACE)
picture("users.png", portrait(), scale=ON_FACE)
