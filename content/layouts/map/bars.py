"""The world map's bars, over the map at every height. Across the top: the lives (the heart holds
their count, the pill the time to the next one), the coins and the diamonds, each with its green
"+"; under them the packs on the left, the pet offer and the video offers on the right. The game
lifts that top group by the screen's extra height; the calendars, the achievements, the slot
machine and the settings stay at the foot of the sides, clear of the road.

The slot machine's "!" shows only once its free spin is ready.

Frames 200 to 408 are the idle loop the map plays: the badges and clocks breathe, the counters'
icons bob, a sparkle winks on the packs. Nothing here keys a button itself, since the game moves
the buttons (their press, the packs' pulse, the slot machine's wobble)."""

from layouts.kit import *

ART = "CSBs/LevelsSceneUI/"
FONT = "CSBs/CommonRecouse/fonttt.fnt"
LOOP = (200, 408)
LENGTH = LOOP[1]

# The counter's picture: the pill's middle and its left end, from the picture's bottom-left corner.
PILL_MIDDLE = (111, 34)
PILL_END = (14, 34)
SHORTCUT = (108, 116)  # a shortcut button's picture
BADGE_AT = (92, 100)  # a badge on a shortcut's upper right
UNDER = 2  # a countdown's line, below a shortcut
TOP = 1226
LEFT, RIGHT = 64, 736


def breathe(order: int, size: float = 1, amount: float = 0.12):
    start = LOOP[0] + 10 + 13 * order
    beat = (LOOP[1] - LOOP[0]) // 4
    return {"scale": [key(LOOP[0], size), key(start, size, "sineInOut"), key(start + beat // 2, size * (1 + amount),
                                                                             "sineInOut"),
                      key(start + beat, size), key(LOOP[1], size)]}


def bob(order: int, at):
    x, y = at
    half = (LOOP[0] + LOOP[1]) // 2 + 9 * order
    return {"position": [key(LOOP[0], (x, y), "sineInOut"), key(half, (x, y + 3), "sineInOut"), key(LOOP[1], (x, y))]}


def icon(name: str, picture: str, size: float, order: int, *children):
    return node("sprite", name, *children, picture=picture, at=PILL_END, scale=size, z=2,
                frames=bob(order, PILL_END))


def count(name: str, text: str, x_shift: float = 8, size: float = 0.5):
    return node("bitmapText", name, font=FONT, text=text, align="center",
                at=(PILL_MIDDLE[0] + x_shift, PILL_MIDDLE[1] + 1), scale=size, z=3)


def counter(name: str, x: float, *children):
    return button(name, ART + "counter.png", at=(x, TOP), children=children)


def shortcut(name: str, picture: str, at, *children, **fields):
    return button(name, picture, at=at, children=children, **fields)


def countdown(clock: str, label: str, order: int, text: str):
    """A clock and a time under a shortcut."""
    return [node("sprite", clock, picture=ART + "clock.png", at=(4, UNDER), scale=0.7, z=2,
                 frames={"rotation": [key(LOOP[0], 0), key(LOOP[0] + 6 + 10 * order, 0, "sineInOut"),
                                      key(LOOP[0] + 16 + 10 * order, -14, "sineInOut"),
                                      key(LOOP[0] + 26 + 10 * order, 10, "sineInOut"),
                                      key(LOOP[0] + 36 + 10 * order, 0), key(LOOP[1], 0)]}),
            node("bitmapText", label, font=FONT, text=text, align="center", at=(76, UNDER), scale=0.38, z=2)]


def alert(name: str, order: int, **fields):
    return node("sprite", name, picture=ART + "alert.png", at=BADGE_AT, z=3, frames=breathe(order, 0.8, 0.18),
                **fields)


def sparkle(order: int):
    start = LOOP[0] + 40 + 60 * order
    return node("sprite", "Shine_1", picture=ART + "sparkle.png", at=(30, 88), z=3, frames={
        "scale": [key(LOOP[0], 0), key(start, 0, "sineOut"), key(start + 12, 1, "sineIn"), key(start + 26, 0),
                  key(LOOP[1], 0)],
        "rotation": [key(LOOP[0], 0), key(start, 0), key(start + 26, 90), key(LOOP[1], 90)]})


layout("CSBs/LevelsSceneUI.csb", length=LENGTH, sheets=["GameUI.plist"], root=node(
    "node", "root", node(
        "node", "Node_1",
        counter("Button_5", 150,
                icon("coin_2", "CSBs/LevelButtons/heart.png", 0.68, 0),
                count("BitmapFontLabel_7", "00:00", 10)),
        counter("Button_4_0", 400,
                icon("coin_1", "CSBs/LevelButtons/coin.png", 0.62, 1),
                count("BitmapFontLabel_6", "0")),
        counter("Button_4", 650,
                icon("zuanshi_1", "CSBs/Shangdian/zuanshi.png", 0.62, 2),
                count("BitmapFontLabel_6", "0")),
        shortcut("Button_3", ART + "newcomer.png", (LEFT, 1096), sparkle(0),
                 *countdown("daojishi_0", "BitmapFontLabel_2_0", 0, "00:00:00")),
        shortcut("Button_2", ART + "gift.png", (LEFT, 956), sparkle(1)),
        shortcut("Button_15", ART + "pet.png", (RIGHT, 1096), sparkle(2)),
        shortcut("Button_11", ART + "videoDiamonds.png", (RIGHT, 956), visible=False),
        shortcut("Button_11_0", ART + "videoLives.png", (RIGHT, 830), visible=False),
        shortcut("Button_13", ART + "daily7.png", (LEFT, 350)),
        shortcut("Button_10", ART + "daily30.png", (LEFT, 215), alert("tishi1", 0)),
        shortcut("Button_6", ART + "achievements.png", (LEFT, 80),
                 node("sprite", "tishi2", picture=ART + "dot.png", at=BADGE_AT, z=3, frames=breathe(1, 0.8, 0.15)),
                 node("bitmapText", "BitmapFontLabel_3", font=FONT, text="1", align="center",
                      at=(BADGE_AT[0], BADGE_AT[1] + 1), scale=0.42, z=4)),
        shortcut("Button_8", ART + "spin.png", (RIGHT, 236), alert("tishi1", 2, visible=False),
                 *countdown("daojishi", "BitmapFontLabel_2", 1, "20:00")),
        shortcut("Button_1", ART + "settings.png", (RIGHT, 80))),
    size=DESIGN))
