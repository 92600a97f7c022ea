"""The canyon page (pages 3 and 10): the sandstone ground in "bg", the road, the river ("shui_1")
with its bridge and the oasis ("shui_2") with their banks, the standing scenery "Sprite_%d" and the
four parting clouds. In its loop the windmill's wheel turns, the palms and the sage sway and the
cacti's flowers nod."""

from layouts.kit import key, layout, node
from layouts.map.lake_and_canyon import LOOP, breathe, build, swing
from pictures.map.page3_pieces import DIR, WHEEL_AT, scene


def motion(name: str, picture: str, x: float, y: float, scale, flip: bool, order: int):
    if picture == "tree3.png":
        return {"rotation": swing(0, 2, order)}
    if picture in ("8.png", "6.png"):
        return {"scale": breathe(scale, 0.025)}
    return None


def children(picture: str):
    if picture != "10.png":
        return ()
    return (node("sprite", "Wheel_1", picture=DIR + "11.png", at=WHEEL_AT, z=1,
                 frames={"rotation": [key(0, 0), key(LOOP, 720)]}),)


layout("CSBs/Map3.csb", length=LOOP, root=build(DIR, scene(), motion, children))
