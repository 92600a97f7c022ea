"""The seven-day sign-in: its board and ribbon, the seven day cards with the reward each day gives,
the round green stamp that lands on a claimed day, the calendar that hangs on the board's corner,
and the orange video button with the light turning behind it. The layout is
content/layouts/rewards/daily.py."""

from kit import *
from kit.icons import bomb_body, coin_body, colour_ball_body, vine_body
from kit.palette import BUTTONS, WHITE, dark, deep, light
from kit.shapes import gloss, outlined, placed
from kit.type import cap_height, words
from baker.stages.pictures.art import ROUND

ART = "CSBs/DailyScene/"
CARD = (190, 220)
WIDE_CARD = (600, 180)
HEADER = 50
GIFT_Y = 4  # the middle of a small card's gift, below its band and above its amount
VIDEO = (380, 100)
GOLD_TEXT = "#ffd92e"
AMOUNT_EDGE = "#8a4b1d"
CARD_FILL = ("#fff6df", "#f7ddb0")
CARD_EDGE = "#b56f30"
HEADER_BLUE = "#2b8cf2"
HEADER_GOLD = "#ff9d1e"


def icon(body: str, size: float, x: float, y: float) -> str:
    """A kit icon (drawn on a 100-point square) `size` points wide, centred on (x, y)."""
    return placed(body, x, y, size / 100)


def amount(text: str, size: float, x: float, y: float) -> str:
    """A reward's amount: gold letters outlined in their own shade, centred on (x, y)."""
    return words(text, size, GOLD_TEXT, x=x, y=y + cap_height(size) / 2, outline=AMOUNT_EDGE)


def card(day: int, width: float, height: float, header_fill: str, *contents: str) -> Art:
    """A day's card: cream, with a coloured band across its top that names the day, and what the day
    gives below it, around the card's centre."""
    r = 22
    top = -height / 2
    band = f"M{-width / 2:g} {top + r:g}Q{-width / 2:g} {top:g} {-width / 2 + r:g} {top:g}H{width / 2 - r:g}" \
           f"Q{width / 2:g} {top:g} {width / 2:g} {top + r:g}V{top + HEADER:g}H{-width / 2:g}Z"
    label = 34
    body = group(
        el("rect", x=-width / 2, y=-height / 2 + 6, width=width, height=height, rx=r, fill=dark(CARD_EDGE, 0.3)),
        outlined("rect", linear(*CARD_FILL), CARD_EDGE, 4, x=-width / 2, y=-height / 2, width=width,
                 height=height, rx=r),
        el("path", d=band, fill=linear(light(header_fill, 0.3), header_fill, dark(header_fill, 0.1))),
        el("path", d=f"M{-width / 2:g} {top + HEADER:g}H{width / 2:g}", stroke=deep(header_fill), stroke_width=3),
        outlined("rect", "none", CARD_EDGE, 4, x=-width / 2, y=-height / 2, width=width, height=height, rx=r),
        el("path", d=f"M{-width / 2 + r:g} {top + 8:g}H{width / 2 - r:g}", stroke=WHITE, stroke_width=4,
           opacity=0.4, **ROUND),
        words(f"Day {day}", label, WHITE, y=top + HEADER / 2 + cap_height(label) / 2, outline=deep(header_fill)),
        *contents)
    return Art(body, width + 8, height + 14, top=-height / 2 - 4)


def small_card(day: int, gift: str, text: str) -> Art:
    w, h = CARD
    return card(day, w, h, HEADER_BLUE,
                el("ellipse", cx=0, cy=GIFT_Y, rx=62, ry=52, fill=radial((0, "#fffbe0", 0.9), (1, "#fffbe0", 0))),
                gift, amount(text, 36, 0, h / 2 - 28))


def coin_pile(x: float, y: float) -> str:
    """Three coins, one over the other two."""
    return group(icon(coin_body(), 62, x - 24, y + 12), icon(coin_body(), 62, x + 24, y + 12),
                 icon(coin_body(), 66, x, y - 16))


def pair(first: str, second: str, text_first: str, text_second: str) -> Art:
    """A card of two gifts side by side, each with its amount under it."""
    w, h = CARD
    return card(6, w, h, HEADER_BLUE, icon(first, 74, -42, GIFT_Y), icon(second, 64, 46, GIFT_Y),
                amount(text_first, 28, -42, h / 2 - 30), amount(text_second, 28, 46, h / 2 - 30))


def grand_card() -> Art:
    """The seventh day: a wide golden card with the bomb and the coins on a burst of light."""
    w, h = WIDE_CARD
    middle = -h / 2 + HEADER + (h - HEADER) / 2
    return card(7, w, h, HEADER_GOLD,
                el("ellipse", cx=0, cy=middle, rx=220, ry=62, fill=radial((0, "#fff1a8", 0.95), (1, "#fff1a8", 0))),
                icon(bomb_body(), 96, -190, middle), amount("x1", 40, -110, middle + 24),
                coin_pile(50, middle), amount("300", 40, 150, middle + 24))


def stamp(size: float = 118) -> Art:
    """The mark of a claimed day: a green seal with a white tick, tilted as if pressed by hand."""
    green = BUTTONS["green"]
    r = size / 2 - 6
    tick = "M-22 2L-6 18L24-16"
    body = group(
        el("circle", cy=4, r=r, fill=dark(green, 0.35)),
        outlined("circle", radial((0, light(green, 0.45)), (0.7, green), (1, dark(green, 0.12))), deep(green), 4,
                 r=r),
        el("circle", r=r - 9, fill="none", stroke=WHITE, stroke_width=3, stroke_dasharray="6 6", opacity=0.8),
        el("path", d=tick, fill="none", stroke=deep(green), stroke_width=16, transform="translate(0 3)", **ROUND),
        el("path", d=tick, fill="none", stroke=WHITE, stroke_width=11, **ROUND),
        gloss(r, 0.6))
    return Art(group(body, transform="rotate(-12)"), size + 8, size + 12)


def calendar(size: float = 120) -> Art:
    """A desk calendar showing the seventh day, with its two rings: it hangs on the board's corner."""
    red = BUTTONS["red"]
    w, h = size * 0.86, size * 0.8
    top = -h / 2
    body = group(
        el("rect", x=-w / 2, y=top + 6, width=w, height=h, rx=14, fill=dark(CARD_EDGE, 0.3)),
        outlined("rect", linear("#ffffff", "#efe6d4"), CARD_EDGE, 4, x=-w / 2, y=top, width=w, height=h, rx=14),
        outlined("path", linear(light(red, 0.3), red, dark(red, 0.1)), deep(red), 4,
                 d=f"M{-w / 2:g} {top + 14:g}Q{-w / 2:g} {top:g} {-w / 2 + 14:g} {top:g}H{w / 2 - 14:g}"
                   f"Q{w / 2:g} {top:g} {w / 2:g} {top + 14:g}V{top + 30:g}H{-w / 2:g}Z"),
        *[outlined("rect", linear("#e8edf5", "#9aa4b3"), "#5b6472", 3, x=x - 6, y=top - 14, width=12, height=28, rx=6)
          for x in (-w / 4, w / 4)],
        words("7", 56, HEADER_GOLD, y=top + 30 + (h - 30) / 2 + cap_height(56) / 2, outline=deep(HEADER_GOLD)))
    return Art(body, w + 10, h + 30, top=top - 18)


def video_face(pressed: bool = False) -> Art:
    """The orange video button: the video sign and "+10" beside the diamond the layout puts on it."""
    return button("orange", VIDEO, text="+10", icon=video_sign(60, "#ff9d1e"), pressed=pressed)


picture(ART + "board.png", panel(660, 900))
picture(ART + "title.png", ribbon(560, "Daily Bonus", "red"))
picture(ART + "close.png", close_button(84))
picture(ART + "stamp.png", stamp())
picture(ART + "calendar.png", calendar())
picture(ART + "video.png", video_face())
picture(ART + "videoPressed.png", video_face(pressed=True))
picture(ART + "diamond.png", diamond(54))
picture(ART + "rays.png", rays(230, 12, "#ffe07a"))

# The cards of the days, in the order of the cycle; each says what the sign-in grants that day.
picture(ART + "card1.png", small_card(1, icon(coin_body(), 96, 0, GIFT_Y), "300"))
picture(ART + "card2.png", small_card(2, coin_pile(0, GIFT_Y), "500"))
picture(ART + "card3.png", small_card(3, icon(colour_ball_body(), 100, 0, GIFT_Y), "x1"))
picture(ART + "card4.png", small_card(4, icon(bomb_body(), 100, 0, GIFT_Y), "x1"))
picture(ART + "card5.png", small_card(5, icon(vine_body(), 100, 0, GIFT_Y), "x1"))
picture(ART + "card6.png", pair(colour_ball_body(), coin_body(), "x1", "300"))
picture(ART + "card7.png", grand_card())
