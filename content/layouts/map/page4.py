"""The coral coast, the fourth page of the world map (levels 121 to 160).

The root holds "bg" (the sea floor with its flat reefs, sea grass, shells and starfish, in page
points; the map lays the beach on it), the sand trail in two pieces, the pier, the standing
things "Sprite_0" to "Sprite_25" (the lighthouse, two wrecks, clams, reef rocks, corals, sea fans
and kelp, which the map tilts towards its camera and sorts by height), the schools of fish and the
bubbles, and the clouds "yun1" to "yun4" that part when the player drags past either end. The
buttons are the map's: everything here keeps off their points. The timeline loops: the fish
swim to and fro, bubbles rise, the kelp and the fans sway in the current."""

import math
import random

from layouts.kit import key, layout, node
from layouts.map.page1_4_scenery import Ground, near_free, seen_whole, standing, sway
from pictures.map.page1_4_parts import GROUND, road_box
from pictures.map.page4_plan import BEACH_HEIGHT, DIR, ROAD_SPLIT, ROAD_TOP, ROAD_WIDTH

PAGE = 4
LOOP = 480
# Standing pictures: width and height above the foot, in points.
SIZES = {"11": (200, 345), "6": (300, 250), "5": (170, 100), "4": (230, 130), "3": (160, 240), "fans": (150, 172),
         "2": (150, 140), "1": (150, 90), "8": (120, 86)}
LAND = Ground(PAGE, 40, ROAD_WIDTH, SIZES)
# Landmarks, by hand: (picture, where it is wanted); each stands at the free spot nearest to it
# where the player sees it whole.
LANDMARKS = [("11", (310, 90)), ("6", (490, 2350)), ("6", (500, 3180)), ("5", (240, 1050)), ("5", (480, 1700))]
# What fills the rest of the twenty-six, in the order they are tried.
FILL = ["4", "3", "fans", "2", "3", "1", "4", "fans", "8", "3", "2", "fans", "4", "1", "3", "8", "2", "fans",
        "3", "4", "2"]
WAVING = ("3", "fans")


def free_spot(picture: str, x: float, y: float, placed) -> bool:
    return (LAND.off_road(picture, x, y) and LAND.clear_of_buttons(picture, x, y)
            and LAND.apart(picture, x, y, placed, 0.6))


def sea_life():
    """The twenty-six standing things: the landmarks, then reefs spread up the page, one band each."""
    placed = []
    for picture, spot in LANDMARKS:
        placed.append((picture, *near_free(spot, lambda x, y: seen_whole(SIZES[picture][0], x, y)
                                           and free_spot(picture, x, y, placed))))
    rand = random.Random(17)
    band = (3950 - 500) / len(FILL)
    for i, picture in enumerate(FILL):
        for _ in range(600):
            x, y = rand.uniform(-160, 960), rand.uniform(500 + band * i, 500 + band * (i + 1.5))
            if free_spot(picture, x, y, placed):
                placed.append((picture, x, y))
                break
    return [node("node", f"Sprite_{i}",
                 standing(DIR, picture, picture != "11" and rand.random() < 0.5,
                          sway(i, 2.5, LOOP) if picture in WAVING else None), at=(round(x), round(y)))
            for i, (picture, x, y) in enumerate(placed)]


def sea_floor():
    """The floor at half size (shown twice as large) and the flat things lying on it, above the beach."""
    rand = random.Random(19)
    flat = []
    for picture, count, z in (("10", 80, 1), ("9", 50, 2), ("7", 40, 3), ("seaStar", 40, 4), ("seaStar2", 40, 5)):
        for _ in range(count):
            x, y = rand.uniform(-280, 1080), rand.uniform(BEACH_HEIGHT - 60, 4150)
            flat.append(node("sprite", f"Floor_{len(flat) + 1}", picture=f"{DIR}{picture}.png", at=(round(x), round(y)),
                             z=z, scale=round(rand.uniform(0.8, 1.3), 2), rotation=round(rand.uniform(-40, 40)),
                             flip_x=rand.random() < 0.5))
    return node("node", "bg", node("sprite", "Floor_0", picture=DIR + "map4.png", anchor=(0, 0), at=GROUND[:2], scale=2),
                *flat)


def trail():
    low = road_box(PAGE, GROUND[1], ROAD_SPLIT, ROAD_WIDTH)
    high = road_box(PAGE, ROAD_SPLIT, ROAD_TOP, ROAD_WIDTH)
    return [node("sprite", "Road_1", picture=DIR + "4-5.png", anchor=(0, 0), at=low[:2], z=1),
            node("sprite", "Road_2", picture=DIR + "4-5shui.png", anchor=(0, 0), at=high[:2], z=1),
            node("sprite", "Pier_1", picture=DIR + "board.png", at=(790, 470), rotation=-8, z=2)]


def school(i: int, rand: random.Random):
    """A school of fish swimming across and back, turning at each end."""
    y = 700 + i * 420 + rand.uniform(-80, 80)
    x0 = rand.uniform(-120, 200)
    x1 = x0 + rand.uniform(380, 620)
    s = round(rand.uniform(0.8, 1.1), 2)
    half = LOOP // 2
    start = rand.randrange(1, 60)
    drift = rand.uniform(-40, 40)
    return node("sprite", f"Fish_{i + 1}", picture=DIR + "fish.png", at=(round(x0), round(y)), z=5, frames={
        "position": [key(0, (round(x0), round(y))), key(start, (round(x0), round(y)), "sineInOut"),
                     key(start + half - 40, (round(x1), round(y + drift)), "sineInOut"),
                     key(start + half, (round(x1), round(y + drift)), "sineInOut"),
                     key(LOOP, (round(x0), round(y)))],
        "scale": [key(0, (s, s)), key(start + half - 30, (s, s), "sineInOut"), key(start + half - 10, (-s, s)),
                  key(LOOP - 20, (-s, s), "sineInOut"), key(LOOP, (s, s))]})


def rising(i: int, rand: random.Random):
    """Bubbles rising from the floor, fading as they go; each string starts at its own time."""
    x, y = rand.uniform(-100, 900), rand.uniform(600, 4000)
    start = rand.randrange(1, LOOP - 200)
    rise = rand.uniform(90, 150)
    return node("sprite", f"Bubbles_{i + 1}", picture=DIR + "air.png", at=(round(x), round(y)), z=6, opacity=0, frames={
        "position": [key(start, (round(x), round(y)), "sineOut"), key(start + 200, (round(x + 12), round(y + rise)))],
        "opacity": [key(0, 0), key(start, 0), key(start + 40, 230), key(start + 160, 200), key(start + 200, 0)],
        "scale": [key(start, 0.6), key(start + 200, 1.1)]})


def swimmers():
    rand = random.Random(23)
    return [school(i, rand) for i in range(8)] + [rising(i, rand) for i in range(14)]


def clouds():
    # The top pair sits over the page's top edge, above its last levels: on a short screen the view
    # at rest on the top end is already a little past it, where the map shows them.
    return [node("sprite", "yun1", picture=DIR + "13.png", at=(400, 3900), opacity=0),
            node("sprite", "yun2", picture=DIR + "13.png", at=(400, 3980), flip_x=True, opacity=0),
            node("sprite", "yun3", picture=DIR + "13.png", at=(400, 330), opacity=0),
            node("sprite", "yun4", picture=DIR + "13.png", at=(400, 250), flip_x=True, opacity=0)]


layout("CSBs/Map4.csb", length=LOOP, root=node(
    "node", "root", sea_floor(), *trail(), *sea_life(), *swimmers(), *clouds()))
