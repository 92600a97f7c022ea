"""The popup through which a level is entered: the level ribbon over the board, the goal, the four
prop sockets, the pet carousel and the Play buttons. The whole popup pops in over frames 10 to 65
and, when lives are short, shrinks away over 260 to 285; its close button scales it out by code."""

from layouts.kit import *
import motions

ART = "CSBs/StartScene/"
FONT = "fonts/COCON.OTF"
COUNT_FONT = "fonts/daoju.fnt"
BOARD = (720, 900)
TOP = 1100  # the board hangs from here
OPEN, GONE = (10, 65), (260, 285)
SLOT_Y = 590
SLOT_XS = (135, 285, 435, 585)
MARK = (100, 98)  # the count, or the buy or taken mark, on the prop's upper right
PROP_PICTURES = ("prop3Change.png", "propBomb.png", "propTen.png", "propColour.png")
CAROUSEL = (360, 350)
PAGE = (440, 240)
PAGES = ("Panel_2", "Panel_2_0", "Panel_2_1", "Panel_2_2", "Panel_2_3", "Panel_2_3_0")
PLAY_Y = 118


def slot(index: int):
    """A socket (the frame, with its lock) and the prop's button on it, with the buy mark, the
    taken mark and the count."""
    x = SLOT_XS[index]
    frame_name = f"Button_{6 + index}"
    button_name = "Button_2" + "_0" * index
    frame = node("button", frame_name, node("sprite", "ju1", picture=ART + "ju1.png", at=(66, 70)),
                 normal=ART + "socket.png", at=(x, SLOT_Y), tag=300 + index)
    prop = node("button", button_name,
                node("sprite", "Sprite_9", picture=ART + "buy.png", at=MARK, tag=100 + index),
                node("sprite", "Sprite_10", picture=ART + "taken.png", at=MARK, tag=200 + index,
                     visible=False),
                node("bitmapText", "BitmapFontLabel_1", font=COUNT_FONT, text="0", align="center", at=MARK,
                     scale=1.2),
                normal=ART + PROP_PICTURES[index], at=(x, SLOT_Y + 4), tag=index, z=1, zoom_on_press=True,
                zoom_scale=0.1)
    return [frame, prop]


def page(index: int):
    """A carousel page: the lock of a pet not yet had and its tag; the game adds the pet."""
    w, h = PAGE
    holder = node("node", "Node_1",
                  node("sprite", "tusuo_1", picture=ART + "tusuo.png", at=(w / 2, 130)),
                  node("button", "tishi", normal=ART + "getPet.png", at=(w / 2 + 150, 40), tag=101 + index, z=2,
                       zoom_on_press=True, zoom_scale=0.1))
    return node("panel", PAGES[index], holder, size=PAGE, touch_enabled=True, swallow_touches=False,
                tag=1 + index)


def carousel():
    x, y = CAROUSEL
    w, h = PAGE
    return [
        node("sprite", "Stage_1", picture=ART + "petStage.png", at=(x, y)),
        node("pageView", "PageView_1", *[page(i) for i in range(len(PAGES))], size=PAGE,
             at=(x - w / 2, y - h / 2 - 5), direction="horizontal", clip=True),
        button("zuo", ART + "arrow.png", at=(x - 295, y)),
        button("you", ART + "arrow.png", at=(x + 295, y), scale=[-1, 1]),
    ]


def play_buttons():
    w, h = 250, 106
    return [
        button("Button_4", ART + "play.png", pressed=ART + "playPressed.png", at=(490, PLAY_Y), children=[
            node("sprite", "Play_7", picture=ART + "playWord.png", at=(w / 2 + 2, h / 2 + 8)),
        ]),
        button("Button_4_0", ART + "video.png", pressed=ART + "videoPressed.png", at=(230, PLAY_Y), children=[
            node("sprite", "guang", picture=ART + "glow.png", at=(w / 2, h / 2 + 4), z=-1, opacity=160),
        ]),
    ]


board_children = [
    node("sprite", "Sprite_3", picture=ART + "Get-Water.png", at=(360, 760)),
    node("sprite", "Take_1", picture=ART + "takeWord.png", at=(360, 675)),
    *[piece for i in range(4) for piece in slot(i)],
    *carousel(),
    *play_buttons(),
]

layout("CSBs/StartLayer.csb", length=GONE[1], root=node("node", "root", node(
    "panel", "Panel_1",
    board("stepmain_1", ART + "startBG.png", at=(400, TOP), anchor=(0.5, 1), children=board_children),
    node("sprite", "Sprite_2", picture=ART + "caidaitou.png", at=(400, TOP + 10), z=2),
    node("sprite", "Level_1", picture=ART + "levelWord.png", at=(350, TOP + 22), z=3),
    node("bitmapText", "BitmapFontLabel_5", font="fonts/guanka.fnt", text="1", align="center", at=(480, TOP + 22),
         z=3),
    node("sprite", "Hard_16", picture=ART + "hard.png", at=(400, TOP + 92), z=3),
    close_button("Button_1", "CSBs/StepRecouse/stepClose.png", at=(715, TOP - 10), z=4),
    size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=motions.popup(open=OPEN, close=GONE)), size=DESIGN))
