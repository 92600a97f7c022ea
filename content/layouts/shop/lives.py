"""The lives shop: the board pops in over frames 0 to 30 and out over 60 to 82. Under the ribbon the
big heart holds the life points, with the light turning behind it and the time to the next life
(or "Full") on the plate below; then the three packs, each a wide button with its hearts and its
price, and the video button for three lives with its cooldown."""

from layouts.kit import *
import motions

ART = "CSBs/Shangdiantili/"
SHOP = "CSBs/Shangdian/"
FONT = "fonts/COCON.OTF"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
OPEN, CLOSE = (0, 30), (60, 82)
PACK = (460, 104)
PACK_X = 400
HEART_Y = 890

# Life points and coins of each pack, in the game's order; the shop's tests hold them to the game.
PACKS = (("Button_2", 5, 500, 660), ("Button_3", 15, 1350, 545), ("Button_4", 30, 2000, 430))


def words(name: str, text: str, at, size, font_size=40, color="#ffffff", align="center"):
    return node("text", name, text=text, font=FONT, font_size=font_size, align=align, vertical_align="center",
                size=size, color=color, at=at)


def pack(name: str, lives: int, coins: int, y: float):
    """A pack: its hearts and their number on the left, the coin and the price on the right."""
    w, h = PACK
    middle = h / 2 + 2
    return button(name, ART + "pack.png", pressed=ART + "packPressed.png", at=(PACK_X, y), children=[
        node("sprite", "Heart_1", picture=ART + "packHeart.png", at=(62, middle)),
        words("Count_1", f"x{lives}", at=(150, middle), size=(120, 60), font_size=44, align="left"),
        node("sprite", "Coin_1", picture=ART + "coin.png", at=(w - 200, middle)),
        node("bitmapText", "BitmapFontLabel_1", font=COUNTER_FONT, text=str(coins), align="center",
             at=(w - 98, middle), scale=0.85),
    ])


def video_button():
    """Three lives for a video; while its cooldown runs the clock and the time show on it."""
    w, h = PACK
    middle = h / 2 + 2
    return button("Button_5", SHOP + "shipintilijia3.png", at=(PACK_X, 300), children=[
        node("sprite", "Video_1", picture=ART + "videoSign.png", at=(62, middle)),
        words("Free_1", "Free", at=(170, middle), size=(130, 60), font_size=42),
        node("sprite", "Heart_1", picture=ART + "packHeart.png", at=(w - 150, middle), scale=0.8),
        words("Count_1", "+3", at=(w - 72, middle), size=(90, 60), font_size=44),
        node("sprite", "daojishi", picture="CSBs/LevelsSceneUI/clock.png", at=(w / 2 - 40, -22),
             visible=False),
        node("bitmapText", "BitmapFontLabel_2", font=COUNTER_FONT, text="03:00", align="center",
             at=(w / 2 + 34, -22), scale=0.7, visible=False),
    ])


layout("CSBs/Shangdiantili.csb", length=CLOSE[1], root=node("node", "root", dim(OPEN, CLOSE), node(
    "panel", "Panel_1",
    board("Board_1", ART + "board.png", at=(400, 595)),
    node("sprite", "Title_1", picture=ART + "title.png", at=(400, 1045), z=2),
    close_button("Button_1", ART + "close.png", at=(672, 1030), z=3),
    node("sprite", "guan", picture=ART + "rays.png", at=(400, HEART_Y), opacity=190),
    node("sprite", "Heart_1", picture=ART + "heart.png", at=(400, HEART_Y)),
    node("bitmapText", "BitmapFontLabel_3", font=COUNTER_FONT, text="30", align="center", at=(400, HEART_Y + 6),
         scale=1.3),
    node("sprite", "jiaman",
         node("bitmapText", "BitmapFontLabel_2", font=COUNTER_FONT, text="00:00", align="center", at=(165, 36),
              scale=0.8),
         node("sprite", "man", picture="CSBs/Shangdian/yiman.png", at=(165, 36)),
         picture=ART + "plate.png", at=(400, 762)),
    *[pack(name, lives, coins, y) for name, lives, coins, y in PACKS],
    video_button(),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=OPEN, close=CLOSE)), size=DESIGN))
