"""The structural rules every level keeps, for the generator to turn down a bad draw and for a
designer to check a table: rows that fit the grid, bubbles that hang, a goal that can be met,
turntables that can turn, extras on cells that carry them and no element before its card."""

from __future__ import annotations

import grid
import elements
from tables import COLLECT_WATER, FREE_BIRDS, LEVEL_COUNT, Level

GRID_CODES = "0123456ABCDEF789aGHghKNPRSTbcesw"
MAX_ROWS = 200


def _row_problems(level: Level) -> list[str]:
    problems = []
    for r, text in enumerate(level.rows):
        if len(text) > grid.width(r) and not (len(text) == grid.COLUMNS and text[-1] == grid.EMPTY):
            problems.append(f"row {r} holds more than {grid.width(r)} cells")
        problems += [f"row {r}: unknown code {code}" for code in set(text) - set(GRID_CODES)]
    if len(level.rows) > MAX_ROWS:
        problems.append("more rows than the grid")
    return problems


def _goal_problems(level: Level, cells) -> list[str]:
    if level.game_type == FREE_BIRDS and not any(code in elements.BIRDS for code in cells.values()):
        return ["a bird level without birds"]
    if level.game_type == COLLECT_WATER and (not level.rows or grid.EMPTY in level.rows[0][: grid.COLUMNS]):
        return ["a water level without a full top row"]
    if level.game_type not in (FREE_BIRDS, COLLECT_WATER):
        return [f"unknown goal {level.game_type}"]
    return []


def _element_problems(level: Level, cells) -> list[str]:
    problems = []
    for s, code in cells.items():
        if elements.CARD_OF_CODE.get(code, 0) > level.number:
            problems.append(f"code {code} before its card")
        if code == "R" and not all(grid.is_real(n) for n in grid.ring(s)):
            problems.append(f"turntable at {s} without six slots around it")
    for x in level.extras:
        card = elements.extra_card(x.type)
        if not card:
            problems.append(f"unknown extra {x.type}")
        elif card > level.number:
            problems.append(f"extra {x.type} before its card")
        if not elements.can_carry(cells.get((x.row, x.col), grid.EMPTY), x.type):
            problems.append(f"{x.type} at ({x.row}, {x.col}) is not on a cell that carries it")
    return problems


def problems(level: Level) -> list[str]:
    """What is wrong with one level; empty when it keeps every rule."""
    cells = grid.from_rows(level.rows)
    found = _row_problems(level) + _goal_problems(level, cells) + _element_problems(level, cells)
    if not cells:
        found.append("no bubbles")
    loose = set(cells) - grid.hanging(cells)
    if loose:
        found.append(f"{len(loose)} bubbles hang from nothing, the first at {min(loose)}")
    if level.target <= 0:
        found.append("no shots")
    return found


def table_problems(levels: dict[int, Level]) -> list[str]:
    """What is wrong with a whole table: missing levels and hard levels two in a row."""
    found = [f"level {n} is missing" for n in range(1, LEVEL_COUNT + 1) if n not in levels]
    found += [
        f"levels {n} and {n + 1} are both hard"
        for n in sorted(levels)
        if levels[n].hard and n + 1 in levels and levels[n + 1].hard
    ]
    for n in sorted(levels):
        found += [f"level {n}: {p}" for p in problems(levels[n])]
    return found
