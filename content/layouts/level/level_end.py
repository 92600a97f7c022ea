"""The popups that end a level without a win, and the pause menu: the revive offer, the lose popup,
the quit confirmation and the settings. Each board pops in and out with the shared motion over the
frame ranges its popup plays. The revive offer and the lose popup move their buttons to x 400 when
one is hidden, so their contents sit in a full-screen node that scales about the screen's middle,
where x is the screen's own."""

from layouts.kit import *
from layouts.kit import DIM_OPACITY
import motions

FONT = "fonts/COCON.OTF"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
INK = "#4a2512"
SOFT_INK = "#7e4b4d"


def shade(frames=None):
    """The dim behind a board that has no popup base under it, reaching well past the design
    screen: a layout fitted to a taller or wider window must still cover it."""
    width, height = DESIGN
    return node("panel", "Shade_1", size=(3 * width, 3 * height), at=(-width, -height), z=-1,
                background_color="#000000", background_opacity=DIM_OPACITY, frames=frames)


def contents(name: str, *children, frames):
    """A full-screen node, scaled and faded about the middle of the screen by `frames`."""
    return node("node", name, *children, size=DESIGN, anchor=(0.5, 0.5), at=CENTRE, frames=frames)


def sentence(name: str, text: str, at, size=(480, 60), font_size=34, color=SOFT_INK):
    return node("text", name, text=text, font=FONT, font_size=font_size, align="center", vertical_align="center",
                size=size, color=color, at=at)


# --- The revive offer ------------------------------------------------------------------------------
REVIVE = "CSBs/Revive/"
REVIVE_OPEN, REVIVE_CLOSE, REVIVE_GONE = (0, 30), (60, 82), (260, 285)
BUTTON_Y = 490
VIDEO_BUTTON = (236, 111)  # the orange button's picture


def video_button():
    """Five more shots for a video: its glow turns behind it, the video sign and "+5" sit on it, and
    the "or" between the two offers and the line under it go with it."""
    w, h = VIDEO_BUTTON
    return button("Button_20", REVIVE + "video.png", at=(540, BUTTON_Y), children=[
        node("sprite", "guang", picture=REVIVE + "glow.png", at=(w / 2, h / 2 + 4), z=-1, opacity=170),
        node("sprite", "vedio", picture=REVIVE + "videoSign.png", at=(70, h / 2 + 4)),
        node("bitmapText", "3", font=COUNTER_FONT, text="+5", align="center", at=(158, h / 2 + 4), scale=0.8),
        node("sprite", "btn_guang_2", picture=REVIVE + "shine.png", at=(44, h - 30), opacity=200),
        sentence("or", "or", at=(w / 2 - 140, h / 2 + 4), size=(60, 50), font_size=32),
        sentence("shipinjia5", "Watch a video", at=(w / 2, -22), size=(260, 40), font_size=26),
    ])


layout("CSBs/Shangdianfuhuo.csb", sheets=["GameUI.plist"], length=REVIVE_GONE[1], root=screen(
    shade(),
    contents("Offer_1",
             board("Board_1", REVIVE + "board.png", at=(400, 650)),
             node("sprite", "Title_1", picture=REVIVE + "title.png", at=(400, 935), z=2),
             close_button("Button_1", REVIVE + "close.png", at=(684, 915), z=3),
             node("sprite", "Plate_1", picture=REVIVE + "plate.png", at=(400, 748)),
             node("sprite", "Shots_1", picture="add3Ball.png", at=(214, 752), scale=0.8),
             sentence("jia10", "+10 Shots", at=(395, 746), size=(300, 70), font_size=52, color=INK),
             sentence("Text_1", "Keep playing?", at=(400, 620), size=(480, 56), font_size=38),
             button("Button_2", REVIVE + "diamonds.png", at=(260, BUTTON_Y)),
             video_button(),
             button("Button_2_0", REVIVE + "free.png", at=(400, BUTTON_Y)),
             frames=motions.popup(open=REVIVE_OPEN, close=REVIVE_CLOSE)),
    shade=False))


# --- The lose popup ----------------------------------------------------------------------------------
LOSE = "CSBs/Lose/"
LOSE_OPEN, LOSE_LOOP = (0, 45), (45, 160)


def weeping_heart():
    """The broken heart rocks gently and sheds a tear from each side, over and over."""
    x, y = 400, 770
    rock = {"rotation": [key(LOSE_LOOP[0], 0, "sineInOut"), key(75, -5, "sineInOut"), key(130, 5, "sineInOut"),
                         key(LOSE_LOOP[1], 0)]}
    tears = []
    for i, (dx, start) in enumerate(((-46, 60), (46, 100))):
        fall = start + 40
        tears.append(node("sprite", f"Tear_{i + 1}", picture=LOSE + "tear.png", at=(85 + dx, 60), frames={
            "position": [key(0, (85 + dx, 60)), key(start, (85 + dx, 60), "quadIn"), key(fall, (85 + dx, -10))],
            "opacity": [key(0, 0), key(start, 0), key(start + 4, 255), key(fall - 8, 255), key(fall, 0)],
        }))
    return node("sprite", "Heart_1", *tears, picture=LOSE + "heart.png", at=(x, y), frames=[
        {"scale": [key(0, 0), key(18, 0, "backOut"), key(34, 1)]}, rock])


layout("CSBs/defeltLayer.csb", length=LOSE_LOOP[1], root=screen(
    contents("Lose_1",
             board("Board_1", LOSE + "board.png", at=(400, 650)),
             node("sprite", "Title_1", picture=LOSE + "title.png", at=(400, 915), z=2),
             close_button("Button_1", LOSE + "close.png", at=(672, 900), z=3),
             weeping_heart(),
             sentence("Text_1", "Out of shots!", at=(400, 630), size=(480, 56), font_size=38, color=INK),
             button("Button_4", LOSE + "retry.png", at=(260, 500)),
             button("Button_5", LOSE + "video.png", at=(540, 500), children=[
                 node("sprite", "guang", picture=LOSE + "glow.png", at=(118, 60), z=-1, opacity=170)]),
             frames=motions.popup(open=LOSE_OPEN)),
    shade=False))


# --- The quit confirmation ---------------------------------------------------------------------------
QUIT = "CSBs/Quit/"
QUIT_OPEN, QUIT_CLOSE = (0, 25), (60, 85)
QUIT_BOARD = (586, 478)

layout("CSBs/Jixutuichu.csb", length=QUIT_CLOSE[1], root=screen(
    board("Board_1", QUIT + "board.png", at=(400, 640), frames=motions.popup(open=QUIT_OPEN, close=QUIT_CLOSE),
          children=[
              node("sprite", "Title_1", picture=QUIT + "title.png", at=(QUIT_BOARD[0] / 2, QUIT_BOARD[1] - 10), z=2),
              node("sprite", "Heart_1", picture=QUIT + "heart.png", at=(QUIT_BOARD[0] / 2, 318)),
              sentence("Text_1", "Leave now and this try is lost.", at=(QUIT_BOARD[0] / 2, 222), size=(500, 56),
                       font_size=32),
              button("Button_2", QUIT + "continue.png", at=(160, 122)),
              button("Button_2_0", QUIT + "quit.png", at=(QUIT_BOARD[0] - 160, 122)),
          ]),
    shade=False))


# --- The settings and pause menu ---------------------------------------------------------------------
SETTINGS = "CSBs/SetResouce/"
SET_OPEN, SET_CLOSE = (0, 25), (60, 85)
SET_BOARD = (566, 638)

# The popup shrinks the whole layout to the window's height about its middle, so its root is
# anchored there.
layout("CSBs/setLayer.csb", length=SET_CLOSE[1], root=node("node", "root", node(
    "panel", "Panel_2",
    board("Board_1", SETTINGS + "board.png", at=(400, 640), frames=motions.popup(open=SET_OPEN, close=SET_CLOSE),
          children=[
              node("sprite", "Title_1", picture=SETTINGS + "title.png", at=(SET_BOARD[0] / 2, SET_BOARD[1] - 10),
                   z=2),
              button("Button_10_0", SETTINGS + "setMusic.png", at=(SET_BOARD[0] / 2 - 100, 456)),
              button("Button_10_1", SETTINGS + "setSound.png", at=(SET_BOARD[0] / 2 + 100, 456)),
              sentence("Music_1", "Music", at=(SET_BOARD[0] / 2 - 100, 368), size=(180, 44), font_size=30),
              sentence("Sound_1", "Sound", at=(SET_BOARD[0] / 2 + 100, 368), size=(180, 44), font_size=30),
              button("Button_1", SETTINGS + "resume.png", at=(SET_BOARD[0] / 2, 250)),
              button("Button_10", SETTINGS + "home.png", at=(SET_BOARD[0] / 2, 122)),
          ]),
    size=DESIGN, touch_enabled=True), size=DESIGN, anchor=(0.5, 0.5), at=CENTRE))
