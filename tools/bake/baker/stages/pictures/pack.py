"""Packs rectangles into one texture: rows of pictures sorted by height, at the width of the
smallest texture that holds them, with padding between them and around the edge."""

import io
from dataclasses import dataclass

import numpy as np
from PIL import Image

MAX_SIDE = 4096  # the largest texture every phone we aim at can hold


@dataclass(frozen=True)
class Placed:
    x: int
    y: int
    width: int
    height: int


def _shelves(sizes: list[tuple[int, int]], order: list[int], width: int, padding: int):
    placed: dict[int, Placed] = {}
    x = y = padding
    row = 0
    for i in order:
        w, h = sizes[i]
        if x + w + padding > width:
            x, y, row = padding, y + row + padding, 0
        placed[i] = Placed(x, y, w, h)
        x += w + padding
        row = max(row, h)
    return [placed[i] for i in range(len(sizes))], y + row + padding


def _worse(old: tuple[int, int], new: tuple[int, int]) -> bool:
    """Less area wins; for the same area, the squarer texture."""
    return (new[0] * new[1], max(new)) < (old[0] * old[1], max(old))


def pack(sizes: list[tuple[int, int]], padding: int) -> tuple[list[Placed], tuple[int, int]]:
    """Where each rectangle goes, and the texture's size; a ValueError when they cannot fit."""
    widest = max(w for w, _ in sizes) + 2 * padding
    if widest > MAX_SIDE or max(h for _, h in sizes) + 2 * padding > MAX_SIDE:
        raise ValueError(f"a picture is larger than the largest texture, {MAX_SIDE} pixels a side")
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    best = None
    width = 16
    while width <= MAX_SIDE:
        if width >= widest:
            places, height = _shelves(sizes, order, width, padding)
            if height <= MAX_SIDE and (best is None or _worse(best[1], (width, height))):
                best = (places, (width, height))
        width *= 2
    if best is None:
        raise ValueError(f"the pictures do not fit in one texture of {MAX_SIDE} pixels a side")
    return best


def compose(images: list[Image.Image], places: list[Placed], size: tuple[int, int]) -> Image.Image:
    """The texture, each picture's edge pixels repeated one pixel into its padding, so that smooth
    scaling at a picture's edge blends with itself and not with its neighbour."""
    canvas = np.zeros((size[1], size[0], 4), np.uint8)
    for image, at in zip(images, places):
        pixels = np.asarray(image.convert("RGBA"))
        padded = np.pad(pixels, ((1, 1), (1, 1), (0, 0)), mode="edge")
        top, left = at.y - 1, at.x - 1
        canvas[top: top + at.height + 2, left: left + at.width + 2] = padded
    return Image.fromarray(canvas, "RGBA")


def png_bytes(image: Image.Image) -> bytes:
    stream = io.BytesIO()
    image.save(stream, format="PNG", optimize=True)
    return stream.getvalue()
