"""The check of a level on seeds its shots and stars were not set from: both bots' win rates,
careful's longest run of losses and its three-star games, set against the aims."""

from __future__ import annotations

import math

import aims
from games import Game
from tables import Level, COLLECT_WATER

RATE_NOISE = 2
"""A rate misses its aim when it lies further off than this many standard errors of the games."""
RATE_SLACK = 0.05


def _bot(games: list[Game]) -> dict:
    wins = [game for game in games if game.won]
    rate = round(len(wins) / len(games), 3) if games else 0.0
    return {"games": len(games), "wins": len(wins), "rate": rate,
            "errors": [game.error for game in games if game.error]}


def _longest_losses(games: list[Game]) -> int:
    longest = run = 0
    for game in games:
        run = 0 if game.won else run + 1
        longest = max(longest, run)
    return longest


def level_figures(level: Level, before: Level | None, careful: list[Game], casual: list[Game]) -> dict:
    """What the check found on a level, beside what it aimed for."""
    wins = [game for game in careful if game.won]
    return {
        "level": level.number, "chapter": aims.chapter(level.number), "hard": level.hard,
        "water": level.game_type == COLLECT_WATER, "target": level.target, "stars": list(level.stars),
        "aim": round(aims.casual_rate(level, before), 3),
        "careful": {**_bot(careful), "longestLosses": _longest_losses(careful),
                    "threeStars": sum(game.stars == 3 for game in wins),
                    "starless": sum(game.stars == 0 for game in wins)},
        "casual": _bot(casual),
    }


def _off_aim(rate: float, aim: float, games: int) -> bool:
    noise = RATE_NOISE * math.sqrt(aim * (1 - aim) / max(games, 1)) + RATE_SLACK
    return abs(rate - aim) > noise


def misses(figures: dict) -> list[str]:
    """The aims a level misses, each in a few words."""
    careful, casual = figures["careful"], figures["casual"]
    found = []
    if careful["longestLosses"] >= aims.TRIES:
        found.append(f"careful lost {careful['longestLosses']} in a row")
    if careful["rate"] < (aims.CAREFUL_HARD_RATE if figures["hard"] else aims.CAREFUL_RATE):
        found.append(f"careful won {careful['rate']:.0%}")
    if _off_aim(casual["rate"], figures["aim"], casual["games"]):
        found.append(f"casual won {casual['rate']:.0%} against {figures['aim']:.0%}")
    if careful["wins"] and not careful["threeStars"]:
        found.append("careful never reached three stars")
    if careful["starless"]:
        found.append(f"{careful['starless']} careful wins below one star")
    for bot in ("careful", "casual"):
        if errors := figures[bot]["errors"]:
            games = "1 game" if len(errors) == 1 else f"{len(errors)} games"
            found.append(f"{bot}: {games} ended in an error, the first: {errors[0]}")
    return found


def _rate(levels: list[dict], bot: str) -> float:
    games = sum(level[bot]["games"] for level in levels)
    return sum(level[bot]["wins"] for level in levels) / games if games else 0.0


def _chapters(levels: list[dict]) -> list[str]:
    """One line a chapter: both bots' rates and casual's aim over its levels."""
    lines = []
    for number in sorted({level["chapter"] for level in levels}):
        part = [level for level in levels if level["chapter"] == number]
        aim = sum(level["aim"] for level in part) / len(part)
        lines.append(f"chapter {number}: careful {_rate(part, 'careful'):.0%}, "
                     f"casual {_rate(part, 'casual'):.0%} (aim {aim:.0%})")
    return lines


def summary(levels: list[dict]) -> str:
    """The check in a few lines: the rates against the aims, overall and by chapter, then every
    level that missed an aim and how."""
    games = sum(level["careful"]["games"] for level in levels)
    lines = [f"careful won {_rate(levels, 'careful'):.1%} of {games} games "
             f"(aim {aims.CAREFUL_OVERALL:.0%} or more)", *_chapters(levels)]
    missed = [(level["level"], misses(level)) for level in levels]
    missed = [(number, found) for number, found in missed if found]
    lines.append(f"{len(levels) - len(missed)} of {len(levels)} levels meet every aim")
    lines += [f"level {number}: " + "; ".join(found) for number, found in missed]
    return "\n".join(lines)
