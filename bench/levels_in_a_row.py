#!/usr/bin/env python3
"""Plays levels in a row in one driver process and shows whether nodes and memory stay flat.

Each level is opened as the map opens it and played by the careful bot to its end; after a win the
win popup's Next takes the game to the world map, from which the next level is opened (after a loss
it is opened from the revive offer). At each level's loading screen, where the level before has
been destroyed and the next not yet built, it reads the driver's `stats` (nodes alive, texture
bytes cached) and the process's resident memory; it also times the bot's games on the wall clock.
Flat means that the last pass over the levels shows no growth: the least squares line through its
samples rises by less than 1% of their mean.

    bench/levels_in_a_row.py [--drive build/release/quintaro-drive] [--levels 200] [--render]
                             [--csv FILE]
"""

import argparse
import csv
import json
import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
FLAT_SHARE = 0.01


class Drive:
    """A driver process, one command a line and one answer a line."""

    def __init__(self, drive, render):
        command = [str(drive), "--seed", "1"] + (["--render"] if render else [])
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def run(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def must(self, line):
        answer = self.run(line)
        if not answer.get("ok"):
            raise SystemExit(f"{line}: {answer}")
        return answer

    def memory_kb(self, field):
        """A field of the process's status in kB: VmRSS now, VmHWM its peak."""
        for line in pathlib.Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith(field + ":"):
                return int(line.split()[1])
        raise SystemExit(f"no {field} for the driver")

    def close(self):
        self.process.stdin.close()
        return self.process.wait()


def texture_mb(drive):
    return drive.must("stats")["textureBytes"] / 2**20


def play(drive, level):
    """Opens `level`, samples at its loading screen, and plays it; the sample and the bot's game,
    with the most texture memory seen at the loading screen, the game's end and on the map."""
    drive.must(f"level {level}")
    drive.must("until GameLoadingScene 10")
    stats = drive.must("stats")
    sample = {"level": level, "nodes": stats["nodes"], "textureMB": stats["textureBytes"] / 2**20,
              "rssMB": drive.memory_kb("VmRSS") / 1024}
    started = time.monotonic()
    game = drive.run("autoplay careful")
    sample["wallSeconds"] = time.monotonic() - started
    sample["gameSeconds"] = game.get("seconds", 0)
    sample["won"] = game.get("won", "failed")
    sample["map"] = None
    sample["peakTextureMB"] = max(sample["textureMB"], texture_mb(drive))
    if game.get("won"):
        drive.must("wait 4")  # the stars land and the coins fly into the counter
        drive.must("tap Panel_1/Button_4")
        # What the map opens on entry (a reward, a new pet) may stay; the next level opens over it.
        sample["map"] = drive.run("until LevelScene 10")["ok"]
        drive.must("wait 2")
        sample["peakTextureMB"] = max(sample["peakTextureMB"], texture_mb(drive))
    return sample


def growth(values):
    """The rise of the least squares line through `values`, from its first to its last."""
    count = len(values)
    middle = (count - 1) / 2
    average = sum(values) / count
    spread = sum((i - middle) ** 2 for i in range(count))
    slope = sum((i - middle) * (v - average) for i, v in enumerate(values)) / spread
    return slope * (count - 1), average


def report(samples, peak_mb):
    print(f"levels {samples[0]['level']} to {samples[-1]['level']}; peak resident memory {peak_mb:.0f} MB; "
          f"most texture memory {max(s['peakTextureMB'] for s in samples):.1f} MB")
    flat = True
    for key in ("nodes", "textureMB", "rssMB"):
        values = [s[key] for s in samples]
        rise, average = growth(values)
        steady = rise <= FLAT_SHARE * average
        flat = flat and steady
        print(f"{key}: first {values[0]:.1f}, middle {values[len(values) // 2]:.1f}, last {values[-1]:.1f}, "
              f"from {min(values):.1f} to {max(values):.1f}, "
              f"the trend {rise:+.1f} ({'flat' if steady else 'GROWS'})")
    game = sum(s["gameSeconds"] for s in samples)
    wall = sum(s["wallSeconds"] for s in samples)
    print(f"the bot's games: {game:.0f} s of play in {wall:.0f} s, {game / wall:.0f} times real time")
    lost = [s["level"] for s in samples if s["won"] is not True]
    print(f"not won by the bot: {len(lost)} {lost}")
    return flat


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", type=pathlib.Path, default=ROOT / "build" / "release" / "quintaro-drive")
    parser.add_argument("--levels", type=int, default=200)
    parser.add_argument("--passes", type=int, default=1, help="plays levels 1 to LEVELS this many times; "
                        "the last pass is judged")
    parser.add_argument("--render", action="store_true", help="draw off screen, as screenshots do")
    parser.add_argument("--csv", type=pathlib.Path, help="writes every sample to this file")
    args = parser.parse_args()
    drive = Drive(args.drive, args.render)
    drive.must("until MainScene 60")
    samples = []
    for run in range(args.passes):
        for level in range(1, args.levels + 1):
            samples.append(play(drive, level) | {"pass": run + 1})
            print(json.dumps(samples[-1]), file=sys.stderr, flush=True)
    peak_mb = drive.memory_kb("VmHWM") / 1024
    drive.close()
    if args.csv:
        with args.csv.open("w", newline="") as out:
            writer = csv.DictWriter(out, fieldnames=list(samples[0]))
            writer.writeheader()
            writer.writerows(samples)
    return 0 if report(samples[-args.levels:], peak_mb) else 1


if __name__ == "__main__":
    sys.exit(main())
