"""The diamond video popup: its board and ribbon, the pile of diamonds with the light behind it, and
the video button's three faces: the layout's own, the one it takes while a video is ready, and the
spent one. The layout is content/layouts/shop/lives_video.py."""

from kit import *

ART = "CSBs/Guanggao_video/"
FACEBOOK = "CSBs/Facebook/"
WATCH = (300, 104)
SPENT_GREY = "#a3a9b3"


def diamond_pile() -> Art:
    """Five diamonds heaped up: three below, two on them."""
    stone = diamond(86)
    spots = ((-70, 26), (0, 34), (70, 26), (-36, -22), (36, -22))
    return Art(group(*[stone.at(x, y) for x, y in spots]), 240, 160)


picture(ART + "board.png", panel(580, 640))
picture(ART + "title.png", ribbon(520, "Free Diamonds", "blue"))
picture(ART + "close.png", close_button(84))
picture(ART + "rays.png", rays(380, 14, "#bfe6ff"))
picture(ART + "pile.png", diamond_pile())
picture(ART + "watchLater.png", button("blue", WATCH, "Watch", icon=video_sign(60, "#2b8cf2")))
picture(FACEBOOK + "watch.png", button("orange", WATCH, "Watch", icon=video_sign(60)))
picture(FACEBOOK + "watchoff.png", button(SPENT_GREY, WATCH, "Watched"))
