"""Where the game's type, Dosis ExtraBold from Debian's fonts-dosis, is found."""

from pathlib import Path

DOSIS = Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")
PACKAGE = "fonts-dosis"


def dosis_or_none() -> Path | None:
    return DOSIS if DOSIS.is_file() else None
