"""The game's colours, and the shades every piece is painted with: a light tint for the lit side,
a deep shade of the object's own colour for its outline (never black)."""

BUBBLES = {
    "red": "#f0384a",
    "green": "#3fbf3a",
    "yellow": "#ffd92e",
    "orange": "#ff8a1e",
    "blue": "#2b8cf2",
    "purple": "#b04ae8",
}
MARKS = {"red": "heart", "green": "leaf", "yellow": "star", "orange": "triangle", "blue": "drop",
         "purple": "moon"}
COLOURS = tuple(BUBBLES)

WOOD_LIGHT = "#dc9c55"
WOOD_DARK = "#b56f30"
WOOD_EDGE = "#6d3a17"
PARCHMENT = "#fffaea"
PARCHMENT_SHADE = "#ffe7b8"
INK = "#4a2512"
SOFT_INK = "#7e4b4d"  # labels on parchment
WHITE = "#ffffff"

GOLD = ("#fff59a", "#ffc61a", "#ff9a0d")
GOLD_EDGE = "#a85400"
COIN = ("#ffe566", "#f59d0c")
COIN_EDGE = "#9a5200"
DIAMOND = ("#b6f4ff", "#1e9cf0")
DIAMOND_EDGE = "#12508f"
EMPTY_STAR = "#c9a274"
EMPTY_STAR_EDGE = "#8d6540"

# Buttons: green goes on, orange plays a video, red closes; blue answers.
BUTTONS = {
    "green": "#55c22e",
    "orange": "#ff9d1e",
    "blue": "#2b8cf2",
    "red": "#f0384a",
}

DEEP = "#2b1d3d"  # what every outline shade leans towards: a cool dark, so shades stay coloured
SHADOW = "#2b1608"


def rgb(colour: str) -> tuple[int, int, int]:
    value = colour.lstrip("#")
    if len(value) != 6:
        raise ValueError(f"'{colour}' is not a colour (#rrggbb)")
    return int(value[0:2], 16), int(value[2:4], 16), int(value[4:6], 16)


def mix(a: str, b: str, share: float) -> str:
    """`share` of the way from colour a to colour b."""
    ra, rb = rgb(a), rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in zip(ra, rb))


def deep(colour: str, share: float = 0.55) -> str:
    """The outline shade of a colour."""
    return mix(colour, DEEP, share)


def dark(colour: str, share: float = 0.3) -> str:
    """The shaded side of a colour."""
    return mix(colour, DEEP, share)


def light(colour: str, share: float = 0.5) -> str:
    """The lit side of a colour."""
    return mix(colour, WHITE, share)


def named(colour: str, table: dict, what: str) -> str:
    """A colour of a table by name (or a colour given as #rrggbb), with a clear mistake otherwise."""
    if colour.startswith("#"):
        rgb(colour)
        return colour
    if colour not in table:
        raise ValueError(f"unknown {what} colour '{colour}'; one of {', '.join(table)}")
    return table[colour]
