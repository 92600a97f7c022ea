#!/usr/bin/env python3
"""Takes a screenshot of every screen and popup of the game, each variant at each window height.

The stops are those of tools/shots/tour.txt: each runs in its own driver, drawn off screen at
800 x HEIGHT, and ends with a screenshot named for the stop and the height, "map_lives_1280.png".

    tools/shots/all_screens.py OUT_DIR [--drive build/debug/quintaro-drive] [--only WORD] [--jobs 4]
"""

import argparse
import concurrent.futures
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOUR = ROOT / "tools" / "shots" / "tour.txt"
HEIGHTS = (1067, 1280, 1600)
WIDTH = 800


def read_tour(path):
    """The clock and the stops, in order: "at TIME" before the first stop sets the clock; "[name]"
    starts a stop, "[name] earlier" starts it with an earlier stop's commands."""
    clock, stops = None, {}
    current = None
    for line in path.read_text().splitlines():
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            name, _, base = line[1:].partition("]")
            base = base.strip()
            if base and base not in stops:
                raise SystemExit(f"{path}: stop '{name}' starts from '{base}', which no earlier stop is")
            current = stops[name] = list(stops[base]) if base else []
        elif current is not None:
            current.append(line)
        elif line.startswith("at "):
            clock = line[3:]
    return clock, stops


def run_drive(drive, clock, commands, height):
    """Runs one driver on these commands, drawn off screen at WIDTH x `height`; whether it ended
    well, its answers that were not ok, and the end of what it wrote to stderr."""
    run = subprocess.run(
        [str(drive), "--render", "--size", f"{WIDTH}x{height}", "--seed", "1", "--clock", clock],
        input="\n".join(commands) + "\n", capture_output=True, text=True, timeout=600, check=False)
    failed = [line for line in run.stdout.splitlines() if '"ok":false' in line]
    return run.returncode == 0 and not failed, failed, run.stderr.strip()[-500:]


def run_drive_or_stop(drive, clock, commands, height):
    """As run_drive, but stops the program when the driver did not end well."""
    fine, failed, errors = run_drive(drive, clock, commands, height)
    if not fine:
        raise SystemExit(f"the driver failed: {'; '.join(failed) or errors}")


def shoot(drive, clock, name, commands, height, out):
    picture = out / f"{name}_{height}.png"
    fine, failed, _ = run_drive(drive, clock, commands + [f"screenshot {picture}"], height)
    return picture, fine and picture.exists(), failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path, help="the folder the screenshots go into")
    parser.add_argument("--drive", type=pathlib.Path, default=ROOT / "build" / "debug" / "quintaro-drive")
    parser.add_argument("--only", default="", help="only the stops whose name holds this word")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    clock, stops = read_tour(TOUR)
    args.out.mkdir(parents=True, exist_ok=True)
    chosen = [(name, commands) for name, commands in stops.items() if args.only in name]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(shoot, args.drive.resolve(), clock, name, commands, height, args.out.resolve())
                for name, commands in chosen for height in HEIGHTS]
        results = [run.result() for run in runs]
    missed = [(picture, failed) for picture, fine, failed in results if not fine]
    for picture, failed in missed:
        print(f"{picture.name}: " + ("; ".join(failed) or "no screenshot"), file=sys.stderr)
    print(f"{len(results) - len(missed)} of {len(results)} screenshots in {args.out}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
