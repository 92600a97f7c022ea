"""Sheets: drawings rendered one by one, packed into one texture, and the property list that
says where each frame lies; and the rigs whose parts share the texture, each with its own atlas."""

import io
import posixpath
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import Image

from ...errors import BakeError
from .pack import Placed, compose, pack, png_bytes
from .render import rasterise


def plist(texture: str, frames: list[tuple[str, Placed]]) -> str:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
             f"  <key>texture</key><string>{escape(texture)}</string>", "  <key>frames</key>", "  <dict>"]
    for name, at in frames:
        lines.append(f"    <key>{escape(name)}</key>")
        lines.append("    <dict>")
        for key in ("x", "y", "width", "height"):
            lines.append(f"      <key>{key}</key><integer>{getattr(at, key)}</integer>")
        lines.append("    </dict>")
    lines += ["  </dict>", "</dict>", "</plist>", ""]
    return "\n".join(lines)


def bake_sheet(root: Path, source: Path, line: int, out: str, texture: str,
               frames: tuple, padding: int, rigs: tuple = ()) -> None:
    """The sheet and its texture; with `rigs` (recipe, line, rig file, atlas, rig, parts, scale),
    each rig's parts are trimmed and packed into the same texture, and the rig written with an
    atlas that names it."""
    from ..cast import bake as rig_bake  # the cast stage builds on this module

    images = [Image.open(io.BytesIO(rasterise(svg, size, source, f"line {line}: {out}: frame {name}")))
              for name, svg, size in frames]
    rendered = []
    for recipe, rig_line, rig_out, _, _, parts, _ in rigs:
        parts_images, moves = rig_bake.render_parts(recipe, rig_line, rig_out, parts)
        rendered.append(moves)
        images += parts_images
    try:
        places, size = pack([image.size for image in images], padding)
    except ValueError as error:
        raise BakeError(source, f"line {line}: {out}: {error}") from None
    (root / texture).write_bytes(png_bytes(compose(images, places, size)))
    listed = [(name, at) for (name, _, _), at in zip(frames, places)]
    (root / out).write_text(plist(Path(texture).name, listed))
    at = len(frames)
    for (_, _, rig_out, atlas, rig, parts, scale), moves in zip(rigs, rendered):
        named = posixpath.relpath(texture, posixpath.dirname(atlas))
        (root / atlas).write_text(plist(named, [(name, place) for (name, *_), place
                                                in zip(parts, places[at:at + len(parts)])]))
        at += len(parts)
        rig_bake.write_rig(root, rig_out, rig, moves, scale)
