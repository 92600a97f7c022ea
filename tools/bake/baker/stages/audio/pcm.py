"""Sample buffers: levels, edges and conversion to 16-bit."""

import numpy as np

SAMPLE_RATE = 44100
FULL_SCALE = 32767
MUSIC_PEAK_DB = -10.0  # music sits well under the effects
EFFECT_PEAK_DB = -3.0
EDGE_SECONDS = 0.004  # raised-cosine fade at a one-shot sound's ends, so it never clicks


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


def soften_edges(samples: np.ndarray, seconds: float = EDGE_SECONDS) -> np.ndarray:
    count = min(int(seconds * SAMPLE_RATE), len(samples) // 2)
    if count == 0:
        return samples
    ramp = 0.5 - 0.5 * np.cos(np.linspace(0.0, np.pi, count))
    shaped = samples.copy()
    shape = (count,) + (1,) * (samples.ndim - 1)
    shaped[:count] *= ramp.reshape(shape)
    shaped[-count:] *= ramp[::-1].reshape(shape)
    return shaped


def to_int16(samples: np.ndarray) -> np.ndarray:
    return np.round(np.clip(samples, -1.0, 1.0) * FULL_SCALE).astype("<i2")
