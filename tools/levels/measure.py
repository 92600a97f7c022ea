#!/usr/bin/env python3
"""Sets each level's shots and star scores from the bots' games and checks them on fresh seeds.

Three passes, each on seeds of its own:
- shots: with the shots set very high, both bots play to the goal; the level gets the fewest shots
  that let casual win as often as it aims to and careful nearly always (most times on a hard
  level). A generated level careful cannot win in the most shots a level may give, or wins at a
  touch, is drawn again and measured again.
- stars: both bots play full games with those shots; the star scores come from their winning scores.
- check: both bots play again; the figures are written and set against the aims.

    measure.py build/release/quintaro-drive --levels 1-400 --games 20
"""

from __future__ import annotations

import argparse
import json
import sys
import tempfile
import time
from dataclasses import replace
from pathlib import Path

import aims
import checked
import generate
from generate import FIGURES
import plan
import settle
import tables
from games import Game, Run, default_jobs, play_all

BOTS = ("careful", "casual")
PASSES = ("shots", "stars", "check")
HIGH_TARGET = 300
"""The shots given while measuring the shots a win needs: more than any level may give."""
REDRAWS = 3
"""How many other draws of an unfit generated level are tried."""


def level_numbers(text: str) -> list[int]:
    """Level numbers from a list like "1-30,41,61-80"."""
    numbers: set[int] = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        numbers.update(range(int(first), int(last or first) + 1))
    return sorted(numbers)


class Measure:
    """One measuring run over some levels of the tables."""

    def __init__(self, args: argparse.Namespace):
        self.args = args
        self.levels = tables.read(args.tables)
        self.numbers = [number for number in level_numbers(args.levels) if number in self.levels]
        self.figures = json.loads(args.figures.read_text()) if args.figures.is_file() else {}
        self.variants = {int(n): v for n, v in self.figures.get("variants", {}).items()}
        self.unfit: list[int] = []

    def play(self, levels: dict[int, tables.Level], runs: list[Run]) -> dict[tuple[int, str], list[Game]]:
        """Plays runs on these tables, timed on standard error."""
        started = time.monotonic()
        with tempfile.TemporaryDirectory() as assets:
            (Path(assets) / "xml").mkdir()
            tables.write(levels, Path(assets) / "xml")
            played = play_all(self.args.drive, Path(assets), runs, self.args.jobs)
        seconds = time.monotonic() - started
        count = sum(run.games for run in runs)
        print(f"{count} games in {seconds:.0f} s: {count / seconds:.2f} games a second", file=sys.stderr)
        return played

    def runs(self, phase: str, numbers: list[int], bots=BOTS) -> list[Run]:
        """The runs of a pass; the driver's seed comes from the pass, the level and the bot."""
        base = (PASSES.index(phase) + 1) * 1_000_000
        return [Run(n, bot, base + n * 10 + BOTS.index(bot), self.args.games, goal=phase == "shots")
                for n in numbers for bot in bots]

    def before(self, number: int) -> tables.Level | None:
        return self.levels.get(number - 1)

    def shots(self, numbers: list[int]) -> list[int]:
        """Sets the shots of these levels; gives back the unfit ones."""
        print(f"shots: {len(numbers)} levels", file=sys.stderr)
        high = {n: replace(level, target=HIGH_TARGET) for n, level in self.levels.items()}
        played = self.play(high, self.runs("shots", numbers))
        unfit = []
        for n in numbers:
            needed = {bot: [game.shots if game.won else None for game in played[n, bot]] for bot in BOTS}
            careful = settle.shots_for_rate(needed["careful"], aims.careful_rate(self.levels[n]))
            casual = settle.shots_for_rate(needed["casual"], aims.casual_rate(self.levels[n], self.before(n)))
            # A level that falls at a touch still gets its shots, in case no redraw does better.
            if settle.fits(careful):
                self.levels[n].target = settle.target(careful, casual)
            if not settle.fits(careful) or (n not in plan.HAND_MADE and settle.too_easy(needed["careful"])):
                unfit.append(n)
        return unfit

    def redraw(self, unfit: list[int]) -> list[int]:
        """Draws unfit generated levels again, measuring each new draw, until they fit or the draws
        run out; gives back the levels still unfit."""
        drawn = [n for n in unfit if n not in plan.HAND_MADE]
        if not drawn:
            return unfit
        for _ in range(REDRAWS):
            for n in drawn:
                self.variants[n] = self.variants.get(n, 0) + 1
                self.levels[n] = generate.level(n, self.variants[n])
            drawn = self.shots(drawn)
            if not drawn:
                break
        return [n for n in unfit if n in plan.HAND_MADE] + drawn

    def stars(self) -> None:
        """Sets the star scores from both bots' full games with the shots set."""
        numbers = [n for n in self.numbers if n not in self.unfit]
        print(f"stars: {len(numbers)} levels", file=sys.stderr)
        played = self.play(self.levels, self.runs("stars", numbers))
        for n in numbers:
            wins = {bot: [game.score for game in played[n, bot] if game.won] for bot in BOTS}
            scores = settle.stars(wins["careful"], wins["casual"])
            if scores:
                self.levels[n].stars = scores

    def check(self) -> str:
        """Plays both bots on fresh seeds, writes the figures (keeping those of levels not checked
        now) and gives back the summary."""
        print(f"check: {len(self.numbers)} levels", file=sys.stderr)
        played = self.play(self.levels, self.runs("check", self.numbers))
        found = [checked.level_figures(self.levels[n], self.before(n), *(played[n, bot] for bot in BOTS))
                 for n in self.numbers]
        kept = {level["level"]: level for level in self.figures.get("levels", [])}
        kept.update((level["level"], level) for level in found)
        self.figures["levels"] = [kept[n] for n in sorted(kept)]
        self.write_figures()
        return checked.summary(found)

    def write_figures(self) -> None:
        """Writes the figures with the variant of every level drawn again, so that the generator
        makes the tables' levels again."""
        self.figures["variants"] = {str(n): v for n, v in sorted(self.variants.items())}
        self.args.figures.write_text(json.dumps(self.figures, indent=1) + "\n")

    def run(self) -> str:
        if missing := sorted(set(level_numbers(self.args.levels)) - set(self.numbers)):
            print(f"{len(missing)} of the levels asked for are not in the tables (the first: {missing[0]})",
                  file=sys.stderr)
        if "shots" in self.args.passes:
            self.unfit = self.redraw(self.shots(self.numbers))
        if "stars" in self.args.passes:
            self.stars()
        if {"shots", "stars"} & set(self.args.passes):
            tables.write(self.levels, self.args.tables)
            self.write_figures()
        report = self.check() if "check" in self.args.passes else ""
        unfit = [f"level {n}: careful cannot win it within {settle.TARGET_RANGE[1]} shots, or wins it in fewer "
                 f"than {settle.FEWEST_SHOTS}" for n in self.unfit]
        return "\n".join([*unfit, report]).strip()


def arguments(argv: list[str] | None) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("drive", type=Path, help="the driver program, quintaro-drive (a release build)")
    parser.add_argument("--levels", default=f"1-{tables.LEVEL_COUNT}", help="levels to measure, e.g. 1-30,41")
    parser.add_argument("--games", type=int, default=20, help="games by each bot in each pass")
    parser.add_argument("--jobs", type=int, default=default_jobs(), help="driver processes at a time")
    parser.add_argument("--passes", default=",".join(PASSES), help="which passes to run, e.g. check")
    parser.add_argument("--tables", type=Path, default=tables.TABLES, help="the folder of the level tables")
    parser.add_argument("--figures", type=Path, default=FIGURES, help="where the check's figures go (JSON)")
    args = parser.parse_args(argv)
    args.passes = args.passes.split(",")
    if unknown := set(args.passes) - set(PASSES):
        parser.error(f"no such pass: {', '.join(sorted(unknown))}")
    return args


def main(argv: list[str] | None = None) -> None:
    print(Measure(arguments(argv)).run())


if __name__ == "__main__":
    main()
