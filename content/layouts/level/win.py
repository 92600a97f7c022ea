"""The win popup. The board pops in (frames 0 to 30); the stars then drop in one after another and
land with a squash at frames 60, 75 and 90, when their sounds play, each throwing off a burst of
little stars. The game plays 0 to 80 for one star, 0 to 100 for two and 0 to 190 for three (the
three then hop for joy); then 190 to 270 once, a glint running over the stars, and 280 to 400 as a
loop while the popup waits, the stars breathing; 420 to 440 when it closes.

The game dims the screen behind the popup, hides the stars not won, fills the labels, turns the light behind the stars and adds the
achievement panel's bar, icon and words over the task plate: the icon at (160, 620) and the words
centred on (400, 675), the bar on "Sprite_3" and the waiting chest on the hidden "Sprite_2"."""

from layouts.kit import *
import motions

ART = "CSBs/Win/"
LENGTH = 440
FONT = "fonts/COCON.OTF"
INK = "#4a2512"
BUTTON = (254, 145)  # the button pictures' box: Next's word sits in its middle
# The three stars: where they rest, their size and tilt, and the frame each one lands on.
STARS = [("startStar1_18", (268, 1048), 0.8, -14, 60),
         ("startStar3_20", (400, 1090), 1.0, 0, 75),
         ("startStar2_19", (532, 1048), 0.8, 14, 90)]
FALL = 14  # frames from the start of a star's drop to its landing


def star_keys(scale: float, rotation: float, land: int, order: int) -> dict:
    """Drops in large and clear, lands on `land` with a squash, settles; hops for joy on `hop` (the
    three-star finale); a glint grows it a little in 190-270; breathes in the 280-400 loop."""
    s = scale
    start = land - FALL
    hop = 130 + 10 * order
    glint = 190 + 20 * order
    return {
        "scale": [key(0, 0), key(start, 0, "step"), key(start + 1, 2.4 * s, "quadIn"), key(land, s, "sineOut"),
                  key(land + 4, (1.18 * s, 0.8 * s), "sineInOut"), key(land + 10, (0.95 * s, 1.05 * s), "sineOut"),
                  key(land + 16, s), key(hop, s, "sineOut"), key(hop + 10, 1.18 * s, "sineIn"), key(hop + 22, s),
                  key(glint, s, "sineOut"), key(glint + 10, 1.1 * s, "sineIn"), key(glint + 20, s),
                  key(280, s, "sineInOut"), key(340, 1.05 * s, "sineInOut"), key(400, s)],
        "opacity": [key(0, 0), key(start, 0), key(land - 6, 255)],
        "rotation": [key(0, rotation - 40), key(start, rotation - 40, "sineOut"), key(land, rotation)],
    }


def burst_keys(land: int) -> dict:
    """The little stars thrown off as a star lands: they spring out, turn and fade."""
    return {"scale": [key(0, 0), key(land, 0, "quadOut"), key(land + 12, 1.5), key(land + 20, 1.7)],
            "opacity": [key(0, 255), key(land + 8, 255, "quadIn"), key(land + 20, 0)],
            "rotation": [key(0, 0), key(land, 0, "sineOut"), key(land + 20, 60)]}


def stars():
    nodes = []
    for order, (name, at, scale, tilt, land) in enumerate(STARS):
        nodes.append(node("sprite", f"Slot_{order + 1}", picture=ART + "starEmpty.png", at=at, scale=scale,
                          rotation=tilt, z=1))
        nodes.append(node("sprite", name, picture=ART + "star.png", at=at, z=3 if order == 1 else 2,
                          frames=star_keys(scale, tilt, land, order)))
    return nodes


def little_stars():
    return [node("sprite", f"littlestar_{order + 1}", picture=ART + "twinkle.png", at=at, z=5,
                 frames=burst_keys(land))
            for order, (_, at, _, _, land) in enumerate(STARS)]


def level_box():
    return node("sprite", "ding",
                node("sprite", "Word_1", picture=ART + "levelWord.png", at=(255, 88)),
                node("bitmapText", "BitmapFontLabel_6", font="fonts/guanka.fnt", text="1", align="left",
                     anchor=(0, 0.5), at=(330, 86), scale=0.9),
                picture=ART + "ribbon.png", at=(400, 958), z=4)


def coin_reward():
    return [node("sprite", "Plate_1", picture=ART + "coinPlate.png", at=(400, 768)),
            node("sprite", "jin", picture="CSBs/LevelButtons/coin.png", at=(332, 770), scale=0.5, z=1),
            node("bitmapText", "BitmapFontLabel_12", font="fonts/guanka.fnt", text="+100", align="left",
                 anchor=(0, 0.5), at=(368, 768), scale=0.5, z=1)]


def achievement_panel():
    return [node("sprite", "Plate_2", picture=ART + "taskPlate.png", at=(400, 642)),
            node("sprite", "Sprite_3", picture=ART + "barFrame.png", at=(400, 618), z=100),
            node("bitmapText", "BitmapFontLabel_12_0", font="CSBs/CommonRecouse/fonttt.fnt", text="0/10",
                 align="center", at=(400, 620), scale=0.7, z=300),
            node("node", "Sprite_2", at=(626, 632), visible=False)]


def buttons():
    glow = node("sprite", "guang", picture="CSBs/Renwu/guang.png", at=(BUTTON[0] / 2, BUTTON[1] / 2), scale=1.3,
                z=-1)
    video = node("button", "Button_1", glow, normal=ART + "video.png", pressed=ART + "videoPressed.png",
                 at=(262, 466), z=5)
    word = node("sprite", "Next_1", picture=ART + "nextWord.png", at=(BUTTON[0] / 2, BUTTON[1] / 2 + 5))
    nxt = node("button", "Button_4", word, normal=ART + "next.png", pressed=ART + "nextPressed.png",
               at=(538, 466), z=5)
    return [video, nxt]


panel = node("panel", "Panel_1",
             node("sprite", "winbg_1", picture=ART + "board.png", at=(400, 660)),
             level_box(),
             node("text", "Score_1", text="Score", font=FONT, font_size=38, color=INK, align="center",
                  vertical_align="center", size=(300, 50), at=(400, 898), z=1),
             node("bitmapText", "BitmapFontLabel_1", font="fonts/youxifengshu.fnt", text="0", align="center",
                  at=(400, 842), scale=1.25, z=1),
             *coin_reward(), *achievement_panel(), *buttons(), *stars(),
             size=DESIGN, anchor=(0.5, 0.5), at=CENTRE,
             frames=motions.popup(open=(0, 30), close=(420, 440)))

layout("CSBs/WinLayer.csb", length=LENGTH, sheets=["CSBs/Win/WinUI.plist"], root=screen(
    node("sprite", "WinLight_12", picture=ART + "rays.png", at=(400, 1062), opacity=150),
    panel, *little_stars(), name="Panel_2", shade=False))

# The flying coins' counter: a coin and the balance on a wooden plate, placed by the game 90 points
# under the top of the screen. Its timeline is held at frame 0.
layout("CSBs/flyCoinLayer.csb", length=1, root=node("node", "root", node(
    "sprite", "Button_4",
    node("sprite", "coin_22", picture="CSBs/LevelButtons/coin.png", at=(34, 36), scale=0.62),
    node("bitmapText", "BitmapFontLabel_1", font="CSBs/CommonRecouse/fonttt.fnt", text="0", align="center",
         at=(128, 36)),
    picture=ART + "counter.png", at=(400, 1190)), size=DESIGN))
