"""The goal popup, one layout for each goal: a board drops in from above the screen, lands with a
squash and settles, and the goal's pictures pop up on it one after another, all over frames 0 to
40, the range the game plays once. The game fades the popup in and out itself, and from level 21
adds its video button at (400, 360), under the board. The layout is top-aligned on the screen, so
the board sits in the upper middle at every height."""

from layouts.kit import *
from layouts.kit import DIM_OPACITY

ART = "CSBs/Target/"
LENGTH = 40
BOARD_AT = (400, 720)
BOARD_SIZE = (606, 418)  # the board picture, its thickness included
MIDDLE = (BOARD_SIZE[0] / 2, 215)  # the middle of its parchment, from its bottom-left corner
GLASS = 150  # a bird's glass; the caged bird inside is the board's skeleton, a little larger than there
BIRD_SCALE = GLASS / 200
BIRD_DROP = 5 * GLASS / 66  # the bird sits this far below the glass's middle, as on the board
SPREAD = 165  # between the goal's pictures
FONT = "fonts/COCON.OTF"
INK = "#4a2512"


def drop_in():
    """Falls from above the top, lands at frame 20, squashes, rebounds and settles by 34."""
    x, y = BOARD_AT
    return {"position": [key(0, (x, 1560), "quadIn"), key(20, (x, y), "sineOut"), key(26, (x, y + 26), "sineIn"),
                         key(32, (x, y))],
            "scale": [key(0, 1), key(20, 1, "sineOut"), key(23, (1.07, 0.92), "sineInOut"),
                      key(29, (0.98, 1.03), "sineInOut"), key(34, 1)]}


def pop_up(order: int, size: float = 1):
    """Pops up with an overshoot once the board has landed, one picture after the other."""
    start = 20 + 4 * order
    return {"scale": [key(0, 0), key(start, 0, "backOut"), key(start + 10, size)]}


def spots():
    """Where the three pictures stand: the middle one a little higher."""
    x, y = MIDDLE
    return [(x - SPREAD, y + 22), (x, y + 36), (x + SPREAD, y + 22)]


def caged_bird(order: int, letter: str, at):
    bird = node("skeleton", "Bird_1", file=f"Animations/niao{letter}/skeleton.json",
                atlas=f"Animations/niao{letter}/skeleton.atlas", animation="daiji", scale=BIRD_SCALE,
                at=(GLASS / 2, GLASS / 2 - BIRD_DROP), z=-1)
    return node("sprite", f"Goal_{order + 1}", bird, picture=ART + "glass.png", at=at, frames=pop_up(order))


def drop(order: int, at):
    x, y = at
    sparkle = node("sprite", "Sparkle_1", picture=ART + "sparkle.png", at=(98, 126), frames={
        "scale": [key(0, 0), key(28 + 4 * order, 0, "backOut"), key(LENGTH, 1)],
        "rotation": [key(0, 0), key(28 + 4 * order, 0, "sineOut"), key(LENGTH, 90)]})
    return node("sprite", f"Goal_{order + 1}", sparkle, picture=ART + "drop.png", at=(x, y - 6),
                frames=pop_up(order))


def shade():
    """The dim behind the board, reaching well past the design screen: on a wide window the popup
    shrinks the layout and centres it, and the dim must still cover the sides."""
    width, height = DESIGN
    return node("panel", "Shade_1", size=(3 * width, 3 * height), at=(-width, -height), z=-1,
                background_color="#000000", background_opacity=DIM_OPACITY)


def goal_layout(out: str, title: str, pictures: list, sentence: str) -> None:
    board = node("sprite", "Board_1",
                 node("sprite", "Title_1", picture=ART + title, at=(MIDDLE[0], BOARD_SIZE[1] - 12), z=2),
                 node("sprite", "Plate_1", picture=ART + "goalPlate.png", at=(MIDDLE[0], MIDDLE[1] + 28)),
                 *pictures,
                 node("text", "Text_1", text=sentence, font=FONT, font_size=36, align="center",
                      vertical_align="center", size=(500, 96), color=INK, at=(MIDDLE[0], 100)),
                 picture=ART + "targetBoard.png", at=BOARD_AT, frames=drop_in())
    layout(out, length=LENGTH, root=screen(shade(), board, shade=False))


goal_layout("CSBs/tagetBirdLayer.csb", "birdTitle.png",
            [caged_bird(i, letter, at) for i, (letter, at) in enumerate(zip("AEC", spots()))],
            "Free every caged bird!")
goal_layout("CSBs/targetWaterLayer.csb", "waterTitle.png",
            [drop(i, at) for i, at in enumerate(spots())],
            "Clear the top row: catch 6 drops!")
