#!/usr/bin/env python3
"""Draws the waveform and spectrogram of baked sounds into one PNG, for checking by eye:
`preview.py build/assets/Sounds/press.wav build/assets/Sounds/Mixdown1.mp3 -o sounds.png`."""

import argparse
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from baker.stages.audio.decode import decode

WIDTH, WAVE_HEIGHT, SPECTRUM_HEIGHT, LABEL_HEIGHT = 1000, 120, 200, 16
LONGEST_WINDOW, SHORTEST_WINDOW = 2048, 128
FLOOR_DB = -80.0
BACKGROUND, TEXT = (18, 18, 26), (230, 230, 230)
WAVE_COLOUR, CLIP_COLOUR = (120, 200, 255), (255, 60, 60)
MAX_SECONDS = 12.0  # longer sounds show their first seconds, where the loop seam is too


def waveform(samples: np.ndarray, draw: ImageDraw.ImageDraw, top: int) -> None:
    mono = samples.mean(axis=1)
    columns = np.array_split(mono, WIDTH)
    middle = top + WAVE_HEIGHT // 2
    for x, column in enumerate(columns):
        if len(column):
            low, high = column.min(), column.max()
            colour = CLIP_COLOUR if max(-low, high) >= 0.999 else WAVE_COLOUR
            draw.line([(x, middle - high * WAVE_HEIGHT / 2), (x, middle - low * WAVE_HEIGHT / 2)],
                      fill=colour)


def spectrogram(samples: np.ndarray, rate: int) -> Image.Image:
    """Log-frequency spectrogram, 40 Hz at the bottom to the Nyquist limit at the top."""
    mono = samples.mean(axis=1)
    # Short sounds get a short window, so that their few milliseconds of detail still show.
    fitting = 2 ** np.floor(np.log2(max(1, len(mono) // 16)))
    size = int(np.clip(fitting, SHORTEST_WINDOW, LONGEST_WINDOW))
    hop = max(1, (len(mono) - size) // WIDTH) if len(mono) > size else 1
    padded = np.concatenate([mono, np.zeros(size * 2 + hop * WIDTH)])
    window = np.hanning(size)
    frames = np.stack([padded[i * hop:i * hop + size] * window for i in range(WIDTH)])
    power = 20 * np.log10(np.abs(np.fft.rfft(frames, axis=1)) + 1e-9)
    freqs = np.fft.rfftfreq(size, 1.0 / rate)
    rows = np.geomspace(40.0, rate / 2, SPECTRUM_HEIGHT)[::-1]
    bins = np.clip(np.searchsorted(freqs, rows), 0, len(freqs) - 1)
    level = power[:, bins].T - power.max()
    scaled = np.clip(1.0 - level / FLOOR_DB, 0.0, 1.0)
    rgb = np.stack([scaled ** 0.6 * 255, scaled ** 1.5 * 220, (1 - scaled) * scaled * 4 * 200], -1)
    return Image.fromarray(rgb.astype(np.uint8), "RGB")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sounds", type=Path, nargs="+")
    parser.add_argument("-o", "--output", type=Path, default=Path("sounds.png"))
    options = parser.parse_args()

    band = LABEL_HEIGHT + WAVE_HEIGHT + SPECTRUM_HEIGHT
    sheet = Image.new("RGB", (WIDTH, band * len(options.sounds)), BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    for index, path in enumerate(options.sounds):
        samples, rate = decode(path)
        seconds = len(samples) / rate
        shown = samples[: int(MAX_SECONDS * rate)]
        top = index * band
        peak = 20 * np.log10(np.abs(samples).max() + 1e-12)
        draw.text((4, top + 2), f"{path.name}  {seconds:.2f} s  peak {peak:.1f} dBFS", fill=TEXT)
        waveform(shown, draw, top + LABEL_HEIGHT)
        sheet.paste(spectrogram(shown, rate), (0, top + LABEL_HEIGHT + WAVE_HEIGHT))
    sheet.save(options.output)
    print(f"wrote {options.output}")


if __name__ == "__main__":
    main()
