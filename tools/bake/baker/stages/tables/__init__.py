"""The tables stage: XML tables and property lists under content/tables/ copied to the same path
under the asset root (content/tables/xml/PopDead.xml -> xml/PopDead.xml), after a check that each
is well-formed, and that a property list is one."""

import plistlib
from pathlib import Path
from xml.etree import ElementTree

from ...errors import BakeError
from ...item import Item

TABLES_DIR = "tables"
SUFFIXES = (".xml", ".plist")


def _checked(source: Path, data: bytes) -> None:
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        raise BakeError(source, f"line {error.position[0]}: not well-formed XML ({error})") from None
    if source.suffix == ".plist":
        if root.tag != "plist":
            raise BakeError(source, f"a property list's root is <plist>, not <{root.tag}>")
        try:
            plistlib.loads(data, fmt=plistlib.FMT_XML)
        except Exception as error:  # plistlib reports a bad value with any of several errors
            raise BakeError(source, f"not a property list ({error})") from None


def copy(root: Path, source: Path, out: str) -> None:
    data = source.read_bytes()
    _checked(source, data)
    (root / out).write_bytes(data)


def items(content: Path) -> list[Item]:
    base = content / TABLES_DIR
    return [Item(outputs=(str(path.relative_to(base)),), sources=(path,), task=copy,
                 args=(path, str(path.relative_to(base))))
            for path in sorted(base.rglob("*")) if path.suffix in SUFFIXES]
