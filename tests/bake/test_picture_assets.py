"""Every baked sheet and bitmap font holds together: frames and glyphs lie inside their pictures,
and every font has the characters the game sets in it."""

import os
import plistlib
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

import bake_support

ASSETS = Path(os.environ.get("QUINTARO_ASSETS", bake_support.REPOSITORY / "build" / "assets"))
DIGITS = "0123456789"

# The characters each font's labels show: percentages, scores, "%d/%d" goals, counts or "+",
# rewards such as "x3" and " 5:00" life times (the space pads the minutes), and the layouts' counters
# and "%02d:%02d" times; "f" is unlimited lives.
FONT_USES = {
    "fonts/loading.fnt": DIGITS + "%",
    "fonts/youxifengshu.fnt": DIGITS,
    "fonts/shoujishu.fnt": DIGITS + "/",
    "fonts/fontt.fnt": DIGITS,
    "fonts/daoju.fnt": DIGITS + "+",
    "fonts/guanka.fnt": DIGITS + " x+:",
    "CSBs/CommonRecouse/fonttt.fnt": DIGITS + " :/x+f",
    **{f"fonts/{name}.fnt": DIGITS for name in ("zi", "hong", "lan", "huang", "lv")},
}

# The frames the board's cells, covers, aim line and HUD are made of, and its pictures of their own
# (docs/content/board.md): the six colours, then every special whose picture follows the colour
# pattern, the cloud, the spirit's bubble for each colour and caged bird, and the two-layer shell
# for each hidden colour.
COLOUR_CODES = "123456"
BOARD_FRAMES = {
    "CellSprite.plist": [f"PopColor{code}.png" for code in COLOUR_CODES + "KNPRTbcesw" + "L"]
    + [f"JL_P{code}.png" for code in COLOUR_CODES + "ABCDEF"] + [f"s{code}.png" for code in "0" + COLOUR_CODES]
    + ["radial.png", "mogu.png", "qipao.png", "miaozhun.png", "spider.png", "colorBallBg.png", "VineBg.png",
       "BombBg.png", "obs_nail.png", "obs_ice.png", "lockC.png", "lockO.png", "JL_qiu.png", "bat.png"],
    "LineBall.plist": [f"LineBall{code}.png" for code in COLOUR_CODES] + ["LineBallSpecial.png"],
    # The level's HUD.
    "GameUI.plist": ["GameTop.png", "GameBottom.png", "PropBottom.png", "Lock.png", "NextBallBox.png",
                     "Next3BallBox.png", "Box3BallHeader.png", "moveNumber.png", "tenBall.png", "left10Tips.png",
                     "caiqiu.png", "bombText.png", "tunderText.png", "fireText.png", "JLText.png", "jinlingNPC.png"],
    "gameWord.plist": ["good.png", "nice.png", "wonderfull.png"],
}
BOARD_PICTURES = ["Ding.png", "shadom.png", "water.png", "birdIcon.png", "steak.png", "steak_huojian.png",
                  "fang.png", "circle3.png", "baizhur.png", "baozhuy.png", "baozhub.png",
                  "GameProgressBG.png", "GameProgress.png", "starNo.png", "ScoreStar.png", "changeBallButton.png",
                  "video3ball.png", "add3Ball.png", "daojuText1.png", "daojuText2.png",
                  "CSBs/SetResouce/GameSet.png", "CSBs/StepRecouse/stepClose.png", "target_add3.png"]
PRAISE_LARGEST = 2.4  # the praise pops to this scale in the middle of the screen
SCREEN_WIDTH = 800


def read_font(path: Path) -> tuple[str, dict[str, list[float]]]:
    picture, glyphs = "", {}
    for line in path.read_text().splitlines():
        words = line.split()
        if words and words[0] == "picture":
            picture = words[1]
        elif words and words[0] == "glyph":
            glyphs[chr(int(words[1][2:], 16))] = [float(value) for value in words[2:]]
    return picture, glyphs


def picture_size(path: Path) -> tuple[int, int]:
    with Image.open(path) as image:
        return image.size


class BakedPicturesTest(unittest.TestCase):
    def test_every_font_the_game_uses_has_its_characters(self):
        for name, characters in FONT_USES.items():
            with self.subTest(name):
                path = ASSETS / name
                self.assertTrue(path.exists(), f"{name} is not baked into {ASSETS}")
                picture, glyphs = read_font(path)
                width, height = picture_size(path.parent / picture)
                self.assertEqual([c for c in characters if c not in glyphs], [])
                for character, (x, y, w, h, *_) in glyphs.items():
                    self.assertTrue(0 <= x and 0 <= y and x + w <= width and y + h <= height, character)

    def test_the_lives_font_draws_f_as_wide_as_infinity(self):
        _, glyphs = read_font(ASSETS / "CSBs/CommonRecouse/fonttt.fnt")
        self.assertGreater(glyphs["f"][2], 1.5 * glyphs["0"][2])

    def test_every_sheet_frame_lies_inside_its_texture_apart_from_the_others(self):
        # Particle effects and tables are property lists too; a sheet is the one with frames.
        sheets = [path for path in sorted(ASSETS.rglob("*.plist")) if "frames" in plistlib.loads(path.read_bytes())]
        self.assertTrue(sheets, f"no sheet is baked into {ASSETS}")
        for path in sheets:
            with self.subTest(str(path.relative_to(ASSETS))):
                sheet = plistlib.loads(path.read_bytes())
                width, height = picture_size(path.parent / sheet["texture"])
                boxes = []
                for name, frame in sheet["frames"].items():
                    x, y, w, h = (frame[key] for key in ("x", "y", "width", "height"))
                    self.assertTrue(x >= 1 and y >= 1 and x + w < width and y + h < height, name)
                    boxes.append((x, y, x + w, y + h, name))
                for i, a in enumerate(boxes):
                    for b in boxes[i + 1:]:
                        apart = a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1]
                        self.assertTrue(apart, f"{a[4]} touches {b[4]}")

    def test_no_frame_is_named_in_two_sheets(self):
        # The frame cache keeps one frame for a name: the sheet loaded last would change the others.
        owners: dict[str, list[str]] = {}
        for path in sorted(ASSETS.rglob("*.plist")):
            sheet = plistlib.loads(path.read_bytes())
            for name in sheet.get("frames", {}) if isinstance(sheet, dict) else ():
                owners.setdefault(name, []).append(str(path.relative_to(ASSETS)))
        self.assertEqual({name: held for name, held in owners.items() if len(held) > 1}, {})

    def test_the_board_has_every_frame_and_picture_it_shows(self):
        for name, frames in BOARD_FRAMES.items():
            with self.subTest(name):
                held = plistlib.loads((ASSETS / name).read_bytes())["frames"]
                self.assertEqual([frame for frame in frames if frame not in held], [])
        self.assertEqual([name for name in BOARD_PICTURES if not (ASSETS / name).exists()], [])

    def test_the_praise_words_are_drawn_whole_and_fit_the_screen_at_their_largest(self):
        # A word that reaches its frame's edge is cut there: a descender's tail, a round capital's top.
        sheet = plistlib.loads((ASSETS / "gameWord.plist").read_bytes())
        with Image.open(ASSETS / sheet["texture"]) as image:
            alpha = np.asarray(image.convert("RGBA"))[..., 3]
        for name, frame in sheet["frames"].items():
            with self.subTest(name):
                x, y, w, h = (frame[key] for key in ("x", "y", "width", "height"))
                word = alpha[y:y + h, x:x + w]
                edges = np.concatenate([word[0], word[-1], word[:, 0], word[:, -1]])
                self.assertEqual(int(edges.max()), 0)
                self.assertLess(w * PRAISE_LARGEST, SCREEN_WIDTH * 0.8)


class BakedBackdropsTest(unittest.TestCase):
    def test_every_chapter_backdrop_covers_the_tallest_window_without_holes(self):
        for number in range(1, 9):
            with self.subTest(number):
                path = ASSETS / f"BG/BG{number}.png"
                self.assertTrue(path.exists(), f"{path.name} is not baked into {ASSETS}")
                with Image.open(path) as image:
                    width, height = image.size
                    self.assertGreaterEqual(height, 2 * width)
                    self.assertEqual(image.convert("RGBA").getextrema()[3][0], 255)
