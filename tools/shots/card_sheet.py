#!/usr/bin/env python3
"""Takes docs/content/cards.png: every tutorial card of the game, each half way through its loop.

The cards and their loops are read from the game's table (src/level/guide/card_table.cpp). Each
card's level is opened from the world map by the driver, drawn off screen at 800 x 1280, and shot
when its loop is half played: the card plays its opening, a second after it opened starts its loop,
and a card without a loop is shot a second in. The panels are cut out and laid out in rows.

    tools/shots/card_sheet.py [OUT] [--drive build/release/quintaro-drive] [--jobs 4]
"""

import argparse
import concurrent.futures
import pathlib
import re
import sys
import tempfile

from PIL import Image

from all_screens import ROOT, TOUR, read_tour, run_drive

HEIGHT = 1280
TABLE = ROOT / "src" / "level" / "guide" / "card_table.cpp"
# A row of the table: the level, the loop's frames and what the card does beyond showing its rule.
ROW = re.compile(r'TutorialCard\{(\d+), \d+, "[^"]+", \{(\d+), (\d+)\}, \{\d+, \d+\}, \w+, (\w+)\}')
# The level-3 card spotlights the steps button, and is a popup of its own class.
POPUP = {"Swap": "SwapGuide"}
FRAMES_A_SECOND = 60
LOOP_STARTS = 1.0  # seconds after the card opened
# The panel (760 x 700, centred) with its ribbon, in the screenshot's pixels from its top left.
PANEL = (16, 232, 784, 1000)
COLUMNS = 6
SHOWN_WIDTH = 250
GAP = 6
BACKGROUND = (40, 30, 24)


def cards():
    """Each card's level, its popup's class and the seconds after it opened at which its loop is
    half played."""
    found = []
    for level, start, end, extra in ROW.findall(TABLE.read_text()):
        loop = int(end) - int(start)
        half = loop / 2 / FRAMES_A_SECOND if int(start) > 0 else 0
        found.append((int(level), POPUP.get(extra, "GuideCard"), LOOP_STARTS + half))
    if not found:
        raise SystemExit(f"no cards read from {TABLE}")
    return found


def commands(level, popup, seconds, picture):
    """From the title to the card of `level`, with today's sign-ins done (the tour's clock is the 31st
    day of the year) so that no calendar opens."""
    return ["until MainScene 60", "set LastDailyDay int 31", "set Last30DailyDay int 31",
            f"set CURR_LEVEL int {max(level - 1, 1)}", f"level {level}", f"until {popup} 10",
            f"wait {seconds:.3f}", f"screenshot {picture}"]


def shoot(drive, clock, card, scratch):
    level = card[0]
    picture = scratch / f"card_{level}.png"
    fine, failed, errors = run_drive(drive, clock, commands(*card, picture), HEIGHT)
    if not fine or not picture.exists():
        raise SystemExit(f"level {level}: {'; '.join(failed) or errors}")
    return picture


def lay_out(pictures):
    """The panels in rows of COLUMNS, each SHOWN_WIDTH wide, on a dark ground."""
    width, height = PANEL[2] - PANEL[0], PANEL[3] - PANEL[1]
    shown = (SHOWN_WIDTH, round(height * SHOWN_WIDTH / width))
    rows = -(-len(pictures) // COLUMNS)
    sheet = Image.new("RGB", (COLUMNS * (shown[0] + GAP) + GAP, rows * (shown[1] + GAP) + GAP), BACKGROUND)
    for index, path in enumerate(pictures):
        panel = Image.open(path).convert("RGB").crop(PANEL).resize(shown, Image.Resampling.LANCZOS)
        row, column = divmod(index, COLUMNS)
        sheet.paste(panel, (GAP + column * (shown[0] + GAP), GAP + row * (shown[1] + GAP)))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path, nargs="?", default=ROOT / "docs" / "content" / "cards.png")
    parser.add_argument("--drive", type=pathlib.Path, default=ROOT / "build" / "release" / "quintaro-drive")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    drive = args.drive.resolve()
    clock, _ = read_tour(TOUR)
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        scratch = pathlib.Path(folder)
        pictures = list(pool.map(lambda card: shoot(drive, clock, card, scratch), cards()))
        lay_out(pictures).save(args.out, optimize=True)
    print(f"{len(pictures)} cards in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
