"""Where the sea page's ground-level pieces lie, in page points: shared by its pictures and its
layout."""

DIR = "CSBs/Map4Recouse/"
ROAD_WIDTH = 112
# The road is two pictures, below and above this height.
ROAD_SPLIT = 1800
ROAD_TOP = 3700
# The beach that the map lays on the page's ground, centred on the page, at twice its size.
BEACH_WIDTH = 1400
BEACH_HEIGHT = 760
