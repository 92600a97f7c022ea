"""The fifth map page: a sunny snowfield. A cobbled road climbs from the snowman at the foot of
the page, over the plank bridge, past the log cabin, the igloos and the frozen lake under the
cliffs' cascade, to the ice palace at the top.

"bg" holds the ground in page points; the root holds the road, the water the shader draws
("shui_1" the river, "shui_2" the lake, "Sprite_35" the cascade), the bridge, the standing
scenery "Sprite_0" to "Sprite_34" (the map tilts each towards its camera and sorts them by their
foot), the glints and the clouds "yun1" to "yun4". The loop: smoke curls from the cabin, the
penguins waddle, the lanterns glow and the ice glints."""

import math

from kit.road import button_points, road_line
from layouts.kit import *

ART = "CSBs/Map5Recouse/"
HALF_SCALE = 2  # the ground and water are drawn at half resolution; the road, seen up close, at full
FOOT = (0.5, 0.1)  # where a standing picture's foot is
LOOP = 240
BRIDGE_Y = 1135

# What each standing picture covers, width and height in points, to keep the buttons in sight.
SIZES = {"1.png": (159, 258), "2.png": (109, 168), "3.png": (174, 220), "4.png": (170, 91), "5.png": (90, 126),
         "6.png": (244, 204), "8.png": (275, 341), "9.png": (50, 67), "10.png": (126, 79), "11.png": (121, 126),
         "12.png": (94, 132), "13.png": (115, 73), "15.png": (86, 106), "16.png": (115, 72), "17.png": (158, 67),
         "18.png": (302, 199)}

# The landmarks and what stands about them: picture, foot, flipped.
SCENERY = [
    ("5.png", (300, 70), False), ("15.png", (540, 110), False), ("10.png", (215, 215), False),
    ("6.png", (680, 470), False), ("16.png", (575, 405), False), ("17.png", (760, 345), False),
    ("12.png", (318, 470), False), ("4.png", (150, 620), False), ("9.png", (235, 560), False),
    ("3.png", (70, 880), False), ("13.png", (600, 860), False), ("1.png", (740, 700), False),
    ("12.png", (560, 1720), False), ("3.png", (720, 1560), True), ("4.png", (90, 1650), True),
    ("11.png", (400, 2060), False), ("1.png", (50, 2180), False), ("10.png", (640, 2080), True),
    ("9.png", (640, 2535), False), ("9.png", (700, 2515), True), ("11.png", (580, 3040), True),
    ("18.png", (860, 3235), False), ("18.png", (1040, 3140), True), ("3.png", (120, 2560), True),
    ("12.png", (120, 2860), False), ("1.png", (384, 3660), False), ("1.png", (-10, 3360), False),
    ("8.png", (175, 3262), False), ("2.png", (690, 3540), True), ("1.png", (760, 3700), False),
    ("13.png", (420, 1440), True), ("2.png", (740, 1240), False), ("1.png", (-40, 1150), True),
    ("2.png", (300, 2430), True), ("10.png", (470, 2760), False),
]
PENGUINS = {8, 18, 19}
LANTERNS = {6, 12, 24}
CABIN = 3
GLINTS = [(400, 2110), (590, 3085), (560, 3105), (880, 3290), (1020, 3200), (430, 3690), (330, 3740), (720, 2700),
          (900, 2760), (150, 700)]


def clear_of_buttons() -> None:
    """A standing picture hides what lies behind it, up the page, within its height: keep every
    button out of there, and every foot off the road."""
    buttons = button_points(5)
    road = road_line(5)[::8]
    problems = []
    for i, (picture, (x, y), _) in enumerate(SCENERY):
        w, h = SIZES[picture]
        for bx, by in buttons:
            if abs(bx - x) < w / 2 + 30 and y - h * 0.1 - 30 < by < y + h + 20:
                problems.append(f"Sprite_{i} ({picture}) at {(x, y)} hides the button at {(bx, by)}")
        if min(math.hypot(x - rx, y - ry) for rx, ry in road) < 60 + w * 0.25:
            problems.append(f"Sprite_{i} ({picture}) at {(x, y)} stands on the road")
    if problems:
        raise ValueError("; ".join(problems))


def loop_keys(*values, ease: str = "sineInOut"):
    """Keys spread over the loop, ending on the first value so that it has no seam."""
    values = list(values) + [values[0]]
    step = LOOP / (len(values) - 1)
    return [key(round(i * step), v, ease) for i, v in enumerate(values)]


def phased(delay: int, life: int, state):
    """Keys for something that lives `life` frames from `delay` on, round the loop: `state(share)`
    gives its (position, scale, opacity) along its life; between lives it waits unseen."""
    frames = sorted({*range(0, LOOP + 1, 20), (delay + life) % LOOP})
    tracks = {"position": [], "scale": [], "opacity": []}
    for f in frames:
        share = ((f - delay) % LOOP) / life
        at, scale, opacity = state(share) if share <= 1 else state(0)[:2] + (0,)
        for name, value in zip(tracks, (at, scale, opacity)):
            tracks[name].append(key(f, value))
    return tracks


def smoke(order: int):
    """A puff rising from the cabin's chimney (in the cabin's picture points), growing as it fades."""
    x, y = 176, 190

    def state(share: float):
        opacity = 230 * min(1.0, share / 0.15) * (1 - max(0.0, share - 0.15) / 0.85)
        return (round(x + 30 * share, 1), round(y + 120 * share, 1)), round(0.6 + 1.2 * share, 2), round(opacity)
    return node("sprite", f"Smoke_{order + 1}", picture=ART + "7.png", at=(x, y), opacity=0,
                frames=phased(order * LOOP // 3, 160, state))


def standing(i: int, picture: str, at, flipped: bool):
    x, y = at
    frames, children = None, ()
    if i in PENGUINS:
        frames = {"rotation": loop_keys(-6, 6, -4, 5), "position": loop_keys((x, y), (x + 6, y + 3), (x, y), (x - 5, y + 2))}
    elif i in LANTERNS:
        frames = {"color": loop_keys("#ffffff", "#fff1c9")}
    elif i == CABIN:
        children = tuple(smoke(k) for k in range(3))
    return node("sprite", f"Sprite_{i}", *children, picture=ART + picture, at=at, anchor=FOOT, flip_x=flipped or None,
                frames=frames)


def glint(i: int, at):
    """A glint on the ice that flares and dies away, each at its own moment of the loop."""
    def state(share: float):
        return at, round(0.2 + 0.9 * math.sin(math.pi * share), 2), 255
    return node("sprite", f"Glint_{i + 1}", picture=ART + "19.png", at=at, z=3, scale=0.2,
                frames=phased((i * 37) % LOOP, 40, state))


def flat(name: str, picture: str, corner, z: int, scale: float = HALF_SCALE):
    return node("sprite", name, picture=ART + picture, at=corner, anchor=(0, 0), scale=scale, z=z)


def bridge():
    road = road_line(5)
    i = min(range(len(road)), key=lambda k: abs(road[k][1] - BRIDGE_Y))
    (ax, ay), (bx, by) = road[i - 12], road[i + 12]
    turn = math.degrees(math.atan2(bx - ax, by - ay))  # clockwise from straight up the page
    return node("sprite", "Bridge_1", picture=ART + "14.png", at=road[i], rotation=turn, z=4)


def cloud(n: int, at, flipped: bool):
    return node("sprite", f"yun{n}", picture=ART + "20.png", at=at, flip_x=flipped or None)


clear_of_buttons()

layout("CSBs/Map5.csb", length=LOOP, root=node(
    "node", "root",
    node("node", "bg", flat("Ground_1", "map5.png", (-300, -100), 0), flat("Ground_2", "map5-1.png", (-300, 2040), 0)),
    flat("shui_1", "map5-1-0.png", (-300, 880), 1),
    flat("shui_2", "map5-2-0.png", (500, 2580), 1),
    flat("Sprite_35", "5-1-0-0.png", (760, 2880), 1),
    flat("Road_1", "map5-2.png", (100, -100), 2, scale=1),
    bridge(),
    *(glint(i, at) for i, at in enumerate(GLINTS)),
    *(standing(i, picture, at, flipped) for i, (picture, at, flipped) in enumerate(SCENERY)),
    cloud(1, (400, 3300), False), cloud(2, (400, 3360), True), cloud(3, (400, 560), False), cloud(4, (400, 620), True)))
