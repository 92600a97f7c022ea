"""The icons that screens load as pictures of their own: currencies, lives, props, and the light
that turns behind a prize."""

from kit import *

picture("CSBs/LevelButtons/coin.png", coin(96))
picture("CSBs/Shangdian/zuanshi.png", diamond(96))
picture("CSBs/LevelButtons/heart.png", heart(96))

# The prop buttons under the board, shown at 1.1 on their slots.
picture("colorBall.png", colour_ball(84))
picture("Bomb.png", bomb(84))
picture("Vine.png", vine(84))

# On a prop button in place of its count while the prop is free.
picture("CSBs/CommonRecouse/wuxian.png", infinity(48))

# Turns behind the ten-shots and video buttons, at scale 1.4.
picture("CSBs/Renwu/guang.png", rays(160))
