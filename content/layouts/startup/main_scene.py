"""The title screen: the meadow world, the title, the friends' bubbles and the play button.

Frames 0 to 270 are the opening (the world fades up, the title drops in and bounces, the squirrel
and two friends pop up, then the bubbles, the button grows in), frames 270 to 610 the idle loop (the clouds drift,
the title breathes, the bubbles bob, the button pulses); every loop key at 610 equals its key at
270, so the loop has no seam. Below 1280 the screen shrinks the layout and shows the world
(`MainBG_1`) at twice its picture's size, so that it still fills the window; above, the world is
tall enough to reach the top."""

from layouts.kit import *

INTRO_END = 270
LOOP_END = 610
ART = "CSBs/MainScene/"
TITLE_AT = (400, 930)
PLAY_AT = (400, 185)
# The friends on the meadow (rig folder, idle animation, where it stands, its size) and the bubbles
# that float about them.
FRIENDS = [("Animations/songshu", "daiji", (400, 400), 1.6), ("Animations/PetDongHua1", "pingchang", (195, 370), 1.35),
           ("Animations/PetDongHua3", "pingchang", (610, 375), 1.35)]
BUBBLES = [("red", (110, 760)), ("blue", (690, 740)), ("yellow", (585, 735))]


def loop_sway(base: float, amount: float, ease: str = "sineInOut"):
    half = (INTRO_END + LOOP_END) // 2
    return [key(INTRO_END, base, ease), key(half, base + amount, ease), key(LOOP_END, base)]


def cloud(name: str, at, scale: float, drift: float, delay: int):
    x, y = at
    return node("sprite", name, picture=ART + "cloud.png", at=at, scale=scale, frames={
        "opacity": [key(0, 0), key(30 + delay, 0), key(90 + delay, 255)],
        "position": [key(0, (x - drift, y), "sineOut"), key(INTRO_END, (x, y), "sineInOut"),
                     key((INTRO_END + LOOP_END) // 2, (x + drift, y), "sineInOut"), key(LOOP_END, (x, y))]})


def friend(folder: str, idle: str, at, size: float, order: int):
    """A character popping up on the meadow, then idling by itself."""
    start = 110 + order * 22
    return node("skeleton", f"Friend_{order + 1}", file=f"{folder}/skeleton.json", atlas=f"{folder}/skeleton.atlas",
                animation=idle, at=at, z=5, frames={
                    "scale": [key(0, 0), key(start, 0, "backOut"), key(start + 26, size)]})


def floating_bubble(colour: str, at, order: int):
    x, y = at
    start = 150 + order * 15
    return node("sprite", f"Bubble_{order + 1}", picture=f"{ART}bubble_{colour}.png", at=at, frames={
        "scale": [key(0, 0), key(start, 0, "backOut"), key(start + 24, 1)],
        "position": [key(INTRO_END, (x, y), "sineInOut"), key(INTRO_END + 85 + order * 10, (x, y + 14), "sineInOut"),
                     key(LOOP_END, (x, y))]})


layout("CSBs/MainScene.csb", length=LOOP_END, root=node("node", "root", node(
    "panel", "Panel_1",
    node("sprite", "MainBG_1", picture=ART + "mainBG.png", at=(400, 0), anchor=(0.5, 0), scale=2, z=-10),
    cloud("Cloud_1", (190, 1130), 1.0, 40, 0),
    cloud("Cloud_2", (640, 1210), 0.8, -50, 15),
    cloud("Cloud_3", (520, 1420), 0.9, 35, 30),
    node("sprite", "Tree_1", picture=ART + "tree.png", at=(45, 520), z=2),
    node("sprite", "Tree_2", picture=ART + "blossom.png", at=(765, 490), z=2),
    node("sprite", "Bush_1", picture=ART + "bush.png", at=(120, 235), z=3),
    node("sprite", "Bush_2", picture=ART + "bush.png", at=(690, 225), z=3, flip_x=True),
    node("sprite", "Meadow_1", picture=ART + "meadow.png", at=(400, 0), anchor=(0.5, 0), z=4),
    *(friend(folder, idle, at, size, i) for i, (folder, idle, at, size) in enumerate(FRIENDS)),
    *(floating_bubble(colour, at, i) for i, (colour, at) in enumerate(BUBBLES)),
    node("sprite", "Title_1", picture=ART + "title.png", at=TITLE_AT, z=10, frames={
        "position": [key(0, (TITLE_AT[0], 1500)), key(40, (TITLE_AT[0], 1500), "bounceOut"), key(100, TITLE_AT)],
        "scale": [key(0, 1), key(100, 1, "sineOut"), key(112, (1.12, 0.88), "backOut"), key(135, 1),
                  *loop_sway(1, 0.04)]}),
    node("button", "Button_1", normal=ART + "play.png", pressed=ART + "playPressed.png", at=PLAY_AT, z=10,
         zoom_on_press=True, zoom_scale=0.1, frames={
             # Fully grown by frame 126, the 2.1 s at which the screen lets it be touched.
             "scale": [key(0, 0), key(96, 0, "backOut"), key(126, 1), key(INTRO_END, 1, "sineInOut"),
                       key(INTRO_END + 40, 1.07, "sineInOut"), key(INTRO_END + 80, 1, "sineInOut"),
                       key(INTRO_END + 120, 1.07, "sineInOut"), key(INTRO_END + 160, 1), key(LOOP_END, 1)]}),
    size=DESIGN, frames={"opacity": [key(0, 0, "sineOut"), key(30, 255)]}), size=DESIGN))
