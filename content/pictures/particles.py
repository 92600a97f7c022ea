"""The pictures that particle effects send out."""

from kit import *

# A soft round light: sparks, glints and the little stars of a burst, tinted by each effect.
picture("Plists/jichuxiaolizi.png", glow(32))
