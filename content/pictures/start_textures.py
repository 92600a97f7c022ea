"""First versions of the textures the preloading screen warms up for the win popup: its stars,
lights and buttons. The win screen owns them and redraws them as it needs. (The praise words of
gameWord.png are the board's, drawn with its HUD in game_ui.py.)"""

from kit import *

# The win popup's three stars, left, middle (the largest) and right, and what shines behind them.
picture("CSBs/WinRecouse/WinStar1.png", star(130))
picture("CSBs/WinRecouse/WinStar2.png", star(170))
picture("CSBs/WinRecouse/WinStar3.png", star(130))
picture("CSBs/WinRecouse/starLight.png", glow(220, "#fff3b0"))
picture("CSBs/WinRecouse/WinLight.png", rays(640, count=14))
picture("CSBs/WinRecouse/WinLittleStar.png", star(40))
# The reward doubled by a video: the orange video button's "x2" and "x3".
picture("CSBs/WinRecouse/doubling1.png", button("orange", "medium", "x2"))
picture("CSBs/WinRecouse/doubling3.png", button("orange", "medium", "x3"))
picture("CSBs/WinRecouse/winbottom.png", plate(420, 90))
picture("CSBs/WinRecouse/WinNext.png", button("green", "large", "Next"))
