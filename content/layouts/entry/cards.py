"""The pets' guide cards, one a pet, and the card that names a pre-level prop the first time its
socket opens. A guide card opens over 0 to 50, loops its idle from frame 70 to its last idle frame
(the pet bobs, its skill ball swings and glints) and closes over 600 to 625; a tap anywhere closes
it. The prop card opens over 0 to 50 and closes over 50 to 75, and shows one of its four faces."""

from layouts.kit import *
import motions

ART = "CSBs/Yindao/"
FONT = "fonts/COCON.OTF"
INK = "#4a2512"
SOFT_INK = "#7e4b4d"
OPEN, LOOP_FROM, CLOSE = (0, 50), 70, (600, 625)

# The file, the pet, its skill, what the skill does and the idle loop's last frame; the skill's
# name is on the card's ribbon (content/pictures/start_layer.py).
PETS = [
    ("CSBs/Yindao_wa.csb", 1, "Super Bomb", "Pop bubbles to charge the frog. Full, it hands you a super bomb!", 380),
    ("CSBs/Yindao_tu.csb", 2, "Thunder Ball", "The rabbit's thunder ball strikes a whole row of bubbles.", 345),
    ("CSBs/Yindao_ji.csb", 3, "Fire Ball", "The chick's fire ball burns through everything in its way.", 380),
    ("CSBs/Yindao_jingling.csb", 4, "Spirit Ball", "The elf's spirit ball flies to the birds and frees them.", 405),
]


def swing(loop_to: int, degrees: float) -> dict:
    """A swing each way over the loop, upright again at its end."""
    quarter = (loop_to - LOOP_FROM) // 4
    marks = [LOOP_FROM + quarter * i for i in range(4)] + [loop_to]
    return {"rotation": [key(marks[0], 0, "sineInOut"), key(marks[1], degrees, "sineInOut"),
                         key(marks[2], 0, "sineInOut"), key(marks[3], -degrees, "sineInOut"), key(marks[4], 0)]}


def bob(loop_to: int, at, rise: float) -> dict:
    """Two hops over the loop, back in place at its end."""
    quarter = (loop_to - LOOP_FROM) // 4
    x, y = at
    return {"position": [key(LOOP_FROM + quarter * i, (x, y + (rise if i % 2 else 0)), "sineInOut")
                         for i in range(4)] + [key(loop_to, (x, y))]}


def guide_card(out: str, pet: int, skill: str, text: str, loop_to: int) -> None:
    w, h = 600, 660
    card = board("Card_1", ART + "card.png", at=CENTRE, frames=[motions.popup(open=OPEN, close=CLOSE)], children=[
        node("sprite", "Title_1", picture=f"{ART}title{pet}.png", at=(w / 2, h - 10)),
        node("sprite", "Pet_1", picture=f"{ART}pet{pet}.png", at=(190, 380), frames=bob(loop_to, (190, 380), 14)),
        node("sprite", "Skill_1", picture=f"{ART}skill{pet}.png", at=(420, 360),
             frames=swing(loop_to, 12)),
        node("text", "Text_2", text=text, font=FONT, font_size=32, align="center", vertical_align="center",
             size=(500, 130), color=INK, at=(w / 2, 170)),
        node("text", "Text_3", text="Tap to continue", font=FONT, font_size=26, align="center",
             vertical_align="center", size=(400, 40), color=SOFT_INK, at=(w / 2, 70)),
    ])
    layout(out, length=CLOSE[1], root=node("node", "root", node(
        "panel", "Panel_1", card, size=DESIGN, touch_enabled=True), size=DESIGN))


for pet_card in PETS:
    guide_card(*pet_card)

# The first-time prop card: it sits below the sockets, over the carousel, so that the lit socket
# stays in view.
layout("CSBs/3qiuqiehuanqi.csb", length=75, root=node("node", "root", node(
    "panel", "Panel_1",
    *[node("sprite", f"Sprite_{i + 1}", picture=f"{ART}prop{i}.png", at=(400, 420),
           frames=motions.popup(open=(0, 50), close=(50, 75))) for i in range(4)],
    size=DESIGN, touch_enabled=True), size=DESIGN))
