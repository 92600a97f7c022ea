"""Where the meadow page's ground-level pieces lie, in page points: shared by its pictures and its
layout, so that the road, the brooks and their bridges meet where both expect them."""

DIR = "CSBs/LevelsScene/"
ROAD_WIDTH = 118
# The road is two pictures, below and above this height.
ROAD_SPLIT = 1800
ROAD_TOP = 3700
# The two brooks, as points along their middles; the road crosses each at its bridge.
BROOK_1 = [(-320, 1470), (-120, 1520), (120, 1490), (360, 1560), (560, 1540), (680, 1553), (860, 1610),
           (1120, 1570)]
BROOK_2 = [(-320, 2700), (-100, 2650), (100, 2630), (215, 2610), (420, 2660), (640, 2610), (860, 2680),
           (1120, 2640)]
BROOK_WIDTH = 92
BRIDGES = [(626, 1547), (210, 2610)]
