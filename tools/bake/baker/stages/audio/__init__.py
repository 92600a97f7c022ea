"""The audio stage: tunes (`.tune`, played by FluidSynth) and effects (Python recipes) under
content/audio/, baked to the sound files the game plays."""

import shutil
import subprocess
from functools import cache
from pathlib import Path

from ...item import Item
from . import effects, fluid, music

TUNE_COST = 20.0  # a tune takes far longer than an effect; start tunes first
AUDIO_DIR = "audio"
TOOLS = ("fluidsynth", "lame", "oggenc")


@cache
def tool_versions() -> tuple[str, ...]:
    """The first line each tool prints for --version, so that an upgrade bakes again."""
    versions = []
    for tool in TOOLS:
        if shutil.which(tool) is None:
            versions.append(f"{tool} missing")
            continue
        result = subprocess.run([tool, "--version"], capture_output=True, text=True)
        lines = (result.stdout or result.stderr).strip().splitlines()
        versions.append(lines[0] if lines else tool)
    return tuple(versions)


def items(content: Path) -> list[Item]:
    root = content / AUDIO_DIR
    planned = [
        Item(outputs=(music.output_of(path),), sources=(path,), task=music.bake_tune,
             args=(path,), params=fluid.font_stamp() + tool_versions(), cost=TUNE_COST)
        for path in sorted(root.rglob("*.tune"))
    ]
    for path in sorted((root / "effects").glob("*.py")):
        planned += [
            Item(outputs=(recipe.effect_out,), sources=(path,), task=effects.bake_effect,
                 args=(path, recipe.__name__), params=tool_versions())
            for recipe in effects.recipes(path)
        ]
    return planned
