"""The pictures of the two popups that sell pets: the pet purchase (its board, the podium the pet
stands on with the light behind it, a name ribbon for each pet, the buy button and the price pills) and the elf's special
sale (its board, ribbon, the light behind the elf, the three goods of its bundle on their plates and
the sale badge). Prices and counts are set as text by the layouts, content/layouts/shop/pets.py."""

from kit import *
from kit.palette import WOOD_DARK, WOOD_LIGHT, deep, light
from kit.shapes import outlined, star_path
from kit.type import cap_height, words

ART = "CSBs/Chongwu/"
SALE = "CSBs/Maijingling/"
BOARD = (640, 820)
SALE_BOARD = (660, 900)
PODIUM = (480, 284)
LAWN_RY = 34
DRUM = 110  # the drum's depth under the lawn; the picture's foot is left clear
BUY = (360, 112)
PILL = (230, 64)

# Each pet's name and the colour of its ribbon: frog, rabbit, chick, elf.
PET_RIBBONS = [("camela", "Frog", "green"), ("judi", "Rabbit", "blue"), ("michigan", "Chick", "orange"),
               ("liana", "Elf", "red")]


def podium() -> Art:
    """The grassy podium the pet stands on: a lawn on top, where the pet's feet go, over a short
    wooden drum. The feet stand 100 points above the picture's middle, as the popup places them, so
    the picture reaches below the drum, clear."""
    w, h = PODIUM
    top = -h / 2 + LAWN_RY + 4
    rx = w / 2 - 20
    foot = top + DRUM
    drum = f"M{-rx:g} {top:g}L{-rx + 24:g} {foot:g}Q0 {foot + 30:g} {rx - 24:g} {foot:g}L{rx:g} {top:g}Z"
    body = group(
        outlined("path", linear(WOOD_LIGHT, WOOD_DARK), deep(WOOD_DARK), 5, d=drum),
        el("path", d=f"M{-rx + 12:g} {top + 56:g}Q0 {top + 90:g} {rx - 12:g} {top + 56:g}", fill="none",
           stroke=light(WOOD_LIGHT, 0.3), stroke_width=6, opacity=0.6, stroke_linecap="round"),
        outlined("ellipse", linear("#a5e86a", "#5fbf2e"), "#2f7a16", 5, cx=0, cy=top, rx=rx, ry=LAWN_RY),
        el("ellipse", cx=-rx * 0.3, cy=top - LAWN_RY * 0.35, rx=rx * 0.4, ry=LAWN_RY * 0.3, fill="#ffffff",
           opacity=0.3),
        soft_shadow(190, 40).at(0, top + 4))
    return Art(body, w + 8, h + 8)


def pill(currency: str) -> Art:
    """The pill a price stands on inside the buy button, with the currency's icon at its left; the
    amount is the layout's text."""
    w, h = PILL
    icon = coin(62) if currency == "coin" else diamond(62)
    body = group(
        outlined("rect", linear("#2f8a16", "#3f9f1e"), "#1f5a0e", 3, x=-w / 2, y=-h / 2, width=w, height=h,
                 rx=h / 2),
        icon.at(-w / 2 + 30, 0))
    return Art(body, w + 6, h + 6)


def sale_badge() -> Art:
    """A gold star burst that says the pack is a special offer."""
    r = 70
    paint = linear(light("#ffd92e", 0.4), "#ffd92e", "#ff9d1e")
    body = group(outlined("path", paint, "#a85400", 5, d=star_path(r, r * 0.78, points=14)),
                 words("Special", 26, "#ffffff", y=-6, outline="#a85400"),
                 words("Offer!", 30, "#ffffff", y=cap_height(30) + 4, outline="#a85400"))
    return Art(body, 2 * r + 10, 2 * r + 10)


def goods_plate() -> Art:
    """The round plate one good of the bundle sits on."""
    return plate(170, 170)


picture(ART + "board.png", panel(*BOARD))
picture(ART + "podium.png", podium())
picture(ART + "light.png", rays(520, count=14))
for file, name, colour in PET_RIBBONS:
    picture(f"{ART}{file}.png", ribbon(520, name, colour))
picture(ART + "buy.png", button("green", BUY))
picture(ART + "buyPressed.png", button("green", BUY, pressed=True))
picture(ART + "coinPill.png", pill("coin"))
picture(ART + "diamondPill.png", pill("diamond"))
picture(ART + "close.png", close_button(88))

picture(SALE + "board.png", panel(*SALE_BOARD))
picture(SALE + "title.png", ribbon(600, "Elf Special Sale", "red"))
picture(SALE + "rays.png", rays(520, count=14))
picture(SALE + "shadow.png", soft_shadow(200, 44))
picture(SALE + "plate.png", goods_plate())
picture(SALE + "badge.png", sale_badge())
picture(SALE + "bomb.png", little_bomb(96))
picture(SALE + "diamond.png", diamond(90))
picture(SALE + "change.png", three_ball_change(96))
picture(SALE + "buy.png", button("green", BUY))
picture(SALE + "buyPressed.png", button("green", BUY, pressed=True))
