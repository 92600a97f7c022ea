"""The pre-level prop purchase: the board pops in over frames 0 to 30 and out over 60 to 82. The
popup puts the prop it sells on the light under the ribbon, its description below and a small one
at the head of each pack's row; each row holds the pack's size, the full price struck through for
the larger packs, and the buy button with the currencies' icons and the price, which the popup
sets."""

from layouts.kit import *
import motions

ART = "CSBs/Shangdianfuzhudaoju/"
FONT = "fonts/COCON.OTF"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
OPEN, CLOSE = (0, 30), (60, 82)
BUY = (230, 96)
BUY_X = 565

# The packs' buttons, units and rows; the popup puts the prop's icon at x 200 of each row.
PACKS = (("Button_2", 1, 645), ("Button_3", 3, 500), ("Button_4", 9, 360))


def pack(name: str, units: int, y: float):
    w, h = BUY
    middle = h / 2 + 2
    on_button = [
        node("sprite", "zuan", picture=ART + "diamond.png", at=(46, middle)),
        node("sprite", "jinbi_0", picture=ART + "coin.png", at=(46, middle)),
        node("bitmapText", "BitmapFontLabel_1", font=COUNTER_FONT, text="0", align="center", at=(140, middle),
             scale=0.85),
    ]
    if units > 1:
        full_at = (-82, middle)
        on_button += [
            node("bitmapText", "BitmapFontLabel_1_0", font=COUNTER_FONT, text="0", align="center", at=full_at,
                 scale=0.6, color="#a0734f"),
            node("sprite", "Strike_1", picture=ART + "strike.png", at=full_at),
        ]
    return [
        node("sprite", f"Row_{units}", picture=ART + "row.png", at=(400, y)),
        node("text", f"Units_{units}", text=f"x{units}", font=FONT, font_size=44, align="left",
             vertical_align="center", size=(110, 60), color="#4a2512", at=(310, y)),
        button(name, ART + "buy.png", pressed=ART + "buyPressed.png", at=(BUY_X, y), children=on_button),
    ]


layout("CSBs/Shangdianfuzhudaoju.csb", sheets=["GameUI.plist", ART + "inform.plist"], length=CLOSE[1],
       root=node("node", "root", dim(OPEN, CLOSE), node(
           "panel", "Panel_1",
           board("Board_1", ART + "board.png", at=(400, 675)),
           node("sprite", "Title_1", picture=ART + "title.png", at=(400, 1090), z=2),
           close_button("Button_1", ART + "close.png", at=(690, 1070), z=3),
           node("sprite", "guan", picture=ART + "rays.png", at=(400, 925), opacity=190),
           *[piece for name, units, y in PACKS for piece in pack(name, units, y)],
           size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=OPEN, close=CLOSE)),
           size=DESIGN))
