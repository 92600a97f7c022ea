"""The star milestones of a map page: the board pops in over frames 0 to 30 and out over 60 to 82.
Under the ribbon a plate holds the page's name ("guan" to "guan_5", one a page for the first seven);
beside the big star with the page's stars ("BitmapFontLabel_2_0") the bar "LoadingBar_1" fills
to 120 with its count "BitmapFontLabel_3". The three milestones "k", "k_0" and "k_1" of 40, 80
and 120 stars each hold the stars against the target ("BitmapFontLabel_2"), the nine reward icons
"jiangpin" to "jiangpin_7" on their light with the count "BitmapFontLabel_4", the claim button
"Button_2", the stamp "yilin" and the veil "hei" of a milestone not reached; the popup shows the
ones that apply."""

from layouts.kit import *
import motions

ART = "CSBs/chengjiuxingxing/"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
OPEN, CLOSE = (0, 30), (60, 82)
ROW = (590, 160)
BAR = (380, 44)

# By reward index: the icon node and its picture, a GameUI frame or a prop's own picture.
ICONS = (("jiangpin", "Coin.png", 1.0), ("jiangpin_0", "caiqiu.png", 1.0), ("jiangpin_1", "jia10.png", 1.0),
         ("jiangpin_2", "sanqiu.png", 1.0), ("jiangpin_3", "zha.png", 1.0), ("jiangpin_4", "Vine.png", 0.95),
         ("jiangpin_5", "Bomb.png", 0.95), ("jiangpin_6", "spinHeart.png", 1.0), ("jiangpin_7", "zuanshi.png", 1.0))
MILESTONES = (("k", 740), ("k_0", 565), ("k_1", 390))
PAGE_TITLES = ("guan", "guan_0", "guan_1", "guan_2", "guan_3", "guan_4", "guan_5")


def milestone(name: str, y: float):
    w, h = ROW
    middle = h / 2
    return node(
        "sprite", name,
        node("sprite", "Star_1", picture=ART + "smallStar.png", at=(64, middle + 22)),
        node("bitmapText", "BitmapFontLabel_2", font=COUNTER_FONT, text="0/40", align="center",
             at=(64, middle - 30), scale=0.7),
        node("sprite", "Light_1", picture=ART + "light.png", at=(205, middle)),
        *[node("sprite", icon, picture=picture, at=(205, middle + 4), scale=scale) for icon, picture, scale in ICONS],
        node("bitmapText", "BitmapFontLabel_4", font=COUNTER_FONT, text="x0", align="left", at=(282, middle - 4),
             scale=0.9),
        node("sprite", "hei", node("sprite", "Lock_1", picture="Lock.png", at=(w - 100, middle), scale=1.1),
             picture=ART + "veil.png", at=(w / 2, middle), z=5),
        button("Button_2", ART + "claim.png", pressed=ART + "claimPressed.png", disabled=ART + "claimWaiting.png",
               at=(w - 100, middle + 4), z=3),
        node("sprite", "yilin", picture=ART + "claimed.png", at=(w - 100, middle + 4), z=3, rotation=-12),
        picture=ART + "row.png", at=(400, y))


layout("CSBs/chengjiuxingxing.csb", sheets=["GameUI.plist"], length=CLOSE[1],
       root=node("node", "root", dim(OPEN, CLOSE), node(
           "panel", "Panel_1",
           board("Board_1", ART + "board.png", at=(400, 660)),
           node("sprite", "Title_1", picture=ART + "title.png", at=(400, 1100), z=2),
           close_button("Button_1", ART + "close.png", at=(700, 1085), z=3),
           node("sprite", "ShopBan_16_1",
                *[node("sprite", title, picture=ART + f"page{i + 1}.png", at=(165, 31))
                  for i, title in enumerate(PAGE_TITLES)],
                picture=ART + "plate.png", at=(400, 1010)),
           node("sprite", "Rays_1", picture=ART + "rays.png", at=(190, 900)),
           node("sprite", "Star_1",
                node("bitmapText", "BitmapFontLabel_2_0", font=COUNTER_FONT, text="0", align="center", at=(59, 54),
                     scale=0.8),
                picture=ART + "star.png", at=(190, 900)),
           node("sprite", "Bar_1",
               node("loadingBar", "LoadingBar_1", picture=ART + "barFill.png", percent=0, direction="left",
                    at=(BAR[0] / 2, BAR[1] / 2)),
               node("bitmapText", "BitmapFontLabel_3", font=COUNTER_FONT, text="0/120", align="center",
                    at=(BAR[0] / 2, BAR[1] / 2), scale=0.8, z=2),
               picture=ART + "barFrame.png", at=(470, 900)),
           *[milestone(name, y) for name, y in MILESTONES],
           size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=OPEN, close=CLOSE)),
           size=DESIGN))
