"""The shape of a generated board: its motif drawn in one panel per screen or so, stacked, every
piece made to hang from the ceiling, with weak points and bank-shot pockets worked in."""

from __future__ import annotations

import random

import grid
from grid import Slot
from motifs import MOTIFS
from shapes import ACCENT, BODY, draw

PANEL_ROWS = 16
NECK_MAX = 4
NECK_MASS = 18


def panels(rows: int, rng: random.Random) -> list[tuple[int, int]]:
    """The (top, rows) of the panels a board of `rows` rows is drawn in."""
    count = max(1, round(rows / (PANEL_ROWS + rng.randint(-2, 2))))
    bounds = [round(i * rows / count) for i in range(count + 1)]
    return [(bounds[i], bounds[i + 1] - bounds[i]) for i in range(count)]


def sketch(name: str, rows: int, rng: random.Random) -> dict[Slot, int]:
    """The motif's parts over the whole board, one panel under the other."""
    parts: dict[Slot, int] = {}
    for top, height in panels(rows, rng):
        parts.update(draw(MOTIFS[name], height, top))
    return parts


def _hanger(start: Slot, parts: dict[Slot, int]) -> list[Slot]:
    """The slots of a string straight up from `start` to the first held cell or the ceiling."""
    path = []
    row, col = start
    while row > 0:
        above = [(row - 1, c) for c in (col - 1 + row % 2, col + row % 2) if grid.is_real((row - 1, c))]
        above.sort(key=lambda s: abs(grid.centre(s)[0] - grid.centre(start)[0]))
        row, col = above[0]
        path.append((row, col))
        if (row, col) in parts:
            break
    return path


def hang(parts: dict[Slot, int]) -> None:
    """Adds strings (and their mirrors) until every cell hangs from the top row."""
    while True:
        loose = sorted(set(parts) - grid.hanging(parts))
        if not loose:
            return
        for slot in {loose[0], grid.mirror(loose[0])} & set(parts):
            for s in _hanger(slot, parts):
                parts.setdefault(s, ACCENT)


def fill_top(parts: dict[Slot, int]) -> None:
    """A full top row, as a water level wants."""
    for col in range(grid.width(0)):
        parts.setdefault((0, col), ACCENT)


def necks(parts: dict[Slot, int]) -> list[int]:
    """Rows that hold few cells with a big mass hanging under them: weak points."""
    found = []
    last = max(r for r, _ in parts)
    for row in range(1, last):
        here = [s for s in parts if s[0] == row]
        below = sum(1 for s in parts if s[0] > row)
        if 0 < len(here) <= NECK_MAX and below >= NECK_MASS:
            found.append(row)
    return found


def carve_pockets(parts: dict[Slot, int], rng: random.Random) -> list[Slot]:
    """Pockets against both walls under an overhang, reached only off the wall; their inner slots.
    None are carved where they would cut loose more than a tenth of the board."""
    carved = dict(parts)
    pocket = _carve(carved, rng)
    prune(carved)
    if len(carved) < 0.9 * len(parts):
        return []
    parts.clear()
    parts.update(carved)
    return [s for s in pocket if s in parts]


def _carve(parts: dict[Slot, int], rng: random.Random) -> list[Slot]:
    last = max(r for r, _ in parts)
    candidates = [r for r in range(2, last - 2, 2) if all((r, c) in parts for c in range(3))]
    if not candidates:
        return []
    row = rng.choice(candidates[len(candidates) // 3 :] or candidates)
    pocket = []
    for side in (lambda s: s, grid.mirror):
        for s in [(row + k, 0) for k in range(1, 5)] + [(row + 3, 1), (row + 4, 1)]:
            parts.pop(side(s), None)
        for s in [(row + 1, 1), (row + 1, 2), (row + 2, 1), (row + 2, 2)]:
            parts.setdefault(side(s), BODY)
        pocket.append(side((row, 0)))
    return pocket


def prune(parts: dict[Slot, int]) -> None:
    """Drops whatever no longer hangs."""
    held = grid.hanging(parts)
    for s in set(parts) - held:
        del parts[s]

