"""Where the sixth map page's water lies, and what is dry land, in page points (y up): shared by
the page's pictures and its layout, which keeps standing things out of the water."""

import math

from kit.road import road_line
from pictures.map.wild_paths import sample

ROAD = road_line(6)[::4] + [road_line(6)[-1]]
# Past its last button the boardwalk turns to the foot of the big hut's ladder.
ROAD_TAIL = [(392, 3360), (366, 3402)]
ROAD_BOX = (40, -100, 680, 3460)
WATER1_BOX = (-300, 380, 1100, 1520)
WATER2_BOX = (300, 1960, 1100, 2660)

LAGOON = [(-320, 560), (-120, 470), (80, 500), (230, 610), (280, 780), (250, 930), (300, 1080),
          (-40, 1110), (-200, 1040), (-320, 960)]
CHANNEL = sample([(90, 800), (230, 1020), (330, 1180), (445, 1333), (640, 1420), (860, 1430), (1120, 1400)])
POOL = [(340, 2290), (400, 2120), (560, 2020), (760, 2010), (960, 2040), (1120, 2150), (1120, 2480),
        (960, 2600), (740, 2620), (540, 2580), (400, 2480)]


def channel_width(share: float) -> float:
    return 46 + 8 * math.sin(share * 7)


def road_distance(x: float, y: float) -> float:
    return min(math.hypot(x - rx, y - ry) for rx, ry in ROAD[::3])


def inside(points, x: float, y: float) -> bool:
    """Whether the point lies within the polygon."""
    crossings = 0
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            crossings += 1
    return crossings % 2 == 1


def on_land(x: float, y: float, room: float) -> bool:
    """Whether something `room` points across can lie here, off the road and out of the water."""
    if road_distance(x, y) < room + 60:
        return False
    if min(math.hypot(x - cx, y - cy) for cx, cy in CHANNEL[::3]) < room + 70:
        return False
    return not any(inside(shape, x, y) or min(math.hypot(x - px, y - py) for px, py in shape) < room + 40
                   for shape in (LAGOON, POOL))
