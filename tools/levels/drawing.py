"""What the level pictures share: the game's type and colours, taken from the content kit."""

from __future__ import annotations

import sys
from functools import cache
from pathlib import Path

from PIL import ImageFont

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(REPOSITORY / "content"), str(REPOSITORY / "tools" / "bake")]

from baker.stages.fonts.dosis import dosis_or_none  # noqa: E402
from kit.palette import BUBBLES, INK, PARCHMENT, PARCHMENT_SHADE, SOFT_INK, WHITE  # noqa: E402

DOCS = REPOSITORY / "docs" / "content"
COLOURS = tuple(BUBBLES.values())
"""The bubble colours by cell code, from 1."""
HARD = "#d1283b"
__all__ = ["COLOURS", "DOCS", "HARD", "INK", "PARCHMENT", "PARCHMENT_SHADE", "SOFT_INK", "WHITE", "font"]


@cache
def font(size: int) -> ImageFont.ImageFont:
    """The game's type at this size, or Pillow's own where it is not installed."""
    face = dosis_or_none()
    return ImageFont.truetype(str(face), size) if face else ImageFont.load_default()
