"""The lake-shore page's pictures, which pages 2 and 9 show."""

from kit import picture
from pictures.map.page2_pieces import DIR, pictures

for name, (art, scale) in pictures().items():
    picture(DIR + name, art, scale=scale)
