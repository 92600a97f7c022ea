"""Faces the cast share, drawn in a character's own coordinates: eyes, brows and mouths in each
look a character needs (open, shut, happy, worried, crying), placed and sized per character."""

import math

from baker.stages.pictures.art import ROUND, el, group

from kit.palette import INK, deep, mix

PUPIL = "#2b1608"
EYE_WHITE = "#ffffff"
MOUTH = "#9c1f35"
TONGUE = "#ff8d9a"
TEAR = "#7fd0ff"


def _line(d: str, colour: str = INK, width: float = 3.5, **values) -> str:
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width, **ROUND, **values)


class Eyes:
    """A pair of eyes: centres (x of each, shared y), half-sizes, the skin colour the lids take."""

    def __init__(self, left: float, right: float, y: float, rx: float, ry: float, skin: str,
                 right_scale: float = 1.0):
        self.xs = (left, right)
        self.y = y
        self.rx, self.ry = rx, ry
        self.skin = skin
        self.scales = (1.0, right_scale)

    def _each(self, draw) -> str:
        return "".join(draw(x, self.rx * s, self.ry * s, side) for side, (x, s) in
                       enumerate(zip(self.xs, self.scales)))

    def _ball(self, x, rx, ry, look=(0.25, 0.0), pupil=0.62, lid=0.0) -> str:
        y = self.y
        px, py = x + rx * look[0], y + ry * look[1]
        parts = [el("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=EYE_WHITE, stroke=INK, stroke_width=2.5, **ROUND),
                 el("ellipse", cx=px, cy=py, rx=rx * pupil, ry=rx * pupil, fill=PUPIL),
                 el("ellipse", cx=px - rx * 0.25, cy=py - rx * 0.3, rx=rx * 0.26, ry=rx * 0.26, fill="#fff"),
                 el("ellipse", cx=px + rx * 0.2, cy=py + rx * 0.25, rx=rx * 0.1, ry=rx * 0.1, fill="#fff",
                    opacity=0.8)]
        if lid:  # the upper lid: the part of the eye above a line, in the skin's colour
            edge = y - ry + 2 * ry * lid
            half = rx * math.sqrt(max(0.0, 1 - ((edge - y) / ry) ** 2))
            large = 1 if lid > 0.5 else 0
            parts.append(el("path", d=f"M{x - half} {edge}A{rx} {ry} 0 {large} 1 {x + half} {edge}"
                                      f"Q{x} {edge + ry * 0.18} {x - half} {edge}Z",
                            fill=self.skin, stroke=deep(self.skin), stroke_width=2.5, **ROUND))
        return group(*parts)

    def open(self, look=(0.25, 0.0)) -> str:
        return self._each(lambda x, rx, ry, side: self._ball(x, rx, ry, look))

    def wide(self) -> str:
        return self._each(lambda x, rx, ry, side: self._ball(x, rx * 1.08, ry * 1.1, (0.1, -0.05), pupil=0.5))

    def looking(self, side: int) -> str:
        """Glancing to one side (-1 left, 1 right)."""
        return self._each(lambda x, rx, ry, s: self._ball(x, rx, ry, (0.42 * side, 0.0)))

    def sad(self) -> str:
        """Looking down, the lids heavy."""
        return self._each(lambda x, rx, ry, side: self._ball(x, rx, ry, (0.0, 0.4), lid=0.45))

    def worried(self) -> str:
        """Looking down and aside, the upper lids a little low."""
        return self._each(lambda x, rx, ry, side: self._ball(x, rx, ry, (0.1, 0.3), lid=0.3))

    def aiming(self) -> str:
        """One eye screwed shut, the other wide and looking up along the shot."""
        def draw(x, rx, ry, side):
            if side == 0:
                return _line(f"M{x - rx} {self.y + 1}Q{x} {self.y - ry * 0.5} {x + rx} {self.y - 2}", width=4)
            return self._ball(x, rx * 1.05, ry * 1.05, (0.3, -0.35))
        return self._each(draw)

    def shut(self) -> str:
        """Closed softly: lids curving down."""
        return self._each(lambda x, rx, ry, side: _line(
            f"M{x - rx} {self.y}Q{x} {self.y + ry * 0.7} {x + rx} {self.y}", width=4))

    def happy(self) -> str:
        """Closed with joy: arcs curving up."""
        return self._each(lambda x, rx, ry, side: _line(
            f"M{x - rx} {self.y + ry * 0.3}Q{x} {self.y - ry * 0.9} {x + rx} {self.y + ry * 0.3}", width=4.5))

    def squeezed(self) -> str:
        """Screwed tight, as in crying: > <."""
        def draw(x, rx, ry, side):
            d = -1 if side == 0 else 1
            return _line(f"M{x - rx * 0.8 * d} {self.y - ry * 0.55}L{x + rx * 0.6 * d} {self.y}"
                         f"L{x - rx * 0.8 * d} {self.y + ry * 0.55}", width=4.5)
        return self._each(draw)


def brows(left: float, right: float, y: float, width: float, colour: str, look: str = "calm") -> str:
    """Two brows over eyes at x `left` and `right`; the look tilts them."""
    tilt = {"calm": (-2, 0), "raised": (-6, -6), "worried": (-6, 6), "cross": (5, -3), "sad": (-4, 7)}[look]
    out = []
    for side, x in enumerate((left, right)):
        inner = 1 if side == 0 else -1  # the inner end points toward the nose
        outer_y = y + tilt[1] * 0.2
        inner_y = y + tilt[0] - tilt[1] * 0.6 if look in ("worried", "sad") else y + tilt[0]
        x0, x1 = x - inner * width / 2, x + inner * width / 2
        out.append(_line(f"M{x0} {outer_y}Q{x} {min(outer_y, inner_y) - 3} {x1} {inner_y}", deep(colour), 4.5))
    return group(*out)


def mouth(x: float, y: float, width: float, skin: str, look: str = "smile") -> str:
    """A mouth centred at (x, y); its outline is a deep shade of the skin."""
    w = width / 2
    line = deep(skin)
    if look == "smile":
        return _line(f"M{x - w} {y - 2}Q{x} {y + w * 0.7} {x + w} {y - 2}", line, 3.5)
    if look == "grin":  # open, happy, tongue showing
        return group(
            el("path", d=f"M{x - w} {y - 3}Q{x} {y + w * 1.3} {x + w} {y - 3}Q{x} {y + w * 0.15} {x - w} {y - 3}Z",
               fill=MOUTH, stroke=line, stroke_width=3, **ROUND),
            el("ellipse", cx=x, cy=y + w * 0.5, rx=w * 0.4, ry=w * 0.18, fill=TONGUE))
    if look == "o":  # a small round mouth, surprise or effort
        return el("ellipse", cx=x, cy=y + 2, rx=w * 0.32, ry=w * 0.4, fill=MOUTH, stroke=line, stroke_width=3)
    if look == "tongue":  # concentration: pressed lips, the tongue out at one corner
        return group(
            el("path", d=f"M{x + w * 0.35} {y}q{w * 0.25} {w * 0.5} {w * 0.55} {w * 0.05}", fill=TONGUE,
               stroke=line, stroke_width=2.5, **ROUND),
            _line(f"M{x - w * 0.7} {y + 1}Q{x} {y + w * 0.25} {x + w * 0.7} {y - 1}", line, 3.5))
    if look == "frown":
        return _line(f"M{x - w * 0.8} {y + w * 0.35}Q{x} {y - w * 0.35} {x + w * 0.8} {y + w * 0.35}", line, 3.5)
    if look == "wobble":  # worried: a wavy line
        return _line(f"M{x - w * 0.8} {y + 2}q{w * 0.4} {-w * 0.3} {w * 0.8} 0t{w * 0.8} 0", line, 3.5)
    if look == "wail":  # crying, wide open and turned down
        return group(
            el("path", d=f"M{x - w} {y + w * 0.6}Q{x} {y - w * 0.9} {x + w} {y + w * 0.6}Q{x} {y + w * 0.25} "
                         f"{x - w} {y + w * 0.6}Z", fill=MOUTH, stroke=line, stroke_width=3, **ROUND),
            el("ellipse", cx=x, cy=y + w * 0.3, rx=w * 0.35, ry=w * 0.12, fill=TONGUE))
    raise ValueError(f"unknown mouth look '{look}'")


def tears(left: float, right: float, y: float, length: float) -> str:
    """Two streams running down from the outer corners of the eyes."""
    out = []
    for x, d in ((left, -1), (right, 1)):
        out.append(el("path", d=f"M{x} {y}q{d * 4} {length * 0.5} {d * 1} {length}", fill="none",
                      stroke=TEAR, stroke_width=6, **ROUND, opacity=0.85))
        out.append(el("path", d=f"M{x + d} {y + length}c{-6} 9 {6} 9 0 0", fill=TEAR, stroke=mix(TEAR, INK, 0.3),
                      stroke_width=1.5))
    return group(*out)


def cheeks(left: float, right: float, y: float, r: float, colour: str = "#ff8d7a") -> str:
    return group(*(el("ellipse", cx=x, cy=y, rx=r, ry=r * 0.62, fill=colour, opacity=0.6) for x in (left, right)))
