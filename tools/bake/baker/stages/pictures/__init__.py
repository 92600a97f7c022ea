"""The pictures stage: recipes under content/pictures/ (Python, drawn with the kit in
content/kit/) rendered by librsvg into pictures of their own and packed sheets. A sheet also holds
the parts of the rigs that the cast recipes put into it, and writes those rigs."""

from pathlib import Path

from ...errors import BakeError
from ...item import Item
from . import declare, recipes, render, sheet

PICTURES_DIR = "pictures"
PIXELS_PER_COST = 256 * 256  # a 256-pixel square costs as much as one plain item


def _cost(sizes) -> float:
    return 1.0 + sum(w * h for w, h in sizes) / PIXELS_PER_COST


def plan(path: Path, made, rigs=()) -> Item:
    """The item that bakes one picture or sheet declared by the recipe at `path`, with the rigs
    (recipe, the files it reads, the rig) whose parts go into it."""
    if isinstance(made, declare.Picture):
        return Item(outputs=(made.out,), sources=(path,), task=render.bake_picture,
                    args=(path, made.line, made.out, made.svg, made.size),
                    params=render.rsvg_version(), cost=_cost([made.size]))
    outputs = [made.out, made.texture]
    sources = [path]
    held = []
    for recipe, read, rig in rigs:
        outputs += [rig.rig_out, rig.sheet_out]
        sources += [file for file in read if file not in sources]
        held.append((recipe, rig.line, rig.rig_out, rig.sheet_out, rig.rig, rig.parts, rig.scale))
    sizes = [size for _, _, size in made.frames] + [size for rig in rigs for _, _, size, _ in rig[2].parts]
    return Item(outputs=tuple(outputs), sources=tuple(sources), task=sheet.bake_sheet,
                args=(path, made.line, made.out, made.texture, made.frames, made.padding, tuple(held)),
                params=render.rsvg_version(), cost=_cost(sizes))


def _rigs_by_sheet(content: Path) -> dict[str, list]:
    from .. import cast  # the cast stage reads the pictures stage's helpers in turn

    held: dict[str, list] = {}
    for recipe, read, rig in cast.declared(content):
        if rig.into is not None:
            held.setdefault(rig.into, []).append((recipe, read, rig))
    return held


def items(content: Path) -> list[Item]:
    rigs = _rigs_by_sheet(content)
    planned = []
    for path in sorted((content / PICTURES_DIR).rglob("*.py")):
        for made in recipes.declarations(content, path):
            planned.append(plan(path, made, rigs.pop(made.out, ()) if isinstance(made, declare.Sheet) else ()))
    for into, [(recipe, _, rig), *_] in rigs.items():
        raise BakeError(recipe, f"line {rig.line}: {rig.rig_out}: no picture recipe makes the sheet '{into}'")
    return planned
