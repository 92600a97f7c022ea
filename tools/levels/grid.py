"""The hexagonal grid of a level as the tools see it: 12 columns on even rows, 11 on odd rows
(shifted half a cell to the right), cell centres in cell widths, neighbours and the mirror."""

from __future__ import annotations

import math

COLUMNS = 12
EMPTY = "0"
ROW_PITCH = math.sqrt(3) / 2
"""The height of one row, in cell widths."""

Slot = tuple[int, int]


def width(row: int) -> int:
    """The number of real slots of a row."""
    return COLUMNS - (row % 2)


def is_real(slot: Slot) -> bool:
    row, col = slot
    return row >= 0 and 0 <= col < width(row)


def centre(slot: Slot) -> tuple[float, float]:
    """The centre of a slot: x from the left wall, y down from the ceiling, in cell widths."""
    row, col = slot
    return col + 0.5 + 0.5 * (row % 2), (row + 0.5) * ROW_PITCH


def mirror(slot: Slot) -> Slot:
    """The slot facing this one across the middle of the board."""
    row, col = slot
    return row, width(row) - 1 - col


def neighbours(slot: Slot) -> list[Slot]:
    """The real slots around one: beside it, the two above and the two below."""
    row, col = slot
    shift = row % 2
    around = [(row, col - 1), (row, col + 1)]
    for other in (row - 1, row + 1):
        around += [(other, col - 1 + shift), (other, col + shift)]
    return [s for s in around if is_real(s)]


def ring(slot: Slot) -> list[Slot]:
    """The six slots around one, real or not (a turntable turns only when all six are real)."""
    row, col = slot
    shift = row % 2
    return [(row, col - 1), (row, col + 1)] + [
        (other, c) for other in (row - 1, row + 1) for c in (col - 1 + shift, col + shift)
    ]


def slots(rows: int):
    """Every real slot of the first `rows` rows, top first."""
    for row in range(rows):
        for col in range(width(row)):
            yield row, col


def to_rows(cells: dict[Slot, str], rows: int) -> list[str]:
    """The row texts of a level from its cells, trailing empty rows left out."""
    texts = ["".join(cells.get((r, c), EMPTY) for c in range(width(r))) for r in range(rows)]
    while texts and set(texts[-1]) == {EMPTY}:
        texts.pop()
    return texts


def from_rows(texts: list[str]) -> dict[Slot, str]:
    """The occupied cells of a level's row texts."""
    return {
        (r, c): code
        for r, text in enumerate(texts)
        for c, code in enumerate(text[: width(r)])
        if code != EMPTY
    }


def hanging(occupied) -> set[Slot]:
    """The occupied slots joined, neighbour by neighbour, to one of the top row."""
    occupied = set(occupied)
    seen = {s for s in occupied if s[0] == 0}
    todo = list(seen)
    while todo:
        for n in neighbours(todo.pop()):
            if n in occupied and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen
