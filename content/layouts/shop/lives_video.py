"""The diamond video popup: the board pops in over frames 0 to 55 and out over 80 to 100, with the
heap of five diamonds on its turning light and the video button below."""

from layouts.kit import *
import motions

ART = "CSBs/Guanggao_video/"
FONT = "fonts/COCON.OTF"
OPEN, CLOSE = (0, 55), (80, 100)
PILE_Y = 720

layout("CSBs/Guanggao_video.csb", length=CLOSE[1], root=node("node", "root", dim(OPEN, CLOSE), node(
    "panel", "Panel_1",
    board("Board_1", ART + "board.png", at=(400, 640)),
    node("sprite", "Title_1", picture=ART + "title.png", at=(400, 950), z=2),
    close_button("guanbi", ART + "close.png", at=(668, 930), z=3),
    node("sprite", "guang", picture=ART + "rays.png", at=(400, PILE_Y), opacity=170, frames={
        "rotation": [key(0, 0), key(CLOSE[1], 120)]}),
    node("sprite", "Pile_1", picture=ART + "pile.png", at=(400, PILE_Y)),
    node("bitmapText", "Count_1", font="fonts/guanka.fnt", text="+5", align="center", at=(400, PILE_Y - 110)),
    node("text", "Text_1", text="Watch a video for 5 diamonds", font=FONT, font_size=32, align="center",
         vertical_align="center", size=(480, 50), color="#7e4b4d", at=(400, 530)),
    button("Button_1", ART + "watchLater.png", at=(400, 425)),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=OPEN, close=CLOSE)), size=DESIGN))
