"""Shots and stars chosen from the games the bots played, and the aims they are chosen for."""

import unittest

import levels_support  # noqa: F401

import aims
import settle
import tables


class ShotsForRate(unittest.TestCase):
    def test_the_fewest_shots_that_win_the_share_asked(self):
        cases = [  # needed, rate, shots
            ([10, 20, 30, 40], 0.5, 20),
            ([10, 20, 30, 40], 0.51, 30),
            ([40, 10, 30, 20], 1.0, 40),
            ([10, None, 30, None], 0.5, 30),
            ([10, None, 30, None], 0.75, None),
            ([None, None], 0.1, None),
            ([], 0.5, None),
        ]
        for needed, rate, shots in cases:
            with self.subTest(needed=needed, rate=rate):
                self.assertEqual(settle.shots_for_rate(needed, rate), shots)

    def test_a_rate_that_is_a_whole_share_of_the_games_is_met_exactly(self):
        needed = list(range(1, 101))
        self.assertEqual(settle.shots_for_rate(needed, 0.92), 92)
        self.assertEqual(settle.shots_for_rate(needed[:25], 0.92), 23)


class Target(unittest.TestCase):
    def test_enough_for_both_bots_within_the_range(self):
        low, high = settle.TARGET_RANGE
        cases = [((30, 40), 40), ((45, 40), 45), ((2, 3), low), ((30, None), high), ((high + 5, 10), high)]
        for (careful, casual), shots in cases:
            with self.subTest(careful=careful, casual=casual):
                self.assertEqual(settle.target(careful, casual), shots)

    def test_a_level_careful_cannot_win_in_the_most_shots_is_unfit(self):
        high = settle.TARGET_RANGE[1]
        self.assertEqual([settle.fits(n) for n in (10, high, high + 1, None)], [True, True, False, False])

    def test_a_level_won_at_a_touch_in_the_median_game_is_too_easy(self):
        fewest = settle.FEWEST_SHOTS
        cases = [  # careful's needed shots, too easy
            ([2, 3, 4, 30, 40], True),
            ([2, 3, fewest, 30, 40], False),
            ([2, 3, None, None], True),
            ([2, None, None, None], False),
            ([], False),
        ]
        for needed, easy in cases:
            with self.subTest(needed=needed):
                self.assertEqual(settle.too_easy(needed), easy)


class Stars(unittest.TestCase):
    def test_one_star_below_every_win_three_at_the_best_quarter(self):
        scores = [1200, 1500, 900, 2000, 1700, 1100, 1300, 1800]
        one, two, three = settle.stars(scores)
        self.assertLess(one, min(scores))
        self.assertEqual(sum(score >= three for score in scores), 2)
        self.assertLess(one, two)
        self.assertLess(two, three)
        self.assertTrue(all(score % settle.SCORE_STEP == 0 for score in (one, two, three)))

    def test_always_rising_even_when_the_wins_score_alike(self):
        for scores in ([10], [40, 40, 40], [15]):
            with self.subTest(scores=scores):
                one, two, three = settle.stars(scores)
                self.assertTrue(0 < one < two < three, (one, two, three))
                self.assertLessEqual(one, min(scores))

    def test_one_star_below_the_other_bots_lowest_win_too(self):
        one, _, three = settle.stars([1000, 1200, 1400, 1600], [400, 2000])
        self.assertLess(one, 400)
        self.assertEqual(three, settle.stars([1000, 1200, 1400, 1600])[2])

    def test_no_stars_without_a_win(self):
        self.assertIsNone(settle.stars([]))


class CasualRate(unittest.TestCase):
    def test_falls_through_the_chapters_lower_when_hard_higher_after(self):
        def level(number, hard=False):
            return tables.Level(number=number, hard=hard)

        cases = [  # level, before, rate
            (level(5), level(4), 0.90),
            (level(20, hard=True), level(19), 0.90),
            (level(21), level(20), 0.85),
            (level(40, hard=True), level(39), 0.50),
            (level(41), level(40, hard=True), 0.90),
            (level(400), level(399), 0.55),
            (level(399, hard=True), level(398), 0.25),
            (level(400), level(399, hard=True), 0.65),
        ]
        for this, before, rate in cases:
            with self.subTest(level=this.number, hard=this.hard, before_hard=before.hard):
                self.assertAlmostEqual(aims.casual_rate(this, before), rate)
        self.assertGreater(aims.casual_rate(level(200), None), aims.casual_rate(level(240), None))


if __name__ == "__main__":
    unittest.main()
