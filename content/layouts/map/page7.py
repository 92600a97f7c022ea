"""World map page 7, levels 241 to 280: the trail climbs a green valley between rocky mountains,
past a chalet, a windmill and an old watchtower, to the snowy pass under the great peak.

"bg" holds the ground and what lies flat on it; the road and the standing scenery ("Sprite_1"
up, which the map tilts towards its camera and sorts by height) belong to the root; eagles
("Sprite_0_%d") circle flat above everything; "yun1" to "yun4" part when the player drags past an
end. The timeline loops: the windmill turns, the chimney smokes, the flag flies, the trees sway."""

import random

from baker.stages.layouts.declare import layout, node
from pictures.map.page7_art import CHIMNEY_TOP, DIR, FLAG_AT, PACKING, PIECES, WINDMILL_HUB
from pictures.map.page78_layout import (LOOP, Standing, circling, clouds, ground, keep_clear, periodic, rising,
                                        road, sway)
from pictures.map.page78_parts import Clearance, from_foot, scatter

PAGE = 7
ART = {name: draw() for name, (draw, _) in PIECES.items() if name not in ("7di.png", "7.png")}
rng = random.Random(7)
clearance = Clearance(PAGE)
stand = Standing(PAGE, ART, PACKING)


def art(name: str):
    return ART[name]


def chalet(at):
    x, y = from_foot(art("3.png"), *CHIMNEY_TOP)
    puffs = [node("sprite", f"Smoke_{i}", picture=PACKING.standing_frame("4.png", at[1]), at=(x, y), z=1,
                  frames=rising(200, i * 67, (x, y), (x + 26, y + 90), 210)) for i in range(3)]
    return stand.put("3.png", at, 1.3, children=puffs)


def windmill(at):
    hub = from_foot(art("5.png"), *WINDMILL_HUB)
    blades = node("sprite", "Sails", picture=PACKING.standing_frame("6.png", at[1]), at=hub, z=1,
                  frames={"rotation": periodic(LOOP, 0, [(0, 0), (0.5, 180)])})
    return stand.put("5.png", at, 1.25, children=[blades])


def watchtower(at):
    hoist = from_foot(art("8.png"), *FLAG_AT)
    banner = node("sprite", "Flag", picture=PACKING.standing_frame("8-1.png", at[1]), at=hoist, anchor=(0.04, 0.5), z=-1,
                  frames={"scale": periodic(60, 0, [(0, (1, 1)), (0.5, (0.82, 1.08))], "sineInOut")})
    return stand.put("8.png", at, 1.2, children=[banner])


# The valley's walls: mountains along both sides, largest where the camera sees farthest.
# Some of their rock is warmer, some bluer with distance.
WALLS = [(-170, 380, 1.0, False, None), (980, 560, 1.1, True, "#fff1dc"), (-200, 1050, 1.15, True, "#e4ecff"),
         (1000, 1250, 0.95, False, None), (-150, 1900, 1.05, False, "#fff1dc"), (990, 1950, 1.2, True, None),
         (-190, 2550, 1.2, True, "#e4ecff"), (1010, 2650, 1.05, False, "#fff1dc"), (-160, 3150, 1.1, False, None),
         (990, 3250, 1.15, True, "#e4ecff")]
# Pieces placed by hand: (picture, foot, scale, flipped).
LANDMARKS = [("11.png", (120, 760), 1.0, False), ("11.png", (230, 738), 1.0, True),
             ("15.png", (490, 320), 1.0, False), ("14.png", (60, 930), 1.0, False),
             ("yan.png", (575, 2140), 1.1, False), ("15.png", (545, 3320), 1.0, True),
             ("yan.png", (120, 3520), 1.2, True), ("yan.png", (700, 3520), 1.0, False)]

standing = [stand.put("shan.png", (x, y), scale, flip, check=False, **({"color": tint} if tint else {}))
            for x, y, scale, flip, tint in WALLS]
standing.append(stand.put("10.png", (420, 3640), check=False))
standing += [chalet((170, 860)), windmill((560, 1720)), watchtower((220, 2470))]
standing += [stand.put(name, at, scale, flip) for name, at, scale, flip in LANDMARKS]

taken = [point for name, at, scale in (("3.png", (170, 860), 1.3), ("5.png", (560, 1720), 1.25),
                                      ("8.png", (220, 2470), 1.2), ("10.png", (420, 3640), 1.0))
         for point in keep_clear(at, art(name), scale)] + [at for _, at, _, _ in LANDMARKS]
# Woods: pines thicken towards the pass, birches keep to the valley floor.
for name, count, box, scale in (("1.png", 28, (-60, 100, 860, 3400), (0.85, 1.25)),
                                ("1.png", 8, (-60, 3000, 860, 3560), (0.8, 1.1)),
                                ("2.png", 12, (-40, 0, 840, 2300), (0.85, 1.15)),
                                ("14.png", 12, (-40, 0, 840, 3300), (0.9, 1.2)),
                                ("yan.png", 10, (-40, 1200, 840, 3560), (0.8, 1.2))):
    piece = art(name)
    for i, (x, y) in enumerate(scatter(rng, clearance, count, box, piece.width * 0.45, piece.height * 1.1,
                                       gap=40, spacing=95, taken=taken)):
        size = round(rng.uniform(*scale), 2)
        motion = sway(1.6, (i * 37) % 300) if name in ("1.png", "2.png") and i % 3 == 0 else None
        standing.append(stand.put(name, (x, y), size, bool(i % 2), frames=motion, check=False))

# Flat grass and flower patches, drawn crisp over the ground, off the trail, a band of the page at a
# time.
flat = []
for i, (x, y) in enumerate(scatter(rng, clearance, 110, (-260, -60, 1060, 3550), 26, 0, gap=30, spacing=50)):
    frame, band = PACKING.flat_frame("cao.png", y)
    flat.append(node("sprite", f"Grass_{i}", picture=frame, at=(x, y), z=2 * band,
                     scale=round(rng.uniform(0.8, 1.3), 2), flip_x=bool(i % 2)))
for i, (x, y) in enumerate(scatter(rng, clearance, 70, (-200, 0, 1000, 3450), 34, 0, gap=30, spacing=80)):
    frame, band = PACKING.flat_frame("9.png", y)
    flat.append(node("sprite", f"Flowers_{i}", picture=frame, at=(x, y), z=2 * band + 1,
                     scale=round(rng.uniform(0.85, 1.2), 2)))

eagles = [node("sprite", f"Sprite_0_{i + 1}", picture=DIR + "12.png", at=centre, frames=circling(centre, radius, 0))
          for i, (centre, radius) in enumerate((((300, 1250), 170), ((180, 2750), 150)))]

layout("CSBs/Map7.csb", sheets=PACKING.plists(), length=LOOP, root=node(
    "node", "root",
    node("node", "bg", ground(DIR + "7di.png"), *flat),
    road(PAGE, DIR + "7.png"),
    *standing,
    *eagles,
    *clouds(DIR + "13.png", 1.1)))
