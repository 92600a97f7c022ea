"""The purchases made during a level: a prop or ten more shots for diamonds ("ShangdianRMB"), and a
charge of the pet's skill ("ShangdianMaijineng"), which the popup base dims the screen behind. Each board pops in over frames 0 to 30 and out
over 60 to 82. The game lays the prop's picture on the turning light "guan" and its description
150 points below it, both on "Panel_1", so the board's contents sit in a full-screen "Panel_1" that
scales about the screen's middle, where x and y are the screen's own. The game hides the price
label that is not the kind's and the skill pictures of the other pets."""

from layouts.kit import *
from layouts.kit import DIM_OPACITY
import motions

FONT = "fonts/COCON.OTF"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
SOFT_INK = "#7e4b4d"
OPEN, CLOSE = (0, 30), (60, 82)
BOARD_AT = (400, 640)
BOARD = (600, 660)
TITLE_Y = BOARD_AT[1] + BOARD[1] / 2 - 20
CLOSE_AT = (BOARD_AT[0] + BOARD[0] / 2 - 26, BOARD_AT[1] + BOARD[1] / 2 - 36)
BUTTON_Y = 430
# The price labels on the diamond sign of the buy button, by the kinds that show them.
CHEAP_PRICE, DEAR_PRICE = "150", "300"
SKILL_PRICE = "2000"


def shade():
    """The dim behind the board, reaching well past the design screen: a layout fitted to a taller
    or wider window must still cover it."""
    width, height = DESIGN
    return node("panel", "Shade_1", size=(3 * width, 3 * height), at=(-width, -height), z=-1,
                background_color="#000000", background_opacity=DIM_OPACITY)


def contents(*children):
    """The full-screen "Panel_1", scaled and faded about the screen's middle."""
    return node("node", "Panel_1", *children, size=DESIGN, anchor=(0.5, 0.5), at=CENTRE,
                frames=motions.popup(open=OPEN, close=CLOSE))


def sentence(name: str, text: str, at, size=(300, 44), font_size=26, color=SOFT_INK):
    return node("text", name, text=text, font=FONT, font_size=font_size, align="center", vertical_align="center",
                size=size, color=color, at=at)


def price(name: str, amount: str, at):
    return node("bitmapText", name, font=COUNTER_FONT, text=amount, align="center", at=at, scale=0.9)


# --- A prop or ten more shots ----------------------------------------------------------------------
PROPS = "CSBs/ShopProp/"
BUY = (300, 112)
SIGN = 60  # the diamond on the buy button

layout("CSBs/ShangdianRMB.csb", sheets=["GameUI.plist"], length=CLOSE[1], root=screen(
    shade(),
    contents(
        board("Board_1", PROPS + "board.png", at=BOARD_AT),
        node("sprite", "goumaidaoju", picture=PROPS + "title.png", at=(400, TITLE_Y), z=2),
        close_button("Button_1", PROPS + "close.png", at=CLOSE_AT, z=3),
        node("sprite", "guan", picture=PROPS + "rays.png", at=(400, 760), opacity=200),
        button("Button_2", PROPS + "buy.png", at=(400, BUTTON_Y), children=[
            node("sprite", "zuanshi_3", price("zuanshi_3_0", CHEAP_PRICE, (SIGN + 52, SIGN / 2)),
                 price("zuanshi_3_0_0", DEAR_PRICE, (SIGN + 52, SIGN / 2)), picture=PROPS + "diamond.png",
                 at=(BUY[0] / 2 - 52, BUY[1] / 2 + 4)),
        ])),
    name="Root_1", shade=False))


# --- A charge of the pet's skill -------------------------------------------------------------------
SKILL = "CSBs/ShopSkill/"
VIDEO = (232, 100)  # the orange button's picture
BALLS = ["dazha", "huoqiuqiu", "dianqiuqiu", "jinglingqiu"]
NAMES = ["zha", "huo", "dian", "jinglingwo"]
LINES = ["xiaofanwei", "xiaohuo", "xiaohenpai", "xiaofanwei_0"]
RING = 230
PLATE = (360, 70)


def video_button():
    """A charge for a video: its light turns behind it, the video sign and the word sit on it."""
    w, h = VIDEO
    return button("Button_20", SKILL + "video.png", at=(540, BUTTON_Y), children=[
        node("sprite", "guang", picture=SKILL + "glow.png", at=(w / 2, h / 2 + 4), z=-1, opacity=170),
        node("sprite", "vedio", picture=SKILL + "videoSign.png", at=(62, h / 2 + 4)),
        node("text", "3", text="Watch", font=FONT, font_size=34, align="center", vertical_align="center",
             size=(130, 50), color="#ffffff", at=(150, h / 2 + 4)),
        node("sprite", "btn_guang_2", picture=SKILL + "shine.png", at=(40, h - 26), opacity=200),
    ])


def coin_button():
    w, h = VIDEO
    return button("Button_2", SKILL + "coins.png", at=(260, BUTTON_Y), children=[
        node("sprite", "Coin_1", picture=SKILL + "coin.png", at=(50, h / 2 + 4)),
        price("zuan", SKILL_PRICE, (150, h / 2 + 4)),
    ])


layout("CSBs/ShangdianMaijineng.csb", length=CLOSE[1], root=screen(
    contents(
        board("Board_1", SKILL + "board.png", at=BOARD_AT),
        node("sprite", "Title_1", picture=SKILL + "title.png", at=(400, TITLE_Y), z=2),
        close_button("Button_1", SKILL + "close.png", at=CLOSE_AT, z=3),
        node("sprite", "k", *(node("sprite", ball, picture=f"{SKILL}{ball}.png", at=(RING / 2, RING / 2))
                              for ball in BALLS), picture=SKILL + "ring.png", at=(400, 780)),
        node("sprite", "ShopBan_16_1", *(node("sprite", name, picture=f"{SKILL}{name}.png",
                                              at=(PLATE[0] / 2 + 2, PLATE[1] / 2 + 2)) for name in NAMES),
             picture=SKILL + "namePlate.png", at=(400, 636)),
        *(node("sprite", line, picture=f"{SKILL}{line}.png", at=(400, 540)) for line in LINES),
        coin_button(),
        video_button(),
        button("Button_2_0", SKILL + "free.png", at=(400, BUTTON_Y))),
    name="Root_1", shade=False))
