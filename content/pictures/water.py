"""The ripples of the map's water: a normal map that tiles, which the water shader scrolls over
the river and lake pictures of the pages. Red and green lean the surface across and along; blue
is the surface facing up."""

from baker.stages.pictures.art import Art, el, texture_filter
from baker.stages.pictures.declare import picture

SIZE = 256
# How far the surface leans, as a share of the channel's range either side of flat.
LEAN = 0.9
OFFSET = 0.5 - LEAN / 2

ripples = texture_filter(
    el("feTurbulence", type="fractalNoise", baseFrequency=f"{4 / SIZE} {6 / SIZE}", numOctaves=3, seed=7,
       stitchTiles="stitch"),
    el("feColorMatrix", type="matrix",
       values=f"{LEAN} 0 0 0 {OFFSET}  0 {LEAN} 0 0 {OFFSET}  0 0 0 0 1  0 0 0 0 1"))

picture("water_normal3.png", Art(el("rect", x=0, y=0, width=SIZE, height=SIZE, fill="#000", filter=ripples),
                                 SIZE, SIZE, left=0, top=0))
