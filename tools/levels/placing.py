"""Placing what a board holds beyond its colours: the caged birds, spread so that the player has to
work for them, and the elements of the plan, in easy reach when they are featured."""

from __future__ import annotations

import random

import grid
from elements import BIRDS, COLOURS, Element
from grid import Slot
from tables import Extra

FEATURED_PAIRS = 2
RETURNING_PAIRS = 1
SCREEN_ROWS = 11
"""About the rows on screen when a level opens: the lowest ones, where a featured element sits."""


def exposed(cells: dict[Slot, str]) -> list[Slot]:
    """Plain colour cells below row 0 with an empty slot under them: a shot can reach them."""
    out = []
    for s in cells:
        below = [n for n in grid.neighbours(s) if n[0] > s[0]]
        if s[0] > 0 and cells[s] in COLOURS and any(n not in cells for n in below):
            out.append(s)
    return sorted(out)


def _spread(candidates: list[Slot], count: int, rng: random.Random) -> list[Slot]:
    """About `count` slots from the candidates, taken from evenly spaced heights, in mirrored pairs."""
    left = sorted({min(s, grid.mirror(s), key=lambda t: t[1]) for s in candidates})
    if not left:
        return []
    rng.shuffle(left)
    left.sort(key=lambda s: s[0])
    step = max(1, len(left) // max(1, (count + 1) // 2))
    allowed, picked = set(candidates), []
    for i in range(0, len(left), step):
        s = left[min(len(left) - 1, i + rng.randrange(step))]
        picked += [t for t in dict.fromkeys((s, grid.mirror(s))) if t in allowed]
        if len(picked) >= count:
            break
    return picked


def cage_birds(cells: dict[Slot, str], count: int, favoured: list[Slot], rng: random.Random) -> list[Slot]:
    """Turns cells into caged birds: first the favoured spots (pockets, under weak points), then
    spread over the whole height of the board, not just its foot."""
    spots = [s for s in favoured if cells.get(s, "0") in COLOURS][:count]
    body = [s for s in cells if s[0] > 0 and cells[s] in COLOURS and s not in spots]
    spots += _spread(body, count - len(spots), rng)
    spots = [s for s in dict.fromkeys(spots) if cells.get(s, "0") in COLOURS]
    for s in spots:
        cells[s] = BIRDS[COLOURS.index(cells[s])]
    return spots


def _turntable_slots(cells: dict[Slot, str]) -> list[Slot]:
    return [s for s in cells if cells[s] in COLOURS and all(grid.is_real(n) for n in grid.ring(s))]


def place(element: Element, cells, extras: list[Extra], pairs: int, palette: list[str], rng,
          in_view: bool = False) -> list[Slot]:
    """Puts `pairs` mirrored pairs of an element on the board, `in_view` among the lowest rows,
    which are on screen when the level opens; the slots it took."""
    taken = {(x.row, x.col) for x in extras}
    candidates = [s for s in exposed(cells) if s not in taken]
    if in_view:
        lowest = max(r for r, _ in cells) - SCREEN_ROWS
        candidates = [s for s in candidates if s[0] > lowest] or candidates
    if element.codes == "R":
        turning = _turntable_slots(cells)
        candidates = [s for s in candidates if s in turning] or turning
    slots = _spread(candidates, 2 * pairs, rng)
    code = rng.choice(element.codes) if element.codes else ""
    for s in slots:
        if code:
            cells[s] = code
        else:
            extras.append(Extra(s[0], s[1], _extra_type(element.extra, cells[s], palette, rng)))
    return slots


def _extra_type(extra: str, code: str, palette: list[str], rng: random.Random) -> str:
    if extra == "double":
        return "double" + rng.choice([c for c in palette if c != code])
    if extra == "lock":
        return rng.choice(("lock", "lock_open"))
    return extra
