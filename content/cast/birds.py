"""The birds: caged in bubbles on the board (`Animations/niaoA` to `niaoF`), flying off when freed
(`Animations/feiniao1` to `6`), and the bird king that flies across the screens
(`Animations/birdKing`). Each bird takes its bubble's colour and carries its mark on its belly.
The caged birds' parts are packed into the cells' sheet, so that they draw in the cells' batch."""

from baker.stages.cast.declare import skeleton
from baker.stages.pictures.art import ROUND, el, group

from cast.common.faces import Eyes, brows, cheeks
from cast.common.paint import edge, falling, lit, shine
from cast.common.rigging import Rig, blink, bob, breathe, cycle, sway

from kit.palette import BUBBLES, COLOURS, MARKS, mix
from kit.shapes import mark_path

BEAK = "#ffb02e"
GOLD = "#ffc61a"
CAGE_SIZE = 1.5  # the board shows a caged bird at a bubble's width / 250: this keeps it inside
CAGE_PIXELS = 0.5  # pixels per point of a caged bird: it is seen a quarter of its size


def bird(prefix: str, colour: str, mark: str, k: float = 1.0, king: bool = False, folded: bool = False) -> Rig:
    """A round bird of `colour`, `k` times the size of a bubble, its origin at its middle; a caged
    bird keeps its wings `folded` against its sides."""
    line = edge(colour)
    belly = mix(colour, "#ffffff", 0.72)
    part = dict(stroke=line, stroke_width=4.5, **ROUND)
    s = lambda *xy: tuple(v * k for v in xy)  # noqa: E731

    def scaled(*body: str) -> str:
        return group(*body, transform=f"scale({k})")

    rig = Rig(prefix)
    rig.bone("root", at=s(0, 44))
    rig.bone("body", "root", at=s(0, 44))
    rig.bone("head", "body", at=s(0, 0))
    rig.bone("tuft", "head", at=s(0, -40))
    rig.bone("wingL", "body", at=s(-38, 4))
    rig.bone("wingR", "body", at=s(38, 4))
    box = lambda l, t, r, b: s(l, t, r, b)  # noqa: E731
    rig.slot("tuft", "tuft", scaled(*(el("path", d=f"M{x * 0.3}-38Q{x} -70 {x * 1.6} -64Q{x * 0.9} -52 {x * 0.4}-38Z",
                                         fill=lit(colour), **part) for x in (-9, 9))), box(-22, -72, 22, -32))
    spread = "M{0}-6Q{1} 0 {2} 24Q{3} 26 {0} 20Z" if folded else "M{0}-12Q{1}-10 {2} 16Q{3} 30 {0} 20Z"
    reach = (34, 58, 54, 44) if folded else (34, 76, 74, 60)
    wing = lambda side: el("path", d=spread.format(*(side * r for r in reach)),  # noqa: E731
                           fill=falling(colour, 0.25), **part)
    rig.slot("wingL", "wingL", {"wingL": scaled(wing(-1))}, box(-82, -18, -26, 34))
    rig.slot("wingR", "wingR", {"wingR": scaled(wing(1))}, box(26, -18, 82, 34))
    rig.slot("body", "body", scaled(
        el("ellipse", cx=0, cy=2, rx=44, ry=42, fill=lit(colour), **part),
        el("ellipse", cx=0, cy=18, rx=28, ry=22, fill=belly),
        group(el("path", d=mark_path(mark), fill=mix(colour, "#ffffff", 0.15), stroke=line, stroke_width=3, **ROUND),
              transform="translate(0 22) scale(0.5)"),
        shine(-18, -22, 15, 8, opacity=0.7),
        cheeks(-28, 28, 0, 6)), box(-50, -46, 50, 50))
    eyes = Eyes(-14, 14, -12, 10, 12, colour)
    rig.slot("eyes", "head", {"eyes": scaled(eyes.open((0.1, 0.05))), "eyes_shut": scaled(eyes.shut()),
                              "eyes_happy": scaled(eyes.happy()), "eyes_wide": scaled(eyes.wide())},
             box(-28, -28, 28, 4))
    if king:
        rig.slot("brows", "head", scaled(brows(-14, 14, -30, 12, colour, "cross")), box(-26, -40, 26, -22))
    closed = el("path", d="M-8-2Q0-8 8-2L0 8Z", fill=lit(BEAK), stroke=edge(BEAK), stroke_width=3, **ROUND)
    opened = group(el("path", d="M-9-3Q0-9 9-3L0 1Z", fill=lit(BEAK), stroke=edge(BEAK), stroke_width=3, **ROUND),
                   el("path", d="M-7 4H7L0 12Z", fill=lit(BEAK), stroke=edge(BEAK), stroke_width=3, **ROUND),
                   el("path", d="M-6 1H6L0 4Z", fill="#9c1f35"))
    rig.slot("beak", "head", {"beak": scaled(closed), "beak_open": scaled(opened)}, box(-12, -10, 12, 16))
    if king:
        rig.bone("crown", "head", at=s(0, -36))
        rig.slot("crown", "crown", scaled(
            el("path", d="M-22-34L-26-62L-12-48L0-68L12-48L26-62L22-34Q0-40-22-34Z", fill=falling(GOLD, 0.3),
               stroke=edge(GOLD), stroke_width=3.5, **ROUND),
            *(el("circle", cx=x, cy=y, r=r, fill=c, stroke=edge(c), stroke_width=1.5)
              for x, y, r, c in ((0, -44, 5, "#f0384a"), (-14, -42, 3.5, "#2b8cf2"), (14, -42, 3.5, "#3fbf3a"))),
            el("path", d="M-18-40Q0-46 18-40", fill="none", stroke="#fff6c0", stroke_width=2, opacity=0.8, **ROUND)),
            box(-30, -72, 30, -30))
    return rig


def caged(letter: str, colour: str) -> None:
    """Waiting in its bubble: breathing, blinking, looking about; and a flutter when it may soon be
    freed."""
    k = CAGE_SIZE
    rig = bird(f"niao{letter}", BUBBLES[colour], MARKS[colour], k, folded=True)
    a = rig.anim("daiji", 2.0, loop=True)
    breathe(a, "body", 0.04)
    sway(a, "head", 4)
    cycle(a, "turn", "wingL", [0, -6, 0, 2])
    cycle(a, "turn", "wingR", [0, 6, 0, -2])
    cycle(a, "turn", "tuft", [0, 8, 0, -8])
    blink(a, "eyes", 0.7, 1.7)
    a = rig.anim("dongyixia", 0.9)
    a.move("root", (0, (0, 0)), (0.12, (0, 0), "quadOut"), (0.3, (0, -14 * k), "quadIn"), (0.5, (0, 0)), (0.9, (0, 0)))
    a.size("body", (0, (1, 1)), (0.12, (1.12, 0.88)), (0.3, (0.92, 1.1)), (0.5, (1.1, 0.9)), (0.62, (0.97, 1.03)),
           (0.9, (1, 1)))
    for wing, side in (("wingL", -1), ("wingR", 1)):
        a.turn(wing, *[(t, side * (40 if i % 2 else -10)) for i, t in enumerate((0.1, 0.18, 0.26, 0.34, 0.42, 0.5))],
               (0, 0), (0.7, 0))
    a.turn("tuft", (0, 0), (0.3, -12), (0.5, 10), (0.7, -4), (0.9, 0))
    a.show("eyes", (0, "eyes_wide"), (0.7, "eyes"))
    a.show("beak", (0, "beak_open"), (0.6, "beak"))
    skeleton(f"Animations/niao{letter}", *rig.build(), scale=CAGE_PIXELS, into="CellSprite.plist")


def flying(number: int, colour: str) -> None:
    """Free: flapping hard and glad of it, bobbing with each beat."""
    rig = bird(f"feiniao{number}", BUBBLES[colour], MARKS[colour])
    a = rig.anim("feixiang", 0.4, loop=True)
    a.turn("wingL", (0, 40), (0.12, -70, "quadIn"), (0.2, -75), (0.32, 35, "quadOut"), (0.4, 40))
    a.turn("wingR", (0, -40), (0.12, 70, "quadIn"), (0.2, 75), (0.32, -35, "quadOut"), (0.4, -40))
    a.move("root", (0, (0, 0)), (0.14, (0, 5)), (0.3, (0, -6)), (0.4, (0, 0)))
    a.size("body", (0, (1, 1)), (0.14, (1.05, 0.95)), (0.3, (0.96, 1.05)), (0.4, (1, 1)))
    cycle(a, "turn", "tuft", [0, -12])
    a.turn("root", (0, -8), (0.4, -8))
    a.show("eyes", (0, "eyes_wide"))
    a.show("beak", (0, "beak_open"))
    skeleton(f"Animations/feiniao{number}", *rig.build())


def king() -> None:
    """The bird king: bigger, crowned, gold-breasted, flying across with slow proud beats."""
    rig = bird("birdKing", "#f0384a", "star", 1.8, king=True)
    a = rig.anim("fei", 0.6, loop=True)
    a.turn("wingL", (0, 35), (0.22, -60, "quadIn"), (0.3, -64), (0.5, 28, "quadOut"), (0.6, 35))
    a.turn("wingR", (0, -35), (0.22, 60, "quadIn"), (0.3, 64), (0.5, -28, "quadOut"), (0.6, -35))
    a.move("root", (0, (0, 0)), (0.24, (0, 9)), (0.48, (0, -10)), (0.6, (0, 0)))
    breathe(a, "body", 0.03)
    a.turn("crown", (0, 0), (0.24, -6), (0.48, 5), (0.6, 0))
    cycle(a, "turn", "tuft", [0, 10])
    a.turn("root", (0, -6), (0.6, -6))
    blink(a, "eyes", 0.4, length=0.1)
    a.show("beak", (0, "beak"))
    bob(a, "head", 2)
    skeleton("Animations/birdKing", *rig.build())


for index, colour in enumerate(COLOURS):
    caged("ABCDEF"[index], colour)
    flying(index + 1, colour)
king()
