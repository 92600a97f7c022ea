#!/usr/bin/env python3
"""Takes the README's pictures from the real game: four screenshots and an animation of one shot.

The screenshots are the ends of four stops of tools/shots/tour.txt (the title, the world map, a
level after two shots, a win); the animation is a shot of level 5 and its clear, fifteen frames a
second. All are drawn off screen at 800 x 1280, then made 360 points wide.

    tools/shots/readme_pictures.py [OUT_DIR] [--drive build/release/quintaro-drive]

OUT_DIR is docs/pictures by default.
"""

import argparse
import pathlib
import sys
import tempfile

from PIL import Image

from all_screens import ROOT, TOUR, read_tour, run_drive_or_stop

HEIGHT = 1280
SHOWN_WIDTH = 360
# The file each picture goes to, the stop it starts from, and what is played after that stop.
STILLS = (
    ("title.png", "title", []),
    ("map.png", "map_page1", []),
    ("level.png", "level5_board", ["set guide_move bool 0", "shoot 7 1", "until ready 15",
                                   "shoot 6 2", "until ready 15"]),
    ("win.png", "level5_win", []),
)
# The shot of the animation: the start of level 5's winning shots, whose first clears a group.
SHOT_STOP = "level5_board"
SHOT_SETUP = ["set guide_move bool 0", "wait 0.5"]
SHOT = "shoot 7 1"
FRAMES_APART = 4  # of the game's sixty a second
FRAMES = 26
COLOURS = 128  # a palette for each frame; the GIF stays near 1.2 MB
ANIMATION = "shot.gif"


def shown(path):
    """The screenshot at the README's width, as an RGB picture."""
    picture = Image.open(path).convert("RGB")
    height = round(picture.height * SHOWN_WIDTH / picture.width)
    return picture.resize((SHOWN_WIDTH, height), Image.Resampling.LANCZOS)


def take_stills(drive, clock, stops, scratch, out):
    for name, stop, more in STILLS:
        raw = scratch / name
        run_drive_or_stop(drive, clock, stops[stop] + more + [f"screenshot {raw}"], HEIGHT)
        shown(raw).save(out / name, optimize=True)


def take_animation(drive, clock, stops, scratch, out):
    frames = [scratch / f"shot_{i:02}.png" for i in range(FRAMES)]
    steps = [SHOT]
    for frame in frames:
        steps += [f"screenshot {frame}", f"wait {FRAMES_APART / 60:.4f}"]
    run_drive_or_stop(drive, clock, stops[SHOT_STOP] + SHOT_SETUP + steps, HEIGHT)
    pictures = [shown(frame).quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT) for frame in frames]
    pictures[0].save(out / ANIMATION, save_all=True, append_images=pictures[1:], optimize=True,
                     duration=10 * round(FRAMES_APART * 100 / 60), loop=0)  # GIF counts hundredths


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=pathlib.Path, nargs="?", default=ROOT / "docs" / "pictures")
    parser.add_argument("--drive", type=pathlib.Path, default=ROOT / "build" / "release" / "quintaro-drive")
    args = parser.parse_args()
    clock, stops = read_tour(TOUR)
    args.out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        take_stills(args.drive.resolve(), clock, stops, pathlib.Path(scratch), args.out)
        take_animation(args.drive.resolve(), clock, stops, pathlib.Path(scratch), args.out)
    print(f"{len(STILLS)} screenshots and {ANIMATION} in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
