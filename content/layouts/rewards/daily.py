"""The seven-day sign-in: the board pops in over frames 0 to 30 while the day cards follow one after
another and the calendar swings onto the board's corner by frame 75; it shrinks away over 500 to
522. Frames 80 to 480 are the seven stamps, one range of 40 frames every 60 from 80: over the range
of day k its stamp `dayk` drops onto its card, and it stays on from then on. So the first frame of
a day's range shows the days before it stamped, and frame 500 all seven. The game hides the stamps
of the days not yet reached."""

from layouts.kit import *
import motions

ART = "CSBs/DailyScene/"
OPEN, CLOSE = (0, 75), (500, 522)
BOARD_OPEN = (0, 30)
FIRST_STAMP, STAMP_STEP, STAMP_LENGTH = 80, 60, 40
DAYS = 7

# Where each day's card sits: two rows of three, then the seventh across the board.
CARDS = ((195, 860), (400, 860), (605, 860), (195, 630), (400, 630), (605, 630), (400, 415))
# Where the stamp lands on each card: over the gift's lower right, clear of the day's name and
# mostly of the amount.
STAMP_ON_SMALL = (48, 2)
STAMP_ON_WIDE = (255, 5)


def card_pop(day: int) -> dict:
    """A card grows in from nothing a few frames after the one before it."""
    start = 18 + 5 * day
    return {"scale": [key(start, 0, "backOut"), key(start + 14, 1)]}


def stamp_drop(day: int) -> dict:
    """The stamp falls from large and clear onto its card, bounces and settles, within its day's range."""
    start = FIRST_STAMP + STAMP_STEP * (day - 1)
    return {
        "scale": [key(start, 2.4, "quadIn"), key(start + 14, 0.88, "sineOut"), key(start + 24, 1.08, "sineInOut"),
                  key(start + STAMP_LENGTH, 1)],
        "opacity": [key(start, 0, "linear"), key(start + 10, 255)],
    }


def stamp(day: int):
    x, y = CARDS[day - 1]
    dx, dy = STAMP_ON_WIDE if day == DAYS else STAMP_ON_SMALL
    return node("sprite", f"day{day}", picture=ART + "stamp.png", at=(x + dx, y + dy), z=5, frames=stamp_drop(day))


def video_button():
    """Ten diamonds for a video, with the light turning behind it."""
    return button("Button_3", ART + "video.png", pressed=ART + "videoPressed.png", at=(400, 245), children=[
        node("sprite", "guang", picture=ART + "rays.png", at=(190, 54), z=-1, opacity=180),
        node("sprite", "Diamond_1", picture=ART + "diamond.png", at=(338, 58)),
    ])


def flag():
    """The calendar on the board's corner swings in as the opening ends; the game hides it as the
    board goes."""
    return node("sprite", "DailyFlag_1", picture=ART + "calendar.png", at=(118, 1060), z=4, frames={
        "scale": [key(40, 0, "backOut"), key(58, 1.12, "sineInOut"), key(OPEN[1], 1)],
        "rotation": [key(40, -40, "sineOut"), key(58, 8, "sineInOut"), key(OPEN[1], -6)],
    })


layout("CSBs/DailyScene.csb", length=CLOSE[1], root=node("node", "root", dim((0, 20), CLOSE), node(
    "panel", "Panel_1",
    node("node", "stepmain_1",
         board("Board_1", ART + "board.png", at=(400, 600)),
         node("sprite", "Title_1", picture=ART + "title.png", at=(400, 1062), z=2),
         close_button("Button_1", ART + "close.png", at=(690, 1040), z=3),
         *[node("sprite", f"Card_{day}", picture=ART + f"card{day}.png", at=CARDS[day - 1], frames=card_pop(day))
           for day in range(1, DAYS + 1)],
         *[stamp(day) for day in range(1, DAYS + 1)],
         video_button(),
         size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=BOARD_OPEN, close=CLOSE)),
    flag(),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE), size=DESIGN))
