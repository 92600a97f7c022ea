"""The four level tables as one list of levels: read from and written back to
`content/tables/xml/`, in the formats of docs/formats/level_tables.md and docs/content/levels.md.

A level's design note is the comment written just above its element in the level table; it is kept
through a read and a write, so that a designer's notes survive the tools."""

from __future__ import annotations

import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path

TABLES = Path(__file__).resolve().parents[2] / "content" / "tables" / "xml"
LEVEL_COUNT = 400
FREE_BIRDS, COLLECT_WATER = 1, 2

LEVEL_FILE = "Quintaro.xml"
EXTRAS_FILE = "levelSpecial.xml"
SCRIPT_FILE = "PopDead.xml"
STARS_FILE = "BubbleScore.xml"

HEADERS = {
    LEVEL_FILE: "The level table: one element per level, its rows top first (format: "
    "docs/formats/level_tables.md;\n     how to add a level: docs/content/levels.md).",
    EXTRAS_FILE: "The cell-extras table: clouds, webs, ice and the like on single cells, one element "
    "per level\n     that has any (format: docs/formats/level_tables.md).",
    SCRIPT_FILE: "The scripted first balls of a level, in the order they are handed out; random "
    "colours follow\n     (format: docs/content/levels.md).",
    STARS_FILE: "The scores for one, two and three stars of each level. They are read by position: "
    "the three\n     attributes right after `level`, in that order (format: docs/content/levels.md).",
}


@dataclass
class Extra:
    row: int
    col: int
    type: str


@dataclass
class Level:
    number: int
    game_type: int = FREE_BIRDS
    target: int = 0
    hard: bool = False
    rows: list[str] = field(default_factory=list)
    extras: list[Extra] = field(default_factory=list)
    balls: list[str] = field(default_factory=list)
    stars: tuple[int, int, int] = (0, 0, 0)
    note: str = ""


def _parse(path: Path) -> ET.Element:
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    return ET.parse(path, parser).getroot()


def _elements(root: ET.Element):
    """The level elements of a table, each with the comment just above it (or "")."""
    note = ""
    for child in root:
        if child.tag is ET.Comment:
            note = (child.text or "").strip()
            continue
        yield child, note
        note = ""


def read(folder: Path = TABLES) -> dict[int, Level]:
    levels: dict[int, Level] = {}
    for element, note in _elements(_parse(folder / LEVEL_FILE)):
        number = int(element.get("level"))
        levels[number] = Level(
            number=number,
            game_type=int(element.get("gameType", FREE_BIRDS)),
            target=int(element.get("target", 0)),
            hard=element.get("hard") == "1",
            rows=[row.text or "" for row in element],
            note=note,
        )
    for element, _ in _elements(_parse(folder / EXTRAS_FILE)):
        level = levels[int(element.get("level"))]
        level.extras = [Extra(int(x.get("row")), int(x.get("col")), x.get("type")) for x in element]
    for element, _ in _elements(_parse(folder / SCRIPT_FILE)):
        levels[int(element.get("level"))].balls = [ball.text for ball in element]
    for element, _ in _elements(_parse(folder / STARS_FILE)):
        # As the game reads them: the three attributes right after `level`, by position.
        values = list(element.attrib.values())[1:4]
        levels[int(element.get("level"))].stars = tuple(int(value) for value in values)
    return levels


def _comment(text: str, indent: str) -> str:
    lines = [line.strip() for line in text.splitlines()]
    return f"{indent}<!-- " + f"\n{indent}     ".join(lines) + " -->\n"


def _level_element(level: Level) -> str:
    attributes = f'level="{level.number}" gameType="{level.game_type}" target="{level.target}"'
    if level.hard:
        attributes += ' hard="1"'
    out = _comment(level.note, "  ") if level.note else ""
    out += f"  <level {attributes}>\n"
    out += "".join(f"    <row>{row}</row>\n" if row else "    <row/>\n" for row in level.rows)
    return out + "  </level>\n"


def _extras_element(level: Level) -> str:
    lines = "".join(f'    <extra row="{x.row}" col="{x.col}" type="{x.type}"/>\n' for x in level.extras)
    return f'  <level level="{level.number}">\n{lines}  </level>\n'


def _script_element(level: Level) -> str:
    balls = "".join(f"<ball>{ball}</ball>" for ball in level.balls)
    return f'  <level level="{level.number}">{balls}</level>\n'


def _stars_element(level: Level) -> str:
    one, two, three = level.stars
    return f'  <level level="{level.number}" star1="{one}" star2="{two}" star3="{three}"/>\n'


def _write(path: Path, root: str, body: str) -> None:
    header = f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {HEADERS[path.name]} -->\n'
    path.write_text(f"{header}<{root}>\n{body}</{root}>\n", encoding="utf-8")


def write(levels: dict[int, Level], folder: Path = TABLES) -> None:
    ordered = [levels[n] for n in sorted(levels)]
    _write(folder / LEVEL_FILE, "levels", "".join(_level_element(l) for l in ordered))
    _write(folder / EXTRAS_FILE, "special", "".join(_extras_element(l) for l in ordered if l.extras))
    _write(folder / SCRIPT_FILE, "levels", "".join(_script_element(l) for l in ordered if l.balls))
    _write(folder / STARS_FILE, "scores", "".join(_stars_element(l) for l in ordered))
