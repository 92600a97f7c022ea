"""The audio stage: tunes (`.tune`, played by FluidSynth) and effects (Python recipes) under
content/audio/, baked to the sound files the game plays."""

from pathlib import Path

from ...item import Item
from . import effects, fluid, music

TUNE_COST = 20.0  # a tune takes far longer than an effect; start tunes first
AUDIO_DIR = "audio"


def items(content: Path) -> list[Item]:
    root = content / AUDIO_DIR
    planned = [
        Item(outputs=(music.output_of(path),), sources=(path,), task=music.bake_tune,
             args=(path,), params=fluid.font_stamp(), cost=TUNE_COST)
        for path in sorted(root.rglob("*.tune"))
    ]
    for path in sorted((root / "effects").glob("*.py")):
        planned += [
            Item(outputs=(recipe.effect_out,), sources=(path,), task=effects.bake_effect,
                 args=(path, recipe.__name__))
            for recipe in effects.recipes(path)
        ]
    return planned
