"""Shared by the baker's tests: the baker on the import path, and a scratch content tree."""

import shutil
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools" / "bake"))

from baker.runner import bake  # noqa: E402
from baker.stages import STAGES  # noqa: E402

JOBS = 4

CHIME = '''
from baker.stages.audio.synth import *


@effect("Sounds/chime.wav")
def chime():
    return note(hz(84), 0.3, "bell")


@effect("Sounds/thump.mp3")
def thump():
    return sine(glide(150, 50, 0.2), 0.2) * perc(0.2)
'''

FANFARE = '''
out     Sounds/fanfare.ogg
kind    jingle
tempo   160
meter   4/4
key     C major
form    A
part melody  trumpet  octave 4
part harmony brass    octave 4 style strum
part bass    tuba     octave 2 style root
section A
chords  I
melody  1:q 3 5 1'
'''


class ContentCase(unittest.TestCase):
    """Each test gets an empty content tree and asset folder of its own."""

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="bake-test-"))
        self.content = self.scratch / "content"
        self.assets = self.scratch / "assets"
        self.addCleanup(shutil.rmtree, self.scratch)

    def write(self, relative: str, text: str) -> Path:
        path = self.content / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))
        return path

    def bake(self, assets: Path | None = None):
        return bake(STAGES, self.content, assets or self.assets, JOBS)
