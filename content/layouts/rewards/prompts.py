"""The rating and update prompts.

The rating prompt's board "stepmain_1" pops in over frames 0 to 30 and out over 55 to 70; on it,
under the ribbon and its question, the five stars "starbg_1" to "starbg_5" sit 100 points apart on
a plate, from x 140 to 540 of the board, where the game's hand slides along them at y 180, and the
submit button "Button_4" below them, which the game shows.

The update prompt's board "bg1_1" pops in over frames 0 to 40 with its ribbon, the badge with the
arrow on its light, a line of text, the update button "Button_1" and the close button "Button_2".
"""

from layouts.kit import *
import motions

RATE = "CSBs/pinxing/"
VERSION = "version/"
FONT = "fonts/COCON.OTF"
INK = "#4a2512"
SOFT_INK = "#7e4b4d"
RATE_OPEN, RATE_CLOSE = (0, 30), (55, 70)
RATE_LENGTH = 70
VERSION_OPEN = (0, 40)
BUTTON = (300, 104)

# The rating board's middle, and the row of stars the hand slides along.
RATE_MIDDLE = 343
STARS_Y = 290
FIRST_STAR_X = 140
STAR_STEP = 100

# The update board's middle.
VERSION_MIDDLE = 313


def words(name: str, text: str, at, size, font_size=40, color=INK):
    return node("text", name, text=text, font=FONT, font_size=font_size, align="center", vertical_align="center",
                size=size, color=color, at=at)


def stars():
    return [node("sprite", f"starbg_{i + 1}", picture=RATE + "x1.png", at=(FIRST_STAR_X + STAR_STEP * i, STARS_Y))
            for i in range(5)]


layout("CSBs/pinxing.csb", length=RATE_LENGTH, root=node("node", "root", dim(RATE_OPEN, RATE_CLOSE), node(
    "panel", "Panel_1",
    board("stepmain_1", RATE + "board.png", at=CENTRE, frames=motions.popup(open=RATE_OPEN, close=RATE_CLOSE),
          children=[
              node("sprite", "Title_1", picture=RATE + "title.png", at=(RATE_MIDDLE, 575), z=2),
              words("Text_1", "Enjoying the game?", at=(RATE_MIDDLE, 468), size=(560, 56), font_size=44),
              words("Text_2", "Tap the stars to rate it", at=(RATE_MIDDLE, 412), size=(560, 44), font_size=32,
                    color=SOFT_INK),
              node("sprite", "Plate_1", picture=RATE + "plate.png", at=(RATE_MIDDLE, STARS_Y)),
              *stars(),
              button("Button_4", RATE + "submit.png", pressed=RATE + "submitPressed.png", at=(RATE_MIDDLE, 108),
                     z=3),
          ]),
    size=DESIGN), size=DESIGN))

layout("version/version.csb", length=VERSION_OPEN[1], root=node("node", "root", dim(VERSION_OPEN), board(
    "bg1_1", VERSION + "board.png", at=CENTRE, frames=motions.popup(open=VERSION_OPEN), children=[
        node("sprite", "Title_1", picture=VERSION + "title.png", at=(VERSION_MIDDLE, 655), z=2),
        close_button("Button_2", VERSION + "close.png", at=(585, 630), z=3),
        node("sprite", "guang", picture=VERSION + "rays.png", at=(VERSION_MIDDLE, 455), opacity=190),
        node("sprite", "Badge_1", picture=VERSION + "badge.png", at=(VERSION_MIDDLE, 455)),
        words("Text_1", "A new version is ready!", at=(VERSION_MIDDLE, 290), size=(540, 56), font_size=42),
        words("Text_2", "Update to play the newest one.", at=(VERSION_MIDDLE, 238), size=(540, 44),
              font_size=32, color=SOFT_INK),
        button("Button_1", VERSION + "update.png", pressed=VERSION + "updatePressed.png",
               at=(VERSION_MIDDLE, 122)),
    ]), size=DESIGN))
