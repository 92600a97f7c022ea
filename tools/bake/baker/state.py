"""The record of what was baked: for each output, the key of the inputs it was baked from."""

import hashlib
import json
from pathlib import Path

from .item import Item

STATE_FILE = ".bake-state.json"
CHUNK_BYTES = 1 << 20


def file_digest(path: Path) -> str:
    digest = hashlib.sha256()
    with path.open("rb") as stream:
        while chunk := stream.read(CHUNK_BYTES):
            digest.update(chunk)
    return digest.hexdigest()


def code_version(paths: list[Path]) -> str:
    """One digest of the baker's own code, so that a change to it bakes again what it touches."""
    digest = hashlib.sha256()
    for path in sorted(paths):
        digest.update(path.name.encode())
        digest.update(path.read_bytes())
    return digest.hexdigest()


def item_key(item: Item, version: str) -> str:
    digest = hashlib.sha256()
    digest.update(version.encode())
    digest.update(repr((item.outputs, item.args, item.params)).encode())
    for source in item.sources:
        digest.update(file_digest(source).encode())
    return digest.hexdigest()


class State:
    """Output path -> key, kept as JSON beside the assets."""

    def __init__(self, root: Path):
        self.path = root / STATE_FILE
        try:
            self.keys: dict[str, str] = json.loads(self.path.read_text())
        except (FileNotFoundError, json.JSONDecodeError):
            self.keys = {}

    def is_current(self, root: Path, item: Item, key: str) -> bool:
        return all(self.keys.get(out) == key and (root / out).exists() for out in item.outputs)

    def record(self, item: Item, key: str) -> None:
        for out in item.outputs:
            self.keys[out] = key

    def forget(self, outputs) -> None:
        for out in outputs:
            self.keys.pop(out, None)

    def save(self) -> None:
        self.path.parent.mkdir(parents=True, exist_ok=True)
        self.path.write_text(json.dumps(self.keys, indent=1, sort_keys=True))
