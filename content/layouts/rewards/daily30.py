"""The thirty-day calendar: the board pops in over frames 0 to 30 and out over 50 to 72. Its days
climb the board in rows of six, back and forth from the bottom left, so the 30th stands at the top
right; each day is a button with its number on it, the 9th, 19th and 30th showing their chests.
The claim button sits below the days; "Sprite" is the marker's place in the editor, which the game
hides and puts on the day it stands on."""

from layouts.kit import *
import motions

ART = "CSBs/qiandao30/"
DAYS = "CSBs/CommonRecouse/"
FONT = "fonts/COCON.OTF"
OPEN, CLOSE = (0, 30), (50, 72)
BOARD = (720, 1020)
TILE = (92, 104)
COLUMNS = 6
FIRST_X, STEP_X = 110, 100
FIRST_Y, STEP_Y = 230, 150
CHESTS = {9: ART + "chest9.png", 19: ART + "chest19.png", 30: ART + "chest30.png"}
# The game stands the marker on a day's position and opens its tooltip there: a day's anchor lies a
# quarter of the way up its tile, so that the marker stands on the tile's coin and clears the day
# above it.
DAY_ANCHOR = (0.5, 0.25)
TILE_PICTURE_HEIGHT = 116
LINE = "Come back every day! Days 9, 19 and 30 hold a chest."


def day_at(day: int) -> tuple[float, float]:
    """Rows run left to right, then right to left, upwards."""
    row, place = divmod(day - 1, COLUMNS)
    column = place if row % 2 == 0 else COLUMNS - 1 - place
    return (FIRST_X + STEP_X * column, FIRST_Y + STEP_Y * row - (0.5 - DAY_ANCHOR[1]) * TILE_PICTURE_HEIGHT)


def day_button(day: int):
    picture = CHESTS.get(day, DAYS + "Coin2.png")
    w, h = TILE
    number = node("text", "Day_1", text=f"Day {day}", font=FONT, font_size=24, align="center",
                  vertical_align="center", size=(w, 30), color="#6b3a12" if day in CHESTS else "#7e4b4d",
                  at=(w / 2 + 3, 22))
    return node("button", f"Button_1_{day}", number, normal=picture, pressed=picture, at=day_at(day),
                anchor=DAY_ANCHOR)


layout("CSBs/qiandao30.csb", length=CLOSE[1], root=node("node", "root", dim(OPEN, CLOSE), node(
    "panel", "Panel_1",
    board("startStar3_20", ART + "board.png", at=(400, 600), children=[
        node("sprite", "Title_1", picture=ART + "title.png", at=(BOARD[0] / 2, BOARD[1] + 20), z=2),
        close_button("Button_1", ART + "close.png", at=(BOARD[0] - 20, BOARD[1] + 10), z=3),
        node("text", "Text_1", text=LINE, font=FONT, font_size=28, align="center", vertical_align="center",
             size=(BOARD[0] - 80, 44), color="#7e4b4d", at=(BOARD[0] / 2, 932)),
        *[day_button(day) for day in range(1, 31)],
        node("sprite", "Sprite", picture="users.png", anchor=(0.5, 0), at=(day_at(1)[0], day_at(1)[1] + 10), z=4),
        button("Button_5", ART + "claim.png", pressed=ART + "claimPressed.png", at=(BOARD[0] / 2, 105)),
    ]),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=OPEN, close=CLOSE)), size=DESIGN))
