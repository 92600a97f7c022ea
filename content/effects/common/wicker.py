"""The basket of berries that paints its neighbours, shared by its armature ("lanzi2") and its picture
on the board (`PopColorP.png`), so that the picture and the effect that takes its place look alike.
Drawn 50 points to the bubble, around the bubble's centre (y down, as in SVG)."""

from baker.stages.pictures.art import ROUND, Art, el, group, linear
from kit.palette import BUBBLES, WOOD_DARK, WOOD_EDGE, WOOD_LIGHT, light

from .parts import body, droplet

HONEY = "#f7cf7a"  # the basket's bubble
BASKET_AT = 2  # the basket's middle, below the bubble's
# The berries heaped on the basket's rim, one of each colour, from the bubble's centre.
HEAP = [(-11, -4), (-4, -7), (4, -7), (11, -4), (-7, -11), (7, -11)]


def basket() -> Art:
    """The wicker bowl, wider at the rim, with a woven band and a rolled rim."""
    bowl = el("path", d="M-19 -2L-14 16Q0 20 14 16L19 -2Z", fill=linear(light(WOOD_LIGHT, 0.25), (1, WOOD_DARK)),
              stroke=WOOD_EDGE, stroke_width=2.2, **ROUND)
    weave = el("path", d="M-17 5Q0 9 17 5M-15 11Q0 15 15 11M-9 -2L-7 18M0 -2V19M9 -2L7 18", fill="none",
               stroke=WOOD_DARK, stroke_width=1.3, **ROUND)
    rim = el("rect", x=-21, y=-5, width=42, height=6, rx=3, fill=linear(light(WOOD_LIGHT, 0.4), (1, WOOD_LIGHT)),
             stroke=WOOD_EDGE, stroke_width=2)
    return Art(group(bowl, weave, rim), 46, 28)


def bubble() -> Art:
    return body(48, 48, HONEY)


def full_basket() -> str:
    """The bubble, the basket and its heap of berries, as one drawing: the board's picture."""
    berries = [droplet(11, colour).at(x, y) for (x, y), colour in zip(HEAP, BUBBLES.values())]
    return group(bubble().at(), *berries, basket().at(0, BASKET_AT))
