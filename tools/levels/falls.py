"""How much of a bird level one clear brings down: a group completed by a single ball, cleared,
and every bubble it held up falling with it. The generator turns down a draw where one such clear
frees most of the birds, so that a board has weak points without falling at a touch."""

from __future__ import annotations

import elements
import grid
from tables import FREE_BIRDS, Level

MOST_FREED = 0.5
"""The largest share of a level's birds that one clear may free."""


def _groups(cells: dict) -> list[set]:
    """The groups of touching cells that match as one colour."""
    seen: set = set()
    found = []
    for start, code in cells.items():
        colour = elements.colour_of(code)
        if colour is None or start in seen:
            continue
        group, todo = {start}, [start]
        while todo:
            for n in grid.neighbours(todo.pop()):
                if n not in group and n in cells and elements.colour_of(cells[n]) == colour:
                    group.add(n)
                    todo.append(n)
        seen |= group
        found.append(group)
    return found


def _open_slots(cells: dict, rows: int) -> set:
    """The empty slots a ball can travel through from below the board."""
    start = [(rows, c) for c in range(grid.width(rows))]
    seen, todo = set(start), list(start)
    while todo:
        for n in grid.neighbours(todo.pop()):
            if n[0] <= rows and n not in seen and n not in cells:
                seen.add(n)
                todo.append(n)
    return seen


def _freed(cells: dict, group: set) -> set:
    """The cells a clear of the group takes: the group and whatever no longer hangs."""
    rest = set(cells) - group
    return group | (rest - grid.hanging(rest))


def largest_share(level: Level) -> float:
    """The largest share of the birds one clear frees (0 on a level without birds)."""
    cells = grid.from_rows(level.rows)
    birds = {s for s, code in cells.items() if code in elements.BIRDS}
    if not birds:
        return 0.0
    open_slots = _open_slots(cells, len(level.rows))
    # A pair a ball can reach is completed by that one ball.
    reachable = [g for g in _groups(cells) if len(g) >= 2 and any(n in open_slots for s in g for n in grid.neighbours(s))]
    shares = [len(birds & _freed(cells, g)) / len(birds) for g in reachable]
    return max(shares, default=0.0)


def falls_at_a_touch(level: Level) -> bool:
    """Whether one clear frees more than MOST_FREED of a bird level's birds."""
    return level.game_type == FREE_BIRDS and largest_share(level) > MOST_FREED
