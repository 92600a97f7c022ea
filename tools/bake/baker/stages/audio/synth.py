"""The toolkit that effect recipes are written with: oscillators, noise, envelopes, filters, mixing.

Every function returns mono float samples at SAMPLE_RATE. Lengths are in seconds, pitches in Hz
(`hz(midi)` converts a note number), levels in dB. Noise comes from a generator seeded per effect,
so a recipe bakes to the same bytes every time.
"""

import numpy as np

from .pcm import EFFECT_PEAK_DB, SAMPLE_RATE, db_to_gain

A4_MIDI, A4_HZ = 69, 440.0
_generator = np.random.default_rng(0)


def effect(out: str, level: float = EFFECT_PEAK_DB):
    """Marks a recipe: it returns the samples of `out`, levelled to peak at `level` dBFS."""

    def mark(recipe):
        recipe.effect_out = out
        recipe.effect_level = level
        return recipe

    return mark


def reseed(seed: int) -> None:
    global _generator
    _generator = np.random.default_rng(seed)


def random() -> np.random.Generator:
    """The effect's own generator, for recipes that scatter things (crackles, crowd voices)."""
    return _generator


def frames(seconds: float) -> int:
    return max(1, int(round(seconds * SAMPLE_RATE)))


def times(seconds: float) -> np.ndarray:
    return np.arange(frames(seconds)) / SAMPLE_RATE


def hz(midi: float) -> float:
    return A4_HZ * 2.0 ** ((midi - A4_MIDI) / 12.0)


def silence(seconds: float) -> np.ndarray:
    return np.zeros(frames(seconds))


# Pitch contours: each returns a frequency per sample.

def glide(start: float, end: float, seconds: float, power: float = 1.0) -> np.ndarray:
    """From `start` to `end` Hz, evenly in pitch; `power` > 1 lingers at the start."""
    shape = np.linspace(0.0, 1.0, frames(seconds)) ** power
    return start * (end / start) ** shape


def vibrato(freq, seconds: float, rate: float, depth: float) -> np.ndarray:
    """`depth` is a fraction of the pitch (0.02 is about a third of a semitone)."""
    base = np.broadcast_to(np.asarray(freq, dtype=float), (frames(seconds),))
    return base * (1.0 + depth * np.sin(2 * np.pi * rate * times(seconds)))


def _phase(freq, seconds: float) -> np.ndarray:
    contour = np.broadcast_to(np.asarray(freq, dtype=float), (frames(seconds),))
    return 2 * np.pi * np.cumsum(contour) / SAMPLE_RATE


# Oscillators; `freq` is a number or a contour.

def sine(freq, seconds: float) -> np.ndarray:
    return np.sin(_phase(freq, seconds))


def harmonics(freq, seconds: float, amplitudes) -> np.ndarray:
    """Additive tone: `amplitudes[k]` is the level of harmonic k + 1. Partials that would pass
    the Nyquist limit are left out, so sweeps never alias."""
    phase = _phase(freq, seconds)
    contour = np.broadcast_to(np.asarray(freq, dtype=float), phase.shape)
    out = np.zeros_like(phase)
    for number, amplitude in enumerate(amplitudes, start=1):
        audible = contour * number < SAMPLE_RATE / 2
        out += amplitude * np.sin(number * phase) * audible
    return out


def saw(freq, seconds: float, partials: int = 12) -> np.ndarray:
    return harmonics(freq, seconds, [1.0 / k for k in range(1, partials + 1)])


def square(freq, seconds: float, partials: int = 12) -> np.ndarray:
    return harmonics(freq, seconds, [1.0 / k if k % 2 else 0.0 for k in range(1, partials + 1)])


def fm(freq, seconds: float, ratio: float, index, decay: float | None = None) -> np.ndarray:
    """Two-operator FM: bells, glass, metal. `index` (a number or a curve) sets the brightness;
    with `decay` it fades from `index` to nothing at that rate (1/s)."""
    modulator_index = index * np.exp(-decay * times(seconds)) if decay else index
    modulator = modulator_index * np.sin(_phase(np.asarray(freq) * ratio, seconds))
    return np.sin(_phase(freq, seconds) + modulator)


def noise(seconds: float) -> np.ndarray:
    return _generator.uniform(-1.0, 1.0, frames(seconds))


def pluck(freq: float, seconds: float, brightness: float = 0.5) -> np.ndarray:
    """A plucked string (Karplus-Strong); `brightness` 0..1 keeps more of the attack's edge."""
    period = max(2, int(round(SAMPLE_RATE / freq)))
    count = frames(seconds)
    line = _generator.uniform(-1.0, 1.0, period)
    out = np.empty(count)
    keep = 0.5 + 0.5 * brightness
    for start in range(0, count, period):
        stop = min(count, start + period)
        out[start:stop] = line[: stop - start]
        line = 0.996 * (keep * line + (1.0 - keep) * np.roll(line, 1))
    return out


# Envelopes: gains per sample.

def perc(seconds: float, attack: float = 0.003, decay: float = 8.0) -> np.ndarray:
    """A struck envelope: a short rise, then an exponential fall at `decay` per second."""
    t = times(seconds)
    rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
    return rise * np.exp(-decay * np.maximum(t - attack, 0.0))


def adsr(seconds: float, attack: float, decay: float, sustain: float, release: float) -> np.ndarray:
    """Attack to 1, decay to `sustain`, hold, and release to 0 at the end."""
    count = frames(seconds)
    points_t = [0.0, attack, attack + decay, max(attack + decay, seconds - release), seconds]
    points_g = [0.0, 1.0, sustain, sustain, 0.0]
    return np.interp(np.arange(count) / SAMPLE_RATE, points_t, points_g)


def swell(seconds: float, peak: float = 0.5, power: float = 2.0) -> np.ndarray:
    """Rises to 1 at `peak` (a fraction of the length) and falls away: a whoosh's shape."""
    position = np.linspace(0.0, 1.0, frames(seconds))
    rise = np.clip(position / peak, 0.0, 1.0) ** power
    fall = np.clip((1.0 - position) / (1.0 - peak), 0.0, 1.0) ** power
    return np.minimum(rise, fall)


def tremolo(seconds: float, rate: float, depth: float) -> np.ndarray:
    return 1.0 - depth * (0.5 + 0.5 * np.sin(2 * np.pi * rate * times(seconds)))


# Filters, applied in the frequency domain with smooth edges (no ringing worth hearing).

def _spectral(samples: np.ndarray, gain_of) -> np.ndarray:
    spectrum = np.fft.rfft(samples)
    freqs = np.fft.rfftfreq(len(samples), 1.0 / SAMPLE_RATE)
    return np.fft.irfft(spectrum * gain_of(freqs), len(samples))


def lowpass(samples: np.ndarray, cutoff: float, order: int = 2) -> np.ndarray:
    return _spectral(samples, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)))


def highpass(samples: np.ndarray, cutoff: float, order: int = 2) -> np.ndarray:
    return _spectral(
        samples, lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order))
    )


def bandpass(samples: np.ndarray, low: float, high: float, order: int = 2) -> np.ndarray:
    return highpass(lowpass(samples, high, order), low, order)


def resonance(samples: np.ndarray, centre: float, width: float) -> np.ndarray:
    """A resonant peak (a formant, a body): a Gaussian band around `centre`, `width` Hz wide."""
    return _spectral(samples, lambda f: np.exp(-0.5 * ((f - centre) / width) ** 2))


def sweep(samples: np.ndarray, start: float, end: float, width: float = 0.6,
          pieces: int = 24) -> np.ndarray:
    """A band that glides from `start` to `end` Hz over the sound (a whoosh, a wah). Done in
    overlapping pieces, each filtered at its own centre; `width` is the band's width in octaves."""
    count = len(samples)
    size = max(2, 2 * count // (pieces + 1))
    hop = max(1, size // 2)
    window = np.hanning(size)
    out = np.zeros(count + size)
    padded = np.concatenate([samples, np.zeros(size)])
    for index, begin in enumerate(range(0, count, hop)):
        position = min(1.0, begin / max(1, count - 1))
        centre = start * (end / start) ** position
        low, high = centre * 2 ** (-width / 2), centre * 2 ** (width / 2)
        out[begin:begin + size] += bandpass(padded[begin:begin + size] * window, low, high)
    return out[:count]


# Putting sounds together.

def mix(seconds: float, *layers) -> np.ndarray:
    """Layers as (start seconds, samples) or (start, samples, dB), summed into `seconds`."""
    out = silence(seconds)
    for layer in layers:
        start, samples = layer[0], layer[1]
        level = db_to_gain(layer[2]) if len(layer) > 2 else 1.0
        begin = frames(start) if start > 0 else 0
        part = samples[: max(0, len(out) - begin)]
        out[begin:begin + len(part)] += level * part
    return out


def note(freq: float, seconds: float, voice: str = "bell", decay: float = 6.0) -> np.ndarray:
    """One pitched strike in a few stock timbres, for chimes and jingles."""
    envelope = perc(seconds, 0.002, decay)
    if voice == "bell":
        tone = fm(freq, seconds, 3.5, 2.2, decay=decay * 1.5) + 0.3 * sine(freq * 2, seconds)
    elif voice == "glass":
        tone = fm(freq, seconds, 7.0, 1.2, decay=decay * 2) + 0.5 * sine(freq * 3.01, seconds)
    elif voice == "marimba":
        tone = sine(freq, seconds) + 0.35 * sine(freq * 4.0, seconds) * perc(seconds, 0.001, 40)
    elif voice == "pluck":
        tone = pluck(freq, seconds)
    else:
        raise ValueError(f"unknown voice '{voice}'")
    return tone * envelope


def arpeggio(pitches, step: float, ring: float, voice: str = "bell", decay: float = 6.0,
             accent_last: float = 0.0) -> np.ndarray:
    """MIDI notes one after another, `step` seconds apart, each ringing `ring` seconds;
    `accent_last` dB lifts the last one."""
    layers = []
    for index, pitch in enumerate(pitches):
        level = accent_last if index == len(pitches) - 1 else 0.0
        layers.append((index * step, note(hz(pitch), ring, voice, decay), level))
    return mix(step * (len(pitches) - 1) + ring, *layers)


def sparkle(seconds: float, count: int, low: float = 2500.0, high: float = 7000.0) -> np.ndarray:
    """Scattered tiny glints, thinning out towards the end."""
    layers = []
    for _ in range(count):
        start = seconds * _generator.random() ** 1.6
        freq = _generator.uniform(low, high)
        length = min(0.12, seconds - start) or 0.01
        layers.append((start, note(freq, length, "glass", 40.0), _generator.uniform(-12.0, -4.0)))
    return mix(seconds, *layers)


def crackle(seconds: float, count: int, low: float = 1500.0, high: float = 9000.0,
            density_power: float = 1.0) -> np.ndarray:
    """Many short noise clicks (fire, ice, twigs); `density_power` > 1 bunches them at the start."""
    layers = []
    for _ in range(count):
        start = seconds * _generator.random() ** density_power
        length = _generator.uniform(0.002, 0.012)
        click = bandpass(noise(length) * perc(length, 0.0005, 400.0), low, high, 1)
        layers.append((start, click, _generator.uniform(-14.0, 0.0)))
    return mix(seconds, *layers)


def vowel(freq, seconds: float, formants) -> np.ndarray:
    """A sung vowel: a buzzing voice through resonances at `formants` (Hz, dB) pairs."""
    source = saw(freq, seconds, 30)
    return sum(db_to_gain(level) * resonance(source, centre, centre * 0.12)
               for centre, level in formants)
