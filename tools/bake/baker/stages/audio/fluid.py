"""Renders a MIDI file with FluidSynth and the General MIDI sound font."""

import shutil
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from ...errors import BakeError
from .pcm import SAMPLE_RATE

# The fuller stereo font first (fluid-soundfont-gm), then the smaller mono one
# (fluidr3mono-gm-soundfont), then whatever the system names as its General MIDI font.
SOUND_FONTS = (
    Path("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
    Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"),
    Path("/usr/share/sounds/sf2/default-GM.sf2"),
    Path("/usr/share/sounds/sf3/default-GM.sf3"),
)
# FluidSynth's own gain; its float output does not clip, and the level is set afterwards.
SYNTH_GAIN = 0.4
SETTINGS = (
    "synth.reverb.active=1",
    "synth.chorus.active=1",
    "synth.cpu-cores=1",
)


def sound_font() -> Path | None:
    return next((font for font in SOUND_FONTS if font.exists()), None)


def font_stamp() -> tuple:
    """The sound font's identity for the bake key: its path, size and time (reading 140 MB for
    a digest on every bake would cost more than the check saves)."""
    font = sound_font()
    if font is None:
        return ()
    stat = font.stat()
    return (str(font), stat.st_size, int(stat.st_mtime))


def render(midi: bytes, seconds: float, source: Path) -> np.ndarray:
    """Stereo float samples, exactly `seconds` long (FluidSynth stops near the end of the file)."""
    font = sound_font()
    if font is None:
        reason = "no General MIDI sound font (fluid-soundfont-gm or fluidr3mono-gm-soundfont)"
        raise BakeError(source, reason)
    if shutil.which("fluidsynth") is None:
        raise BakeError(source, "fluidsynth is not installed")
    with tempfile.TemporaryDirectory(prefix="bake-tune-") as scratch:
        midi_path, raw_path = Path(scratch, "tune.mid"), Path(scratch, "tune.raw")
        midi_path.write_bytes(midi)
        command = ["fluidsynth", "-q", "-n", "-i", "-g", str(SYNTH_GAIN), "-r", str(SAMPLE_RATE),
                   "-T", "raw", "-O", "float", "-F", str(raw_path)]
        for setting in SETTINGS:
            command += ["-o", setting]
        result = subprocess.run(command + [str(font), str(midi_path)], capture_output=True)
        if result.returncode != 0 or not raw_path.exists():
            reason = result.stderr.decode(errors="replace").strip() or "no output"
            raise BakeError(source, f"fluidsynth failed: {reason}")
        samples = np.fromfile(raw_path, dtype="<f4").reshape(-1, 2).astype(np.float64)
    frames = round(seconds * SAMPLE_RATE)
    if len(samples) < frames:
        samples = np.concatenate([samples, np.zeros((frames - len(samples), 2))])
    return samples[:frames]
