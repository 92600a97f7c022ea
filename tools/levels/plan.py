"""The plan of the 400 levels: for each, its colours, height, goal, hard mark, motif and the elements
it features or brings back. The made-by-hand levels keep what their designer gave them; the plan
works around them (no hard level beside a hard one, no motif again within three levels)."""

from __future__ import annotations

import random
from dataclasses import dataclass, field

import elements
from motifs import MOTIFS
from tables import COLLECT_WATER, FREE_BIRDS, LEVEL_COUNT, Level

FIRST_LEVELS = 30
"""Levels 1 to 30 are made by hand, and so is the level of every later tutorial card."""
HAND_MADE = frozenset(range(1, FIRST_LEVELS + 1)) | {e.card for e in elements.ELEMENTS if e.card > FIRST_LEVELS}
CHAPTER = 40
FIRST_HARD = 20
FEATURED_FOR = 4
"""The levels after its card on which a new element is featured."""
MOTIF_GAP = 3


@dataclass
class Entry:
    number: int
    colours: int
    rows: int
    water: bool
    hard: bool
    easy: bool
    motif: str
    featured: list[elements.Element] = field(default_factory=list)
    returning: list[elements.Element] = field(default_factory=list)


def colours(number: int) -> int:
    """Three colours on the first levels, four from 16, five from 61 and six from 161; the first
    levels of a late chapter hold one fewer."""
    base = 3 + (number >= 16) + (number >= 61) + (number >= 161)
    return base - (number >= 200 and (number - 1) % CHAPTER < 4)


def rows(number: int, hard: bool, easy: bool) -> int:
    """One screen (about 12 rows) at first, growing to several screens, rising through each chapter."""
    growth = 12 + 38 * ((number - 1) / (LEVEL_COUNT - 1)) ** 1.3
    in_chapter = ((number - 1) % CHAPTER) / CHAPTER - 0.5
    height = growth * (1 + 0.25 * in_chapter) + (5 if hard else 0) - (4 if easy else 0)
    return max(10, min(56, round(height)))


def water(number: int) -> bool:
    """About one level in four, spread over the chapters, none before level 4."""
    return number >= 4 and (number + number // CHAPTER) % 4 == 2


def hard_wanted(number: int) -> bool:
    """One level in eight from level 20 on, never a card's level."""
    return number >= FIRST_HARD and number % 8 == 4 and number not in HAND_MADE


def hand_motif(level: Level) -> str:
    """The motif a made-by-hand level's note names ("12, chandelier: ...")."""
    head = level.note.split(":")[0]
    return head.split(",")[1].strip() if "," in head else ""


def _hard_marks(hand: dict[int, Level]) -> dict[int, bool]:
    marks: dict[int, bool] = {}
    for n in range(1, LEVEL_COUNT + 1):
        if n in HAND_MADE:
            marks[n] = n in hand and hand[n].hard
        else:
            marks[n] = hard_wanted(n) and not marks.get(n - 1) and not (n + 1 in hand and hand[n + 1].hard)
    return marks


def _motifs(hand: dict[int, Level]) -> dict[int, str]:
    """A motif for every level: the decks of all motifs in turn, each shuffled, skipping a motif
    used (or made by hand) within three levels either side."""
    chosen = {n: hand_motif(hand[n]) for n in HAND_MADE if n in hand}
    deck: list[str] = []
    shuffler = random.Random(7)
    for n in range(1, LEVEL_COUNT + 1):
        if n in HAND_MADE:
            continue
        near = {chosen.get(m) for m in range(n - MOTIF_GAP, n + MOTIF_GAP + 1)}
        if not any(name not in near for name in deck):
            deck += shuffler.sample(sorted(MOTIFS), len(MOTIFS))
        name = next(name for name in deck if name not in near)
        deck.remove(name)
        chosen[n] = name
    return chosen


def _featured(number: int) -> list[elements.Element]:
    return [e for e in elements.ELEMENTS if e.card < number <= e.card + FEATURED_FOR]


def _returning(number: int, featured: list[elements.Element]) -> list[elements.Element]:
    """Earlier elements brought back in twos and threes (one on the first levels)."""
    pool = [e for e in elements.unlocked(number) if e not in featured]
    picker = random.Random(number * 31 + 5)
    count = min(len(pool), 1 if number < 60 else picker.choice((1, 2, 2, 3)))
    if featured:
        count = min(count, 1)
    return picker.sample(pool, count) if pool else []


def build(hand: dict[int, Level]) -> dict[int, Entry]:
    """The plan of every level, around the made-by-hand levels given."""
    marks = _hard_marks(hand)
    motifs = _motifs(hand)
    entries = {}
    for n in range(1, LEVEL_COUNT + 1):
        featured = _featured(n)
        easy = marks.get(n - 1, False)
        entries[n] = Entry(
            number=n,
            colours=colours(n) - easy,
            rows=rows(n, marks[n], easy),
            water=hand[n].game_type == COLLECT_WATER if n in hand and n in HAND_MADE else water(n),
            hard=marks[n],
            easy=easy,
            motif=motifs.get(n, ""),
            featured=featured,
            returning=_returning(n, featured),
        )
    return entries


def game_type(entry: Entry) -> int:
    return COLLECT_WATER if entry.water else FREE_BIRDS
