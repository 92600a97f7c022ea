"""The fountain (`Animations/fountain`) that bursts up from the launcher when a level is won: a jet
of water shoots up with a splashing crown, drops arc out to both sides and rain down, a splash
spreads at its foot, and the jet sinks away. Its one animation, `animation`, plays once and ends
hidden. The game shows it stretched three times wide and five times tall, faint (opacity 50), over
the foot of the screen, so its parts are drawn at three pixels a point."""

from baker.stages.cast.declare import skeleton
from baker.stages.pictures.art import ROUND, el, group, linear, radial

from cast.common.paint import edge, shine
from cast.common.rigging import Rig

WATER = "#3aa2f2"
PALE = "#bfe8ff"
LENGTH = 1.8
TOP = -160  # the jet's top, in drawing points above its foot
DROPS = 8

water = dict(stroke=edge(WATER), stroke_width=3, **ROUND)

rig = Rig("fountain", origin=(0, 0))
rig.bone("root", at=(0, 0))
rig.bone("pool", "root", at=(0, 0))
rig.bone("jet", "root", at=(0, 0))
rig.bone("crown", "root", at=(0, TOP))
for i in range(DROPS):
    rig.bone(f"drop{i}", "root", at=(0, TOP))

rig.slot("pool", "pool", group(
    el("ellipse", cx=0, cy=0, rx=56, ry=11, fill=radial(("0", PALE, 0.2), ("0.7", PALE, 0.8), ("1", WATER, 0.9)),
       **water),
    el("path", d="M-40 -3Q0-12 40-3", fill="none", stroke="#ffffff", stroke_width=3, opacity=0.8, **ROUND)),
    (-62, -16, 62, 16))
rig.slot("jet", "jet", group(
    el("path", d=f"M-16 0C-14-60-13-120-11 {TOP + 8}Q0 {TOP - 6} 11 {TOP + 8}C13-120 14-60 16 0Z",
       fill=linear(("0", "#ffffff"), ("0.3", PALE), ("1", WATER), x2=1, y2=0), **water),
    el("path", d=f"M-7-8C-6-60-5-110-4 {TOP + 14}", fill="none", stroke="#ffffff", stroke_width=4, opacity=0.9,
       **ROUND),
    el("path", d="M6-20C6-60 5-100 4-130", fill="none", stroke="#ffffff", stroke_width=2, opacity=0.6, **ROUND)),
    (-20, TOP - 10, 20, 4))
crown = "M-40 6C-34-6-22-16-12-10C-10-28-4-36 0-40C4-36 10-28 12-10C22-16 34-6 40 6Q0-4-40 6Z"
rig.slot("crown", "crown", group(
    el("path", d=crown, fill=linear(("0", "#ffffff"), ("1", PALE)), transform=f"translate(0 {TOP})", **water),
    shine(-12, TOP - 14, 6, 3, opacity=0.9)), (-46, TOP - 46, 46, TOP + 12))
for i in range(DROPS):
    rig.slot(f"drop{i}", f"drop{i}", group(
        el("circle", cx=0, cy=TOP, r=7, fill=radial(("0", "#ffffff"), ("0.5", PALE), ("1", WATER), cx=0.35, cy=0.3),
           **water),
        el("circle", cx=-2.5, cy=TOP - 2.5, r=2, fill="#ffffff")), (-11, TOP - 11, 11, TOP + 11))

a = rig.anim("animation", LENGTH)
a.size("jet", (0, (0.6, 0.04), "quadOut"), (0.25, (1.0, 1.12), "sineInOut"), (0.4, (1, 0.97)), (0.6, (1.04, 1.02)),
       (0.8, (0.97, 1.0)), (1.0, (1.03, 1.02)), (1.2, (1, 0.98), "quadIn"), (1.6, (0.8, 0.3)), (LENGTH, (0.6, 0.02)))
a.fade("jet", (0, 0), (0.05, 255), (1.4, 255), (LENGTH, 0))
a.move("crown", (0, (0, -TOP), "quadOut"), (0.25, (0, TOP * 0.12)), (0.4, (0, 0)),
       (1.2, (0, 4), "quadIn"), (1.6, (0, -TOP * 0.7)), (LENGTH, (0, -TOP)))
a.size("crown", (0, 0.3), (0.25, (1.2, 0.9)), (0.4, 1), (0.7, (1.1, 0.95)), (1.0, (0.95, 1.05)), (1.3, 1),
       (LENGTH, 0.4))
a.fade("crown", (0, 0), (0.1, 255), (1.45, 255), (LENGTH, 0))
a.size("pool", (0, 0.2), (0.3, 1.0), (1.2, 1.15), (LENGTH, 1.4))
a.fade("pool", (0, 0), (0.2, 230), (1.3, 200), (LENGTH, 0))
# The drops leave the crown in turn, left and right, arc out and fall past the jet's foot.
for i in range(DROPS):
    side = -1 if i % 2 else 1
    start = 0.3 + 0.09 * (i // 2) + 0.03 * (i % 2)
    out = 34 + 14 * (i // 2)
    land = start + 0.85
    name = f"drop{i}"
    a.move(name, (0, (0, 0)), (start, (0, 0), "quadOut"), (start + 0.25, (side * out * 0.55, -26), "quadIn"),
           (land, (side * out, -TOP + 6)), (LENGTH, (side * out, -TOP + 6)))
    a.fade(name, (0, 0), (start, 0), (start + 0.04, 255), (land - 0.1, 255), (land, 0), (LENGTH, 0))

skeleton("Animations/fountain", *rig.build(), scale=3)
