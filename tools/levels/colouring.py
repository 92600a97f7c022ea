"""Colouring a board's parts: the body by one of four schemes (bands, clusters, mirrored pairs,
checks of clusters), the accents and details each in a colour of their own."""

from __future__ import annotations

import random

import elements
import grid
from grid import Slot
from shapes import ACCENT, BODY, DETAIL

CLUSTER = (3, 6)


def _bands(parts, palette, rng):
    width = rng.randint(2, 3)
    return {s: palette[(s[0] // width) % len(palette)] for s in parts}


def _clusters(parts, palette, rng, paired=False):
    """Patches of three to six cells on the left half, repeated mirrored (or in the paired colour)."""
    pair = dict(zip(palette, palette[1:] + palette[:1])) if paired else {c: c for c in palette}
    colours: dict[Slot, str] = {}
    for start in sorted(parts):
        if start in colours or grid.centre(start)[0] > grid.COLUMNS / 2:
            continue
        taken = {colours[n] for n in grid.neighbours(start) if n in colours}
        colour = rng.choice([c for c in palette if c not in taken] or palette)
        patch, size = [start], rng.randint(*CLUSTER)
        while patch and len(patch) <= size:
            s = patch.pop(0)
            if s in colours:
                continue
            colours[s] = colour
            patch += [n for n in grid.neighbours(s) if n in parts and n not in colours]
    for s in list(colours):
        colours.setdefault(grid.mirror(s), pair[colours[s]])
    return colours


def _pairs(parts, palette, rng):
    return _clusters(parts, palette, rng, paired=True)


def _checks(parts, palette, rng):
    rows, cols = rng.randint(2, 3), rng.randint(2, 3)
    return {s: palette[int(s[0] // rows + abs(grid.centre(s)[0] - 6) // cols) % len(palette)] for s in parts}


SCHEMES = {"bands": _bands, "clusters": _clusters, "mirrored pairs": _pairs, "checks": _checks}


def colour(parts: dict[Slot, int], count: int, scheme: str, rng: random.Random) -> tuple[dict[Slot, str], list[str]]:
    """The colour codes of every cell and the palette used (`count` colours)."""
    palette = rng.sample(elements.COLOURS, count)
    accent, detail = palette[0], palette[1]
    body_palette = palette[1:] if count > 3 else palette
    body = SCHEMES[scheme]({s for s, p in parts.items() if p == BODY}, body_palette, rng)
    cells = {}
    for s, part in parts.items():
        if part == ACCENT:
            cells[s] = accent
        elif part == DETAIL:
            cells[s] = detail
        else:
            cells[s] = body.get(s, palette[-1])
    return cells, palette


def paint_neck(cells: dict[Slot, str], row: int, rng: random.Random) -> None:
    """One colour across a weak point, so that one match there brings down what hangs under it."""
    here = [s for s in cells if s[0] == row]
    colour = rng.choice(sorted(set(cells.values())))
    for s in here:
        cells[s] = colour
