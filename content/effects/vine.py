"""The vine sweeping along a row ("tentiaozhankai"), drawn 120 points to the bubble (shown at scale
0.5, once as drawn and once mirrored, so that the pair covers the row both ways from the cell): a
green vine that whips out to the right from the cell, a stem section at a time, puts out leaves,
and withers away, ending hidden."""

from baker.stages.cast.declare import armature
from baker.stages.pictures.art import ROUND, Art, el, group, linear
from effects.common.moves import swell
from effects.common.parts import flash, sparkle
from effects.common.rig import Rig, key
from kit.palette import BUBBLES, dark, deep, light

GREEN = BUBBLES["green"]
SECTION = 120  # points of stem a bone unfurls
SECTIONS = 6   # six bubbles: from the cell out past the edge of the row
SWEEP = 1.0
REACH = 0.45   # by now the vine has reached the end of the row
WITHER = 0.7


def stem(length: float) -> Art:
    """One wavy section of stem, from its root at the origin out to the right."""
    d = f"M0 0C{length * 0.25:.1f} {-length * 0.12:.1f} {length * 0.5:.1f} {length * 0.12:.1f} {length:.1f} 0"
    line = group(el("path", d=d, fill="none", stroke=deep(GREEN), stroke_width=16, **ROUND),
                 el("path", d=d, fill="none", stroke=GREEN, stroke_width=11, **ROUND),
                 el("path", d=d, fill="none", stroke=light(GREEN, 0.5), stroke_width=3, opacity=0.8,
                    transform="translate(0 -3)", **ROUND))
    return Art(line, length * 2 + 20, 60)


def leaf(size: float) -> Art:
    """A leaf on a short stalk, from its root at the origin pointing up."""
    d = f"M0 0C{size * 0.45:.1f} {-size * 0.3:.1f} {size * 0.35:.1f} {-size * 0.85:.1f} 0 {-size:.1f}" \
        f"C{-size * 0.35:.1f} {-size * 0.85:.1f} {-size * 0.45:.1f} {-size * 0.3:.1f} 0 0Z"
    blade = el("path", d=d, fill=linear((0, light(GREEN, 0.4)), (1, dark(GREEN, 0.2)), x1=0, y1=0, x2=1, y2=1),
               stroke=deep(GREEN), stroke_width=size * 0.07, **ROUND)
    vein = el("path", d=f"M0 {-size * 0.1:.1f}L0 {-size * 0.8:.1f}", stroke=deep(GREEN, 0.4),
              stroke_width=size * 0.05, **ROUND)
    return Art(group(blade, vein), size * 2, size * 2)


parts = {
    "tentiaozhankai/stem.png": stem(SECTION),
    "tentiaozhankai/leaf.png": leaf(34),
    "tentiaozhankai/burst.png": flash(110, "#eaffb0"),
    "tentiaozhankai/glint.png": sparkle(30, "#f4ffc0"),
}

rig = Rig()
rig.part("burst", "tentiaozhankai/burst.png")
sweep = rig.animation("zhankai", SWEEP)
swell(sweep, "burst", 0, 0.08, 0.3, (0.3, 1.0, 1.2), opacity=220)
for i in range(SECTIONS):
    stem_at = REACH * i / SECTIONS
    name = rig.part(f"stem{i}", "tentiaozhankai/stem.png", position=(i * SECTION, 0))
    sweep.bone(name, scale=[key(stem_at, [0.05, 1], "quadOut"), key(stem_at + REACH / SECTIONS, [1, 1])])
    sweep.slot(name, opacity=[key(0, 0, "step"), key(stem_at, 255), key(WITHER, 255, "quadIn"), key(SWEEP - 0.02, 0)])
    for side, (x, up) in enumerate(((0.35, 1), (0.75, -1))):
        at = stem_at + REACH / SECTIONS * (0.6 + 0.4 * side)
        leaf_bone = rig.part(f"leaf{i}_{side}", "tentiaozhankai/leaf.png", name, position=(SECTION * x, 4 * up),
                             rotation=25 if up > 0 else 155)
        sweep.bone(leaf_bone, scale=[key(at, [0.1, 0.1], "backOut"), key(at + 0.15, [1, 1]),
                                     key(WITHER, [1, 1], "quadIn"), key(SWEEP - 0.02, [0.5, 0.5])])
        sweep.slot(leaf_bone, opacity=[key(0, 0, "step"), key(at, 255), key(WITHER, 255, "quadIn"),
                                       key(SWEEP - 0.02, 0)])
    glint = rig.part(f"glint{i}", "tentiaozhankai/glint.png", position=(i * SECTION + SECTION, 0))
    swell(sweep, glint, stem_at + REACH / SECTIONS, stem_at + REACH / SECTIONS + 0.08,
          stem_at + REACH / SECTIONS + 0.3, (0.3, 1.2, 0.6))

armature("Animations/Hengxiao/tentiaozhankai", parts, rig.data(), scale=0.5)
