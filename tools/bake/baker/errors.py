"""The one error a bake reports: a source that cannot be baked, and why."""

from pathlib import Path


class BakeError(Exception):
    """A mistake in a source file. The bake stops and prints `file: reason`. Its arguments are
    kept as given, so that it crosses from a worker process intact."""

    def __init__(self, file: Path | str, reason: str):
        super().__init__(str(file), reason)
        self.file = str(file)
        self.reason = reason

    def __str__(self) -> str:
        return f"{self.file}: {self.reason}"
