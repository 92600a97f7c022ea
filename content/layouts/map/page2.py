"""The lake-shore page (pages 2 and 9): the meadow in "bg", the road, the two lakes ("shui_1",
"shui_2") with their banks, the pier and the boat, the standing scenery "Sprite_%d", the high
clouds "Cloud_19" to "Cloud_24" and the four parting clouds. In its loop the reeds sway, the trees
breathe, the swans cross the lakes, the boat rocks and the high clouds drift."""

from layouts.kit import layout
from layouts.map.lake_and_canyon import LOOP, bob, breathe, build, drift, glide, swing
from pictures.map.page2_pieces import DIR, scene


def motion(name: str, picture: str, x: float, y: float, scale, flip: bool, order: int):
    if picture == "4.png":
        return {"rotation": swing(0, 2 + order % 3, order)}
    if picture in ("1.png", "3.png"):
        return {"scale": breathe(scale)}
    if picture == "7.png":
        return glide(x, y, scale, flip, 110, 18)
    if picture == "14.png":
        return {"rotation": swing(0, 2.5, order), "position": bob(x, y, 3, order)}
    if picture == "12.png":
        return {"position": bob(x, y, 2, order + 1)}
    if name.startswith("Cloud_"):
        return {"position": drift(x, y, 40 if order % 2 else -40)}
    return None


layout("CSBs/Map2.csb", length=LOOP, root=build(DIR, scene(), motion))
