"""Notes land on the right pitches and times: degrees and chords in a key, and the styles' notes
inside the chord they play."""

import unittest

from bake_support import FANFARE, ContentCase
from baker.stages.audio.arrange import STYLES, arrange
from baker.stages.audio.theory import Key
from baker.stages.audio.tune import read

NOTES = [
    # key, degree, octave, MIDI note
    ("C major", "1", 4, 60),
    ("G major", "1", 4, 67),
    ("G major", "7", 4, 78),
    ("C major", "b7", 4, 70),
    ("A minor", "3", 4, 72),
    ("D dorian", "6", 4, 71),
    ("Eb major", "5'", 4, 82),
    ("F major", "1,", 5, 65),
]

CHORDS = [
    # key, symbol, root pitch class, intervals
    ("C major", "V7", 7, (0, 4, 7, 10)),
    ("C major", "ii", 2, (0, 3, 7)),
    ("C major", "bVII", 10, (0, 4, 7)),
    ("C major", "vii°", 11, (0, 3, 6)),
    ("A minor", "VI", 5, (0, 4, 7)),
    ("G major", "IVmaj7", 0, (0, 4, 7, 11)),
    ("D major", "Vsus4", 9, (0, 5, 7)),
]


class TheoryTest(unittest.TestCase):
    def test_degrees_and_chords(self):
        for key, degree, octave, midi in NOTES:
            with self.subTest(key=key, degree=degree):
                self.assertEqual(Key(key).note(degree, octave), midi)
        for key, symbol, root, intervals in CHORDS:
            with self.subTest(key=key, chord=symbol):
                self.assertEqual(Key(key).chord(symbol), (root, intervals))


class ArrangeTest(ContentCase):
    def test_every_style_keeps_to_its_chord_in_three_four(self):
        waltz = FANFARE.replace("4/4", "3/4").replace("chords  I", "chords  I V | IV").replace(
            "melody  1:q 3 5 1'", "melody  1:q 3 5 | 1:h. ")
        for style in STYLES:
            with self.subTest(style):
                source = waltz.replace("style strum", f"style {style}")
                tune = read(self.write("audio/jingles/waltz.tune", source))
                bounds = [(0.0, 1.5, {0, 4, 7}), (1.5, 3.0, {7, 11, 2}), (3.0, 6.0, {5, 9, 0})]
                for note in arrange(tune)["harmony"]:
                    start, end, tones = next(b for b in bounds if b[0] <= note.start < b[1])
                    self.assertIn(note.pitch % 12, tones)
                    if not style.startswith("arp"):  # arpeggios ring on by design
                        self.assertLessEqual(note.start + note.length, end + 1e-9)

    def test_melody_holds_and_rests(self):
        tune = read(self.write("audio/jingles/fanfare.tune",
                               FANFARE.replace("melody  1:q 3 5 1'", "melody  1:e - - r - 5 3:q")))
        melody = [(note.pitch, note.start, note.length) for note in arrange(tune)["melody"]]
        self.assertEqual(melody, [(60, 0.0, 1.5), (67, 2.5, 0.5), (64, 3.0, 1.0)])
