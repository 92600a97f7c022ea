#!/usr/bin/env python3
"""Times the desktop game's start in a real window and reads its memory, on a virtual display.

Each run starts its own X server (Xvfb) at 1000 x 1500, so that the 800 x 1280 window fits whole,
and the game in it with a fresh save, Mesa's software rasteriser and its JVM, as a player starts it.
It watches the window through screen grabs: the logo has come when a band across the middle of the
window matches the loading screen's first frame, the title when, after that, the band no longer
matches the loading screen. A time is the end of the grab that first saw the change, from the
moment the process was started, so it is late by at most the gap between grabs (shown). The
loading screen's first frame and the preloader's own minimum (its steps at 60 frames a second)
come from the driver, drawn off screen.

After the title it taps Play, which takes a new player into level 1, passes the level's card and
fires a few shots by mouse, samples the resident memory meanwhile and ends the game with SIGTERM;
the peak is the kernel's high-water mark of the process.

    bench/window_start.py [--build build/release] [--runs 5]
"""

import argparse
import ctypes
import json
import os
import pathlib
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageGrab, ImageStat

ROOT = pathlib.Path(__file__).resolve().parents[1]
SCREEN = (1000, 1500)
WINDOW = (800, 1280)
# The band compared: rows of the window through the logo and its name.
BAND = (0, 420, 800, 760)
# Mean difference per channel, out of 255, under which the band matches.
MATCHES = 12
# Points of the title's Play button and of the level's card button and the board, from the
# window's top left (the driver's `tree` gives them in design points, y up).
PLAY = (400, 1095)
CARD = (620, 750)
BOARD = (400, 650)
SOFTWARE_GL = {"LIBGL_ALWAYS_SOFTWARE": "1", "LP_NUM_THREADS": "4", "SDL_AUDIODRIVER": "dummy"}


def driver_references(build, folder):
    """The loading screen's first frame, and the seconds of game time that the preloader takes."""
    first = folder / "loading.png"
    script = f"screenshot {first}\nuntil MainScene 60\n"
    run = subprocess.run([str(build / "quintaro-drive"), "--render", "--seed", "1"], input=script,
                         capture_output=True, text=True, env=os.environ | SOFTWARE_GL, check=True)
    seconds = json.loads(run.stdout.splitlines()[1])["seconds"]
    return Image.open(first).convert("RGB").crop(BAND), seconds


class Display:
    """An X server of our own, on a display number that it picks free and tells once it is ready."""

    def __init__(self):
        told, tell = os.pipe()
        screen = f"{SCREEN[0]}x{SCREEN[1]}x24"
        command = ["Xvfb", "-displayfd", str(tell), "-screen", "0", screen, "-nolisten", "tcp"]
        self.server = subprocess.Popen(command, pass_fds=(tell,), stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        os.close(tell)
        with os.fdopen(told) as answer:
            self.name = ":" + answer.readline().strip()
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.connection = ctypes.c_void_p(self.xlib.XOpenDisplay(self.name.encode()))

    def window_origin(self, title):
        """The top left of the window of that title, or None while there is none."""
        tree = subprocess.run(["xwininfo", "-display", self.name, "-name", title], capture_output=True,
                              text=True)
        if tree.returncode != 0:
            return None
        values = dict(line.strip().split(":", 1) for line in tree.stdout.splitlines() if ":" in line)
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])

    def band(self, origin):
        x, y = origin
        return ImageGrab.grab(bbox=(x + BAND[0], y + BAND[1], x + BAND[2], y + BAND[3]), xdisplay=self.name)

    def click(self, origin, point):
        self.xtest.XTestFakeMotionEvent(self.connection, -1, origin[0] + point[0], origin[1] + point[1], 0)
        self.xtest.XTestFakeButtonEvent(self.connection, 1, True, 0)
        self.xlib.XFlush(self.connection)
        time.sleep(0.1)
        self.xtest.XTestFakeButtonEvent(self.connection, 1, False, 0)
        self.xlib.XFlush(self.connection)

    def close(self):
        self.xlib.XCloseDisplay(self.connection)
        self.server.terminate()
        self.server.wait()


def difference(band, reference):
    return sum(ImageStat.Stat(ImageChops.difference(band.convert("RGB"), reference)).mean) / 3


def memory_kb(pid, field):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


def waited_for_cpu(pid):
    """Seconds that the game's main thread has spent ready to run but waiting for a processor."""
    return int(pathlib.Path(f"/proc/{pid}/schedstat").read_text().split()[1]) / 1e9


def watch_start(display, game, loading):
    """Seconds from the start to the logo and to the title, the resident memory at the logo, the
    main thread's wait for a processor by the title, and the longest gap between grabs."""
    started = time.monotonic()
    origin, logo, title, last, gap, logo_rss = None, None, None, started, 0.0, 0
    while title is None:
        if game.poll() is not None:
            raise SystemExit(f"the game ended with status {game.returncode} before its title")
        origin = origin or display.window_origin("Quintaro")
        if origin is not None:
            matches = difference(display.band(origin), loading) < MATCHES
            if logo is None and matches:
                logo = time.monotonic() - started
                logo_rss = memory_kb(game.pid, "VmRSS")
            elif logo is not None and not matches:
                title = time.monotonic() - started
        now = time.monotonic()
        gap, last = max(gap, now - last), now
    return origin, {"logo": logo, "title": title, "waitedForCpu": waited_for_cpu(game.pid), "gap": gap,
                    "logoMB": logo_rss / 1024}


def play_a_little(display, game, origin):
    """Play into level 1, the card passed, a few shots; the resident memory sampled meanwhile."""
    samples = []

    def idle(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            samples.append(memory_kb(game.pid, "VmRSS"))
            time.sleep(0.1)

    idle(3)
    display.click(origin, PLAY)
    idle(8)
    display.click(origin, CARD)
    idle(2)
    for _ in range(6):
        display.click(origin, BOARD)
        idle(2.5)
    return max(samples)


def one_run(build, loading):
    display = Display()
    try:
        with tempfile.TemporaryDirectory() as folder:
            env = os.environ | SOFTWARE_GL | {"DISPLAY": display.name}
            game = subprocess.Popen([str(build / "quintaro"), "--save", f"{folder}/save.db"], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            origin, start = watch_start(display, game, loading)
            rss = play_a_little(display, game, origin)
            peak = memory_kb(game.pid, "VmHWM")
            game.send_signal(signal.SIGTERM)
            status = game.wait(timeout=30)
    finally:
        display.close()
    return start | {"rssMB": rss / 1024, "peakMB": peak / 1024, "status": status}


def report(runs, minimum):
    def median(key):
        return statistics.median(run[key] for run in runs)

    def slowest(key):
        return max(run[key] for run in runs)

    print(f"preloader's minimum {minimum:.2f} s; medians of {len(runs)} runs (slowest):")
    print(f"  logo {median('logo'):.2f} s ({slowest('logo'):.2f} s), bound 1 s")
    print(f"  title {median('title'):.2f} s ({slowest('title'):.2f} s), bound {minimum + 1:.2f} s; "
          f"{median('title') - median('logo'):.2f} s after the logo")
    print(f"  peak resident {median('peakMB'):.0f} MB ({slowest('peakMB'):.0f} MB), bound 260 MB; "
          f"{median('logoMB'):.0f} MB at the logo")
    print(f"  the main thread waited {median('waitedForCpu'):.2f} s for a processor by the title; "
          f"longest gap between grabs {slowest('gap'):.3f} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build" / "release")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        loading, minimum = driver_references(args.build, pathlib.Path(folder))
    runs = []
    for _ in range(args.runs):
        runs.append(one_run(args.build, loading))
        print(json.dumps(runs[-1]), file=sys.stderr, flush=True)
    report(runs, minimum)
    return 0 if all(run["status"] == 0 for run in runs) else 1


if __name__ == "__main__":
    sys.exit(main())
