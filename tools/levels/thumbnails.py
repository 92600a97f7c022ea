#!/usr/bin/env python3
"""The sheet of level thumbnails: every level's grid drawn small with its bubbles, specials and
extras, under its number; water levels on a blue ground, hard levels framed in red.

    thumbnails.py --assets build/rel/assets
"""

from __future__ import annotations

import argparse
import math
from pathlib import Path

from PIL import Image, ImageDraw

import tables
from cells import painter
from drawing import DOCS, HARD, INK, PARCHMENT, PARCHMENT_SHADE, WHITE, font

COLUMNS = 12
DIAMETER = 8
"""A bubble's size in a thumbnail; boards too tall for the tile are drawn smaller."""
BOARD_HEIGHT = 200
LABEL = 16
PAD = 4
TILE = (COLUMNS * DIAMETER + 2 * PAD, LABEL + BOARD_HEIGHT + 2 * PAD)
SHEET_COLUMNS = 20
TITLE = 40
WATER_GROUND = "#d8ecff"
OUTPUT = DOCS / "level_thumbnails.png"


def _diameter(rows: int) -> int:
    """The bubble size that fits a board of so many rows in the tile."""
    fitting = BOARD_HEIGHT / (1 + (rows - 1) * math.sqrt(3) / 2) if rows else DIAMETER
    return max(2, min(DIAMETER, math.floor(fitting)))


def board(level: tables.Level, cells) -> Image.Image:
    """The level's grid, as the board lays it: odd rows half a cell to the right."""
    size = _diameter(len(level.rows))
    image = Image.new("RGBA", (COLUMNS * DIAMETER, BOARD_HEIGHT))
    left = (COLUMNS * DIAMETER - COLUMNS * size) // 2
    extras: dict[tuple[int, int], list[str]] = {}
    for extra in level.extras:
        extras.setdefault((extra.row, extra.col), []).append(extra.type)
    for row, codes in enumerate(level.rows):
        for col, code in enumerate(codes):
            if code != "0":
                x = left + col * size + (size // 2 if row % 2 else 0)
                y = round(row * size * math.sqrt(3) / 2)
                cells.paint(image, code, extras.get((row, col), []), (x, y), size)
    return image


def tile(level: tables.Level, cells) -> Image.Image:
    water = level.game_type == tables.COLLECT_WATER
    image = Image.new("RGBA", TILE, WATER_GROUND if water else PARCHMENT)
    draw = ImageDraw.Draw(image)
    label = f"{level.number}" + ("  hard" if level.hard else "") + ("  water" if water else "")
    draw.text((PAD, PAD), label, fill=HARD if level.hard else INK, font=font(LABEL - 3))
    image.alpha_composite(board(level, cells), (PAD, PAD + LABEL))
    edge = HARD if level.hard else PARCHMENT_SHADE
    draw.rectangle((0, 0, TILE[0] - 1, TILE[1] - 1), outline=edge, width=2 if level.hard else 1)
    return image


def sheet(levels: dict[int, tables.Level], cells) -> Image.Image:
    """All levels in rows of twenty, in order, under a title line."""
    ordered = [levels[n] for n in sorted(levels)]
    rows = math.ceil(len(ordered) / SHEET_COLUMNS)
    image = Image.new("RGBA", (SHEET_COLUMNS * TILE[0], TITLE + rows * TILE[1]), WHITE)
    title = f"{len(ordered)} levels: water levels on blue, hard levels framed in red"
    ImageDraw.Draw(image).text((PAD * 2, TITLE // 2), title, fill=INK, font=font(24), anchor="lm")
    for index, level in enumerate(ordered):
        row, col = divmod(index, SHEET_COLUMNS)
        image.alpha_composite(tile(level, cells), (col * TILE[0], TITLE + row * TILE[1]))
    return image


def main(argv: list[str] | None = None) -> None:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--assets", type=Path, help="baked assets with the board's sheet (else plain discs)")
    parser.add_argument("--tables", type=Path, default=tables.TABLES, help="the folder of the level tables")
    parser.add_argument("--out", type=Path, default=OUTPUT, help="the PNG to write")
    args = parser.parse_args(argv)
    drawn = sheet(tables.read(args.tables), painter(args.assets)).convert("RGB")
    # A palette of 256 colours keeps every bubble's shading and a third of the file.
    drawn.quantize(colors=256, method=Image.Quantize.MEDIANCUT).save(args.out, optimize=True)


if __name__ == "__main__":
    main()
