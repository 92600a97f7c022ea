"""The one error a bake reports: a source that cannot be baked, and why."""

from pathlib import Path


class BakeError(Exception):
    """A mistake in a source file. The bake stops and prints `file: reason`."""

    def __init__(self, file: Path | str, reason: str):
        super().__init__(f"{file}: {reason}")
        self.file = str(file)
        self.reason = reason
