#!/usr/bin/env python3
"""The opening played in the real window: `quintaro`, with its JVM and Java side, on a virtual display
(Xvfb), by real pointer clicks (xdotool). Where to click is read from the driver's `tree` of the same
screens at the same size. Title, Play, level 1's card, a few shots, then the window is closed.

    window_play.py --game build/release/quintaro [--shots DIR] [--clicks 8]

It checks that the game stopped with status 0, that the Java side took the level's start, that the
save holds the level as begun (or won) with its card passed, and that the screenshots show the game and
change from step to step. With --shots it keeps them. Without Xvfb it says so and exits with 77, which
the test runner counts as skipped.
"""

from __future__ import annotations

import argparse
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

from drive_game import Fault, Game

SKIPPED = 77
SCREEN = (1024, 1400)
DESIGN = (800, 1280)
# The longest the real game may take to show the title, and the level once Play is clicked.
MOST_SECONDS = 60
# The title's Play grows in; the level's card comes after the board's opening and takes touches a
# second after it shows.
PLAY_READY_SECONDS = 3
CARD_READY_SECONDS = 6
SHOT_SECONDS = 2.5
# Shots aimed at the caged birds of level 1's lowest row, in design points.
AIMS = [(300, 931), (500, 931), (233, 931), (567, 931)]


def boxes() -> dict[str, list[float]]:
    """The title's Play and level 1's card button, as the driver finds them at the window's size."""
    game = Game(str(Path(ARGS.game).with_name("quintaro-drive")), None, "2026-03-02T10:00:00", 1)
    try:
        game.must("until MainScene 60")
        game.must("wait 2.5")
        play = find(game.nodes(), "Panel_1/Button_1")
        game.must("tap Panel_1/Button_1")
        game.must("until GuideCard 15")
        game.must("wait 1.2")
        card = find(game.nodes(), "guidePlay")
    finally:
        game.kill()
    return {"play": play, "card": card}


def find(nodes: list[dict], name: str) -> list[float]:
    for node in reversed(nodes):
        if node["path"].endswith(name):
            return node["box"]
    raise Fault(f"the driver shows no {name}")


class Display:
    """A virtual display of its own, the game's window on it, and a pointer."""

    def __init__(self, work: Path):
        self.work = work
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
             "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.name = ":" + numbers.readline().strip()
        # The window's own video driver, whatever the tests around it use.
        self.env = dict(os.environ, DISPLAY=self.name, SDL_VIDEODRIVER="x11")
        self.window: tuple[int, int, int, int] | None = None
        self.shots: list[Path] = []

    def grab(self, name: str) -> Image.Image:
        picture = ImageGrab.grab(xdisplay=self.name)
        path = self.work / f"{len(self.shots) + 1:02}-{name}.png"
        picture.save(path)
        self.shots.append(path)
        return picture

    def find_window(self, picture: Image.Image) -> None:
        """The window's place: what is not black on a display that shows nothing else."""
        box = picture.convert("L").point(lambda v: 255 if v > 8 else 0).getbbox()
        if box is None:
            raise Fault("the display shows no window")
        self.window = box

    def click(self, design: tuple[float, float]) -> None:
        """A press and release of the left button at a design point (y up)."""
        left, top, right, bottom = self.window
        x = left + design[0] / DESIGN[0] * (right - left)
        y = top + (1 - design[1] / DESIGN[1]) * (bottom - top)
        self.xdotool("mousemove", f"{x:.0f}", f"{y:.0f}")
        self.xdotool("mousedown", "1")
        time.sleep(0.1)
        self.xdotool("mouseup", "1")

    def xdotool(self, *words: str) -> None:
        subprocess.run(["xdotool", *words], env=self.env, check=True)

    def close(self) -> None:
        self.server.terminate()
        self.server.wait(timeout=10)


def centre(box: list[float]) -> tuple[float, float]:
    return box[0] + box[2] / 2, box[1] + box[3] / 2


def stored(save: Path, keys: list[str]) -> dict:
    """The values the save holds (None when absent)."""
    db = sqlite3.connect(save, timeout=1)
    try:
        rows = dict(db.execute("SELECT key, value FROM entries"))
    finally:
        db.close()
    return {key: rows.get(key) for key in keys}


def wait_for(save: Path, key: str, holds, game: subprocess.Popen) -> None:
    """Waits until the running game has stored `key` with a value for which `holds` is true."""
    deadline = time.monotonic() + MOST_SECONDS
    while time.monotonic() < deadline and game.poll() is None:
        try:
            if save.exists() and holds(stored(save, [key])[key]):
                return
        except sqlite3.Error:
            pass  # the game is writing
        time.sleep(0.5)
    raise Fault(f"the game did not store {key} as expected within {MOST_SECONDS} s")

def play(display: Display, save: Path, places: dict, clicks: int) -> tuple[int, str]:
    """The game in the window, from its start to its close: its status and its log."""
    log = display.work / "game.log"
    with open(log, "w") as err:
        game = subprocess.Popen([ARGS.game, "--save", str(save), "--verbose"], env=display.env,
                                stdout=subprocess.DEVNULL, stderr=err)
        try:
            wait_for(save, "first_play_time", lambda value: value is not None, game)  # the title's first run
            time.sleep(PLAY_READY_SECONDS)
            display.find_window(display.grab("title"))
            display.click(centre(places["play"]))
            wait_for(save, "life", lambda value: value == 25, game)  # level 1 took its lives
            time.sleep(CARD_READY_SECONDS)
            display.grab("level-card")
            display.click(centre(places["card"]))
            time.sleep(SHOT_SECONDS)
            display.grab("level")
            for shot in range(clicks):
                display.click(AIMS[shot % len(AIMS)])
                time.sleep(SHOT_SECONDS)
            display.grab("after-shots")
            game.send_signal(signal.SIGTERM)
            status = game.wait(timeout=30)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
    return status, log.read_text(errors="replace")


def check(display: Display, status: int, log: str, values: dict) -> list[str]:
    faults = []
    if status != 0:
        faults.append(f"the game stopped with status {status}")
    if "without its Java side" in log or "PellorinSdk.UMStartLevel(1)" not in log:
        faults.append("the Java side did not take the level's start")
    if values["guide1"] != 0:
        faults.append(f"level 1's card was not passed: guide1 is {values['guide1']}")
    if values["life"] is None or values["life"] == 30 and not values["CURR_LEVEL"]:
        faults.append(f"level 1 was neither begun nor won: life {values['life']}, "
                      f"CURR_LEVEL {values['CURR_LEVEL']}")
    pictures = [Image.open(path).convert("RGB") for path in display.shots]
    for path, picture in zip(display.shots, pictures):
        if max(ImageStat.Stat(picture).stddev) < 10:
            faults.append(f"{path.name} shows nothing")
    for (a, b), (pa, pb) in zip(zip(display.shots, display.shots[1:]), zip(pictures, pictures[1:])):
        if ImageChops.difference(pa, pb).getbbox() is None:
            faults.append(f"{b.name} is {a.name} again")
    return faults


def main() -> int:
    if shutil.which("Xvfb") is None:
        print("skipped: there is no Xvfb here for a virtual display", flush=True)
        return SKIPPED
    places = boxes()
    with tempfile.TemporaryDirectory(prefix="window-") as folder:
        work = Path(ARGS.shots) if ARGS.shots else Path(folder)
        work.mkdir(parents=True, exist_ok=True)
        display = Display(work)
        try:
            status, log = play(display, Path(folder) / "save.db", places, ARGS.clicks)
        finally:
            display.close()
        values = stored(Path(folder) / "save.db", ["guide1", "life", "CURR_LEVEL"])
        faults = check(display, status, log, values)
    for fault in faults:
        print(f"fault: {fault}", flush=True)
    print(f"window: {len(display.shots)} screenshots, stored {values}, {len(faults)} faults", flush=True)
    return 1 if faults else 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the quintaro program, with quintaro-drive beside it")
    parser.add_argument("--shots", help="a folder to keep the screenshots in")
    parser.add_argument("--clicks", type=int, default=8, help="shots fired by clicks in level 1")
    ARGS = parser.parse_args()
    sys.exit(main())
