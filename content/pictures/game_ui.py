"""GameUI: the sheet of small pictures that several screens load together (the slot machine's
reels, the reward popup's icons, the level's HUD), and the HUD's pictures of their own. Screens
add their frames to it here."""

from kit import *
from kit.palette import BUTTONS, WHITE, dark, deep, light
from kit.icons import video_sign_body
from kit.shapes import outlined, placed, star_path
from pictures.shop.inlevel_art import DESCRIPTION_FRAMES

ICON = 96


def unlimited_lives() -> Art:
    """A heart with the infinity sign across its foot."""
    sign = infinity(ICON * 0.62)
    return Art(heart(ICON).at() + sign.at(ICON * 0.18, ICON * 0.3), ICON * 1.2, ICON * 1.2)



# The level's HUD. Each picture is drawn at the size it is seen: one the game shows at a fixed
# scale is drawn at its seen size divided by that scale.
WIDTH = 800  # the bars are stretched to the screen's width, which is about this
GROOVE = 340  # the score bar's length; the star marks stand along it


def plank(width: float, height: float, radius: float = 22) -> str:
    """Wood lit from above: a dark edge, a light bevel inside it and two strokes of grain."""
    x, y = -width / 2, -height / 2
    grain = (f"M{x + width * 0.06:g} {y + height * 0.42:g}q{width * 0.2:g} -7 {width * 0.38:g} 0"
             f"M{x + width * 0.56:g} {y + height * 0.68:g}q{width * 0.16:g} 6 {width * 0.36:g} -2")
    return group(
        outlined("rect", linear("#e3a55c", WOOD_LIGHT, WOOD_DARK), INK, 5, x=x, y=y, width=width, height=height,
                 rx=radius),
        el("rect", x=x + 7, y=y + 6, width=width - 14, height=height - 14, rx=radius - 6, fill="none",
           stroke="#f5c98a", stroke_width=3, opacity=0.7),
        el("path", d=grain, fill="none", stroke=dark(WOOD_DARK, 0.1), stroke_width=3, opacity=0.45,
           stroke_linecap="round"))


def sunken(width: float, height: float, x: float = 0, y: float = 0) -> str:
    """A dark rounded hollow in the wood, for light digits to read against."""
    return group(
        outlined("rect", linear("#4e260f", "#74401d"), INK, 4, x=-width / 2, y=-height / 2, width=width,
                 height=height, rx=height / 2),
        el("path", d=f"M{-width / 2 + height / 2:g} {height / 2 + 3:g}H{width / 2 - height / 2:g}",
           stroke="#f5c98a", stroke_width=3, opacity=0.7, stroke_linecap="round"),
        transform=f"translate({x:g} {y:g})")


def top_bar() -> Art:
    """A plank across the top, its upper corners beyond the screen, with the score's hollow on the
    left, 40 points above its lower edge as the score is, and the goal's on the right, a little
    taller and higher, round both the goal's icon and its counter above it. It is as tall as the
    strip above the ceiling (85 points), so the beam and the first row show under it."""
    height, above = 84, 30
    row = height / 2 - 40
    body = group(group(plank(WIDTH + 24, height + above, 26), transform=f"translate(0 {-above / 2:g})"),
                 sunken(196, 54, -WIDTH / 2 + 120, row), sunken(168, 62, WIDTH / 2 - 90, row - 6))
    return Art(body, WIDTH, height + 4)


def bottom_bar() -> Art:
    """A wooden tray along the foot of the screen, between the pet on the left and the basket on
    the right, for the three prop sockets (70 and 80 points above its lower edge). Its corners
    are left clear: the settings button stands in the bottom-left one."""
    height, tray, rise = 150, 520, 64  # the picture; the tray's width and the height of its top edge
    top = height / 2 - rise
    w = tray / 2
    foot = height / 2 + 10  # below the picture: the tray runs off the screen
    outline = (f"M{-w:g} {foot:g}V{top + 26:g}Q{-w:g} {top:g} {-w + 40:g} {top:g}"
               f"H{w - 40:g}Q{w:g} {top:g} {w:g} {top + 26:g}V{foot:g}Z")
    bevel = f"M{-w + 12:g} {top + 26:g}Q{-w + 12:g} {top + 9:g} {-w + 42:g} {top + 9:g}H{w - 42:g}"
    grain = f"M{-w + 60:g} {top + 34:g}q90 -6 170 0M{w - 240:g} {top + 44:g}q80 6 170 -2"
    body = group(
        outlined("path", WOOD_DARK, INK, 5, d=outline, transform="translate(0 -6)"),
        outlined("path", linear("#e8ad66", WOOD_LIGHT, WOOD_DARK), INK, 5, d=outline),
        el("path", d=bevel, fill="none", stroke="#f5c98a", stroke_width=3, opacity=0.75, stroke_linecap="round"),
        el("path", d=grain, fill="none", stroke=dark(WOOD_DARK, 0.1), stroke_width=3, opacity=0.4,
           stroke_linecap="round"))
    return Art(body, WIDTH, height)


def groove() -> Art:
    """The score bar's groove."""
    return bar_frame(GROOVE, 30)


def socket(size: float = 88) -> Art:
    """The round wooden socket a prop button sits in (shown at 1.1)."""
    r = size / 2
    body = group(
        outlined("circle", WOOD_DARK, INK, 5, r=r, cy=5),
        outlined("circle", linear(WOOD_DARK, WOOD_LIGHT), INK, 5, r=r),
        outlined("circle", linear("#4e260f", "#74401d"), dark(WOOD_DARK, 0.3), 3, r=r - 10),
        el("circle", r=r - 4, fill="none", stroke="#f5c98a", stroke_width=2.5, opacity=0.6))
    return Art(body, size + 8, size + 14)


def lock_button(size: float = 80) -> Art:
    """A locked prop: a gold padlock on a grey stone disc (shown at 1.1, over the socket)."""
    r = size / 2
    stone = "#9aa0ab"
    body = group(
        outlined("circle", linear(light(stone, 0.4), stone, dark(stone, 0.15)), deep(stone), 4, r=r),
        el("ellipse", cy=-r * 0.52, rx=r * 0.6, ry=r * 0.26, fill=WHITE, opacity=0.35),
        el("path", d="M-13 -4V-15A13 13 0 0 1 13 -15V-4", fill="none", stroke="#7a4a12", stroke_width=10,
           stroke_linecap="round"),
        el("path", d="M-13 -4V-15A13 13 0 0 1 13 -15V-4", fill="none", stroke="#d9dde4", stroke_width=5,
           stroke_linecap="round"),
        outlined("rect", linear("#fff59a", "#ffc61a", "#ff9a0d"), "#a85400", 4, x=-21, y=-6, width=42, height=32,
                 rx=8),
        el("circle", cy=6, r=5, fill="#7a4a12"), el("rect", x=-2, y=7, width=4, height=10, rx=2, fill="#7a4a12"))
    return Art(body, size + 6, size + 6)


def basket_front(width: float, height: float) -> Art:
    """The woven front of the basket the waiting balls sit in: a bowl, its rim a twisted band."""
    w, h = width / 2, height / 2
    bowl = f"M{-w:g} {-h + 8:g}H{w:g}C{w - 4:g} {h * 0.4:g} {w * 0.6:g} {h:g} 0 {h:g}C{-w * 0.6:g} {h:g} {-w + 4:g} {h * 0.4:g} {-w:g} {-h + 8:g}Z"
    weave = "".join(f"M{x:g} {-h + 14:g}Q{x * 0.9:g} {h * 0.3:g} {x * 0.7:g} {h - 6:g}"
                    for x in range(int(-w + 16), int(w - 8), 14))
    body = group(
        outlined("path", linear("#f0c27a", "#c98a3e", "#9a5e26"), INK, 5, d=bowl),
        el("path", d=weave, fill="none", stroke="#8a5220", stroke_width=2.5, opacity=0.55),
        el("path", d=f"M{-w * 0.8:g} {h * 0.1:g}Q0 {h * 0.35:g} {w * 0.8:g} {h * 0.1:g}", fill="none",
           stroke="#8a5220", stroke_width=2.5, opacity=0.55),
        outlined("rect", linear("#f5cf8c", "#c07c36"), INK, 5, x=-w - 4, y=-h, width=2 * w + 8, height=16, rx=8),
        el("path", d="".join(f"M{x:g} {-h + 2:g}l7 12" for x in range(int(-w), int(w), 12)), stroke="#9a5e26",
           stroke_width=2.5, opacity=0.6))
    return Art(body, width + 14, height + 6)


def basket_back(width: float, height: float) -> Art:
    """The inside of the basket, seen above its front, behind the balls."""
    w, h = width / 2, height / 2
    body = group(
        outlined("rect", linear("#7a4320", "#a8662c"), INK, 4, x=-w, y=-h, width=width, height=height, rx=w * 0.45),
        el("path", d="".join(f"M{-w + 8:g} {y:g}H{w - 8:g}" for y in range(int(-h + 12), int(h - 4), 11)),
           stroke="#5a2d12", stroke_width=2.5, opacity=0.5))
    return Art(body, width + 6, height + 6)


def steps_button(size: float = 84) -> Art:
    """The round blue button that shows the shots left and swaps the balls. The game turns the
    arrows 7 points below the picture's centre, so the face sits that much low in its box."""
    fill = BUTTONS["blue"]
    r = size / 2
    body = group(
        outlined("circle", dark(fill, 0.3), deep(fill), 4, r=r, cy=6),
        outlined("circle", linear(light(fill, 0.35), fill, dark(fill, 0.1)), deep(fill), 4, r=r),
        outlined("circle", linear(dark(fill, 0.2), fill), deep(fill, 0.4), 3, r=r * 0.74),
        el("ellipse", cy=-r * 0.62, rx=r * 0.5, ry=r * 0.2, fill=WHITE, opacity=0.45))
    return Art(body, size + 6, 2 * (r + 16), top=-r - 23)


def swap_arrows(size: float = 84) -> Art:
    """Two white arrows chasing round the steps button's rim, outside the digits; the game turns them."""
    r = size * 0.45
    arc = f"M{-r:g} 0A{r:g} {r:g} 0 0 1 {r * 0.5:g} {-r * 0.87:g}"
    head = f"M{r * 0.2:g} {-r * 1.12:g}L{r * 0.8:g} {-r * 0.85:g}L{r * 0.22:g} {-r * 0.58:g}Z"
    half = group(el("path", d=arc, fill="none", stroke=INK, stroke_width=9, stroke_linecap="round"),
                 outlined("path", INK, INK, 5, d=head),
                 el("path", d=arc, fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round"),
                 el("path", d=head, fill=WHITE))
    return Art(group(half, group(half, transform="rotate(180)")), size + 6, size + 6)


def offer_ten_balls() -> Art:
    """The offer of ten more shots for diamonds (shown at 0.7, growing to 0.8)."""
    return Art(ten_balls(130).at() + diamond(46).at(44, -44), 150, 150)


def video_three_balls() -> Art:
    """The offer of three more shots for a video: an orange round button with the play sign and
    "+3" (shown at 0.7, wobbling up to 0.8)."""
    fill = BUTTONS["orange"]
    r = 62
    body = group(
        outlined("circle", dark(fill, 0.3), deep(fill), 5, r=r, cy=8),
        outlined("circle", linear(light(fill, 0.35), fill, dark(fill, 0.08)), deep(fill), 5, r=r),
        el("ellipse", cy=-r * 0.55, rx=r * 0.6, ry=r * 0.25, fill=WHITE, opacity=0.45),
        placed(video_sign_body(fill), 0, -14, 0.85),
        caption("+3", 46).at(0, 36))
    return Art(body, 2 * r + 10, 2 * r + 18)


def three_balls() -> Art:
    """Three balls in a bunch with a green "+": shots the bird king brings."""
    body = group(bubble("red", 62).at(-30, 10), bubble("yellow", 62).at(30, 10), bubble("blue", 62).at(0, -30),
                 plus_badge(44).at(44, -34))
    return Art(body, 140, 140)


def pause_button(size: float = 100) -> Art:
    """The settings button in the bottom-left corner: a round-cornered orange key with the pause
    bars (shown at 0.8)."""
    fill = BUTTONS["orange"]
    half = size / 2
    bars = "".join(f"M{x:g} {-half * 0.36:g}V{half * 0.36:g}" for x in (-half * 0.22, half * 0.22))
    body = group(
        outlined("rect", dark(fill, 0.3), deep(fill), 4, x=-half, y=-half + 7, width=size, height=size, rx=size * 0.3),
        outlined("rect", linear(light(fill, 0.35), fill, dark(fill, 0.08)), deep(fill), 4, x=-half, y=-half,
                 width=size, height=size, rx=size * 0.3),
        el("rect", x=-half + 12, y=-half + 7, width=size - 24, height=size * 0.34, rx=size * 0.17, fill=WHITE,
           opacity=0.35),
        el("path", d=bars, stroke=deep(fill), stroke_width=size * 0.2, transform="translate(0 3)",
           stroke_linecap="round"),
        el("path", d=bars, stroke=WHITE, stroke_width=size * 0.14, stroke_linecap="round"))
    return Art(body, size + 6, size + 13, top=-half - 3)


PRAISE_SCALE = 2.4  # the praise pops to this scale and settles at 2
PRAISE_WIDTH = 560  # at most, on screen at its largest, so that it stays well inside the screen


def praise(word: str, colour: str) -> Art:
    """A word of praise in a colour, outlined in its own shade, with a gold star winking at its
    upper right and a small one at its lower left, drawn so that it fits the screen at its largest."""
    size = 40
    text = tinted_caption(word, colour, size)
    left, top, right, bottom = text.left, text.top, text.left + text.width, text.top + text.height
    body = group(text.at(),
                 placed(outlined("path", linear("#fff59a", "#ffc61a"), "#a85400", 2.5, d=star_path(12, 5)),
                        right - 4, top + 4, rotate=15),
                 placed(outlined("path", "#fff6b8", "#ff8a1e", 2, d=star_path(7, 3)), left + 6, bottom - 8,
                        rotate=-10))
    art = text.framed(text.width + 24, text.height + 24)
    art = Art(body, art.width, art.height, art.left, art.top)
    if art.width * PRAISE_SCALE > PRAISE_WIDTH:
        raise ValueError(f"the praise '{word}' is {art.width * PRAISE_SCALE:g} points wide at its largest")
    return art


# The ten-shots tag: the game slides it in from the right edge until this much of it shows, its
# middle at the height of the steps button's lit ring; the plank sits at the top of the picture,
# clear of the ring, and runs on beyond the edge.
TIP_SHOWN, TIP_BEYOND, TIP_PLANK, TIP_DROP = 350, 40, 84, 156


def warning_sign(r: float = 22) -> str:
    """A round red sign with an exclamation mark."""
    red = BUTTONS["red"]
    return group(
        outlined("circle", linear(light(red, 0.35), red, dark(red, 0.1)), deep(red), 4, r=r),
        el("rect", x=-3.5, y=-r * 0.58, width=7, height=r * 0.72, rx=3.5, fill=WHITE),
        el("circle", cy=r * 0.45, r=4, fill=WHITE))


def tip(text: str) -> Art:
    """A wooden tag sticking out of the right edge, with a warning sign and the warning on it."""
    length = TIP_SHOWN + 2 * TIP_BEYOND
    words_at = (TIP_SHOWN + 44) / 2
    body = group(plank(length, TIP_PLANK, 30), transform=f"translate({length / 2:g} {TIP_PLANK / 2:g})")
    body += placed(warning_sign(), 40, TIP_PLANK / 2 - 1, 1)
    body += caption(text, 40).at(words_at, TIP_PLANK / 2 - 2)
    return Art(body, TIP_SHOWN + TIP_BEYOND, TIP_PLANK + TIP_DROP + 4, left=0, top=-4)


def lock_text(level: int) -> Art:
    """The lock tip's line, in ink on the tip's parchment (shown at 0.66)."""
    return caption(f"Unlocks at level {level}", 40 / 0.66, fill=INK, outline=PARCHMENT)


def spirit_friend(size: float = 260) -> Art:
    """The elf pet peeking in from the right: a green sprite with leaf wings and a glow (shown at 0.7)."""
    green = BUBBLES["green"]
    wing = "M0 0C-30 -40 -80 -30 -70 6C-60 30 -20 20 0 0Z"
    body = group(
        glow(220, "#e9ffd0").at(),
        outlined("path", linear("#c8f5a8", "#7fd35a"), deep(green), 4, d=wing, transform="translate(-18 -6)"),
        outlined("path", linear("#c8f5a8", "#7fd35a"), deep(green), 4, d=wing, transform="translate(18 -6) scale(-1 1)"),
        outlined("circle", linear(light(green, 0.55), green, dark(green, 0.1)), deep(green), 5, r=52),
        el("ellipse", cx=-18, cy=-26, rx=18, ry=9, fill=WHITE, opacity=0.6, transform="rotate(-25 -18 -26)"),
        el("ellipse", cx=-18, cy=0, rx=8, ry=11, fill=INK), el("ellipse", cx=18, cy=0, rx=8, ry=11, fill=INK),
        el("circle", cx=-15, cy=-4, r=3, fill=WHITE), el("circle", cx=21, cy=-4, r=3, fill=WHITE),
        el("ellipse", cx=-32, cy=18, rx=8, ry=5, fill="#ff9aa8", opacity=0.7),
        el("ellipse", cx=32, cy=18, rx=8, ry=5, fill="#ff9aa8", opacity=0.7),
        el("path", d="M-12 22Q0 32 12 22", fill="none", stroke=INK, stroke_width=4, stroke_linecap="round"),
        outlined("path", "#fff59a", "#a85400", 3, d=star_path(16, 7), transform="translate(0 -74)"))
    return Art(group(body, transform=f"scale({size / 240:g})"), size, size)


def skill_band(width: float = 800, height: float = 300) -> Art:
    """The band of light behind the elf's skill title: a soft green-gold glow across the screen,
    strewn with twinkles (stretched to the screen's width)."""
    twinkles = ((-300, -60, 14), (-210, 70, 9), (-120, -95, 11), (150, -80, 13), (240, 60, 10), (320, -20, 8),
                (60, 100, 9), (-40, -120, 7))
    body = group(
        el("ellipse", rx=width / 2, ry=height / 2, fill=radial((0, "#fffbe0", 0.95), (0.45, "#c8f5a8", 0.7),
                                                               (1, "#7fd35a", 0))),
        el("ellipse", rx=width * 0.42, ry=height * 0.09, fill="#ffffff", opacity=0.45),
        *(outlined("path", "#fff59a", "#a85400", 2, d=star_path(r, r * 0.42), transform=f"translate({x} {y})")
          for x, y, r in twinkles))
    return Art(body, width, height)


def stage_tip(text: str, colour: str) -> Art:
    """The charge beside the pet's meter, on a badge (it pops to 1.7 and rests at 1.5)."""
    return badge(text, colour, 30)


SKILL_TITLES = {"bombText.png": ("Frog Bomb!", "#3fbf3a"), "tunderText.png": ("Thunder!", "#ffd92e"),
                "fireText.png": ("Fireball!", "#ff8a1e"), "JLText.png": ("Spirit Magic!", "#2b8cf2")}

sheet("GameUI.plist", {
    "Coin.png": coin(ICON),
    "zuanshi.png": diamond(ICON),
    "spinHeart.png": heart(ICON),
    "heartU.png": unlimited_lives(),
    "zha.png": little_bomb(ICON),
    "jia10.png": ten_balls(ICON),
    "sanqiu.png": three_ball_change(ICON),
    "caiqiu.png": colour_ball(ICON),
    "GameTop.png": top_bar(),
    "GameBottom.png": bottom_bar(),
    "PropBottom.png": socket(),
    "Lock.png": lock_button(),
    "NextBallBox.png": basket_front(100, 52),
    "Next3BallBox.png": basket_front(108, 76),
    "Box3BallHeader.png": basket_back(100, 64),
    "moveNumber.png": steps_button(),
    "tenBall.png": offer_ten_balls(),
    "left10Tips.png": tip("10 shots left!"),
    "jinlingNPC.png": spirit_friend(),
} | {f"TempX{stage}.png": stage_tip(f"{stage}/7", "orange") for stage in (3, 4, 5)} | {name: tinted_caption(text, colour, 80) for name, (text, colour) in SKILL_TITLES.items()} | DESCRIPTION_FRAMES)

# The praise after a good shot, by grade: 1 good, 2 nice, 3 wonderful.
sheet("gameWord.plist", {"good.png": praise("Good!", "#3fbf3a"), "nice.png": praise("Nice!", "#2b8cf2"),
                         "wonderfull.png": praise("Wonderful!", "#ff8a1e")})

picture("GameProgressBG.png", groove())
picture("GameProgress.png", bar_fill(GROOVE - 8, 22, "green"))
picture("starNo.png", star(44, filled=False))     # a star mark on the bar, at 0.8
picture("ScoreStar.png", star(180))              # flies in at 1 and rests on its mark at 0.2
picture("changeBallButton.png", swap_arrows())
picture("video3ball.png", video_three_balls())
picture("CSBs/SetResouce/GameSet.png", pause_button())
picture("CSBs/StepRecouse/stepClose.png", close_button(76))  # cancels a loaded prop, over the middle socket
picture("add3Ball.png", three_balls())
picture("daojuText1.png", lock_text(12))
picture("daojuText2.png", lock_text(17))

# The pet's skill meter: the "+" that offers a charge, the free charges' tag on it (both shown at
# 1.5 on the frog's, the rabbit's and the chick's meter), the stages 6 and 7 beside it and the
# elf's band of light.
picture("jia.png", plus_badge(26))
picture("Free.png", badge("Free", "red", 20))
picture("share/x6.png", stage_tip("6/7", "orange"))
picture("share/x7.png", stage_tip("Full!", "green"))
picture("BG/petBG.png", skill_band())
