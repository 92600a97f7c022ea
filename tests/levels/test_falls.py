"""How much of a bird level one clear brings down, on small boards."""

import unittest

import levels_support  # noqa: F401
import falls
from tables import COLLECT_WATER, Level


def level(rows, game_type=1):
    return Level(number=100, game_type=game_type, target=20, rows=list(rows))


# A red neck under the top row holds every bird: one red ball brings them all down.
NECK = ["000022220000", "00001100000", "000333333000", "00A3333B300"]
# Each bird hangs from its own column of another colour: no one clear frees more than half.
COLUMNS = ["111122223333", "1A11222B333", "11110000333C", "0000000000D"]
# The same neck, sealed from below by a full row: no ball reaches the red pair.
SEALED = ["222222222222", "21122222222", "222222222222", "2A222222B22", "444455556666"]


class FallsTest(unittest.TestCase):
    def test_one_clear_that_frees_most_birds_falls_at_a_touch(self):
        cases = [  # rows, goal, largest share, falls at a touch
            (NECK, 1, 1.0, True),
            (COLUMNS, 1, 0.5, False),
            (SEALED, 1, 0.0, False),
            (NECK, COLLECT_WATER, 1.0, False),
        ]
        for rows, goal, share, falls_now in cases:
            with self.subTest(rows=rows, goal=goal):
                self.assertAlmostEqual(falls.largest_share(level(rows, goal)), share)
                self.assertEqual(falls.falls_at_a_touch(level(rows, goal)), falls_now)


if __name__ == "__main__":
    unittest.main()
