"""The drawings of the two purchases made during a level: a prop or ten more shots for diamonds,
and a charge of the pet's skill. The pictures are baked by inlevel.py; the prop descriptions are
frames of the level's GameUI sheet (game_ui.py), loaded before any level starts."""

from kit import *
from kit.icons import BOX, bubble_body
from kit.shapes import outlined, placed, star_path
from kit.type import words

DESCRIPTION = (480, 96)  # the plate under a prop, its sentence in ink
SENTENCE_SIZE = 30


def description(text: str) -> Art:
    """A sentence on a sunken plate: what a prop does."""
    w, h = DESCRIPTION
    body = plate(w, h).at() + words(text, SENTENCE_SIZE, INK, y=SENTENCE_SIZE * 0.36, outline=None)
    return Art(body, w + 4, h + 4)


# What each prop does, under its picture; the frames are the game's names.
DESCRIPTION_FRAMES = {
    "colorInform.png": description("Takes the colour of what it hits"),
    "bombInform.png": description("Blasts every bubble around it"),
    "vineInform.png": description("Sweeps a line of bubbles away"),
    "tenInform.png": description("Ten more shots for this level"),
}


def _bolt() -> str:
    return outlined("path", linear("#ffffff", "#fff6c2"), "#9a6a00", 4,
                    d="M6-34L-18 4H-2L-10 34L18-6H2Z")


def _flame() -> str:
    return group(outlined("path", linear("#fff3a0", "#ffb21e", "#ff5a1e"), "#a8320a", 4,
                          d="M0-36C14-20 26-8 22 10C19 24 10 32 0 32C-10 32-19 24-22 10C-24-2-14-10-8-22"
                            "C-6-10-2-6 2-4C6-14 4-26 0-36Z"),
                 el("path", d="M0 6C6 12 8 18 6 24C4 28 -4 28 -6 24C-8 18-4 12 0 6Z", fill="#fffbe0"))


def _sparkle() -> str:
    return group(outlined("path", "#fffbe0", "#5a3aa8", 4, d=star_path(30, 10, points=4)),
                 placed(outlined("path", "#fffbe0", "#5a3aa8", 3, d=star_path(10, 4, points=4)), 26, -24))


def skill_ball(colour: str, symbol: str, size: float = 150) -> Art:
    """A pet's skill ball: a glossy bubble of the pet's colour with the skill's sign on it."""
    body = bubble_body(colour) + group(symbol, transform="scale(1.1)")
    return Art(group(body, transform=f"scale({size / BOX:g})"), size, size)


# The pets' skills: the ball, its name and what it does, by the layout's names.
SKILLS = {
    "frog": ("dazha", bomb(150), "zha", "Frog Bomb", "#3fbf3a", "xiaofanwei", "Blasts the bubbles around it"),
    "rabbit": ("dianqiuqiu", skill_ball("#ffd92e", _bolt()), "dian", "Thunder", "#ffd92e", "xiaohenpai",
               "Strikes a whole row of bubbles"),
    "chick": ("huoqiuqiu", skill_ball("#ff8a1e", _flame()), "huo", "Fireball", "#ff8a1e", "xiaohuo",
              "Burns through the bubbles it meets"),
    "elf": ("jinglingqiu", skill_ball("#8a5ae8", _sparkle()), "jinglingwo", "Spirit Magic", "#2b8cf2",
            "xiaofanwei_0", "Frees the spirits around it"),
}
