"""The rating and update prompts: the rating board with its ribbon, the plate the five stars sit
on, the unlit and lit star, the hand that shows how to rate and the submit button; the update
board with its ribbon, the badge with the arrow, the update and close buttons. The layouts are
content/layouts/rewards/prompts.py."""

from kit import *
from kit.palette import deep, light
from kit.shapes import gloss, outlined, placed

from baker.stages.pictures.art import ROUND

RATE = "CSBs/pinxing/"
GUIDE = "CSBs/yindao/"
VERSION = "version/"
SKIN = "#ffd2a6"
SLEEVE = "#2b8cf2"
STAR_SIZE = 96
BUTTON = (300, 104)
BADGE = "#55c22e"


def star_socket(size: float) -> Art:
    """The star not yet given: the empty star on a soft dark disc, so that the row reads as five
    places to tap."""
    empty = star(size, filled=False)
    disc = el("circle", cx=0, cy=2, r=size * 0.5, fill="#7a4a22", opacity=0.16)
    return Art(group(disc, empty.body), empty.width, empty.height + 4, top=empty.top)


def lit_star(size: float) -> Art:
    """The star given: gold, with a warm glow around it."""
    shine = glow(size * 1.25, "#fff2a8")
    gold = star(size)
    box = max(gold.width, shine.width)
    return Art(group(shine.body, gold.body), box, box)


def hand(size: float = 130) -> Art:
    """A hand pointing straight up, the fingertip at the top of the picture: the index finger up,
    the other three curled on the palm, the thumb across them and a blue cuff below; drawn for a
    hand 130 points tall."""
    line = deep(SKIN, 0.45)
    skin = linear(light(SKIN, 0.4), SKIN)
    finger = "M-12-54Q-12-68 0-68Q12-68 12-54L13-8H-13Z"
    palm = "M-15-6Q-18 30-8 42H30Q40 30 38 4Q36-10 24-10H-2Z"
    curled = [f"M8 {y:g}H30Q38 {y:g} 38 {y + 7:g}Q38 {y + 14:g} 30 {y + 14:g}H8Z" for y in (-12, 2, 16)]
    thumb = "M-16 36Q-30 18-20 6Q-12 0 0 6Q12 12 18 20Q20 28 10 28Q2 28-6 22Z"
    cuff = "M-12 40L-14 62H34L32 40Z"
    body = group(
        outlined("path", linear(light(SLEEVE, 0.3), SLEEVE), deep(SLEEVE), 5, d=cuff),
        outlined("path", skin, line, 5, d=palm),
        *[outlined("path", skin, line, 4.5, d=bend) for bend in curled],
        outlined("path", linear(light(SKIN, 0.5), SKIN), line, 5, d=finger),
        el("path", d="M-6-60Q-6-64 0-64Q6-64 6-60V-52Q0-49-6-52Z", fill="#ffffff", opacity=0.55),
        outlined("path", skin, line, 5, d=thumb),
        el("ellipse", cx=-4, cy=-36, rx=3.5, ry=10, fill="#ffffff", opacity=0.5))
    s = size / 130
    # Centred on the fingertip, so that the hand points where it is placed.
    return Art(placed(body, scale=s), 92 * s, 142 * s, top=-74 * s)


def update_badge(size: float = 170) -> Art:
    """A round green badge with a white arrow pointing up: something newer is ready."""
    r = size / 2
    arrow = (f"M0 {-r * 0.56:g}L{r * 0.46:g} {-r * 0.04:g}H{r * 0.2:g}V{r * 0.5:g}H{-r * 0.2:g}"
             f"V{-r * 0.04:g}H{-r * 0.46:g}Z")
    body = group(
        el("circle", cx=0, cy=r * 0.08, r=r, fill=deep(BADGE)),
        outlined("circle", linear(light(BADGE, 0.35), BADGE), deep(BADGE), 6, cx=0, cy=0, r=r),
        outlined("path", "#ffffff", deep(BADGE, 0.7), 5, d=arrow),
        gloss(r * 0.9, 0.8))
    return Art(body, size + 12, size + 18, top=-r - 6)


picture(RATE + "board.png", panel(680, 560))
picture(RATE + "title.png", ribbon(600, "Rate Us", "red"))
picture(RATE + "plate.png", plate(600, 140))
picture(RATE + "x1.png", star_socket(STAR_SIZE))
picture(RATE + "x2.png", lit_star(STAR_SIZE))
picture(RATE + "submit.png", button("green", BUTTON, "Submit"))
picture(RATE + "submitPressed.png", button("green", BUTTON, "Submit", pressed=True))
picture(GUIDE + "hand.png", hand())

picture(VERSION + "board.png", panel(620, 640))
picture(VERSION + "title.png", ribbon(560, "New Version", "blue"))
picture(VERSION + "rays.png", rays(360, 14, "#ffe07a"))
picture(VERSION + "badge.png", update_badge())
picture(VERSION + "update.png", button("green", BUTTON, "Update"))
picture(VERSION + "updatePressed.png", button("green", BUTTON, "Update", pressed=True))
picture(VERSION + "close.png", close_button(84))
