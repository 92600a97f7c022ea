"""The world map's level button: the plain look (a face with the number and three stars), the
current-level looks of the three families (a brighter face with the pet's portrait above it) and
the star overlay played on a face when a level is won.

The face stands at 0.8 in the button (its press sets it there again) and the nodes on it are placed
from its bottom-left corner (its pictures are 155 x 140); the button stands on its road point with
the face's bottom there. Timeline ranges the game plays:
- plain: frame 0 at rest; 300-325 the pop-in (also played on the current looks, by name);
- current looks: 250-265 the arrival, 30-90 the idle loop, 280-295 the bow-out before the plain
  look comes back;
- star overlay: 0-135, the stars land on the face at 1.0, 1.5 and 2.0 s (frames 60, 90, 120), when
  the game plays their sounds."""

from layouts.kit import key, layout, node

FACE = (155, 140)
FACE_SCALE = 0.8
FACE_AT = (0, FACE[1] * FACE_SCALE / 2)
NUMBER_AT = (78, 78)
STAR_SLOTS = [(35, 130), (78, 148), (120, 130)]  # stars 1, 2, 3 along an arc over the face
STAR_SCALES = [0.9, 1.05, 0.9]
NUMBER_FONT = "CSBs/LevelButtons/levelNumber.fnt"
ART = "CSBs/LevelButtons/"
PORTRAIT_AT = (78, 200)

F = FACE_SCALE
POP_IN = {
    "scale": [key(0, F, "step"), key(300, 0.2 * F, "backOut"), key(325, F)],
    "opacity": [key(0, 255, "step"), key(300, 0), key(306, 255)],
}


def number():
    return node("bitmapText", "BitmapFontLabel_1", font=NUMBER_FONT, text="1", align="center", at=NUMBER_AT)


def plain():
    stars = [node("sprite", f"starNone_{38 + i}", picture=ART + "starNone.png", at=at, scale=STAR_SCALES[i])
             for i, at in enumerate(STAR_SLOTS)]
    return node("node", "root", node("button", "Button_40", number(), *stars, normal=ART + "levelsMain.png",
                                     scale=F, at=FACE_AT, frames=POP_IN))


def current(face: str):
    """A current-level look: the face breathes and the portrait bobs above it in the idle loop."""
    face_keys = {
        "scale": [key(0, F, "step"), key(30, F, "sineInOut"), key(60, 1.07 * F, "sineInOut"), key(90, F, "step"),
                  key(250, 0.3 * F, "backOut"), key(265, F, "step"), key(280, F, "quadOut"),
                  key(287, 1.15 * F, "quadIn"), key(295, 0.95 * F), key(300, 0.2 * F, "backOut"), key(325, F)],
        "opacity": [key(0, 255, "step"), key(300, 0), key(306, 255)],
    }
    rest, high = PORTRAIT_AT, (PORTRAIT_AT[0], PORTRAIT_AT[1] + 15)
    portrait_keys = {
        "position": [key(30, rest, "sineInOut"), key(60, high, "sineInOut"), key(90, rest, "step"),
                     key(250, (rest[0], rest[1] + 75), "backOut"), key(265, rest, "step"), key(280, rest, "quadIn"),
                     key(295, (rest[0], rest[1] + 90))],
        "opacity": [key(0, 255, "step"), key(250, 0), key(256, 255, "step"), key(280, 255), key(295, 0)],
    }
    halo_keys = {
        "scale": [key(30, 1, "sineInOut"), key(60, 1.18, "sineInOut"), key(90, 1)],
        "opacity": [key(30, 150, "sineInOut"), key(60, 60, "sineInOut"), key(90, 150, "step"), key(250, 0),
                    key(265, 150, "step"), key(280, 150), key(295, 0)],
    }
    return node("node", "root",
                node("sprite", "Halo_1", picture=ART + "currentHalo.png", at=(0, 30), frames=halo_keys),
                node("button", "Button_40", number(),
                     node("sprite", "feather_37", picture="users.png", at=PORTRAIT_AT, z=5, frames=portrait_keys),
                     normal=ART + face, scale=F, at=FACE_AT, swallow_touches=False, frames=face_keys))


def star_overlay():
    """Three gold stars that drop from above, spinning, onto the star slots of the face."""
    stars = []
    for i, lands in ((0, 60), (1, 120), (2, 90)):
        x, y = STAR_SLOTS[i]
        size = STAR_SCALES[i]
        stars.append(node("sprite", f"star_1_{i}", picture="star.png", at=(x, y), frames={
            "position": [key(lands - 30, (x, y + 200), "quadIn"), key(lands, (x, y))],
            "scale": [key(0, 0, "step"), key(lands - 30, 2.4 * size, "quadIn"), key(lands, size, "backOut"),
                      key(lands + 8, 1.2 * size, "quadOut"), key(lands + 15, size)],
            "rotation": [key(lands - 30, -200, "quadOut"), key(lands, 0)],
            "opacity": [key(0, 0, "step"), key(lands - 30, 0), key(lands - 22, 255)],
        }))
    return node("node", "root", node("node", "Node_1", *stars))


layout("CSBs/LevelButton_125.csb", length=325, root=plain())
for file, face in (("125", "levelsCurrent.png"), ("3", "levelsCurrent3.png"), ("4", "levelsCurrent4.png")):
    layout(f"CSBs/LevelButton_{file}danqian.csb", length=325, root=current(face))
layout("CSBs/LevelStarAction.csb", length=135, root=star_overlay())
