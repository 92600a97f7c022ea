"""The paints of the cast: a body lit from the upper left, outlined in a deep shade of its own
colour, with one gloss."""

from baker.stages.pictures.art import ROUND, el, linear, radial

from kit.palette import DEEP, mix

WHITE = "#ffffff"


def lit(colour: str) -> str:
    """A round body's paint: pale where the light falls, the colour, then its shade."""
    return radial(mix(colour, WHITE, 0.45), (0.5, colour), (1, mix(colour, DEEP, 0.35)), cx=0.38, cy=0.3, r=0.78)


def falling(colour: str, share: float = 0.3) -> str:
    """Top to bottom, from a lit tint to a shade."""
    return linear(mix(colour, WHITE, share), mix(colour, DEEP, share))


def edge(colour: str) -> str:
    """The outline: a deep shade of the colour, never black."""
    return mix(colour, DEEP, 0.62)


def shape(tag: str, colour: str, fill: str | None = None, width: float = 4.5, **values) -> str:
    return el(tag, fill=fill or lit(colour), stroke=edge(colour), stroke_width=width, **ROUND, **values)


def shine(x: float, y: float, rx: float, ry: float, turn: float = -28, opacity: float = 0.85) -> str:
    """The one gloss of a part: a soft white oval on its lit side."""
    return el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=linear(("0", WHITE, opacity), ("1", WHITE, 0.05)),
              transform=f"rotate({turn} {x} {y})")
