"""What a stage hands to the runner: one unit of work and the files it reads and writes."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Item:
    """One bake job.

    The runner calls `task(asset_root, *args)`, which writes every path in `outputs` (relative to
    the asset root). `sources` are the files whose bytes decide whether the item must be baked
    again; `params` are any other inputs that do (a tool's version, a large file's size and time).
    `cost` orders the work so that long jobs start first. `task` must be a module-level function,
    so that a worker process can run it.
    """

    outputs: tuple[str, ...]
    sources: tuple[Path, ...]
    task: Callable[..., None]
    args: tuple = ()
    params: tuple = ()
    cost: float = 1.0
