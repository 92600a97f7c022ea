"""The pictures of the purchases made during a level: the prop and ten-shots purchase, and the pet's
skill charge. The layouts that put them together are in content/layouts/level/shop.py."""

from kit import *
from pictures.shop.inlevel_art import SKILLS, description

PROPS = "CSBs/ShopProp/"
SKILL = "CSBs/ShopSkill/"
BOARD = (600, 660)
TITLE_WIDTH = 540
BUY = (300, 112)

# A prop or ten more shots for diamonds: the price is set on the button by the layout.
picture(PROPS + "board.png", panel(*BOARD))
picture(PROPS + "title.png", ribbon(TITLE_WIDTH, "Buy a Prop", "red"))
picture("tenBallTitle.png", ribbon(TITLE_WIDTH, "More Shots", "red"))
picture(PROPS + "close.png", close_button(84))
picture(PROPS + "rays.png", rays(300, 12, "#ffe07a"))
picture(PROPS + "buy.png", button("green", BUY))
picture(PROPS + "diamond.png", diamond(60))

# A charge of the pet's skill: free three times, then for coins or a video.
picture(SKILL + "board.png", panel(*BOARD))
picture(SKILL + "title.png", ribbon(TITLE_WIDTH, "Pet Skill", "blue"))
picture(SKILL + "close.png", close_button(84))
picture(SKILL + "ring.png", glow(230, "#fff1a8"))
picture(SKILL + "namePlate.png", plate(360, 70))
picture(SKILL + "coins.png", button("green", "medium"))
picture(SKILL + "coin.png", coin(52))
picture(SKILL + "video.png", button("orange", "medium"))
picture(SKILL + "videoSign.png", video_sign(64, "#ff9d1e"))
picture(SKILL + "glow.png", rays(220, 12, "#ffe07a"))
picture(SKILL + "shine.png", glow(60))
picture(SKILL + "free.png", button("green", "large", "Free!"))
for ball, art, name, title, colour, line, sentence in SKILLS.values():
    picture(f"{SKILL}{ball}.png", art)
    picture(f"{SKILL}{name}.png", tinted_caption(title, colour, 44))
    picture(f"{SKILL}{line}.png", description(sentence))
