"""What a font recipe calls: `bitmap_font(out, characters, size, style)` for each bitmap font the
game names. Each call is recorded with the recipe line that made it."""

import sys
from dataclasses import dataclass, field

from ..pictures.declare import output_path

FONT_SUFFIX = ".fnt"
DIGITS = "0123456789"


@dataclass(frozen=True)
class Style:
    """How the letters are painted, from the back: a soft `shadow` (colour, blur in pixels, drop in
    pixels), a `depth` of the outline's colour below the letter (pixels), the `outline` (colour,
    width in pixels), the `fill` (colours from the top of the capitals to the baseline), and a
    `gloss` over the upper part of the fill (opacity, 0 for none)."""

    fill: tuple[str, ...] = ("#ffffff",)
    outline: tuple[str, int] | None = None
    depth: int = 0
    shadow: tuple[str, float, int] | None = None
    gloss: float = 0.0


@dataclass(frozen=True)
class BitmapFont:
    out: str
    line: int
    characters: str
    size: int
    style: Style
    drawn_as: tuple[tuple[str, str, float], ...] = field(default=())  # character, drawn, scale


_declared: list[BitmapFont] = []


def bitmap_font(out: str, characters: str, size: int, style: Style,
                drawn_as: dict[str, tuple[str, float]] | None = None) -> None:
    """A font at `out` with its picture beside it. `size` is Dosis' size in pixels; `drawn_as` maps
    a character to another one drawn in its place, at a scale of the size."""
    output_path(out, FONT_SUFFIX, "a bitmap font")
    if not characters:
        raise ValueError(f"{out} has no characters")
    if len(set(characters)) != len(characters):
        raise ValueError(f"{out} lists a character twice")
    if size <= 0:
        raise ValueError(f"{out}: the size must be positive")
    swaps = tuple((key, drawn, scale) for key, (drawn, scale) in (drawn_as or {}).items())
    for key, _, _ in swaps:
        if key not in characters:
            raise ValueError(f"{out} draws '{key}' as another character but does not list it")
    _declared.append(BitmapFont(out, sys._getframe(1).f_lineno, characters, size, style, swaps))


def take() -> list[BitmapFont]:
    made = list(_declared)
    _declared.clear()
    return made
