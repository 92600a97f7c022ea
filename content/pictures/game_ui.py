"""GameUI: the sheet of small pictures that several screens load together (the slot machine's
reels, the reward popup's icons, the level's HUD), and the HUD's pictures of their own. Screens
add their frames to it here."""

from kit import *
from kit.palette import BUTTONS, WHITE, dark, deep, light
from kit.shapes import outlined, star_path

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
    left and the goal's on the right, 40 points above its lower edge as the labels are."""
    height, above = 96, 30
    row = height / 2 - 40
    body = group(group(plank(WIDTH + 24, height + above, 26), transform=f"translate(0 {-above / 2:g})"),
                 sunken(196, 56, -WIDTH / 2 + 120, row), sunken(160, 56, WIDTH / 2 - 90, row))
    return Art(body, WIDTH, height + 4)


def bottom_bar() -> Art:
    """A plank across the foot of the screen with a raised shelf in the middle for the three props,
    whose sockets stand 70 and 80 points above the bar's lower edge."""
    height = 150
    shelf = "M-260 -20C-250 -62 -200 -70 -150 -70H150C200 -70 250 -62 260 -20Z"
    body = group(
        group(plank(WIDTH + 24, 110, 24), transform=f"translate(0 {height / 2 - 110 / 2 + 20:g})"),
        outlined("path", linear("#e8ad66", WOOD_LIGHT), INK, 5, d=shelf),
        el("path", d="M-244 -26C-236 -56 -196 -62 -150 -62H150C196 -62 236 -56 244 -26", fill="none",
           stroke="#f5c98a", stroke_width=3, opacity=0.7))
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


def steps_button(size: float = 78) -> Art:
    """The round blue button that shows the shots left and swaps the balls. The game turns the
    arrows 7 points below the picture's centre, so the face sits that much low in its box."""
    fill = BUTTONS["blue"]
    r = size / 2
    body = group(
        outlined("circle", dark(fill, 0.3), deep(fill), 4, r=r, cy=6),
        outlined("circle", linear(light(fill, 0.35), fill, dark(fill, 0.1)), deep(fill), 4, r=r),
        outlined("circle", linear(dark(fill, 0.2), fill), deep(fill, 0.4), 3, r=r * 0.56),
        el("ellipse", cy=-r * 0.62, rx=r * 0.5, ry=r * 0.2, fill=WHITE, opacity=0.45))
    return Art(body, size + 6, 2 * (r + 16), top=-r - 23)


def swap_arrows(size: float = 78) -> Art:
    """Two white arrows chasing round the steps button's rim; the game turns them."""
    r = size * 0.4
    arc = f"M{-r:g} 0A{r:g} {r:g} 0 0 1 {r * 0.5:g} {-r * 0.87:g}"
    head = f"M{r * 0.2:g} {-r * 1.12:g}L{r * 0.8:g} {-r * 0.85:g}L{r * 0.22:g} {-r * 0.58:g}Z"
    half = group(el("path", d=arc, fill="none", stroke=INK, stroke_width=11, stroke_linecap="round"),
                 outlined("path", INK, INK, 6, d=head),
                 el("path", d=arc, fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round"),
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
        outlined("rect", WHITE, deep(fill), 4, x=-34, y=-38, width=68, height=48, rx=12),
        el("path", d="M-9 -26L13 -14L-9 -2Z", fill=fill),
        caption("+3", 46).at(0, 36))
    return Art(body, 2 * r + 10, 2 * r + 18)


def three_balls() -> Art:
    """Three balls in a bunch with a green "+": shots the bird king brings."""
    body = group(bubble("red", 62).at(-30, 10), bubble("yellow", 62).at(30, 10), bubble("blue", 62).at(0, -30),
                 plus_badge(44).at(44, -34))
    return Art(body, 140, 140)


def tip(text: str, width: float = 380) -> Art:
    """A wooden tag sliding in from the right edge with a warning on it."""
    return Art(group(plank(width, 92, 30), caption(text, 44).at(0, -2)), width + 6, 98)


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
} | {name: tinted_caption(text, colour, 80) for name, (text, colour) in SKILL_TITLES.items()})

picture("GameProgressBG.png", groove())
picture("GameProgress.png", bar_fill(GROOVE - 8, 22, "green"))
picture("starNo.png", star(44, filled=False))     # a star mark on the bar, at 0.8
picture("ScoreStar.png", star(180))              # flies in at 1 and rests on its mark at 0.2
picture("changeBallButton.png", swap_arrows())
picture("video3ball.png", video_three_balls())
picture("add3Ball.png", three_balls())
picture("daojuText1.png", lock_text(12))
picture("daojuText2.png", lock_text(17))
