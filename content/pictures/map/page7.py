"""The pictures of the seventh map page, drawn in page7_art and packed as PACKING says."""

from kit import picture, sheet
from pictures.map.page7_art import PACKING, PIECES
from pictures.map.page78_sheets import bake

bake(PACKING, PIECES, picture, sheet)
