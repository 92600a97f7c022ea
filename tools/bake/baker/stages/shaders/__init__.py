"""The shaders stage: fragment shaders under content/shaders/ (`.fsh`, GLSL ES 1.0) copied to the
same path under the asset root, after a check that each is a fragment shader the engine can run:
text with a `main` that writes `gl_FragColor`. The GL driver compiles them when the asset test runs."""

import re
from pathlib import Path

from ...errors import BakeError
from ...item import Item

SHADERS_DIR = "shaders"
MAIN = re.compile(r"\bvoid\s+main\s*\(\s*(void)?\s*\)")


def copy(root: Path, source: Path, out: str) -> None:
    try:
        text = source.read_bytes().decode("ascii")
    except UnicodeDecodeError:
        raise BakeError(source, "a shader is plain ASCII text") from None
    if not MAIN.search(text):
        raise BakeError(source, "has no 'void main()'")
    if "gl_FragColor" not in text:
        raise BakeError(source, "never writes gl_FragColor")
    (root / out).write_text(text)


def items(content: Path) -> list[Item]:
    base = content / SHADERS_DIR
    return [Item(outputs=(str(path.relative_to(base)),), sources=(path,), task=copy,
                 args=(path, str(path.relative_to(base))))
            for path in sorted(base.rglob("*.fsh"))]
