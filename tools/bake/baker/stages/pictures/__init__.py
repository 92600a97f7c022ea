"""The pictures stage: recipes under content/pictures/ (Python, drawn with the kit in
content/kit/) rendered by librsvg into pictures of their own and packed sheets."""

from pathlib import Path

from ...item import Item
from . import declare, recipes, render, sheet

PICTURES_DIR = "pictures"
PIXELS_PER_COST = 256 * 256  # a 256-pixel square costs as much as one plain item


def _cost(sizes) -> float:
    return 1.0 + sum(w * h for w, h in sizes) / PIXELS_PER_COST


def plan(path: Path, made) -> Item:
    """The item that bakes one picture or sheet declared by the recipe at `path`."""
    if isinstance(made, declare.Picture):
        return Item(outputs=(made.out,), sources=(path,), task=render.bake_picture,
                    args=(path, made.line, made.out, made.svg, made.size),
                    params=render.rsvg_version(), cost=_cost([made.size]))
    return Item(outputs=(made.out, made.texture), sources=(path,), task=sheet.bake_sheet,
                args=(path, made.line, made.out, made.texture, made.frames, made.padding),
                params=render.rsvg_version(), cost=_cost(size for _, _, size in made.frames))


def items(content: Path) -> list[Item]:
    return [plan(path, made)
            for path in sorted((content / PICTURES_DIR).rglob("*.py"))
            for made in recipes.declarations(content, path)]
