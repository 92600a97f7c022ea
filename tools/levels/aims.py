"""The difficulty aims the shots and stars are set for, by level: casual's win rate falls through
the chapters (lower on hard levels, higher just after one), careful wins nearly every game (fewer
on hard levels)."""

from __future__ import annotations

from tables import Level

CHAPTER_LEVELS = 40
CHAPTERS = 10
EARLY_LEVELS = 20
"""Levels 1 to 20 are where a newcomer learns: casual wins them about nine times in ten."""
EARLY_RATE = 0.90
ORDINARY_RATES = (0.85, 0.55)
"""Casual's aim on ordinary levels, in the first chapter and in the last."""
HARD_RATES = (0.50, 0.25)
AFTER_HARD_BONUS = 0.10
CAREFUL_RATE = 0.90
"""Careful's rate on an ordinary level: with a loss in ten it loses five in a row about once in
100,000 tries."""
CAREFUL_HARD_RATE = 0.80
"""Careful's rate on a hard level, which must be hard for casual too: it still loses five in a row
only about once in 3,000 tries, and one level in eight at this rate keeps all games above 85%."""
CAREFUL_OVERALL = 0.85
TRIES = 5


def chapter(number: int) -> int:
    """The chapter of a level, from 1."""
    return (number - 1) // CHAPTER_LEVELS + 1


def _through_chapters(rates: tuple[float, float], number: int) -> float:
    first, last = rates
    return first + (last - first) * (chapter(number) - 1) / (CHAPTERS - 1)


def careful_rate(level: Level) -> float:
    """Careful's aimed win rate on a level."""
    return CAREFUL_HARD_RATE if level.hard else CAREFUL_RATE


def casual_rate(level: Level, before: Level | None) -> float:
    """Casual's aimed win rate on a level, given the level before it (None for the first)."""
    if level.number <= EARLY_LEVELS:
        return EARLY_RATE
    if level.hard:
        return _through_chapters(HARD_RATES, level.number)
    ordinary = _through_chapters(ORDINARY_RATES, level.number)
    if before is not None and before.hard:
        return min(ordinary + AFTER_HARD_BONUS, EARLY_RATE)
    return ordinary
