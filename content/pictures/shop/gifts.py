"""The gift popup: its board, the pack titles on their ribbons, the plates that hold a pack's
rewards, the reward icons in their slots, the price words on the buy button, the newcomer pack's
badges and its other plate. The layout (content/layouts/shop/gifts.py) puts them together."""

from kit import *
from kit.icons import heart_body, infinity_body
from kit.palette import BUTTONS, WHITE, dark, deep, light
from kit.shapes import gloss, outlined, placed, star_path
from kit.type import cap_height, text_width, words

GIFTS = "CSBs/Libao2/"
BOARD = (640, 800)
PLATE = (560, 430)
SLOT = 132
BUY = (380, 112)  # the buy button: wide enough for its price left of the hand that points at it

# The titles of the packs, each on its own ribbon.
TITLES = {
    "maoxian": ("Adventure Gift", "green"),
    "24xiaoshi": ("Welcome Gift", "green"),
    "xinshou": ("Newcomer Pack", "red"),
    "changwan": ("Play More Pack", "blue"),
    "chuangguan": ("Level Pass Pack", "blue"),
    "haohua": ("Luxury Pack", "red"),
    "tili": ("Lives Pack", "red"),
    "xianshidalibao": ("Limited Offer", "orange"),
    "xianshitehuizuanshi": ("Diamond Deal", "blue"),
}

# The words on the buy button, by the name of their label: "free", or the price in dollars.
PRICES = ["free", "0.99", "1.99", "3.99", "4.99", "7.99", "8.99", "14.99"]


def price_words(name: str) -> Art:
    text = "Claim" if name == "free" else f"${name}"
    return caption(text, 50, WHITE, deep(BUTTONS["green"]))


def _timed_heart() -> str:
    """A heart with the sign of unlimited lives across it."""
    return group(heart_body(), placed(infinity_body("#ffffff"), 0, 4, 0.55))


# The icon of each reward type in the panels, by its number.
ICONS = {
    1: lambda s: colour_ball(s),
    2: lambda s: vine(s),
    3: lambda s: bomb(s),
    4: lambda s: heart(s),
    5: lambda s: Art(group(_timed_heart(), transform=f"scale({s / 100:g})"), s, s),
    7: lambda s: diamond(s),
    8: lambda s: little_bomb(s),
    9: lambda s: ten_balls(s),
    10: lambda s: three_ball_change(s),
}


# The ten shots carry their "+10" at their foot, where a slot's count sits: they sit smaller and
# higher, so that the two stay apart. (scale, rise)
ICON_FITS = {9: (0.84, 10)}


def slot(kind: int) -> Art:
    """A reward in its round, lit slot."""
    r = SLOT / 2 - 4
    fit, rise = ICON_FITS.get(kind, (1, 0))
    icon = ICONS[kind](SLOT * 0.66)
    scale = SLOT * 0.66 * fit / max(icon.width, icon.height)
    body = group(
        el("circle", cy=4, r=r, fill="#d9a15e"),
        outlined("circle", radial((0, "#fffaf0", 1), (0.7, "#ffeccc", 1), (1, "#f6d29a", 1)), "#c98a46", 4, r=r),
        glow(SLOT * 0.8, "#fff6c8").at(0, -4),
        icon.at(-(icon.left + icon.width / 2) * scale, -(icon.top + icon.height / 2) * scale - 4 - rise, scale),
        gloss(r, 0.6))
    return Art(body, SLOT + 4, SLOT + 10, top=-SLOT / 2 - 2)


def diamond_heap(size: float = 300) -> Art:
    """A heap of diamonds under a burst of light: the diamond deal."""
    parts = [rays(size, 14, "#bfe8ff").at(0, -10)]
    for x, y, s in ((-80, 40, 0.9), (80, 40, 0.9), (-40, 10, 1.0), (40, 10, 1.0), (0, -40, 1.3), (-95, 75, 0.7),
                    (95, 75, 0.7), (0, 60, 1.0)):
        gem = diamond(90 * s)
        parts.append(gem.at(x, y))
    return Art(group(*parts), size, size)


def badge_burst(text: str, colour: str, size: float = 130) -> Art:
    """A round starburst sticker with a word on it."""
    fill = BUTTONS[colour]
    shade = deep(fill)
    body = group(
        el("path", d=star_path(size / 2, size / 2 * 0.82, 14), fill=dark(fill, 0.2), transform="translate(0 4)"),
        outlined("path", linear(light(fill, 0.35), fill, dark(fill, 0.1)), shade, 4, d=star_path(size / 2, size / 2 * 0.82, 14)),
        el("circle", r=size * 0.34, fill="none", stroke=WHITE, stroke_width=3, opacity=0.8, stroke_dasharray="6 6"),
        words(text, size * 0.27, WHITE, y=cap_height(size * 0.27) / 2, outline=shade))
    return Art(group(body, transform="rotate(-14)"), size + 8, size + 8)


def pack_plate(banner: str | None = None, colour: str = "red") -> Art:
    """The plate that holds a pack's rewards, with a banner across its top when given."""
    w, h = PLATE
    parts = [plate(w, h, "#f7dcae").at(0, 0)]
    if banner:
        size = 34
        width = text_width(banner, size) + 70
        fill = BUTTONS[colour]
        parts += [
            outlined("rect", linear(light(fill, 0.3), fill, dark(fill, 0.1)), deep(fill), 4, x=-width / 2, y=-h / 2 - 6,
                     width=width, height=56, rx=28),
            words(banner, size, WHITE, y=-h / 2 + 22 + cap_height(size) / 2, outline=deep(fill)),
        ]
    return Art(group(*parts), w + 8, h + 16, top=-h / 2 - 10)


def timer_plate(width: float = 290, height: float = 60) -> Art:
    """The darker plate a countdown and its clock sit on, at the foot of a pack's plate."""
    return plate(width, height, "#efc98f")


def clock(size: float = 54) -> Art:
    """A small alarm clock beside a countdown."""
    r = size / 2 - 4
    body = group(
        outlined("circle", linear("#ffe27a", "#ffb31a"), "#a35a00", 4, r=r),
        el("circle", r=r - 7, fill="#fffaf0"),
        el("path", d=f"M0 0V{-r + 12:g}M0 0L{r - 14:g} 4", stroke="#5a2d0c", stroke_width=4, fill="none",
           stroke_linecap="round"),
        gloss(r, 0.5))
    return Art(body, size, size)


picture(GIFTS + "board.png", panel(*BOARD))
picture(GIFTS + "close.png", close_button(84))
picture(GIFTS + "buy.png", button("green", BUY))
picture(GIFTS + "plate.png", pack_plate())
picture(GIFTS + "1yuantehui.png", pack_plate("Half price today!", "red"))
picture(GIFTS + "1yuantehui2.png", pack_plate("Starter bundle", "blue"))
picture(GIFTS + "hot.png", badge_burst("-50%", "red"))
picture(GIFTS + "hot2.png", badge_burst("HOT", "orange"))
picture(GIFTS + "diamonds.png", diamond_heap())
picture(GIFTS + "clock.png", clock())
picture(GIFTS + "timer.png", timer_plate())
for name, (title, colour) in TITLES.items():
    picture(GIFTS + f"title_{name}.png", ribbon(600, title, colour))
for name in PRICES:
    picture(GIFTS + f"price_{name}.png", price_words(name))
for kind in ICONS:
    picture(GIFTS + f"slot_{kind}.png", slot(kind))
