"""The pieces effects are drawn from, in the kit's manner: a gradient lit from the upper left, one
gloss, an outline in a deep shade of the piece's own colour. Lights (flashes, rings, streaks) are
soft and carry no outline. Each returns an `Art` around its centre, sized in points."""

import math

from baker.stages.pictures.art import ROUND, Art, el, group, linear, radial
from kit.palette import WHITE, dark, deep, light
from kit.shapes import gloss, star_path


def sparkle(size: float, colour: str = "#fff4a8") -> Art:
    """A four-pointed twinkle with a soft halo: the glint of something clean or precious."""
    r = size / 2
    halo = el("circle", r=r * 0.55, fill=radial((0, WHITE, 0.9), (0.5, colour, 0.45), (1, colour, 0)))
    points = []
    for i in range(8):
        radius = r if i % 2 == 0 else r * 0.16
        angle = math.pi * i / 4 - math.pi / 2
        points.append(f"{radius * math.cos(angle):.2f} {radius * math.sin(angle):.2f}")
    star = el("path", d="M" + "L".join(points) + "Z", fill=radial(WHITE, (0.45, WHITE), (1, colour)),
              stroke=deep(colour, 0.25), stroke_width=size * 0.02, **ROUND)
    return Art(group(halo, star), size, size)


def droplet(size: float, colour: str = "#bfe8ff") -> Art:
    """A glossy round drop of the bubble's skin."""
    r = size / 2 - size * 0.06
    body = el("circle", r=r, fill=radial(WHITE, (0.45, light(colour, 0.3)), (1, colour), cx=0.35, cy=0.3, r=0.8),
              stroke=deep(colour, 0.45), stroke_width=size * 0.08)
    return Art(group(body, gloss(r)), size, size)


def ring(size: float, colour: str = "#ffffff", width: float = 0.12) -> Art:
    """A soft ring of light: a shock front or the skin of a popped bubble."""
    r = size / 2
    paint = radial((0, colour, 0), (1 - width * 2.2, colour, 0), (1 - width, WHITE, 0.95), (1, colour, 0),
                   cx=0, cy=0, r=r, in_points=True)
    return Art(el("circle", r=r, fill=paint), size, size)


def flash(size: float, colour: str = "#fff6c8") -> Art:
    """A bright round light, white at the heart."""
    return Art(el("circle", r=size / 2, fill=radial((0, WHITE, 1), (0.3, WHITE, 0.9), (0.6, colour, 0.5), (1, colour, 0))),
               size, size)


def splat(size: float, colour: str = "#ffffff", lobes: int = 8) -> Art:
    """The burst of a popped bubble: a wobbly star of skin flung outwards, lit at the upper left."""
    r = size / 2 - size * 0.04
    points = []
    for i in range(lobes * 2):
        radius = r if i % 2 == 0 else r * 0.62
        angle = math.pi * i / lobes - math.pi / 2
        points.append((radius * math.cos(angle), radius * math.sin(angle)))
    d = f"M{points[0][0]:.2f} {points[0][1]:.2f}"
    for i in range(1, len(points) + 1):
        x, y = points[i % len(points)]
        px, py = points[i - 1]
        d += f"Q{(px + x) / 2 * 1.08:.2f} {(py + y) / 2 * 1.08:.2f} {x:.2f} {y:.2f}"
    body = el("path", d=d + "Z", fill=radial((0, WHITE, 0.45), (0.55, light(colour, 0.5), 0.85), (1, colour, 1)),
              stroke=deep(colour, 0.3), stroke_width=size * 0.035, **ROUND)
    return Art(body, size, size)


def streak(length: float, width: float, colour: str = "#fff2b0") -> Art:
    """A trail of light pointing up: a bright round head and a tail that fades to nothing. Drawn
    with its head at the origin, so that a bone turned outwards flings it away from the centre."""
    w = width / 2
    tail = el("path", d=f"M{-w:.2f} 0Q{-w * 0.6:.2f} {length * 0.55:.2f} 0 {length - w:.2f}"
                        f"Q{w * 0.6:.2f} {length * 0.55:.2f} {w:.2f} 0A{w:.2f} {w:.2f} 0 0 0 {-w:.2f} 0Z",
              fill=linear((0, WHITE, 1), (0.25, colour, 0.9), (1, colour, 0)))
    head = el("circle", r=w * 1.15, fill=radial((0, WHITE, 1), (0.6, WHITE, 0.9), (1, colour, 0)))
    return Art(group(tail, head), width * 2.3, length + width, top=-width * 1.15)


def puff(size: float, colour: str) -> Art:
    """A round cloud of smoke or fire: a few lumps, shaded away from the light, outlined in its own
    deep shade."""
    r = size / 2 * 0.9
    lumps = [(-0.32, 0.12, 0.58), (0.3, 0.16, 0.55), (0.02, -0.22, 0.62), (0.0, 0.3, 0.5)]
    paint = radial(light(colour, 0.55), (0.55, colour), (1, dark(colour, 0.3)), cx=-r * 0.3, cy=-r * 0.4,
                   r=r * 1.5, in_points=True)
    outline = group(*(el("circle", cx=x * r, cy=y * r, r=s * r, fill=deep(colour, 0.4)) for x, y, s in lumps))
    fill = group(*(el("circle", cx=x * r, cy=y * r, r=s * r - size * 0.04, fill=paint) for x, y, s in lumps))
    shine = el("ellipse", cx=-r * 0.3, cy=-r * 0.42, rx=r * 0.24, ry=r * 0.12, fill=WHITE, opacity=0.55,
               transform=f"rotate(-25 {-r * 0.3:.2f} {-r * 0.42:.2f})")
    return Art(group(outline, fill, shine), size, size)


def shard(size: float, colour: str, points: int = 5) -> Art:
    """A little star flung out of a blast, outlined in its own deep shade."""
    r = size / 2 - size * 0.08
    body = el("path", d=star_path(r, r * 0.5, points), fill=radial(WHITE, (0.4, light(colour, 0.4)), (1, colour), cx=0.4, cy=0.35),
              stroke=deep(colour, 0.4), stroke_width=size * 0.07, **ROUND)
    return Art(body, size, size)


def beam(length: float, width: float, colour: str = "#fff2a0") -> Art:
    """One ray of a sunburst, from the centre upwards, fading at its end."""
    w = width / 2
    body = el("path", d=f"M0 0L{-w:.2f} {-length:.2f}H{w:.2f}Z",
              fill=linear((0, colour, 0), (0.5, colour, 0.8), (1, WHITE, 1)))
    return Art(body, width, length, top=-length)


def feather(size: float, colour: str = "#ffffff") -> Art:
    """A little downy feather, tip up, with its quill: what a freed bird shakes loose."""
    h, w = size / 2 - size * 0.05, size * 0.2
    body = el("path", d=f"M0 {-h:.2f}C{w * 1.6:.2f} {-h * 0.4:.2f} {w * 1.2:.2f} {h * 0.5:.2f} 0 {h * 0.75:.2f}"
                        f"C{-w * 1.2:.2f} {h * 0.5:.2f} {-w * 1.6:.2f} {-h * 0.4:.2f} 0 {-h:.2f}Z",
              fill=linear(WHITE, (1, light(colour, 0.2))), stroke="#b9d3e6", stroke_width=size * 0.05, **ROUND)
    quill = el("path", d=f"M0 {-h * 0.6:.2f}L0 {h:.2f}", stroke="#b9d3e6", stroke_width=size * 0.05, **ROUND)
    return Art(group(body, quill), size * 0.6, size)


def body(width: float, height: float, colour: str) -> Art:
    """A round body or block of a creature or an obstacle: lit from the upper left, outlined in its
    deep shade, with the one gloss."""
    rx, ry = width / 2 - width * 0.06, height / 2 - height * 0.06
    fill = radial(light(colour, 0.45), (0.55, colour), (1, dark(colour, 0.25)), cx=0.35, cy=0.3, r=0.8)
    shape = el("ellipse", rx=rx, ry=ry, fill=fill, stroke=deep(colour), stroke_width=min(width, height) * 0.07)
    shine = group(gloss(min(rx, ry) * 0.9), transform=f"scale({rx / min(rx, ry):.3f} {ry / min(rx, ry):.3f})")
    return Art(group(shape, shine), width, height)


def eyes(gap: float, size: float, colour: str) -> Art:
    """A pair of round eyes looking ahead, outlined in the deep shade of the face's `colour`."""
    r = size / 2
    one = [group(el("circle", cx=x, r=r, fill=WHITE, stroke=deep(colour), stroke_width=size * 0.12),
                 el("circle", cx=x + r * 0.15, cy=r * 0.1, r=r * 0.5, fill=deep(colour, 0.8)),
                 el("circle", cx=x - r * 0.1, cy=-r * 0.2, r=r * 0.18, fill=WHITE))
           for x in (-gap / 2, gap / 2)]
    return Art(group(*one), gap + size * 1.3, size * 1.3)


def limb(length: float, width: float, colour: str, bend: float = 0.3) -> Art:
    """A thin curved leg or thread from its root at the origin out to the right, bending down at the
    end: a bone at the root turns it."""
    d = f"M0 0Q{length * 0.55:.2f} {-length * bend:.2f} {length:.2f} {length * bend * 0.6:.2f}"
    line = group(el("path", d=d, fill="none", stroke=deep(colour), stroke_width=width * 1.6, **ROUND),
                 el("path", d=d, fill="none", stroke=colour, stroke_width=width, **ROUND))
    return Art(line, length * 2 + width * 4, length * 2 * max(bend, 0.3) + width * 4)


def clear_wing(size: float, colour: str = "#c8f1ff") -> Art:
    """A clear teardrop wing, as a sprite's, from its root at the origin up and to the right."""
    d = (f"M0 0C{size * 0.1:.2f} {-size * 0.9:.2f} {size * 0.9:.2f} {-size * 0.95:.2f} {size * 0.8:.2f} {-size * 0.4:.2f}"
         f"C{size * 0.7:.2f} {-size * 0.1:.2f} {size * 0.3:.2f} 0 0 0Z")
    return Art(el("path", d=d, fill=radial((0, WHITE, 0.95), (1, colour, 0.7), cx=0.3, cy=0.3),
                  stroke=deep(colour, 0.4), stroke_width=size * 0.06, **ROUND), size * 2, size * 2)
