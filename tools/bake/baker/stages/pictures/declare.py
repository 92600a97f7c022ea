"""What a picture recipe calls: `picture(out, art)` for a picture of its own, `sheet(out, frames)`
for pictures packed together. Each call is recorded with the recipe line that made it."""

import sys
from dataclasses import dataclass
from pathlib import PurePosixPath
from xml.etree import ElementTree

from .art import Art

PICTURE_SUFFIX = ".png"
SHEET_SUFFIX = ".plist"
DEFAULT_PADDING = 2


@dataclass(frozen=True)
class Picture:
    out: str
    line: int
    svg: str
    size: tuple[int, int]


@dataclass(frozen=True)
class Sheet:
    out: str
    texture: str
    line: int
    frames: tuple[tuple[str, str, tuple[int, int]], ...]  # name, SVG, size in pixels
    padding: int


_declared: list = []


def output_path(out, suffix: str, what: str) -> str:
    """An output's path, checked: under the asset root, with the suffix its kind is written as."""
    if not isinstance(out, str) or not out.endswith(suffix):
        raise ValueError(f"{what} is written as {suffix}, not '{out}'")
    path = PurePosixPath(out)
    if path.is_absolute() or ".." in path.parts or "\\" in out:
        raise ValueError(f"'{out}' is not a path inside the assets")
    return out


def _caller_line() -> int:
    """The line of the recipe file that called `picture` or `sheet`."""
    return sys._getframe(2).f_lineno


def _checked(art, what: str, scale: float) -> tuple[str, tuple[int, int]]:
    if not isinstance(art, Art):
        raise ValueError(f"{what} is drawn from an Art, not {type(art).__name__}")
    svg = art.document(scale)
    try:
        ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        raise ValueError(f"{what}: the drawing is not well-formed SVG ({error})") from None
    return svg, art.pixels(scale)


def picture(out: str, art: Art, scale: float = 1) -> None:
    """One picture file at `out` (under the asset root), `scale` pixels per point of the drawing."""
    output_path(out, PICTURE_SUFFIX, "a picture")
    svg, size = _checked(art, out, scale)
    _declared.append(Picture(out, _caller_line(), svg, size))


def sheet(out: str, frames: dict, scale: float = 1, padding: int = DEFAULT_PADDING) -> None:
    """A sheet at `out` (a .plist) with its texture beside it; `frames` maps the names the game asks
    for to their drawings."""
    output_path(out, SHEET_SUFFIX, "a sheet")
    if not frames:
        raise ValueError(f"{out} has no frames")
    packed = []
    for name, art in frames.items():
        svg, size = _checked(art, f"{out}: frame {name}", scale)
        packed.append((name, svg, size))
    texture = out[: -len(SHEET_SUFFIX)] + PICTURE_SUFFIX
    _declared.append(Sheet(out, texture, _caller_line(), tuple(packed), padding))


def take() -> list:
    """The declarations made since the last call."""
    made = list(_declared)
    _declared.clear()
    return made
