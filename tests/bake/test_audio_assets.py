"""Every sound the game plays is baked, decodes, is not silent and does not clip; effects sit
above the music, and every tune loops without a gap."""

import os
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

import bake_support  # noqa: F401  (puts the baker on the import path)
from baker.stages.audio.decode import decode

ASSETS = Path(os.environ.get("QUINTARO_ASSETS", bake_support.REPOSITORY / "build" / "assets"))

EFFECTS = (
    ["addten.mp3", "allClear.mp3", "basic.ogg", "bird2.mp3", "bomb1.mp3", "boomerang_swish.mp3",
     "buttonUp.mp3", "chain_break.mp3", "ChainTap.ogg", "change.mp3"]
    + [f"cont_erase{n}.mp3" for n in range(1, 8)]
    + ["cry.ogg", "door.mp3", "egg.mp3", "butterfly_fly.mp3", "excellent.mp3", "fireway.mp3",
       "fireway2.mp3", "firework.mp3", "getSkill.mp3", "getwarter.mp3", "good.mp3",
       "Higher_Lose.mp3", "huanhu.mp3", "Ice.mp3", "jichuxiao.mp3", "map_star1.mp3",
       "map_star2.mp3", "map_star3.mp3", "missile.mp3", "nice.mp3", "popup_star1.mp3",
       "popup_star2.mp3", "popup_star3.mp3", "press.wav", "radical.mp3", "reward.mp3", "ring.mp3",
       "saveAbird.mp3", "saveBird.mp3", "shoot1.mp3", "shoot2.mp3", "shoot3.mp3", "shucailan.mp3",
       "sou.mp3", "spider.mp3", "spin_2.mp3", "spin_3.mp3", "spirit.mp3", "spiritHouse.mp3",
       "superBomb.mp3", "FireworkShot1.ogg", "tap_water.mp3", "targetdown.mp3", "targetUp.mp3",
       "tree_sand_shock.mp3", "Vine_clear.mp3", "WinEff.mp3", "m_star1.mp3"]
)
TUNES = (
    ["mainnew.mp3", "Mixdown1.mp3", "map2Bg.mp3", "map4Bg.mp3", "map5Bg.mp3", "map6Bg.mp3",
     "map7Bg.mp3", "map8Bg.ogg"]
    + [f"fightbg{n}.mp3" for n in range(1, 11)]
)

CLIP_DB = -0.5  # nothing may come this close to full scale
SILENT_DB = -30.0
EFFECT_LOUDEST_DB = -8.0  # every effect peaks above this...
MUSIC_LOUDEST_DB = -9.0  # ...and every tune below this
MIN_TUNE_SECONDS = 30.0
EDGE_SECONDS = 0.05
GAP_DB = -50.0  # a tune's first and last moments are never this quiet
SEAM_PERCENTILE = 99.9  # the jump from the last sample to the first is an ordinary step
ONSET_SECONDS = 0.001
ONSET_LIMIT = 0.15  # an effect's first millisecond stays under this (full scale 1), so it never clicks in


def db(value: float) -> float:
    return 20 * np.log10(max(value, 1e-12))


def decode_all(names):
    with ThreadPoolExecutor() as pool:
        return dict(zip(names, pool.map(lambda name: decode(ASSETS / "Sounds" / name), names)))


class BakedAudioTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [name for name in EFFECTS + TUNES if not (ASSETS / "Sounds" / name).exists()]
        if missing:
            raise AssertionError(f"not baked into {ASSETS}: {', '.join(missing)}")
        cls.effects, cls.tunes = decode_all(EFFECTS), decode_all(TUNES)

    def test_every_sound_decodes_is_audible_and_does_not_clip(self):
        for name, (samples, rate) in {**self.effects, **self.tunes}.items():
            with self.subTest(name):
                self.assertEqual(rate, 44100)
                peak = db(np.abs(samples).max())
                self.assertGreater(peak, SILENT_DB)
                self.assertLess(peak, CLIP_DB)

    def test_every_effect_starts_softly(self):
        for name, (samples, rate) in self.effects.items():
            with self.subTest(name):
                onset = np.abs(samples[: int(ONSET_SECONDS * rate)]).max()
                self.assertLess(onset, ONSET_LIMIT)

    def test_music_sits_under_the_effects(self):
        for name, (samples, _) in self.effects.items():
            with self.subTest(name):
                self.assertGreater(db(np.abs(samples).max()), EFFECT_LOUDEST_DB)
        for name, (samples, _) in self.tunes.items():
            with self.subTest(name):
                self.assertLess(db(np.abs(samples).max()), MUSIC_LOUDEST_DB)

    def test_every_tune_is_long_and_loops_without_a_gap(self):
        for name, (samples, rate) in self.tunes.items():
            with self.subTest(name):
                self.assertGreaterEqual(len(samples) / rate, MIN_TUNE_SECONDS)
                edge = int(EDGE_SECONDS * rate)
                for moment in (samples[:edge], samples[-edge:]):
                    self.assertGreater(db(np.sqrt(np.mean(moment**2))), GAP_DB)
                steps = np.abs(np.diff(samples, axis=0)).max(axis=1)
                seam = np.abs(samples[0] - samples[-1]).max()
                self.assertLessEqual(seam, np.percentile(steps, SEAM_PERCENTILE))


if __name__ == "__main__":
    unittest.main()
