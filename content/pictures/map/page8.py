"""The pictures of the eighth map page, drawn in page8_art."""

from kit import picture
from pictures.map.page8_art import DIR, PIECES

for name, (draw, scale) in PIECES.items():
    picture(DIR + name, draw(), scale=scale)
