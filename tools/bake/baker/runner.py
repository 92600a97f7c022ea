"""Runs the stages: finds what changed, bakes it on every core, and removes what no source makes."""

import multiprocessing
import os
import time
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from types import ModuleType

from .errors import BakeError
from .item import Item
from .state import State, code_version, item_key

CORE_DIR = Path(__file__).parent
CORE_MODULES = ("errors.py", "item.py", "state.py", "runner.py")


@dataclass
class Report:
    baked: list[str] = field(default_factory=list)
    current: int = 0
    removed: list[str] = field(default_factory=list)
    errors: list[BakeError] = field(default_factory=list)
    seconds: float = 0.0


def stage_code(stage: ModuleType) -> list[Path]:
    """The files whose change must rebake a stage's items: the core and the stage's own package."""
    origin = Path(stage.__file__)
    own = sorted(origin.parent.rglob("*.py")) if origin.name == "__init__.py" else [origin]
    return [CORE_DIR / name for name in CORE_MODULES] + own


def collect(stages: list[ModuleType], content: Path) -> list[tuple[Item, str]]:
    """Every item of every stage with its key; two items may not write the same file."""
    planned: list[tuple[Item, str]] = []
    owners: dict[str, str] = {}
    for stage in stages:
        version = code_version(stage_code(stage))
        for item in stage.items(content):
            for out in item.outputs:
                if out in owners:
                    raise BakeError(item.sources[0], f"{out} is also made from {owners[out]}")
                owners[out] = str(item.sources[0])
            planned.append((item, item_key(item, version)))
    return planned


def remove_outputs(root: Path, outputs) -> None:
    for out in outputs:
        (root / out).unlink(missing_ok=True)


def bake(stages: list[ModuleType], content: Path, root: Path, jobs: int) -> Report:
    """Bakes every item whose inputs changed since the last bake into `root`."""
    started = time.monotonic()
    report = Report()
    state = State(root)
    try:
        planned = collect(stages, content)
    except BakeError as error:
        report.errors.append(error)
        return report

    wanted = {out for item, _ in planned for out in item.outputs}
    report.removed = sorted(set(state.keys) - wanted)
    remove_outputs(root, report.removed)
    state.forget(report.removed)

    dirty = [(item, key) for item, key in planned if not state.is_current(root, item, key)]
    report.current = len(planned) - len(dirty)
    dirty.sort(key=lambda entry: -entry[0].cost)
    for item, _ in dirty:
        state.forget(item.outputs)
        for out in item.outputs:
            (root / out).parent.mkdir(parents=True, exist_ok=True)

    if dirty:
        workers = max(1, min(jobs, len(dirty)))
        # A fresh server process forks the workers: forking this one, whose libraries may hold
        # threads, is not safe.
        context = multiprocessing.get_context("forkserver")
        with ProcessPoolExecutor(max_workers=workers, mp_context=context) as pool:
            futures = [(pool.submit(item.task, root, *item.args), item, key) for item, key in dirty]
            for future, item, key in futures:
                try:
                    future.result()
                except BakeError as error:
                    report.errors.append(error)
                    remove_outputs(root, item.outputs)
                    continue
                state.record(item, key)
                report.baked.extend(item.outputs)
    state.save()
    report.seconds = time.monotonic() - started
    return report


def default_jobs() -> int:
    return len(os.sched_getaffinity(0))
