"""The pictures of the popup through which a level is entered: its board (and the hard levels'
dress), the level ribbon, the goal pictures, the four prop sockets with their marks, the pet
carousel's stage, lock, arrows and tags, the Play buttons, the pets' guide cards and share
pictures, and the first-time prop card. The layouts are content/layouts/entry/."""

from kit import *
from kit.palette import BUTTONS, deep, dark, light, mix
from kit.shapes import outlined, star_path
from kit.type import cap_height, words

ART = "CSBs/StartScene/"
BOARD = (720, 900)
SOCKET = 124
PLAY = (250, 106)
STAGE = (470, 250)
HARD = "#c4302b"  # the hard levels' fiery red

# Each pet's colours: skin, outline, belly.
PET_COLOURS = {
    1: ("#66c93a", "#1f5a17", "#d9f5a8"),  # the frog
    2: ("#f4f1ee", "#6b5a52", "#ffd1de"),  # the rabbit
    3: ("#ffd92e", "#9a6a00", "#fff3b0"),  # the chick
    4: ("#c69cf5", "#5b2b91", "#f3e6ff"),  # the elf
}
PET_NAMES = {1: "Frog", 2: "Rabbit", 3: "Chick", 4: "Elf"}


def hard_board() -> Art:
    """The board of a hard level: the same panel in a violet glaze, its rim set with little flames."""
    base = panel(*BOARD)
    w, h = BOARD
    glaze = el("rect", x=-w / 2, y=-h / 2, width=w, height=h, rx=58, fill="none", stroke=HARD, stroke_width=30,
               opacity=0.55)
    flames = "".join(flame(30).at(x, -h / 2 + 14) for x in (-w / 2 + 90, w / 2 - 90))
    flames += "".join(flame(26).at(sx * (w / 2 - 14), y) for sx in (-1, 1) for y in (-h / 4, h / 4))
    return Art(group(base.body, glaze, flames), base.width, base.height, base.left, base.top)


def flame(size: float) -> Art:
    r = size / 2
    body = group(
        outlined("path", linear("#ffe066", "#ff8a1e", "#f0384a"), "#8a1020", 3,
                 d=f"M0 {-r:g}C{r * 0.9:g} {-r * 0.2:g} {r * 0.8:g} {r:g} 0 {r:g}C{-r * 0.8:g} {r:g} {-r * 0.9:g} "
                   f"{-r * 0.2:g} 0 {-r:g}Z"),
        el("path", d=f"M0 {-r * 0.1:g}C{r * 0.4:g} {r * 0.3:g} {r * 0.3:g} {r * 0.8:g} 0 {r * 0.8:g}"
                     f"C{-r * 0.3:g} {r * 0.8:g} {-r * 0.4:g} {r * 0.3:g} 0 {-r * 0.1:g}Z", fill="#fff3b0"))
    return Art(body, size + 4, size * 1.1 + 4)


def hard_badge() -> Art:
    """"Hard!" on a violet tag with a flame."""
    w, h = 170, 64
    body = group(
        outlined("rect", linear(light(HARD, 0.3), HARD, dark(HARD, 0.15)), deep(HARD), 4, x=-w / 2, y=-h / 2,
                 width=w, height=h, rx=h / 2),
        flame(44).at(-w / 2 + 30, -2),
        words("Hard!", 36, "#ffffff", x=18, y=cap_height(36) / 2, outline=deep(HARD)))
    return Art(body, w + 8, h + 8)


def goal(kind: str, hard: bool = False) -> Art:
    """The level's goal on a plate: three birds to free, or a glass of water to fill."""
    w, h = 470, 150
    colour = mix("#f7dcae", HARD, 0.25) if hard else "#f7dcae"
    parts = [plate(w, h, colour).at()]
    if kind == "birds":
        for i, (c, x) in enumerate((("blue", -170), ("red", -105), ("yellow", -40))):
            parts.append(bird(c, 74).at(x, 8 - 10 * (i == 1)))
        text = "Free the birds!"
    else:
        parts += [water_drop(64).at(-170, 4), water_drop(48).at(-108, -18), water_drop(40).at(-62, 22)]
        text = "Collect water!"
    parts.append(words(text, 34, "#ffffff" if hard else INK, x=95, y=cap_height(34) / 2,
                       outline=deep(HARD) if hard else None))
    return Art(group(*parts), w + 8, h + 8)


def socket() -> Art:
    """The round wooden socket a pre-level prop sits in."""
    r = SOCKET / 2
    body = group(
        outlined("circle", dark(WOOD_DARK, 0.15), INK, 5, r=r, cy=5),
        outlined("circle", linear(WOOD_LIGHT, WOOD_DARK), INK, 5, r=r),
        outlined("circle", linear("#fff3dc", "#f3d9ae"), "#8d4f1f", 3, r=r - 12))
    return Art(body, SOCKET + 8, SOCKET + 14)


def padlock(size: float, colour: str = "#9aa3b5") -> Art:
    """A padlock: a grey body and shackle with a keyhole."""
    r = size / 2
    shade = deep(colour)
    body = group(
        el("path", d=f"M{-r * 0.45:g} {-r * 0.05:g}V{-r * 0.4:g}A{r * 0.45:g} {r * 0.45:g} 0 0 1 {r * 0.45:g} "
                     f"{-r * 0.4:g}V{-r * 0.05:g}", fill="none", stroke=shade, stroke_width=r * 0.3),
        el("path", d=f"M{-r * 0.45:g} {-r * 0.05:g}V{-r * 0.4:g}A{r * 0.45:g} {r * 0.45:g} 0 0 1 {r * 0.45:g} "
                     f"{-r * 0.4:g}V{-r * 0.05:g}", fill="none", stroke=light(colour, 0.3), stroke_width=r * 0.16),
        outlined("rect", linear(light(colour, 0.4), colour, dark(colour, 0.15)), shade, 3, x=-r * 0.75, y=-r * 0.1,
                 width=r * 1.5, height=r * 1.05, rx=r * 0.2),
        el("circle", cy=r * 0.32, r=r * 0.14, fill=shade),
        el("rect", x=-r * 0.06, y=r * 0.34, width=r * 0.12, height=r * 0.3, fill=shade))
    return Art(body, size + 6, size + 6)


def tick_badge(size: float = 44) -> Art:
    """The green tick of a prop taken into the level."""
    fill = BUTTONS["green"]
    r = size / 2
    tick = f"M{-r * 0.45:g} 0L{-r * 0.1:g} {r * 0.35:g}L{r * 0.5:g} {-r * 0.35:g}"
    body = group(outlined("circle", linear(light(fill, 0.3), fill), deep(fill), 3, r=r),
                 el("path", d=tick, fill="none", stroke=deep(fill), stroke_width=r * 0.42, stroke_linecap="round",
                    stroke_linejoin="round"),
                 el("path", d=tick, fill="none", stroke="#ffffff", stroke_width=r * 0.26, stroke_linecap="round",
                    stroke_linejoin="round"))
    return Art(body, size + 4, size + 4)


def pet_face(pet: int, size: float) -> str:
    """A pet's round head, drawn about the origin: the frog's eyes on top, the rabbit's long ears,
    the chick's beak and tuft, the elf's pointed ears and star."""
    skin, line, belly = PET_COLOURS[pet]
    r = size / 2
    paint = linear(light(skin, 0.35), skin, dark(skin, 0.1))
    extras = []
    if pet == 1:
        extras = [outlined("circle", paint, line, 4, cx=sx * r * 0.5, cy=-r * 0.72, r=r * 0.32) for sx in (-1, 1)]
    elif pet == 2:
        extras = [outlined("ellipse", paint, line, 4, cx=sx * r * 0.38, cy=-r * 1.15, rx=r * 0.22, ry=r * 0.62,
                           transform=f"rotate({sx * 10} {sx * r * 0.38:g} {-r * 1.15:g})") for sx in (-1, 1)]
        extras += [el("ellipse", cx=sx * r * 0.38, cy=-r * 1.15, rx=r * 0.1, ry=r * 0.45, fill=belly,
                      transform=f"rotate({sx * 10} {sx * r * 0.38:g} {-r * 1.15:g})") for sx in (-1, 1)]
    elif pet == 3:
        extras = [outlined("path", paint, line, 3, d=f"M0 {-r * 0.9:g}Q{r * 0.2:g} {-r * 1.35:g} {r * 0.35:g} "
                                                      f"{-r * 1.1:g}Q{r * 0.1:g} {-r * 1.05:g} 0 {-r * 0.9:g}Z")]
    else:
        extras = [outlined("path", paint, line, 4, d=f"M{sx * r * 0.8:g} {-r * 0.3:g}L{sx * r * 1.35:g} {-r * 0.8:g}"
                                                       f"L{sx * r * 0.9:g} {r * 0.05:g}Z") for sx in (-1, 1)]
        extras.append(group(outlined("path", linear("#fffbe0", "#ffd92e"), "#a85400", 3,
                                     d=star_path(r * 0.28, r * 0.12)), transform=f"translate(0 {-r * 1.05:g})"))
    eyes_y = -r * 0.72 if pet == 1 else -r * 0.1
    eyes = "".join(group(el("circle", cx=sx * r * 0.5 if pet == 1 else sx * r * 0.34, cy=eyes_y, r=r * 0.16,
                            fill="#ffffff"),
                         el("circle", cx=(sx * r * 0.5 if pet == 1 else sx * r * 0.34) + r * 0.03, cy=eyes_y,
                            r=r * 0.09, fill="#2b1608")) for sx in (-1, 1))
    if pet == 3:
        mouth = outlined("path", "#ff9d1e", "#a85400", 3, d=f"M{-r * 0.18:g} {r * 0.12:g}L{r * 0.18:g} "
                                                             f"{r * 0.12:g}L0 {r * 0.38:g}Z")
    else:
        mouth = el("path", d=f"M{-r * 0.25:g} {r * 0.22:g}Q0 {r * 0.45:g} {r * 0.25:g} {r * 0.22:g}", fill="none",
                   stroke=line, stroke_width=r * 0.07, stroke_linecap="round")
    cheeks = "".join(el("circle", cx=sx * r * 0.6, cy=r * 0.22, r=r * 0.12, fill="#ff8aa0", opacity=0.55)
                     for sx in (-1, 1))
    return group(*extras, outlined("circle", paint, line, 5, r=r), el("ellipse", cx=0, cy=r * 0.42, rx=r * 0.55,
                                                                        ry=r * 0.35, fill=belly, opacity=0.8),
                 eyes, mouth, cheeks,
                 el("ellipse", cx=-r * 0.35, cy=-r * 0.55, rx=r * 0.25, ry=r * 0.12, fill="#ffffff", opacity=0.4))


def pet_stage() -> Art:
    """The sunlit lawn the carousel's pets stand on, under a soft sky."""
    w, h = STAGE
    body = group(
        el("rect", x=-w / 2, y=-h / 2, width=w, height=h, rx=40, fill=linear("#bfe8fb", "#e9f8ff")),
        el("ellipse", cx=0, cy=h / 2 - 28, rx=w / 2 - 10, ry=60, fill=linear("#8ddb4f", "#5fbf2e")),
        el("ellipse", cx=-w * 0.28, cy=-h * 0.22, rx=44, ry=18, fill="#ffffff", opacity=0.8),
        el("ellipse", cx=w * 0.3, cy=-h * 0.3, rx=34, ry=14, fill="#ffffff", opacity=0.7),
        el("rect", x=-w / 2, y=-h / 2, width=w, height=h, rx=40, fill="none", stroke="#8d4f1f", stroke_width=4))
    return Art(body, w + 6, h + 6)


def arrow() -> Art:
    """The carousel's left arrow; the right one is the same picture mirrored."""
    fill = BUTTONS["orange"]
    d = "M18 -34L-22 0L18 34Z"
    body = group(outlined("path", linear(light(fill, 0.3), fill, dark(fill, 0.1)), deep(fill), 5, d=d),
                 el("path", d="M10 -20L-10 -2", stroke="#ffffff", stroke_width=5, opacity=0.5, stroke_linecap="round"))
    return Art(body, 56, 84)


def tag(text: str, colour: str) -> Art:
    """A small pill under a pet: its info, or the way to get it."""
    w, h = 117, 56
    fill = BUTTONS[colour]
    body = group(outlined("rect", linear(light(fill, 0.3), fill, dark(fill, 0.1)), deep(fill), 3, x=-w / 2,
                          y=-h / 2, width=w, height=h, rx=h / 2),
                 words(text, 30, "#ffffff", y=cap_height(30) / 2, outline=deep(fill)))
    return Art(body, 121, 63)


def pet_lock() -> Art:
    """A locked pet: a dim question mark in a bubble, held by a padlock."""
    body = group(
        outlined("circle", radial((0, "#ffffff", 0.6), (1, "#b8c6da", 0.8)), "#6b7a90", 4, r=62),
        words("?", 80, "#8090a8", y=cap_height(80) / 2 - 6, outline=None),
        padlock(64).at(44, 40))
    return Art(body, 170, 170)


def play_word() -> Art:
    return caption("Play", 52, outline=deep(BUTTONS["green"]))


def video_play(pressed: bool = False) -> Art:
    """Play after a video: the orange face with the video sign and the word."""
    w, h = PLAY
    face = button("orange", PLAY, pressed=pressed)
    sunk = 7 * 0.7 if pressed else 0.0
    body = group(face.body, video_sign(h * 0.5).at(-w * 0.27, sunk),
                 words("Play", h * 0.46, "#ffffff", x=w * 0.13, y=sunk + cap_height(h * 0.46) / 2 - 1,
                       outline=deep(BUTTONS["orange"])))
    return Art(body, face.width, face.height, face.left, face.top)


def skill_ball(pet: int, size: float) -> Art:
    """The ball a pet's skill throws: the frog's super bomb, the rabbit's thunder, the chick's fire
    ball, the elf's spirit ball."""
    r = size / 2
    if pet == 1:
        return bomb(size)
    colours = {2: ("#8fd3ff", "#2b6fb3"), 3: ("#ffb347", "#b33a00"), 4: ("#f3c6ff", "#7a3aa8")}
    fill, line = colours[pet]
    marks = {
        2: el("path", d=f"M{r * 0.1:g} {-r * 0.6:g}L{-r * 0.3:g} {r * 0.05:g}H{r * 0.05:g}L{-r * 0.1:g} {r * 0.6:g}"
                        f"L{r * 0.35:g} {-r * 0.1:g}H0Z", fill="#fff36b", stroke=line, stroke_width=3),
        3: el("path", d=f"M0 {-r * 0.6:g}C{r * 0.5:g} {-r * 0.1:g} {r * 0.4:g} {r * 0.55:g} 0 {r * 0.55:g}"
                        f"C{-r * 0.4:g} {r * 0.55:g} {-r * 0.5:g} {-r * 0.1:g} 0 {-r * 0.6:g}Z", fill="#fff3b0",
              stroke=line, stroke_width=3),
        4: el("path", d=star_path(r * 0.55, r * 0.24), fill="#fffbe0", stroke=line, stroke_width=3),
    }
    body = group(outlined("circle", radial((0, light(fill, 0.6), 1), (1, fill, 1)), line, 4, r=r), marks[pet],
                 el("ellipse", cx=-r * 0.35, cy=-r * 0.45, rx=r * 0.3, ry=r * 0.15, fill="#ffffff", opacity=0.6))
    return Art(body, size + 6, size + 6)


def share_picture(pet: int) -> Art:
    """The picture shared for a new pet: the pet in a burst of light on a card, with its name."""
    w, h = 720, 760
    skin = PET_COLOURS[pet][0]
    body = group(
        panel(w - 20, h - 40).at(0, -10),
        el("rect", x=-w / 2 + 50, y=-h / 2 + 60, width=w - 100, height=h - 230, rx=36,
           fill=radial((0, light(skin, 0.6), 1), (1, "#bfe8fb", 1))),
        rays(560, count=14).at(0, -60, opacity=0.7),
        pet_face_art(pet, 250).at(0, -40),
        star(70).at(-230, -250), star(56).at(235, -230), star(44).at(200, 90),
        ribbon(560, f"New pet: {PET_NAMES[pet]}!", "red", 44).at(0, h / 2 - 150),
    )
    return Art(body, w, h)


def pet_face_art(pet: int, size: float) -> Art:
    """A pet's head as a picture of its own, with room for the ears above it."""
    return Art(pet_face(pet, size), size * 1.5, size * 1.9, top=-size * 1.25)


def prop_card(index: int) -> Art:
    """The card that names a pre-level prop the first time its socket opens."""
    icons = [three_ball_change, little_bomb, ten_balls, colour_ball]
    names = ["Ball Swap", "Little Bomb", "+10 Shots", "Colour Ball"]
    lines = ["Change the ball three times.", "Start with a bomb ready.", "Ten more shots to play.",
             "Start with a colour ball ready."]
    w, h = 560, 260
    body = group(panel(w, h).at(), icons[index](120).at(-w / 2 + 110, 0),
                 words(names[index], 40, INK, x=60, y=-20, outline=None),
                 words(lines[index], 26, "#7e4b4d", x=60, y=34, outline=None))
    return Art(body, w + 8, h + 20)


picture(ART + "startBG.png", panel(*BOARD))
picture(ART + "startBG2.png", hard_board())
picture(ART + "caidaitou.png", ribbon(640, None, "red"))
picture(ART + "caidaitou2.png", ribbon(640, None, "orange"))
picture(ART + "hard.png", hard_badge())
picture(ART + "levelWord.png", caption("Level", 56))
picture(ART + "Get-Water.png", goal("water"))
picture(ART + "Get-Water2.png", goal("water", hard=True))
picture("Release-Birds.png", goal("birds"))
picture("Release-Birds2.png", goal("birds", hard=True))
picture(ART + "socket.png", socket())
picture(ART + "ju1.png", padlock(70))
picture(ART + "buy.png", plus_badge(46))
picture(ART + "taken.png", tick_badge(46))
picture(ART + "prop3Change.png", three_ball_change(96))
picture(ART + "propBomb.png", little_bomb(96))
picture(ART + "propTen.png", ten_balls(96))
picture(ART + "propColour.png", colour_ball(96))
picture(ART + "petStage.png", pet_stage())
picture(ART + "tusuo.png", pet_lock())
picture(ART + "arrow.png", arrow())
picture(ART + "getPet.png", tag("Get", "orange"))
picture("info.png", tag("Info", "blue"))
picture(ART + "play.png", button("green", PLAY))
picture(ART + "playPressed.png", button("green", PLAY, pressed=True))
picture(ART + "playWord.png", play_word())
picture(ART + "video.png", video_play())
picture(ART + "videoPressed.png", video_play(pressed=True))
picture(ART + "glow.png", glow(300, "#ffe98a"))
picture(ART + "takeWord.png", caption("Take into the level", 30, INK, outline=None))
for number in PET_COLOURS:
    picture(f"share/share_pet_{number}.png", share_picture(number))
    picture(f"CSBs/Yindao/pet{number}.png", pet_face_art(number, 170))
    picture(f"CSBs/Yindao/skill{number}.png", skill_ball(number, 110))
for number, skill in ((1, "Super Bomb"), (2, "Thunder Ball"), (3, "Fire Ball"), (4, "Spirit Ball")):
    picture(f"CSBs/Yindao/title{number}.png", ribbon(600, skill, "red", 50))
picture("share/sharebtn.png", button("blue", "large", "Share"))
picture("CSBs/Yindao/card.png", panel(600, 660))
for index in range(4):
    picture(f"CSBs/Yindao/prop{index}.png", prop_card(index))
