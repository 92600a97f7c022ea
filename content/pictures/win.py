"""The win popup's pictures: the light behind its stars, the stars and their empty places, the
board with its level ribbon, the plates of the coin reward and of the achievement panel, the bar
of the panel, its three achievement icons, and the Next and video buttons. The reward chest's claim
button and the reward popup's corner badge are here too. The layout is
content/layouts/level/win.py."""

from kit import *
from kit.palette import BUTTONS, deep
from kit.shapes import outlined, star_path
from kit.interface import BUTTON_DROP, PRESSED_SINK
from kit.type import cap_height, words

ART = "CSBs/Win/"
BOARD = (620, 600)
BUTTON = (250, 106)
NEXT_WIDE = (325, 130)  # Next alone, when no video is offered: drawn for its 335 x 145 box
TASK_BAR = (330, 34)


def twinkle(size: float) -> Art:
    """A four-pointed glint with a soft light: the little stars that burst off a landing star."""
    r = size / 2
    body = group(
        el("circle", r=r * 0.55, fill=radial((0, "#fffbe0", 0.9), (1, "#fffbe0", 0))),
        outlined("path", linear("#fffbe0", "#ffd92e"), "#c98a00", 2,
                 d=f"M0 {-r:g}Q{r * 0.14:g} {-r * 0.14:g} {r:g} 0Q{r * 0.14:g} {r * 0.14:g} 0 {r:g}"
                   f"Q{-r * 0.14:g} {r * 0.14:g} {-r:g} 0Q{-r * 0.14:g} {-r * 0.14:g} 0 {-r:g}Z"))
    return Art(body, size + 4, size + 4)


def video_offer(size, pressed: bool = False) -> Art:
    """The orange video button: the play sign, a coin and "x3", as large as the face allows."""
    w, h = size
    face = button("orange", size, pressed=pressed)
    sunk = BUTTON_DROP * PRESSED_SINK if pressed else 0.0
    type_size = h * 0.5
    body = group(face.body, video_sign(h * 0.5).at(-w * 0.29, sunk), coin(h * 0.44).at(-w * 0.06, sunk + 1),
                 words("x3", type_size, "#ffffff", x=w * 0.24, y=sunk + cap_height(type_size) / 2 - 1,
                       outline=deep(BUTTONS["orange"])))
    return Art(body, face.width, face.height, face.left, face.top)


def achievement_star(size: float) -> Art:
    """The stars achievement: a star on a round plate."""
    r = size / 2
    body = group(outlined("circle", linear("#fff3c4", "#f7dcae"), "#b56f30", 3, r=r - 2),
                 star(size * 0.78).at(0, 2))
    return Art(body, size + 2, size + 2)


def achievement_birds(size: float) -> Art:
    """The levels achievement: a freed bird on a round plate."""
    r = size / 2
    body = group(outlined("circle", linear("#d8f0ff", "#a9dcff"), "#2b6fb3", 3, r=r - 2),
                 bird("blue", size * 0.72).at(0, 3))
    return Art(body, size + 2, size + 2)


def achievement_props(size: float) -> Art:
    """The props achievement: the three props fanned on a round plate."""
    r = size / 2
    s = size * 0.44
    body = group(outlined("circle", linear("#f6e0ff", "#e2b8f5"), "#7a3aa8", 3, r=r - 2),
                 vine(s).at(-r * 0.38, r * 0.12), bomb(s).at(r * 0.38, r * 0.12),
                 colour_ball(s * 1.05).at(0, -r * 0.22))
    return Art(body, size + 2, size + 2)


def corner_sale(size: float) -> Art:
    """The reward popup's corner badge: a gift tag with a star, where the icons fly."""
    r = size / 2
    gold = BUTTONS["orange"]
    body = group(outlined("circle", linear("#ffd27a", gold), deep(gold), 4, r=r - 3),
                 outlined("path", linear("#fffbe0", "#ffd92e"), "#a85400", 3, d=star_path(r * 0.6, r * 0.26)))
    return Art(body, size + 2, size + 2)


def lives_30min(size: float) -> Art:
    """Unlimited lives for 30 minutes: a heart with "30m" on it."""
    body = group(heart(size).at(), words("30m", size * 0.34, "#ffffff", x=0, y=size * 0.12, outline="#8a1020"))
    return Art(body, size * 1.1, size * 1.1)


picture(ART + "rays.png", rays(920, count=16))
picture(ART + "star.png", star(190))
picture(ART + "starEmpty.png", star(190, filled=False))
picture(ART + "twinkle.png", twinkle(90))
picture(ART + "board.png", panel(*BOARD))
picture(ART + "ribbon.png", ribbon(600, None, "red"))
picture(ART + "levelWord.png", caption("Level", 54))
picture(ART + "coinPlate.png", plate(250, 66))
picture(ART + "taskPlate.png", plate(560, 128))
picture(ART + "counter.png", bar_frame(190, 58))  # the flying coins' counter
picture(ART + "barFrame.png", bar_frame(*TASK_BAR))
picture("CSBs/Chengjiu/cao3.png", bar_fill(TASK_BAR[0] - 10, TASK_BAR[1] - 10, "green"))
picture(ART + "next.png", button("green", BUTTON))
picture(ART + "nextPressed.png", button("green", BUTTON, pressed=True))
picture(ART + "nextWord.png", caption("Next", 50, outline=deep(BUTTONS["green"])))
picture("CSBs/CommonRecouse/btn1.png", button("green", NEXT_WIDE))
picture(ART + "video.png", video_offer(BUTTON))
picture(ART + "videoPressed.png", video_offer(BUTTON, pressed=True))

# The reward chest's claim button and its word.
picture("CSBs/Shangdian/anniu.png", button("green", "large"))
picture("CSBs/Chengjiu/lin.png", caption("Claim", 52, outline=deep(BUTTONS["green"])))

# The achievement icons of the win panel, and the reward pictures no other sheet has.
sheet("CSBs/Win/WinUI.plist", {
    "releasebird_task.png": achievement_birds(96),
    "TaskStar.png": achievement_star(96),
    "allProp.png": achievement_props(96),
    "spinHeart30min.png": lives_30min(96),
    "spinSale.png": corner_sale(110),
})
