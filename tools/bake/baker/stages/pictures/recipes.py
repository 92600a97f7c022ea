"""Loads recipes: Python files under content/ that declare what to bake (pictures, sheets, fonts)
by calling their stage's functions, drawing with the kit in content/kit/."""

import importlib.util
import sys
import traceback
import zlib
from pathlib import Path

from ...errors import BakeError
from . import declare


def _line_in(path: Path, error: BaseException) -> str:
    """'line N: ' of the deepest frame of the traceback that lies in the recipe file."""
    frames = [frame for frame in traceback.extract_tb(error.__traceback__) if Path(frame.filename) == path]
    return f"line {frames[-1].lineno}: " if frames else ""


def declarations(content: Path, path: Path, take=declare.take) -> list:
    """Runs one recipe file and returns what it declared (`take` collects it); a recipe that fails
    is a mistake in it."""
    if str(content) not in sys.path:
        sys.path.insert(0, str(content))  # `import kit`
    name = f"recipes_{zlib.crc32(str(path).encode() + path.read_bytes()):08x}"
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    take()
    try:
        found.loader.exec_module(module)
    except SyntaxError as error:
        raise BakeError(path, f"line {error.lineno}: {error.msg}") from None
    except Exception as error:  # any failure of a recipe is a mistake in that recipe
        take()
        raise BakeError(path, f"{_line_in(path, error)}{type(error).__name__}: {error}") from None
    return take()
