"""The pictures of the seventh map page, drawn in page7_art."""

from kit import picture
from pictures.map.page7_art import DIR, PIECES

for name, (draw, scale) in PIECES.items():
    picture(DIR + name, draw(), scale=scale)
