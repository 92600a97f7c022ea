"""The squirrel at the launcher (`Animations/songshu`), holding the slingshot whose pouch is the
ball's place: the game puts the ball 50 points right of and above the rig's origin."""

from baker.stages.cast.declare import skeleton
from baker.stages.pictures.art import ROUND, el, group

from cast.common.faces import Eyes, brows, cheeks, mouth, tears
from cast.common.paint import edge, falling, lit, shape, shine
from cast.common.rigging import Rig, blink, breathe, cycle, grounded, hops, sway

FUR = "#e8802e"
CREAM = "#ffe9c4"
SCARF = "#2b8cf2"
WOOD = "#c9843f"
LINE = "#6b2f0e"  # the fur's deep shade

# Drawn around the body's centre; the ball sits at (78, -52) of the drawing.
rig = Rig("songshu", origin=(28, -2))
grounded(rig, (6, 106), 200)
rig.bone("root", at=(2, 104))
rig.bone("body", "root", at=(2, 100))
rig.bone("tail", "body", at=(-22, 76))
rig.bone("tailTip", "tail", at=(-98, -40))
rig.bone("head", "body", at=(2, 14))
rig.bone("earL", "head", at=(-24, -56))
rig.bone("earR", "head", at=(26, -58))
rig.bone("arm", "body", at=(30, 30))
rig.bone("sling", "arm", at=(84, 40))

fur = dict(stroke=LINE, stroke_width=5, **ROUND)
rig.slot("tail", "tail", group(
    el("path", d="M-22 78C-110 84-132 10-100-34C-96-40-94-46-96-50L-60-30C-56 0-40 30-10 50Z",
       fill=falling("#ff9a40", 0.35), **fur),
    el("path", d="M-44 56C-92 46-96 4-76-30", fill="none", stroke="#ffd9a1", stroke_width=11, opacity=0.75, **ROUND)),
    (-135, -60, 0, 90))
rig.slot("tailTip", "tailTip", group(
    el("path", d="M-100-34C-84-58-100-70-118-66C-100-112-28-98-30-34C-40-30-80-26-100-34Z",
       fill=falling("#ff9a40", 0.25), **fur),
    el("path", d="M-100-78C-82-92-58-90-46-72", fill="none", stroke="#ffd9a1", stroke_width=9, opacity=0.7, **ROUND)),
    (-125, -110, -20, -20))
rig.slot("feet", "root", "".join(
    el("ellipse", cx=x, cy=94, rx=24, ry=11, fill=falling("#e08040"), stroke=LINE, stroke_width=4, **ROUND)
    for x in (-18, 28)), (-46, 80, 56, 108))
rig.slot("body", "body", group(
    el("ellipse", cx=2, cy=48, rx=44, ry=47, fill=lit(FUR), **fur),
    el("ellipse", cx=10, cy=56, rx=26, ry=32, fill=CREAM)), (-46, -2, 50, 98))
rig.slot("arm", "arm", group(
    el("path", d="M30 28Q56 50 80 40", fill="none", stroke=LINE, stroke_width=22, **ROUND),
    el("path", d="M30 28Q56 50 80 40", fill="none", stroke=FUR, stroke_width=13, **ROUND)), (14, 14, 96, 56))
ear = lambda d, inner: group(el("path", d=d, fill=lit(FUR), **fur), el("path", d=inner, fill="#ffb8a1"))  # noqa: E731
rig.slot("earL", "earL", ear("M-40-44C-54-84-34-100-26-102C-12-84-6-72-8-58Z", "M-32-58Q-36-80-27-88Q-18-74-18-62Z"),
         (-56, -106, -4, -40))
rig.slot("earR", "earR", ear("M10-60C12-84 26-98 36-100C46-84 46-62 38-44Z", "M20-62Q24-80 33-86Q38-72 33-56Z"),
         (6, -104, 48, -40))
rig.slot("head", "head", group(
    el("ellipse", cx=0, cy=-20, rx=52, ry=45, fill=lit(FUR), **fur),
    el("path", d="M-40-4Q-20-20 6-12Q30-22 46-6Q34 22 4 22Q-28 22-40-4Z", fill=CREAM),
    shine(-24, -48, 18, 9, opacity=0.55),
    el("ellipse", cx=7, cy=-10, rx=7, ry=5, fill="#3a1a0a"),
    el("ellipse", cx=5, cy=-12, rx=2.2, ry=1.4, fill="#fff", opacity=0.7)), (-56, -68, 56, 28))
rig.slot("cheeks", "head", cheeks(-30, 40, -5, 8), (-40, -12, 50, 2))
eyes = Eyes(-14, 25, -28, 12, 13.8, FUR, right_scale=0.92)
rig.slot("eyes", "head", {"eyes": eyes.open(), "eyes_shut": eyes.shut(), "eyes_happy": eyes.happy(),
                          "eyes_worried": eyes.worried(), "eyes_aim": eyes.aiming(), "eyes_wide": eyes.wide(),
                          "eyes_cry": eyes.squeezed()}, (-30, -46, 40, -10))
rig.slot("brows", "head", {"brows": brows(-14, 25, -48, 16, FUR), "brows_worried": brows(-14, 25, -47, 16, FUR, "worried"),
                           "brows_cross": brows(-14, 25, -46, 16, FUR, "cross"),
                           "brows_sad": brows(-14, 25, -46, 16, FUR, "sad")}, (-28, -60, 40, -34))
tooth = el("rect", x=2, y=1, width=11, height=9, rx=2, fill="#fff", stroke=LINE, stroke_width=2)
rig.slot("mouth", "head", {
    "mouth": group(tooth, el("path", d="M-8-1Q0 6 7-2Q14 6 22-1", fill="none", stroke=LINE, stroke_width=3, **ROUND)),
    "mouth_grin": mouth(7, 0, 30, FUR, "grin"), "mouth_o": mouth(7, 1, 22, FUR, "o"),
    "mouth_tongue": mouth(7, 0, 24, FUR, "tongue"), "mouth_wobble": group(tooth, mouth(7, -1, 26, FUR, "wobble")),
    "mouth_wail": mouth(7, 2, 32, FUR, "wail")}, (-14, -10, 28, 22))
rig.slot("tears", "head", {"tears": tears(-28, 38, -22, 30), "tears2": tears(-28, 38, -22, 44)},
         (-40, -26, 50, 34), shown=None)
rig.slot("scarf", "body", group(
    el("path", d="M-34 18Q2 38 38 17L34 32Q0 48-32 32Z", fill=falling(SCARF, 0.35), stroke=edge(SCARF),
       stroke_width=4, **ROUND),
    el("path", d="M20 30L30 54L40 50L34 28Z", fill=falling(SCARF, 0.2), stroke=edge(SCARF), stroke_width=3.5, **ROUND)),
    (-38, 12, 44, 58))
# The slingshot: a forked stick; the band runs between the prong tips behind the ball.
fork = "M86 68V12M86 14Q50 0 50-42M86 14Q116 0 112-42"
rig.slot("sling", "sling", group(
    el("path", d="M50-42Q80-20 112-42", fill="none", stroke="#7a3b1c", stroke_width=5, **ROUND),
    el("path", d=fork, fill="none", stroke="#4a2512", stroke_width=20, **ROUND),
    el("path", d=fork, fill="none", stroke=WOOD, stroke_width=11, **ROUND),
    el("path", d="M83 64V18M83 16Q56 4 54-36", fill="none", stroke="#f0c080", stroke_width=3, opacity=0.7, **ROUND)),
    (36, -56, 126, 82))
rig.slot("paw", "sling", el("ellipse", cx=82, cy=40, rx=13, ry=13, fill=lit(FUR), stroke=LINE, stroke_width=4),
         (66, 24, 98, 56))

face = lambda a, eyes_look, brows_look, mouth_look: (  # noqa: E731
    a.show("eyes", (0, eyes_look)), a.show("brows", (0, brows_look)), a.show("mouth", (0, mouth_look)))

# Idle: slow breath, the tail curling and uncurling, a blink and an ear flick.
a = rig.anim("daiji", 2.4, loop=True)
breathe(a, "body", 0.03)
sway(a, "tail", 4)
cycle(a, "turn", "tailTip", [0, 8, 0, -5])
cycle(a, "turn", "head", [0, 2, 0, -1.5])
blink(a, "eyes", 1.1, 2.1)
a.turn("earR", (0, 0), (1.6, 0), (1.7, -14, "quadOut"), (1.85, 6), (2.0, 0), (2.4, 0))
face(a, "eyes", "brows", "mouth")

# Few shots left: quick shallow breaths, worried brows, a glance aside and a nervous tail.
a = rig.anim("daiji2", 1.6, loop=True)
breathe(a, "body", 0.02, times=2)
sway(a, "tail", 2.5, times=2, lean=-4)
cycle(a, "turn", "tailTip", [0, 5, 0, 2], times=2)
cycle(a, "turn", "head", [0, -3, 0, 2])
a.show("eyes", (0, "eyes_worried"), (0.9, "eyes_shut"), (1.02, "eyes_worried"))
a.show("brows", (0, "brows_worried"))
a.show("mouth", (0, "mouth_wobble"))
a.turn("earL", (0, 0), (0.8, -10), (1.6, 0))
a.turn("earR", (0, 0), (0.8, 10), (1.6, 0))


def aim(name: str, brows_look: str, mouth_look: str) -> None:
    """Leaning back into the pull, one eye shut along the shot; held while the finger is down."""
    a = rig.anim(name, 0.45)
    a.turn("body", (0, 0), (0.3, -6, "backOut"), (0.45, -5))
    a.size("body", (0, (1, 1)), (0.15, (1.06, 0.94)), (0.35, (0.98, 1.03)), (0.45, (1, 1.02)))
    a.turn("head", (0, 0), (0.3, -5), (0.45, -4))
    a.turn("sling", (0, 0), (0.3, -7, "backOut"), (0.45, -6))
    a.turn("arm", (0, 0), (0.3, 5), (0.45, 4))
    a.turn("tail", (0, 0), (0.3, 9, "backOut"), (0.45, 8))
    a.turn("earL", (0, 0), (0.3, 8), (0.45, 6))
    a.turn("earR", (0, 0), (0.3, 8), (0.45, 6))
    face(a, "eyes_aim", brows_look, mouth_look)


aim("miaozhun", "brows_cross", "mouth_tongue")
aim("miaozhun2", "brows_worried", "mouth_wobble")

# The shot: a snap forward as the band lets go, eyes wide, then the whole body follows through
# and settles.
a = rig.anim("sheji", 0.8)
a.turn("body", (0, -5), (0.08, 8, "quadOut"), (0.3, -3), (0.5, 1.5), (0.8, 0))
a.size("body", (0, (1, 1.02)), (0.08, (0.92, 1.1), "quadOut"), (0.25, (1.06, 0.95)), (0.45, (0.99, 1.01)), (0.8, (1, 1)))
a.turn("sling", (0, -6), (0.06, 16, "quadOut"), (0.2, -8), (0.35, 4), (0.5, -1.5), (0.8, 0))
a.turn("arm", (0, 4), (0.08, -6), (0.3, 2), (0.8, 0))
a.turn("head", (0, -4), (0.1, 5), (0.35, -2), (0.8, 0))
a.turn("tail", (0, 8), (0.12, -10), (0.3, 12), (0.5, -4), (0.8, 0))
a.turn("tailTip", (0, 0), (0.15, -14), (0.35, 16), (0.55, -6), (0.8, 0))
a.turn("earL", (0, 6), (0.1, -12), (0.3, 8), (0.8, 0))
a.turn("earR", (0, 6), (0.1, -12), (0.3, 8), (0.8, 0))
a.show("eyes", (0, "eyes_wide"), (0.45, "eyes"))
a.show("brows", (0, "brows"))
a.show("mouth", (0, "mouth_o"), (0.35, "mouth"))

# Happy: bouncing on the spot, tail wagging, a big grin and eyes shut with joy.
a = rig.anim("gaoxing", 1.0, loop=True)
hops(a, "root", "body", (0, 0.5, 26, 3), (0.5, 0.5, 26, -3))
cycle(a, "turn", "tail", [0, 14, 0, -8], times=2)
cycle(a, "turn", "tailTip", [0, -12, 0, 10], times=2)
cycle(a, "turn", "sling", [0, -10, 0, 6], times=2)
cycle(a, "turn", "earL", [0, -10, 0, 6], times=2)
cycle(a, "turn", "earR", [0, 10, 0, -6], times=2)
face(a, "eyes_happy", "brows", "mouth_grin")

# Crying: sobbing in little shudders, head hanging, ears down, tears streaming.
a = rig.anim("ku", 1.2, loop=True)
cycle(a, "size", "body", [(1, 1), (1.04, 0.95), (1, 1), (1.03, 0.97)], times=2)
cycle(a, "turn", "head", [4, 7, 4, 1], times=2)
cycle(a, "move", "head", [(0, 4), (0, 7)], times=2)
a.turn("earL", (0, -24), (1.2, -24))
a.turn("earR", (0, 28), (1.2, 28))
cycle(a, "turn", "tail", [-10, -7], times=2)
a.turn("sling", (0, 10), (1.2, 10))
a.show("tears", (0, "tears"), (0.3, "tears2"), (0.6, "tears"), (0.9, "tears2"))
face(a, "eyes_cry", "brows_sad", "mouth_wail")

skeleton("Animations/songshu", *rig.build())
