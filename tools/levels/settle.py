"""Shots and star scores from the games the bots played: the fewest shots that let each bot win
as often as it aims to, and star scores placed among the careful bot's winning scores."""

from __future__ import annotations

import math

TARGET_RANGE = (10, 250)
"""The shots a level may give: fewer feel like a trick, more are not a bubble level any longer."""
FIRST_STAR_SHARE = 0.8
"""One star sits this far below the lowest winning score seen, so that every win earns it."""
FEWEST_SHOTS = 6
"""A drawn level that careful wins in fewer shots than this, half the time, falls at a touch."""
THREE_STAR_QUANTILE = 0.75
SCORE_STEP = 10
"""Scores move in tens: a cleared bubble is worth ten."""


def shots_for_rate(needed: list[int | None], rate: float) -> int | None:
    """The fewest shots with which at least `rate` of these games would have been won, given the
    shots each game needed (None for a game not won at all); None when no count does."""
    wins = sorted(shots for shots in needed if shots is not None)
    count = math.ceil(rate * len(needed) - 1e-9)
    if not needed or count > len(wins):
        return None
    return wins[count - 1] if count else 0


def target(careful: int | None, casual: int | None) -> int:
    """The shots to give, from the counts careful and casual need for their rates: enough for
    both, within TARGET_RANGE (a count a bot never reaches counts as the most)."""
    low, high = TARGET_RANGE
    wanted = max(high if shots is None else shots for shots in (careful, casual))
    return min(max(wanted, low), high)


def fits(careful: int | None) -> bool:
    """Whether careful wins often enough within the most shots a level may give."""
    return careful is not None and careful <= TARGET_RANGE[1]


def too_easy(needed: list[int | None]) -> bool:
    """Whether careful's median game wins in fewer than FEWEST_SHOTS (a loss counts as the most)."""
    counts = sorted(TARGET_RANGE[1] + 1 if shots is None else shots for shots in needed)
    return bool(counts) and counts[(len(counts) - 1) // 2] < FEWEST_SHOTS


def _round(score: float, down: bool = False) -> int:
    steps = math.floor(score / SCORE_STEP) if down else round(score / SCORE_STEP)
    return int(steps) * SCORE_STEP


def stars(win_scores: list[int], other_wins: list[int] = ()) -> tuple[int, int, int] | None:
    """The scores for one, two and three stars, from careful's winning scores (None without any)
    and the other bot's: one below the lowest win of either, three at careful's best quarter, two
    between; always rising."""
    if not win_scores:
        return None
    ordered = sorted(win_scores)
    lowest = min(ordered[0], *other_wins) if other_wins else ordered[0]
    one = max(SCORE_STEP, _round(lowest * FIRST_STAR_SHARE, down=True))
    best_quarter = ordered[min(len(ordered) - 1, math.floor(THREE_STAR_QUANTILE * len(ordered)))]
    three = max(_round(best_quarter), one + 2 * SCORE_STEP)
    two = min(max(_round((one + three) / 2), one + SCORE_STEP), three - SCORE_STEP)
    return one, two, three
