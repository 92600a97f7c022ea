"""The bake's stages, in the order they are planned. Each is a module with `items(content)`."""

from . import audio, cast, fonts, layouts, particles, pictures, shaders, tables

STAGES = [audio, pictures, fonts, cast, particles, layouts, shaders, tables]
