"""The canyon page's pictures, which pages 3 and 10 show."""

from kit import picture
from pictures.map.page3_pieces import DIR, pictures

for name, (art, scale) in pictures().items():
    picture(DIR + name, art, scale=scale)
