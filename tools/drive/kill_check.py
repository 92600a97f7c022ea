#!/usr/bin/env python3
"""Kills the real game (quintaro-drive on a save file) at random moments in play and in purchases,
then starts the game again on the save and checks that it opens and that every purchase is there
whole, price and goods, or not at all.

Each scenario starts from a save of its own and buys one thing, or wins one level. A first run is
let finish: it gives the values after the purchase and how long the run takes. Each kill then
starts on a fresh copy of the save and is killed (SIGKILL) at a random moment: two kills in three
after the paying touch, the rest anywhere in the run. The next game must start on the save with no
damage found and reach the title, and the scenario's values must be all as before or all as after
the first run: the price paid equals the price of the goods gained.

    kill_check.py --drive build/release/quintaro-drive [--kills 300] [--jobs 4] [--seed 1] [--window 10]

With --window it also kills the window, `quintaro` beside the driver, under xvfb-run while it loads
and shows the title.

It prints one line per scenario and the figures, and exits with 1 on any fault.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

CLOCK = "2026-03-02T10:00:00"
RUN_SECONDS = 120

# A player past the first levels, with coins and diamonds to spend.
PLAYER = [
    "set CURR_LEVEL int 12",
    "set Coin int 50000",
    "set Zuan int 5000",
    "set isFirstPlayGame bool false",
]
# Past the map's first visit of the day (its sign-in claimed), with the pre-level props to buy and
# their spotlights seen.
MAP_DONE = ["until MainScene 60", "wait 2.5", "tap Panel_1/Button_1", "wait 8"] + [
    "set PROP_BOMB_OUT int 0",
    "set PROP_TENBALLS int 0",
    "set PROP_3BALLCHANGE int 0",
    "set PROP_COLOR_OUT int 0",
    "set guide3 bool false",
] + [f"set unlockPropOut_{i} bool true" for i in range(4)]

TO_MAP = ["until MainScene 60", "wait 2.5", "tap Panel_1/Button_1", "wait 4", "tap zhi/guanbi", "wait 1.5"]
TO_PRELEVEL = TO_MAP + ["tap 407 945", "wait 2"]

PRE_LEVEL_PROPS = ["PROP_BOMB_OUT", "PROP_TENBALLS", "PROP_3BALLCHANGE", "PROP_COLOR_OUT"]
COUNTS = ["Coin", "Zuan", "life", "PROP_COLOR", "PROP_BOMB", "PROP_VINE"] + PRE_LEVEL_PROPS


@dataclass
class Scenario:
    name: str
    setup: list[str]
    # Commands up to the paying touch, the paying touch itself, and what follows it.
    before: list[str]
    pay: str
    after: list[str]
    # Each group of keys is one purchase or grant: all of it as before or all as after.
    groups: list[list[str]] = field(default_factory=lambda: [list(COUNTS)])
    # Plays interactively after the paying touch instead of `after` (a level to win), and marks the
    # moment its goods are earned.
    player: object = None

    @property
    def keys(self) -> list[str]:
        return [key for group in self.groups for key in group]


def _win(drive: "Drive") -> None:
    """Plays the level to its win as a careful player would, then lets the coins land."""
    if drive.run("autoplay careful").get("won"):
        drive.mark()
    drive.run("until WinLayer 15")
    drive.run("wait 6")


SCENARIOS = [
    # The seven-day sign-in claims its day on the map's first visit and grants it a second later;
    # the title's first start gives one of each pre-level prop.
    Scenario("sign-in", PLAYER, ["until MainScene 60", "wait 2.5"], "tap Panel_1/Button_1", ["wait 8"],
             [["Coin", "Zuan", "continueDay", "LastDailyDay"], PRE_LEVEL_PROPS]),
    Scenario("30-day sign-in", PLAYER + MAP_DONE, TO_MAP + ["tap Node_1/Button_10", "wait 2"],
             "tap startStar3_20/Button_5", ["wait 4"],
             [COUNTS + ["Last30DailyDay", "continue30Day", "continue_30days"]]),
    Scenario("lives for coins", PLAYER + MAP_DONE, TO_MAP + ["tap Node_1/Button_5", "wait 1.5"],
             "tap Panel_1/Button_3", ["wait 4"]),
    Scenario("deal for coins", PLAYER + MAP_DONE, TO_MAP + ["tap Node_1/Button_4_0", "wait 2",
                                                           "tap ScrollView_2/dikuai_1", "wait 1"],
             "tap Panel_1/Button_2", ["wait 4"], [COUNTS + [f"propBuy{i}" for i in range(9)]]),
    Scenario("deal for diamonds", PLAYER + MAP_DONE, TO_MAP + ["tap Node_1/Button_4_0", "wait 2",
                                                              "tap ScrollView_2/dikuai_0_0_0_0", "wait 1"],
             "tap Panel_1/Button_2", ["wait 4"], [COUNTS + [f"propBuy{i}" for i in range(9)]]),
    Scenario("pre-level props", PLAYER + MAP_DONE, TO_PRELEVEL + ["tap stepmain_1/Button_6", "wait 1.5"],
             "tap Panel_1/Button_3", ["wait 4"]),
    Scenario("pet for coins", PLAYER + MAP_DONE, TO_PRELEVEL + ["tap stepmain_1/you", "wait 1.5",
                                                               "tap 396 537", "wait 1.5"],
             "tap Board_1/Button_2", ["wait 3"], [COUNTS + [f"Pet{i}UnLock" for i in range(5)]]),
    # A level won: its progress and its coins, from the win to the coins landing.
    Scenario("level won", PLAYER + ["set CURR_LEVEL int 0"], ["until MainScene 60", "wait 2.5"],
             "tap Panel_1/Button_1", [], [["Coin", "Zuan", "CURR_LEVEL", "LEVEL_1_STAR", "map_1_finish"]],
             player=lambda drive: (drive.run("until GuideCard 15"), drive.run("wait 1.2"),
                                   drive.run("tap guidePlay"), _win(drive))),
]


class Killed(Exception):
    pass


class Drive:
    """One game on a save, fed one command at a time; killed by a timer if one is set, and in any case
    when it runs longer than RUN_SECONDS."""

    def __init__(self, exe: str, save: Path, seed: int):
        self.process = subprocess.Popen(
            [exe, "--save", str(save), "--seed", str(seed), "--clock", CLOCK],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.started = time.monotonic()
        self.err: list[str] = []
        self._reader = threading.Thread(target=lambda: self.err.extend(self.process.stderr), daemon=True)
        self._reader.start()
        self.paid_at: float | None = None
        self.on_mark = None
        self._watchdog = self.kill_after(RUN_SECONDS)

    def mark(self) -> None:
        """The moment the goods are paid for or earned, once."""
        if self.paid_at is not None:
            return
        self.paid_at = self.elapsed()
        if self.on_mark:
            self.on_mark()

    def elapsed(self) -> float:
        return time.monotonic() - self.started

    def run(self, command: str) -> dict:
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError) as gone:
            raise Killed() from gone
        line = self.process.stdout.readline()
        if not line:
            raise Killed()
        return json.loads(line)

    def finish(self) -> int:
        try:
            self.process.stdin.close()
        except OSError:
            pass
        status = self.process.wait()
        self._watchdog.cancel()
        self._reader.join(timeout=5)
        return status

    def kill_after(self, seconds: float) -> threading.Timer:
        timer = threading.Timer(seconds, self.process.kill)
        timer.daemon = True
        timer.start()
        return timer

    def close(self) -> None:
        """Kills the game if it still runs, and waits for it."""
        self._watchdog.cancel()
        self.process.kill()
        self.process.wait()


def play(drive: Drive, scenario: Scenario) -> None:
    for command in scenario.before:
        drive.run(command)
    if not scenario.player:
        drive.mark()
    drive.run(scenario.pay)
    if scenario.player:
        scenario.player(drive)
    for command in scenario.after:
        drive.run(command)


def fresh_save(folder: Path, base: Path) -> Path:
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    save = folder / "save.db"
    shutil.copy(base, save)
    return save


def stored(save: Path, keys: list[str]) -> dict:
    """The values as the save file holds them (missing keys as None), read before any game starts
    on it and changes them."""
    db = sqlite3.connect(save)
    try:
        rows = {key: (kind, value) for key, kind, value in db.execute("SELECT key, type, value FROM entries")}
    finally:
        db.close()
    values = {}
    for key in keys:
        kind, value = rows.get(key, (None, None))
        values[key] = bool(value) if kind == "bool" else value
    return values


def read_back(exe: str, save: Path, keys: list[str]) -> tuple[dict | None, str]:
    """The values the save holds, and then the game started on it as the next player would, to the
    title: the values, or None and why not."""
    try:
        values = stored(save, keys)
    except sqlite3.Error as error:
        return None, f"the save cannot be read: {error}"
    drive = Drive(exe, save, 1)
    try:
        reads = [drive.run(f"get {key}") for key in keys]
        title = drive.run("until MainScene 60")
        status = drive.finish()
    except Killed:
        drive.close()
        return None, f"the next game stopped, status {drive.process.returncode}: " + "".join(drive.err[-3:])
    if not all(answer["ok"] for answer in reads) or not title["ok"]:
        return None, f"the next game could not start on the save: {reads} {title}"
    if status != 0:
        return None, f"the next game ended with status {status}: " + "".join(drive.err[-3:])
    damaged = [line for line in drive.err if "damaged" in line.lower()]
    set_aside = list(save.parent.glob("save.db.damaged-*"))
    if damaged or set_aside:
        return None, f"the save was found damaged: {damaged} {set_aside}"
    return values, ""


@dataclass
class Calibrated:
    scenario: Scenario
    base: Path
    start: dict
    end: dict
    seconds: float
    paid_at: float


def calibrate(exe: str, work: Path, scenario: Scenario, seed: int) -> Calibrated:
    folder = work / scenario.name.replace(" ", "-")
    folder.mkdir(parents=True)
    base = folder / "base.db"
    setup = Drive(exe, base, seed)
    for command in scenario.setup:
        if not setup.run(command)["ok"]:
            raise SystemExit(f"{scenario.name}: setting up failed at {command}")
    if setup.finish() != 0:
        raise SystemExit(f"{scenario.name}: the setup run failed")
    start, why = read_back(exe, fresh_save(folder / "start", base), scenario.keys)
    if start is None:
        raise SystemExit(f"{scenario.name}: {why}")
    save = fresh_save(folder / "whole", base)
    drive = Drive(exe, save, seed)
    try:
        play(drive, scenario)
    except Killed:
        drive.close()
        raise SystemExit(f"{scenario.name}: the game stopped by itself, status {drive.process.returncode}: "
                         + "".join(drive.err[-5:]))
    seconds = drive.elapsed()
    drive.finish()
    end, why = read_back(exe, save, scenario.keys)
    if end is None:
        raise SystemExit(f"{scenario.name}: {why}")
    if end == start:
        raise SystemExit(f"{scenario.name}: the whole run bought nothing; it no longer reaches its goods")
    if drive.paid_at is None:
        raise SystemExit(f"{scenario.name}: the whole run never came to its goods")
    return Calibrated(scenario, base, start, end, seconds, drive.paid_at)


def kill_once(exe: str, work: Path, run: Calibrated, index: int, rng: random.Random, seed: int) -> dict:
    # The moment is drawn in the run's own time, which a loaded machine stretches: after the paying
    # touch is sent, within a little more than the rest of the whole run, or anywhere in it.
    after_pay = rng.random() < 2 / 3
    moment = rng.uniform(0, 1.5 * (run.seconds - run.paid_at) if after_pay else 1.2 * run.seconds)
    save = fresh_save(work / run.scenario.name.replace(" ", "-") / f"kill-{index}", run.base)
    drive = Drive(exe, save, seed)
    timers = []
    if after_pay:
        drive.on_mark = lambda: timers.append(drive.kill_after(moment))
    else:
        timers.append(drive.kill_after(moment))
    try:
        play(drive, run.scenario)
        drive.finish()
        outcome = "finished"
    except Killed:
        outcome = "killed"
    finally:
        for timer in timers:
            timer.cancel()
        drive.close()
    after_paying = drive.paid_at is not None
    values, why = read_back(exe, save, run.scenario.keys)
    fault = why
    state = None
    if values is not None:
        states = set()
        for group in run.scenario.groups:
            found = {k: values[k] for k in group}
            if found == {k: run.start[k] for k in group}:
                states.add("before")
            elif found == {k: run.end[k] for k in group}:
                states.add("after")
            else:
                changed = {k: (run.start[k], values[k], run.end[k])
                           for k in group if values[k] != run.start[k]}
                fault = f"half a purchase (before, found, after): {changed}"
        state = states.pop() if len(states) == 1 else "between"
        negative = [k for k, v in values.items() if isinstance(v, int) and not isinstance(v, bool) and v < 0]
        if negative:
            fault = f"negative values: {negative}"
    if not fault:
        shutil.rmtree(save.parent)
    return {"outcome": outcome, "state": state, "after_paying": after_paying, "fault": fault,
            "when": f"{moment:.2f} s after the paying touch" if after_pay else f"at {moment:.2f} s"}


def kill_window(exe: str, drive_exe: str, work: Path, base: Path, index: int, rng: random.Random) -> dict:
    """The window (`quintaro`) under a virtual display, killed while it loads or shows the title: the
    save opens, and the title's first-start props are there all or none."""
    moment = rng.uniform(0.5, 8)
    save = fresh_save(work / "window" / f"kill-{index}", base)
    window = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 1024x1400x24", exe, "--save", str(save)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    time.sleep(moment)
    # The game itself, not the virtual display's wrapper.
    game = subprocess.run(["pgrep", "-s", str(window.pid), "-x", Path(exe).name],
                          capture_output=True, text=True)
    pids = [int(pid) for pid in game.stdout.split()]
    for pid in pids:
        os.kill(pid, signal.SIGKILL)
    try:
        window.wait(timeout=30)
    except subprocess.TimeoutExpired:
        os.killpg(window.pid, signal.SIGKILL)
        window.wait()
    values, fault = read_back(drive_exe, save, PRE_LEVEL_PROPS)
    if values is not None and len(set(values.values())) != 1:
        fault = f"half the first-start props: {values}"
    if not fault:
        shutil.rmtree(save.parent)
    return {"killed": bool(pids), "fault": fault, "when": f"at {moment:.2f} s"}


def law(run: Calibrated) -> str:
    """What the whole run changed: the price paid and the goods gained."""
    changes = []
    for key, start in run.start.items():
        end = run.end[key]
        if end == start:
            continue
        counted = all(isinstance(v, int) and not isinstance(v, bool) for v in (start, end))
        changes.append(f"{key} {end - start:+d}" if counted else f"{key} {start}->{end}")
    return ", ".join(changes)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True, help="the quintaro-drive program")
    parser.add_argument("--kills", type=int, default=300, help="kills in all, shared by the scenarios")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", action="append", help="a scenario to run, by name; may be repeated")
    parser.add_argument("--window", help="also kill the quintaro window under xvfb-run, this many times",
                        type=int, default=0)
    parser.add_argument("--keep", help="a folder to work in and keep (default: a temporary one)")
    args = parser.parse_args()

    work = Path(args.keep) if args.keep else Path(tempfile.mkdtemp(prefix="kill-check-"))
    work.mkdir(parents=True, exist_ok=True)
    rng = random.Random(args.seed)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        chosen = [s for s in SCENARIOS if not args.only or s.name in args.only]
        if not chosen:
            raise SystemExit(f"no scenario named {args.only}; there are: {[s.name for s in SCENARIOS]}")
        runs = list(pool.map(lambda s: calibrate(args.drive, work, s, args.seed), chosen))
        jobs = []
        for index in range(args.kills):
            run = runs[index % len(runs)]
            draw = random.Random(rng.random())
            jobs.append((run, pool.submit(kill_once, args.drive, work, run, index, draw, args.seed)))
        window = Path(args.drive).with_name("quintaro")
        windows = [pool.submit(kill_window, str(window), args.drive, work, runs[0].base, index,
                               random.Random(rng.random())) for index in range(args.window)]
        results: dict[str, list[dict]] = {run.scenario.name: [] for run in runs}
        for run, job in jobs:
            results[run.scenario.name].append(job.result())
        window_results = [job.result() for job in windows]

    faults = 0
    for run in runs:
        done = results[run.scenario.name]
        bad = [r for r in done if r["fault"]]
        faults += len(bad)
        killed = sum(r["outcome"] == "killed" for r in done)
        paying = sum(r["outcome"] == "killed" and r["after_paying"] for r in done)
        counted = {name: sum(r["state"] == name and not r["fault"] for r in done) for name in
                   ("before", "between", "after")}
        print(f"{run.scenario.name}: {killed}/{len(done)} killed ({paying} after the paying touch); "
              f"found as before {counted['before']}, whole {counted['after']}, "
              f"with earlier grants only {counted['between']}; {len(bad)} faults; the whole run: {law(run)}")
        for r in bad[:5]:
            print(f"  fault, killed {r['when']}: {r['fault']}")
    if window_results:
        bad = [r for r in window_results if r["fault"]]
        faults += len(bad)
        killed = sum(r["killed"] for r in window_results)
        print(f"window: {killed}/{len(window_results)} killed, {len(bad)} faults")
        for r in bad[:5]:
            print(f"  fault, killed {r['when']}: {r['fault']}")
    print(f"{args.kills + len(window_results)} runs, {faults} faults")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
