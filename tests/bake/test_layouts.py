"""The layout, particle, shader and table stages on scratch content: what they write, and that a
mistake in a source stops the bake naming the file, the line and the node. And the popup motions,
fitted to the frame ranges screens play."""

import json
import plistlib
import sys
import unittest

from bake_support import REPOSITORY, ContentCase

sys.path.insert(0, str(REPOSITORY / "content"))
import motions  # noqa: E402

PICTURES = """
from baker.stages.pictures.declare import picture, sheet
from baker.stages.pictures.art import Art, el
dot = Art(el('circle', r=20, fill='#f0384a'), 44, 44)
picture('CSBs/Common/board.png', dot)
picture('Plists/spark.png', dot)
sheet('Popup.plist', {'close.png': dot, 'tag.png': dot})
"""

POPUP = """
from layouts.kit import *
import motions

layout("CSBs/Shop.csb", sheets=["Popup.plist"], root=screen(
    board("stepmain_1", "CSBs/Common/board.png", frames=motions.popup(open=(0, 30), close=(60, 82)), children=[
        close_button("Button_1", "close.png", at=(560, 820), tag=7),
        price_tag("Tag_1", "tag.png", at=(200, 100), size=(44, 44), font="fonts/n.fnt", amount="35"),
        node("particles", "Sparkle", file="Plists/spark.plist"),
        node("sprite", "Blink", picture="close.png", frames={"visible": [key(0, False), key(40, True)]}),
    ])))
"""

FONT = """
from baker.stages.fonts.declare import DIGITS, Style, bitmap_font
bitmap_font("fonts/n.fnt", DIGITS, 40, Style())
"""

SPARK = """
# a burst of sparks
texture       spark.png
maxParticles  30
life          0.6 ~0.2
startColor    #ffd92e
endColor      1 0.5 0 0 ~0 0.1 0.1 0
gravity       0 -300
blend         additive
"""

BROKEN_LAYOUTS = [
    # (what is wrong, the node of the source, words the reason must hold)
    ("an unknown node type", 'node("slider", "Slider_1")', "line 4: CSBs/Broken.csb: node 'Slider_1': unknown type 'slider'"),
    ("a missing picture", 'node("sprite", "Sprite_1", picture="gone.png")',
     "line 4: CSBs/Broken.csb: node 'Sprite_1': the picture gone.png is not baked"),
    ("a missing picture in a key", 'node("sprite", "S", picture="close.png", frames={"picture": [key(0, "gone.png")]})',
     "node 'S': the picture gone.png is not baked"),
    ("a key past the timeline", 'node("sprite", "S", picture="close.png", frames=motions.popup(open=(0, 130)))',
     "line 4: CSBs/Broken.csb: node 'S': scale: a key at frame 104 is past the timeline's end, 90"),
    ("two keys at one frame", 'node("node", "N", frames={"opacity": [key(5, 0), key(5, 255)]})',
     "node 'N': opacity: two keys at frame 5"),
    ("a frame that is not whole", 'node("node", "N", frames={"rotation": [key(2.5, 90)]})',
     "node 'N': rotation: a key's frame is a whole number from 0, not 2.5"),
    ("an unknown ease", 'node("node", "N", frames={"rotation": [key(0, 0, "wobble"), key(9, 90)]})',
     "node 'N': rotation: unknown ease 'wobble'"),
    ("a property that cannot be keyed", 'node("node", "N", frames={"skew": [key(0, 0)]})', "'skew' cannot be keyed"),
    ("a closing before the opening ends", 'node("node", "N", frames=motions.popup(open=(0, 30), close=(20, 40)))',
     "line 4: ValueError: a popup closes from frame 20, before its opening ends at 30"),
    ("a motion range backwards", 'node("node", "N", frames=motions.popup(open=(30, 0)))',
     "ValueError: a popup's open range is two whole frames"),
    ("a missing font", 'node("bitmapText", "BitmapFontLabel_1", font="fonts/gone.fnt", text="1")',
     "node 'BitmapFontLabel_1': font fonts/gone.fnt is not baked"),
    ("a length that is no frame count", 'node("node", "N")', "the timeline's length is a whole number of frames, not 'long'"),
    ("a layout that nests itself", 'node("nested", "Inner", file="CSBs/Broken.csb")',
     "node 'Inner': nests CSBs/Broken.csb, which holds CSBs/Broken.csb"),
]

BROKEN_PARTICLES = [
    ("an unknown key", "texture spark.png\nmaxParticles 5\nlife 1\nwobble 3\n", "line 4: wobble: unknown key 'wobble'"),
    ("a required key missing", "texture spark.png\nlife 1\n", "lacks maxParticles"),
    ("a colour of three numbers", "texture spark.png\nmaxParticles 5\nlife 1\nstartColor 1 1 1\n",
     "line 4: startColor: a colour is four numbers"),
    ("an unknown mode", "texture spark.png\nmaxParticles 5\nlife 1\nmode spiral\n", "mode: is one of gravity, radius"),
    ("a texture nothing bakes", "texture gone.png\nmaxParticles 5\nlife 1\n", "texture: the picture Plists/gone.png is not baked"),
    ("a negative duration", "texture spark.png\nmaxParticles 5\nlife 1\nduration -2\n", "duration: seconds, or -1 for ever"),
]


class LayoutCase(ContentCase):
    def setUp(self):
        super().setUp()
        self.content.mkdir(parents=True)
        (self.content / "layouts").mkdir()
        for shared in ("layouts/__init__.py", "layouts/kit", "motions"):
            (self.content / shared).symlink_to(REPOSITORY / "content" / shared)
        self.write("pictures/popup.py", PICTURES)
        self.write("particles/Plists/spark.particle", SPARK)
        self.write("fonts/numbers.py", FONT)


class LayoutStageTest(LayoutCase):
    def test_a_popup_is_baked_with_its_names_pictures_and_motion(self):
        self.write("layouts/shop.py", POPUP)
        report = self.bake()
        self.assertEqual(report.errors, [])
        shop = json.loads((self.assets / "CSBs/Shop.csb").read_text())
        self.assertEqual(shop["sheets"], ["Popup.plist"])
        panel = shop["root"]["children"][0]
        self.assertEqual((panel["name"], panel["type"], panel["size"]), ("Panel_1", "panel", [800, 1280]))
        board = panel["children"][0]
        close, tag, sparkle, blink = board["children"]
        self.assertEqual((close["type"], close["normal"], close["tag"], close["zoomOnPress"]), ("button", "close.png", 7, True))
        self.assertEqual(tag["children"][0], {"type": "bitmapText", "name": "BitmapFontLabel_1", "font": "fonts/n.fnt",
                                              "text": "35", "align": "center", "position": [22.0, 22.0]})
        self.assertEqual(sparkle["file"], "Plists/spark.plist")
        self.assertEqual(blink["frames"]["visible"], [{"frame": 0, "value": False}, {"frame": 40, "value": True}])
        scale = {key["frame"]: key["value"] for key in board["frames"]["scale"]}
        self.assertEqual((scale[30], scale[60], scale[82]), (1, 1, motions.END_SCALE))

        self.assertEqual(self.bake().baked, [])
        spark = plistlib.loads((self.assets / "Plists/spark.plist").read_bytes())
        self.assertEqual(spark["lifeVariance"], 0.2)
        self.assertEqual(spark["startColor"], [1, 0.851, 0.1804, 1])
        self.assertEqual(spark["endColorVariance"], [0, 0.1, 0.1, 0])
        self.assertEqual(spark["gravity"], [0, -300])

    def test_a_broken_layout_stops_the_bake_naming_the_file_line_and_node(self):
        for what, source, reason in BROKEN_LAYOUTS:
            with self.subTest(what):
                length = "'long'" if what.startswith("a length") else 90
                path = self.write("layouts/broken.py",
                                  "from layouts.kit import *\nimport motions\nlayout('CSBs/Broken.csb', length="
                                  f"{length}, sheets=['Popup.plist'], root=node('node', 'root',\n    {source}))\n")
                [error] = self.bake().errors
                self.assertEqual(error.file, str(path))
                self.assertIn(reason, error.reason)
                self.assertFalse((self.assets / "CSBs/Broken.csb").exists())

    def test_a_broken_particle_source_stops_the_bake_naming_the_file(self):
        for what, source, reason in BROKEN_PARTICLES:
            with self.subTest(what):
                path = self.write("particles/Plists/spark.particle", source)
                [error] = self.bake().errors
                self.assertEqual(error.file, str(path))
                self.assertIn(reason, error.reason)

    def test_shaders_and_tables_are_copied_when_well_formed(self):
        good_shader = "void main() { gl_FragColor = vec4(1.0); }\n"
        self.write("shaders/SeaEffect3.fsh", good_shader)
        self.write("tables/xml/PopDead.xml", "<levels><level id='1'/></levels>\n")
        self.write("tables/zn.plist", "<plist version='1.0'><dict><key>a</key><string>A</string></dict></plist>\n")
        self.assertEqual(self.bake().errors, [])
        self.assertEqual((self.assets / "SeaEffect3.fsh").read_text(), good_shader)
        self.assertTrue((self.assets / "xml/PopDead.xml").exists() and (self.assets / "zn.plist").exists())
        broken = [
            ("shaders/SeaEffect3.fsh", "uniform float u_time;\n", "has no 'void main()'"),
            ("tables/xml/PopDead.xml", "<levels>\n<level id='1'>\n</levels>\n", "line 3: not well-formed XML"),
            ("tables/zn.plist", "<dict><key>a</key></dict>\n", "a property list's root is <plist>, not <dict>"),
            ("tables/zn.plist", "<plist><dict><key>a</key><integer>x</integer></dict></plist>\n", "not a property list"),
        ]
        for relative, text, reason in broken:
            with self.subTest(relative, text=text):
                path = self.write(relative, text)
                [error] = self.bake().errors
                self.assertEqual(error.file, str(path))
                self.assertIn(reason, error.reason)
                path.unlink()


class PopupMotionTest(unittest.TestCase):
    RANGES = [((0, 30), (60, 82)), ((0, 40), None), ((0, 50), (50, 75)), ((0, 20), (20, 45)), ((65, 80), (270, 300))]

    def test_it_overshoots_settles_and_closes_hidden_at_any_range(self):
        for opening, closing in self.RANGES:
            with self.subTest(open=opening, close=closing):
                keys = motions.popup(open=opening, close=closing)
                scale = {frame: value for frame, value, _ in keys["scale"]}
                opacity = {frame: value for frame, value, _ in keys["opacity"]}
                frames = [frame for frame, _, _ in keys["scale"]]
                self.assertEqual(frames, sorted(set(frames)))
                self.assertEqual((frames[0], scale[opening[1]], opacity[opening[0]]), (opening[0], 1, 0))
                self.assertGreater(max(v for f, v in scale.items() if f <= opening[1]), 1)
                if closing:
                    self.assertEqual((scale[closing[0]], opacity[closing[0]], opacity[closing[1]]), (1, 255, 0))
                    self.assertLess(scale[closing[1]], 1)
                    self.assertEqual(frames[-1], closing[1])


if __name__ == "__main__":
    unittest.main()
