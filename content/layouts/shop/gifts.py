"""The gift popup: one board for the thirteen packs. The game shows one panel, one title and one
price of each set and hides the others. A panel's rewards sit in round slots, each slot's tag the
reward's type and its count under it; the game's tests hold them to what a purchase grants. The
board pops in over 0 to 30 and shrinks away over 185 to 205."""

from layouts.kit import *
import motions

ART = "CSBs/Libao2/"
COUNTER_FONT = "CSBs/CommonRecouse/fonttt.fnt"
FONT = "fonts/COCON.OTF"
INK = "#7e4b4d"
BOARD = (646, 818)  # the board picture: the panel with its edge and thickness
OPEN, CLOSE = (0, 30), (185, 205)
PLATE = (568, 446)
PLATE_AT = (BOARD[0] / 2, 432)
# The game puts the pointing hand's fingertip on the buy button's position: the button's anchor
# lies three quarters along it, so that the hand points at its right end and leaves the price
# beside it clear, while the button stays in the middle of the board.
BUY_SIZE = (384, 123)
BUY_ANCHOR = (0.75, 0.5)
BUY_AT = (BOARD[0] / 2 + (BUY_ANCHOR[0] - 0.5) * BUY_SIZE[0], 130)
PRICE_AT = (165, 64)
TIMER_Y = 60  # a countdown on its plate, at the foot of the pack's plate
ROW_SCALE = 1.15

# Reward types, as the game numbers them.
COLOUR, VINE, BOMB, LIFE, LIFE_TIME, DIAMONDS, LITTLE_BOMB, TEN_SHOTS, THREE_BALLS = 1, 2, 3, 4, 5, 7, 8, 9, 10
NEWCOMER = [(LITTLE_BOMB, 3), (DIAMONDS, 150), (THREE_BALLS, 3), (LIFE_TIME, 3600)]

# Each pack's panel: its name, the line over its rewards and the rewards in the order granted.
PANELS = [
    ("damaoxiam", "A gift for your adventure!", [(LITTLE_BOMB, 1), (DIAMONDS, 18), (THREE_BALLS, 1)]),
    ("24xiaoshi", "Free for your second day!", [(LIFE, 30), (DIAMONDS, 20), (THREE_BALLS, 3)]),
    ("1yuan", None, NEWCOMER),
    ("6yuan", "Everything a newcomer needs", NEWCOMER),
    ("changwan", "Keep the fun going", [(COLOUR, 2), (TEN_SHOTS, 1), (THREE_BALLS, 2)]),
    ("chuangguan", "Beat any level", [(COLOUR, 3), (BOMB, 3), (LITTLE_BOMB, 3), (VINE, 3)]),
    ("haohua", "The best props, by the handful", [(COLOUR, 5), (TEN_SHOTS, 8), (LITTLE_BOMB, 5), (VINE, 5)]),
    ("tili", "Lives for a long day of play", [(LIFE, 5), (LIFE, 15), (LIFE, 30)]),
    ("6", "Today only", [(LIFE, 30), (DIAMONDS, 300)]),
    ("12", "Today only", [(LIFE, 60), (DIAMONDS, 700), (LIFE, 10)]),
    ("30", "Today only", [(LIFE, 15), (DIAMONDS, 1500), (THREE_BALLS, 3), (COLOUR, 3)]),
    ("68", "Today only", [(TEN_SHOTS, 2), (DIAMONDS, 3400), (THREE_BALLS, 2), (LITTLE_BOMB, 2)]),
    ("xianshizuanshi", "A mountain of diamonds", [(DIAMONDS, 1350)]),
]
TITLES = ["maoxian", "24xiaoshi", "xinshou", "changwan", "chuangguan", "haohua", "tili", "xianshidalibao",
          "xianshitehuizuanshi"]
PRICES = ["free", "0.99", "1.99", "3.99", "4.99", "7.99", "8.99", "14.99"]


def count_text(kind: int, count: int) -> str:
    if kind == LIFE_TIME:
        return f"{count // 3600}:{count % 3600 // 60:02}:{count % 60:02}"
    return f"x{count}"


def places(n: int, timed: bool):
    """Where n slots sit on the plate: a row of up to three, two rows of two for four. A slot's count
    sits on its lower right, like a badge. Over a countdown the rows close up and rise, to leave the
    countdown's plate room below them."""
    w, h = PLATE
    if n == 4:
        rows = (89, -58) if timed else (75, -80)
        return [(w / 2 + dx, h / 2 + dy) for dy in rows for dx in (-120, 120)]
    gap = 172
    return [(w / 2 + (i - (n - 1) / 2) * gap, h / 2 - 10 + 22 * timed) for i in range(n)]


def slot(index: int, kind: int, count: int, at, scale: float = 1):
    return node("sprite", f"Item_{index + 1}",
                node("bitmapText", "Count", font=COUNTER_FONT, text=count_text(kind, count), align="center",
                     at=(104, 22), scale=0.75 / scale),
                picture=ART + f"slot_{kind}.png", at=at, tag=kind, scale=scale)


def countdown(name: str, at):
    """A countdown with its clock; the game writes the time."""
    return node("bitmapText", name, node("sprite", "Clock_1", picture=ART + "clock.png", at=(-40, 38)),
                font=COUNTER_FONT, text="00:00:00", align="center", at=at, scale=0.8)


# The panels whose countdown sits on their plate, and its label.
TIMED = {"24xiaoshi": "jishi", "1yuan": "jishi_2"}


def timer(name: str):
    """A countdown on its own darker plate at the foot of the pack's plate."""
    w = PLATE[0]
    return [node("sprite", "Timer_1", picture=ART + "timer.png", at=(w / 2, TIMER_Y)),
            countdown(name, (w / 2 + 24, TIMER_Y - 4))]


def panel(name: str, line, rewards):
    w, h = PLATE
    picture = ART + ("1yuantehui.png" if name == "1yuan" else "plate.png")
    children = []
    if line:
        children.append(node("text", "Text_1", text=line, font=FONT, font_size=32, align="center",
                             vertical_align="center", size=(w - 40, 50), color=INK, at=(w / 2, h - 44)))
    if name == "xianshizuanshi":
        children += [node("sprite", "Heap_1", picture=ART + "diamonds.png", at=(w / 2, h / 2 + 10)),
                     node("node", "Item_1", node("bitmapText", "Count", font=COUNTER_FONT, text="x1350",
                                                    align="center", at=(0, 0), scale=1.2),
                          at=(w / 2, 60), tag=DIAMONDS)]
    else:
        # A single row of slots sits larger, to fill the plate as two rows do; the counts keep their size.
        scale = ROW_SCALE if len(rewards) < 4 else 1
        spots = places(len(rewards), name in TIMED)
        children += [slot(i, kind, count, at, scale) for i, ((kind, count), at) in enumerate(zip(rewards, spots))]
    if name in TIMED:
        children += timer(TIMED[name])
    return node("sprite", name, *children, picture=picture, at=PLATE_AT)


layout("CSBs/Libao-4daoju.csb", length=CLOSE[1], root=screen(
    dim(OPEN, CLOSE),
    board("zhi", ART + "board.png", at=(400, 640), frames=motions.popup(open=OPEN, close=CLOSE), children=[
        *[panel(name, line, rewards) for name, line, rewards in PANELS],
        node("node", "caidai", *[node("sprite", name, picture=ART + f"title_{name}.png") for name in TITLES],
             at=(BOARD[0] / 2, BOARD[1] - 20), z=2),
        close_button("guanbi", ART + "close.png", at=(BOARD[0] - 36, BOARD[1] - 40), z=3),
        countdown("jishi_1", (BOARD[0] / 2 + 20, 690)),
        button("Button_1", ART + "buy.png", at=BUY_AT, anchor=BUY_ANCHOR,
               children=[node("sprite", name, picture=ART + f"price_{name}.png", at=PRICE_AT) for name in PRICES]),
    ]), shade=False))
