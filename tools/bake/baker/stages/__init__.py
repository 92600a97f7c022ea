"""The bake's stages, in the order they are planned. Each is a module with `items(content)`."""

from . import armatures, audio, cast, fonts, layouts, particles, pictures, shaders, tables

STAGES = [audio, pictures, fonts, armatures, cast, particles, layouts, shaders, tables]
