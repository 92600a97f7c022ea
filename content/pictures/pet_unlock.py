"""The celebration of a pet that joins the player, on the map and on the pre-level popup's carousel:
the light that turns behind it, the words under it and the button that closes it."""

from kit import *

# Shown from scale 0 to 2: drawn at half the size it reaches.
picture("petLight.png", rays(320, count=14))
picture("petText.png", caption("A new friend!", 60))
picture("OK.png", button("blue", "medium", "OK"))
