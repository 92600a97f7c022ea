"""Reads a baked sound back into float samples, through the same decoders a player would use."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .pcm import FULL_SCALE

DECODERS = {
    ".mp3": lambda source, target: ["lame", "--quiet", "--decode", str(source), str(target)],
    ".ogg": lambda source, target: ["oggdec", "--quiet", "-o", str(target), str(source)],
}


def read_wav(path: Path) -> tuple[np.ndarray, int]:
    with wave.open(str(path), "rb") as stream:
        channels, rate = stream.getnchannels(), stream.getframerate()
        pcm = np.frombuffer(stream.readframes(stream.getnframes()), dtype="<i2")
    return pcm.reshape(-1, channels).astype(np.float64) / FULL_SCALE, rate


def decode(path: Path) -> tuple[np.ndarray, int]:
    """Samples shaped (frames, channels) in -1..1, and the sample rate."""
    suffix = path.suffix.lower()
    if suffix == ".wav":
        return read_wav(path)
    with tempfile.TemporaryDirectory(prefix="bake-decode-") as scratch:
        target = Path(scratch, "decoded.wav")
        subprocess.run(DECODERS[suffix](path, target), check=True, capture_output=True)
        return read_wav(target)
