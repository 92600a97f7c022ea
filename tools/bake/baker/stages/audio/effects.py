"""Effect recipes: Python functions in content/audio/effects/, each marked with `@effect`
(from the synth toolkit), baked one item each."""

import importlib.util
import sys
import zlib
from pathlib import Path

import numpy as np

from ...errors import BakeError
from . import encode, synth
from .pcm import normalise, peak_db, soften_edges

MAX_EFFECT_SECONDS = 6.0
SILENCE_DB = -60.0


def load(path: Path):
    """The recipe module, loaded once per process for each version of the file."""
    name = f"effect_recipes_{zlib.crc32(str(path).encode() + path.read_bytes()):08x}"
    if name in sys.modules:
        return sys.modules[name]
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    try:
        found.loader.exec_module(module)
    except Exception as error:  # a recipe file that does not run is a mistake in a source
        raise BakeError(path, f"cannot be loaded: {type(error).__name__}: {error}") from None
    sys.modules[name] = module
    return module


def recipes(path: Path) -> list:
    """The marked functions of a recipe file, in the order they are written."""
    module = load(path)
    return [value for value in vars(module).values() if hasattr(value, "effect_out")]


def bake_effect(root: Path, path: Path, function: str) -> None:
    recipe = getattr(load(path), function)
    where = f"{path}: {function}"
    synth.reseed(zlib.crc32(recipe.effect_out.encode()))
    try:
        samples = np.asarray(recipe(), dtype=float)
    except Exception as error:
        raise BakeError(where, f"{type(error).__name__}: {error}") from None
    if samples.ndim != 1 or not np.all(np.isfinite(samples)):
        raise BakeError(where, "a recipe returns one finite mono buffer")
    seconds = len(samples) / synth.SAMPLE_RATE
    if seconds > MAX_EFFECT_SECONDS:
        reason = f"lasts {seconds:.1f} s; an effect is at most {MAX_EFFECT_SECONDS:g} s"
        raise BakeError(where, reason)
    if peak_db(samples) < SILENCE_DB:
        raise BakeError(where, "is silent")
    samples = normalise(soften_edges(samples), recipe.effect_level)
    encode.write(root / recipe.effect_out, samples, path)
