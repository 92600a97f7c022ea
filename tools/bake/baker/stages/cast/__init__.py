"""The cast stage: characters drawn in parts and rigged with bones, from recipes under
content/cast/, and the effects' armatures, from recipes under content/effects/ (Python files at the
top level of each; shared drawing and motion in its common/).
Each rig is one item: its rig file, its sheet and the sheet's texture; a rig whose parts go into a
picture sheet is baked by the pictures stage, with that sheet."""

from pathlib import Path

from ...item import Item
from ..pictures import recipes, render
from . import bake, declare

RIG_DIRS = ("cast", "effects")
PIXELS_PER_COST = 256 * 256


def declared(content: Path):
    """Every rig the recipes declare, with the recipe and the shared files it reads."""
    for name in RIG_DIRS:
        folder = content / name
        shared = tuple(sorted((folder / "common").rglob("*.py"))) + tuple(sorted((content / "kit").rglob("*.py")))
        for path in sorted(folder.glob("*.py")):
            for made in recipes.declarations(content, path, take=declare.take):
                yield path, (path, *shared), made


def items(content: Path) -> list[Item]:
    planned = []
    for path, sources, made in declared(content):
        if made.into is not None:
            continue
        pixels = sum(w * h for _, _, (w, h), _ in made.parts)
        planned.append(Item(
            outputs=(made.rig_out, made.sheet_out, made.texture_out), sources=sources,
            task=bake.bake_rig,
            args=(path, made.line, made.rig_out, made.sheet_out, made.texture_out, made.rig,
                  made.parts, made.scale),
            params=render.rsvg_version(), cost=1.0 + pixels / PIXELS_PER_COST))
    return planned
