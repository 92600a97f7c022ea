"""SVG to PNG through librsvg's command-line renderer."""

import shutil
import subprocess
from functools import cache
from pathlib import Path

from ...errors import BakeError

RSVG = "rsvg-convert"


@cache
def rsvg_version() -> tuple[str, ...]:
    """Part of every picture's key: a new renderer may draw differently."""
    if not shutil.which(RSVG):
        return ("no rsvg-convert",)
    return (subprocess.run([RSVG, "--version"], capture_output=True, text=True).stdout.strip(),)


def rasterise(svg: str, size: tuple[int, int], source: Path, what: str) -> bytes:
    """The PNG bytes of a drawing at its size in pixels."""
    if not shutil.which(RSVG):
        raise BakeError(source, f"{what}: {RSVG} is not installed (Debian: librsvg2-bin)")
    result = subprocess.run(
        [RSVG, "--format", "png", "--width", str(size[0]), "--height", str(size[1])],
        input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        reason = result.stderr.decode(errors="replace").strip() or f"exit status {result.returncode}"
        raise BakeError(source, f"{what}: {RSVG} failed: {reason}")
    return result.stdout


def bake_picture(root: Path, source: Path, line: int, out: str, svg: str, size: tuple[int, int]) -> None:
    (root / out).write_bytes(rasterise(svg, size, source, f"line {line}: {out}"))
