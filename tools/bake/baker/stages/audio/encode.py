"""Writes a buffer in the format its file name says: .wav, .mp3 (LAME) or .ogg (oggenc)."""

import shutil
import subprocess
import wave
from pathlib import Path

import numpy as np

from ...errors import BakeError
from .decode import decode
from .pcm import SAMPLE_RATE, db_to_gain, peak_db, to_int16

MP3_KBPS = {1: 96, 2: 128}
OGG_QUALITY = 4
OGG_SERIAL = 1  # a fixed stream serial number keeps the bytes repeatable
# Lossy coding can overshoot a sharp attack by a dB or two. A sound that peaks near the ceiling is
# decoded after encoding, and if it passes the ceiling, encoded again that much quieter.
CEILING_DB = -1.0
OVERSHOOT_DB = 4.0  # quieter sounds than the ceiling less this cannot reach it
RETRY_MARGIN_DB = 0.5


def run_encoder(command: list[str], pcm: bytes, source: Path) -> None:
    if shutil.which(command[0]) is None:
        raise BakeError(source, f"{command[0]} is not installed")
    result = subprocess.run(command, input=pcm, capture_output=True)
    if result.returncode != 0:
        reason = result.stderr.decode(errors="replace").strip() or f"exit code {result.returncode}"
        raise BakeError(source, f"{command[0]} failed: {reason}")


def write_wav(path: Path, pcm: np.ndarray, channels: int) -> None:
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(pcm.tobytes())


def write(path: Path, samples: np.ndarray, source: Path) -> None:
    """Encodes float samples, shape (n,) or (n, 2), into `path`, never louder than the ceiling
    when decoded; `source` is named on failure."""
    encode(path, samples, source)
    if path.suffix.lower() == ".wav" or peak_db(samples) < CEILING_DB - OVERSHOOT_DB:
        return
    overshoot = peak_db(decode(path)[0]) - CEILING_DB
    if overshoot > 0:
        encode(path, samples * db_to_gain(-overshoot - RETRY_MARGIN_DB), source)
        if peak_db(decode(path)[0]) > CEILING_DB:
            reason = f"{path.name} clips when decoded, even {overshoot:.1f} dB quieter"
            raise BakeError(source, reason)


def encode(path: Path, samples: np.ndarray, source: Path) -> None:
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    pcm = to_int16(samples)
    partial = path.with_name(path.name + ".part")
    suffix = path.suffix.lower()
    if suffix == ".wav":
        write_wav(partial, pcm, channels)
    elif suffix == ".mp3":
        mode = "m" if channels == 1 else "j"
        run_encoder(
            ["lame", "--quiet", "-r", "-s", str(SAMPLE_RATE / 1000), "--bitwidth", "16",
             "--signed", "--little-endian", "-m", mode, "-b", str(MP3_KBPS[channels]),
             "--noreplaygain", "-", str(partial)],
            pcm.tobytes(), source)
    elif suffix == ".ogg":
        run_encoder(
            ["oggenc", "--quiet", "-r", "-B", "16", "-C", str(channels), "-R", str(SAMPLE_RATE),
             "--raw-endianness", "0", "-q", str(OGG_QUALITY), "--serial", str(OGG_SERIAL),
             "-o", str(partial), "-"],
            pcm.tobytes(), source)
    else:
        raise BakeError(source, f"cannot write '{path.name}': a sound is .wav, .mp3 or .ogg")
    partial.replace(path)
