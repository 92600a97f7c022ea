"""The pictures of the eighth map page, drawn in page8_art and packed as PACKING says."""

from kit import picture, sheet
from pictures.map.page8_art import PACKING, PIECES
from pictures.map.page78_sheets import bake

bake(PACKING, PIECES, picture, sheet)
