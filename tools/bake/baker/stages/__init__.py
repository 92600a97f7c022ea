"""The bake's stages, in the order they are planned. Each is a module with `items(content)`."""

from . import audio, fonts, layouts, particles, pictures, shaders, tables

STAGES = [audio, pictures, fonts, particles, layouts, shaders, tables]
