"""Drawing in SVG text: a piece is a string of elements around its own origin, with the box it
fills; gradients and filters are named after what they hold, so that equal paints are written once
and a document carries only the ones it uses."""

import hashlib
import re
from xml.sax.saxutils import escape, quoteattr

_DEFS: dict[str, str] = {}
_URL = re.compile(r"url\(#([\w-]+)\)")
ROUND = {"stroke_linejoin": "round", "stroke_linecap": "round"}


def num(value: float) -> str:
    """A coordinate as short text: two decimals at most, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**values) -> str:
    """SVG attributes from keywords: `stroke_width=3` becomes `stroke-width="3"`; None is left out."""
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        text = num(value) if isinstance(value, (int, float)) and not isinstance(value, bool) else str(value)
        parts.append(f"{name}={quoteattr(text)}")
    return " ".join(parts)


def el(tag: str, **values) -> str:
    """One empty element, such as `el("circle", r=10, fill="#fff")`."""
    return f"<{tag} {attrs(**values)}/>"


def group(*children: str, **values) -> str:
    return f"<g {attrs(**values)}>{''.join(children)}</g>" if values else f"<g>{''.join(children)}</g>"


def transform(x: float = 0, y: float = 0, scale: float = 1, rotate: float = 0,
              scale_y: float | None = None) -> str:
    parts = []
    if x or y:
        parts.append(f"translate({num(x)} {num(y)})")
    if rotate:
        parts.append(f"rotate({num(rotate)})")
    sy = scale if scale_y is None else scale_y
    if scale != 1 or sy != 1:
        parts.append(f"scale({num(scale)} {num(sy)})")
    return " ".join(parts) or "translate(0 0)"


def text_element(text: str, **values) -> str:
    return f"<text {attrs(**values)}>{escape(text)}</text>"


def _define(kind: str, body: str, **values) -> str:
    key = kind + body + attrs(**values)
    name = f"{kind[0]}{hashlib.sha1(key.encode()).hexdigest()[:10]}"
    _DEFS.setdefault(name, f"<{kind} id={quoteattr(name)} {attrs(**values)}>{body}</{kind}>")
    return f"url(#{name})"


def _stops(stops) -> str:
    """Stops as colours spread evenly, or as (offset, colour) or (offset, colour, opacity)."""
    out = []
    for i, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (i / max(1, len(stops) - 1), stop)
        offset, colour, *opacity = stop
        out.append(el("stop", offset=offset, stop_color=colour,
                      stop_opacity=opacity[0] if opacity else None))
    return "".join(out)


def linear(*stops, x1: float = 0, y1: float = 0, x2: float = 0, y2: float = 1) -> str:
    """A gradient across the painted shape's box, top to bottom unless told otherwise."""
    return _define("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2)


def radial(*stops, cx: float = 0.5, cy: float = 0.5, r: float = 0.5,
           fx: float | None = None, fy: float | None = None, in_points: bool = False) -> str:
    """A gradient out from a centre: in shares of the painted shape's box, or with `in_points`, in
    the drawing's own points (for one glow across many shapes)."""
    units = "userSpaceOnUse" if in_points else None
    return _define("radialGradient", _stops(stops), cx=cx, cy=cy, r=r, fx=fx, fy=fy, gradientUnits=units)


def texture_filter(*primitives: str) -> str:
    """A filter made of `primitives` over exactly the painted shape's box, in sRGB: for pictures that
    the filter itself draws, such as noise."""
    return _define("filter", "".join(primitives), x=0, y=0, width="100%", height="100%",
                   color_interpolation_filters="sRGB")


def blur(deviation: float) -> str:
    """A soft-edge filter with room around the shape for the blur to spread."""
    return _define("filter", el("feGaussianBlur", stdDeviation=deviation),
                   x="-50%", y="-50%", width="200%", height="200%")


class Art:
    """A drawing ready to place or render: SVG elements drawn around an origin, and the box they fill
    (`left`, `top`, `width`, `height` in points, y down). A box centred on the origin is the default."""

    def __init__(self, body: str, width: float, height: float,
                 left: float | None = None, top: float | None = None):
        if width <= 0 or height <= 0:
            raise ValueError(f"a picture needs a positive size, not {num(width)} x {num(height)}")
        self.body = body
        self.width = width
        self.height = height
        self.left = -width / 2 if left is None else left
        self.top = -height / 2 if top is None else top

    def at(self, x: float = 0, y: float = 0, scale: float = 1, rotate: float = 0,
           opacity: float | None = None) -> str:
        """The drawing placed with its origin at (x, y) of another drawing."""
        return group(self.body, transform=transform(x, y, scale, rotate), opacity=opacity)

    def framed(self, width: float, height: float) -> "Art":
        """The same drawing in a box of another size, centred on the same point."""
        cx, cy = self.left + self.width / 2, self.top + self.height / 2
        return Art(self.body, width, height, cx - width / 2, cy - height / 2)

    def pixels(self, scale: float = 1) -> tuple[int, int]:
        return max(1, round(self.width * scale)), max(1, round(self.height * scale))

    def document(self, scale: float = 1) -> str:
        """The whole SVG file, rendered at `scale` pixels per point."""
        width, height = self.pixels(scale)
        used, pending, defs = set(), list(_URL.findall(self.body)), []
        while pending:
            name = pending.pop()
            if name in used or name not in _DEFS:
                continue
            used.add(name)
            defs.append(_DEFS[name])
            pending += _URL.findall(_DEFS[name])
        box = " ".join(num(v) for v in (self.left, self.top, self.width, self.height))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="{box}"><defs>{"".join(sorted(defs))}</defs>{self.body}</svg>')
