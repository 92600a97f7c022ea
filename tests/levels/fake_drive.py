#!/usr/bin/env python3
"""A stand-in for the driver that answers `level N` and `autoplay` at once, from a rule: a game of
level N needs 10 N shots and a few more, casual a few more than careful; level 3 careful never wins,
and one casual game of level 4 breaks a rule of play. Scores and stars follow the tables given with
--assets, as the game's would."""

import argparse
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

NEVER_WON = 3
BROKEN = (4, "casual", 1)


def table(assets: Path, name: str) -> dict[int, dict]:
    return {int(e.get("level")): e.attrib for e in ET.parse(assets / "xml" / name).getroot()}


def needed(level: int, bot: str, seed: int, game: int) -> int:
    if level == NEVER_WON and bot == "careful":
        return 1000
    return 10 * level + (seed * 7 + game * 13) % 10 + (5 if bot == "casual" else 0)


def autoplay(words: list[str], level: int, seed: int, assets: Path) -> dict:
    bot, game = words[1], int(words[2])
    if (level, bot, game) == BROKEN:
        return {"ok": False, "error": "autoplay: rules of play broken: a bubble hangs from nothing"}
    target = int(table(assets, "Quintaro.xml")[level]["target"])
    shots = needed(level, bot, seed, game)
    won = shots <= target
    score = 30 * shots + (10 * (target - shots) if won and "goal" not in words else 0)
    thresholds = table(assets, "BubbleScore.xml")[level]
    scores = [int(value) for name, value in thresholds.items() if name != "level"]
    stars = sum(score >= threshold for threshold in scores) if won else 0
    return {"ok": True, "won": won, "shots": shots if won else target, "swaps": 0, "score": score,
            "stars": stars, "stepsLeft": target - shots if won else 0, "seconds": shots * 2.0}


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int)
    parser.add_argument("--assets", type=Path)
    args = parser.parse_args()
    level = 0
    for line in sys.stdin:
        words = line.split()
        answer = {"ok": True}
        if words[0] == "level":
            level = int(words[1])
        elif words[0] == "autoplay":
            answer = autoplay(words, level, args.seed, args.assets)
        print(json.dumps(answer), flush=True)


if __name__ == "__main__":
    main()
