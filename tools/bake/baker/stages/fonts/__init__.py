"""The fonts stage: bitmap fonts declared under content/fonts/ drawn from Dosis ExtraBold, and the
OpenType font file the game's labels load, a copy of the same face."""

import shutil
from pathlib import Path

from ...errors import BakeError
from ...item import Item
from ...state import code_version
from ..pictures import declare as picture_declare
from ..pictures import pack, recipes
from . import declare, glyphs
from .dosis import PACKAGE, dosis_or_none

FONTS_DIR = "fonts"
OPENTYPE_OUT = "fonts/COCON.OTF"
FONT_COST = 3.0
SHARED_CODE = [Path(module.__file__) for module in (pack, recipes, picture_declare)]  # the pictures stage's


def copy_face(root: Path, dosis: Path) -> None:
    shutil.copyfile(dosis, root / OPENTYPE_OUT)


def items(content: Path) -> list[Item]:
    recipe_files = sorted((content / FONTS_DIR).glob("*.py"))
    if not recipe_files:
        return []
    dosis = dosis_or_none()
    if dosis is None:
        raise BakeError(recipe_files[0], f"Dosis ExtraBold is not installed (Debian: {PACKAGE})")
    shared = (code_version(SHARED_CODE),)
    planned = [Item(outputs=(OPENTYPE_OUT,), sources=(dosis,), task=copy_face, args=(dosis,))]
    for path in recipe_files:
        for font in recipes.declarations(content, path, declare.take):
            picture = str(Path(font.out).with_suffix(".png"))
            planned.append(Item(outputs=(font.out, picture), sources=(path, dosis), task=glyphs.bake_font,
                                args=(path, font, dosis), params=shared, cost=FONT_COST))
    return planned
