"""The bake's stages, in the order they are planned. Each is a module with `items(content)`."""

from . import armatures, audio, fonts, layouts, particles, pictures, shaders, tables

STAGES = [audio, pictures, fonts, armatures, particles, layouts, shaders, tables]
