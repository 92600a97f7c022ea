"""Words in pictures: Dosis ExtraBold, measured with the same face the renderer draws, so that a
caption's box fits its text."""

from functools import cache

from PIL import ImageFont

from baker.stages.fonts.dosis import DOSIS, PACKAGE
from baker.stages.pictures.art import Art, ROUND, group, text_element

from .palette import INK, WHITE, deep

MEASURE_SIZE = 100
OUTLINE = 0.22  # outline width, a share of the type size
DEPTH = 0.06  # how far the outline's shadow drops below it


@cache
def _face():
    if not DOSIS.is_file():
        raise ValueError(f"Dosis ExtraBold is not installed (Debian: {PACKAGE})")
    return ImageFont.truetype(str(DOSIS), MEASURE_SIZE)


def text_width(text: str, size: float) -> float:
    return _face().getlength(text) * size / MEASURE_SIZE


def cap_height(size: float) -> float:
    return -_face().getbbox("H", anchor="ls")[1] * size / MEASURE_SIZE


def ascender(size: float) -> float:
    """How far the tallest letters (ascenders, and round capitals, which overshoot) rise above the
    baseline."""
    return -_face().getbbox("GObdfhkl", anchor="ls")[1] * size / MEASURE_SIZE


def descender(size: float) -> float:
    """How far the deepest descender ("g", "j", "p", "q", "y") drops below the baseline."""
    return _face().getbbox("gjpqy", anchor="ls")[3] * size / MEASURE_SIZE


def words(text: str, size: float, fill: str = WHITE, x: float = 0, y: float = 0,
          outline: str | None = INK, anchor: str = "middle") -> str:
    """Text with its baseline at y: a dark outline with a drop below it, then the letters."""
    base = dict(font_family="Dosis", font_weight=800, font_size=size, text_anchor=anchor, x=x, **ROUND)
    parts = []
    if outline:
        width = size * OUTLINE
        parts.append(text_element(text, y=y + size * DEPTH, fill=outline, stroke=outline,
                                  stroke_width=width, **base))
        parts.append(text_element(text, y=y, fill=outline, stroke=outline, stroke_width=width, **base))
    parts.append(text_element(text, y=y, fill=fill, stroke=fill, stroke_width=size * 0.025, **base))
    return group(*parts)


def caption(text: str, size: float = 48, fill: str = WHITE, outline: str | None = INK) -> Art:
    """A caption: white letters with a dark outline, in a box that fits them, with room for
    ascenders above and descenders below, so every caption of a size centres its letters alike."""
    if not text:
        raise ValueError("a caption needs some text")
    pad = size * OUTLINE / 2 + 2
    width = text_width(text, size) + 2 * pad
    cap = cap_height(size)
    rise = max(ascender(size), cap)
    height = rise + descender(size) + 2 * pad + size * DEPTH
    return Art(words(text, size, fill, y=cap / 2, outline=outline), width, height,
               top=cap / 2 - rise - pad)


def tinted_caption(text: str, colour: str, size: float = 48) -> Art:
    """A caption in a colour, outlined in its own deep shade."""
    return caption(text, size, colour, deep(colour))
