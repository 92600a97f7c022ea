"""The number on a world-map level button: white with a deep outline, readable on the pink, teal,
violet and orange faces; drawn for the 0.64 it is seen at (the face.s 0.8 in the button.s 0.8)."""

from baker.stages.fonts.declare import DIGITS, Style, bitmap_font

bitmap_font("CSBs/LevelButtons/levelNumber.fnt", DIGITS, 60,
            Style(fill=("#ffffff", "#fff3e6"), outline=("#5a1f3c", 6), depth=3, shadow=("#3a1226", 3, 2), gloss=0.3))
