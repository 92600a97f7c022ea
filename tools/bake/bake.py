#!/usr/bin/env python3
"""Bakes content/ into the game's assets: `bake.py --content content --out build/assets`."""

import argparse
import sys
from pathlib import Path

from baker.runner import bake, default_jobs
from baker.stages import STAGES


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True, help="the content sources")
    parser.add_argument("--out", type=Path, required=True, help="where the assets go")
    parser.add_argument("--jobs", type=int, default=default_jobs(), help="worker processes")
    options = parser.parse_args()

    report = bake(STAGES, options.content.resolve(), options.out.resolve(), options.jobs)
    for error in report.errors:
        print(f"bake: error: {error}", file=sys.stderr, flush=True)
    print(
        f"bake: {len(report.baked)} baked, {report.current} up to date, "
        f"{len(report.removed)} removed, {len(report.errors)} failed in {report.seconds:.1f} s"
    )
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
