"""The bake's stages, in the order they are planned. Each is a module with `items(content)`."""

from . import armatures, audio, fonts, pictures

STAGES = [audio, pictures, fonts, armatures]
