"""The measuring run end to end, on a scratch copy of the tables and a stand-in driver whose games
follow a known rule (fake_drive.py)."""

import contextlib
import io
import json
import shutil
import tempfile
import unittest
from pathlib import Path

import levels_support  # noqa: F401

import aims
import measure
import tables

FAKE_DRIVE = Path(__file__).resolve().parent / "fake_drive.py"
GAMES = 25


def scratch_tables() -> tuple[tempfile.TemporaryDirectory, Path]:
    """A scratch folder holding a copy of the four level tables."""
    folder = tempfile.TemporaryDirectory()
    xml = Path(folder.name) / "xml"
    shutil.copytree(tables.TABLES, xml)
    return folder, xml


class Measure(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder, cls.xml = scratch_tables()
        cls.before = tables.read(cls.xml)
        cls.figures_file = Path(cls.folder.name) / "figures.json"
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed), contextlib.redirect_stderr(io.StringIO()):
            measure.main([str(FAKE_DRIVE), "--levels", "1-5", "--games", str(GAMES), "--jobs", "3",
                          "--tables", str(cls.xml), "--figures", str(cls.figures_file)])
        cls.summary = printed.getvalue()
        cls.after = tables.read(cls.xml)
        cls.figures = {level["level"]: level for level in json.loads(cls.figures_file.read_text())["levels"]}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_shots_set_let_careful_win_as_often_as_it_aims_and_casual_about_its_aim(self):
        for number in (1, 2, 5):
            with self.subTest(level=number):
                level = self.after[number]
                self.assertGreaterEqual(level.target, 10 * number + 5, "casual needs five more than careful")
                self.assertLess(level.target, 10 * number + 15)
                found = self.figures[number]
                self.assertGreaterEqual(found["careful"]["rate"], aims.CAREFUL_RATE)
                self.assertAlmostEqual(found["casual"]["rate"], found["aim"], delta=0.15)

    def test_stars_rise_and_every_win_of_the_check_earns_one(self):
        for number in (1, 2, 4, 5):
            with self.subTest(level=number):
                one, two, three = self.after[number].stars
                self.assertLess(one, two)
                self.assertLess(two, three)
                careful = self.figures[number]["careful"]
                self.assertEqual(careful["starless"], 0)
                self.assertGreater(careful["threeStars"], 0)

    def test_a_level_careful_cannot_win_keeps_its_shots_and_is_named(self):
        self.assertEqual(self.after[3].target, self.before[3].target)
        self.assertEqual(self.after[3].stars, self.before[3].stars)
        self.assertIn("level 3: careful cannot win it within 250 shots", self.summary)
        self.assertIn("level 3: careful lost", self.summary)

    def test_a_broken_rule_is_named_with_its_level(self):
        self.assertIn("level 4: ", self.summary)
        broken = "autoplay: rules of play broken: a bubble hangs from nothing"
        self.assertIn(f"casual: 1 game ended in an error, the first: {broken}", self.summary)

    def test_the_tables_keep_what_the_run_does_not_set(self):
        for number, level in self.before.items():
            with self.subTest(level=number):
                self.assertEqual(self.after[number].rows, level.rows)
                self.assertEqual(self.after[number].note, level.note)
                self.assertEqual(self.after[number].balls, level.balls)


if __name__ == "__main__":
    unittest.main()
