"""The meadow village, the first page of the world map (levels 1 to 40).

The root holds "bg" (the meadow and its flat patches, in page points), the road in two pieces,
the two brooks that the water shader moves ("shui_1", "shui_2") with their bridges, the standing
things "thing%d" and the props "daoju%d" (the map tilts both towards its camera and sorts them
by height; props 23 and 35 are the stumps the pets sit on), and the clouds "yun1", "yun2" that
part when the player drags past the top. The buttons are the map's: everything here keeps off
their points. The timeline loops: the windmill turns, the chimney smokes, the trees sway."""

import math
import random

from layouts.kit import key, layout, node
from layouts.map.page1_4_scenery import Ground, near_free, seen_whole, standing, sway
from pictures.map.page1_4_parts import GROUND, river_box, road_box
from pictures.map.page1_plan import (BRIDGES, BROOK_1, BROOK_2, BROOK_WIDTH, DIR, ROAD_SPLIT, ROAD_TOP,
                                     ROAD_WIDTH)

PAGE = 1
LOOP = 480
# Standing pictures: width and height above the foot, in points.
SIZES = {"tree1": (238, 261), "tree3": (212, 234), "tree4": (330, 250), "tree5": (162, 179),
         "house1": (230, 226), "house2": (250, 226), "house3": (180, 290), "tai": (140, 40),
         "mogu1": (90, 56), "hua": (90, 74), "stone3": (140, 62), "stone5": (130, 44), "stone6": (100, 30)}
LAND = Ground(PAGE, 20, ROAD_WIDTH, SIZES)
# How wide a landmark shows, where more than its picture: the windmill's turning sails.
SHOWN_WIDTH = {"house3": 250}


def brook_gap(x: float, y: float) -> float:
    return min(abs(y - (ya + (yb - ya) * (x - xa) / (xb - xa)))
               for brook in (BROOK_1, BROOK_2) for (xa, ya), (xb, yb) in zip(brook, brook[1:]) if xa <= x <= xb)


def free_spot(picture: str, x: float, y: float, placed) -> bool:
    w, h = SIZES[picture]
    return (LAND.off_road(picture, x, y) and brook_gap(x, y) >= BROOK_WIDTH / 2 + 20
            and LAND.clear_of_buttons(picture, x, y)
            and all(min(math.dist((x, y), b), math.dist((x, y + h * 0.5), b)) >= 150 + w / 2 for b in BRIDGES)
            and LAND.apart(picture, x, y, placed))


def smoke(order: int):
    """A puff leaving the chimney, growing and fading, three times a loop, in turn with the others."""
    frames = {"position": [], "scale": [], "opacity": []}
    for start in range(order * 53, LOOP - 150 + 1, 160):
        frames["position"] += [key(start, (178, 248)), key(start + 150, (200, 340), "sineOut")]
        frames["scale"] += [key(start, 0.4), key(start + 150, 1.3)]
        frames["opacity"] += [key(start, 0), key(start + 30, 220), key(start + 150, 0)]
    for values in frames.values():
        values.sort(key=lambda k: k[0])
    return node("sprite", f"Smoke_{order + 1}", picture=DIR + "smoke.png", at=(178, 248), opacity=0,
                frames=frames)


# Landmarks, by hand: (picture, where it is wanted, flipped); each stands at the free spot nearest
# to it where the player sees it whole.
LANDMARKS = [
    ("house1", (350, 425), False), ("house3", (470, 900), False), ("house2", (270, 1380), False),
    ("house3", (300, 3000), False), ("house1", (300, 3720), True), ("house2", (520, 3640), False),
]
GROVE_ROWS = ("tree4", "tree1", "tree3", "tree5", "tree1", "tree4")


def things():
    """The landmarks, then trees filling the meadow on either side of the road."""
    placed = []
    for picture, spot, _ in LANDMARKS:
        placed.append((picture, *near_free(spot, lambda x, y: seen_whole(SHOWN_WIDTH.get(picture, SIZES[picture][0]), x, y)
                                           and free_spot(picture, x, y, placed))))
    rand = random.Random(7)
    trees = []
    for _ in range(2600):
        if len(trees) >= 64:
            break
        picture = rand.choice(GROVE_ROWS)
        x = rand.uniform(-200, 1000)
        y = rand.uniform(-40, 4050)
        if free_spot(picture, x, y, placed + trees):
            trees.append((picture, x, y))
    nodes = []
    for i, (picture, x, y) in enumerate(placed):
        flip = LANDMARKS[i][2]
        kids = ()
        if picture == "house2":
            kids = tuple(smoke(k) for k in range(3))
        if picture == "house3":
            kids = (node("sprite", "Sails_1", picture=DIR + "tou.png", at=(90, 262), z=1,
                         frames={"rotation": [key(0, 0), key(LOOP, 360)]}),)
        nodes.append(node("node", f"thing{i}", standing(DIR, picture, flip, children=kids), at=(round(x), round(y))))
    for j, (picture, x, y) in enumerate(trees, start=len(placed)):
        moving = sway(j, 1.4, LOOP) if picture in ("tree3", "tree5", "tree1") else None
        nodes.append(node("node", f"thing{j}", standing(DIR, picture, rand.random() < 0.5, moving),
                          at=(round(x), round(y))))
    return nodes, placed + trees


PETS = {23: (220, 330), 35: (320, 1000)}
PROP_KINDS = ("hua", "mogu1", "stone5", "hua", "stone6", "stone3", "mogu1", "hua")


def props(placed):
    """Small things beside the road, and the two stumps the pets sit on."""
    rand = random.Random(9)
    spots = [("tai", x, y) for x, y in PETS.values()]
    numbered = dict(zip(PETS, spots))
    for j in range(40):
        if j in PETS:
            continue
        for _ in range(400):
            picture = rand.choice(PROP_KINDS)
            x, y = rand.uniform(-150, 950), rand.uniform(-40, 4000)
            near = LAND.road_gap(x, y)
            if near < ROAD_WIDTH / 2 + 30 or near > 330 or brook_gap(x, y) < BROOK_WIDTH / 2 + 16:
                continue
            if LAND.clear_of_buttons(picture, x, y) and LAND.apart(picture, x, y, placed + spots, 0.5):
                spots.append((picture, x, y))
                numbered[j] = spots[-1]
                break
    return [node("node", f"daoju{j}", standing(DIR, picture, rand.random() < 0.5), at=(round(x), round(y)))
            for j, (picture, x, y) in sorted(numbered.items())]


def ground():
    """The meadow (at half size, shown twice as large) and the flat patches of long grass on it."""
    rand = random.Random(5)
    patches = []
    for picture, count, z in (("grass", 34, 1), ("grass1", 30, 2)):
        for _ in range(count):
            x, y = rand.uniform(-260, 1060), rand.uniform(-60, 4150)
            patches.append(node("sprite", f"Patch_{len(patches) + 1}", picture=f"{DIR}{picture}.png", at=(round(x), round(y)), z=z,
                                scale=round(rand.uniform(0.8, 1.4), 2), rotation=round(rand.uniform(-20, 20)),
                                flip_x=rand.random() < 0.5))
    return node("node", "bg",
                node("sprite", "Meadow_1", picture=DIR + "BG.png", anchor=(0, 0), at=GROUND[:2], scale=2),
                *patches)


def road_pieces():
    low = road_box(PAGE, GROUND[1], ROAD_SPLIT, ROAD_WIDTH)
    high = road_box(PAGE, ROAD_SPLIT, ROAD_TOP, ROAD_WIDTH)
    return [node("sprite", "Road_1", picture=DIR + "map1-1.png", anchor=(0, 0), at=low[:2], z=1),
            node("sprite", "Road_2", picture=DIR + "map1-2.png", anchor=(0, 0), at=high[:2], z=1)]


def brooks():
    water = []
    for name, picture, centre in (("shui_1", "map1-1-1.png", BROOK_1), ("shui_2", "map1-2-2.png", BROOK_2)):
        water.append(node("sprite", name, picture=DIR + picture, anchor=(0, 0), at=river_box(centre, BROOK_WIDTH)[:2],
                          scale=2, z=2))
    for i, spot in enumerate(BRIDGES):
        at, heading = LAND.road_point(spot)
        water.append(node("sprite", f"Bridge_{i + 1}", picture=DIR + "1-2.png", at=(round(at[0]), round(at[1])), z=3,
                          rotation=round(heading, 1)))
    return water


def clouds():
    # The top pair sits over the page's top edge, above its last levels: on a short screen the view
    # at rest on the top end is already a little past it, where the map shows them.
    return [node("sprite", "yun1", picture=DIR + "yun.png", at=(400, 3900), opacity=0),
            node("sprite", "yun2", picture=DIR + "yun.png", at=(400, 3980), flip_x=True, opacity=0)]


decorations, _ = things()
layout("CSBs/LevelsScene.csb", length=LOOP, root=node(
    "node", "root", ground(), *road_pieces(), *brooks(), *decorations, *props(_), *clouds()))
