"""The world map's bars: the counters of lives, coins and diamonds across the top, and the round
shortcut buttons down the sides (the packs, the pet offer, the achievements, the slot machine, the
two calendars, the settings and the video offers), with their clocks and badges. The layout that
puts them together is content/layouts/map/bars.py."""

from kit import *
from kit.icons import coin_body, diamond_body, heart_body, video_sign_body
from kit.palette import BUTTONS, WHITE, dark, deep, light
from kit.shapes import gloss, outlined, placed, star_path
from kit.type import cap_height, words
from baker.stages.pictures.art import ROUND

BARS = "CSBs/LevelsSceneUI/"
COUNTER = (210, 56)  # the dark pill a count is written on
SHORTCUT = 104  # the round shortcut buttons
RIM = "#8a4b1d"


def counter() -> Art:
    """A dark pill in a wooden rim, with the green "+" at its right end: the icon sits over its
    left end and the count in its middle."""
    w, h = COUNTER
    r = h / 2
    plus = plus_badge(46)
    body = group(
        outlined("rect", linear("#e3a55c", WOOD_LIGHT, WOOD_DARK), INK, 4, x=-w / 2 - 4, y=-r - 4, width=w + 8,
                 height=h + 8, rx=r + 4),
        outlined("rect", linear("#3b1c0a", "#5e3317", "#6f3d1c"), INK, 3, x=-w / 2 + 3, y=-r + 3, width=w - 6,
                 height=h - 6, rx=r - 3),
        el("path", d=f"M{-w / 2 + r:g} {-r + 8:g}H{w / 2 - r - 20:g}", stroke="#ffffff", stroke_width=3,
           opacity=0.18, **ROUND),
        plus.at(w / 2 - 14, 0))
    return Art(body, w + 20, h + 12, left=-w / 2 - 6)


def _disc(fill: str, size: float = SHORTCUT) -> str:
    """The round face of a shortcut: a coloured disc in a wooden ring, a little thickness below."""
    r = size / 2 - 5
    return group(
        el("circle", cy=5, r=r, fill=dark(RIM, 0.2), stroke=INK, stroke_width=4),
        outlined("circle", linear("#f0b870", WOOD_LIGHT, WOOD_DARK), INK, 4, r=r),
        outlined("circle", radial((0, light(fill, 0.45)), (0.7, fill), (1, dark(fill, 0.15))), deep(fill), 3,
                 r=r - 9),
        gloss(r - 9, 0.55))


def _shortcut(fill: str, *symbol: str, size: float = SHORTCUT) -> Art:
    return Art(group(_disc(fill, size), *symbol), size + 4, size + 12, top=-size / 2 - 2)


def gift_box(ribbon: str, box: str, scale: float = 1) -> str:
    """A wrapped box with a bow, about 60 points across at scale 1."""
    bow = group(
        outlined("path", linear(light(ribbon, 0.3), ribbon), deep(ribbon), 3,
                 d="M0-14C-8-30-28-30-22-16C-18-10-8-12 0-14Z"),
        outlined("path", linear(light(ribbon, 0.3), ribbon), deep(ribbon), 3,
                 d="M0-14C8-30 28-30 22-16C18-10 8-12 0-14Z"))
    return placed(group(
        outlined("rect", linear(light(box, 0.25), box, dark(box, 0.15)), deep(box), 3.5, x=-24, y=-4, width=48,
                 height=34, rx=5),
        outlined("rect", linear(light(box, 0.35), box), deep(box), 3.5, x=-29, y=-15, width=58, height=14, rx=4),
        el("rect", x=-5, y=-15, width=10, height=45, fill=ribbon, stroke=deep(ribbon), stroke_width=2),
        bow,
        el("rect", x=-20, y=0, width=8, height=20, rx=3, fill=WHITE, opacity=0.35)), 0, 2, scale)


def coin_pouch() -> str:
    """A small sack tied at the neck with a coin in front: the little newcomer pack."""
    sack = "#d9903e"
    return group(
        outlined("path", linear(light(sack, 0.3), sack, dark(sack, 0.15)), deep(sack), 3.5,
                 d="M-10-18C-28-6-30 26 0 28C30 26 28-6 10-18Z"),
        outlined("path", linear(light(sack, 0.3), sack), deep(sack), 3, d="M-14-30L-8-18H8L14-30C6-24-6-24-14-30Z"),
        el("path", d="M-11-17Q0-12 11-17", fill="none", stroke=BUTTONS["red"], stroke_width=5, **ROUND),
        placed(coin_body(), 9, 10, 0.36))


def trophy() -> str:
    gold = "#ffc61a"
    return group(
        outlined("path", "none", deep(gold), 4, d="M-17-20C-34-20-32 2-14 2M17-20C34-20 32 2 14 2"),
        outlined("path", linear(light(gold, 0.45), gold, dark(gold, 0.15)), deep(gold), 3.5,
                 d="M-20-26H20C20 0 12 8 0 10C-12 8-20 0-20-26Z"),
        outlined("rect", linear(light(gold, 0.3), dark(gold, 0.1)), deep(gold), 3, x=-5, y=9, width=10, height=10),
        outlined("rect", linear("#b86b2c", "#7a4418"), INK, 3, x=-17, y=18, width=34, height=11, rx=3),
        el("path", d=star_path(8, 3.6), fill=WHITE, opacity=0.85, transform="translate(0 -12)"),
        el("ellipse", cx=-10, cy=-18, rx=4, ry=7, fill=WHITE, opacity=0.45))


def slot_machine() -> str:
    red = BUTTONS["red"]
    reels = group(*(group(
        outlined("rect", WHITE, "#6b3a1c", 2.5, x=-8, y=-9, width=16, height=20, rx=3),
        el("path", d=star_path(6, 2.8), fill=colour, transform="translate(0 1)"), transform=f"translate({x} 0)")
        for x, colour in ((-17, "#ffc61a"), (0, red), (17, "#3fbf3a"))))
    return group(
        outlined("path", "none", "#7a7f8c", 4, d="M29-4V-22"),
        outlined("circle", linear(light(red, 0.4), red), deep(red), 2.5, cx=29, cy=-24, r=5),
        outlined("rect", linear(light(red, 0.3), red, dark(red, 0.15)), deep(red), 3.5, x=-28, y=-22, width=54,
                 height=48, rx=9),
        outlined("rect", "#fff3d0", deep(red), 3, x=-26, y=-12, width=50, height=26, rx=5),
        reels,
        outlined("rect", "#ffc61a", deep("#ffc61a"), 2.5, x=-14, y=17, width=28, height=6, rx=3))


def calendar(days: str, fill: str) -> str:
    """A tear-off calendar with the number of days across its page."""
    return group(
        outlined("rect", WHITE, "#8a6d4a", 3.5, x=-24, y=-20, width=48, height=46, rx=7),
        outlined("path", linear(light(fill, 0.3), fill), deep(fill), 3.5, d="M-24-6V-13A7 7 0 0 1-17-20H17A7 7 0 0 1 24-13V-6Z"),
        *(outlined("rect", "#c9ced6", "#5f6670", 2.5, x=x - 3, y=-27, width=6, height=12, rx=3) for x in (-12, 12)),
        words(days, 30, fill, y=20, outline=None))


def gear() -> str:
    steel = "#c9ced6"
    teeth = group(*(el("rect", x=-6, y=-31, width=12, height=14, rx=3, fill=linear(WHITE, steel), stroke="#5f6670",
                       stroke_width=3, transform=f"rotate({a})") for a in range(0, 360, 45)))
    return group(teeth, outlined("circle", linear(WHITE, steel, "#9aa3ad"), "#5f6670", 3.5, r=22),
                 outlined("circle", "#6f7782", "#4a5059", 3, r=8))


def elf_face() -> str:
    """The elf pet's face between its leaf wings."""
    green = "#7fd65a"
    leaf = "M0 0C-10-14-30-18-36-10C-30 2-12 6 0 0Z"
    return group(
        *(outlined("path", linear("#d9ffc0", "#5cc23a"), "#2f7a1e", 3, d=leaf,
                   transform=f"translate({side * 12} -6) scale({side} 1) rotate(-10)") for side in (-1, 1)),
        outlined("circle", radial((0, light(green, 0.5)), (1, green)), deep(green), 3.5, cy=4, r=22),
        outlined("path", "#ffd92e", deep("#ffd92e"), 2.5, d="M-14-14C-8-30 8-30 14-14C6-18-6-18-14-14Z"),
        *(el("ellipse", cx=x, cy=2, rx=4, ry=5.5, fill=INK) for x in (-8, 8)),
        *(el("circle", cx=x - 1.5, cy=0, r=1.6, fill=WHITE) for x in (-8, 8)),
        el("path", d="M-6 12Q0 17 6 12", fill="none", stroke=INK, stroke_width=3, **ROUND),
        *(el("ellipse", cx=x, cy=11, rx=4, ry=2.6, fill="#ff8aa8", opacity=0.7) for x in (-14, 14)))


def clock(size: float = 40) -> Art:
    """The little clock beside a countdown."""
    r = size / 2 - 3
    body = group(outlined("circle", linear(WHITE, "#dfe6f2"), "#2f5f9e", 3.5, r=r),
                 el("path", d=f"M0 {-r * 0.6:g}V0H{r * 0.45:g}", fill="none", stroke="#2f5f9e", stroke_width=3.5,
                    **ROUND))
    return Art(body, size, size)


def alert(size: float = 36) -> Art:
    """The red dot with "!" that says something is waiting."""
    return badge("!", "red", size)


def dot(size: float = 40) -> Art:
    """A plain red badge that a count is written on."""
    fill = BUTTONS["red"]
    r = size / 2
    body = group(outlined("circle", linear(light(fill, 0.3), fill, dark(fill, 0.1)), deep(fill), 3, r=r),
                 el("circle", r=r - 3.5, fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.9))
    return Art(body, size + 4, size + 4)


def sparkle(size: float = 30) -> Art:
    """A four-pointed twinkle, white at its heart."""
    r = size / 2
    arm = r * 0.22
    path = (f"M0 {-r:g}Q{arm:g} {-arm:g} {r:g} 0Q{arm:g} {arm:g} 0 {r:g}Q{-arm:g} {arm:g} {-r:g} 0"
            f"Q{-arm:g} {-arm:g} 0 {-r:g}Z")
    return Art(group(el("circle", r=r * 0.5, fill=radial((0, "#fffbe0", 0.9), (1, "#fffbe0", 0))),
                     el("path", d=path, fill=linear(WHITE, "#fff2a8"))), size, size)


def video_shortcut(prize: str) -> Art:
    return _shortcut(BUTTONS["orange"], placed(video_sign_body(), -6, -4, 0.55), prize)


picture(BARS + "counter.png", counter())
picture(BARS + "gift.png", _shortcut("#b04ae8", gift_box("#ffd92e", "#f0384a", 0.95)))
picture(BARS + "newcomer.png", _shortcut("#ff9d1e", gift_box("#3fbf3a", "#2b8cf2", 0.95),
                                         placed(star_path(9, 4), 0, 0)))
picture("1yuanlibao.png", _shortcut("#ffd92e", coin_pouch()))
picture("CSBs/LevelButtons/chuang.png", _shortcut("#3fbf3a", gift_box("#ff9d1e", "#b04ae8", 0.8),
                                                  el("path", d="M22-30V6", stroke="#6b3a1c", stroke_width=4,
                                                     **ROUND),
                                                  outlined("path", BUTTONS["red"], deep(BUTTONS["red"]), 2.5,
                                                           d="M22-30L40-24L22-17Z")))
picture(BARS + "achievements.png", _shortcut("#2b8cf2", trophy()))
picture(BARS + "pet.png", _shortcut("#ff8aa8", elf_face()))
picture(BARS + "spin.png", _shortcut("#ffd92e", slot_machine()))
picture(BARS + "daily30.png", _shortcut("#3fbf3a", calendar("30", BUTTONS["red"])))
picture(BARS + "daily7.png", _shortcut("#ff9d1e", calendar("7", BUTTONS["blue"])))
picture(BARS + "settings.png", _shortcut("#9aa3ad", gear()))
picture(BARS + "videoDiamonds.png", video_shortcut(placed(diamond_body(), 16, 14, 0.3)))
picture(BARS + "videoLives.png", video_shortcut(placed(heart_body(), 16, 14, 0.3)))
picture(BARS + "clock.png", clock())
picture(BARS + "sparkle.png", sparkle())
picture(BARS + "alert.png", alert())
picture(BARS + "dot.png", dot())
picture("CSBs/Shangdian/yiman.png", caption("Full", 36))
