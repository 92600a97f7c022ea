"""The birds and the butterfly: flights, rescues and arrivals."""

from baker.stages.audio.synth import *


def tweet(low: float, high: float, length: float):
    """One chirp: a quick swoop up and back, with a flutter in it."""
    position = np.linspace(0.0, 2.0, frames(length))
    rising, falling = np.minimum(position, 1.0) ** 0.6, np.maximum(position - 1.0, 0.0)
    contour = low * (high / low) ** rising * (1.2 * low / high) ** falling
    flutter = vibrato(contour, length, 35, 0.03)
    return sine(flutter, length) * swell(length, 0.3, 1.0)


def wings(seconds: float, rate: float):
    """Soft wing beats: puffs of low air at `rate` beats a second."""
    return lowpass(noise(seconds), 900) * tremolo(seconds, rate, 0.95) * swell(seconds, 0.3, 1.0)


@effect("Sounds/bird2.mp3")
def bird_flies():
    """A bird takes off: three chirps over a flurry of wing beats."""
    chirps = [(0.02 + 0.14 * k, tweet(2400 + 300 * k, 4200 + 200 * k, 0.09), -2 * (k == 1))
              for k in range(3)]
    return mix(0.6, *chirps, (0, wings(0.6, 12), -10))


@effect("Sounds/butterfly_fly.mp3")
def butterfly_flies():
    """A butterfly flutters off: a fast, papery flutter under an airy little chime."""
    flutter = bandpass(noise(0.8), 1000, 5000) * tremolo(0.8, 26, 0.95) * swell(0.8, 0.4, 1.0)
    chime = arpeggio((93, 97, 100, 105), 0.1, 0.35, "glass", 12)
    return mix(0.9, (0, flutter, -4), (0.1, chime, -4))


@effect("Sounds/saveBird.mp3")
def bird_freed():
    """A cage springs open and the bird inside sings: a clink, then a happy trill."""
    clink = note(hz(96), 0.2, "glass", 20) + note(hz(101), 0.2, "glass", 24)
    notes = [tweet(3000 + 150 * (k % 2), 4400 + 300 * (k % 3), 0.05) for k in range(8)]
    trill = mix(0.5, *[(0.045 * k, chirp, -k * 0.5) for k, chirp in enumerate(notes)])
    return mix(0.75, (0, clink, -4), (0.12, trill))


@effect("Sounds/saveAbird.mp3")
def bird_home():
    """A freed bird reaches the goal counter: a bright chirp and a bell of thanks."""
    return mix(0.6, (0, tweet(2800, 4600, 0.1)), (0.08, note(hz(91), 0.5, "bell", 7), -3))
