"""Icons: bubbles, coin, diamond, heart, stars, and the props. Each is drawn on a 100-point
square around its centre and scaled to the size asked for (its width in points)."""

from baker.stages.pictures.art import ROUND, Art, el, group, linear, radial, transform

from .palette import (BUBBLES, COIN, COIN_EDGE, DIAMOND, DIAMOND_EDGE, EMPTY_STAR, EMPTY_STAR_EDGE,
                      GOLD, GOLD_EDGE, INK, MARKS, WHITE, dark, deep, light, mix, named)
from .shapes import HEART, gloss, mark_path, outlined, placed, star_path
from .type import words

BOX = 100.0  # every icon is drawn for this size; the margin keeps outlines inside the picture
FADE = linear(("0", WHITE, 0.75), ("1", WHITE, 0.05))


def _icon(body: str, size: float, box: float = BOX) -> Art:
    if size <= 0:
        raise ValueError(f"an icon needs a positive size, not {size}")
    return Art(group(body, transform=transform(scale=size / box)), size, size)


def ball_paint(colour: str) -> str:
    """A bubble's body: lit at the upper left, its own deep shade at the far edge."""
    return radial(light(colour, 0.5), (".5", colour), ("1", dark(colour, 0.35)), cx=0.38, cy=0.3, r=0.78)


def bubble_body(colour: str, mark: str | None = None) -> str:
    """A bubble 96 points across, with its mark pressed into it."""
    shade = deep(colour)
    parts = [outlined("circle", ball_paint(colour), shade, 3, r=48),
             el("path", d="M-27 33A43 43 0 0 0 39 16", fill="none", stroke=light(colour, 0.55),
                stroke_width=4, opacity=0.6, **ROUND)]
    if mark:
        path = mark_path(mark)
        parts.append(placed(outlined("path", dark(colour, 0.35), dark(colour, 0.35), 5, d=path, opacity=0.55), 0, 6))
        parts.append(placed(outlined("path", light(colour, 0.7), light(colour, 0.7), 4, d=path), 0, 3))
    parts.append(gloss(48))
    return group(*parts)


def bubble(colour: str, size: float = 66) -> Art:
    """A bubble of the game's six colours, carrying its colour's mark."""
    fill = named(colour, BUBBLES, "bubble")
    return _icon(bubble_body(fill, MARKS.get(colour)), size)


def coin_body() -> str:
    return group(
        outlined("circle", linear(*COIN), COIN_EDGE, 5, r=44),
        el("circle", r=31, fill=linear("#f5a90c", "#ffdf55")),
        el("circle", r=31, fill="none", stroke="#c46f00", stroke_width=2.5, opacity=0.5),
        placed(outlined("path", "#d98200", "#d98200", 3, d=star_path(19, 9)), 0, 2),
        outlined("path", "#fff6b8", "#fff6b8", 3, d=star_path(19, 9)),
        gloss(44, 0.9))


def coin(size: float = 64) -> Art:
    return _icon(coin_body(), size)


def diamond_body() -> str:
    edge = DIAMOND_EDGE
    return group(
        outlined("path", linear(*DIAMOND), edge, 5, d="M-44-12L-24-36H24L44-12L0 40Z"),
        el("path", d="M-44-12H44L24-36H-24Z", fill="#e4fbff", opacity=0.55),
        el("path", d="M-16-12L0 40L16-12Z", fill="#ffffff", opacity=0.35),
        el("path", d="M16-12L0 40L44-12Z", fill=edge, opacity=0.18),
        el("path", d="M-42-12H42M-16-12L0 38L16-12M-16-12L-4-35M16-12L4-35", fill="none",
           stroke=WHITE, stroke_width=2.5, opacity=0.7, **ROUND),
        outlined("path", "none", edge, 5, d="M-44-12L-24-36H24L44-12L0 40Z"),
        el("path", d=star_path(9, 2.4, 4), fill=WHITE, transform="translate(-22 -24)"))


def diamond(size: float = 64) -> Art:
    return _icon(diamond_body(), size)


def heart_body(colour: str = BUBBLES["red"]) -> str:
    return group(
        placed(outlined("path", ball_paint(colour), deep(colour), 2.2, d=HEART), 0, 4, 2.1),
        el("ellipse", cx=-19, cy=-15, rx=10, ry=6, fill=WHITE, opacity=0.8, transform="rotate(-35 -19 -15)"),
        el("circle", cx=-30, cy=-2, r=2.6, fill=WHITE, opacity=0.7))


def heart(size: float = 64) -> Art:
    return _icon(heart_body(), size)


def star_body(filled: bool = True) -> str:
    shape = star_path(46, 22)
    if not filled:
        return group(outlined("path", EMPTY_STAR, EMPTY_STAR_EDGE, 9, d=shape),
                     placed(el("path", d=star_path(30, 14), fill=mix(EMPTY_STAR, INK, 0.18)), 0, 3))
    paint = linear(*GOLD)
    return group(
        outlined("path", GOLD_EDGE, GOLD_EDGE, 15, d=shape),
        outlined("path", paint, paint, 7, d=shape),
        el("path", d="M0-40L-12-18L-38-13L-8-10Z", fill=WHITE, opacity=0.35),
        el("ellipse", cx=-8, cy=-14, rx=9, ry=5, fill=WHITE, opacity=0.8, transform="rotate(-40 -8 -14)"))


def star(size: float = 64, filled: bool = True) -> Art:
    """A gold star, or the empty one of a star not yet won."""
    return _icon(star_body(filled), size, 112)


def colour_ball_body() -> str:
    wedge = "M0 0C22-8 22-34 0-48A48 48 0 0 1 41.6-24C42 2 18 15 0 0Z"
    parts = [el("circle", r=48, fill="#4a2a70")]
    for turn, colour in enumerate(BUBBLES.values()):
        parts.append(placed(el("path", d=wedge, fill=colour), rotate=60 * turn))
    parts += [el("circle", r=12, fill=WHITE, opacity=0.5),
              outlined("circle", radial((".6", "#e8fbff", 0.12), ("1", WHITE, 0.85)), "#4a2a70", 3, r=48),
              gloss(48)]
    return group(*parts)


def colour_ball(size: float = 80) -> Art:
    """The colour-ball prop: takes the colour of whatever it hits."""
    return _icon(colour_ball_body(), size)


def bomb_body(colour: str = "#4b4f73", spark: bool = True) -> str:
    parts = [outlined("circle", ball_paint(colour), deep(colour, 0.7), 3.5, r=42, cy=6),
             placed(outlined("rect", linear("#ffe27a", "#c98a12"), INK, 3, x=-11, y=-8, width=22, height=16, rx=4),
                    24, -32, rotate=35),
             el("path", d="M30-40Q36-52 44-50", fill="none", stroke=INK, stroke_width=4, **ROUND)]
    if spark:
        parts.append(placed(outlined("path", "#ffd92e", "#ff6a1e", 3, d=star_path(15, 6, 6)), 44, -50))
        parts.append(placed(el("path", d=star_path(21, 10, 8), fill="#ffb52e"), 0, 10))
    parts.append(placed(gloss(40), 0, 6))
    return group(*parts)


def bomb(size: float = 80) -> Art:
    """The bomb prop: clears the bubbles round where it lands."""
    return _icon(bomb_body(), size, 112)


def vine_body() -> str:
    leaf = "M-17 18C-24-10-4-22 20-20C22 4 10 22-10 16Z"
    vine = "M-42 6C-26-22-12 26 2 2S30-18 42 2"
    return group(
        outlined("circle", ball_paint("#2f9a55"), "#123f26", 3, r=48),
        el("path", d=vine, fill="none", stroke="#123f26", stroke_width=13, **ROUND),
        el("path", d=vine, fill="none", stroke="#c6f06a", stroke_width=7, **ROUND),
        placed(outlined("path", "#c6f06a", "#123f26", 4, d=leaf), 10, -20, 0.6),
        placed(outlined("path", "#c6f06a", "#123f26", 4, d=leaf), -12, 24, 0.6, 180),
        gloss(48))


def vine(size: float = 80) -> Art:
    """The vine prop: a ball that sweeps a line of bubbles away."""
    return _icon(vine_body(), size)


def little_bomb_body() -> str:
    burst = star_path(50, 30, 9)
    return group(
        outlined("path", linear("#fff07a", "#ff9a1e"), "#c4501a", 4, d=burst, transform="rotate(10)"),
        placed(bomb_body("#e8433f", spark=False), 0, 4, 0.62),
        placed(outlined("path", "#fff6b8", "#ff6a1e", 2.5, d=star_path(11, 4.5, 6)), 26, -30))


def little_bomb(size: float = 80) -> Art:
    """The little bomb of the pre-level props: a small red bomb going off."""
    return _icon(little_bomb_body(), size, 112)


def ten_balls_body() -> str:
    return group(
        placed(bubble_body(BUBBLES["yellow"], "star"), -26, 4, 0.55),
        placed(bubble_body(BUBBLES["green"], "leaf"), 22, 6, 0.55),
        placed(bubble_body(BUBBLES["blue"], "drop"), -2, -26, 0.6),
        words("+10", 48, WHITE, x=12, y=52, outline="#7a3b12"))


def ten_balls(size: float = 80) -> Art:
    """Ten more shots."""
    return _icon(ten_balls_body(), size, 112)


def three_ball_change_body() -> str:
    arrow = "M-40 8A42 42 0 0 1 30-30"
    return group(
        el("path", d=arrow, fill="none", stroke="#7a3b12", stroke_width=11, **ROUND),
        el("path", d=arrow, fill="none", stroke="#ffc61a", stroke_width=6, **ROUND),
        outlined("path", "#ffc61a", "#7a3b12", 3.5, d="M22-44L44-30L20-18Z"),
        placed(bubble_body(BUBBLES["red"], "heart"), -20, 18, 0.46),
        placed(bubble_body(BUBBLES["yellow"], "star"), 22, 18, 0.46),
        placed(bubble_body(BUBBLES["blue"], "drop"), 1, -14, 0.46))


def three_ball_change(size: float = 80) -> Art:
    """Three balls to choose from, swapped round."""
    return _icon(three_ball_change_body(), size, 112)


def water_drop_body() -> str:
    drop = "M0-46C14-24 34-6 34 14C34 34 18 46 0 46C-18 46-34 34-34 14C-34-6-14-24 0-46Z"
    return group(outlined("path", radial(("0", "#bfe8ff"), (".6", "#3aa2f2"), ("1", "#1d64c2"), cx=0.36, cy=0.45,
                                         r=0.7), "#123f86", 3.5, d=drop),
                 el("ellipse", cx=-14, cy=6, rx=7, ry=12, fill=WHITE, opacity=0.7, transform="rotate(20 -14 6)"))


def water_drop(size: float = 48) -> Art:
    """A blue water drop: the goal of water levels."""
    return _icon(water_drop_body(), size)


def glass_body() -> str:
    """The clear bubble a caged bird and a missile sit in: a rim, a faint body and the gloss."""
    return group(outlined("circle", radial(("0.6", WHITE, 0.0), ("1", "#d8f2ff", 0.5)), "#4b8fc4", 3, r=48,
                          opacity=0.95),
                 el("path", d="M-30 30A42 42 0 0 0 38 14", fill="none", stroke=WHITE, stroke_width=4, opacity=0.6,
                    **ROUND),
                 gloss(48))


def bird_body(colour: str = BUBBLES["blue"]) -> str:
    """A round little bird of a bubble colour, with a yellow beak and a tuft, its belly pale."""
    shade = deep(colour)
    return group(outlined("path", "#ffd24a", "#a86a00", 2.5, d="M-4-40Q2-56 10-46Q4-44 2-38Z"),
                 outlined("circle", ball_paint(colour), shade, 3.5, r=40, cy=4),
                 el("ellipse", cx=0, cy=20, rx=24, ry=18, fill=light(colour, 0.82)),
                 *[outlined("circle", WHITE, shade, 2.5, r=8, cx=x, cy=-6) for x in (-13, 13)],
                 *[el("circle", cx=x + 1.5, cy=-5, r=4, fill="#1c2340") for x in (-13, 13)],
                 outlined("path", "#ffb02e", "#a85400", 2.5, d="M-8 4L8 4L0 15Z"),
                 placed(gloss(40, 0.7), 0, 4))


def bird(colour: str = "blue", size: float = 56) -> Art:
    """A little bird of one of the six colours: the goal of bird levels."""
    return _icon(bird_body(named(colour, BUBBLES, "bird")), size)


def video_sign_body(colour: str = "#ff9d1e") -> str:
    """The sign of a rewarded video: a white screen with a play triangle in the button's colour."""
    return group(outlined("rect", WHITE, deep(colour), 5, x=-40, y=-29, width=80, height=58, rx=14),
                 el("path", d="M-11-15L16 0L-11 15Z", fill=colour, stroke=colour, stroke_width=4, **ROUND))


def video_sign(size: float = 60, colour: str = "#ff9d1e") -> Art:
    """The sign of a rewarded video, `size` points wide."""
    return _icon(video_sign_body(colour), size)


def infinity_body(colour: str = BUBBLES["red"]) -> str:
    path = "M0 0C-12-16-34-20-34 0S-12 16 0 0S34-20 34 0S12 16 0 0Z"
    return group(
        placed(el("path", d=path, fill="none", stroke=deep(colour), stroke_width=24, **ROUND), 0, 4),
        el("path", d=path, fill="none", stroke=deep(colour), stroke_width=24, **ROUND),
        el("path", d=path, fill="none", stroke=colour, stroke_width=16, **ROUND),
        el("path", d=path, fill="none", stroke=WHITE, stroke_width=10, **ROUND))


def infinity(size: float = 48, colour: str = BUBBLES["red"]) -> Art:
    """The sign for "as many as you like"."""
    return Art(group(infinity_body(colour), transform=transform(scale=size / 92)), size, size * 0.55)
