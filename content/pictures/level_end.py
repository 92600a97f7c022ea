"""The popups at the end of a level without a win, and the pause menu: the revive offer, the lose
popup, the quit confirmation and the settings with their music and sound toggles. The layouts that
put them together are in content/layouts/level/."""

from kit import *
from kit.icons import heart_body
from kit.palette import BUTTONS, WHITE, dark, deep, light
from kit.shapes import gloss, outlined, placed
from baker.stages.pictures.art import ROUND

REVIVE = "CSBs/Revive/"
LOSE = "CSBs/Lose/"
QUIT = "CSBs/Quit/"
SETTINGS = "CSBs/SetResouce/"
TOGGLE = 128  # the round music and sound keys


def _half(side: int) -> str:
    """One half of the heart, cut along the crack, leaning away from the other."""
    cut = f"M{80 * side} -80H0L-9-6L7 8L-6 24L4 40V80H{80 * side}Z"
    name = "leftHalf" if side < 0 else "rightHalf"
    return group(f'<clipPath id="{name}"><path d="{cut}"/></clipPath>',
                 group(heart_body(), clip_path=f"url(#{name})"), transform=f"translate({6 * side} 3) rotate({8 * side})")


def broken_heart(size: float = 170) -> Art:
    """A heart split down a zig-zag crack, its halves leaning apart: the level is lost."""
    return Art(group(_half(-1), _half(1), transform=f"scale({size / 110:g})"), size, size)


def tear(size: float = 34) -> Art:
    """A falling tear, light blue with its glint."""
    fill = "#8fd3ff"
    body = group(outlined("path", linear("#e6f6ff", fill, "#4aa8e8"), deep("#4aa8e8"), 3,
                          d="M0-16C6-6 12 0 12 6A12 12 0 0 1-12 6C-12 0-6-6 0-16Z"),
                 el("ellipse", cx=-4, cy=4, rx=3, ry=5, fill=WHITE, opacity=0.8))
    return Art(group(body, transform=f"scale({size / 34:g})"), size, size * 1.1)


def _round_key(fill: str, symbol: str, size: float = TOGGLE) -> Art:
    """A round key with a white symbol; `fill` sets its colour."""
    r = size / 2 - 6
    body = group(
        el("circle", cy=5, r=r, fill=dark(fill, 0.25), stroke=deep(fill), stroke_width=4),
        outlined("circle", linear(light(fill, 0.35), fill, dark(fill, 0.08)), deep(fill), 4, r=r),
        gloss(r, 0.7),
        group(symbol, transform=f"scale({size / 128:g})"))
    return Art(body, size, size + 8)


def _note(colour: str) -> str:
    outline = dict(stroke=colour, stroke_width=4, **ROUND)
    return group(
        el("path", d="M-14-26L22-34V14", fill="none", stroke=WHITE, stroke_width=9, **ROUND),
        el("ellipse", cx=-22, cy=20, rx=13, ry=10, fill=WHITE, transform="rotate(-20 -22 20)", **outline),
        el("ellipse", cx=14, cy=12, rx=13, ry=10, fill=WHITE, transform="rotate(-20 14 12)", **outline),
        el("path", d="M-14-26V18", fill="none", stroke=WHITE, stroke_width=9, **ROUND))


def _speaker(colour: str, waves: bool) -> str:
    parts = [outlined("path", WHITE, colour, 3, d="M-34-12H-18L2-30V30L-18 12H-34Z")]
    if waves:
        parts += [el("path", d=f"M{x}-{h}Q{x + 12} 0 {x} {h}", fill="none", stroke=WHITE, stroke_width=7, **ROUND)
                  for x, h in ((14, 14), (26, 26))]
    return group(*parts)


def _slash() -> str:
    """The red stroke across a switched-off key."""
    red = BUTTONS["red"]
    return group(el("path", d="M-36-36L36 36", stroke=deep(red), stroke_width=15, **ROUND),
                 el("path", d="M-36-36L36 36", stroke=red, stroke_width=9, **ROUND))


OFF_GREY = "#9aa3ad"

# The revive offer: ten more shots for diamonds (free the first time), or five for a video.
picture(REVIVE + "board.png", panel(620, 600))
picture(REVIVE + "title.png", ribbon(560, "Out of Shots!", "red"))
picture(REVIVE + "plate.png", plate(500, 170))
picture(REVIVE + "diamonds.png", button("green", "medium", "300", icon=diamond(64)))
picture(REVIVE + "video.png", button("orange", "medium"))
picture(REVIVE + "free.png", button("green", "large", "Free!"))
picture(REVIVE + "close.png", close_button(84))
picture(REVIVE + "videoSign.png", video_sign(76, "#ff9d1e"))
picture(REVIVE + "glow.png", rays(300, 12, "#ffe07a"))
picture(REVIVE + "shine.png", glow(60))

# The lose popup: a broken heart that weeps, retry, and a video retry with a start bonus.
picture(LOSE + "board.png", panel(600, 560))
picture(LOSE + "title.png", ribbon(540, "Level Failed", "blue"))
picture(LOSE + "heart.png", broken_heart(170))
picture(LOSE + "tear.png", tear(34))
picture(LOSE + "retry.png", button("green", "medium", "Retry"))
picture(LOSE + "video.png", button("orange", "medium", "+5 Shots", icon=video_sign(60)))
picture(LOSE + "glow.png", rays(300, 12, "#ffe07a"))
picture(LOSE + "close.png", close_button(84))

# The quit confirmation.
picture(QUIT + "board.png", panel(580, 460))
picture(QUIT + "title.png", ribbon(520, "Quit Level?", "red"))
picture(QUIT + "heart.png", broken_heart(120))
picture(QUIT + "continue.png", button("green", "medium", "Continue"))
picture(QUIT + "quit.png", button("red", "medium", "Quit"))

# The settings and pause menu; the toggles' pictures are named by the game.
picture(SETTINGS + "board.png", panel(560, 620))
picture(SETTINGS + "title.png", ribbon(500, "Settings", "blue"))
picture(SETTINGS + "resume.png", button("green", "wide", "Resume"))
picture(SETTINGS + "home.png", button("blue", "wide", "Home"))
picture(SETTINGS + "setMusic.png", _round_key(BUTTONS["blue"], _note(deep(BUTTONS["blue"]))))
picture(SETTINGS + "setNoMusic.png", _round_key(OFF_GREY, _note(deep(OFF_GREY)) + _slash()))
picture(SETTINGS + "setSound.png", _round_key(BUTTONS["blue"], _speaker(deep(BUTTONS["blue"]), True)))
picture(SETTINGS + "setNoSound.png", _round_key(OFF_GREY, _speaker(deep(OFF_GREY), False) + _slash()))
