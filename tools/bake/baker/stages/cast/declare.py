"""What a cast recipe calls: `skeleton(folder, parts, rig)` for a skeleton the game loads from
`folder + "/skeleton.json"` with its `.atlas`, `armature(base, parts, rig)` for an armature loaded
from `base + ".ExportJson"` with `base + "0.plist"`. Each call is checked against the rig format
at once, so that a mistake names the recipe's line."""

import sys
from dataclasses import dataclass
from xml.etree import ElementTree

from ..pictures.art import Art
from ..pictures.declare import output_path

EASES = {"linear", "step", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut",
         "cubicIn", "cubicOut", "cubicInOut", "backIn", "backOut", "backInOut", "elasticOut",
         "bounceOut"}
BONE_CHANNELS = {"position", "rotation", "scale"}
SLOT_CHANNELS = {"attachment", "color", "opacity", "z"}
TIME_SLACK = 1e-6  # seconds a key may stand past the duration by rounding


@dataclass(frozen=True)
class Rig:
    rig_out: str
    sheet_out: str
    texture_out: str
    line: int
    rig: dict
    parts: tuple[tuple[str, str, tuple[int, int], tuple[float, float]], ...]  # name, SVG, pixels, origin
    scale: float
    into: str | None = None  # the picture sheet that holds the parts, when not a sheet of the rig's own


_declared: list[Rig] = []


def _keys_in_time(where: str, keys, duration: float) -> float:
    last = 0.0
    for key in keys:
        time = key.get("time", 0)
        if key.get("ease", "linear") not in EASES:
            raise ValueError(f"{where}: unknown ease '{key['ease']}'")
        if time < last:
            raise ValueError(f"{where}: keys out of time order at {time} s")
        last = time
    if duration is not None and last > duration + TIME_SLACK:
        raise ValueError(f"{where}: a key at {last} s lies past the duration {duration} s")
    return last


def check(what: str, rig: dict, parts: dict) -> None:
    """What the engine would refuse, said while the recipe runs."""
    bones: set[str] = set()
    for bone in rig.get("bones", []):
        parent = bone.get("parent")
        if parent is not None and parent not in bones:
            raise ValueError(f"{what}: bone '{bone['name']}' hangs from '{parent}', not listed before it")
        if bone["name"] in bones:
            raise ValueError(f"{what}: two bones are named '{bone['name']}'")
        bones.add(bone["name"])
    slots: dict[str, dict] = {}
    for slot in rig.get("slots", []):
        if slot.get("bone") not in bones:
            raise ValueError(f"{what}: slot '{slot['name']}' is on no bone '{slot.get('bone')}'")
        for name, attachment in slot.get("attachments", {}).items():
            if attachment.get("picture", name) not in parts:
                raise ValueError(f"{what}: slot '{slot['name']}' shows '{attachment.get('picture', name)}', "
                                 "which is not a part")
        slots[slot["name"]] = slot
    names = set()
    for animation in rig.get("animations", []):
        where = f"{what}: animation '{animation['name']}'"
        if animation["name"] in names:
            raise ValueError(f"{where} is there twice")
        names.add(animation["name"])
        duration = animation.get("duration")
        for bone, channels in animation.get("bones", {}).items():
            if bone not in bones:
                raise ValueError(f"{where} keys no bone '{bone}'")
            for channel, keys in channels.items():
                if channel not in BONE_CHANNELS:
                    raise ValueError(f"{where}: bone '{bone}' has no channel '{channel}'")
                _keys_in_time(f"{where}: bone '{bone}'", keys, duration)
        for slot, channels in animation.get("slots", {}).items():
            if slot not in slots:
                raise ValueError(f"{where} keys no slot '{slot}'")
            for channel, keys in channels.items():
                if channel not in SLOT_CHANNELS:
                    raise ValueError(f"{where}: slot '{slot}' has no channel '{channel}'")
                _keys_in_time(f"{where}: slot '{slot}'", keys, duration)
                if channel == "attachment":
                    for key in keys:
                        if "value" in key and key["value"] not in slots[slot].get("attachments", {}):
                            raise ValueError(f"{where}: slot '{slot}' has no attachment '{key['value']}'")
        _keys_in_time(f"{where}: events", animation.get("events", []), duration)


def _parts(what: str, parts: dict, scale: float) -> tuple:
    if not parts:
        raise ValueError(f"{what} has no parts")
    out = []
    for name, art in parts.items():
        if not isinstance(art, Art):
            raise ValueError(f"{what}: part {name} is drawn from an Art, not {type(art).__name__}")
        svg = art.document(scale)
        try:
            ElementTree.fromstring(svg)
        except ElementTree.ParseError as error:
            raise ValueError(f"{what}: part {name} is not well-formed SVG ({error})") from None
        # Where the part's own origin lies from its box's centre, in points, y up.
        origin = (-(art.left + art.width / 2), art.top + art.height / 2)
        out.append((name, svg, art.pixels(scale), origin))
    return tuple(out)


def _declare(rig_out: str, sheet_out: str, texture_out: str, parts: dict, rig: dict, scale: float,
             into: str | None = None) -> None:
    check(rig_out, rig, parts)
    _declared.append(Rig(rig_out, sheet_out, texture_out, sys._getframe(2).f_lineno, rig,
                         _parts(rig_out, parts, scale), scale, into))


def skeleton(folder: str, parts: dict, rig: dict, scale: float = 1, into: str | None = None) -> None:
    """A skeleton at `folder/skeleton.json`, its atlas `folder/skeleton.atlas` (a sheet) and the
    atlas' texture `folder/skeleton.png`; parts are rendered at `scale` pixels per point. With
    `into` (a picture sheet, "CellSprite.plist"), the parts are packed into that sheet's texture
    instead, which the atlas then names, so that the skeleton draws in one batch with the sheet."""
    base = output_path(folder.rstrip("/") + "/skeleton.json", ".json", "a skeleton")[: -len(".json")]
    texture = base + ".png"
    if into is not None:
        texture = output_path(into, ".plist", "a sheet")[: -len(".plist")] + ".png"
    _declare(base + ".json", base + ".atlas", texture, parts, rig, scale, into)


def armature(base: str, parts: dict, rig: dict, scale: float = 1) -> None:
    """An armature at `base + ".ExportJson"` with its sheet `base + "0.plist"` and `"0.png"`."""
    output_path(base + ".ExportJson", ".ExportJson", "an armature")
    _declare(base + ".ExportJson", base + "0.plist", base + "0.png", parts, rig, scale)


def take() -> list:
    made = list(_declared)
    _declared.clear()
    return made
