"""The shop: three tabs over three lists (the gift packs, the deals and the diamond packs), the deal
refresh with its countdown, and both balances. The game scales the whole layout to the window and
corrects the lists' height on tall ones, so everything sits in one full-screen node that the
popup's motion scales about the middle of the screen.

And the deal confirmation: the deal's picture turns in a light, its words beside it, and the
price on the buy button."""

from layouts.kit import *
from kit.goods import DEALS, DIAMOND_PACKS, GIFT_PACKS
import motions

SHOP = "CSBs/Shangdian/"
PIC = "shopPic/"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
PRICE_FONT = SHOP + "price.fnt"
OLD_PRICE_FONT = SHOP + "oldPrice.fnt"
OPEN, CLOSE = (0, 30), (60, 85)

LIST_AT, LIST_SIZE = (2, 100), (795, 790)
TAB_FACE = (120, 45)  # the middle of a tab's picture
BUY_FACE = (102, 50)  # the middle of a price button's picture

# Deal slot i is named DEAL_NAMES[i]; the cards lie three to a row, the coin packs at the bottom.
DEAL_NAMES = ("dikuai_1_0_0", "dikuai_0_1_0_0", "dikuai_0_0_0_0", "dikuai_1", "dikuai_0_1", "dikuai_0_0_0",
              "dikuai_1_0", "dikuai_0_1_0")
VIDEO_SLOT = "dikuai_0_1_0_0_0"
DEAL_ROWS = ((VIDEO_SLOT, 2, 3), (4, 5, 6), (7, 0, 1))
DEAL_COLUMNS = (156, 398, 640)
CARD_MIDDLE = 116  # of a deal card's picture, 232 wide
DEAL_ROW_HEIGHT = 300


def contents(*children):
    width, height = DESIGN
    return node("node", "Panel_1", *children, size=DESIGN, anchor=(0.5, 0.5), at=CENTRE,
                frames=motions.popup(open=OPEN, close=CLOSE))


def sprite(name, picture, at, children=(), **fields):
    return node("sprite", name, *children, picture=picture, at=at, **fields)


# The rows above the lists, each clear of the next even where a short screen squashes the shop.
TITLE_Y, BALANCE_Y, TAB_Y, REFRESH_Y = 1210, 1114, 1024, 934


# The band between the tabs and the lists holds the deals' refresh; on the other two tabs a line
# there says what the list holds. It hangs from the tab's selected face, which the game shows with
# its list, and is placed by the face's corner (TAB_FACE from its middle).
LINE_Y = REFRESH_Y
LINES = {"libaoxuan": "Props by the bundle, for less", "zuanshixuan": "Every pack brings unlimited lives too!"}


def tab(name, face, picture, x):
    line = LINES.get(face)
    words = [node("text", "Text_1", text=line, font="fonts/COCON.OTF", font_size=30, align="center",
                  vertical_align="center", size=(700, 44), color="#7e4b4d",
                  at=(400 - x + TAB_FACE[0], LINE_Y - TAB_Y + TAB_FACE[1]))] if line else []
    return button(name, SHOP + picture + ".png", at=(x, TAB_Y), children=[
        sprite(face, SHOP + picture + "On.png", TAB_FACE, visible=False, children=words)])


def balance(picture, label, x, y=BALANCE_Y):
    return sprite(label + "_bar", SHOP + picture, (x, y), children=[
        node("bitmapText", label, font=COUNTER_FONT, text="0", align="center", at=(170, 33), scale=0.6)])


def scroll_list(name, inner_height, *children, scroll_bar=False):
    return node("scrollView", name, *children, at=LIST_AT, size=LIST_SIZE, inner_size=(LIST_SIZE[0], inner_height),
                direction="vertical", bounce=True, scroll_bar=scroll_bar, clip=True)


def price_button(name, tag, label, picture, at):
    return button(name, SHOP + "buy.png", at=at, tag=tag, children=[sprite(label, picture, BUY_FACE)])


def gift_packs():
    step = 196
    cards = [sprite(f"libao_{i + 1}", SHOP + "giftCard.png", (LIST_SIZE[0] / 2, LIST_SIZE[1] - 98 - i * step),
                    children=[sprite("Art_1", PIC + f"libao{pack.goods_id}.png", (250, 88)),
                              price_button("Button_3_0", pack.goods_id, "6yuan", PIC + f"price{pack.goods_id}.png",
                                           (580, 88))])
             for i, pack in enumerate(GIFT_PACKS)]
    return scroll_list("ScrollView_3", LIST_SIZE[1], *cards)


def diamond_packs():
    step = 128
    rows = [sprite(f"zuan{pack.diamonds}", SHOP + "packRow.png", (LIST_SIZE[0] / 2, LIST_SIZE[1] - 64 - i * step),
                   children=[sprite("Art_1", PIC + f"zuan{pack.diamonds}.png", (250, 59)),
                             price_button("Button_5", pack.goods_id, "6yuan", PIC + f"price{pack.goods_id}.png",
                                          (580, 59))])
            for i, pack in enumerate(DIAMOND_PACKS)]
    return scroll_list("ScrollView_1", LIST_SIZE[1], *rows, scroll_bar=True)


def deal_card(slot, at):
    """A deal: the goods, the discount tag, the old and the new price with the currency, and the
    sold-out stamp. The game shows the marks that apply, and puts the price at x 175 under the old
    one, or at x 120 when there is no discount."""
    badge = node("node", "dazhetiao", *[sprite(f"{off}zhe", SHOP + f"{off}zhe.png", (0, 0)) for off in range(6, 10)],
                 at=(56, 264), z=3)
    return button(DEAL_NAMES[slot], SHOP + "dikuai.png", at=at, tag=slot, children=[
        sprite("Goods_1", PIC + f"shopProp{slot + 1}.png", (CARD_MIDDLE, 188), scale=0.9),
        badge,
        node("bitmapText", "BitmapFontLabel_1_0_0", font=OLD_PRICE_FONT, text="0", align="center", at=(175, 92),
             scale=0.8),
        sprite("huaxian", SHOP + "huaxian.png", (175, 92), z=2),
        sprite("jinbi1_0", SHOP + "jinbi.png", (36, 45), visible=False),
        sprite("zuanshi", SHOP + "zuan.png", (36, 45), visible=False),
        node("bitmapText", "BitmapFontLabel_1_0", font=PRICE_FONT, text="0", align="center", at=(175, 45),
             scale=0.44),
        sprite("quehuo", SHOP + "quehuo.png", (CARD_MIDDLE, 160), z=5, visible=False),
    ])


def video_card(at):
    return button(VIDEO_SLOT, SHOP + "dikuai.png", at=at, children=[
        sprite("xin", SHOP + "linzuanshi5.png", (CARD_MIDDLE, 150)),
        sprite("daojishi", SHOP + "daojishi.png", (CARD_MIDDLE, 45), visible=False),
        node("bitmapText", "BitmapFontLabel_2", font=COUNTER_FONT, text="03:00", align="center", at=(CARD_MIDDLE, 45),
             scale=0.5, visible=False),
    ])


def deals():
    height = DEAL_ROW_HEIGHT * len(DEAL_ROWS)
    cards = []
    for row, slots in enumerate(DEAL_ROWS):
        y = height - DEAL_ROW_HEIGHT / 2 - row * DEAL_ROW_HEIGHT
        for x, slot in zip(DEAL_COLUMNS, slots):
            cards.append(video_card((x, y)) if slot == VIDEO_SLOT else deal_card(slot, (x, y)))
    return scroll_list("ScrollView_2", height, *cards)


layout("CSBs/Shangdian.csb", length=CLOSE[1], root=screen(contents(
    sprite("Board_1", SHOP + "board.png", (400, 640)),
    sprite("Display_1", SHOP + "display.png", (400, 826)),
    sprite("Title_1", SHOP + "title.png", (400, TITLE_Y), z=2),
    close_button("Button_1", SHOP + "close.png", at=(730, 1182), z=3),
    balance("coinBar.png", "BitmapFontLabel_3", 250),
    balance("diamondBar.png", "BitmapFontLabel_3_0", 560),
    tab("libao", "libaoxuan", "tabPacks", 160),
    tab("daoju", "daojuxuan", "tabDeals", 400),
    tab("zuan", "zuanshixuan", "tabDiamonds", 640),
    sprite("shua", SHOP + "shua.png", (200, REFRESH_Y)),
    node("bitmapText", "BitmapFontLabel_2", font=COUNTER_FONT, text="08:00:00", align="center", at=(400, REFRESH_Y),
         scale=0.6),
    button("shuaxin", SHOP + "refresh.png", at=(620, REFRESH_Y)),
    gift_packs(),
    deals(),
    diamond_packs(),
)))


# --- The deal confirmation ---------------------------------------------------------------------------
BUY_OPEN, BUY_CLOSE = (0, 30), (60, 82)

# The panel itself pops in and out about the middle of the screen, so that the pictures the game
# puts on it go with it.
layout("CSBs/Shangdiangoumai.csb", length=BUY_CLOSE[1], root=node("node", "root", node(
    "panel", "Panel_1",
    sprite("Board_1", SHOP + "buyBoard.png", (400, 640)),
    sprite("Title_1", SHOP + "buyTitle.png", (400, 958), z=2),
    close_button("Button_1", SHOP + "close.png", at=(688, 935), z=3),
    balance("coinBar.png", "BitmapFontLabel_3", 262, y=548),
    balance("diamondBar.png", "BitmapFontLabel_3_0", 548, y=548),
    sprite("guan", SHOP + "light.png", (265, 740), opacity=190),
    button("Button_2", SHOP + "buyButton.png", at=(400, 420), children=[
        sprite("zuan", SHOP + "zuan.png", (62, 54)),
        sprite("jinbi_0", SHOP + "jinbi.png", (62, 54)),
        node("bitmapText", "BitmapFontLabel_1", font=PRICE_FONT, text="0", align="center", at=(150, 54), scale=0.5),
    ]),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, touch_enabled=True,
    frames=motions.popup(open=BUY_OPEN, close=BUY_CLOSE)), size=DESIGN))
