"""The board's pictures read from a baked sheet: a frame stored turned and trimmed comes back
upright, in its untrimmed size, where the game would draw it."""

import plistlib
import tempfile
import unittest
from pathlib import Path

from PIL import Image

import levels_support  # noqa: F401

from cells import DrawnCells, SheetCells, painter

RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def sheet(folder: Path) -> None:
    """A texture holding one 6 x 2 picture, red on its left half and blue on its right, stored
    turned a quarter anticlockwise (2 wide and 6 tall, red at the foot) and trimmed from 10 x 10,
    its centre 1 pixel right of and 2 above the untrimmed centre."""
    texture = Image.new("RGBA", (8, 8))
    texture.paste(BLUE, (1, 1, 3, 4))
    texture.paste(RED, (1, 4, 3, 7))
    texture.save(folder / "CellSprite.png")
    frame = {"x": 1, "y": 1, "width": 2, "height": 6, "rotated": True, "offsetX": 1.0, "offsetY": 2.0,
             "originalWidth": 10, "originalHeight": 10}
    plist = {"texture": "CellSprite.png", "frames": {"PopColor1.png": frame}}
    (folder / "CellSprite.plist").write_bytes(plistlib.dumps(plist))


class Sheet(unittest.TestCase):
    def test_a_turned_trimmed_frame_comes_back_upright_in_place(self):
        with tempfile.TemporaryDirectory() as folder:
            sheet(Path(folder))
            cells = painter(Path(folder))
        self.assertIsInstance(cells, SheetCells)
        frame = cells.frames["PopColor1.png"]
        self.assertEqual(frame.size, (10, 10))
        # 6 x 2 centred at (5 + 1, 5 - 2): x from 3 to 9, y from 2 to 4.
        self.assertEqual(frame.getpixel((3, 2)), RED)
        self.assertEqual(frame.getpixel((5, 3)), RED)
        self.assertEqual(frame.getpixel((6, 2)), BLUE)
        self.assertEqual(frame.getpixel((8, 3)), BLUE)
        for outside in ((2, 2), (9, 3), (5, 1), (5, 4)):
            self.assertEqual(frame.getpixel(outside)[3], 0, outside)

    def test_without_a_baked_sheet_the_cells_are_drawn(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertIsInstance(painter(Path(folder)), DrawnCells)
        self.assertIsInstance(painter(None), DrawnCells)


if __name__ == "__main__":
    unittest.main()
