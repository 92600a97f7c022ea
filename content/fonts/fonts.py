"""Every bitmap font the game sets text in. Sizes allow for the scale each is shown at, so that
none is enlarged on screen."""

from baker.stages.fonts.declare import DIGITS, Style, bitmap_font
from kit.palette import BUBBLES, INK, dark, deep, light

CREAM = ("#ffffff", "#fff1c9")

# The loading percentage; the game tints it green, so it is drawn white on grey and takes the tint.
bitmap_font("fonts/loading.fnt", DIGITS + "%", 60,
            Style(fill=("#ffffff", "#e4e4e4"), outline=("#454545", 6), depth=3, gloss=0.3))

# The score and the goal counter on the game's top bar.
bitmap_font("fonts/youxifengshu.fnt", DIGITS, 46, Style(fill=CREAM, outline=(INK, 5), depth=2))
# The goal counter is smaller: shown at 0.8 and centred 50 points from the right edge, "12/20" must fit.
bitmap_font("fonts/shoujishu.fnt", DIGITS + "/", 38, Style(fill=CREAM, outline=(INK, 5), depth=2))

# The shots left, on the blue steps button: two digits fit inside the arrows that turn round its rim.
bitmap_font("fonts/fontt.fnt", DIGITS, 42, Style(fill=CREAM, outline=(deep(BUBBLES["blue"]), 6), depth=3))

# Prop counts, on the red badge of a prop button ("+" when none are left).
bitmap_font("fonts/daoju.fnt", DIGITS + "+", 36, Style(fill=CREAM, outline=(deep(BUBBLES["red"]), 4), depth=2))

# Reward counts, shown large over a prize: gold. A life-time reward reads " 5:00" (minutes padded with
# a space), and the half-hour lives reward shows a single space.
bitmap_font("fonts/guanka.fnt", DIGITS + " x+-/:.", 96,
            Style(fill=("#fff7b0", "#ffc61a", "#ff9a0d"), outline=("#7a3b12", 8), depth=5,
                  shadow=(INK, 4, 3), gloss=0.35))

# Counters in the screens' layouts: coins, diamonds, times, "x3", "12/20", and the lives counter,
# where "f" stands for unlimited lives and is drawn as the infinity sign.
bitmap_font("CSBs/CommonRecouse/fonttt.fnt", DIGITS + " :/x+-%.,f", 64,
            Style(fill=CREAM, outline=(INK, 6), depth=3), drawn_as={"f": ("\u221e", 1.3)})

# Points over the bubbles of a level, one colour a chapter.
CHAPTER_FONTS = {"zi": "purple", "hong": "red", "lan": "blue", "huang": "yellow", "lv": "green"}
for name, colour in CHAPTER_FONTS.items():
    paint = BUBBLES[colour]
    bitmap_font(f"fonts/{name}.fnt", DIGITS + "+", 110,
                Style(fill=(light(paint, 0.6), paint, dark(paint, 0.12)), outline=(deep(paint), 9), depth=5,
                      shadow=(deep(paint, 0.8), 4, 3), gloss=0.4))

# The titles of the tutorial cards, on their red ribbon.
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
bitmap_font("fonts/guideTitle.fnt", LETTERS + DIGITS + " !?'-,.", 58,
            Style(fill=CREAM, outline=(deep(BUBBLES["red"]), 6), depth=3, gloss=0.3))

# The shop's deal prices, shown at 0.44, and the old price above them, shown at 0.8 and struck out.
# Four digits fit on a deal card beside the currency, at either of the price's two places.
bitmap_font("CSBs/Shangdian/price.fnt", DIGITS, 84, Style(fill=CREAM, outline=(INK, 8), depth=4, gloss=0.3))
bitmap_font("CSBs/Shangdian/oldPrice.fnt", DIGITS, 34, Style(fill=("#9b8b7c", "#7d6d60"), outline=("#fffaea", 3)))
