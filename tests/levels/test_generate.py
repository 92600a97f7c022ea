"""The generator: the same draw for the same level and variant, draws that keep the rules, and a
plan that keeps its spacing (hard levels, motifs) around the made-by-hand levels."""

import unittest

import levels_support  # noqa: F401
import elements
import generate
import grid
import placing
import plan
import rules
from tables import COLLECT_WATER

# Early, water, hard, just after a hard one, featuring a new element, small boards of many colours,
# and the late tall boards.
SAMPLE = [31, 34, 44, 45, 62, 142, 151, 202, 222, 232, 243, 282, 296, 396, 400]


class GenerateTest(unittest.TestCase):
    def test_a_level_and_variant_always_give_the_same_draw(self):
        first, again, other = generate.level(57), generate.level(57), generate.level(57, 1)
        self.assertEqual((first.rows, first.extras), (again.rows, again.extras))
        self.assertNotEqual(first.rows, other.rows)

    def test_draws_keep_the_rules_and_the_plan(self):
        entries = generate._plan()
        for number in SAMPLE:
            with self.subTest(level=number):
                level = generate.level(number)
                entry = entries[number]
                self.assertEqual(rules.problems(level), [])
                self.assertEqual(level.hard, entry.hard)
                self.assertEqual(level.game_type == COLLECT_WATER, entry.water)
                colours = {elements.colour_of(c) for text in level.rows for c in text} - {None}
                self.assertEqual(len(colours), entry.colours)
                self.assertIn(entry.motif, level.note)
                self.assertTrue(all(isinstance(s, int) for s in level.stars), level.stars)
                self.assertLess(level.stars[0], level.stars[1])
                self.assertLess(level.stars[1], level.stars[2])

    def test_featured_elements_are_on_the_board(self):
        level = generate.level(142)  # the level after the ice card
        self.assertTrue(any(x.type == "ice" for x in level.extras))
        level = generate.level(62)  # the level after the turntable card
        self.assertIn("R", "".join(level.rows))
        level = generate.level(222)  # a tall board after the rotating rocket's card: in view at once
        rockets = [r for r, text in enumerate(level.rows) for c in text if c in "789a"]
        self.assertGreaterEqual(min(rockets), len(level.rows) - 1 - placing.SCREEN_ROWS)

    def test_birds_are_spread_over_the_board(self):
        level = generate.level(396)
        rows = [r for r, text in enumerate(level.rows) for c in text if c in "ABCDEF"]
        self.assertLess(min(rows), len(level.rows) / 2)

    def test_made_by_hand_levels_are_not_drawn(self):
        with self.assertRaises(ValueError):
            generate.level(41)

    def test_the_plan_spaces_hard_levels_and_motifs(self):
        entries = generate._plan()
        for n in range(2, 401):
            self.assertFalse(entries[n].hard and entries[n - 1].hard, n)
            if n not in plan.HAND_MADE:
                near = {entries[m].motif for m in range(max(1, n - 3), n)}
                self.assertNotIn(entries[n].motif, near, n)
        self.assertEqual({e.colours for e in entries.values()} - {3, 4, 5, 6}, set())


class MirrorTest(unittest.TestCase):
    def test_mirror_faces_the_other_wall(self):
        for slot, facing in [((0, 0), (0, 11)), ((1, 0), (1, 10)), ((3, 5), (3, 5)), ((2, 4), (2, 7))]:
            self.assertEqual(grid.mirror(slot), facing)


if __name__ == "__main__":
    unittest.main()
