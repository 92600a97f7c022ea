"""The start-up pictures: the studio logo over the preloading backdrop, the title screen's meadow,
its title and play button, the popups' dim backdrop, and the small loading pictures."""

from baker.stages.pictures.art import blur
from kit import *
from kit.palette import dark, deep, light, mix
from kit.shapes import gloss, outlined, star_path
from kit.type import cap_height, text_width, words

SKY = ("#6cc4f5", "#a9e0fb", "#e4f7fd")
FAR_HILLS = "#b9e3c4"
MID_HILLS = "#8fd37a"
MEADOW = ("#8ddb4f", "#5fbf2e")
LEAF = "#4fb43a"
BARK = "#8a5a2b"


def cloud(width: float, opacity: float = 1.0) -> Art:
    """A soft cumulus, lit from above, with no outline (clouds are far away)."""
    r = width / 6
    puffs = [(-2.2, 0.4, 1.0), (-1.0, -0.3, 1.35), (0.4, -0.6, 1.6), (1.8, 0.1, 1.15), (0.2, 0.55, 1.2)]
    shade = group(*(el("circle", cx=x * r, cy=y * r + r * 0.25, r=s * r, fill="#cfe6f5") for x, y, s in puffs))
    top = group(*(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear("#ffffff", "#f4fbff")) for x, y, s in puffs))
    return Art(group(shade, top, opacity=opacity if opacity != 1 else None), width * 1.05, r * 4.4, top=-r * 2.3)


def round_tree(size: float, leaf: str = LEAF, blossom: str | None = None) -> Art:
    """A round tree on its trunk, outlined in a deep shade of its leaves, with its soft shadow."""
    r = size / 2
    crown = [(-0.45, -0.05, 0.55), (0.45, -0.05, 0.55), (0, -0.38, 0.62), (0, 0.12, 0.58)]
    fill = blossom or leaf
    paint = linear(light(fill, 0.35), fill, dark(fill, 0.15))
    trunk = outlined("path", linear(light(BARK, 0.2), BARK), deep(BARK), 4,
                     d=f"M{-r * 0.12:g} {r * 0.2:g}L{-r * 0.16:g} {r * 1.15:g}H{r * 0.16:g}L{r * 0.12:g} {r * 0.2:g}Z")
    blobs = "".join(outlined("circle", deep(fill), deep(fill), 8, cx=x * r, cy=y * r, r=s * r) for x, y, s in crown)
    faces = "".join(el("circle", cx=x * r, cy=y * r, r=s * r, fill=paint) for x, y, s in crown)
    spots = "".join(el("circle", cx=x * r, cy=y * r, r=r * 0.09, fill=light(fill, 0.45), opacity=0.8)
                    for x, y in ((-0.5, -0.2), (0.35, -0.55), (-0.15, -0.6), (0.55, 0.05)))
    shine = el("ellipse", cx=-r * 0.3, cy=-r * 0.62, rx=r * 0.3, ry=r * 0.14, fill="#ffffff", opacity=0.35,
               transform=f"rotate(-25 {-r * 0.3:g} {-r * 0.62:g})")
    body = group(soft_shadow(size * 0.9).at(0, r * 1.15), trunk, blobs, faces, spots, shine)
    return Art(body, size * 1.3, size * 1.35, top=-r * 1.05)


def flower(colour: str, size: float = 22) -> str:
    r = size / 2
    petals = "".join(el("circle", cx=r * 0.55 * dx, cy=r * 0.55 * dy, r=r * 0.45, fill=colour)
                     for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)))
    return group(el("path", d=f"M0 0V{r * 2:g}", stroke="#3c8f2a", stroke_width=2.5), petals,
                 el("circle", r=r * 0.35, fill="#ffd92e"))


def grass_tuft(size: float = 30, colour: str = "#4aa82c") -> str:
    s = size
    return el("path", d=f"M{-s / 2:g} 0Q{-s * 0.35:g} {-s * 0.6:g} {-s * 0.5:g} {-s:g}Q{-s * 0.1:g} {-s * 0.5:g} 0 {-s * 0.9:g}"
                        f"Q{s * 0.1:g} {-s * 0.5:g} {s * 0.45:g} {-s:g}Q{s * 0.3:g} {-s * 0.5:g} {s / 2:g} 0Z", fill=colour)


def title_background() -> Art:
    """The title screen's world, drawn at half size (the screen shows it at twice its size): sky,
    pale far hills without outlines, nearer hills, and the meadow, 800 x 1600 points once shown,
    so that it also reaches the top of a tall screen."""
    w, h = 400, 800
    sky = el("rect", x=0, y=0, width=w, height=h, fill=linear(("0", SKY[0]), ("0.55", SKY[1]), ("0.8", SKY[2])))
    sun = el("circle", cx=40, cy=230, r=120, fill=radial((0, "#fffbe0", 0.9), (1, "#fffbe0", 0)))
    far = group(
        el("path", d="M0 520Q50 470 110 490T230 480T330 470T400 490V800H0Z", fill=mix(FAR_HILLS, SKY[2], 0.35)),
        el("path", d="M0 545Q70 500 150 525T290 505T400 520V800H0Z", fill=FAR_HILLS),
        filter=blur(1.6))
    far_trees = group(*(el("ellipse", cx=x, cy=y, rx=9, ry=12, fill=mix("#8fcf9a", FAR_HILLS, 0.3))
                        for x, y in ((40, 528), (58, 532), (190, 522), (205, 526), (318, 512), (334, 515),
                                     (350, 519))), filter=blur(0.8))
    mid = group(el("path", d="M0 585Q90 540 200 565T400 555V800H0Z", fill=linear(light(MID_HILLS, 0.15), MID_HILLS)),
                el("path", d="M0 585Q90 540 200 565T400 555", fill="none", stroke=light(MID_HILLS, 0.4),
                   stroke_width=2, opacity=0.7))
    meadow = group(
        el("path", d="M0 640Q120 600 260 625T400 615V800H0Z", fill=linear(*MEADOW)),
        el("path", d="M0 640Q120 600 260 625T400 615", fill="none", stroke=deep(MEADOW[1], 0.3), stroke_width=2.5),
        el("path", d="M0 700Q150 680 400 705V800H0Z", fill=dark(MEADOW[1], 0.06), opacity=0.6))
    dots = group(*(el("circle", cx=x, cy=y, r=2.2, fill=c) for x, y, c in (
        (30, 680, "#fff"), (80, 720, "#ffd92e"), (150, 700, "#fff"), (230, 740, "#f7a1c4"), (300, 690, "#fff"),
        (360, 730, "#ffd92e"), (120, 760, "#fff"), (270, 775, "#fff"))))
    return Art(group(sky, sun, far, far_trees, mid, meadow, dots), w, h, left=0, top=0)


TITLE = "Quintaro"
TITLE_COLOURS = ("red", "orange", "yellow", "green", "blue", "purple", "red", "orange")
TITLE_SIZE = 150


def title() -> Art:
    """"Quintaro" in round toy letters, each in a bubble colour with its own deep outline and gloss,
    bobbing up and down, on a soft white halo so that it reads against the sky."""
    size = TITLE_SIZE
    cap = cap_height(size)
    widths = [text_width(letter, size) for letter in TITLE]
    gap = 8
    total = sum(widths) + gap * (len(TITLE) - 1)
    x = -total / 2
    letters = []
    for i, (letter, colour) in enumerate(zip(TITLE, TITLE_COLOURS)):
        fill = BUBBLES[colour]
        cx = x + widths[i] / 2
        lift = -10 if i % 2 else 6
        tilt = (-6, 4, -3, 5, -4, 3, -5, 6)[i]
        glyph = group(
            words(letter, size, linear(light(fill, 0.45), fill, dark(fill, 0.12)), y=cap / 2, outline=deep(fill)),
            transform=f"translate({cx:g} {lift:g}) rotate({tilt:g})")
        letters.append(glyph)
        x += widths[i] + gap
    halo = el("ellipse", cx=0, cy=0, rx=total * 0.62, ry=cap * 1.05, fill=radial((0, "#ffffff", 0.55), (1, "#ffffff", 0)))
    sparkles = group(*(placed_star(x, y, s) for x, y, s in ((-total / 2 - 10, -cap * 0.7, 18),
                                                           (total / 2 + 6, -cap * 0.55, 24),
                                                           (total / 2 - 40, cap * 0.75, 14))))
    return Art(group(halo, *letters, sparkles), total + 120, cap * 2.4)


def placed_star(x: float, y: float, r: float) -> str:
    return el("path", d=star_path(r, r * 0.42, 4), fill="#fffbe0", stroke="#ffd92e", stroke_width=2,
              transform=f"translate({x:g} {y:g})")


def bush(width: float) -> Art:
    r = width / 4
    blobs = [(-1.1, 0.2, 0.95), (0, -0.25, 1.2), (1.1, 0.2, 0.95)]
    body = group(
        soft_shadow(width * 1.05).at(0, r * 1.05),
        *(outlined("circle", deep(LEAF), deep(LEAF), 7, cx=x * r, cy=y * r, r=s * r) for x, y, s in blobs),
        *(el("circle", cx=x * r, cy=y * r, r=s * r, fill=linear(light(LEAF, 0.4), LEAF, dark(LEAF, 0.2)))
          for x, y, s in blobs),
        el("ellipse", cx=-r * 0.35, cy=-r * 1.0, rx=r * 0.45, ry=r * 0.2, fill="#ffffff", opacity=0.35))
    return Art(body, width * 1.15, r * 2.9, top=-r * 1.6)


MEADOW_SPILL = 120  # how far the strip runs past each side, for a layout shrunk on a short window


def meadow_front() -> Art:
    """The strip of grass and flowers at the foot of the title screen, in front of the world, wider
    than the screen so that its ends stay out of sight when the layout is shrunk."""
    w, h = 800, 220
    ground = group(
        outlined("path", linear(light(MEADOW[0], 0.15), MEADOW[1]), deep(MEADOW[1], 0.35), 5,
                 d=f"M{-MEADOW_SPILL - 10} 80Q80 20 400 55T{w + MEADOW_SPILL + 10} 40V230H{-MEADOW_SPILL - 10}Z"),
        *(placed_body(grass_tuft(s), x, y) for x, y, s in (
            (-60, 78, 30), (60, 70, 34), (180, 50, 28), (330, 58, 30), (470, 60, 32), (620, 52, 28), (740, 48, 34),
            (860, 44, 30))),
        *(placed_body(flower(c, 20), x, y) for x, y, c in (
            (110, 95, "#ffffff"), (250, 120, "#f7a1c4"), (420, 100, "#ffffff"), (560, 130, "#ffd92e"),
            (690, 95, "#f7a1c4"), (40, 150, "#ffd92e"), (760, 160, "#ffffff"), (330, 170, "#ffffff"),
            (-70, 140, "#ffffff"), (870, 120, "#f7a1c4"))))
    return Art(ground, w + 2 * MEADOW_SPILL, h, left=-MEADOW_SPILL, top=0)


def placed_body(body: str, x: float, y: float) -> str:
    return group(body, transform=f"translate({x:g} {y:g})")


def logo_screen() -> Art:
    """The studio's logo on the preloading backdrop: a round, smiling orange pellet with a leaf
    sprout over the word "Pellorin", on warm cream, 800 x 1280 (the screen stretches it to fit)."""
    w, h = 800, 1280
    orange = BUBBLES["orange"]
    back = group(el("rect", width=w, height=h, fill=linear("#fff6df", "#ffe9bd")),
                 el("circle", cx=400, cy=560, r=420, fill=radial((0, "#ffffff", 0.8), (1, "#ffffff", 0))))
    r = 96
    pellet = group(
        soft_shadow(200).at(400, 560 + r + 14),
        el("path", d="M400 462C392 420 410 392 440 380C452 410 440 446 400 462Z",
           fill=linear(light(LEAF, 0.4), LEAF), stroke=deep(LEAF), stroke_width=5, stroke_linejoin="round"),
        el("path", d="M400 468C396 440 380 418 352 410C348 440 368 462 400 468Z",
           fill=linear(light(LEAF, 0.3), dark(LEAF, 0.1)), stroke=deep(LEAF), stroke_width=5, stroke_linejoin="round"),
        outlined("circle", linear(light(orange, 0.4), orange, dark(orange, 0.15)), deep(orange), 6, cx=400, cy=560, r=r),
        placed_body(gloss(r, 0.9), 400, 560),
        el("ellipse", cx=368, cy=556, rx=9, ry=13, fill=INK), el("ellipse", cx=432, cy=556, rx=9, ry=13, fill=INK),
        el("circle", cx=371, cy=551, r=3.5, fill="#ffffff"), el("circle", cx=435, cy=551, r=3.5, fill="#ffffff"),
        el("ellipse", cx=350, cy=590, rx=14, ry=8, fill="#ff6b6b", opacity=0.45),
        el("ellipse", cx=450, cy=590, rx=14, ry=8, fill="#ff6b6b", opacity=0.45),
        el("path", d="M376 592Q400 616 424 592", fill="none", stroke=INK, stroke_width=6, stroke_linecap="round"))
    name_size = 118
    name = words("Pellorin", name_size, linear("#ffb347", orange, dark(orange, 0.1)), x=400,
                 y=780 + cap_height(name_size) / 2, outline=deep(orange, 0.65))
    under = el("path", d="M260 850Q400 880 540 850", fill="none", stroke=LEAF, stroke_width=8, stroke_linecap="round")
    mark = group(pellet, name, under, transform="translate(400 640) scale(1.45) translate(-400 -660)")
    return Art(group(back, mark), w, h, left=0, top=0)


def dim_backdrop() -> Art:
    """The shade under popups: dark all over, darker towards the edges; stretched to the screen."""
    w, h = 400, 640
    return Art(el("rect", width=w, height=h, fill=radial((0, "#1a0e1f", 0.45), (0.7, "#1a0e1f", 0.6),
                                                         (1, "#12081a", 0.82), cx=0.5, cy=0.45, r=0.75)),
               w, h, left=0, top=0)


def loading_badge() -> Art:
    """The small "Loading" badge over the world map's loading bar: a cloud with the word on it."""
    c = cloud(230)
    word = words("Loading", 40, "#ffffff", y=cap_height(40) / 2 + 6, outline=deep(BUBBLES["blue"]))
    return Art(c.body + word, c.width, c.height, c.left, c.top)


def sparkle() -> Art:
    """A four-pointed glint with its glow, for light that twinkles on the start-up screens."""
    return Art(glow(90).at() + el("path", d=star_path(40, 9, 4), fill=linear("#ffffff", "#fff3a8")), 96, 96)


picture("PELLORIN.png", logo_screen())
picture("BG/commonBg.png", dim_backdrop())
picture("loading.png", loading_badge())
picture("3.png", sparkle())

# The title screen: the world at half size (shown at twice), what stands in front of it at size.
picture("CSBs/MainScene/mainBG.png", title_background())
picture("CSBs/MainScene/title.png", title())
picture("CSBs/MainScene/cloud.png", cloud(260))
picture("CSBs/MainScene/tree.png", round_tree(230))
picture("CSBs/MainScene/blossom.png", round_tree(180, blossom="#f7a8c8"))
picture("CSBs/MainScene/bush.png", bush(200))
picture("CSBs/MainScene/meadow.png", meadow_front())
picture("CSBs/MainScene/play.png", button("green", (330, 128), "Play"))
picture("CSBs/MainScene/playPressed.png", button("green", (330, 128), "Play", pressed=True))
for colour in COLOURS:
    picture(f"CSBs/MainScene/bubble_{colour}.png", bubble(colour, 84))
