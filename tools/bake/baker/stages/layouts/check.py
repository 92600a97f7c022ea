"""The mistakes a layout can hold that the bake catches: an unknown node type, a picture, font or
file that nothing bakes, a nested layout that holds itself, and keys that are repeated, of an unknown
property or ease, or outside the timeline. Each is reported with the line and the node."""

from .catalogue import Catalogue
from .declare import FILE_FIELDS, PICTURE_FIELDS, Layout, Node

EASES = {"linear", "step", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "cubicIn",
         "cubicOut", "cubicInOut", "backIn", "backOut", "backInOut", "elasticOut", "bounceOut"}
PROPERTIES = {"position", "scale", "rotation", "opacity", "color", "visible", "picture", "z"}


class LayoutMistake(ValueError):
    """A mistake at a line of the source: `line N: what`."""

    def __init__(self, line: int, reason: str):
        super().__init__(f"line {line}: {reason}")


def _mistake(node: Node, reason: str) -> LayoutMistake:
    return LayoutMistake(node.line, f"{node.label}: {reason}")


def _walk(node: Node):
    yield node
    for child in node.children:
        yield from _walk(child)


def _check_keys(node: Node, length: int | None) -> None:
    for prop, keys in node.frames.items():
        if prop not in PROPERTIES:
            raise _mistake(node, f"'{prop}' cannot be keyed; one of {', '.join(sorted(PROPERTIES))}")
        last = -1
        for frame, value, ease in keys:
            if not isinstance(frame, int) or isinstance(frame, bool) or frame < 0:
                raise _mistake(node, f"{prop}: a key's frame is a whole number from 0, not {frame!r}")
            if frame == last:
                raise _mistake(node, f"{prop}: two keys at frame {frame}")
            if length is not None and frame > length:
                raise _mistake(node, f"{prop}: a key at frame {frame} is past the timeline's end, {length}")
            if ease not in EASES:
                raise _mistake(node, f"{prop}: unknown ease '{ease}'")
            if prop == "picture" and not isinstance(value, str):
                raise _mistake(node, f"picture: a key's value is a picture's name, not {value!r}")
            last = frame


def pictures_of(node: Node) -> list[str]:
    named = [node.fields[f] for f in PICTURE_FIELDS.get(node.type, ()) if f in node.fields]
    return named + [value for _, value, _ in node.frames.get("picture", ())]


def check(made: Layout, catalogue: Catalogue, layouts: dict[str, Layout]) -> None:
    """Raises LayoutMistake on the first mistake in `made`; `layouts` are all the declared ones."""
    root = made.root
    if root.type != "node":
        raise _mistake(root, f"the root is a plain node, not a {root.type}")
    if made.length is not None and (not isinstance(made.length, int) or isinstance(made.length, bool)
                                    or made.length < 1):
        raise LayoutMistake(made.line, f"the timeline's length is a whole number of frames, not {made.length!r}")
    for sheet in made.sheets:
        if sheet not in catalogue.files:
            raise LayoutMistake(made.line, f"the sheet {sheet} is not baked")
    for node in _walk(root):
        if node.type not in PICTURE_FIELDS:
            raise _mistake(node, f"unknown type '{node.type}'; one of {', '.join(PICTURE_FIELDS)}")
        tag = node.fields.get("tag")
        if tag is not None and (not isinstance(tag, int) or isinstance(tag, bool)):
            raise _mistake(node, f"a tag is a whole number, not {tag!r}")
        for picture in pictures_of(node):
            if not catalogue.has_picture(picture, made.sheets):
                raise _mistake(node, f"the picture {picture} is not baked (as a file, or a frame of "
                                          f"{', '.join(made.sheets) or 'a sheet the layout loads'})")
        for field in FILE_FIELDS.get(node.type, ()):
            if field not in node.fields:
                raise _mistake(node, f"a {node.type} needs '{field}'")
            file = node.fields[field]
            if file not in catalogue.files and file not in layouts:
                raise _mistake(node, f"{field} {file} is not baked")
        _check_keys(node, made.length)
    _check_nesting(made, layouts, [made.out])


def _check_nesting(made: Layout, layouts: dict[str, Layout], chain: list[str]) -> None:
    for node in _walk(made.root):
        inner = node.fields.get("file") if node.type == "nested" else None
        if inner is None or inner not in layouts:
            continue
        if inner in chain:
            raise _mistake(node, f"nests {inner}, which holds {made.out}: {' -> '.join(chain + [inner])}")
        _check_nesting(layouts[inner], layouts, chain + [inner])
