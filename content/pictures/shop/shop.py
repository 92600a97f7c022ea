"""The shop and its deal confirmation: the board with its three tabs, the gift packs, the deal cards
and the diamond packs, each pack's art and price drawn from the shop's goods table (kit.goods), and
the cards the confirmation shows for each deal. The layouts are content/layouts/shop/shop.py."""

from kit import *
from kit.goods import DEALS, DIAMOND_PACKS, GIFT_PACKS, HOUR
from kit.palette import BUTTONS, GOLD, WHITE, dark, deep, light
from kit.shapes import outlined, placed
from kit.type import words

SHOP = "CSBs/Shangdian/"
PIC = "shopPic/"

BOARD = (790, 1150)
TAB = (236, 80)
DEAL_CARD = (232, 290)
PACK_ROW = (700, 118)
GIFT_CARD = (700, 186)
PRICE_BUTTON = (200, 88)
# The diamond packs' rows: a clear sky blue, edged and lettered in a deep blue that reads on it.
PACK_FILL, PACK_EDGE, PACK_INK = ("#ffffff", "#bfe4ff"), "#2f86d6", "#14508e"
VIDEO_DIAMONDS = 5
REFRESH_DIAMONDS = 25

PROPS = {"vine": vine, "three_ball_change": three_ball_change, "ten_balls": ten_balls,
         "little_bomb": little_bomb, "bomb": bomb, "colour_ball": colour_ball, "life": heart}
PROP_NAMES = {"vine": "Vine Balls", "three_ball_change": "Ball Swaps", "ten_balls": "+10 Shots",
              "little_bomb": "Fire Bombs", "bomb": "Bombs", "colour_ball": "Colour Balls"}
PROP_USES = {"vine": ("A vine ball clears", "the bubbles on its way."),
             "three_ball_change": ("Swap the ball you", "shoot for another."),
             "ten_balls": ("Ten more shots for", "the level you play."),
             "little_bomb": ("A fire bomb bursts", "the bubbles round it."),
             "bomb": ("A bomb blows a big", "hole in the bubbles."),
             "colour_ball": ("A colour ball bursts", "all of one colour."),
             "coins": ("Coins buy props", "and boosters.")}


def card(width: float, height: float, fill=("#fffdf4", "#ffe9bf"), edge: str = "#c98a45") -> Art:
    """A cream card with a soft shadow under it and a lit rim, for one thing on sale."""
    r = 26
    body = group(
        el("rect", x=-width / 2 + 3, y=-height / 2 + 8, width=width - 6, height=height - 4, rx=r, fill="#6d3a17",
           opacity=0.35),
        outlined("rect", linear(*fill), edge, 4, x=-width / 2 + 2, y=-height / 2 + 2, width=width - 4,
                 height=height - 8, rx=r),
        el("rect", x=-width / 2 + 10, y=-height / 2 + 9, width=width - 20, height=height * 0.22, rx=r - 8,
           fill=WHITE, opacity=0.55))
    return Art(body, width, height)


def tab(word: str, icon: Art, colour: str) -> Art:
    return button(colour, TAB, word, icon=icon)


def amount(text: str, size: float = 40, colour: str = "#ffd92e") -> Art:
    return tinted_caption(text, colour, size)


def prop_with_count(goods: str, count: int, size: float = 110) -> Art:
    """A prop (or a coin pile) with its count under it, clear of what the prop carries at its foot
    (the ten shots' "+10")."""
    if goods == "coins":
        pile = group(coin(size * 0.7).at(-size * 0.18, size * 0.02), coin(size * 0.7).at(size * 0.18, size * 0.02),
                     coin(size * 0.78).at(0, -size * 0.16))
        label = f"{count * 10000:,}"
    else:
        pile = PROPS[goods](size).at(0, -size * 0.08)
        label = f"x{count}"
    text = caption(label, size * 0.34)
    return Art(pile + text.at(0, size * 0.62), size * 1.5, size * 1.48, top=-size * 0.62)


def diamond_pile(diamonds: int, size: float = 96) -> Art:
    """More diamonds for a bigger pack: one to five stones."""
    stones = 1 + sum(diamonds >= step for step in (300, 750, 1700, 3200))
    spots = [(0, 0), (-22, 10), (22, 10), (-11, -14), (11, -14)][:stones]
    body = "".join(diamond(size * (0.8 if stones > 1 else 1)).at(x * size / 96, y * size / 96)
                   for x, y in reversed(spots))
    return Art(body, size * 1.4, size * 1.3)


def hours(seconds: int) -> str:
    return f"{seconds // HOUR}h"


def diamond_pack_art(pack) -> Art:
    """A diamond pack's row: its stones, its diamonds and the hours of unlimited lives that come
    with it."""
    w, h = 440, PACK_ROW[1]
    pile = diamond_pile(pack.diamonds, 84)
    count = caption(f"{pack.diamonds:,}", 46, WHITE, PACK_INK)
    lives = heart(40).at(-80, 30) + infinity(24, WHITE).at(-80, 29)
    bonus = words(f"+{hours(pack.life_seconds)} unlimited lives", 25, "#c81e3c", x=-52, y=40, outline=None,
                  anchor="start")
    return Art(pile.at(-160, 0) + count.at(-100 + count.width / 2, -14) + lives + bonus, w, h)


def gift_pack_art(pack) -> Art:
    """A gift pack's card: its name above the goods it holds, each with its count."""
    w, h = 470, GIFT_CARD[1] - 20
    title = words(pack.name, 34, "#b04ae8", y=-h / 2 + 40, outline=None)
    step = w / len(pack.contents)
    goods = "".join(PROPS[prop](64).at(-w / 2 + step * (i + 0.5), 6) +
                    caption(f"x{count}", 30).at(-w / 2 + step * (i + 0.5) + 22, 66)
                    for i, (prop, count) in enumerate(pack.contents))
    return Art(title + goods, w, h)


def price_text(price: str) -> Art:
    return caption(f"${price}", 40, outline=deep(BUTTONS["green"]))


def discount_badge(off: int) -> Art:
    """A red corner tag with the share taken off."""
    body = group(
        outlined("path", linear("#ff6b6b", BUBBLES["red"], dark(BUBBLES["red"], 0.15)), deep(BUBBLES["red"]), 4,
                 d="M-54-24H48L58 0L48 24H-54Z"),
        words(f"-{off}%", 30, WHITE, y=11, outline=deep(BUBBLES["red"])))
    return Art(body, 124, 60)


def sold_out() -> Art:
    """A grey stamp across a sold deal."""
    grey = "#7d7a86"
    body = group(
        outlined("rect", linear("#fafafa", "#d4d4dc"), grey, 5, x=-96, y=-30, width=192, height=60, rx=14),
        words("SOLD OUT", 36, grey, y=13, outline=None), transform="rotate(-14)")
    return Art(body, 220, 110)


def strike(width: float = 96) -> Art:
    return Art(el("path", d=f"M{-width / 2} 6L{width / 2} -6", stroke=BUBBLES["red"], stroke_width=5,
                  stroke_linecap="round"), width + 8, 24)


def video_diamonds(waiting: bool) -> Art:
    """The video slot's face: five diamonds for a video, on an orange "Free" key with the video
    sign; greyed while the video cools down."""
    stone = diamond(96).at(0, -40)
    count = caption(f"x{VIDEO_DIAMONDS}", 40).at(48, 10)
    key = button("orange", (170, 66), "Free", icon=video_sign(56)).at(0, 82)
    body = stone + count + key
    if waiting:
        body = group(body, opacity=0.45)
    return Art(body, 200, 250)


def balance_bar(icon: Art) -> Art:
    """A dark pill that a balance is written on, its currency's icon at its left end."""
    w, h = 230, 54
    body = group(outlined("rect", linear("#7a4a22", "#5a3115"), "#3a1d0a", 4, x=-w / 2, y=-h / 2, width=w, height=h,
                          rx=h / 2),
                 icon.at(-w / 2 + 8, 0))
    return Art(body, w + 60, h + 12, left=-w / 2 - 40)


def display() -> Art:
    """What the shop shows off at the top of its lists, each heap within a column of deal cards: coins,
    props and diamonds, each in a soft light, on a shelf of the board's sunken plate."""
    w, h = 716, 118
    column = 242
    coins = group(coin(66).at(-38, 16), coin(66).at(38, 16), coin(76).at(0, -8))
    props = group(colour_ball(72).at(-64, 10), bomb(78).at(64, 6), little_bomb(84).at(0, -6))
    heaps = [placed(coins, -column), props, diamond_pile(3200, 92).at(column, 0)]
    shelf = plate(w - 8, h - 8, "#f7dcae").at()
    lights = [glow(200, "#fff3b8").at(x, 4) for x in (-column, 0, column)]
    sparkles = [star(size).at(x, y) for x, y, size in ((-column - 84, -30, 26), (-column + 88, -36, 20),
                                                        (column - 90, -34, 22), (column + 86, -24, 26))]
    return Art(group(shelf, *lights, *heaps, *sparkles), w, h)


def description(goods: str, count: int) -> Art:
    """The confirmation's words on a deal: what it is and what it does."""
    w, h = 330, 160
    name = f"{count * 10000:,} Coins" if goods == "coins" else f"{count} {PROP_NAMES[goods]}"
    first, second = PROP_USES[goods]
    return Art(words(name, 36, "#b04ae8", y=-34, outline=None) + words(first, 26, "#7e4b4d", y=16, outline=None) +
               words(second, 26, "#7e4b4d", y=50, outline=None), w, h)


# --- The shop ----------------------------------------------------------------------------------------
picture(SHOP + "board.png", panel(*BOARD))
picture(SHOP + "title.png", ribbon(460, "Shop", "red"))
picture(SHOP + "close.png", close_button(84))
picture(SHOP + "tabPacks.png", tab("Packs", star(50), "blue"))
picture(SHOP + "tabPacksOn.png", tab("Packs", star(50), "green"))
picture(SHOP + "tabDeals.png", tab("Deals", bomb(50), "blue"))
picture(SHOP + "tabDealsOn.png", tab("Deals", bomb(50), "green"))
picture(SHOP + "tabDiamonds.png", tab("Gems", diamond(50), "blue"))
picture(SHOP + "tabDiamondsOn.png", tab("Gems", diamond(50), "green"))
picture(SHOP + "coinBar.png", balance_bar(coin(70)))
picture(SHOP + "diamondBar.png", balance_bar(diamond(70)))
picture(SHOP + "shua.png", caption("New deals in", 30))
picture(SHOP + "refresh.png", button("orange", (190, 60), str(REFRESH_DIAMONDS), icon=diamond(50)))
# Under the lists' top: on tall screens the lists keep their proportions and leave this in view.
picture(SHOP + "display.png", display())

# Deal cards, their marks, and the video slot.
picture(SHOP + "dikuai.png", card(*DEAL_CARD))
for off_tenths in range(6, 10):
    picture(SHOP + f"{off_tenths}zhe.png", discount_badge(100 - off_tenths * 10))
picture(SHOP + "huaxian.png", strike())
picture(SHOP + "quehuo.png", sold_out())
picture(SHOP + "jinbi.png", coin(48))
picture(SHOP + "zuan.png", diamond(48))
picture(SHOP + "linzuanshi5.png", video_diamonds(False))
picture("buttondiamonCD.png", video_diamonds(True))
picture(SHOP + "daojishi.png", plate(150, 46, "#6d3a17"))

# The diamond packs and the gift packs, from the goods table.
picture(SHOP + "packRow.png", card(*PACK_ROW, fill=PACK_FILL, edge=PACK_EDGE))
picture(SHOP + "giftCard.png", card(*GIFT_CARD, fill=("#fff8ff", "#f5dcff"), edge="#b06ad8"))
picture(SHOP + "buy.png", button("green", PRICE_BUTTON))
for pack in DIAMOND_PACKS:
    picture(PIC + f"zuan{pack.diamonds}.png", diamond_pack_art(pack))
    picture(PIC + f"price{pack.goods_id}.png", price_text(pack.price))
for pack in GIFT_PACKS:
    picture(PIC + f"libao{pack.goods_id}.png", gift_pack_art(pack))
    picture(PIC + f"price{pack.goods_id}.png", price_text(pack.price))

# What the confirmation shows of deal n (1 to 8): the goods with their count, and their words.
for n, deal in enumerate(DEALS, start=1):
    picture(PIC + f"shopProp{n}.png", prop_with_count(deal.goods, deal.count))
    picture(PIC + f"shopInfrom{n}.png", description(deal.goods, deal.count))

# The confirmation's board.
picture(SHOP + "buyBoard.png", panel(620, 640))
picture(SHOP + "buyTitle.png", ribbon(460, "Special Offer", "blue"))
picture(SHOP + "buyButton.png", button("green", (260, 100)))
picture(SHOP + "light.png", rays(300, 12, "#ffe07a"))
