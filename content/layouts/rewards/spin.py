"""The slot machine and its no-prize panel.

The machine pops in over frames 0 to 15, then its bulbs blink and the light behind its star turns
over the loop 15 to 130. The three reel panels clip their strips of icons (put on by the game) to a
window whose middle line, 120 points up each panel, is where a stopped reel shows its result. Under
the reels a table tells what a pair and a triple of each symbol pay; the spin button's grey face
carries the countdown to the next free spin. The no-prize panel pops in over frames 0 to 37."""

from layouts.kit import *
import motions

ART = "CSBs/Laohuji/"
MISS = "CSBs/no_gift/"
FONT = "fonts/COCON.OTF"
COUNT_FONT = "CSBs/CommonRecouse/fonttt.fnt"
OPEN, LOOP_END = (0, 15), 130
MACHINE_AT = (400, 620)
REEL = (150, 240)
REEL_GAP = 170
REELS_Y = 660  # the middle of the reel window: each panel's result line
TABLE_Y = 440
BUTTON_Y = 292
BLINK = 12  # frames between two blinks of the bulbs

# What a pair and a triple of each symbol pay, as the game pays them, with the symbol's frame.
PRIZES = [("zuanshi.png", "5", "15"), ("zha.png", "1", "3"), ("Coin.png", "500", "1500"), ("spinHeart.png", "5", "15")]


def blink(lit_first: bool) -> dict:
    """Bulbs that go on and off in turn over the loop."""
    keys, lit, frame = [], lit_first, OPEN[1]
    while frame <= LOOP_END:
        keys.append(key(frame, 255 if lit else 70))
        lit = not lit
        frame += BLINK
    return {"opacity": keys + [key(LOOP_END, 255 if lit_first else 70)]}


def reel(index: int):
    """Reel `index` (0 to 2), left to right."""
    x = MACHINE_AT[0] + (index - 1) * REEL_GAP
    return node("panel", f"Panel_{index + 2}", size=REEL, anchor=(0, 0), at=(x - REEL[0] / 2, REELS_Y - REEL[1] / 2),
                clip=True, background_image=ART + "reel.png", z=2)


def prize_column(index: int, frame: str, pair: str, triple: str):
    x = 132 * index + 72
    return node("node", f"Prize_{index + 1}",
                node("sprite", "Icon_1", picture=frame, at=(0, 22), scale=0.5),
                node("text", "Pair_1", text=f"x2  {pair}", font=FONT, font_size=22, align="center",
                     vertical_align="center", size=(130, 28), color="#7e4b4d", at=(0, -22)),
                node("text", "Triple_1", text=f"x3  {triple}", font=FONT, font_size=22, align="center",
                     vertical_align="center", size=(130, 28), color="#b0401e", at=(0, -46)),
                at=(x, 82))


layout("CSBs/Laohuji.csb", sheets=["GameUI.plist"], length=LOOP_END, root=node("node", "root", dim(OPEN), node(
    "panel", "Panel_1",
    node("sprite", "Shadow_1", picture=ART + "shadow.png", at=(400, 214), z=-1),
    node("sprite", "guang", picture=ART + "rays.png", at=(400, 900), opacity=200, frames={
        "rotation": [key(OPEN[1], 0), key(LOOP_END, 30)]}),
    node("sprite", "Machine_1", picture=ART + "machine.png", at=MACHINE_AT),
    node("sprite", "Lever_1", picture=ART + "lever.png", at=(738, 640), z=-1),
    node("sprite", "Lights_1", picture=ART + "lightsA.png", at=MACHINE_AT, z=1, frames=blink(True)),
    node("sprite", "Lights_2", picture=ART + "lightsB.png", at=MACHINE_AT, z=1, frames=blink(False)),
    reel(0), reel(1), reel(2),
    node("sprite", "Glass_1", picture=ART + "glass.png", at=(400, REELS_Y), z=3),
    node("sprite", "Table_1", *[prize_column(i, *p) for i, p in enumerate(PRIZES)],
         picture=ART + "table.png", at=(400, TABLE_Y), z=2),
    node("sprite", "Title_1", picture=ART + "title.png", at=(400, 1050), z=4),
    close_button("Button_5", ART + "close.png", at=(692, 1006), z=5),
    button("Button_1", ART + "spin.png", at=(400, BUTTON_Y), disabled=ART + "spinWait.png", z=4),
    node("bitmapText", "BitmapFontLabel_1", font=COUNT_FONT, text="20:00", align="center", at=(440, BUTTON_Y + 8),
         z=5),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=OPEN)), size=DESIGN))

NO_GIFT = (720, 1280)
PANEL_AT = (360, 640)

layout("CSBs/no_gift.csb", length=37, root=node("node", "root", node(
    "panel", "Panel_1",
    board("Board_1", MISS + "board.png", at=(360, 620)),
    node("sprite", "Title_1", picture=MISS + "title.png", at=(360, 930), z=2),
    node("sprite", "Miss_1", picture=MISS + "miss.png", at=(360, 790)),
    node("text", "Text_1", text="Watch a video for one more spin.\nIt always wins!", font=FONT, font_size=32,
         align="center", vertical_align="center", size=(460, 96), color="#7e4b4d", at=(360, 660)),
    button("Button_2", MISS + "video.png", at=(360, 530), children=[
        node("sprite", "guang_6", picture=MISS + "rays.png", at=(162, 62), z=-1, opacity=190)]),
    button("Button_3", MISS + "later.png", at=(360, 410)),
    size=NO_GIFT, anchor=(0.5, 0.5), at=PANEL_AT, frames=motions.popup(open=(0, 37))),
    dim((0, 12)), size=NO_GIFT))
