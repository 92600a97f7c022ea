"""The thirty-day calendar: its board and ribbon, the claim and close buttons, the day tiles (a coin
on cream for a day to come, the same under a green tick once claimed, each over the day's number), the three big days' chests
on gold tiles, and the cream bubble of the day tooltip. The days' numbers are words of the layout
(content/layouts/rewards/daily30.py), so that one tile serves every day."""

from kit import *
from kit.icons import coin_body
from kit.palette import GOLD_EDGE, WHITE, dark, deep, light
from kit.shapes import gloss, outlined, placed
from baker.stages.pictures.art import ROUND

ART = "CSBs/qiandao30/"
DAYS = "CSBs/CommonRecouse/"
TILE = (92, 104)
TIP_SIDE = 120
TIP_RIM = "#d9a35f"


def _tile_face(top: str, bottom: str, rim: str, w: float, h: float) -> str:
    """A raised rounded tile, lit from the top, with its thickness showing below."""
    return group(
        outlined("rect", dark(bottom, 0.3), deep(rim), 4, x=-w / 2, y=-h / 2 + 6, width=w, height=h, rx=20),
        outlined("rect", linear(top, bottom), deep(rim), 4, x=-w / 2, y=-h / 2, width=w, height=h, rx=20),
        el("rect", x=-w / 2 + 5, y=-h / 2 + 4, width=w - 10, height=h - 12, rx=16, fill="none", stroke=rim,
           stroke_width=3, opacity=0.8),
        el("rect", x=-w / 2 + 12, y=-h / 2 + 8, width=w - 24, height=h * 0.22, rx=10, fill=WHITE, opacity=0.4))


def _tile(body: str, top: str, bottom: str, rim: str) -> Art:
    w, h = TILE
    return Art(group(_tile_face(top, bottom, rim, w, h), body), w + 6, h + 12, top=-h / 2 - 3)


def _tick() -> str:
    return group(
        el("circle", r=17, fill=linear("#7fe04f", "#3fa51f"), stroke="#2a6e14", stroke_width=3.5),
        el("path", d="M-8 0L-2 7L9-6", fill="none", stroke=WHITE, stroke_width=5, **ROUND))


def day_to_come() -> Art:
    return _tile(placed(coin_body(), 0, -12, 0.5), "#fffaea", "#ffe2a8", "#e0a24f")


def day_claimed() -> Art:
    return _tile(group(placed(coin_body(), 0, -12, 0.46), el("circle", cy=-12, r=24, fill="#fffaea", opacity=0.45),
                       placed(_tick(), 22, 6)), "#e8f6d2", "#c4e5a2", "#7fb552")


def chest(wood: str, band: str) -> str:
    """A small treasure chest, about 72 points wide, bound in `band`, with a lock and a glint."""
    return group(
        el("ellipse", cx=0, cy=30, rx=34, ry=6, fill="#2b1608", opacity=0.25),
        outlined("rect", linear(light(wood, 0.2), wood, dark(wood, 0.2)), deep(wood), 4, x=-34, y=-4, width=68,
                 height=34, rx=6),
        outlined("path", linear(light(wood, 0.35), wood), deep(wood), 4, d="M-36-4Q-36-32 0-32Q36-32 36-4Z"),
        outlined("rect", linear(light(band, 0.4), band, dark(band, 0.2)), deep(band), 3, x=-38, y=-8, width=76,
                 height=9, rx=3),
        outlined("rect", linear(light(band, 0.4), band), deep(band), 3, x=-26, y=-31, width=9, height=61, rx=3),
        outlined("rect", linear(light(band, 0.4), band), deep(band), 3, x=17, y=-31, width=9, height=61, rx=3),
        outlined("path", linear(light(band, 0.5), band), deep(band), 3, d="M-9-6H9V8Q9 15 0 17Q-9 15-9 8Z"),
        el("circle", cx=0, cy=4, r=3, fill=deep(band)),
        el("path", d="M-26-24Q-14-30 0-29", fill="none", stroke=WHITE, stroke_width=4, opacity=0.55, **ROUND),
        placed(gloss(10, 0.8), -20, 14))


def big_day(wood: str, band: str, glow_colour: str) -> Art:
    """A big day: its chest over a soft light, on a gold tile."""
    light_behind = el("circle", cy=-10, r=40, fill=radial(("0", glow_colour, 0.95), ("1", glow_colour, 0)))
    return _tile(group(light_behind, placed(chest(wood, band), 0, -6, 0.95)), "#fff3a0", "#ffc94a", GOLD_EDGE)


def tooltip() -> Art:
    """A cream bubble with a warm rim and a soft drop below, for a nine-slice with 20-point
    corners."""
    s = TIP_SIDE
    return Art(group(
        el("rect", x=-s / 2 + 3, y=-s / 2 + 7, width=s - 6, height=s - 9, rx=12, fill="#2b1608", opacity=0.22),
        outlined("rect", linear("#fffdf4", "#ffeec8"), TIP_RIM, 5, x=-s / 2 + 3, y=-s / 2 + 3, width=s - 6,
                 height=s - 10, rx=12),
        el("rect", x=-s / 2 + 9, y=-s / 2 + 9, width=s - 18, height=s - 22, rx=8, fill="none", stroke=WHITE,
           stroke_width=2, opacity=0.8)), s, s)


picture(ART + "board.png", panel(720, 1020))
picture(ART + "title.png", ribbon(600, "Daily Rewards", "red"))
picture(ART + "close.png", close_button(84))
picture(ART + "claim.png", button("green", "large", "Claim"))
picture(ART + "claimPressed.png", button("green", "large", "Claim", pressed=True))
picture(DAYS + "Coin2.png", day_to_come())
picture(DAYS + "Coin.png", day_claimed())
picture(ART + "chest9.png", big_day("#c9803e", "#ffc61a", "#fff2a8"))
picture(ART + "chest19.png", big_day("#5aa0e0", "#e8eef5", "#d6f0ff"))
picture(ART + "chest30.png", big_day("#b04ae8", "#ffc61a", "#ffd6f6"))
picture("BG/DailyWind.png", tooltip())
