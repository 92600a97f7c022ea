"""What a layout source calls: `layout(out, root, sheets)` with a tree of nodes, each made by `node`
(or the kit's pieces, which call it), and its timeline given as keys. Each layout is recorded with
the source line that declared it; `check` finds its mistakes later, naming the node."""

import re
import sys
from dataclasses import dataclass

LAYOUT_SUFFIX = ".csb"

# The node types of the layout format, and the fields of each that name a picture.
PICTURE_FIELDS = {
    "node": (), "sprite": ("picture",), "image": ("picture",),
    "button": ("normal", "pressed", "disabled"), "panel": ("backgroundImage",),
    "scrollView": ("backgroundImage",), "pageView": ("backgroundImage",), "loadingBar": ("picture",),
    "text": (), "bitmapText": (), "particles": (), "nested": (), "armature": (), "skeleton": (),
}
# Fields that name another file: fonts, particle effects, nested layouts and skeletons.
FILE_FIELDS = {"text": ("font",), "bitmapText": ("font",), "particles": ("file",), "nested": ("file",),
               "skeleton": ("file", "atlas")}
# A few shorter words for fields that sources write often.
ALIASES = {"at": "position"}


@dataclass
class Node:
    """One node of a layout tree, its fields as the format names them."""

    fields: dict
    children: list
    frames: dict  # property -> [(frame, value, ease)]
    line: int

    @property
    def type(self) -> str:
        return self.fields.get("type", "node")

    @property
    def label(self) -> str:
        """How a mistake names the node."""
        name = self.fields.get("name")
        return f"node '{name}'" if name is not None else f"a {self.type} node"

    def json(self) -> dict:
        out = dict(self.fields)
        if self.children:
            out["children"] = [child.json() for child in self.children]
        if self.frames:
            out["frames"] = {prop: [_key_json(key) for key in keys] for prop, keys in self.frames.items()}
        return out


@dataclass(frozen=True)
class Layout:
    out: str
    line: int
    root: Node
    sheets: tuple[str, ...]
    length: int | None

    def json(self) -> dict:
        out: dict = {}
        if self.sheets:
            out["sheets"] = list(self.sheets)
        if self.length is not None:
            out["length"] = self.length
        out["root"] = self.root.json()
        return out


def _key_json(key) -> dict:
    frame, value, ease = key
    out = {"frame": frame, "value": list(value) if isinstance(value, tuple) else value}
    if ease != "linear":
        out["ease"] = ease
    return out


def _camel(word: str) -> str:
    """flip_x -> flipX, so that sources write Python's names for the format's fields."""
    word = ALIASES.get(word, word)
    return re.sub(r"_([a-z])", lambda m: m.group(1).upper(), word)


def _plain(value):
    return list(value) if isinstance(value, tuple) else value


_source = ""  # the layout source being run


def reading(path) -> None:
    """Says which source runs next, so that nodes know their line in it."""
    global _source
    _source = str(path)


def _caller_line() -> int:
    """The line of the layout source that made the node or layout, past the kit's own frames."""
    frame = sys._getframe(1)
    while frame and frame.f_code.co_filename != _source:
        frame = frame.f_back
    return frame.f_lineno if frame else 0


def key(frame, value, ease: str = "linear") -> tuple:
    """One key of a property: at `frame` the property has `value`, and travels to the next key
    along `ease`."""
    return (frame, value, ease)


def merge_frames(*parts) -> dict:
    """Keys of several motions for one node, in one dict; each part maps properties to keys."""
    merged: dict = {}
    for part in parts:
        for prop, keys in (part or {}).items():
            merged.setdefault(prop, []).extend(tuple(k) if len(k) == 3 else (*k, "linear") for k in keys)
    for keys in merged.values():
        keys.sort(key=lambda k: k[0] if isinstance(k[0], (int, float)) else 0)
    return merged


def node(type: str = "node", name: str | None = None, *children, frames=None, **fields) -> Node:
    """A node of `type` (see the layout format) named `name`, holding `children`. Other fields are
    written in Python's style (`at` for position, `flip_x` for flipX); `frames` is its part of the
    timeline: a dict of property -> keys, or a list of such dicts (a motion and keys of its own)."""
    out = {} if type == "node" else {"type": type}
    if name is not None:
        out["name"] = name
    out.update({_camel(k): _plain(v) for k, v in fields.items() if v is not None})
    parts = frames if isinstance(frames, list) else [frames]
    kids = [child for group in children for child in (group if isinstance(group, list) else [group])]
    return Node(out, kids, merge_frames(*parts), _caller_line())


_declared: list = []


def layout(out: str, root: Node, sheets=(), length: int | None = None) -> None:
    """The layout file `out` (a `.csb`), built from `root`; `sheets` are loaded with it, so that its
    pictures can name their frames. The timeline ends at `length`, or at its last key."""
    if not out.endswith(LAYOUT_SUFFIX):
        raise ValueError(f"a layout is written as {LAYOUT_SUFFIX}, not '{out}'")
    if not isinstance(root, Node):
        raise ValueError(f"{out}: the root is made by node(), not {type(root).__name__}")
    _declared.append(Layout(out, _caller_line(), root, tuple(sheets), length))


def take() -> list:
    """The layouts declared since the last call."""
    made = list(_declared)
    _declared.clear()
    return made
