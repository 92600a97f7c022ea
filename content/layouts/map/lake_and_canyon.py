"""What the lake-shore and canyon pages' layouts share: building the layout from a page's scene,
and the gentle loops of their idle motion. The root holds "bg" (the ground, in page points) and
everything else; the page's timeline runs from frame 0 in a loop of `LOOP` frames."""

from layouts.kit import key, node

LOOP = 600
STANDING_Z = 1000000
HALF = LOOP // 2


def swing(base: float, amount: float, phase: int):
    """A value swinging about `base` and back within the loop, starting at one of two phases."""
    sign = 1 if phase % 2 == 0 else -1
    return [key(0, base - amount * sign, "sineInOut"), key(HALF, base + amount * sign, "sineInOut"),
            key(LOOP, base - amount * sign)]


def bob(x: float, y: float, lift: float, phase: int):
    """A point rising and sinking by `lift` within the loop."""
    sign = 1 if phase % 2 == 0 else -1
    return [key(0, (x, y - lift * sign), "sineInOut"), key(HALF, (x, y + lift * sign), "sineInOut"),
            key(LOOP, (x, y - lift * sign))]


def breathe(scale: float, amount: float = 0.03):
    """A crown of leaves filling out a little and settling, from its foot."""
    return [key(0, (scale, scale), "sineInOut"), key(HALF, (scale * (1 + amount / 2), scale * (1 + amount)), "sineInOut"),
            key(LOOP, (scale, scale))]


def drift(x: float, y: float, distance: float):
    """A high cloud wandering sideways and back."""
    return [key(0, (x, y), "sineInOut"), key(HALF, (x + distance, y), "sineInOut"), key(LOOP, (x, y))]


def glide(x: float, y: float, scale: float, flip: bool, distance: float, rise: float):
    """A swimmer crossing the water and turning back at the far side."""
    way = -1 if flip else 1
    return {"position": [key(0, (x, y), "sineInOut"), key(HALF, (x + distance * way, y + rise), "sineInOut"), key(LOOP, (x, y))],
            "scale": [key(0, (scale, scale), "step"), key(HALF, (-scale, scale), "step"), key(LOOP, (scale, scale))]}


def build(folder: str, scene, motion, children=lambda picture: ()):
    """The layout's root from the page's scene (see the pictures' `scene`); `motion` gives a node's
    keys (or None) and `children` what a picture carries on it."""
    ground, rest = [], []
    for order, (name, picture, x, y, scale, anchor, flip, parent, z) in enumerate(scene):
        fields = {"picture": folder + picture, "at": (x, y), "anchor": anchor, "scale": scale}
        if flip:
            fields["flip_x"] = True
        # The map sets these itself when it builds the page; the layout gives the same, so that it
        # also reads right on its own: standing things in front of the ground by their foot, the
        # high clouds over all, and the parting clouds hidden until the map shows them.
        if name.startswith("Sprite_"):
            z = STANDING_Z - int(y)
        elif name.startswith("Cloud_"):
            z = STANDING_Z
        elif name.startswith("yun"):
            fields["opacity"] = 0
        if z:
            fields["z"] = z
        made = node("sprite", name, *children(picture), frames=motion(name, picture, x, y, scale, flip, order), **fields)
        (ground if parent == "bg" else rest).append(made)
    return node("node", "root", node("node", "bg", *ground), *rest)
