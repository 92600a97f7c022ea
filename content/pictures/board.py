"""The board's bubbles and covers (the CellSprite sheet) and the aim line's dots (the LineBall sheet).
Every bubble is drawn 66 points across, the size it is seen at; a cover the board shows at a fixed
scale is drawn at the size that scale brings to the look it needs. See docs/content/board.md."""

import math

from kit import *
from kit.icons import ball_paint, bomb_body, bubble_body, glass_body, vine_body
from kit.palette import BUBBLES, GOLD, GOLD_EDGE, MARKS, WHITE, dark, deep, light
from kit.shapes import gloss, outlined, placed, star_path
from baker.stages.pictures.art import ROUND, transform
from effects.common.wicker import full_basket

D = 66  # a bubble's diameter in points
COVER_SCALE = (D / 50) * 2.2 / 2.4  # the scale the board gives the ice and the locks
SPIDER_SCALE = 1.25  # the spider is shown at this scale, not fitted to a bubble
CODES = {str(number): colour for number, colour in enumerate(COLOURS, 1)}
BIRD_LETTERS = "ABCDEF"  # caged birds on the colours 1 to 6


BOX = 100  # every drawing here is made on a 100-point square round its centre, as the kit's icons are


def fit(body: str, size: float) -> Art:
    """A drawing scaled from its 100-point square to `size` points across."""
    return Art(group(body, transform=transform(scale=size / BOX)), size, size)


def ring(r: float, fill: str, edge: str, line: float = 3, **values) -> str:
    return outlined("circle", fill, edge, line, r=r, **values)


def ball(colour: str, *marks: str) -> str:
    """A bubble in any colour of its own, with what it carries drawn over it before the gloss."""
    return group(ring(48, ball_paint(colour), deep(colour), 3), *marks, gloss(48))


def stroke(d: str, colour: str, width: float, **values) -> str:
    return el("path", d=d, fill="none", stroke=colour, stroke_width=width, **ROUND, **values)


# The plain bubbles and the specials that share their pattern of names.

def transparent() -> str:
    """Glass: the board shows through it, only its rim and its gloss catch the light."""
    return group(ring(48, radial(("0.55", WHITE, 0.08), ("1", "#bfe9ff", 0.55)), "#5aa7d6", 3),
                 stroke("M-30 30A42 42 0 0 0 38 14", "#e8f8ff", 4, opacity=0.8),
                 gloss(48))


def pinecone() -> str:
    """The basket of berries in its honey bubble: the ball that paints its neighbours. Its idle
    effect ("lanzi2") is drawn from the same pieces, so it takes the picture's place unseen."""
    return placed(full_basket(), scale=2)


def turntable() -> str:
    """A steel dial with two arrows chasing round it: it turns its neighbours."""
    arrow = "M-30-10A32 32 0 0 1 18-28"
    head = "M10-38L26-28L12-16Z"
    return ball("#8a9bb4",
                ring(26, "none", "#e9f1ff", 4),
                stroke(arrow, "#2f3d57", 10), stroke(arrow, "#ffffff", 5), outlined("path", WHITE, "#2f3d57", 2.5, d=head),
                placed(group(stroke(arrow, "#2f3d57", 10), stroke(arrow, "#ffffff", 5),
                             outlined("path", WHITE, "#2f3d57", 2.5, d=head)), rotate=180),
                ring(9, "#ffd92e", "#8a5a00", 2.5))


def firecracker() -> str:
    """A red bubble holding a bound string of three crackers with a burning fuse."""
    cracker = outlined("rect", linear("#ff6b5a", "#b51c2a"), "#6d0f1a", 3, x=-8, y=-20, width=16, height=40, rx=4)
    sticks = [placed(group(cracker,
                           el("rect", x=-8, y=-6, width=16, height=5, fill="#ffd92e")), x, y, 1, r)
              for x, y, r in ((-18, 6, -14), (18, 6, 14), (0, 2, 0))]
    return group(ring(48, ball_paint("#ffb43a"), deep("#ff8a1e"), 3), *sticks,
                 stroke("M0-18Q6-30 14-32", "#4a2512", 3.5),
                 placed(outlined("path", "#fff3a0", "#ff5a1e", 2.5, d=star_path(11, 4.5, 6)), 15, -34),
                 gloss(48, 0.85))


def colour_changer() -> str:
    """A pearl wrapped in a ring of the six colours, waiting to take one."""
    arcs = [placed(stroke("M0-36A36 36 0 0 1 31.2-18", colour, 9), rotate=60 * i)
            for i, colour in enumerate(BUBBLES.values())]
    return group(ring(48, radial(("0", WHITE), (".6", "#eee8f6"), ("1", "#b9aecb"), cx=0.38, cy=0.3, r=0.8), "#5d4f78", 3),
                 *arcs, ring(20, radial(("0", WHITE), ("1", "#d9d0ea")), "#5d4f78", 2.5),
                 stroke("M-7-4Q-6-11 0-11Q7-11 7-5Q7 0 0 2L0 5", "#5d4f78", 4), el("circle", cy=11, r=2.6, fill="#5d4f78"),
                 gloss(48))


def egg() -> str:
    """A speckled egg, taller than a bubble is round."""
    shell = "M0-50C26-50 42-14 42 12C42 36 24 50 0 50C-24 50-42 36-42 12C-42-14-26-50 0-50Z"
    spots = [el("ellipse", cx=x, cy=y, rx=r, ry=r * 0.8, fill="#b7a27a", opacity=0.7)
             for x, y, r in ((-14, -18, 5), (16, -6, 4), (-22, 14, 3.5), (8, 22, 5.5), (22, 30, 3), (-4, 2, 3))]
    return group(outlined("path", radial(("0", WHITE), (".6", "#fbf1dc"), ("1", "#d8c39a"), cx=0.36, cy=0.28, r=0.8),
                          "#7a6238", 3, d=shell), *spots, placed(gloss(42), 0, 4))


def stone() -> str:
    """A grey boulder: rough edges and cracks say it will not fall."""
    rock = "M-30-40L8-47L38-30L47 4L34 36L4 47L-32 40L-47 10L-44-22Z"
    return group(outlined("path", radial(("0", "#cfd3d8"), (".6", "#9499a3"), ("1", "#5f636d"), cx=0.36, cy=0.3, r=0.8),
                          "#33363e", 3.5, d=rock),
                 stroke("M-10-30L-2-12L-14 4", "#4b4f58", 3), stroke("M18 10L8 24L16 36", "#4b4f58", 3),
                 stroke("M-30 10L-20 18", "#4b4f58", 3),
                 el("path", d="M-26-34L6-40L-6-30Z", fill=WHITE, opacity=0.45))


def spirit_house() -> str:
    """A little round house with a pointed roof and a glowing door: the spirits live in it."""
    return ball("#7ec8f0",
                outlined("rect", linear("#fff2cc", "#e6b872"), "#6d3a17", 3, x=-22, y=-6, width=44, height=34, rx=4),
                outlined("path", linear("#ff7a6a", "#c3283a"), "#6a1222", 3, d="M-32-4L0-34L32-4Z"),
                outlined("path", radial(("0", "#fffbd0"), ("1", "#ffb52e")), "#6d3a17", 2.5,
                         d="M-8 28L-8 10A8 8 0 0 1 8 10L8 28Z"),
                el("circle", cx=14, cy=6, r=4, fill="#8fd6ff", stroke="#6d3a17", stroke_width=2))


def cloud() -> str:
    """A fat cloud, wider than the bubble it hides."""
    puff = ("M-40 20C-54 20-54-2-38-4C-40-22-18-30-8-18C-2-36 26-34 28-14C44-18 54 2 42 14"
            "C48 28 32 34 22 28C14 38-8 38-14 28C-22 34-38 32-40 20Z")
    return group(outlined("path", linear(WHITE, "#d7e6f5"), "#7d93b3", 3, d=puff),
                 el("ellipse", cx=-16, cy=-12, rx=14, ry=6, fill=WHITE, opacity=0.9))


def bomb_bubble() -> str:
    """The board's bomb: a bubble-sized bomb with its fuse and spark, above a warning ring."""
    return group(ring(46, "none", "#ff6a1e", 4, stroke_dasharray="10 8", opacity=0.7), placed(bomb_body(), -3, 3, 0.8))


POP_COLORS = {f"PopColor{code}.png": fit(bubble_body(BUBBLES[colour], MARKS[colour]), D) for code, colour in CODES.items()}
POP_COLORS |= {f"PopColor{code}.png": fit(body(), D) for code, body in {
    "K": bomb_bubble, "N": transparent, "P": pinecone, "R": turntable, "T": vine_body, "b": firecracker,
    "c": colour_changer, "e": egg, "s": stone, "w": spirit_house}.items()}
POP_COLORS["PopColorL.png"] = fit(cloud(), D * 1.2)


# The specials with pictures of their own.

def rocket() -> str:
    """A rocket pointing up in a steel ring; the board turns it to face where it will fire."""
    body = "M0-44C14-30 16-8 12 20L-12 20C-16-8-14-30 0-44Z"
    return group(ring(48, radial(("0", "#e9f3ff"), ("1", "#7f93b0")), "#2f3d57", 3),
                 outlined("path", linear("#ff6b5a", "#b51c2a"), "#6d0f1a", 3, d="M-12 6L-26 30L-10 24Z"),
                 outlined("path", linear("#ff6b5a", "#b51c2a"), "#6d0f1a", 3, d="M12 6L26 30L10 24Z"),
                 outlined("path", linear("#ffffff", "#c7d3e2", x1=0, y1=0, x2=1, y2=0), "#2f3d57", 3, d=body),
                 outlined("path", "#f0384a", "#6d0f1a", 3, d="M0-44C8-36 11-28 11-26L-11-26C-11-28-8-36 0-44Z"),
                 ring(6, "#8fd6ff", "#2f3d57", 2.5, cy=-8),
                 outlined("path", "#ffd92e", "#ff6a1e", 2.5, d="M-8 22L0 40L8 22Z"),
                 gloss(48, 0.7))


def mushroom() -> str:
    """The missile: a spotted mushroom head with a short stem, seen inside its glass bubble."""
    return group(outlined("path", linear("#fff6e0", "#e8cfa0"), "#7a5230", 3, d="M-14 2L-16 36Q0 44 16 36L14 2Z"),
                 outlined("path", radial(("0", "#ff8a7a"), (".6", "#f0384a"), ("1", "#a81e30"), cx=0.36, cy=0.3, r=0.8),
                          "#6d0f1a", 3, d="M-44 8C-44-30-20-44 0-44C20-44 44-30 44 8C30 14-30 14-44 8Z"),
                 *[ring(r, WHITE, "#e8c9c0", 1.5, cx=x, cy=y)
                   for x, y, r in ((-20, -16, 8), (12, -28, 6), (22, -4, 7), (-2, -4, 5))],
                 placed(gloss(40, 0.7), 0, -12))


def target() -> str:
    """The aim marker: a ring with four notches where the shot will land."""
    ticks = [placed(stroke("M0-46L0-32", WHITE, 6), rotate=90 * i) for i in range(4)]
    return group(ring(40, "none", "#2b1d3d", 9, opacity=0.4), ring(40, "none", WHITE, 5), *ticks,
                 ring(6, WHITE, "#2b1d3d", 2))


def spider() -> str:
    """A round purple spider with eight legs and big eyes."""
    legs = []
    for side in (-1, 1):
        for i, (ky, fy) in enumerate(((-26, -40), (-10, -16), (6, 10), (18, 34))):
            leg = f"M{side * 18} {ky + 14}Q{side * 40} {ky} {side * 46} {fy + 14}"
            legs += [stroke(leg, "#2b1d3d", 8), stroke(leg, "#6a3d9a", 4)]
    return placed(group(*legs, ring(28, ball_paint("#7b4bb0"), "#2b1d3d", 3, cy=6),
                        *[ring(9, WHITE, "#2b1d3d", 2.5, cx=x, cy=-2) for x in (-10, 10)],
                        *[el("circle", cx=x + 2, cy=0, r=4, fill="#2b1d3d") for x in (-10, 10)],
                        stroke("M-8 16Q0 22 8 16", "#2b1d3d", 3), placed(gloss(28, 0.7), 0, 6)), 0, -6, 0.88)


HALO_WIDTH = 2.2 * D  # the halo turns at scale 0.6 to 0.7 of its size: about 1.3 to 1.5 bubbles across


def halo(colours: list[str]) -> str:
    """The burst that turns behind a prop ball, in the ball's colours. As the halo breathes the ball hides
    it out to 33 to 38 of the 50 points from its centre, so the glow, its bright ring and the spikes
    lie beyond that and show round the ball's edge."""
    glow = el("circle", r=50, fill=radial(("0.62", "#fff3b0", 0), ("0.8", "#fff3b0", 0.8), ("1", "#ffd24a", 0)))
    spikes = [placed(outlined("path", colour, deep(colour), 2, d="M-8-36L0-50L8-36Z"), rotate=30 * i)
              for i, colour in enumerate(colours * (12 // len(colours)))]
    return group(glow, *spikes, el("circle", r=40, fill="none", stroke="#ffd24a", stroke_width=5, opacity=0.9),
                 el("circle", r=40, fill="none", stroke=WHITE, stroke_width=2, opacity=0.9))


SPECIALS = {
    "radial.png": fit(rocket(), D),
    "mogu.png": fit(mushroom(), D),
    "qipao.png": fit(glass_body(), D),
    "miaozhun.png": fit(target(), D),
    "spider.png": fit(spider(), D / SPIDER_SCALE * 1.2),  # a little larger than a bubble
    "colorBallBg.png": fit(halo(list(BUBBLES.values())), HALO_WIDTH),
    "VineBg.png": fit(halo(["#7dc142", "#c6f06a"]), HALO_WIDTH),
    "BombBg.png": fit(halo(["#ff6a1e", "#ffd92e"]), HALO_WIDTH),
}


# The covers.

def web() -> str:
    """A spider's web pinned over the bubble: spokes and three rings of thread."""
    spokes = [placed(stroke("M0 0L0-48", "#f4f4ff", 2.5), rotate=45 * i + 10) for i in range(8)]
    rings = [el("polygon", points=" ".join(f"{r * math.sin(math.radians(45 * i + 10)):.1f},"
                                            f"{-r * math.cos(math.radians(45 * i + 10)):.1f}"
                                            for i in range(8)),
                fill="none", stroke="#f4f4ff", stroke_width=2.2, stroke_linejoin="round") for r in (14, 28, 42)]
    shade = group(*spokes, *rings, transform="translate(1.5 2)", opacity=0.45, stroke="#2b1d3d")
    return group(ring(48, "#ffffff", "none", 0, opacity=0.12), shade, *spokes, *rings,
                 ring(6, ball_paint("#7b4bb0"), "#2b1d3d", 2, cx=18, cy=-26))


def ice() -> str:
    """A cube of ice round the bubble: pale, faceted, with a bright edge."""
    block = "M-36-46L36-46Q46-46 46-36L46 36Q46 46 36 46L-36 46Q-46 46-46 36L-46-36Q-46-46-36-46Z"
    return group(outlined("path", linear(("0", "#e9fbff", 0.5), ("1", "#7fd0f5", 0.4)), "#3a8fc2", 3.5, d=block),
                 el("path", d="M-40-40L40-40L22-22L-22-22Z", fill=WHITE, opacity=0.35),
                 el("path", d="M-40-40L-22-22L-22 22L-40 40Z", fill=WHITE, opacity=0.2),
                 stroke("M10 8L22 20M22 20L30 14M22 20L20 32", WHITE, 2.5, opacity=0.8),
                 el("path", d="M-34-30L-20-36L-30-20Z", fill=WHITE, opacity=0.85))


def lock(closed: bool) -> str:
    """A gold padlock hung over the bubble; open, its shackle lifts and swings aside."""
    shackle = "M-16-4L-16-22A16 16 0 0 1 16-22L16-4" if closed else "M-16-4L-16-22A16 16 0 0 1 16-22L16-28"
    lift = "" if closed else "translate(14 -10) rotate(18)"
    return group(ring(48, "#2b1d3d", "none", 0, opacity=0.18),
                 group(stroke(shackle, "#6d4a10", 13), stroke(shackle, "#d8dde6", 7), transform=lift or None),
                 outlined("rect", linear(GOLD[0], GOLD[2]), GOLD_EDGE, 3.5, x=-26, y=-8, width=52, height=42, rx=9),
                 ring(6, "#6d3a00", "none", 0, cy=8), el("rect", x=-2.5, y=10, width=5, height=12, rx=2, fill="#6d3a00"),
                 el("rect", x=-20, y=-4, width=30, height=6, rx=3, fill=WHITE, opacity=0.55))


def spirit_orb() -> str:
    """The spirit's bubble: a soft blue glow and sparkles ringing the ball."""
    sparks = [placed(el("path", d=star_path(7, 2.5, 4), fill=WHITE), 44 * math.cos(a), 44 * math.sin(a))
              for a in (-2.4, -0.6, 0.9, 2.3)]
    return group(ring(48, radial(("0.7", "#b8f0ff", 0.0), ("1", "#8fe3ff", 0.7)), "#35a8e0", 3), *sparks)


def sleeping_spirit() -> str:
    """The little spirit curled up asleep, its crown of light on its head."""
    return group(outlined("path", radial(("0", WHITE), ("1", "#d9f6ff")), "#2a6e9a", 2.5,
                          d="M-16 2C-16-14 16-14 16 2C16 16-16 16-16 2Z"),
                 stroke("M-9 0Q-6 3-3 0M3 0Q6 3 9 0", "#2a6e9a", 2), el("circle", cx=0, cy=7, r=2, fill="#f07a8a"),
                 outlined("path", "#fff7b0", "#c99400", 2, d="M0-12L-4-22L0-18L4-22Z"))


def spirit_ball(colour: str) -> str:
    """A bubble with a little sleeping spirit curled inside: the face says the spirit waits there."""
    return group(ring(48, ball_paint(colour), deep(colour), 3), placed(sleeping_spirit(), 0, 4, 1.3), gloss(48))


def spirit_cage(colour: str) -> str:
    """A caged bird's glass, tinted its colour, with the spirit asleep against its rim: the bird's
    skeleton shows through the middle, under the picture."""
    return group(ring(48, radial(("0.55", colour, 0.08), ("1", colour, 0.6)), deep(colour), 3),
                 placed(sleeping_spirit(), 24, -26, 0.8), gloss(48))


def shell(colour: str) -> str:
    """The outer layer of a two-layer bubble: a cracked shell in its hidden colour, open in the middle."""
    plates = [placed(outlined("path", linear(light(colour, 0.35), dark(colour, 0.2)), deep(colour), 3,
                              d="M-20-44A48 48 0 0 1 20-44L14-30A34 34 0 0 0-14-30Z"), rotate=60 * i) for i in range(6)]
    pins = [placed(el("circle", cx=0, cy=-40, r=3, fill=WHITE, opacity=0.7), rotate=60 * i + 30) for i in range(6)]
    return group(*plates, *pins,
                 gloss(48, 0.8))


def bat() -> str:
    """A small bat hanging over the bubble, wings spread."""
    wing = "M6 0C18-14 36-16 46-8C40-6 40 2 36 4C30 0 26 4 26 8C20 4 14 6 6 8Z"
    half = outlined("path", linear("#7b5aa8", "#40285e"), "#22133a", 3, d=wing)
    return group(half, group(half, transform="scale(-1 1)"),
                 ring(14, ball_paint("#6a4a94"), "#22133a", 3, cy=2),
                 outlined("path", "#6a4a94", "#22133a", 2.5, d="M-10-8L-8-20L-2-10Z"),
                 outlined("path", "#6a4a94", "#22133a", 2.5, d="M10-8L8-20L2-10Z"),
                 *[ring(3.2, "#ffd92e", "#22133a", 1.5, cx=x, cy=0) for x in (-5, 5)],
                 el("path", d="M-3 8L-1 12L1 8Z", fill=WHITE))


COLOUR_OF = {code: BUBBLES[colour] for code, colour in CODES.items()}
COVERS = {
    "obs_nail.png": fit(web(), 74),
    "obs_ice.png": fit(ice(), 70 / COVER_SCALE),
    "lockC.png": fit(lock(True), 62 / COVER_SCALE),
    "lockO.png": fit(lock(False), 62 / COVER_SCALE),
    "JL_qiu.png": fit(spirit_orb(), 74),
    "bat.png": fit(bat(), D),
}
COVERS |= {f"JL_P{code}.png": fit(spirit_ball(colour), D) for code, colour in COLOUR_OF.items()}
COVERS |= {f"JL_P{letter}.png": fit(spirit_cage(COLOUR_OF[str(n)]), D) for n, letter in enumerate(BIRD_LETTERS, 1)}
COVERS |= {f"s{code}.png": fit(shell(colour), D) for code, colour in COLOUR_OF.items()}
COVERS["s0.png"] = fit(shell("#9aa3b5"), D)  # a shell whose level names no colour behind it

sheet("CellSprite.plist", POP_COLORS | SPECIALS | COVERS)


# The aim line: one dot per colour, and a gold one for the prop balls.

def dot(colour: str) -> str:
    return group(ring(40, ball_paint(colour), deep(colour), 8), gloss(40))


sheet("LineBall.plist", {f"LineBall{code}.png": fit(dot(colour), 20) for code, colour in COLOUR_OF.items()}
      | {"LineBallSpecial.png": fit(dot(GOLD[1]), 20)})


# The board's pictures of their own: the ceiling the rows hang from, the shooter's shadow, what flies
# to the goal, the trails and the firecracker's flares.

WIDTH = 800  # the board is as wide as the design screen


def ceiling() -> Art:
    """A wooden beam across the board's top, with a bolt at each end and a leafy edge below."""
    h = 44
    leaves = [placed(outlined("path", linear("#7dd14a", "#3f9a2a"), "#23591a", 2.5,
                              d="M0 0C-10 6-10 18 0 24C10 18 10 6 0 0Z"), x, h - 8, 1, 12 if i % 2 else -12)
              for i, x in enumerate(range(20, WIDTH, 40))]
    beam = [*leaves,
            outlined("rect", linear(("0", "#e9b26a"), ("0.55", "#c98442"), ("1", "#9c5e26")), "#6d3a17", 4,
                     x=2, y=2, width=WIDTH - 4, height=h - 4, rx=12),
            el("rect", x=14, y=7, width=WIDTH - 28, height=6, rx=3, fill=WHITE, opacity=0.3),
            *[stroke(f"M{x} 16L{x + 60} 16", "#9c5e26", 2.5, opacity=0.6) for x in range(70, WIDTH - 100, 170)],
            *[ring(7, radial(("0", "#f4f6fa"), ("1", "#8a93a3")), "#3d4350", 2.5, cx=x, cy=h / 2) for x in (24, WIDTH - 24)]]
    return Art(group(*beam), WIDTH, h + 18, left=0, top=0)


def streak(core: str, edge: str, width: int, height: int) -> Art:
    """A trail's texture: bright along its middle, fading to nothing at both edges."""
    fade = linear(("0", edge, 0), ("0.5", core, 1), ("1", edge, 0))
    return Art(el("rect", x=-width / 2, y=-height / 2, width=width, height=height, fill=fade), width, height)


def flare(colour: str) -> str:
    """A firecracker's flare flying off: a small cracker with a bright spark at its tail."""
    return group(el("circle", r=30, fill=radial(("0", WHITE, 0.9), ("0.5", light(colour, 0.4), 0.5), ("1", colour, 0))),
                 outlined("rect", linear(light(colour, 0.3), dark(colour, 0.25)), deep(colour), 3,
                          x=-9, y=-22, width=18, height=40, rx=5),
                 el("rect", x=-9, y=-6, width=18, height=5, fill=WHITE, opacity=0.8),
                 placed(outlined("path", "#fff6b8", "#ff8a1e", 2.5, d=star_path(14, 5, 6)), 0, -30))


picture("Ding.png", ceiling())
picture("shadom.png", soft_shadow(170))
picture("water.png", water_drop(48))
picture("birdIcon.png", bird("blue", 56))
picture("steak.png", streak(WHITE, WHITE, 16, 32))
picture("steak_huojian.png", streak("#fff6c0", "#ff8a1e", 16, 32))
# The spotlight of the hints: the hole cut in the dim shade, as large as a prop in its socket, and
# the ring round it, which lights the hole's edge and leaves the prop inside it clear.
SPOTLIGHT = 110
picture("fang.png", Art(el("rect", x=-SPOTLIGHT / 2, y=-SPOTLIGHT / 2, width=SPOTLIGHT, height=SPOTLIGHT,
                           rx=SPOTLIGHT * 0.3, fill=WHITE), SPOTLIGHT, SPOTLIGHT))
picture("circle3.png", Art(group(el("circle", r=SPOTLIGHT / 2 - 6, fill="none", stroke=WHITE, stroke_width=12,
                                    opacity=0.35),
                                 el("circle", r=SPOTLIGHT / 2 - 6, fill="none", stroke=WHITE, stroke_width=5)),
                           SPOTLIGHT + 4, SPOTLIGHT + 4))
for name, colour in {"baizhur.png": "#f0384a", "baozhuy.png": "#ffd92e", "baozhub.png": "#2b8cf2"}.items():
    picture(name, fit(flare(colour), 44))
