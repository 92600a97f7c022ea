"""Shared by the level tools' tests: the tools on the import path, and a scratch copy of tables."""

import shutil
import sys
import tempfile
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools" / "levels"))

import tables  # noqa: E402


def scratch_tables() -> tuple[tempfile.TemporaryDirectory, Path]:
    """A scratch folder holding a copy of the four level tables."""
    folder = tempfile.TemporaryDirectory()
    xml = Path(folder.name) / "xml"
    shutil.copytree(tables.TABLES, xml)
    return folder, xml
