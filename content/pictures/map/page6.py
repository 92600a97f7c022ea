"""What stands in the sixth map page's marsh at dusk: weeping willows, huts on stilts with a lamp
in the window, cattails, clumps of marsh marigolds; and what floats over it, the evening mist and
the fireflies.

Every standing piece is drawn at the size it is shown, its foot at the bottom middle a tenth of
its height above the picture's lower edge (the layout anchors it there, at (0.5, 0.1)), with its
soft shadow below."""

from baker.stages.pictures.art import blur
from kit import *
from kit.palette import dark, deep, light, mix
from kit.shapes import outlined

ART = "CSBs/Map6Recouse/"
FOOT = 0.1  # share of a standing picture's height below its foot

LEAF = "#5aa45a"
BARK = "#6e4f3a"
THATCH = "#d9a653"
WOOD = "#9a6a3f"
LAMP = "#ffd76a"


def standing(body: str, width: float, height: float) -> Art:
    """A piece whose foot is at the origin, in a box that reaches FOOT of its height below it."""
    return Art(body, width, height, left=-width / 2, top=-height * (1 - FOOT))


def willow(height: float) -> Art:
    """A weeping willow: a stout trunk, a round crown and long fronds falling from it."""
    h = height
    r = h * 0.3
    trunk = outlined("path", linear(light(BARK, 0.2), BARK, dark(BARK, 0.2), x2=1, y2=0), deep(BARK), 4,
                     d=f"M{-h * 0.09:.1f} 0Q{-h * 0.05:.1f} {-h * 0.3:.1f} {-h * 0.08:.1f} {-h * 0.55:.1f}H{h * 0.08:.1f}"
                       f"Q{h * 0.05:.1f} {-h * 0.3:.1f} {h * 0.1:.1f} 0Z")
    crown = [(-0.5, -2.15, 0.62), (0.5, -2.15, 0.62), (0, -2.5, 0.7), (-0.1, -1.95, 0.6)]
    blobs = "".join(outlined("circle", deep(LEAF), deep(LEAF), 8, cx=x * r, cy=y * r, r=s * r) for x, y, s in crown)
    faces = "".join(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear(light(LEAF, 0.2), LEAF, dark(LEAF, 0.35)))
                    for x, y, s in crown)
    fronds = []
    for i in range(13):
        x = -r * 1.05 + i * r * 2.1 / 12
        top = -r * 2.05 + abs(x) * 0.25
        length = r * (1.1 + 0.35 * ((i * 7) % 5) / 4)
        frond = f"M{x:.1f} {top:.1f}q{r * 0.08:.1f} {length * 0.5:.1f} {-r * 0.04:.1f} {length:.1f}"
        fronds.append(el("path", d=frond, stroke=deep(LEAF), stroke_width=r * 0.2, fill="none", stroke_linecap="round"))
        fronds.append(el("path", d=frond, stroke=mix(LEAF, "#2f6f3f", (i % 3) / 3), stroke_width=r * 0.13, fill="none",
                         stroke_linecap="round"))
    tips = "".join(el("path", d=f"M{x * r:.1f} {y * r:.1f}q{r * 0.05:.1f} {r * 0.3:.1f} 0 {r * 0.6:.1f}", stroke=light(LEAF, 0.4),
                      stroke_width=r * 0.07, fill="none", stroke_linecap="round")
                   for x, y in ((-0.7, -2.4), (-0.2, -2.9), (0.4, -2.6), (0.8, -2.2)))
    spots = "".join(el("circle", cx=x * r, cy=y * r, r=r * 0.1, fill=light(LEAF, 0.45), opacity=0.8)
                    for x, y in ((-0.6, -2.3), (0.3, -2.75), (0.65, -2.1), (-0.2, -2.0)))
    body = group(soft_shadow(r * 2.6).at(r * 0.15, 2), trunk, blobs, faces, spots, *fronds, tips)
    return standing(body, r * 2.9, h * 1.15)


def stilt_hut(width: float) -> Art:
    """A thatched hut on stilts over the moss, its window lit, a ladder down to the boardwalk."""
    w = width
    floor = -w * 0.34
    stilts = "".join(outlined("rect", linear("#8a6a4a", "#5a4030"), "#3a2818", 3, x=x - 5, y=floor, width=10, height=-floor)
                     for x in (-w * 0.32, -w * 0.1, w * 0.12, w * 0.32))
    deck = outlined("rect", linear(light(WOOD, 0.2), WOOD, dark(WOOD, 0.2)), deep(WOOD), 3, x=-w * 0.44, y=floor - 12, width=w * 0.88,
                    height=14, rx=3)
    wall_top = floor - 12 - w * 0.34
    walls = outlined("rect", linear(light(WOOD, 0.3), WOOD, dark(WOOD, 0.15), x2=1, y2=0.3), deep(WOOD), 4, x=-w * 0.34,
                     y=wall_top, width=w * 0.68, height=w * 0.34)
    boards = "".join(el("path", d=f"M{x:.1f} {wall_top:.1f}v{w * 0.34:.1f}", stroke=dark(WOOD, 0.25), stroke_width=2)
                     for x in (-w * 0.2, -w * 0.05, w * 0.1, w * 0.24))
    window = group(el("circle", cx=w * 0.14, cy=wall_top + w * 0.15, r=w * 0.2, fill=radial((0, "#ffe9a0", 0.7), (1, "#ffe9a0", 0))),
                   outlined("rect", linear("#fff6c0", LAMP, "#f59d2c"), deep(WOOD), 3, x=w * 0.05, y=wall_top + w * 0.07,
                            width=w * 0.18, height=w * 0.15, rx=3),
                   el("path", d=f"M{w * 0.14:.1f} {wall_top + w * 0.07:.1f}v{w * 0.15:.1f}", stroke=deep(WOOD), stroke_width=2.5))
    door = outlined("rect", linear("#5a3a22", "#3e2716"), "#2a1a0e", 3, x=-w * 0.24, y=wall_top + w * 0.1, width=w * 0.14,
                    height=w * 0.24, rx=w * 0.05)
    roof = outlined("path", linear(light(THATCH, 0.3), THATCH, dark(THATCH, 0.25)), deep(THATCH), 4,
                    d=f"M{-w * 0.5:.1f} {wall_top + 8:.1f}Q{-w * 0.2:.1f} {wall_top - w * 0.2:.1f} 0 {wall_top - w * 0.4:.1f}"
                      f"Q{w * 0.2:.1f} {wall_top - w * 0.2:.1f} {w * 0.5:.1f} {wall_top + 8:.1f}"
                      f"Q0 {wall_top + 22:.1f} {-w * 0.5:.1f} {wall_top + 8:.1f}Z")
    straw = "".join(el("path", d=f"M{x:.1f} {wall_top + 10 - abs(x) * 0.05:.1f}l{x * 0.05:.1f} -18", stroke=dark(THATCH, 0.3),
                       stroke_width=2, stroke_linecap="round") for x in (-w * 0.4 + i * w * 0.1 for i in range(9)))
    ladder = group(*(el("path", d=f"M{x:.1f} 0L{x + 6:.1f} {floor:.1f}", stroke="#7a5a3a", stroke_width=4) for x in (w * 0.36, w * 0.48)),
                   *(el("path", d=f"M{w * 0.36 + k * 6 / 4:.1f} {floor * k / 4:.1f}h{w * 0.12:.1f}", stroke="#7a5a3a", stroke_width=3)
                     for k in range(1, 4)))
    shine = el("ellipse", cx=-w * 0.2, cy=wall_top - w * 0.16, rx=w * 0.12, ry=w * 0.04, fill="#ffffff", opacity=0.35,
               transform=f"rotate(-25 {-w * 0.2:.1f} {wall_top - w * 0.16:.1f})")
    body = group(soft_shadow(w * 1.1).at(0, 2), stilts, ladder, deck, walls, boards, door, window, roof, straw, shine)
    return standing(body, w * 1.12, (-wall_top + w * 0.4 + 6) / (1 - FOOT))


def cattails(height: float) -> Art:
    """A clump of cattails and sword leaves."""
    h = height
    stem = "#4f8f3f"
    leaves = "".join(el("path", d=f"M{x:.1f} 0Q{x + bend * 0.3:.1f} {-h * tall * 0.5:.1f} {x + bend:.1f} {-h * tall:.1f}"
                                  f"Q{x + bend * 0.4 + 5:.1f} {-h * tall * 0.45:.1f} {x + 7:.1f} 0Z",
                         fill=linear(light(stem, 0.3), stem, dark(stem, 0.2)), stroke=deep(stem), stroke_width=1.8)
                     for x, bend, tall in ((-16, -18, 0.7), (-6, -8, 0.85), (4, 14, 0.78), (12, 22, 0.6), (-2, 4, 0.55)))
    heads = "".join(group(el("path", d=f"M{x:.1f} 0L{x + lean:.1f} {-h * tall:.1f}", stroke=stem, stroke_width=2.5),
                          el("rect", x=x + lean * 0.8 - 4.5, y=-h * (tall - 0.04) - h * 0.2, width=9, height=h * 0.2, rx=4.5,
                             fill=linear("#a0683a", "#6a3f22", x2=1, y2=0), stroke="#3f2412", stroke_width=1.8),
                          el("path", d=f"M{x + lean:.1f} {-h * tall:.1f}v-10", stroke=stem, stroke_width=2))
                    for x, lean, tall in ((-8, -6, 0.92), (3, 4, 1.0), (10, 10, 0.8)))
    body = group(soft_shadow(h * 0.5).at(2, 2), leaves, heads)
    return standing(body, h * 0.7, h * 1.4)


def marigolds(width: float) -> Art:
    """A cushion of marsh marigolds: round leaves and bright yellow cups."""
    w = width
    leaf = "#3f8f46"
    pads = "".join(outlined("circle", linear(light(leaf, 0.3), leaf, dark(leaf, 0.2)), deep(leaf), 2.5, cx=x * w, cy=y * w, r=r * w)
                   for x, y, r in ((-0.3, -0.15, 0.17), (0.28, -0.16, 0.17), (0, -0.22, 0.2), (-0.12, -0.1, 0.16), (0.14, -0.1, 0.15)))

    def bloom(x: float, y: float, r: float) -> str:
        petals = "".join(el("ellipse", cx=x + dx * r * 0.55, cy=y + dy * r * 0.55, rx=r * 0.45, ry=r * 0.45,
                            fill=linear("#fff6a0", "#ffc61a"), stroke="#c98a00", stroke_width=1.4)
                         for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
        return group(petals, el("circle", cx=x, cy=y, r=r * 0.3, fill="#ff9a0d"))
    blooms = "".join(bloom(x * w, y * w, r) for x, y, r in ((-0.25, -0.3, 11), (0.22, -0.32, 10), (0, -0.4, 12), (0.05, -0.18, 9),
                                                          (-0.36, -0.12, 8), (0.36, -0.14, 8)))
    body = group(soft_shadow(w * 0.95).at(0, 2), pads, blooms)
    return standing(body, w * 1.05, w * 0.6 / (1 - FOOT))


def mist(width: float) -> Art:
    """A bank of evening mist: pale lilac puffs, lit warm from below, blurred so that it has no edge
    and thins to nothing at its rim."""
    r = width / 6
    puffs = [(-2.2, 0.3, 1.0), (-1.0, -0.2, 1.3), (0.4, -0.45, 1.5), (1.8, 0.1, 1.1), (0.2, 0.5, 1.2), (-1.6, 0.6, 0.8)]
    fade = radial((0, "#fbf6ff", 0.9), (0.55, "#efe6fb", 0.7), (1, "#e2d6f3", 0))
    shade = group(*(el("circle", cx=x * r, cy=y * r + r * 0.3, r=s * r, fill="#b9b0d8") for x, y, s in puffs), opacity=0.45)
    top = group(*(el("circle", cx=x * r, cy=y * r, r=s * r, fill=fade) for x, y, s in puffs))
    warm = el("ellipse", cx=0, cy=r * 0.9, rx=r * 2.6, ry=r * 0.5, fill="#ffd9bf", opacity=0.35)
    return Art(group(shade, top, warm, filter=blur(r * 0.3)), width * 1.3, r * 5.6, top=-r * 2.9)


def firefly(size: float) -> Art:
    """A firefly's glow: a warm green-gold halo round a bright spark."""
    return Art(group(glow(size, "#e8ff8a").at(), glow(size * 0.45, "#fbffc8").at(), el("circle", r=size * 0.11, fill="#ffffff")),
               size, size)


picture(ART + "3.png", willow(260))
picture(ART + "fang.png", stilt_hut(200))
picture(ART + "cao.png", cattails(110))
picture(ART + "huanghua.png", marigolds(110))
picture(ART + "6.png", mist(480))
picture(ART + "yinhuo.png", firefly(40))
