"""What the rest of the bake makes, for checking the names a source refers to: every file the other
stages write, and the frame names of every sheet. Worked out once for each state of the content."""

from dataclasses import dataclass, field
from pathlib import Path

from ..pictures import declare as picture_declare
from ..pictures import recipes as picture_recipes

PICTURES_DIR = "pictures"


@dataclass
class Catalogue:
    files: set[str] = field(default_factory=set)
    frames: dict[str, set[str]] = field(default_factory=dict)  # sheet -> its frame names

    def has_picture(self, name: str, sheets) -> bool:
        """A picture is a file, or a frame of one of the sheets loaded with it."""
        return name in self.files or any(name in self.frames.get(sheet, ()) for sheet in sheets)


_made: dict = {}  # (stage, content, snapshot) -> what it makes


def _snapshot(content: Path) -> tuple:
    """Changes whenever a file under content/ does."""
    return tuple((str(p), p.stat().st_mtime_ns, p.stat().st_size) for p in sorted(content.rglob("*")) if p.is_file())


def _remembered(what: str, content: Path, snapshot: tuple, make):
    key = (what, str(content), snapshot)
    if key not in _made:
        _made[key] = make()
    return _made[key]


def _pictures(content: Path) -> Catalogue:
    """The picture files and sheets that the picture recipes declare, from one run of them."""
    made = Catalogue()
    for path in sorted((content / PICTURES_DIR).rglob("*.py")):
        for declared in picture_recipes.declarations(content, path):
            if isinstance(declared, picture_declare.Sheet):
                made.files |= {declared.out, declared.texture}
                made.frames[declared.out] = {name for name, _, _ in declared.frames}
            else:
                made.files.add(declared.out)
    return made


def catalogue(content: Path, skip: tuple[str, ...]) -> Catalogue:
    """The files and frames of every stage but those named in `skip` (by module name)."""
    from .. import STAGES  # the list of stages holds this stage too

    snapshot = _snapshot(content)
    if not any(key[2] == snapshot for key in _made):
        _made.clear()  # the content changed: forget the rest
    pictures = _remembered(PICTURES_DIR, content, snapshot, lambda: _pictures(content))
    made = Catalogue(files=set(pictures.files), frames=pictures.frames)
    # The files of every stage, the pictures' too: their sheets write the rigs that they hold.
    for stage in STAGES:
        name = stage.__name__.rsplit(".", 1)[-1]
        if name not in skip:
            made.files |= _remembered(f"{name} outputs", content, snapshot,
                                      lambda s=stage: {out for item in s.items(content) for out in item.outputs})
    return made
