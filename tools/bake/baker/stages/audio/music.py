"""Tunes: a `.tune` file arranged, played by FluidSynth, looped or trimmed, levelled, encoded."""

from pathlib import Path

import numpy as np

from ...errors import BakeError
from . import encode, fluid, midi, tune as tunes
from .arrange import arrange
from .pcm import EFFECT_PEAK_DB, MUSIC_PEAK_DB, SAMPLE_RATE, normalise, soften_edges

TAIL_SECONDS = 3.0  # rendered past the end, for releases and reverb
MIN_MUSIC_SECONDS = 30.0
JINGLE_FLOOR_DB = -45.0  # a jingle's tail is cut where it falls this far under its peak


def fold_loop(samples: np.ndarray, loop_frames: int) -> np.ndarray:
    """What plays past the loop's end is added onto its start, so that looping it is seamless."""
    looped = samples[:loop_frames].copy()
    tail = samples[loop_frames:]
    looped[: len(tail)] += tail
    return looped


def trim_tail(samples: np.ndarray, floor_db: float) -> np.ndarray:
    loudness = np.max(np.abs(samples), axis=1)
    audible = np.nonzero(loudness > loudness.max() * 10 ** (floor_db / 20))[0]
    return samples[: audible[-1] + 1]


def bake_tune(root: Path, path: Path) -> None:
    tune = tunes.read(path)
    if tune.kind == "music" and tune.seconds < MIN_MUSIC_SECONDS:
        reason = f"lasts {tune.seconds:.1f} s; a tune lasts at least {MIN_MUSIC_SECONDS:g} s"
        raise BakeError(path, reason)
    tail_beats = TAIL_SECONDS / tune.seconds_per_beat
    try:
        data = midi.encode(tune, arrange(tune), tune.beats + tail_beats)
    except ValueError as error:
        raise BakeError(path, str(error)) from None
    samples = fluid.render(data, tune.seconds + TAIL_SECONDS, path)
    if tune.kind == "music":
        samples = normalise(fold_loop(samples, round(tune.seconds * SAMPLE_RATE)), MUSIC_PEAK_DB)
    else:
        samples = normalise(soften_edges(trim_tail(samples, JINGLE_FLOOR_DB)), EFFECT_PEAK_DB)
    encode.write(root / tune.out, samples, path)


def output_of(path: Path) -> str:
    return tunes.read(path).out
