"""The pre-level prop purchase: its board and ribbon, the light behind the prop, the plates of the
three packs with their buy buttons, the small currency icons, the stroke over a full price, and the
four props' descriptions, which the popup lays under the prop it sells. The props' icons are frames
of the GameUI sheet. The layout is content/layouts/shop/lives_props.py."""

from kit import *
from kit.palette import INK
from kit.type import ascender, descender, text_width, words

ART = "CSBs/Shangdianfuzhudaoju/"
BUY = (230, 96)
DESCRIPTION_SIZE = 32
DESCRIPTION_INK = "#7e4b4d"


def description(*lines: str) -> Art:
    """Lines of ink text, centred on each other, without a background: they sit on the board."""
    size = DESCRIPTION_SIZE
    leading = size * 1.25
    width = max(text_width(line, size) for line in lines) + 12
    height = leading * (len(lines) - 1) + ascender(size) + descender(size) + 12
    top = -height / 2
    first = top + 6 + ascender(size)
    body = group(*[words(line, size, DESCRIPTION_INK, y=first + i * leading, outline=None)
                   for i, line in enumerate(lines)])
    return Art(body, width, height, top=top)


def strike(width: float = 100) -> Art:
    """The red stroke across a full price."""
    return Art(group(el("path", d=f"M{-width / 2:g} 6L{width / 2:g} -6", stroke="#f0384a", stroke_width=5,
                        stroke_linecap="round")), width + 8, 24, top=-12)


picture(ART + "board.png", panel(620, 830))
picture(ART + "title.png", ribbon(540, "Boosters", "blue"))
picture(ART + "close.png", close_button(84))
picture(ART + "rays.png", rays(320, 12, "#ffe07a"))
picture(ART + "row.png", plate(580, 124))
picture(ART + "buy.png", button("green", BUY))
picture(ART + "buyPressed.png", button("green", BUY, pressed=True))
picture(ART + "coin.png", coin(46))
picture(ART + "diamond.png", diamond(46))
picture(ART + "strike.png", strike())

# Ten shots and the colour ball share their descriptions with the in-level purchase, from the HUD's
# sheet: a frame is named in one sheet only, or the sheet loaded last would change the other popup.
sheet(ART + "inform.plist", {
    "threeBallInfom.png": description("Three balls in the launcher:", "swap to the one you need"),
    "littleBombInform.png": description("Start the level with", "a little bomb to shoot"),
})
