#!/usr/bin/env python3
"""Generates the levels that are not made by hand, from the plan (plan.py), and writes them into
the level tables beside the made-by-hand ones, which are kept exactly as they are.

    generate.py                  every generated level, 1 to 400
    generate.py --levels 31-80   only these (the others keep what the tables hold)

Each level is drawn in the variant that the measured figures keep for it (measure.py draws a level
again when play finds it unfit), so that the tables come out as they were measured.

`level(number, variant)` draws one level; the same number and variant always give the same level,
and another variant another draw of the same plan, for a level that proves unfit in play."""

from __future__ import annotations

import argparse
import functools
import json
import random
from pathlib import Path

import colouring
import compose
import elements
import falls
import grid
import placing
import plan
import rules
import tables
from tables import Level

ATTEMPTS = 50
SCORE_PER_BUBBLE = 10
FIGURES = Path(__file__).resolve().parents[2] / "docs" / "content" / "level_figures.json"
"""The measured figures, which also keep the variant of every level drawn again after play."""


@functools.cache
def _plan() -> dict[int, plan.Entry]:
    return plan.build({n: l for n, l in tables.read().items() if n in plan.HAND_MADE})


def _bird_count(entry: plan.Entry) -> int:
    return 3 + entry.number // 90 + entry.rows // 20 + entry.hard


def _draw(entry: plan.Entry, rng: random.Random) -> tuple[dict, list, str, list]:
    """The cells, extras, colouring scheme and palette of one draw."""
    parts = compose.sketch(entry.motif, entry.rows, rng)
    if entry.water:
        compose.fill_top(parts)
    compose.hang(parts)
    pockets = compose.carve_pockets(parts, rng) if rng.random() < 0.7 else []
    compose.prune(parts)
    scheme = rng.choice(sorted(colouring.SCHEMES))
    cells, palette = colouring.colour(parts, entry.colours, scheme, rng)
    weak = compose.necks(parts)[:2]
    for row in weak:
        colouring.paint_neck(cells, row, rng)
    if not entry.water:
        under_necks = [s for s in cells if s[0] - 1 in weak]
        placing.cage_birds(cells, _bird_count(entry), pockets + under_necks[:2], rng)
    extras: list[tables.Extra] = []
    for element in entry.featured:
        placing.place(element, cells, extras, placing.FEATURED_PAIRS, palette, rng, in_view=True)
    for element in entry.returning:
        placing.place(element, cells, extras, placing.RETURNING_PAIRS, palette, rng)
    return cells, extras, scheme, pockets


def _note(entry: plan.Entry, scheme: str, pockets: list, weak: bool) -> str:
    goal = "water" if entry.water else "birds"
    text = f"{entry.number}, {entry.motif}: {entry.colours} colours in {scheme}, {goal}"
    if entry.hard:
        text += ", hard"
    if entry.featured:
        text += ". Features the " + " and the ".join(e.name for e in entry.featured)
    if entry.returning:
        text += ". Brings back the " + " and the ".join(e.name for e in entry.returning)
    if weak:
        text += ". A narrow neck holds the mass under it"
    if pockets:
        text += ". Pockets under the overhangs by the walls take a bank shot"
    return text + "."


def _scores(level: Level) -> None:
    """First guesses at shots and stars, for the measuring to set from play."""
    bubbles = sum(1 for text in level.rows for code in text if code != grid.EMPTY)
    level.target = max(20, round(bubbles / 3.5) + 8 + 2 * level.hard)
    base = bubbles * SCORE_PER_BUBBLE
    one, two, three = (int(round(base * share, -1)) for share in (0.25, 0.7, 1.1))
    level.stars = (max(100, one), max(200, two), max(300, three))


def _colours_on(level: Level) -> int:
    return len({elements.colour_of(code) for text in level.rows for code in text} - {None})


def drawn_variants(figures: Path = FIGURES) -> dict[int, int]:
    """The variant of every level that play sent back to be drawn again."""
    if not figures.exists():
        return {}
    return {int(n): v for n, v in json.loads(figures.read_text()).get("variants", {}).items()}


def level(number: int, variant: int = 0) -> Level:
    """Draws one generated level of the plan; the same number and variant give the same level."""
    if number in plan.HAND_MADE:
        raise ValueError(f"level {number} is made by hand")
    entry = _plan()[number]
    sturdiest = None
    for attempt in range(ATTEMPTS):
        rng = random.Random(f"{number}/{variant}/{attempt}")
        cells, extras, scheme, pockets = _draw(entry, rng)
        result = Level(number=number, game_type=plan.game_type(entry), hard=entry.hard,
                       rows=grid.to_rows(cells, entry.rows + 4), extras=extras)
        result.note = _note(entry, scheme, pockets, bool(compose.necks(grid.from_rows(result.rows))))
        _scores(result)
        # A neck painted over or birds caged can take a colour off the board: the plan's count stays.
        if rules.problems(result) or _colours_on(result) < entry.colours:
            continue
        if not falls.falls_at_a_touch(result):
            return result
        if sturdiest is None or falls.largest_share(result) < falls.largest_share(sturdiest):
            sturdiest = result
    # Every draw that keeps the rules falls at a touch: the one that frees the fewest birds.
    if sturdiest is None:
        raise RuntimeError(f"level {number}: no draw keeps the rules")
    return sturdiest


def _span(text: str) -> range:
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", type=_span, default=range(1, tables.LEVEL_COUNT + 1))
    args = parser.parse_args()
    levels = tables.read()
    variants = drawn_variants()
    for n in args.levels:
        if n not in plan.HAND_MADE:
            levels[n] = level(n, variants.get(n, 0))
    tables.write(levels)
    for problem in rules.table_problems(levels):
        print(problem)


if __name__ == "__main__":
    main()
