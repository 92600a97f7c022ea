"""The scenery that stands on the fifth map page's snowfield: firs and frosted trees, the igloos,
snowmen and penguins, the log cabin and its smoke, the ice palace at the road's end, the cliffs
over the cascade, lanterns, the bridge over the river, and the clouds that part over the page.

Every standing piece is drawn at the size it is shown, its foot at the bottom middle a tenth of
its height above the picture's lower edge (the layout anchors it there, at (0.5, 0.1)), with its
soft shadow below."""

import math

from kit import *
from kit.palette import dark, deep, light, mix
from kit.shapes import gloss, outlined, star_path
from pictures.map.wild_paths import unit_path

ART = "CSBs/Map5Recouse/"
FOOT = 0.1  # share of a standing picture's height below its foot

FIR = "#2f8f5a"
BARK = "#8a5a2b"
SNOW = "#ffffff"
SNOW_SHADE = "#cfe0f3"
ICE = "#8fd8fa"
LOG = "#b8733a"
ROOF = "#d9483b"
GOLDEN = "#ffd26a"


def standing(body: str, width: float, height: float) -> Art:
    """A piece whose foot is at the origin, in a box that reaches FOOT of its height below it."""
    return Art(body, width, height, left=-width / 2, top=-height * (1 - FOOT))


def snow_cap(d: str) -> str:
    return group(el("path", d=d, fill=SNOW_SHADE, transform="translate(0 3)"),
                 el("path", d=d, fill=linear("#ffffff", "#eef6ff"), stroke="#a9c4e2", stroke_width=2.5,
                    stroke_linejoin="round"))


def fir(height: float) -> Art:
    """A snowy fir: three tiers of boughs, each under a lip of snow."""
    h, w = height, height * 0.62
    tiers = []
    for i, (top, bottom, half) in enumerate(((0.98, 0.62, 0.3), (0.78, 0.4, 0.4), (0.58, 0.16, 0.5))):
        yt, yb, hw = -h * top, -h * bottom, w * half
        d = f"M0 {yt:.1f}L{hw:.1f} {yb:.1f}Q0 {yb + h * 0.05:.1f} {-hw:.1f} {yb:.1f}Z"
        snow = (f"M0 {yt:.1f}L{hw * 0.55:.1f} {yt + (yb - yt) * 0.55:.1f}q{-hw * 0.2:.1f} {h * 0.04:.1f} {-hw * 0.35:.1f} 0"
                f"q{-hw * 0.2:.1f} {h * 0.05:.1f} {-hw * 0.4:.1f} {-h * 0.01:.1f}Z")
        tiers.append(group(outlined("path", linear(light(FIR, 0.25), FIR, dark(FIR, 0.3), x2=1, y2=0.6), deep(FIR), 4, d=d),
                           snow_cap(snow),
                           el("path", d=f"M{-hw * 0.9:.1f} {yb - 2:.1f}Q0 {yb + h * 0.045:.1f} {hw * 0.9:.1f} {yb - 2:.1f}",
                              stroke="#ffffff", stroke_width=5, fill="none", stroke_linecap="round", opacity=0.9)))
    trunk = outlined("rect", linear(light(BARK, 0.2), BARK), deep(BARK), 3, x=-h * 0.05, y=-h * 0.18, width=h * 0.1,
                     height=h * 0.18)
    body = group(soft_shadow(w * 1.1).at(w * 0.08, 2), trunk, *tiers)
    return standing(body, w + 16, h * 1.12)


def frosted_tree(height: float) -> Art:
    """A round tree under hoar frost: pale blue crown, white on top, a dark trunk."""
    r = height * 0.3
    crown = [(-0.55, -2.05, 0.62), (0.55, -2.05, 0.62), (0, -2.55, 0.7), (0, -1.8, 0.65)]
    frost = "#cfe2fb"
    trunk = outlined("path", linear(light(BARK, 0.2), BARK), deep(BARK), 4,
                     d=f"M{-r * 0.16:.1f} 0L{-r * 0.1:.1f} {-r * 1.6:.1f}H{r * 0.1:.1f}L{r * 0.16:.1f} 0Z")
    blobs = "".join(outlined("circle", deep(frost, 0.45), deep(frost, 0.45), 8, cx=x * r, cy=y * r, r=s * r) for x, y, s in crown)
    faces = "".join(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear("#ffffff", frost, mix(frost, "#8fa9d9", 0.5)))
                    for x, y, s in crown)
    tops = "".join(el("ellipse", cx=x * r - r * 0.1, cy=(y - s * 0.55) * r, rx=s * r * 0.6, ry=s * r * 0.28, fill="#ffffff")
                   for x, y, s in crown[:3])
    sparkle = "".join(el("path", d=star_path(r * 0.12, r * 0.03, 4), fill="#ffffff", transform=f"translate({x * r:.1f} {y * r:.1f})")
                      for x, y in ((-0.7, -2.2), (0.5, -2.7), (0.7, -1.7)))
    body = group(soft_shadow(r * 2.4).at(r * 0.2, 2), trunk, blobs, faces, tops, sparkle)
    return standing(body, r * 2.9, height * 1.1)


def igloo(width: float) -> Art:
    r = width / 2
    dome = f"M{-r:.1f} 0A{r:.1f} {r * 0.9:.1f} 0 0 1 {r:.1f} 0Z"
    rows = "".join(el("path", d=f"M{-r * math.cos(math.asin(k)):.1f} {-r * 0.9 * k:.1f}H{r * math.cos(math.asin(k)):.1f}",
                      stroke="#a9c4e2", stroke_width=2.5) for k in (0.3, 0.58, 0.82))
    joints = "".join(el("path", d=f"M{x:.1f} {-r * 0.9 * a:.1f}v{-r * 0.9 * (b - a):.1f}", stroke="#a9c4e2", stroke_width=2.5)
                     for a, b, xs in ((0, 0.3, (-0.6, -0.15, 0.35, 0.8)), (0.3, 0.58, (-0.4, 0.1, 0.55)),
                                      (0.58, 0.82, (-0.2, 0.3))) for x in (v * r for v in xs))
    door = group(outlined("path", linear("#dbe9f7", "#b9cfe8"), "#7f9cc4", 3,
                          d=f"M{r * 0.2:.1f} 0V{-r * 0.42:.1f}A{r * 0.3:.1f} {r * 0.3:.1f} 0 0 1 {r * 0.8:.1f} {-r * 0.42:.1f}V0Z"),
                 el("path", d=f"M{r * 0.3:.1f} 0V{-r * 0.38:.1f}A{r * 0.2:.1f} {r * 0.2:.1f} 0 0 1 {r * 0.7:.1f} {-r * 0.38:.1f}V0Z",
                    fill=linear("#ffcf6e", "#f08a2c")))
    body = group(soft_shadow(width * 1.15).at(0, 2),
                 outlined("path", linear("#ffffff", "#eaf3fc", "#c9dbef", x2=0.6, y2=1), "#7f9cc4", 4, d=dome),
                 rows, joints, door, el("ellipse", cx=-r * 0.45, cy=-r * 0.62, rx=r * 0.22, ry=r * 0.1, fill="#ffffff",
                                         transform=f"rotate(-30 {-r * 0.45:.1f} {-r * 0.62:.1f})"))
    return standing(body, width + 20, r * 1.0 / (1 - FOOT) + 8)


def snowman(height: float) -> Art:
    h = height
    balls = [(0, -h * 0.2, h * 0.2), (0, -h * 0.5, h * 0.15), (0, -h * 0.72, h * 0.11)]
    body_balls = "".join(outlined("circle", linear("#ffffff", "#e6f0fb", "#c4d6ec"), "#7f9cc4", 3.5, cx=x, cy=y, r=r)
                         for x, y, r in balls)
    hx, hy, hr = balls[2]
    hat = group(outlined("rect", linear("#4a4a6a", "#2c2c44"), "#1c1c30", 3, x=-hr * 0.7, y=hy - hr * 2.0, width=hr * 1.4,
                         height=hr * 1.2, rx=3),
                outlined("rect", "#2c2c44", "#1c1c30", 3, x=-hr * 1.05, y=hy - hr * 0.9, width=hr * 2.1, height=hr * 0.25, rx=2),
                el("rect", x=-hr * 0.7, y=hy - hr * 1.15, width=hr * 1.4, height=hr * 0.22, fill=BUBBLES["red"]))
    face = group(el("circle", cx=-hr * 0.35, cy=hy - hr * 0.15, r=2.6, fill="#2c2c44"),
                 el("circle", cx=hr * 0.35, cy=hy - hr * 0.15, r=2.6, fill="#2c2c44"),
                 outlined("path", "#ff8a1e", "#b85a0a", 1.5,
                          d=f"M0 {hy + 1:.1f}l{hr * 0.75:.1f} {hr * 0.18:.1f}l{-hr * 0.75:.1f} {hr * 0.2:.1f}Z"),
                 el("path", d=f"M{-hr * 0.4:.1f} {hy + hr * 0.45:.1f}q{hr * 0.4:.1f} {hr * 0.3:.1f} {hr * 0.8:.1f} 0", stroke="#2c2c44",
                    stroke_width=2, fill="none", stroke_linecap="round"))
    scarf = group(outlined("path", linear(light(BUBBLES["red"], 0.2), BUBBLES["red"]), deep(BUBBLES["red"]), 2.5,
                           d=f"M{-hr:.1f} {hy + hr * 0.78:.1f}Q0 {hy + hr * 1.15:.1f} {hr:.1f} {hy + hr * 0.78:.1f}l0 {hr * 0.35:.1f}"
                             f"Q0 {hy + hr * 1.5:.1f} {-hr:.1f} {hy + hr * 1.13:.1f}Z"),
                  outlined("rect", BUBBLES["red"], deep(BUBBLES["red"]), 2.5, x=hr * 0.3, y=hy + hr * 1.1, width=hr * 0.4,
                           height=hr * 0.9, rx=2))
    arms = "".join(el("path", d=d, stroke="#7a4a22", stroke_width=3, fill="none", stroke_linecap="round") for d in (
        f"M{-h * 0.13:.1f} {-h * 0.5:.1f}l{-h * 0.16:.1f} {-h * 0.1:.1f}l{-h * 0.03:.1f} {-h * 0.05:.1f}",
        f"M{h * 0.13:.1f} {-h * 0.5:.1f}l{h * 0.16:.1f} {-h * 0.08:.1f}l{h * 0.04:.1f} {-h * 0.04:.1f}"))
    buttons = "".join(el("circle", cx=0, cy=-h * y, r=2.6, fill="#2c2c44") for y in (0.45, 0.53, 0.25))
    body = group(soft_shadow(h * 0.55).at(4, 2), arms, body_balls, buttons, hat, face, scarf,
                 el("ellipse", cx=-h * 0.08, cy=-h * 0.3, rx=h * 0.05, ry=h * 0.03, fill="#ffffff"))
    return standing(body, h * 0.75, h * 1.05)


def cabin(width: float) -> Art:
    """A log cabin with a red roof under snow, warm windows and a chimney."""
    w = width
    wall_h = w * 0.42
    logs = "".join(group(outlined("rect", linear(light(LOG, 0.25), LOG, dark(LOG, 0.15)), deep(LOG), 2.5, x=-w * 0.42,
                                  y=-wall_h + i * wall_h / 6, width=w * 0.84, height=wall_h / 6, rx=wall_h / 12),
                         el("circle", cx=-w * 0.42, cy=-wall_h + (i + 0.5) * wall_h / 6, r=wall_h / 13, fill=light(LOG, 0.3),
                            stroke=deep(LOG), stroke_width=2),
                         el("circle", cx=w * 0.42, cy=-wall_h + (i + 0.5) * wall_h / 6, r=wall_h / 13, fill=light(LOG, 0.3),
                            stroke=deep(LOG), stroke_width=2))
                   for i in range(6))
    roof_y = -wall_h
    roof = outlined("path", linear(light(ROOF, 0.2), ROOF, dark(ROOF, 0.2)), deep(ROOF), 4,
                    d=f"M{-w * 0.52:.1f} {roof_y + 6:.1f}L0 {roof_y - w * 0.36:.1f}L{w * 0.52:.1f} {roof_y + 6:.1f}Z")
    snow = snow_cap(f"M{-w * 0.55:.1f} {roof_y + 4:.1f}L0 {roof_y - w * 0.4:.1f}L{w * 0.55:.1f} {roof_y + 4:.1f}"
                    f"q{-w * 0.06:.1f} {w * 0.06:.1f} {-w * 0.12:.1f} {-w * 0.01:.1f}q{-w * 0.1:.1f} {w * 0.07:.1f} {-w * 0.2:.1f} 0"
                    f"L0 {roof_y - w * 0.28:.1f}L{-w * 0.4:.1f} {roof_y + 4:.1f}q{-w * 0.08:.1f} {w * 0.06:.1f} {-w * 0.15:.1f} 0Z")
    chimney = group(outlined("rect", linear("#b9b2c9", "#8b84a3"), "#5c5675", 3, x=w * 0.2, y=roof_y - w * 0.36, width=w * 0.11,
                             height=w * 0.22),
                    snow_cap(f"M{w * 0.19:.1f} {roof_y - w * 0.35:.1f}h{w * 0.13:.1f}q0 {-w * 0.04:.1f} {-w * 0.065:.1f} {-w * 0.04:.1f}"
                             f"q{-w * 0.065:.1f} 0 {-w * 0.065:.1f} {w * 0.04:.1f}Z"))

    def window(x: float) -> str:
        return group(el("rect", x=x - w * 0.08, y=-wall_h * 0.78, width=w * 0.16, height=wall_h * 0.4, rx=4, fill="#ffffff",
                        opacity=0.5, transform="translate(0 0) scale(1)"),
                     outlined("rect", linear("#fff2b0", GOLDEN, "#f59d2c"), deep(LOG), 3, x=x - w * 0.07, y=-wall_h * 0.76,
                              width=w * 0.14, height=wall_h * 0.36, rx=3),
                     el("path", d=f"M{x:.1f} {-wall_h * 0.76:.1f}v{wall_h * 0.36:.1f}M{x - w * 0.07:.1f} {-wall_h * 0.58:.1f}h{w * 0.14:.1f}",
                        stroke=deep(LOG), stroke_width=2.5))
    door = group(outlined("rect", linear(light(WOOD_DARK, 0.1), WOOD_DARK), deep(WOOD_DARK), 3, x=-w * 0.07, y=-wall_h * 0.7,
                          width=w * 0.14, height=wall_h * 0.7, rx=w * 0.05),
                 el("circle", cx=w * 0.04, cy=-wall_h * 0.35, r=2.5, fill=GOLDEN))
    halo = el("ellipse", cx=0, cy=-wall_h * 0.55, rx=w * 0.55, ry=wall_h * 0.55, fill=radial((0, "#ffe9a0", 0.4), (1, "#ffe9a0", 0)))
    drift = el("path", d=f"M{-w * 0.5:.1f} 2Q{-w * 0.3:.1f} {-w * 0.07:.1f} 0 -2T{w * 0.5:.1f} 2Z", fill="#ffffff", stroke="#a9c4e2",
               stroke_width=2)
    body = group(soft_shadow(w * 1.15).at(6, 2), halo, chimney, logs, window(-w * 0.24), window(w * 0.24), door, roof, snow, drift)
    return standing(body, w * 1.16, (wall_h + w * 0.42) / (1 - FOOT) + 8)


def smoke_puff(size: float) -> Art:
    r = size / 2
    body = group(*(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear("#ffffff", "#dfe6ef")) for x, y, s in
                   ((-0.35, 0.1, 0.55), (0.3, 0.05, 0.6), (0, -0.3, 0.6))), opacity=0.9)
    return Art(body, size * 1.3, size * 1.2)


def palace(width: float) -> Art:
    """The ice palace at the road's end: pale blue walls, three towers with onion domes and flags."""
    w = width
    wall = "#c8ecfb"
    edge = "#5b9cc9"
    paint = linear("#ffffff", wall, mix(wall, "#7fb8e6", 0.6), x2=1, y2=0.8)

    def tower(x: float, half: float, height: float, flag: str) -> str:
        top = -height
        dome = (f"M{x - half * 1.25:.1f} {top:.1f}Q{x - half * 1.3:.1f} {top - half * 1.4:.1f} {x:.1f} {top - half * 2.3:.1f}"
                f"Q{x + half * 1.3:.1f} {top - half * 1.4:.1f} {x + half * 1.25:.1f} {top:.1f}Z")
        pole_top = top - half * 2.3 - 34
        return group(outlined("rect", paint, edge, 4, x=x - half, y=top, width=half * 2, height=height),
                     *(el("rect", x=x - half * 0.35, y=top + height * k, width=half * 0.7, height=half * 0.9, rx=half * 0.35,
                          fill=linear("#7fd0f5", "#3a8fd0"), stroke=edge, stroke_width=2.5) for k in (0.15, 0.45)),
                     outlined("path", linear(light(BUBBLES["purple"], 0.35), BUBBLES["purple"], dark(BUBBLES["purple"], 0.2)),
                              deep(BUBBLES["purple"]), 4, d=dome),
                     el("ellipse", cx=x - half * 0.45, cy=top - half * 1.1, rx=half * 0.25, ry=half * 0.5, fill="#ffffff", opacity=0.5),
                     el("path", d=f"M{x:.1f} {top - half * 2.3:.1f}V{pole_top:.1f}", stroke="#6b5a8a", stroke_width=3),
                     outlined("path", linear(light(flag, 0.2), flag), deep(flag), 2.5,
                              d=f"M{x:.1f} {pole_top:.1f}q14 -4 26 4q-12 6 -26 8Z"))

    battlement = "".join(outlined("rect", paint, edge, 3, x=-w * 0.34 + i * w * 0.1, y=-w * 0.52, width=w * 0.06, height=w * 0.06,
                                  rx=2) for i in range(7))
    gate = group(outlined("path", linear("#3a6ea8", "#1e3f72"), edge, 4,
                          d=f"M{-w * 0.1:.1f} 0V{-w * 0.16:.1f}A{w * 0.1:.1f} {w * 0.1:.1f} 0 0 1 {w * 0.1:.1f} {-w * 0.16:.1f}V0Z"),
                 el("path", d=f"M{-w * 0.07:.1f} 0V{-w * 0.15:.1f}A{w * 0.07:.1f} {w * 0.07:.1f} 0 0 1 {w * 0.07:.1f} {-w * 0.15:.1f}V0Z",
                    fill=linear("#ffe49a", "#ffb347"), opacity=0.9))
    crystals = "".join(outlined("path", linear("#ffffff", ICE), edge, 2.5,
                                d=f"M{x:.1f} 0l{-s * 0.3:.1f} {-s * 0.6:.1f}l{s * 0.3:.1f} {-s * 0.5:.1f}l{s * 0.3:.1f} {s * 0.5:.1f}Z")
                       for x, s in ((-w * 0.46, 40), (-w * 0.4, 28), (w * 0.42, 36), (w * 0.48, 24)))
    body = group(soft_shadow(w * 1.05, w * 0.2).at(0, 4),
                 outlined("rect", paint, edge, 4, x=-w * 0.36, y=-w * 0.46, width=w * 0.72, height=w * 0.46),
                 battlement,
                 tower(-w * 0.36, w * 0.09, w * 0.62, BUBBLES["red"]), tower(w * 0.36, w * 0.09, w * 0.62, BUBBLES["yellow"]),
                 tower(0, w * 0.12, w * 0.8, BUBBLES["blue"]),
                 gate, crystals,
                 *(el("path", d=f"M{x:.1f} {-w * 0.46:.1f}l-3 {w * 0.05:.1f}l-3 {-w * 0.05:.1f}Z", fill="#ffffff", stroke=edge,
                      stroke_width=1.5) for x in (-w * 0.25, -w * 0.12, w * 0.15, w * 0.28)))
    return standing(body, w * 1.1, (w * 0.8 + w * 0.12 * 2.3 + 50) / (1 - FOOT))


def penguin(height: float) -> Art:
    h = height
    belly = el("ellipse", cx=0, cy=-h * 0.38, rx=h * 0.2, ry=h * 0.3, fill=linear("#ffffff", "#e4ecf5"))
    coat = unit_path("M0 -0.98C0.3 -0.98 0.36 -0.3 0.26 -0.06H-0.26C-0.36 -0.3 -0.3 -0.98 0 -0.98Z", h)
    pairs = []
    for side in (-1, 1):
        wing_x = side * h * 0.28
        pairs += [el("ellipse", cx=wing_x, cy=-h * 0.45, rx=h * 0.07, ry=h * 0.2, fill="#2b3656",
                     transform=f"rotate({-15 * side} {wing_x:.1f} {-h * 0.45:.1f})"),
                  el("circle", cx=side * h * 0.08, cy=-h * 0.8, r=h * 0.06, fill="#ffffff"),
                  el("circle", cx=side * h * 0.07, cy=-h * 0.79, r=h * 0.03, fill="#171d33"),
                  el("ellipse", cx=side * h * 0.1, cy=-h * 0.02, rx=h * 0.09, ry=h * 0.04, fill="#ffb21e")]
    body = group(soft_shadow(h * 0.7).at(2, 1), outlined("path", linear("#4b5a80", "#2b3656"), "#171d33", 3, d=coat), belly,
                 *pairs, outlined("path", "#ffb21e", "#b86a0a", 1.5, d=unit_path("M-0.07 -0.72L0 -0.63L0.07 -0.72Z", h)),
                 el("ellipse", cx=-h * 0.12, cy=-h * 0.9, rx=h * 0.07, ry=h * 0.03, fill="#ffffff", opacity=0.5))
    return standing(body, h * 0.8, h * 1.08)


def berry_bush(width: float) -> Art:
    r = width / 4
    leaf = "#2f8f5a"
    blobs = [(-1.1, -0.9, 0.95), (0, -1.3, 1.2), (1.1, -0.9, 0.95)]
    berries = "".join(group(el("circle", cx=x * r, cy=y * r, r=r * 0.17, fill=linear("#ff6b6b", "#d61f3a"), stroke="#8a1020",
                               stroke_width=1.5), el("circle", cx=x * r - r * 0.05, cy=y * r - r * 0.06, r=r * 0.05, fill="#ffffff"))
                      for x, y in ((-1.3, -1.0), (-0.6, -1.6), (0.2, -0.9), (0.8, -1.7), (1.4, -1.1), (-0.2, -2.0), (0.5, -1.3)))
    body = group(soft_shadow(width * 1.05).at(0, 2),
                 *(outlined("circle", linear(light(leaf, 0.3), leaf, dark(leaf, 0.2)), deep(leaf), 4, cx=x * r, cy=y * r, r=s * r)
                   for x, y, s in blobs),
                 *(el("ellipse", cx=x * r - r * 0.1, cy=(y - s * 0.7) * r, rx=s * r * 0.7, ry=s * r * 0.32, fill="#ffffff")
                   for x, y, s in blobs), berries)
    return standing(body, width * 1.15, r * 2.6 / (1 - FOOT))


def crystals(height: float) -> Art:
    """A cluster of ice crystals with a cold inner light."""
    h = height
    spikes = ((-0.28, 0.55, -14), (0.3, 0.6, 16), (0, 1.0, 0), (-0.12, 0.7, -6), (0.16, 0.75, 8))
    colour = "#7cc9f5"
    parts = [soft_shadow(h * 0.8).at(0, 2), glow(h * 1.1, "#bdeaff").at(0, -h * 0.45)]
    for x, s, tilt in spikes:
        length, half = h * s, h * 0.1
        d = f"M{-half:.1f} 0L{-half:.1f} {-length * 0.75:.1f}L0 {-length:.1f}L{half:.1f} {-length * 0.75:.1f}L{half:.1f} 0Z"
        parts.append(group(outlined("path", linear("#ffffff", colour, mix(colour, BUBBLES["purple"], 0.45), x2=1, y2=0.3),
                                    deep(colour, 0.5), 3, d=d),
                           el("path", d=f"M{-half * 0.4:.1f} {-length * 0.1:.1f}V{-length * 0.72:.1f}", stroke="#ffffff", stroke_width=3,
                              stroke_linecap="round", opacity=0.8),
                           transform=f"translate({x * h:.1f} 0) rotate({tilt})"))
    return standing(group(*parts), h * 1.1, h * 1.15)


def lantern(height: float) -> Art:
    h = height
    post = outlined("rect", linear("#5a4a6e", "#3b2f4d"), "#231a30", 3, x=-4, y=-h * 0.8, width=8, height=h * 0.8, rx=3)
    lamp = group(glow(h * 0.8, "#ffe9a0").at(0, -h * 0.86),
                 outlined("path", linear("#fff6c0", GOLDEN, "#f5a623"), "#6b4a1e", 3,
                          d=f"M-11 {-h * 0.8:.1f}L-14 {-h * 0.94:.1f}H14L11 {-h * 0.8:.1f}Z"),
                 outlined("path", "#3b2f4d", "#231a30", 3, d=f"M-18 {-h * 0.94:.1f}L0 {-h * 1.04:.1f}L18 {-h * 0.94:.1f}Z"),
                 snow_cap(f"M-18 {-h * 0.95:.1f}L0 {-h * 1.05:.1f}L18 {-h * 0.95:.1f}q-9 4 -18 0q-9 4 -18 0Z"))
    body = group(soft_shadow(40).at(2, 1), post, lamp)
    return standing(body, h * 0.85, h * 1.2)


def rock(width: float) -> Art:
    w = width
    stone = "#a3a9c0"
    d = unit_path("M-0.5 0Q-0.52 -0.35 -0.2 -0.45Q0.1 -0.6 0.35 -0.38Q0.55 -0.2 0.5 0Z", w)
    cap = unit_path("M-0.4 -0.3Q-0.2 -0.5 0.1 -0.54Q0.38 -0.45 0.42 -0.28Q0.2 -0.3 0.05 -0.36Q-0.2 -0.22 -0.4 -0.3Z", w)
    body = group(soft_shadow(w * 1.1).at(4, 2),
                 outlined("path", linear(light(stone, 0.3), stone, dark(stone, 0.25), x2=1, y2=1), deep(stone), 4, d=d),
                 snow_cap(cap))
    return standing(body, w * 1.15, w * 0.66 / (1 - FOOT))


def bridge(length: float, width: float) -> Art:
    """The plank bridge over the river, seen from above, the road running up it."""
    planks = []
    count = int(length / 17)
    for i in range(count):
        y = -length / 2 + i * length / count
        planks.append(outlined("rect", linear(light(WOOD_LIGHT, 0.2), WOOD_LIGHT, WOOD_DARK, x2=1, y2=0), deep(WOOD_DARK), 2.5,
                               x=-width / 2, y=y + 1, width=width, height=length / count - 2, rx=3))
    rails = "".join(group(outlined("rect", linear(light(WOOD_DARK, 0.2), WOOD_DARK), deep(WOOD_DARK), 3, x=x - 6, y=-length / 2 - 6,
                                   width=12, height=length + 12, rx=5),
                          *(outlined("circle", light(WOOD_DARK, 0.25), deep(WOOD_DARK), 2.5, cx=x, cy=-length / 2 + k * length / 3, r=7)
                            for k in range(4)),
                          el("path", d=f"M{x - 4:.1f} {-length / 2:.1f}v{length:.1f}", stroke="#ffffff", stroke_width=3, opacity=0.8))
                    for x in (-width / 2 - 4, width / 2 + 4))
    body = group(el("rect", x=-width / 2 - 10, y=-length / 2 + 8, width=width + 20, height=length, fill="#1f4f7a", opacity=0.25,
                    rx=8), *planks, rails)
    return Art(body, width + 30, length + 24)


def signpost(height: float) -> Art:
    h = height
    post = outlined("rect", linear(light(WOOD_DARK, 0.2), WOOD_DARK), deep(WOOD_DARK), 3, x=-5, y=-h * 0.9, width=10, height=h * 0.9)
    board = outlined("path", linear(light(WOOD_LIGHT, 0.3), WOOD_LIGHT), deep(WOOD_DARK), 3,
                     d=unit_path("M-0.35 -0.86H0.3L0.42 -0.75L0.3 -0.64H-0.35Z", h))
    board2 = outlined("path", linear(light(WOOD_LIGHT, 0.2), WOOD_LIGHT), deep(WOOD_DARK), 3,
                      d=unit_path("M0.3 -0.58H-0.26L-0.38 -0.48L-0.26 -0.38H0.3Z", h))
    marks = "".join(el("path", d=f"M{x0:.1f} {y:.1f}h{w:.1f}", stroke=deep(WOOD_DARK), stroke_width=3, stroke_linecap="round")
                    for x0, y, w in ((-h * 0.25, -h * 0.75, h * 0.4), (-h * 0.18, -h * 0.48, h * 0.36)))
    body = group(soft_shadow(h * 0.5).at(2, 1), post, board, board2, marks,
                 snow_cap(f"M{-h * 0.36:.1f} {-h * 0.86:.1f}H{h * 0.3:.1f}q-8 -7 -20 -4q-14 -5 -26 1q-14 -5 -22 3Z"))
    return standing(body, h * 0.9, h * 1.1)


def sled(width: float) -> Art:
    w = width
    red = BUBBLES["red"]
    runner = el("path", d=f"M{-w * 0.45:.1f} -4H{w * 0.38:.1f}Q{w * 0.52:.1f} -4 {w * 0.5:.1f} {-w * 0.14:.1f}", stroke="#7a5a3a",
                stroke_width=5, fill="none", stroke_linecap="round")
    seat = outlined("rect", linear(light(red, 0.25), red, dark(red, 0.2)), deep(red), 3, x=-w * 0.42, y=-w * 0.26, width=w * 0.8,
                    height=w * 0.15, rx=5)
    gifts = "".join(group(outlined("rect", linear(light(c, 0.3), c), deep(c), 3, x=x, y=-w * 0.26 - s, width=s, height=s, rx=3),
                          el("path", d=f"M{x + s / 2:.1f} {-w * 0.26 - s:.1f}v{s:.1f}M{x:.1f} {-w * 0.26 - s / 2:.1f}h{s:.1f}",
                             stroke="#fff6c0", stroke_width=4))
                    for x, s, c in ((-w * 0.36, w * 0.3, BUBBLES["green"]), (-w * 0.02, w * 0.24, BUBBLES["blue"]),
                                    (-w * 0.2, w * 0.2, BUBBLES["yellow"])))
    body = group(soft_shadow(w * 1.05).at(0, 2), runner,
                 *(el("path", d=f"M{x:.1f} -4v{-w * 0.12:.1f}", stroke="#7a5a3a", stroke_width=4) for x in (-w * 0.3, w * 0.25)),
                 seat, gifts)
    return standing(body, w * 1.15, w * 0.65 / (1 - FOOT))


def fence(width: float) -> Art:
    w = width
    posts = "".join(group(outlined("path", linear(light(WOOD_LIGHT, 0.2), WOOD_LIGHT, WOOD_DARK, x2=1, y2=0), deep(WOOD_DARK), 3,
                                   d=f"M{x - 7:.1f} 0V{-w * 0.3:.1f}L{x:.1f} {-w * 0.36:.1f}L{x + 7:.1f} {-w * 0.3:.1f}V0Z"),
                          snow_cap(f"M{x - 8:.1f} {-w * 0.3:.1f}L{x:.1f} {-w * 0.37:.1f}L{x + 8:.1f} {-w * 0.3:.1f}q-8 3 -16 0Z"))
                    for x in (-w * 0.45 + i * w * 0.3 for i in range(4)))
    rails = "".join(outlined("rect", linear(light(WOOD_LIGHT, 0.15), WOOD_DARK), deep(WOOD_DARK), 2.5, x=-w * 0.48, y=y, width=w * 0.96,
                             height=7, rx=3) for y in (-w * 0.25, -w * 0.12))
    body = group(soft_shadow(w).at(0, 2), rails, posts,
                 el("path", d=f"M{-w * 0.48:.1f} {-w * 0.255:.1f}h{w * 0.96:.1f}", stroke="#ffffff", stroke_width=4, stroke_linecap="round"),
                 el("path", d=f"M{-w * 0.5:.1f} 2Q0 {-w * 0.08:.1f} {w * 0.5:.1f} 2Z", fill="#ffffff", stroke="#a9c4e2", stroke_width=2))
    return standing(body, w * 1.05, w * 0.4 / (1 - FOOT))


def cliff(width: float) -> Art:
    """A snowy cliff of blue-grey rock with icicles, over the head of the cascade."""
    w = width
    stone = "#8e97b8"
    d = unit_path("M-0.5 0L-0.46 -0.3L-0.3 -0.5L-0.05 -0.58L0.22 -0.52L0.42 -0.36L0.5 0Z", w)
    facets = "".join(el("path", d=unit_path(f, w), fill=dark(stone, 0.25), opacity=0.7) for f in (
        "M0.1 -0.52L0.42 -0.36L0.5 0H0.18Z", "M-0.2 0L-0.1 -0.3L0.02 0Z", "M-0.46 -0.3L-0.36 -0.2L-0.42 0H-0.5Z"))
    cracks = "".join(el("path", d=unit_path(f, w), fill="none", stroke=deep(stone, 0.35), stroke_width=2.5,
                        stroke_linecap="round", stroke_linejoin="round") for f in (
        "M-0.3 -0.26L-0.24 -0.16L-0.28 -0.04", "M0.05 -0.28L0.1 -0.18L0.06 -0.06", "M0.3 -0.3L0.34 -0.14L0.31 -0.05",
        "M-0.44 -0.2L-0.4 -0.1"))
    foot = el("path", d=unit_path("M-0.5 0L-0.48 -0.08Q0 -0.12 0.48 -0.08L0.5 0Z", w), fill=dark(stone, 0.3), opacity=0.5)
    icicles = "".join(el("path", d=f"M{x - 6:.1f} {y:.1f}L{x:.1f} {y + length:.1f}L{x + 6:.1f} {y:.1f}Z", fill=linear("#ffffff", ICE),
                         stroke="#6aa8d6", stroke_width=1.5)
                      for x, y, length in ((-w * 0.36, -w * 0.27, 22), (-w * 0.18, -w * 0.29, 30), (0, -w * 0.3, 20),
                                           (w * 0.16, -w * 0.31, 28), (w * 0.32, -w * 0.33, 20)))
    ridge = unit_path("M-0.48 -0.28L-0.3 -0.52L-0.05 -0.6L0.22 -0.54L0.44 -0.36", w)
    cap = snow_cap(ridge + "q-10 10 -22 4q-12 12 -26 2q-14 12 -30 2q-16 10 -32 -2q-14 12 -30 2q-16 8 -28 -4q-12 12 -22 8Z")
    body = group(soft_shadow(w * 1.05, w * 0.2).at(0, 3),
                 outlined("path", linear(light(stone, 0.3), stone, dark(stone, 0.2), x2=1, y2=0.7), deep(stone), 4, d=d),
                 facets, foot, cracks, icicles, cap)
    return standing(body, w * 1.08, w * 0.64 / (1 - FOOT))


def twinkle(size: float) -> Art:
    return Art(glow(size, "#e6f8ff").at() + el("path", d=star_path(size * 0.42, size * 0.08, 4), fill="#ffffff"), size, size)


def cloud(width: float) -> Art:
    """A big soft cloud, lit from above, with no outline (it is high over the page)."""
    r = width / 6
    puffs = [(-2.2, 0.4, 1.0), (-1.0, -0.3, 1.35), (0.4, -0.6, 1.6), (1.8, 0.1, 1.15), (0.2, 0.55, 1.2), (-1.6, 0.7, 0.8)]
    shade = group(*(el("circle", cx=x * r, cy=y * r + r * 0.3, r=s * r, fill="#c9dcf0") for x, y, s in puffs))
    top = group(*(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear("#ffffff", "#f1f7ff")) for x, y, s in puffs))
    return Art(group(shade, top), width * 1.08, r * 4.6, top=-r * 2.35)


picture(ART + "1.png", fir(230))
picture(ART + "2.png", fir(150))
picture(ART + "3.png", frosted_tree(200))
picture(ART + "4.png", igloo(150))
picture(ART + "5.png", snowman(120))
picture(ART + "6.png", cabin(210))
picture(ART + "7.png", smoke_puff(40))
picture(ART + "8.png", palace(250))
picture(ART + "9.png", penguin(62))
picture(ART + "10.png", berry_bush(110))
picture(ART + "11.png", crystals(110))
picture(ART + "12.png", lantern(110))
picture(ART + "13.png", rock(100))
picture(ART + "14.png", bridge(170, 96))
picture(ART + "15.png", signpost(96))
picture(ART + "16.png", sled(100))
picture(ART + "17.png", fence(150))
picture(ART + "18.png", cliff(280))
picture(ART + "19.png", twinkle(34))
picture(ART + "20.png", cloud(480))
