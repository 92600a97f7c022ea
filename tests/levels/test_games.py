"""The games of a run read back from the driver's answers, whatever becomes of the driver."""

import json
import unittest

import levels_support  # noqa: F401

from games import Game, Run, parse

WON = {"ok": True, "won": True, "shots": 21, "swaps": 1, "score": 1450, "stars": 2, "stepsLeft": 4,
       "seconds": 60.5}
LOST = {**WON, "won": False, "stars": 0, "stepsLeft": 0}
OK = {"ok": True}


def out(*answers) -> str:
    return "".join(json.dumps(answer) + "\n" for answer in answers)


class Parse(unittest.TestCase):
    def test_a_run_gives_one_game_for_each_level_and_autoplay(self):
        run = Run(level=7, bot="careful", seed=5, games=2)
        self.assertEqual(run.commands(), ["until MainScene 60", "level 7", "autoplay careful 0", "level 7",
                                          "autoplay careful 1"])
        self.assertEqual(Run(7, "casual", 5, 1, goal=True).commands()[-1], "autoplay casual 0 goal")
        games = parse(run, out(OK, OK, WON, OK, LOST))
        self.assertEqual(games, [Game(True, 21, 1450, 2), Game(False, 21, 1450, 0)])

    def test_what_went_wrong_is_kept_with_the_game_it_spoilt(self):
        run = Run(level=7, bot="careful", seed=5, games=3)
        broken = {"ok": False, "error": "autoplay: the board stayed stuck for 60 s"}
        cases = [  # driver output, the errors of the three games
            (out(OK, OK, broken, OK, WON, OK, WON), [broken["error"], "", ""]),
            (out(OK, {"ok": False, "error": "level: N"}, broken, OK, WON),
             ["level: N", "", "the driver stopped"]),
            (out(OK, OK, WON) + "Segmentation fault\n", ["", "the driver stopped", "the driver stopped"]),
            ("", ["the driver stopped"] * 3),
        ]
        for driver_out, errors in cases:
            with self.subTest(errors=errors):
                games = parse(run, driver_out)
                self.assertEqual([game.error for game in games], errors)
                self.assertFalse(any(game.won for game in games if game.error))

    def test_a_game_that_never_started_spoils_every_game(self):
        games = parse(Run(1, "casual", 0, 2), out({"ok": False, "error": "until: no MainScene in 60 s"}))
        self.assertEqual(len(games), 2)
        self.assertTrue(all("no MainScene" in game.error for game in games))


if __name__ == "__main__":
    unittest.main()
