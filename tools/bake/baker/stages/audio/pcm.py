"""Sample buffers: levels, edges and conversion to 16-bit."""

import numpy as np

SAMPLE_RATE = 44100
FULL_SCALE = 32767
MUSIC_PEAK_DB = -10.0  # music sits well under the effects
EFFECT_PEAK_DB = -3.0
# Raised-cosine fades at a one-shot sound's ends, so that it never clicks: a short one in, to keep
# the attack, and a longer one out, so that a ring cut short dies away instead of stopping.
FADE_IN_SECONDS = 0.006
FADE_OUT_SECONDS = 0.03


def db_to_gain(db: float) -> float:
    return 10.0 ** (db / 20.0)


def peak_db(samples: np.ndarray) -> float:
    peak = float(np.max(np.abs(samples)))
    return -np.inf if peak == 0 else 20.0 * np.log10(peak)


def normalise(samples: np.ndarray, peak: float) -> np.ndarray:
    """Scales to the given peak in dBFS; a silent buffer is an error for the caller to report."""
    top = float(np.max(np.abs(samples)))
    if top == 0.0:
        raise ValueError("the sound is silent")
    return samples * (db_to_gain(peak) / top)


def fade(count: int, ndim: int) -> np.ndarray:
    ramp = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, count))
    return ramp.reshape((count,) + (1,) * (ndim - 1))


def soften_edges(samples: np.ndarray) -> np.ndarray:
    fade_in = min(int(FADE_IN_SECONDS * SAMPLE_RATE), len(samples) // 4)
    fade_out = min(int(FADE_OUT_SECONDS * SAMPLE_RATE), len(samples) // 4)
    shaped = samples.copy()
    if fade_in:
        shaped[:fade_in] *= fade(fade_in, samples.ndim)
    if fade_out:
        shaped[-fade_out:] *= fade(fade_out, samples.ndim)[::-1]
    return shaped


def to_int16(samples: np.ndarray) -> np.ndarray:
    return np.round(np.clip(samples, -1.0, 1.0) * FULL_SCALE).astype("<i2")
