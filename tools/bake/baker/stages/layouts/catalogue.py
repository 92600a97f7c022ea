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


_made: dict = {}  # (what, content, snapshot) -> its files or frames


def _snapshot(content: Path) -> tuple:
    """Changes whenever a file under content/ does."""
    return tuple((str(p), p.stat().st_mtime_ns, p.stat().st_size) for p in sorted(content.rglob("*")) if p.is_file())


def _remembered(what: str, content: Path, snapshot: tuple, make):
    key = (what, str(content), snapshot)
    if key not in _made:
        _made[key] = make()
    return _made[key]


def _sheet_frames(content: Path) -> dict[str, set[str]]:
    frames = {}
    for path in sorted((content / PICTURES_DIR).rglob("*.py")):
        for made in picture_recipes.declarations(content, path):
            if isinstance(made, picture_declare.Sheet):
                frames[made.out] = {name for name, _, _ in made.frames}
    return frames


def catalogue(content: Path, skip: tuple[str, ...]) -> Catalogue:
    """The files and frames of every stage but those named in `skip` (by module name)."""
    from .. import STAGES  # the list of stages holds this stage too

    snapshot = _snapshot(content)
    if not any(key[2] == snapshot for key in _made):
        _made.clear()  # the content changed: forget the rest
    made = Catalogue(frames=_remembered("frames", content, snapshot, lambda: _sheet_frames(content)))
    for stage in STAGES:
        name = stage.__name__.rsplit(".", 1)[-1]
        if name not in skip:
            made.files |= _remembered(name, content, snapshot,
                                      lambda s=stage: {out for item in s.items(content) for out in item.outputs})
    return made
