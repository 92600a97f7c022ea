"""The baker's promises: it bakes what changed and nothing else, repeatably, and a mistake in a
source stops it, naming the file."""

import subprocess
import sys

from bake_support import CHIME, FANFARE, REPOSITORY, ContentCase

BROKEN_TUNES = [
    # (what is wrong, the line that replaces a good one, words the reason must hold)
    ("a bar too long", ("melody  1:q 3 5 1'", "melody  1:q 3 5 1' 3"), "lasts 5 beats"),
    ("an unknown instrument", ("trumpet", "kazoo"), "unknown instrument 'kazoo'"),
    ("a bad degree", ("melody  1:q 3 5 1'", "melody  1:q 3 9 1'"), "'9' is not a scale degree"),
    ("a bad chord", ("chords  I", "chords  IX"), "'IX' is not a chord"),
    ("no bass", ("part bass    tuba     octave 2 style root", ""), "missing: bass"),
    ("a short loop", ("kind    jingle", "kind    music"), "a tune lasts at least 30 s"),
    ("a loud part", ("octave 4\n", "octave 4 volume 300\n"), "volume is a whole number"),
    ("a note too high", ("melody  1:q 3 5 1'", "melody  1:q 3 5 7'''''"), "beyond the range"),
    ("no tempo", ("tempo   160", "tempo   fast"), "tempo is a number"),
]

BROKEN_RECIPE = "from baker.stages.audio.synth import *\n@effect('Sounds/{out}')\ndef x():\n    {body}\n"
BROKEN_EFFECTS = [
    # (what is wrong, the file made, the recipe's body, words the error must hold)
    ("a recipe that fails", "x.wav", "return sine(440, 0.1) * [1, 2]", "x: ValueError"),
    ("a silent recipe", "x.wav", "return silence(0.1)", "is silent"),
    ("a file that does not run", "x.wav", "return (", "cannot be loaded: SyntaxError"),
    ("a wrong format", "x.flac", "return sine(440, 0.1)", "a sound is .wav, .mp3 or .ogg"),
]


class RunnerTest(ContentCase):
    def test_bakes_everything_once_then_nothing(self):
        self.write("audio/effects/chime.py", CHIME)
        self.write("audio/jingles/fanfare.tune", FANFARE)
        first = self.bake()
        self.assertEqual(first.errors, [])
        outputs = ["Sounds/chime.wav", "Sounds/fanfare.ogg", "Sounds/thump.mp3"]
        self.assertEqual(sorted(first.baked), outputs)
        times = {out: (self.assets / out).stat().st_mtime_ns for out in outputs}

        second = self.bake()
        self.assertEqual((second.baked, second.current, second.errors), ([], 3, []))
        self.assertEqual(times, {out: (self.assets / out).stat().st_mtime_ns for out in outputs})

    def test_rebakes_only_what_changed_and_removes_what_went(self):
        recipes = self.write("audio/effects/chime.py", CHIME)
        tune = self.write("audio/jingles/fanfare.tune", FANFARE)
        self.bake()
        tune.write_text(tune.read_text().replace("tempo   160", "tempo   150"))
        self.assertEqual(self.bake().baked, ["Sounds/fanfare.ogg"])

        (self.assets / "Sounds/chime.wav").unlink()
        self.assertEqual(self.bake().baked, ["Sounds/chime.wav"])

        recipes.unlink()
        report = self.bake()
        self.assertEqual(report.removed, ["Sounds/chime.wav", "Sounds/thump.mp3"])
        self.assertFalse((self.assets / "Sounds/thump.mp3").exists())

    def test_same_sources_give_the_same_bytes(self):
        self.write("audio/effects/chime.py", CHIME)
        self.write("audio/jingles/fanfare.tune", FANFARE)
        other = self.scratch / "again"
        self.bake()
        self.bake(other)
        for out in ("Sounds/chime.wav", "Sounds/fanfare.ogg", "Sounds/thump.mp3"):
            self.assertEqual((self.assets / out).read_bytes(), (other / out).read_bytes(), out)

    def test_two_sources_may_not_make_one_file(self):
        self.write("audio/effects/chime.py", CHIME)
        self.write("audio/effects/again.py", CHIME)
        [error] = self.bake().errors
        self.assertIn("is also made from", error.reason)


class BrokenSourceTest(ContentCase):
    def test_a_broken_tune_stops_the_bake_naming_it(self):
        for what, (good, bad), reason in BROKEN_TUNES:
            with self.subTest(what):
                path = self.write("audio/jingles/fanfare.tune", FANFARE.replace(good, bad))
                [error] = self.bake().errors
                self.assertEqual(error.file, str(path))
                self.assertIn(reason, error.reason)

    def test_a_broken_recipe_stops_the_bake_naming_it(self):
        for what, out, body, reason in BROKEN_EFFECTS:
            with self.subTest(what):
                path = self.write("audio/effects/broken.py", BROKEN_RECIPE.format(out=out, body=body))
                [error] = self.bake().errors
                self.assertTrue(error.file.startswith(str(path)), error.file)
                self.assertIn(reason, str(error))
                self.assertFalse((self.assets / "Sounds" / out).exists())

    def test_the_command_fails_and_prints_the_file(self):
        path = self.write("audio/jingles/fanfare.tune", FANFARE.replace("C major", "H major"))
        result = subprocess.run(
            [sys.executable, str(REPOSITORY / "tools/bake/bake.py"), "--content", str(self.content),
             "--out", str(self.assets)], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{path}: line 6: 'H major' is not a key", result.stderr)

    def test_an_encoder_that_cannot_run_stops_the_bake(self):
        path = self.write("audio/effects/chime.py", CHIME)
        result = subprocess.run(
            [sys.executable, str(REPOSITORY / "tools/bake/bake.py"), "--content", str(self.content),
             "--out", str(self.assets)], capture_output=True, text=True, env={"PATH": ""})
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{path}: lame is not installed", result.stderr)
