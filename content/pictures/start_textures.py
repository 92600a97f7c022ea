"""First versions of the textures the preloading screen warms up for the board and the win popup:
the praise words, the win popup's stars, lights and buttons. The board and the win screen own them
and redraw them as they need."""

from kit import *

# The praise that flies up after a good shot.
PRAISE = {"good.png": ("Good", "#3fbf3a"), "nice.png": ("Nice", "#2b8cf2"),
          "excellent.png": ("Excellent", "#ff8a1e"), "amazing.png": ("Amazing", "#b04ae8"),
          "wonderfull.png": ("Wonderful", "#ffd92e")}
sheet("gameWord.plist", {name: tinted_caption(word, colour, 84) for name, (word, colour) in PRAISE.items()})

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
