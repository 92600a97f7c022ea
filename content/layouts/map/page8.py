"""World map page 8, levels 281 to 320: a candy fairground. The wafer road winds from a
gingerbread house past a circus tent, a Ferris wheel and a carousel, between frosted hills, to
the cake castle at the top.

"bg" holds the ground and the sweets strewn flat on it; the road and the standing scenery
("Sprite_1" up, which the map tilts towards its camera and sorts by height) belong to the root;
hot-air balloons and sparkles ("Sprite_0_%d") float flat above everything; "yun1" to "yun4" part
when the player drags past an end. The timeline loops: the wheel turns, the pennant flutters,
balloons bob and sway, sparkles twinkle."""

import random

from baker.stages.layouts.declare import layout, node
from pictures.map.page78_layout import LOOP, Standing, clouds, ground, keep_clear, periodic, road, sway
from pictures.map.page78_parts import Clearance, from_foot, scatter
from pictures.map.page8_art import DIR, PACKING, PIECES, TENT_FLAG, WHEEL_HUB

PAGE = 8
ART = {name: draw() for name, (draw, _) in PIECES.items() if name not in ("di.png", "7-8.png")}
rng = random.Random(8)
clearance = Clearance(PAGE)
stand = Standing(PAGE, ART, PACKING)


def circus_tent(at):
    hoist = from_foot(ART["7.png"], *TENT_FLAG)
    flag = node("sprite", "Pennant", picture=PACKING.standing_frame("8.png", at[1]), at=hoist, anchor=(0.05, 0.5), z=1,
                frames={"scale": periodic(50, 0, [(0, (1, 1)), (0.5, (0.78, 1.1))], "sineInOut"),
                        "rotation": periodic(100, 0, [(0, -4), (0.5, 6)], "sineInOut")})
    return stand.put("7.png", at, 1.2, children=[flag])


def ferris_wheel(at):
    hub = from_foot(ART["9.png"], *WHEEL_HUB)
    ring = node("sprite", "Wheel", picture=PACKING.standing_frame("10.png", at[1]), at=hub, z=-1,
                frames={"rotation": periodic(LOOP, 0, [(0, 0), (0.5, 180)])})
    return stand.put("9.png", at, 1.1, children=[ring])


def balloons(at, phase):
    return stand.put("11.png", at, frames=sway(5, phase, 200), check=False)


# Frosted hills line both sides of the fair.
# Some wear lemon or blueberry icing.
HILLS = [(-190, 420, 0.95, False, None), (1000, 700, 1.1, True, "#fff0c0"), (-210, 1200, 1.15, True, "#e6dcff"),
         (1010, 1500, 0.9, False, None), (-180, 2100, 1.05, False, "#fff0c0"), (1010, 2350, 1.2, True, None),
         (-200, 2900, 1.2, True, None), (1000, 3150, 1.0, False, "#e6dcff"), (-160, 3600, 1.0, False, "#fff0c0"),
         (1010, 3700, 1.1, True, None)]
LANDMARKS = [("18.png", (330, 170), 1.0, False), ("20.png", (710, 420), 1.0, False), ("20.png", (120, 2600), 1.0, True),
             ("4.png", (63, 1210), 1.2, False), ("22.png", (380, 2050), 1.1, False), ("18.png", (520, 3030), 1.0, True),
             ("20.png", (600, 3420), 1.0, False), ("20.png", (330, 3560), 1.0, True)]

standing = [stand.put("24.png", (x, y), scale, flip, check=False, **({"color": tint} if tint else {}))
            for x, y, scale, flip, tint in HILLS]
standing.append(stand.put("25.png", (470, 3600), check=False))
standing += [stand.put("3.png", (170, 420), 1.25), circus_tent((560, 960)), ferris_wheel((250, 1760)),
             stand.put("19.png", (680, 2880), 1.15)]
standing += [stand.put(name, at, scale, flip) for name, at, scale, flip in LANDMARKS]
taken = [point for name, at, scale in (("3.png", (170, 420), 1.25), ("7.png", (560, 960), 1.2),
                                      ("9.png", (250, 1760), 1.1), ("19.png", (680, 2880), 1.15),
                                      ("25.png", (470, 3600), 1.0))
         for point in keep_clear(at, ART[name], scale)] + [at for _, at, _, _ in LANDMARKS]

# The candy woods, and small sweets between them.
for name, count, box, scale in (("1.png", 12, (-60, 0, 860, 3400), (0.9, 1.2)),
                                ("14.png", 12, (-60, 0, 860, 3400), (0.9, 1.25)),
                                ("5.png", 8, (-40, 0, 840, 3300), (0.9, 1.15)),
                                ("2.png", 9, (-40, 0, 840, 3400), (0.9, 1.2)),
                                ("11.png", 5, (-20, 200, 820, 3300), (1, 1)),
                                ("26.png", 6, (-40, 0, 840, 3300), (0.9, 1.1)),
                                ("27.png", 7, (-40, 0, 840, 3400), (0.9, 1.2)),
                                ("6.png", 8, (-40, 0, 840, 3400), (0.9, 1.3)),
                                ("17.png", 6, (-40, 600, 840, 3400), (0.9, 1.2))):
    piece = ART[name]
    for i, (x, y) in enumerate(scatter(rng, clearance, count, box, piece.width * 0.45, piece.height * 1.1, gap=40,
                                       spacing=90, taken=taken)):
        if name == "11.png":
            standing.append(balloons((x, y), i * 40))
            continue
        motion = sway(2.0, (i * 53) % 300) if name in ("1.png", "14.png", "5.png") and i % 2 == 0 else None
        standing.append(stand.put(name, (x, y), round(rng.uniform(*scale), 2), bool(i % 2), frames=motion,
                                  check=False))

flat = []
for i, (name, count, spacing, z) in enumerate((("16.png", 40, 80, 1), ("23.png", 30, 80, 2), ("28.png", 30, 80, 3),
                                               ("15.png", 22, 100, 4), ("29.png", 26, 80, 5))):
    for j, (x, y) in enumerate(scatter(rng, clearance, count, (-260, -60, 1060, 3700), 30, 0, gap=34,
                                       spacing=spacing)):
        frame, band = PACKING.flat_frame(name, y)
        flat.append(node("sprite", f"Sweet_{i}_{j}", picture=frame, at=(x, y), z=10 * band + z,
                         scale=round(rng.uniform(0.85, 1.2), 2), rotation=round(rng.uniform(-40, 40))))

# Overhead, where they hide no button: hot-air balloons drifting at the sides, sparkles twinkling
# over the fair.
overhead = []
for i, ((x, y), drift) in enumerate((((0, 900), 40), ((20, 2000), 50), ((760, 3100), -40))):
    overhead.append(node("sprite", f"Sprite_0_{i + 1}", picture=DIR + "12.png", at=(x, y), frames={
        "position": periodic(LOOP, i * 150, [(0, (x, y)), (0.25, (x + drift, y + 30)), (0.5, (x + drift * 1.4, y)),
                                              (0.75, (x + drift * 0.5, y - 30))], "sineInOut")}))
sparkles = scatter(rng, clearance, 12, (-100, 100, 900, 3600), 30, 0, gap=80, spacing=200)
for i, (x, y) in enumerate(sparkles):
    overhead.append(node("sprite", f"Sprite_0_{i + 4}", picture=DIR + "21.png", at=(x, y), frames={
        "scale": periodic(120, (i * 29) % 120, [(0, 0.2), (0.3, 1.0), (0.6, 0.2)], "sineInOut"),
        "opacity": periodic(120, (i * 29) % 120, [(0, 0), (0.3, 255), (0.6, 0)])}))

layout("CSBs/Map8.csb", sheets=PACKING.plists(), length=LOOP, root=node(
    "node", "root",
    node("node", "bg", ground(DIR + "di.png"), *flat),
    road(PAGE, DIR + "7-8.png"),
    *standing,
    *overhead,
    *clouds(DIR + "13.png", 1.1)))
