#!/usr/bin/env python3
"""The plot of both bots' win rates by level from the check's figures, over casual's aim (a band
round each level's aimed rate, red on hard levels) and careful's (the band at the top); hard
levels are marked along the foot and chapters divided.

    plot.py [--figures docs/content/level_figures.json]
"""

from __future__ import annotations

import argparse
import json
from pathlib import Path

from PIL import Image, ImageDraw

import aims
import tables
from drawing import DOCS, HARD, INK, PARCHMENT, SOFT_INK, WHITE, font
from measure import FIGURES

SIZE = (1600, 640)
LEFT, RIGHT, TOP, BOTTOM = 70, 20, 70, 60
BAND = 0.05
"""Half the height of casual's aim band: the rate it should come within."""
RUNNING = 9
"""Levels in the running mean drawn through each bot's points."""
BOTS = {"careful": "#2b6fd6", "casual": "#ff8a1e"}
AIM_BANDS = {False: "#ffe2bf", True: "#ffc9cf"}
CAREFUL_BAND = "#d7e6ff"
GRID = "#e8dcc4"
OUTPUT = DOCS / "level_win_rates.png"


class Axes:
    """Levels across, win rates up."""

    def __init__(self, levels: int):
        self.levels = levels
        self.width, self.height = SIZE[0] - LEFT - RIGHT, SIZE[1] - TOP - BOTTOM

    def x(self, level: float) -> float:
        return LEFT + (level - 0.5) / self.levels * self.width

    def y(self, rate: float) -> float:
        return TOP + (1 - rate) * self.height


def _bands(draw: ImageDraw.ImageDraw, axes: Axes, levels: list[dict]) -> None:
    for level in levels:
        n, aim = level["level"], level["aim"]
        careful = aims.CAREFUL_HARD_RATE if level["hard"] else aims.CAREFUL_RATE
        draw.rectangle((axes.x(n - 0.5), axes.y(1), axes.x(n + 0.5), axes.y(careful)), fill=CAREFUL_BAND)
        box = (axes.x(n - 0.5), axes.y(aim + BAND), axes.x(n + 0.5), axes.y(aim - BAND))
        draw.rectangle(box, fill=AIM_BANDS[level["hard"]])


def _grid(draw: ImageDraw.ImageDraw, axes: Axes) -> None:
    for percent in range(0, 101, 25):
        y = axes.y(percent / 100)
        draw.line((LEFT, y, SIZE[0] - RIGHT, y), fill=GRID)
        draw.text((LEFT - 8, y), f"{percent}%", fill=SOFT_INK, font=font(16), anchor="rm")
    for chapter in range(axes.levels // aims.CHAPTER_LEVELS):
        first = chapter * aims.CHAPTER_LEVELS + 1
        draw.line((axes.x(first - 0.5), TOP, axes.x(first - 0.5), SIZE[1] - BOTTOM), fill=GRID, width=2)
        middle = axes.x(first + aims.CHAPTER_LEVELS / 2 - 0.5)
        draw.text((middle, TOP - 8), f"chapter {chapter + 1}", fill=SOFT_INK, font=font(16), anchor="mb")
        foot = (axes.x(first), SIZE[1] - BOTTOM + 22)
        draw.text(foot, str(first), fill=SOFT_INK, font=font(14), anchor="mt")


def _running_mean(rates: list[float]) -> list[float]:
    half = RUNNING // 2
    return [sum(rates[max(0, i - half):i + half + 1]) / len(rates[max(0, i - half):i + half + 1])
            for i in range(len(rates))]


def _runs(levels: list[dict]) -> list[list[dict]]:
    """The levels in runs of consecutive numbers, so that no line is drawn across a level not measured."""
    runs: list[list[dict]] = []
    for level in levels:
        if runs and level["level"] == runs[-1][-1]["level"] + 1:
            runs[-1].append(level)
        else:
            runs.append([level])
    return runs


def _bot(draw: ImageDraw.ImageDraw, axes: Axes, levels: list[dict], bot: str) -> None:
    for level in levels:
        x, y = axes.x(level["level"]), axes.y(level[bot]["rate"])
        draw.ellipse((x - 2.5, y - 2.5, x + 2.5, y + 2.5), fill=BOTS[bot])
    for run in _runs(levels):
        rates = _running_mean([level[bot]["rate"] for level in run])
        mean = [(axes.x(level["level"]), axes.y(rate)) for level, rate in zip(run, rates)]
        if len(mean) > 1:
            draw.line(mean, fill=BOTS[bot], width=2)


def _hard_marks(draw: ImageDraw.ImageDraw, axes: Axes, levels: list[dict]) -> None:
    foot = SIZE[1] - BOTTOM
    for level in levels:
        if level["hard"]:
            x = axes.x(level["level"])
            draw.polygon(((x, foot - 10), (x - 4, foot - 2), (x + 4, foot - 2)), fill=HARD)


def _legend(draw: ImageDraw.ImageDraw) -> None:
    entries = [(BOTS["careful"], "careful"), (BOTS["casual"], "casual"), (CAREFUL_BAND, "careful's aim"),
               (AIM_BANDS[False], "casual's aim"), (AIM_BANDS[True], "casual's aim, hard level"),
               (HARD, "hard level")]
    x = LEFT
    for colour, label in entries:
        draw.rectangle((x, 18, x + 16, 34), fill=colour, outline=INK)
        draw.text((x + 22, 26), label, fill=INK, font=font(18), anchor="lm")
        x += 34 + draw.textlength(label, font=font(18))
    draw.text((SIZE[0] - RIGHT, SIZE[1] - 12), "level", fill=INK, font=font(16), anchor="rs")


def plot(levels: list[dict]) -> Image.Image:
    """Both bots' rates by level, over the aims."""
    axes = Axes(max([tables.LEVEL_COUNT] + [level["level"] for level in levels]))
    image = Image.new("RGB", SIZE, PARCHMENT)
    draw = ImageDraw.Draw(image)
    draw.rectangle((LEFT, TOP, SIZE[0] - RIGHT, SIZE[1] - BOTTOM), fill=WHITE)
    _bands(draw, axes, levels)
    _grid(draw, axes)
    for bot in BOTS:
        _bot(draw, axes, levels, bot)
    _hard_marks(draw, axes, levels)
    _legend(draw)
    return image


def main(argv: list[str] | None = None) -> None:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--figures", type=Path, default=FIGURES, help="the check's figures (measure.py)")
    parser.add_argument("--out", type=Path, default=OUTPUT, help="the PNG to write")
    args = parser.parse_args(argv)
    levels = sorted(json.loads(args.figures.read_text())["levels"], key=lambda level: level["level"])
    plot(levels).save(args.out, optimize=True)


if __name__ == "__main__":
    main()
