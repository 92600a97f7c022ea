"""What the lake-shore page and the canyon page share: the page's frame of reference, the painted
ground in three bands, the road along the bird's path, water with its bank, scattering scenery
clear of the road and the buttons, and the page's clouds.

Flat pictures (ground, road, water, banks, a bridge) are drawn in one frame for the whole page: x
from -300 to 1100 and y from -100 to 4200 in page points (y up), written in SVG as X = x + 300,
Y = 4200 - y. They are rendered at half size and shown at twice it. Standing pieces are drawn at the
size they are shown, their foot at their origin; `Standing.anchor` is where the layout pins them."""

from __future__ import annotations

import math
import random

from baker.stages.pictures.art import Art, blur, el, group, linear, radial
from kit.palette import dark, deep, light, mix
from kit.road import button_points, road_line

LEFT, RIGHT, BOTTOM, TOP = -300.0, 1100.0, -100.0, 4200.0
GROUND_BANDS = ((-100.0, 1400.0), (1400.0, 2800.0), (2800.0, 4200.0))
BAND_SEAM = 2.0  # each band reaches this far into its neighbours, so no gap shows between them
FLAT_SCALE = 0.5  # flat pictures are rendered at half size; the layout shows them at twice it
ROAD_WIDTH = 78.0
BUTTON_CLEARANCE = 62.0  # standing scenery keeps this far from a button's centre
ROAD_CLEARANCE = ROAD_WIDTH / 2 + 16


def X(x: float) -> float:
    return x - LEFT


def Y(y: float) -> float:
    return TOP - y


def smooth_path(points: list[tuple[float, float]], closed: bool = False) -> str:
    """A smooth SVG path through page points (quadratic curves through their midpoints)."""
    pts = [(X(x), Y(y)) for x, y in points]
    if closed:
        pts = pts + pts[:2]
        start = ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
        d = f"M{start[0]:.1f} {start[1]:.1f}"
        for (x0, y0), (x1, y1) in zip(pts[1:], pts[2:]):
            d += f"Q{x0:.1f} {y0:.1f} {(x0 + x1) / 2:.1f} {(y0 + y1) / 2:.1f}"
        return d + "Z"
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d += f"Q{x0:.1f} {y0:.1f} {(x0 + x1) / 2:.1f} {(y0 + y1) / 2:.1f}"
    return d + f"L{pts[-1][0]:.1f} {pts[-1][1]:.1f}"


class Flat:
    """A flat picture covering the page rectangle from (x0, y0); the layout puts its bottom-left
    corner there at scale 2."""

    def __init__(self, art: Art, x0: float, y0: float):
        self.art, self.x0, self.y0 = art, x0, y0


def flat(body: str, x0: float, y0: float, x1: float, y1: float) -> Flat:
    x0, y0 = math.floor(x0 / 2) * 2, math.floor(y0 / 2) * 2
    x1, y1 = math.ceil(x1 / 2) * 2, math.ceil(y1 / 2) * 2
    return Flat(Art(body, x1 - x0, y1 - y0, left=X(x0), top=Y(y1)), x0, y0)


# ---- painted texture -------------------------------------------------------------------------------

def mottle(name: str, colour: str, frequency: float, seed: int, strength: float, cut: float,
           box: tuple[float, float, float, float] = (LEFT, BOTTOM, RIGHT, TOP), octaves: int = 3) -> str:
    """Soft patches of one colour where a fractal noise runs high, like dabs of paint. The noise is
    laid in page space, so the bands of one ground meet without a seam."""
    x0, y0, x1, y1 = box
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    matrix = f"0 0 0 0 {r:.3f} 0 0 0 0 {g:.3f} 0 0 0 0 {b:.3f} {strength:.2f} 0 0 0 {-cut:.2f}"
    filt = (f'<filter id="{name}" filterUnits="userSpaceOnUse" x="{X(x0):g}" y="{Y(y1):g}" '
            f'width="{x1 - x0:g}" height="{y1 - y0:g}" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{frequency:g}" numOctaves="{octaves}" seed="{seed}"/>'
            f'<feColorMatrix type="matrix" values="{matrix}"/></filter>')
    return (f"<defs>{filt}</defs>"
            + el("rect", x=X(x0), y=Y(y1), width=x1 - x0, height=y1 - y0, fill="#000", filter=f"url(#{name})"))


def blade_tuft(x: float, y: float, size: float, colour: str) -> str:
    """A tuft of three grass blades standing at page point (x, y), in SVG of the page frame."""
    sx, sy, s = X(x), Y(y), size
    return el("path", d=f"M{sx - s / 2:.1f} {sy:.1f}Q{sx - s * 0.4:.1f} {sy - s * 0.6:.1f} {sx - s * 0.55:.1f} {sy - s:.1f}"
                        f"Q{sx - s * 0.1:.1f} {sy - s * 0.5:.1f} {sx:.1f} {sy - s * 1.1:.1f}"
                        f"Q{sx + s * 0.1:.1f} {sy - s * 0.5:.1f} {sx + s * 0.5:.1f} {sy - s * 0.95:.1f}"
                        f"Q{sx + s * 0.35:.1f} {sy - s * 0.5:.1f} {sx + s / 2:.1f} {sy:.1f}Z", fill=colour)


def blossom_dot(x: float, y: float, r: float, petal: str, heart: str = "#ffd92e") -> str:
    """A tiny five-petalled flower lying in the grass."""
    sx, sy = X(x), Y(y)
    petals = "".join(el("circle", cx=sx + r * 0.62 * math.cos(a), cy=sy + r * 0.62 * math.sin(a), r=r * 0.5,
                        fill=petal) for a in (i * math.tau / 5 - math.pi / 2 for i in range(5)))
    return petals + el("circle", cx=sx, cy=sy, r=r * 0.35, fill=heart)


def scattered(rand: random.Random, count: int, box=(LEFT, BOTTOM, RIGHT, TOP)):
    x0, y0, x1, y1 = box
    for _ in range(count):
        yield rand.uniform(x0, x1), rand.uniform(y0, y1)


def ground_flats(body: str) -> list[Flat]:
    """The ground cut into its three bands."""
    bands = []
    for i, (y0, y1) in enumerate(GROUND_BANDS):
        low = y0 if i == 0 else y0 - BAND_SEAM
        high = y1 if i == len(GROUND_BANDS) - 1 else y1 + BAND_SEAM
        bands.append(flat(body, LEFT, low, RIGHT, high))
    return bands


# ---- the road ----------------------------------------------------------------------------------------

ROAD_FOOT = -200.0  # the road runs on below the page, so a root lifted on a tall screen shows no end


def page_road_line(page: int) -> list[tuple[float, float]]:
    """The road's centre line, led on from its first point down past the page's foot, along the
    way it sets out."""
    line = road_line(page)
    (x0, y0), (x1, y1) = line[0], line[min(40, len(line) - 1)]
    length = math.hypot(x1 - x0, y1 - y0) or 1
    dx, dy = (x0 - x1) / length, (y0 - y1) / length
    if dy >= -0.2:
        dx, dy = 0.0, -1.0
    steps = max(1, int((y0 - ROAD_FOOT) / -dy / 4))
    lead = [(x0 + dx * (y0 - ROAD_FOOT) / -dy * (1 - i / steps), y0 + dy * (y0 - ROAD_FOOT) / -dy * (1 - i / steps))
            for i in range(steps)]
    return lead + line


def road_points(page: int, step: int = 6) -> list[tuple[float, float]]:
    line = page_road_line(page)
    return line[::step] + [line[-1]]


def distance_to_line(p: tuple[float, float], line: list[tuple[float, float]]) -> float:
    best = math.inf
    px, py = p
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
        best = min(best, math.hypot(px - x0 - t * dx, py - y0 - t * dy))
    return best


def road(page: int, sand: str, edge: str, grass: str, seed: int) -> Flat:
    """The road: a packed path along the bird's line, worn lighter down its middle, darker at its
    rims where the grass leans over it, with pebbles and a few tufts."""
    points = road_points(page, 4)
    d = smooth_path(points)
    rand = random.Random(seed)
    line = page_road_line(page)
    pebbles, tufts = [], []
    for i in range(0, len(line), 9):
        x, y = line[i]
        a = rand.uniform(0, math.tau)
        r = rand.uniform(0, ROAD_WIDTH * 0.36)
        pebbles.append(el("ellipse", cx=X(x + r * math.cos(a)), cy=Y(y + r * math.sin(a)),
                          rx=rand.uniform(2, 4.5), ry=rand.uniform(1.5, 3), fill=rand.choice((dark(sand, 0.18), light(sand, 0.4)))))
    for i in range(0, len(line) - 1, 14):
        (x, y), (nx, ny) = line[i], line[i + 1]
        length = math.hypot(nx - x, ny - y) or 1
        ox, oy = -(ny - y) / length, (nx - x) / length
        side = rand.choice((-1, 1))
        off = ROAD_WIDTH / 2 + rand.uniform(-4, 3)
        tufts.append(blade_tuft(x + ox * off * side, y + oy * off * side, rand.uniform(9, 15), grass))
    body = group(
        el("path", d=d, fill="none", stroke=deep(grass, 0.4), stroke_width=ROAD_WIDTH + 22, opacity=0.35,
           stroke_linecap="round", stroke_linejoin="round", filter=blur(5)),
        el("path", d=d, fill="none", stroke=edge, stroke_width=ROAD_WIDTH + 8, stroke_linecap="round", stroke_linejoin="round"),
        el("path", d=d, fill="none", stroke=sand, stroke_width=ROAD_WIDTH, stroke_linecap="round", stroke_linejoin="round"),
        el("path", d=d, fill="none", stroke=light(sand, 0.45), stroke_width=ROAD_WIDTH * 0.45, opacity=0.7,
           stroke_linecap="round", stroke_linejoin="round", filter=blur(6)),
        *pebbles, *tufts)
    xs = [x for x, _ in line]
    ys = [y for _, y in line]
    m = ROAD_WIDTH
    return flat(body, min(xs) - m, min(ys) - m, max(xs) + m, max(ys) + m)


# ---- water ---------------------------------------------------------------------------------------

def blob(cx: float, cy: float, rx: float, ry: float, seed: int, wobble: float = 0.12, count: int = 14,
         flip: bool = False) -> list[tuple[float, float]]:
    """The outline of a pond: an oval with a seeded wobble, as page points."""
    rand = random.Random(seed)
    waves = [rand.uniform(-wobble, wobble) for _ in range(count)]
    points = []
    for i in range(count):
        a = i * math.tau / count
        k = 1 + waves[i]
        points.append((cx + (-1 if flip else 1) * rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return points


def bounds(points, margin: float):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def water(points, deep_colour: str, shallow: str, seed: int, closed: bool = True) -> Flat:
    """A water surface: deep in the middle, clear towards the rim, with the sky's glints on it (the
    shader moves them)."""
    d = smooth_path(points, closed=closed)
    x0, y0, x1, y1 = bounds(points, 20)
    rand = random.Random(seed)
    glints = []
    for _ in range(int((x1 - x0) * (y1 - y0) / 9000)):
        x, y = rand.uniform(x0, x1), rand.uniform(y0, y1)
        w = rand.uniform(14, 40)
        glints.append(el("path", d=f"M{X(x) - w / 2:.1f} {Y(y):.1f}Q{X(x):.1f} {Y(y) - 4:.1f} {X(x) + w / 2:.1f} {Y(y):.1f}",
                         fill="none", stroke="#ffffff", stroke_width=rand.uniform(2, 3.5), stroke_linecap="round",
                         opacity=rand.uniform(0.35, 0.7)))
    clip = f"c{seed}"
    body = group(
        f'<defs><clipPath id="{clip}"><path d="{d}"/></clipPath></defs>',
        el("path", d=d, fill=radial((0, deep_colour), (0.75, mix(deep_colour, shallow, 0.55)), (1, shallow))),
        group(mottle(f"w{seed}", light(shallow, 0.4), 0.02, seed, 1.6, 0.75, (x0, y0, x1, y1), 2),
              *glints, clip_path=f"url(#{clip})"))
    return flat(body, x0, y0, x1, y1)


def bank(shapes, sand: str, grass: str, seed: int, width: float = 30) -> Flat:
    """The rim of one or more ponds: wet sand at the water, dry sand, and the grass edge above it,
    with pebbles. Laid over the water's edge, so the shader's ripples never show a hard rim."""
    bodies, boxes = [], []
    rand = random.Random(seed)
    for points in shapes:
        d = smooth_path(points, closed=True)
        boxes.append(bounds(points, width + 10))
        bodies += [
            el("path", d=d, fill="none", stroke=deep(grass, 0.35), stroke_width=width + 16, opacity=0.45, filter=blur(4)),
            el("path", d=d, fill="none", stroke=grass, stroke_width=width + 8, stroke_linejoin="round"),
            el("path", d=d, fill="none", stroke=deep(sand, 0.3), stroke_width=width + 2, stroke_linejoin="round"),
            el("path", d=d, fill="none", stroke=linear(light(sand, 0.3), sand), stroke_width=width, stroke_linejoin="round"),
            el("path", d=d, fill="none", stroke=dark(sand, 0.25), stroke_width=width * 0.35, opacity=0.8),
            el("path", d=d, fill="none", stroke="#ffffff", stroke_width=3, opacity=0.55, stroke_dasharray="18 26"),
        ]
        n = len(points)
        for i in range(n * 5):
            a = i / (n * 5)
            j = int(a * n)
            (xa, ya), (xb, yb) = points[j], points[(j + 1) % n]
            t = a * n - j
            x, y = xa + (xb - xa) * t, ya + (yb - ya) * t
            bodies.append(el("ellipse", cx=X(x) + rand.uniform(-6, 6), cy=Y(y) + rand.uniform(-6, 6),
                             rx=rand.uniform(2.5, 5), ry=rand.uniform(2, 3.5), fill=rand.choice((light(sand, 0.5), dark(sand, 0.2)))))
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[2] for b in boxes)
    y1 = max(b[3] for b in boxes)
    return flat(group(*bodies), x0, y0, x1, y1)


# ---- standing pieces ---------------------------------------------------------------------------------

class Standing:
    """A piece that stands on the ground, its foot at the origin of its drawing."""

    def __init__(self, art: Art):
        self.art = art

    @property
    def anchor(self) -> tuple[float, float]:
        a = self.art
        return (-a.left / a.width, (a.top + a.height) / a.height)

    @property
    def reach(self) -> tuple[float, float, float]:
        """Its width, and how high and how low it reaches above and below its foot, in points."""
        a = self.art
        return a.width, -a.top, a.top + a.height


def standing(body: str, width: float, above: float, below: float) -> Standing:
    return Standing(Art(body, width, above + below, left=-width / 2, top=-above))


def shadow(width: float, opacity: float = 0.3) -> str:
    h = width * 0.24
    return el("ellipse", cx=0, cy=0, rx=width / 2, ry=h / 2, fill="#2b1608", opacity=opacity, filter=blur(h * 0.22))


def lit(colour: str, a: float = 0.35, b: float = 0.18) -> str:
    return linear(light(colour, a), colour, dark(colour, b))


def crown_tree(size: float, leaf: str, bark: str, seed: int, dots: str | None = None, lean: float = 0) -> Standing:
    """A round tree: a crown of overlapping puffs outlined in a deep shade of the leaves, a curved
    trunk, a gloss from the upper left, and dabs of `dots` (blossom, fruit) over the crown."""
    rand = random.Random(seed)
    r = size / 2
    trunk_h = size * 0.5
    top = -trunk_h
    puffs = [(-0.52, 0.05, 0.5), (0.5, 0.02, 0.52), (0.0, -0.4, 0.6), (-0.3, -0.15, 0.5), (0.3, -0.25, 0.5),
             (0.0, 0.12, 0.55)]
    puffs = [(x + rand.uniform(-0.05, 0.05), y + rand.uniform(-0.05, 0.05), s * rand.uniform(0.94, 1.06)) for x, y, s in puffs]
    cx0, cy0 = lean * r, top - r * 0.55
    trunk = el("path", d=f"M{-r * 0.14:.1f} 2C{-r * 0.1:.1f} {top * 0.5:.1f} {cx0 - r * 0.1:.1f} {top * 0.8:.1f} {cx0 - r * 0.07:.1f} {top - r * 0.1:.1f}"
                          f"H{cx0 + r * 0.07:.1f}C{cx0 + r * 0.1:.1f} {top * 0.8:.1f} {r * 0.12:.1f} {top * 0.5:.1f} {r * 0.16:.1f} 2Z",
               fill=linear(light(bark, 0.25), bark, x2=1, y2=0), stroke=deep(bark), stroke_width=3.5, stroke_linejoin="round")
    roots = el("path", d=f"M{-r * 0.26:.1f} 3Q{-r * 0.12:.1f} -4 0 -2Q{r * 0.14:.1f} -4 {r * 0.3:.1f} 3Z",
               fill=dark(bark, 0.1), stroke=deep(bark), stroke_width=3, stroke_linejoin="round")
    rims = "".join(el("circle", cx=cx0 + x * r, cy=cy0 + y * r, r=s * r + 4, fill=deep(leaf)) for x, y, s in puffs)
    faces = "".join(el("circle", cx=cx0 + x * r, cy=cy0 + y * r, r=s * r, fill=lit(leaf)) for x, y, s in puffs)
    under = el("ellipse", cx=cx0, cy=cy0 + r * 0.45, rx=r * 0.8, ry=r * 0.2, fill=dark(leaf, 0.25), opacity=0.5)
    spots = "".join(el("circle", cx=cx0 + rand.uniform(-0.75, 0.75) * r, cy=cy0 + rand.uniform(-0.8, 0.4) * r,
                       r=r * rand.uniform(0.05, 0.09), fill=dots or light(leaf, 0.5), opacity=0.95 if dots else 0.6)
                    for _ in range(16 if dots else 9))
    shine = el("ellipse", cx=cx0 - r * 0.32, cy=cy0 - r * 0.72, rx=r * 0.3, ry=r * 0.13, fill="#ffffff", opacity=0.4,
               transform=f"rotate(-25 {cx0 - r * 0.32:.1f} {cy0 - r * 0.72:.1f})")
    body = group(shadow(size * 0.95), roots, trunk, rims, faces, under, spots, shine)
    return standing(body, size * 1.25 + abs(lean) * r * 2, trunk_h + size * 1.12, size * 0.14)


def cloud(width: float, tint: str = "#ffffff", shade: str = "#d6e6f2") -> Art:
    """A soft high cloud: a heap of puffs lit from above, with a pale shaded underside and no outline."""
    r = width / 6
    puffs = [(-2.1, 0.35, 1.0), (-1.0, -0.3, 1.35), (0.4, -0.62, 1.6), (1.8, 0.05, 1.2), (0.25, 0.5, 1.25),
             (-0.6, 0.55, 1.0), (1.2, 0.55, 0.95)]
    under = group(*(el("circle", cx=x * r, cy=y * r + r * 0.28, r=s * r, fill=shade) for x, y, s in puffs))
    top = group(*(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear("#ffffff", tint)) for x, y, s in puffs))
    glow = el("ellipse", cx=-r * 0.6, cy=-r * 1.3, rx=r * 1.6, ry=r * 0.5, fill="#ffffff", opacity=0.7, filter=blur(r * 0.25))
    return Art(group(under, top, glow, filter=None), width * 1.1, r * 4.8, top=-r * 2.5)


# ---- keeping scenery off the road ------------------------------------------------------------------

class Keepout:
    """Where scenery may not stand on a page: the road, its buttons (which stand `lift` above their
    points) and areas taken already (ponds, landmarks)."""

    def __init__(self, page: int, lift: float, areas: list):
        self.page, self.lift, self.areas = page, lift, areas
        self.line = road_points(self.page, 6)
        self.buttons = button_points(self.page)

    def clear(self, x: float, y: float, piece: Standing, scale: float = 1.0) -> bool:
        w, above, below = piece.reach
        half = w * scale * 0.42
        top = y + above * scale * 0.9
        box = (x - half, y - below * scale * 0.5, x + half, top)
        for bx, by in self.buttons:
            for lift in (0.0, self.lift):
                cy = by + lift
                if box[0] - BUTTON_CLEARANCE < bx < box[2] + BUTTON_CLEARANCE and box[1] - BUTTON_CLEARANCE < cy < box[3] + BUTTON_CLEARANCE * 0.6:
                    return False
        for sy in (box[1], (box[1] + box[3]) / 2, box[3]):
            for sx in (box[0], x, box[2]):
                if distance_to_line((sx, sy), self.line) < ROAD_CLEARANCE:
                    return False
        for ax0, ay0, ax1, ay1 in self.areas:
            if box[0] < ax1 and box[2] > ax0 and box[1] < ay1 and box[3] > ay0:
                return False
        return True

    def take(self, x: float, y: float, piece: Standing, scale: float = 1.0):
        w, above, below = piece.reach
        self.areas.append((x - w * scale * 0.35, y - below * scale * 0.3, x + w * scale * 0.35, y + above * scale * 0.5))
