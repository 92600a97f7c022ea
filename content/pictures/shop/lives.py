"""The lives shop: its board and ribbon, the big heart with the light turning behind it, the plate
that tells the time to the next life, the three pack buttons and the video button with its waiting
face. The packs' counts and prices are words of the layout (content/layouts/shop/lives.py), so the
pictures carry no numbers."""

from kit import *

ART = "CSBs/Shangdiantili/"
SHOP = "CSBs/Shangdian/"
PACK = (460, 104)
WAITING_GREY = "#a3a9b3"

picture(ART + "board.png", panel(600, 890))
picture(ART + "title.png", ribbon(540, "More Lives", "red"))
picture(ART + "close.png", close_button(84))
picture(ART + "heart.png", heart(180))
picture(ART + "rays.png", rays(420, 14, "#ffe07a"))
picture(ART + "plate.png", plate(330, 66))
picture(ART + "pack.png", button("green", PACK))
picture(ART + "packPressed.png", button("green", PACK, pressed=True))
picture(ART + "packHeart.png", heart(70))
picture(ART + "coin.png", coin(52))

# The video button, and the same in grey while its cooldown runs.
picture(SHOP + "shipintilijia3.png", button("orange", PACK))
picture(SHOP + "shipintilijia3hui.png", button(WAITING_GREY, PACK))
picture(ART + "videoSign.png", video_sign(62, "#ff9d1e"))
