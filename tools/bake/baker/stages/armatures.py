"""The armatures stage: effect recipes under content/effects/ (Python files at its top level, drawn
with the kit) that declare armatures, each a rig file and the sheet of its parts, and the pictures
their particles send out.

`armature(base, parts, rig)` writes `base + ".ExportJson"` (the rig format, docs/formats/rig.md)
and the sheet `base + "0.plist"` with `base + "0.png"`, as the game loads an armature. Parts are
drawn in points and rendered at `scale` pixels per point; every attachment is scaled by 1 / `scale`
so that it keeps its size in points. `picture` and `sheet` work as in the pictures stage."""

import json
import sys
from dataclasses import dataclass
from pathlib import Path

from ..item import Item
from .pictures import declare, plan, recipes
from .pictures.art import Art

EFFECTS_DIR = "effects"
RIG_SUFFIX = ".ExportJson"


@dataclass(frozen=True)
class Armature:
    out: str
    line: int
    text: str


_declared: list = []  # armatures and their sheets


def _scaled(place: dict, share: float) -> dict:
    scale = place.get("scale", 1)
    scale = [scale, scale] if isinstance(scale, (int, float)) else list(scale)
    return {**place, "scale": [round(s * share, 5) for s in scale]}


def _check(base: str, parts: dict, rig: dict) -> None:
    """What the engine would refuse later, said now with the recipe's line: unknown bones, slots,
    attachments and pictures."""
    bones = {bone["name"] for bone in rig.get("bones", [])}
    slots = {}
    for slot in rig.get("slots", []):
        if slot.get("bone") not in bones:
            raise ValueError(f"{base}: slot '{slot.get('name')}' is on no bone '{slot.get('bone')}'")
        for name, attachment in slot.get("attachments", {}).items():
            picture = attachment.get("picture", name)
            if picture not in parts:
                raise ValueError(f"{base}: slot '{slot['name']}' shows '{picture}', which is not a part")
        slots[slot["name"]] = slot
    for animation in rig.get("animations", []):
        for bone in animation.get("bones", {}):
            if bone not in bones:
                raise ValueError(f"{base}: animation '{animation['name']}' keys no bone '{bone}'")
        for slot in animation.get("slots", {}):
            if slot not in slots:
                raise ValueError(f"{base}: animation '{animation['name']}' keys no slot '{slot}'")


def armature(base: str, parts: dict, rig: dict, scale: float = 1) -> None:
    """An armature the game loads from `base` (for instance "Animations/pop/pop"): its rig and the
    sheet of its `parts`, a map of frame names to drawings."""
    line = sys._getframe(1).f_lineno
    declare.output_path(base + RIG_SUFFIX, RIG_SUFFIX, "an armature")
    if not parts:
        raise ValueError(f"{base} has no parts")
    frames = []
    for name, art in parts.items():
        if not isinstance(art, Art):
            raise ValueError(f"{base}: part {name} is drawn from an Art, not {type(art).__name__}")
        frames.append((name, art.document(scale), art.pixels(scale)))
    _check(base, parts, rig)
    share = 1 / scale
    slots = [{**slot, "attachments": {name: _scaled(place, share)
                                      for name, place in slot.get("attachments", {}).items()}}
             for slot in rig.get("slots", [])]
    text = json.dumps({**rig, "slots": slots}, indent=1)
    sheet = base + "0" + declare.SHEET_SUFFIX
    _declared.append(declare.Sheet(sheet, base + "0" + declare.PICTURE_SUFFIX, line, tuple(frames),
                                   declare.DEFAULT_PADDING))
    _declared.append(Armature(base + RIG_SUFFIX, line, text))


def _take() -> list:
    made = declare.take() + list(_declared)
    _declared.clear()
    return made


def write_rig(root: Path, out: str, text: str) -> None:
    (root / out).write_text(text)


def items(content: Path) -> list[Item]:
    planned = []
    for path in sorted((content / EFFECTS_DIR).glob("*.py")):
        for made in recipes.declarations(content, path, take=_take):
            if isinstance(made, Armature):
                planned.append(Item(outputs=(made.out,), sources=(path,), task=write_rig,
                                    args=(made.out, made.text)))
            else:
                planned.append(plan(path, made))
    return planned
