"""Bakes one rig: renders its parts, trims each to what it draws, packs them into the rig's sheet,
and writes the rig with every attachment moved to where its trimmed picture's centre now lies. A
rig whose parts go into a picture sheet is baked with that sheet, by the same steps."""

import io
import math
import json
from pathlib import Path

from PIL import Image

from ...errors import BakeError
from ..pictures.pack import compose, pack, png_bytes
from ..pictures.render import rasterise
from ..pictures import sheet as sheets

TRIM_MARGIN = 2  # pixels of clear edge kept around a trimmed part, so its outline stays smooth


def _trimmed(image: Image.Image) -> tuple[Image.Image, tuple[float, float]]:
    """The image cut to what it draws, and how far its centre moved, in pixels, y up."""
    box = image.getchannel("A").getbbox()
    if box is None:
        box = (0, 0, 1, 1)
    left, top = max(0, box[0] - TRIM_MARGIN), max(0, box[1] - TRIM_MARGIN)
    right, bottom = min(image.width, box[2] + TRIM_MARGIN), min(image.height, box[3] + TRIM_MARGIN)
    moved = ((left + right) / 2 - image.width / 2, image.height / 2 - (top + bottom) / 2)
    return image.crop((left, top, right, bottom)), moved


def _placed(attachment: dict, origin: tuple[float, float], moved: tuple[float, float], scale: float) -> dict:
    """An attachment in the rig's points: the picture's centre where the drawing put it, and the
    picture shrunk back from its pixels."""
    x, y = attachment.get("position", [0, 0])
    factor = attachment.get("scale", 1)
    sx, sy = (factor, factor) if isinstance(factor, (int, float)) else factor
    dx, dy = (moved[0] / scale - origin[0]) * sx, (moved[1] / scale - origin[1]) * sy
    turn = math.radians(attachment.get("rotation", 0))  # clockwise, y up
    dx, dy = dx * math.cos(turn) + dy * math.sin(turn), dy * math.cos(turn) - dx * math.sin(turn)
    return {**attachment, "position": [round(x + dx, 3), round(y + dy, 3)],
            "scale": [round(sx / scale, 5), round(sy / scale, 5)]}


def render_parts(source: Path, line: int, rig_out: str, parts: tuple) -> tuple[list, dict]:
    """Each part rendered and trimmed, and where each part's picture moved, by name."""
    images, moves = [], {}
    for name, svg, size, origin in parts:
        image = Image.open(io.BytesIO(rasterise(svg, size, source, f"line {line}: {rig_out}: part {name}")))
        image, moved = _trimmed(image.convert("RGBA"))
        images.append(image)
        moves[name] = (origin, moved)
    return images, moves


def write_rig(root: Path, rig_out: str, rig: dict, moves: dict, scale: float) -> None:
    """The rig file, every attachment moved to where its trimmed picture's centre now lies."""
    slots = []
    for slot in rig.get("slots", []):
        attachments = {}
        for name, attachment in slot.get("attachments", {}).items():
            origin, moved = moves[attachment.get("picture", name)]
            attachments[name] = _placed(attachment, origin, moved, scale)
        slots.append({**slot, "attachments": attachments})
    (root / rig_out).write_text(json.dumps({**rig, "slots": slots}, separators=(",", ":")))


def bake_rig(root: Path, source: Path, line: int, rig_out: str, sheet_out: str, texture_out: str,
             rig: dict, parts: tuple, scale: float) -> None:
    images, moves = render_parts(source, line, rig_out, parts)
    try:
        places, size = pack([image.size for image in images], 2)
    except ValueError as error:
        raise BakeError(source, f"line {line}: {rig_out}: {error}") from None
    (root / texture_out).write_bytes(png_bytes(compose(images, places, size)))
    (root / sheet_out).write_text(sheets.plist(Path(texture_out).name,
                                               [(name, at) for (name, *_), at in zip(parts, places)]))
    write_rig(root, rig_out, rig, moves, scale)
