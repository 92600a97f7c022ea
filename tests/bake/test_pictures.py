"""The picture and font stages on scratch recipes: what they make, that they make it once, and
that a mistake in a recipe stops the bake naming the file and the line."""

import plistlib
import subprocess
import sys

from PIL import Image

from bake_support import REPOSITORY, ContentCase

HEADER = ("from baker.stages.pictures.declare import picture, sheet\n"
          "from baker.stages.pictures.art import Art, el\n"
          "dot = Art(el('circle', r=20, fill='#f0384a'), 44, 44)\n")
GOOD = HEADER + ("picture('dot.png', dot)\n"
                 "sheet('Dots.plist', {'a.png': dot, 'b.png': dot.framed(60, 30)})\n")
FONT = ("from baker.stages.fonts.declare import Style, bitmap_font\n"
        "bitmap_font('fonts/n.fnt', '12 f', 40, Style(outline=('#4a2512', 4)), drawn_as={'f': ('\\u221e', 1.3)})\n")

BROKEN_PICTURES = [
    # (what is wrong, the last line of the recipe, words the reason must hold)
    ("a picture that is not a PNG", "picture('dot.jpg', dot)", "line 4: ValueError: a picture is written as .png"),
    ("a path out of the assets", "picture('../dot.png', dot)", "'../dot.png' is not a path inside the assets"),
    ("a sheet without frames", "sheet('Empty.plist', {})", "line 4: ValueError: Empty.plist has no frames"),
    ("a drawing that is not one", "picture('x.png', '<circle/>')", "is drawn from an Art, not str"),
    ("SVG that is not well-formed", "picture('x.png', Art('<g>', 10, 10))", "not well-formed SVG"),
    ("no size", "picture('x.png', Art('', 0, 10))", "line 4: ValueError: a picture needs a positive size"),
    ("a recipe that does not parse", "picture('x.png', dot", "line 4: '(' was never closed"),
    ("an unknown kit colour", "from kit import button\nbutton('pink')",
     "line 5: ValueError: unknown button colour 'pink'; one of green, orange, blue, red"),
    ("a sheet larger than a texture", "sheet('Big.plist', {'a.png': Art('', 5000, 10)})",
     "Big.plist: a picture is larger than the largest texture"),
]

BROKEN_FONTS = [
    ("a font that is not .fnt", "bitmap_font('fonts/n.txt', '1', 40, Style())", "line 2: ValueError: a bitmap font is written as .fnt"),
    ("a character listed twice", "bitmap_font('fonts/n.fnt', '11', 40, Style())", "lists a character twice"),
    ("a stand-in for a character not listed", "bitmap_font('fonts/n.fnt', '1', 40, Style(), drawn_as={'f': ('2', 1)})",
     "draws 'f' as another character but does not list it"),
    ("a character Dosis lacks", "bitmap_font('fonts/n.fnt', '1\\u4e00', 40, Style())", "Dosis has no drawing of U+4E00"),
]


def picture_size(path):
    with Image.open(path) as image:
        return image.size


class PictureStageTest(ContentCase):
    def test_pictures_sheets_and_fonts_are_baked_once(self):
        self.write("pictures/dots.py", GOOD)
        self.write("fonts/numbers.py", FONT)
        first = self.bake()
        self.assertEqual(first.errors, [])
        self.assertEqual(sorted(first.baked), ["Dots.plist", "Dots.png", "dot.png", "fonts/COCON.OTF",
                                               "fonts/n.fnt", "fonts/n.png"])
        self.assertEqual(picture_size(self.assets / "dot.png"), (44, 44))
        self.assertEqual(self.bake().baked, [])

        frames = plistlib.loads((self.assets / "Dots.plist").read_bytes())["frames"]
        self.assertEqual((frames["b.png"]["width"], frames["b.png"]["height"]), (60, 30))
        font = (self.assets / "fonts/n.fnt").read_text()
        self.assertIn("picture n.png", font)
        self.assertIn("glyph U+0066 ", font)

    def test_a_changed_recipe_rebakes_its_own_items_only(self):
        recipe = self.write("pictures/dots.py", GOOD)
        self.write("fonts/numbers.py", FONT)
        self.bake()
        recipe.write_text(GOOD.replace("picture('dot.png', dot)", "picture('dot.png', dot.framed(50, 50))"))
        self.assertEqual(sorted(self.bake().baked), ["Dots.plist", "Dots.png", "dot.png"])
        self.assertEqual(picture_size(self.assets / "dot.png"), (50, 50))


class BrokenRecipeTest(ContentCase):
    def test_a_broken_picture_recipe_stops_the_bake_naming_it(self):
        self.content.mkdir(parents=True)
        (self.content / "kit").symlink_to(REPOSITORY / "content" / "kit")
        for what, line, reason in BROKEN_PICTURES:
            with self.subTest(what):
                path = self.write("pictures/broken.py", HEADER + line + "\n")
                [error] = self.bake().errors
                self.assertEqual(error.file, str(path))
                self.assertIn(reason, error.reason)
                self.assertFalse((self.assets / "x.png").exists())

    def test_a_broken_font_recipe_stops_the_bake_naming_it(self):
        for what, line, reason in BROKEN_FONTS:
            with self.subTest(what):
                path = self.write("fonts/broken.py", "from baker.stages.fonts.declare import Style, bitmap_font\n" + line + "\n")
                [error] = self.bake().errors
                self.assertEqual(error.file, str(path))
                self.assertIn(reason, error.reason)

    def test_a_missing_renderer_stops_the_bake_naming_the_recipe(self):
        path = self.write("pictures/dots.py", GOOD)
        result = subprocess.run(
            [sys.executable, str(REPOSITORY / "tools/bake/bake.py"), "--content", str(self.content),
             "--out", str(self.assets)], capture_output=True, text=True, env={"PATH": ""})
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{path}: line 4: dot.png: rsvg-convert is not installed", result.stderr)
