"""The particles stage: effect sources under content/particles/ (`.particle`, a few lines of
`key value` each) written as the property lists of the particle format, under the same path with
`.plist` (content/particles/Plists/huoyan.particle -> Plists/huoyan.plist)."""

from pathlib import Path
from xml.sax.saxutils import escape

from ...errors import BakeError
from ...item import Item
from ..layouts.catalogue import catalogue
from . import source

PARTICLES_DIR = "particles"
SUFFIX = ".particle"


def _value(value) -> str:
    if isinstance(value, bool):
        return "<true/>" if value else "<false/>"
    if isinstance(value, int):
        return f"<integer>{value}</integer>"
    if isinstance(value, float):
        return f"<real>{value:g}</real>"
    if isinstance(value, list):
        return "<array>" + "".join(_value(v) for v in value) + "</array>"
    return f"<string>{escape(value)}</string>"


def plist(entries: dict) -> str:
    """The property list of the particle format, one key a line, in the order written."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    lines += [f"  <key>{escape(name)}</key>{_value(value)}" for name, value in entries.items()]
    return "\n".join(lines + ["</dict>", "</plist>", ""])


def write(root: Path, out: str, entries: dict) -> None:
    (root / out).write_text(plist(entries))


def items(content: Path) -> list[Item]:
    base = content / PARTICLES_DIR
    paths = sorted(base.rglob(f"*{SUFFIX}"))
    if not paths:
        return []
    pictures = catalogue(content, skip=("layouts", "particles", "audio")).files
    planned = []
    for path in paths:
        out = str(path.relative_to(base).with_suffix(".plist"))
        entries = source.parse(path)
        texture = entries["texture"]
        folder = str(Path(out).parent)
        beside = texture if folder == "." else f"{folder}/{texture}"
        if beside not in pictures and texture not in pictures:
            raise BakeError(path, f"texture: the picture {beside} is not baked")
        planned.append(Item(outputs=(out,), sources=(path,), task=write, args=(out, entries)))
    return planned
