"""The structural rules on small levels that each break one of them."""

import unittest

import levels_support  # noqa: F401
import rules
from tables import COLLECT_WATER, Extra, Level

GOOD = ["111222333444", "1A122233344", "000R2233000"]


def level(rows=GOOD, number=100, game_type=1, extras=()):
    return Level(number=number, game_type=game_type, target=20, rows=list(rows), extras=list(extras))


class RulesTest(unittest.TestCase):
    def test_a_sound_level_has_no_problems(self):
        self.assertEqual(rules.problems(level()), [])
        self.assertEqual(rules.problems(level(number=300, extras=[Extra(1, 1, "ice"), Extra(0, 0, "double2")])), [])

    def test_each_broken_rule_is_found(self):
        cases = {
            "hang from nothing": level(rows=["111222333444", "1A122233344", "000000000000", "000011000000"]),
            "holds more than 11": level(rows=["111222333444", "1A1222333441"]),
            "unknown code": level(rows=["111222333444", "1A1222333X4"]),
            "without birds": level(rows=["111222333444"]),
            "without a full top row": level(rows=["111202333444"], game_type=COLLECT_WATER),
            "without six slots": level(rows=["111222333444", "R11222333A4"]),
            "before its card": level(number=50),
            "not on a cell that carries it": level(extras=[Extra(1, 1, "bat")]),
        }
        for expected, broken in cases.items():
            with self.subTest(expected):
                self.assertTrue(any(expected in p for p in rules.problems(broken)), rules.problems(broken))

    def test_extras_and_their_carriers(self):
        for code, extra, carried in [("1", "double1", False), ("1", "double3", True), ("A", "spirit", True),
                                     ("A", "double2", False), ("K", "cloud", False), ("2", "lock_open", True),
                                     ("1", "double", False)]:
            with self.subTest(code=code, extra=extra):
                self.assertEqual(rules.elements.can_carry(code, extra), carried)

    def test_the_table_wants_every_level_and_no_two_hard_in_a_row(self):
        table = {n: level(number=n) for n in range(61, 401)}
        table[70].hard = table[71].hard = True
        found = rules.table_problems(table)
        self.assertIn("level 1 is missing", found)
        self.assertIn("levels 70 and 71 are both hard", found)


if __name__ == "__main__":
    unittest.main()
