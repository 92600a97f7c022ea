"""The pointing hand of the tutorials (`Animations/shouzhi/shouzhi`): its fingertip is the rig's
origin, the hand below and to the right of it, as the game places the armature's top-left corner
on the point it shows. It taps, again and again."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, el, group

from cast.common.paint import edge, falling, lit, shine
from cast.common.rigging import Rig

SKIN = "#ffd2a6"
LINE = edge("#e89a60")

rig = Rig("shouzhi")
rig.bone("root", at=(0, 0))
rig.bone("hand", "root", at=(40, 60))
rig.bone("ring", "root", at=(0, 0))
part = dict(stroke=LINE, stroke_width=5, **ROUND)
rig.slot("ring", "ring", el("circle", cx=0, cy=0, r=26, fill="none", stroke="#ffffff", stroke_width=6),
         (-34, -34, 34, 34), opacity=0)
rig.slot("hand", "hand", group(
    # The pointing finger, up and to the left, then the fist and thumb below it.
    el("path", d="M4 6Q-2-2 6-6Q14-8 20 0L46 36L30 46Z", fill=lit(SKIN), **part),
    el("path", d="M28 40Q20 56 34 74Q48 94 74 92Q98 88 102 64Q104 44 92 34Q84 26 72 30Q66 22 56 26Q48 20 40 28Z",
       fill=lit(SKIN), **part),
    el("path", d="M56 26Q60 36 58 44M72 30Q76 40 72 48", fill="none", stroke=LINE, stroke_width=3.5, **ROUND),
    el("path", d="M40 60Q26 62 24 74Q24 84 36 82Q48 78 52 66", fill=falling(SKIN, 0.15), **part),
    el("path", d="M9 0Q8-2 12-3", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.8, **ROUND),
    el("path", d="M66 92L82 120H112L100 84Z", fill=falling("#2b8cf2", 0.3), stroke=edge("#2b8cf2"), stroke_width=5,
       **ROUND),
    shine(60, 46, 14, 7, opacity=0.55)), (-6, -12, 118, 126))

a = rig.anim("dianji", 1.0, loop=True)
a.move("hand", (0, (14, 14)), (0.3, (14, 14), "quadIn"), (0.42, (0, 0), "quadOut"), (0.55, (2, 2)),
       (0.75, (14, 14)), (1.0, (14, 14)))
a.size("hand", (0, (1, 1)), (0.42, (1, 1)), (0.48, (1.06, 0.92)), (0.6, (1, 1)), (1.0, (1, 1)))
a.turn("hand", (0, 4), (0.42, 0), (0.75, 4), (1.0, 4))
a.fade("ring", (0, 0), (0.42, 0), (0.44, 230), (0.9, 0), (1.0, 0))
a.size("ring", (0, 0.3), (0.42, 0.3), (0.9, 1.3, "quadOut"), (1.0, 1.3))

armature("Animations/shouzhi/shouzhi", *rig.build())
