#!/usr/bin/env python3
"""Writes the level buttons' places on the map pages (src/core/map/pages/page_positions.cpp) from
the roads of content/kit/road.py, so that the game's buttons sit on the road the page art draws.

    tools/map/page_positions.py           write the table
    tools/map/page_positions.py --check   fail when the committed table differs from the roads
"""

from __future__ import annotations

import argparse
import importlib.util
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLE = ROOT / "src/core/map/pages/page_positions.cpp"
ART_PAGES = 8


def _road():
    """content/kit/road.py on its own, without the picture kit that shares its package."""
    found = importlib.util.spec_from_file_location("road", ROOT / "content/kit/road.py")
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


road = _road()

HEADER = """\
// Written by tools/map/page_positions.py from the roads of content/kit/road.py; run it again after
// a road changes rather than editing this file.
#include "core/map/pages/page_positions.h"

#include <array>

namespace quintaro::map {
namespace {

// clang-format off
constexpr std::array<std::array<engine::Vec2, kLevelsPerPage>, kArtPages> kPositions{{
"""

FOOTER = """\
}};
// clang-format on

}  // namespace

std::span<const engine::Vec2, kLevelsPerPage> pageLevelPositions(int page) {
  return kPositions[artPageOf(page) - 1];
}

}  // namespace quintaro::map
"""


def number(value: float) -> str:
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return text + ("" if "." in text else ".0") + "f"


def table() -> str:
    lines = [HEADER]
    for page in range(1, ART_PAGES + 1):
        points = road.button_points(page)
        assert len(points) == road.BUTTONS
        lines.append(f"    // Page {page}.\n    {{{{\n")
        for x, y in points:
            lines.append(f"        {{{number(x)}, {number(y)}}},\n")
        lines.append("    }},\n")
    lines.append(FOOTER)
    return "".join(lines)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with the committed table")
    args = parser.parse_args()
    text = table()
    if args.check:
        if TABLE.read_text() != text:
            print(f"{TABLE.relative_to(ROOT)} is stale: run tools/map/page_positions.py", file=sys.stderr)
            return 1
        return 0
    TABLE.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
