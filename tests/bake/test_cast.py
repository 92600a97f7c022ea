"""The cast stage on scratch recipes: a rig is baked with its sheet, or into a picture sheet, each
part trimmed and still drawn where the recipe put it; a mistake in a rig stops the bake naming the
recipe, the line and the bone, slot or animation."""

import json
import plistlib

from bake_support import REPOSITORY, ContentCase

HEADER = """\
from baker.stages.cast.declare import armature, skeleton
from baker.stages.pictures.art import Art, el
# A dot drawn 30 points right of and 20 above its bone, in a box much larger than it.
dot = Art(el('circle', cx=30, cy=-20, r=10, fill='#f0384a'), 200, 200)
parts = {'t/dot.png': dot}
def rig(key=None, slot_bone='root', parent='root', ease='linear', picture='t/dot.png', look='dot'):
    return {'bones': [{'name': 'root'}, {'name': 'arm', 'parent': parent}],
            'slots': [{'name': 'dot', 'bone': slot_bone, 'attachment': 'dot',
                       'attachments': {'dot': {'picture': picture}}}],
            'animations': [{'name': 'daiji', 'duration': 1, 'loop': True,
                            'bones': {key or 'arm': {'rotation': [{'time': 0, 'value': 0, 'ease': ease},
                                                                  {'time': 1, 'value': 90}]}},
                            'slots': {'dot': {'attachment': [{'time': 0.5, 'value': look}]}}}]}
"""

BROKEN = [
    # (what is wrong, the recipe's last line, words the reason must hold)
    ("a key for a bone not there", "skeleton('A/x', parts, rig(key='leg'))", "line 14: ValueError: A/x/skeleton.json: "
     "animation 'daiji' keys no bone 'leg'"),
    ("a slot on a bone not there", "skeleton('A/x', parts, rig(slot_bone='leg'))", "slot 'dot' is on no bone 'leg'"),
    ("a parent listed after its child", "skeleton('A/x', parts, rig(parent='hand'))",
     "bone 'arm' hangs from 'hand', not listed before it"),
    ("a picture that is not a part", "skeleton('A/x', parts, rig(picture='t/cat.png'))",
     "slot 'dot' shows 't/cat.png', which is not a part"),
    ("an unknown ease", "skeleton('A/x', parts, rig(ease='wobbly'))", "unknown ease 'wobbly'"),
    ("a look the slot lacks", "skeleton('A/x', parts, rig(look='cat'))", "slot 'dot' has no attachment 'cat'"),
    ("a key past the end", "r = rig(); r['animations'][0]['duration'] = 0.5; skeleton('A/x', parts, r)",
     "a key at 1 s lies past the duration 0.5 s"),
    ("an armature out of the assets", "armature('../x', parts, rig())", "'../x.ExportJson' is not a path inside"),
]


class CastStageTest(ContentCase):
    def test_a_rig_is_baked_with_its_sheet_and_its_parts_stay_in_place(self):
        self.write("cast/t.py", HEADER + "skeleton('Animations/t', parts, rig(), scale=2)\n"
                                         "armature('Animations/h/h', parts, rig())\n")
        result = self.bake()
        self.assertEqual(result.errors, [])
        self.assertEqual(sorted(result.baked), ["Animations/h/h.ExportJson", "Animations/h/h0.plist",
                                                "Animations/h/h0.png", "Animations/t/skeleton.atlas",
                                                "Animations/t/skeleton.json", "Animations/t/skeleton.png"])
        atlas = plistlib.loads((self.assets / "Animations/t/skeleton.atlas").read_bytes())
        self.assertEqual(atlas["texture"], "skeleton.png")
        frame = atlas["frames"]["t/dot.png"]
        self.assertLess(frame["width"], 60)  # trimmed from 400 pixels to the dot and its margin

        baked = json.loads((self.assets / "Animations/t/skeleton.json").read_text())
        placed = baked["slots"][0]["attachments"]["dot"]
        self.assertAlmostEqual(placed["position"][0], 30, delta=0.6)
        self.assertAlmostEqual(placed["position"][1], 20, delta=0.6)  # y up
        self.assertEqual(placed["scale"], [0.5, 0.5])
        self.assertEqual(baked["animations"][0]["name"], "daiji")
        self.assertEqual(self.bake().baked, [])

    def test_a_rig_into_a_picture_sheet_shares_its_texture(self):
        self.write("pictures/s.py", "from baker.stages.pictures.declare import sheet\n"
                                    "from baker.stages.pictures.art import Art, el\n"
                                    "sheet('S.plist', {'ball.png': Art(el('circle', r=20, fill='#2b8cf2'), 40, 40)})\n")
        self.write("cast/t.py", HEADER + "skeleton('Animations/t', parts, rig(), scale=2, into='S.plist')\n")
        result = self.bake()
        self.assertEqual(result.errors, [])
        self.assertEqual(sorted(result.baked), ["Animations/t/skeleton.atlas", "Animations/t/skeleton.json",
                                                "S.plist", "S.png"])
        atlas = plistlib.loads((self.assets / "Animations/t/skeleton.atlas").read_bytes())
        self.assertEqual(atlas["texture"], "../../S.png")
        sheet = plistlib.loads((self.assets / "S.plist").read_bytes())
        self.assertEqual(list(sheet["frames"]), ["ball.png"])
        dot, ball = atlas["frames"]["t/dot.png"], sheet["frames"]["ball.png"]
        self.assertLess(dot["width"], 60)  # trimmed as in a sheet of its own
        self.assertTrue(dot["y"] >= ball["y"] + ball["height"] or dot["x"] >= ball["x"] + ball["width"]
                        or ball["x"] >= dot["x"] + dot["width"] or ball["y"] >= dot["y"] + dot["height"])
        placed = json.loads((self.assets / "Animations/t/skeleton.json").read_text())["slots"][0]["attachments"]["dot"]
        self.assertAlmostEqual(placed["position"][0], 30, delta=0.6)
        self.assertAlmostEqual(placed["position"][1], 20, delta=0.6)

        self.write("cast/t.py", HEADER + "skeleton('Animations/t', parts, rig(), into='T.plist')\n")
        [error] = self.bake().errors
        self.assertRegex(error.reason, r"line 14: Animations/t/skeleton.json: no picture recipe makes the sheet "
                                       r"'T.plist'")

    def test_a_broken_rig_stops_the_bake_naming_it(self):
        for what, line, reason in BROKEN:
            with self.subTest(what):
                path = self.write("cast/broken.py", HEADER + line + "\n")
                [error] = self.bake().errors
                self.assertEqual(error.file, str(path))
                self.assertRegex(error.reason, reason)
                self.assertFalse((self.assets / "A").exists())

    def test_the_cast_recipes_bake(self):
        for folder in ("kit", "cast", "effects/common", "pictures/board.py"):
            (self.content / folder).parent.mkdir(parents=True, exist_ok=True)
            (self.content / folder).symlink_to(REPOSITORY / "content" / folder)
        result = self.bake()
        self.assertEqual(result.errors, [])
        self.assertIn("Animations/songshu/skeleton.atlas", result.baked)
        self.assertIn("Animations/niaoA/skeleton.atlas", result.baked)  # with the cells' sheet
