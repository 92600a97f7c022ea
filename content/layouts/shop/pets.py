"""The two popups that sell pets. The pet purchase: a board with the pet's name ribbon (the game
shows the one of the pet it sells), the pet on its podium ("Image_2"; the game puts the pet 100
points above its middle) and the buy button "Button_2" with a coin or a diamond price under it.
It opens over 0 to 30 and closes over 60 to 82. The elf's special sale: the board "zhi" with the elf
(placed by the game 150 points above its middle), the three goods of its bundle, the price on the
buy button "Button_1", and the close button "guanbi" beside it; it opens over 0 to 30 and closes
over 185 to 205. The amounts are texts, so that they are the ones the game charges and grants."""

from layouts.kit import *
from layouts.kit import DIM_OPACITY
import motions

ART = "CSBs/Chongwu/"
SALE = "CSBs/Maijingling/"
FONT = "fonts/COCON.OTF"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
INK = "#4a2512"
SOFT_INK = "#7e4b4d"
BUTTON_INK = "#1f5a0e"
WHITE = "#ffffff"

BOARD = (640, 820)
PODIUM = (488, 292)
BUY = (366, 120)
PILL = (236, 70)
NAMES = ("camela", "judi", "michigan", "liana")
RABBIT_PRICE, CHICK_PRICE = "10000", "800"

SALE_BOARD = (660, 900)
SALE_PRICE = "$7.99"
# The bundle that goes with the elf: its pictures and counts, in the order the grant shows them.
SALE_GOODS = (("bomb.png", "x1"), ("diamond.png", "300"), ("change.png", "x1"))


def words(name: str, text: str, at, size, font_size, color=INK, **fields):
    return node("text", name, text=text, font=FONT, font_size=font_size, align="center", vertical_align="center",
                size=size, color=color, at=at, **fields)


def raised_words(name: str, text: str, at, size, font_size):
    """White words with a dark green edge below, for a green button."""
    x, y = at
    return node("node", name, words("Shade_1", text, (0, -3), size, font_size, BUTTON_INK),
                words("Text_1", text, (0, 0), size, font_size, WHITE), at=(x, y))


def price(name: str, pill: str, amount: str):
    w, h = PILL
    return node("sprite", name, node("bitmapText", "BitmapFontLabel_1", font=COUNTER_FONT, text=amount,
                                     align="center", at=(w / 2 + 28, h / 2 + 2), scale=0.7),
                picture=ART + pill, at=(BUY[0] / 2, BUY[1] / 2 + 6))


# --- The pet purchase -----------------------------------------------------------------------------
def shade():
    """The dim behind the board, reaching well past the design screen: the popups shrink their
    layout on short screens, and the dim must still cover the sides."""
    width, height = DESIGN
    return node("panel", "Shade_1", size=(3 * width, 3 * height), at=(-width, -height), z=-1,
                background_color="#000000", background_opacity=DIM_OPACITY)


def pet_board():
    w, h = BOARD
    return board("Board_1", ART + "board.png", at=(400, 640), frames=motions.popup(open=(0, 30), close=(60, 82)),
                 children=[
                     *[node("sprite", name, picture=f"{ART}{name}.png", at=(w / 2, h - 6), z=2) for name in NAMES],
                     node("sprite", "Light_1", picture=ART + "light.png", at=(w / 2, 560), opacity=170,
                          frames={"rotation": [key(0, 0), key(82, 40)]}),
                     node("sprite", "Image_2", picture=ART + "podium.png", at=(w / 2, 380)),
                     words("Text_2", "Take it into every level: its skill charges as you pop bubbles!", (w / 2, 262),
                           (520, 80), 30, SOFT_INK),
                     button("Button_2", ART + "buy.png", at=(w / 2, 96), pressed=ART + "buyPressed.png", children=[
                         price("Coin_2", "coinPill.png", RABBIT_PRICE),
                         price("zuanshi_3", "diamondPill.png", CHICK_PRICE)]),
                     close_button("Button_1", ART + "close.png", at=(w - 30, h - 40), z=3),
                 ])


layout("CSBs/ShangdianChongwu.csb", length=82, root=screen(shade(), pet_board(), shade=False))


# --- The elf's special sale -----------------------------------------------------------------------
SALE_MOTION = motions.popup(open=(0, 30), close=(185, 205))


def goods(index: int, picture: str, count: str):
    x = SALE_BOARD[0] / 2 + (index - 1) * 190
    return node("sprite", f"Goods_{index + 1}",
                node("sprite", "Icon_1", picture=SALE + picture, at=(85, 96)),
                node("bitmapText", "Count_1", font=COUNTER_FONT, text=count, align="center", at=(85, 34),
                     scale=0.62),
                picture=SALE + "plate.png", at=(x, 300))


def sale_board():
    w, h = SALE_BOARD
    return board("zhi", SALE + "board.png", at=(400, 620), frames=SALE_MOTION, children=[
        node("sprite", "Rays_1", picture=SALE + "rays.png", at=(w / 2, 650), opacity=190,
             frames={"rotation": [key(0, 0), key(205, 60)]}),
        node("sprite", "Shadow_1", picture=SALE + "shadow.png", at=(w / 2, h / 2 + 150)),
        node("sprite", "Title_1", picture=SALE + "title.png", at=(w / 2, h - 6), z=4),
        node("sprite", "Badge_1", picture=SALE + "badge.png", at=(96, h - 150), z=4, rotation=-12),
        words("Text_2", "The elf and a bundle of goodies", (w / 2, 412), (560, 50), 30, SOFT_INK),
        *[goods(i, picture, count) for i, (picture, count) in enumerate(SALE_GOODS)],
        button("Button_1", SALE + "buy.png", at=(w / 2, 110), pressed=SALE + "buyPressed.png", children=[
            raised_words("Price_1", SALE_PRICE, (BUY[0] / 2, BUY[1] / 2 + 6), (300, 80), 52)]),
    ])


layout("CSBs/Maijingling.csb", length=205, root=screen(
    shade(),
    sale_board(),
    close_button("guanbi", ART + "close.png", at=(400 + SALE_BOARD[0] / 2 - 34, 620 + SALE_BOARD[1] / 2 - 40),
                 frames=SALE_MOTION, z=5), shade=False))
