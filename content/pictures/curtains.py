"""The curtains drawn between screens (leafy branches for the first chapter, wooden doors for the
others) and the pictures of the tips shown on them."""

import math

from kit import *
from kit.palette import dark, deep, light, mix
from kit.shapes import outlined, star_path

LEAVES = ("#5cc23c", "#3f9f2a", "#2f8a22")
BRANCH = "#7a4a22"
DOOR = ("#d9944c", "#b56f30")
IRON = "#5b4a5e"


def leaf(length: float, colour: str) -> str:
    """One leaf pointing right from the origin, with its middle vein."""
    l, w = length, length * 0.42
    return group(
        outlined("path", linear(light(colour, 0.3), colour, dark(colour, 0.12)), deep(colour), 3,
                 d=f"M0 0Q{l * 0.35:g} {-w:g} {l:g} 0Q{l * 0.35:g} {w:g} 0 0Z"),
        el("path", d=f"M{l * 0.08:g} 0Q{l * 0.5:g} {-w * 0.08:g} {l * 0.85:g} 0", fill="none",
           stroke=deep(colour, 0.35), stroke_width=2, opacity=0.7))


def foliage() -> Art:
    """Half of the tree curtain: a wall of leaves on branches that reaches in from the left edge,
    460 x 1400 points, with a ragged leafy edge on the right. The other half is this one mirrored."""
    w, h = 460, 1400
    back = el("path", d=f"M0 -10H{w - 40}" + "".join(
        f"Q{w + 10 * math.sin(i):g} {i * 70 + 35:g} {w - 40 + 15 * math.cos(i * 1.7):g} {i * 70 + 70:g}"
        for i in range(20)) + "H0Z", fill=linear(LEAVES[1], LEAVES[2]))
    branches = group(*(outlined("path", linear(light(BRANCH, 0.2), BRANCH), deep(BRANCH), 4,
                                d=f"M-10 {y:g}Q{w * 0.45:g} {y - 40:g} {w - 40:g} {y + 20:g}L{w - 44:g} {y + 34:g}"
                                  f"Q{w * 0.45:g} {y - 18:g} -10 {y + 26:g}Z")
                       for y in (150, 520, 880, 1230)))
    clusters = []
    for row in range(15):
        for col in range(6):
            x = 20 + col * 78 + (row % 2) * 36
            y = 20 + row * 92 + (col % 3) * 14
            if x > w - 40:
                continue
            colour = LEAVES[(row + col) % 2]
            clusters.append(group(leaf(88, colour), transform=f"translate({x:g} {y:g}) rotate({(row * 47 + col * 83) % 360})"))
    edge = [group(leaf(96, LEAVES[0]), transform=f"translate({w - 100:g} {40 + i * 64:g}) rotate({-25 + (i % 3) * 25})")
            for i in range(21)]
    light_edge = el("rect", x=0, y=0, width=w, height=h, fill=linear(("0", "#ffffff", 0), ("1", "#000000", 0.12)))
    return Art(group(back, branches, *clusters, *edge, light_edge), w, h, left=0, top=0)


def door() -> Art:
    """The left door of the door curtain, 420 x 1320 points: upright planks in a frame, iron bands
    and a ring handle on its inner side. The right door is this one mirrored."""
    w, h = 420, 1320
    planks = []
    plank = w / 5
    for i in range(5):
        shade = mix(DOOR[0], DOOR[1], (i % 2) * 0.45)
        planks.append(el("rect", x=i * plank, y=0, width=plank, height=h, fill=linear(light(shade, 0.1), shade, x2=1, y2=0)))
        planks.append(el("path", d=f"M{i * plank + plank * 0.4:g} 120q10 160 -4 320M{i * plank + plank * 0.6:g} 760q-8 180 6 340",
                         fill="none", stroke=dark(shade, 0.18), stroke_width=3, opacity=0.6))
        planks.append(el("path", d=f"M{i * plank:g} 0V{h}", stroke=deep(DOOR[1], 0.5), stroke_width=4))
    frame = outlined("rect", "none", deep(DOOR[1], 0.6), 14, x=7, y=7, width=w - 14, height=h - 14, rx=10)
    bands = []
    for y in (180, 640, 1100):
        bands.append(outlined("rect", linear(light(IRON, 0.3), IRON), deep(IRON), 4, x=16, y=y, width=w - 32, height=46, rx=8))
        bands += [el("circle", cx=x, cy=y + 23, r=7, fill=light(IRON, 0.5), stroke=deep(IRON), stroke_width=2)
                  for x in (44, w / 2, w - 44)]
    handle = group(outlined("circle", "none", deep("#ffc61a", 0.55), 16, cx=w - 70, cy=h / 2 + 120, r=34),
                   outlined("circle", "none", "#ffc61a", 9, cx=w - 70, cy=h / 2 + 120, r=34),
                   outlined("circle", linear("#fff59a", "#ff9a0d"), deep("#ffc61a", 0.55), 4, cx=w - 70,
                            cy=h / 2 + 80, r=16))
    shine = el("rect", x=0, y=0, width=w, height=h, fill=linear(("0", "#ffffff", 0.12), ("0.5", "#ffffff", 0),
                                                               ("1", "#000000", 0.15), x2=1, y2=0))
    return Art(group(*planks, *bands, frame, handle, shine), w, h, left=0, top=0)


def spirit(size: float = 150) -> Art:
    """A little forest spirit inside a bubble: a glowing green sprite with leaf wings."""
    green = BUBBLES["green"]
    body = group(
        glow(140, "#e9ffd0").at(),
        group(leaf(44, "#9be37a"), transform="translate(-10 0) rotate(200)"),
        group(leaf(44, "#9be37a"), transform="translate(10 0) rotate(-20)"),
        outlined("circle", linear(light(green, 0.55), green), deep(green), 4, r=28),
        el("circle", cx=-9, cy=-2, r=4.5, fill=INK), el("circle", cx=9, cy=-2, r=4.5, fill=INK),
        el("path", d="M-7 10Q0 16 7 10", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round"),
        el("path", d=star_path(9, 4), fill="#fff59a", transform="translate(0 -40)"),
        el("circle", r=52, fill=radial((0.7, "#ffffff", 0), (1, "#bff0ff", 0.7)), stroke="#9fdcf5", stroke_width=3),
        el("ellipse", cx=-22, cy=-32, rx=14, ry=7, fill="#ffffff", opacity=0.8, transform="rotate(-30 -22 -32)"))
    return Art(group(body, transform=f"scale({size / 150:g})"), size * 0.8, size * 0.8)


def rocket() -> Art:
    """A red toy rocket flying up to the right, with its flame."""
    red = BUBBLES["red"]
    body = group(
        el("path", d="M-52 52Q-70 78-84 84Q-76 66-56 48Z", fill=linear("#fff59a", "#ff8a1e"), stroke="#d9601a", stroke_width=3),
        group(
            outlined("path", linear(light(BUBBLES["blue"], 0.3), BUBBLES["blue"]), deep(BUBBLES["blue"]), 4,
                     d="M-18 30L-40 52L-6 46Z M18 30L40 52L6 46Z"),
            outlined("path", linear(light(red, 0.4), red, dark(red, 0.15), x2=1, y2=0), deep(red), 5,
                     d="M0-62C22-40 22 10 16 40H-16C-22 10-22-40 0-62Z"),
            outlined("circle", linear("#e9fbff", "#7fd0f5"), deep(BUBBLES["blue"]), 4, cy=-14, r=11),
            el("ellipse", cx=-8, cy=-34, rx=4, ry=12, fill="#ffffff", opacity=0.7),
            transform="rotate(45)"))
    return Art(body, 180, 180)


def bat() -> Art:
    """A round purple bat with spread wings and a friendly face."""
    purple = BUBBLES["purple"]
    wing = "M-20-6C-40-30-66-24-82-10C-70-6-66 4-68 12C-58 4-48 8-44 18C-38 8-28 8-22 12Z"
    body = group(
        outlined("path", linear(light(purple, 0.2), dark(purple, 0.15)), deep(purple), 4, d=wing),
        group(outlined("path", linear(light(purple, 0.2), dark(purple, 0.15)), deep(purple), 4, d=wing),
              transform="scale(-1 1)"),
        outlined("path", linear(light(purple, 0.4), purple), deep(purple), 4, d="M-14-30L-8-46L-2-32Z M14-30L8-46L2-32Z"),
        outlined("circle", linear(light(purple, 0.45), purple, dark(purple, 0.1)), deep(purple), 5, r=30),
        el("ellipse", cx=-10, cy=-2, rx=8, ry=9, fill="#ffffff"), el("ellipse", cx=10, cy=-2, rx=8, ry=9, fill="#ffffff"),
        el("circle", cx=-9, cy=0, r=4, fill=INK), el("circle", cx=11, cy=0, r=4, fill=INK),
        el("path", d="M-6 14Q0 19 6 14L4 19L2 15L-2 15L-4 19Z", fill="#ffffff", stroke=INK, stroke_width=2),
        el("ellipse", cx=-12, cy=-18, rx=9, ry=5, fill="#ffffff", opacity=0.55, transform="rotate(-30 -12 -18)"))
    return Art(body, 180, 140)


picture("CSBs/loadingLayer/leaves.png", foliage())
picture("CSBs/loadingLayer_men/door.png", door())
picture("CSBs/Guochangyindao/tipBoard.png", panel(660, 250))
picture("CSBs/Guochangyindao/jinglin.png", spirit(180))
picture("CSBs/Guochangyindao/huojian.png", rocket())
picture("CSBs/Guochangyindao/bianfu.png", bat())
