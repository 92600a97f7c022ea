"""The layouts stage: layout sources under content/layouts/ (Python, put together from the kit in
content/layouts/kit/ and the motions in content/motions/) written as the layout JSON the game
reads, under the `.csb` names it asks for."""

import json
from pathlib import Path

from ...errors import BakeError
from ...item import Item
from ...state import code_version
from ..pictures import recipes
from . import catalogue as catalogue_module
from . import check, declare

LAYOUTS_DIR = "layouts"
KIT_DIR = "kit"  # the shared pieces, which declare no layout
SHARED_CODE = [Path(recipes.__file__)]  # borrowed from the pictures stage


def write(root: Path, out: str, text: str) -> None:
    (root / out).write_text(text)


def sources(content: Path) -> list[Path]:
    base = content / LAYOUTS_DIR
    return [path for path in sorted(base.rglob("*.py"))
            if path.name != "__init__.py" and path.relative_to(base).parts[0] != KIT_DIR]


def declared(content: Path) -> list[tuple[Path, declare.Layout]]:
    made = []
    for path in sources(content):
        declare.reading(path)
        made += [(path, layout) for layout in recipes.declarations(content, path, declare.take)]
    return made


def items(content: Path) -> list[Item]:
    made = declared(content)
    if not made:
        return []
    layouts = {layout.out: layout for _, layout in made}
    known = catalogue_module.catalogue(content, skip=("layouts", "audio"))  # layouts name no sounds
    planned = []
    for path, layout in made:
        try:
            check.check(layout, known, layouts)
        except check.LayoutMistake as error:
            line, _, reason = str(error).partition(": ")
            raise BakeError(path, f"{line}: {layout.out}: {reason}") from None
        text = json.dumps(layout.json(), separators=(",", ":"))
        planned.append(Item(outputs=(layout.out,), sources=(path,), task=write, args=(layout.out, text),
                            params=(code_version(SHARED_CODE),)))
    return planned
