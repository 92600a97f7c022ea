"""Draws a bitmap font's characters from Dosis with Pillow, painted in the font's style, and
packs them into its picture."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image, ImageColor, ImageDraw, ImageFilter, ImageFont

from ..pictures.pack import compose, pack, png_bytes
from ...errors import BakeError
from .declare import BitmapFont, Style

PADDING = 2
GLOSS_SHARE = 0.45  # the gloss covers this much of the capitals' height, from the top
CAPITAL = "H"
UNMAPPED = "\ue000"  # a private-use code point, which no face of ours draws


@dataclass(frozen=True)
class Glyph:
    character: str
    image: Image.Image | None  # None for a character with nothing to draw
    offset: tuple[int, int]  # from the pen, right and down from the top of the line
    advance: int


def _rgba(colour: str) -> np.ndarray:
    return np.array(ImageColor.getrgb(colour)[:3], np.float32) / 255


def _mask(font: ImageFont.FreeTypeFont, text: str, size: tuple[int, int], pen: tuple[int, int],
          stroke: int) -> np.ndarray:
    mask = Image.new("L", size)
    ImageDraw.Draw(mask).text(pen, text, font=font, fill=255, anchor="ls", stroke_width=stroke,
                              stroke_fill=255)
    return np.asarray(mask, np.float32) / 255


def _over(canvas: np.ndarray, colour: np.ndarray, alpha: np.ndarray) -> None:
    """Paints `colour` (one colour, or one a pixel) over the premultiplied canvas with `alpha`."""
    canvas[..., :3] = canvas[..., :3] * (1 - alpha[..., None]) + colour * alpha[..., None]
    canvas[..., 3] = canvas[..., 3] * (1 - alpha) + alpha


def _gradient(colours: tuple[str, ...], top: float, bottom: float, height: int) -> np.ndarray:
    """One colour a row, from `colours[0]` at `top` to the last at `bottom`."""
    rows = np.clip((np.arange(height, dtype=np.float32) + 0.5 - top) / max(1.0, bottom - top), 0, 1)
    stops = np.stack([_rgba(c) for c in colours])
    if len(stops) == 1:
        return np.repeat(stops, height, axis=0)[:, None, :]
    at = rows * (len(stops) - 1)
    low = np.minimum(at.astype(int), len(stops) - 2)
    share = (at - low)[:, None]
    return (stops[low] * (1 - share) + stops[low + 1] * share)[:, None, :]


def _paint(font: ImageFont.FreeTypeFont, text: str, style: Style, size: tuple[int, int],
           pen: tuple[int, int], capital_top: float) -> np.ndarray:
    canvas = np.zeros((size[1], size[0], 4), np.float32)
    stroke = style.outline[1] if style.outline else 0
    body = _mask(font, text, size, pen, stroke)
    if style.shadow:
        colour, radius, drop = style.shadow
        shadow = _mask(font, text, size, (pen[0], pen[1] + drop + style.depth), stroke)
        shadow = np.asarray(Image.fromarray((shadow * 255).astype(np.uint8)).filter(
            ImageFilter.GaussianBlur(radius)), np.float32) / 255
        _over(canvas, _rgba(colour), shadow * 0.45)
    if style.outline:
        colour = _rgba(style.outline[0])
        if style.depth:
            _over(canvas, colour * 0.8, _mask(font, text, size, (pen[0], pen[1] + style.depth), stroke))
        _over(canvas, colour, body)
    fill = _mask(font, text, size, pen, 0)
    _over(canvas, _gradient(style.fill, capital_top, pen[1], size[1]), fill)
    if style.gloss:
        gloss_bottom = capital_top + (pen[1] - capital_top) * GLOSS_SHARE
        rows = np.arange(size[1], dtype=np.float32)[:, None]
        band = np.clip((gloss_bottom - rows) / max(1.0, gloss_bottom - capital_top) * 2, 0, 1)
        _over(canvas, np.ones(3, np.float32), fill * band * style.gloss)
    return canvas


def draw(wanted: BitmapFont, dosis: Path) -> tuple[list[Glyph], int, int]:
    """The styled glyphs, the line height and the baseline."""
    font = ImageFont.truetype(str(dosis), wanted.size)
    style = wanted.style
    stroke = style.outline[1] if style.outline else 0
    blur = style.shadow[1] * 2 + style.shadow[2] if style.shadow else 0
    ascent, descent = font.getmetrics()
    top_margin = stroke
    baseline = top_margin + ascent
    line_height = baseline + descent + stroke + style.depth
    capital_top = baseline + font.getbbox(CAPITAL, anchor="ls")[1]
    margin = stroke + style.depth + int(blur) + 2
    swaps = {key: (drawn, scale) for key, drawn, scale in wanted.drawn_as}
    glyphs = []
    for character in wanted.characters:
        drawn, scale = swaps.get(character, (character, 1.0))
        face = font if scale == 1.0 else ImageFont.truetype(str(dosis), round(wanted.size * scale))
        advance = round(face.getlength(drawn)) + stroke
        left, top, right, bottom = face.getbbox(drawn, anchor="ls", stroke_width=stroke)
        if character.isspace() or right <= left:
            glyphs.append(Glyph(character, None, (0, 0), advance))
            continue
        lift = 0
        if scale != 1.0:  # a stand-in sits on the middle of the capitals, not on the baseline
            lift = round((capital_top + baseline) / 2 - (baseline + (top + bottom) / 2))
        size = (right - left + 2 * margin, bottom - top + 2 * margin)
        pen = (margin - left, margin - top)
        painted = _paint(face, drawn, style, size, pen, capital_top - baseline + pen[1] - lift)
        alpha = painted[..., 3]
        rows, cols = np.nonzero(alpha > 1 / 255)
        y0, y1, x0, x1 = rows.min(), rows.max() + 1, cols.min(), cols.max() + 1
        crop = painted[y0:y1, x0:x1]
        colour = np.where(crop[..., 3:] > 0, crop[..., :3] / np.maximum(crop[..., 3:], 1e-6), 0)
        pixels = np.dstack([colour, crop[..., 3:]])
        image = Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8), "RGBA")
        offset = (int(x0) - pen[0], baseline + int(y0) - pen[1] + lift)
        glyphs.append(Glyph(character, image, offset, advance))
    return glyphs, line_height, baseline


def fnt_text(wanted: BitmapFont, picture: str, glyphs: list[Glyph], places: dict, line_height: int,
             baseline: int) -> str:
    lines = ["font 1", f"# Dosis ExtraBold {wanted.size} px, {', '.join(_describe(wanted.style))}",
             f"picture {picture}", f"line-height {line_height}", f"baseline {baseline}"]
    for glyph in glyphs:
        x, y, w, h = places.get(glyph.character, (0, 0, 0, 0))
        lines.append(f"glyph U+{ord(glyph.character):04X} {x} {y} {w} {h} "
                     f"{glyph.offset[0]} {glyph.offset[1]} {glyph.advance}")
    return "\n".join(lines) + "\n"


def _describe(style: Style) -> list[str]:
    words = [f"fill {' to '.join(style.fill)}"]
    if style.outline:
        words.append(f"outline {style.outline[0]} {style.outline[1]} px")
    if style.shadow:
        words.append(f"shadow {style.shadow[0]}")
    return words


def missing(font: ImageFont.FreeTypeFont, characters) -> list[str]:
    """The characters the face has no drawing of: they come out as the box the font shows for a missing
    character."""
    def drawing(text: str) -> bytes:
        mask = font.getmask(text)
        return bytes(mask.size) + bytes(mask)

    box = drawing(UNMAPPED)
    return [c for c in characters if not c.isspace() and drawing(c) == box]


def bake_font(root: Path, source: Path, wanted: BitmapFont, dosis: Path) -> None:
    font = ImageFont.truetype(str(dosis), wanted.size)
    lacking = missing(font, [drawn for _, drawn, _ in wanted.drawn_as]
                      + [c for c in wanted.characters if c not in {key for key, _, _ in wanted.drawn_as}])
    if lacking:
        listed = ", ".join(f"U+{ord(c):04X}" for c in lacking)
        raise BakeError(source, f"line {wanted.line}: {wanted.out}: Dosis has no drawing of {listed}")
    glyphs, line_height, baseline = draw(wanted, dosis)
    drawn = [glyph for glyph in glyphs if glyph.image is not None]
    try:
        places_list, size = pack([glyph.image.size for glyph in drawn], PADDING)
    except ValueError as error:
        raise BakeError(source, f"line {wanted.line}: {wanted.out}: {error}") from None
    texture = compose([glyph.image for glyph in drawn], places_list, size)
    out = root / wanted.out
    picture = out.with_suffix(".png")
    picture.write_bytes(png_bytes(texture))
    places = {glyph.character: (at.x, at.y, at.width, at.height) for glyph, at in zip(drawn, places_list)}
    out.write_text(fnt_text(wanted, picture.name, glyphs, places, line_height, baseline))
