"""Cells of a level drawn small: with the board's own pictures from the baked sheet when one is
given, else as plain discs in the bubble colours with a letter for each special."""

from __future__ import annotations

import plistlib
from functools import cache
from pathlib import Path

from PIL import Image, ImageDraw

import elements
from drawing import COLOURS, INK, WHITE, font

SHEET = "CellSprite.plist"
ROCKETS = dict(zip(elements.BY_NAME["rotating rocket"].codes, (0, -60, -120, 180)))
"""The rotating rockets' turns from the picture, which points up."""
MISSILES = elements.BY_NAME["missile"].codes
EXTRA_FRAMES = {"cloud": "PopColorL.png", "nail": "obs_nail.png", "ice": "obs_ice.png", "lock": "lockC.png",
                "lock_open": "lockO.png", "bat": "bat.png"}
GREY = "#9aa3ad"


def _mark_bird(image: Image.Image, box: tuple[int, int], diameter: int) -> None:
    """A white eye at a bird's centre, so that a caged bird reads among plain bubbles."""
    x, y = (corner + diameter / 2 for corner in box)
    eye = max(1.0, diameter / 6)
    ImageDraw.Draw(image).ellipse((x - eye, y - eye, x + eye, y + eye), fill=WHITE, outline=INK)


def _frame(texture: Image.Image, entry: dict) -> Image.Image:
    """A frame of a sheet, turned upright and put back in its untrimmed size."""
    x, y, width, height = (int(entry[key]) for key in ("x", "y", "width", "height"))
    picture = texture.crop((x, y, x + width, y + height))
    if entry.get("rotated"):
        picture = picture.rotate(-90, expand=True)
    size = (int(entry.get("originalWidth", picture.width)), int(entry.get("originalHeight", picture.height)))
    whole = Image.new("RGBA", size)
    left = (size[0] - picture.width) / 2 + float(entry.get("offsetX", 0))
    top = (size[1] - picture.height) / 2 - float(entry.get("offsetY", 0))
    whole.paste(picture, (round(left), round(top)))
    return whole


class SheetCells:
    """The board's pictures, each fitted to the cell's diameter."""

    def __init__(self, assets: Path):
        sheet = plistlib.loads((assets / SHEET).read_bytes())
        texture = Image.open(assets / sheet["texture"]).convert("RGBA")
        self.frames = {name: _frame(texture, entry) for name, entry in sheet["frames"].items()}

    @cache
    def picture(self, name: str, diameter: int, turn: int = 0) -> Image.Image:
        picture = self.frames[name].rotate(turn, resample=Image.BICUBIC) if turn else self.frames[name]
        return picture.resize((diameter, diameter), Image.LANCZOS)

    def _names(self, code: str, extras: list[str]) -> list[tuple[str, int]]:
        if code in elements.BIRDS:
            names = [(f"PopColor{elements.BIRDS.index(code) + 1}.png", 0), ("qipao.png", 0)]
        elif code in ROCKETS:
            names = [("radial.png", ROCKETS[code])]
        elif code in MISSILES:
            names = [("mogu.png", 0), ("qipao.png", 0)]
        else:
            names = [("spider.png" if code == "S" else f"PopColor{code}.png", 0)]
        for extra in extras:
            if extra == "spirit":
                names.append((f"JL_P{code}.png" if f"JL_P{code}.png" in self.frames else "JL_qiu.png", 0))
            elif extra.startswith("double"):
                names.append((f"s{extra[6:]}.png" if f"s{extra[6:]}.png" in self.frames else "s0.png", 0))
            else:
                names.append((EXTRA_FRAMES[extra], 0))
        return names

    def paint(self, image: Image.Image, code: str, extras: list[str], box: tuple[int, int],
              diameter: int) -> None:
        for name, turn in self._names(code, extras):
            picture = self.picture(name, diameter, turn)
            image.alpha_composite(picture, box)
        if code in elements.BIRDS:
            _mark_bird(image, box, diameter)


def _colour(code: str) -> str | None:
    colour = elements.colour_of(code)
    return COLOURS[int(colour) - 1] if colour else None


class DrawnCells:
    """Discs in the bubble colours: a bird with a white eye, a special grey with its code."""

    def paint(self, image: Image.Image, code: str, extras: list[str], box: tuple[int, int],
              diameter: int) -> None:
        draw = ImageDraw.Draw(image)
        x, y = box
        colour = _colour(code)
        draw.ellipse((x, y, x + diameter - 1, y + diameter - 1), fill=colour or GREY, outline=INK)
        if code in elements.BIRDS:
            _mark_bird(image, box, diameter)
        elif colour is None:
            centre = (x + diameter / 2, y + diameter / 2)
            draw.text(centre, code, fill=WHITE, font=font(max(diameter - 2, 6)), anchor="mm")
        if extras:
            ring = max(1, diameter // 6)
            draw.ellipse((x, y, x + diameter - 1, y + diameter - 1), outline=WHITE, width=ring)


def painter(assets: Path | None) -> SheetCells | DrawnCells:
    """The board's own pictures when the baked assets hold its sheet, else drawn discs."""
    return SheetCells(assets) if assets and (assets / SHEET).is_file() else DrawnCells()
