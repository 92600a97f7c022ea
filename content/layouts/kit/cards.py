"""Tutorial cards: a wooden card over the board, its title on a ribbon, a miniature board on which
the rule is acted out with the game's own bubbles, a line or two that says the rule, and room at
the lower right for the play button that the game adds. A card source describes its scene and
what happens on it, frame by frame; this kit turns that into the layout and its timeline.

    from layouts.kit.cards import Card

    card = Card("CSBs/jichuxiao.csb", "Match Three", "Three or more of a colour pop!",
                rows=["33552244", "61102.46"], loop=(70, 220), close=(220, 243))
    landed = card.shoot("1", (2, 2), at=80)       # aim, fly and land in slot (2, 2)
    card.pop([(2, 2), (1, 1), (1, 2)], at=landed)  # a wave from the ball outwards
    card.fall([(2, 3)], at=landed + 12)
    card.make()

The card's timeline: frames 0 to 50 open it (the card grows in and settles), the loop range acts
the rule out from the scene as described and ends as it left it, and the close range shrinks the
card away. Every moving piece is back where it started on the loop's first frame, so the game can
play the loop over and over. See docs/content/cards.md.
"""

import math

import motions
from layouts.kit import CENTRE, DESIGN, key, layout, node

SHEETS = ["CellSprite.plist", "LineBall.plist"]
ART = "CSBs/Guide/"
FONT = "fonts/COCON.OTF"
TITLE_FONT = "fonts/guideTitle.fnt"
INK = "#4a2512"

OPENING = (0, 50)
GROWN = 36  # the opening range's frame by which the card has settled; the scene then holds still

# The card's panel: the game places its play button at (580, 240) in the panel's coordinates.
# The rule's sentence fills the column right of the miniature board, over the button and centred
# on it.
PANEL_SIZE = (760, 700)
PLAY_BUTTON_AT = (580, 240)
TITLE_AT = (PANEL_SIZE[0] / 2, PANEL_SIZE[1] - 10)
TEXT_AT = (PLAY_BUTTON_AT[0], 458)
TEXT_SIZE = (284, 300)
TEXT_FONT_SIZE = 29
# A card without a play button (the swap card, closed by a tap on the steps button) has the whole
# column for its sentence.
TEXT_ALONE_AT = (PLAY_BUTTON_AT[0], 330)
TEXT_ALONE_SIZE = (TEXT_SIZE[0], 520)
TITLE_WIDTH = 440  # what the ribbon's middle holds; a longer title is set smaller

# The miniature board, from the panel's bottom-left corner: a window onto the sky with its ceiling,
# its bubbles a little smaller than on the board.
STAGE_AT = (32, 36)
STAGE_SIZE = (400, 594)
BUBBLE_SCALE = 0.7
D = 66 * BUBBLE_SCALE  # a bubble's diameter on the stage
ROW_HEIGHT = D * math.sqrt(3) / 2
COLUMNS = 8
CEILING = 26  # the beam along the stage's top
GRID_LEFT = (STAGE_SIZE[0] - (COLUMNS + 0.5) * D) / 2
SHOOTER = (STAGE_SIZE[0] / 2, 110)
NEXT_BALL = (SHOOTER[0] + 100, 70)
# The squirrel and its shadow stand beside the ball as they do on the board, a little smaller than
# the bubbles would have them, so that it leaves the stage to the bubbles.
SQUIRREL_SCALE = 0.56
SQUIRREL_AT = (SHOOTER[0] - 50 * SQUIRREL_SCALE, SHOOTER[1] - 50 * SQUIRREL_SCALE)
SHADOW_AT = (SQUIRREL_AT[0], SHOOTER[1] - 150 * SQUIRREL_SCALE)
WALLS = (D / 2, STAGE_SIZE[0] - D / 2)  # where a ball's centre meets the left and right walls

# How things move on the stage, in frames at 60 a second and points.
SHOT_SPEED = 26  # points a frame
AIM_FRAMES = 24  # the aim line shows this long before the shot
AIM_DOT_SPACING = 34
POP_FRAMES = 9
WAVE_FRAMES = 3  # between the rings of a clear wave
FALL_FRAMES = 30
FALL_DEPTH = 220
REFILL_FRAMES = 8

# What a code in a card's rows shows: a frame of the board's sheets, or a picture of its own,
# and the scale that brings it to one bubble on the stage.
LOOKS = {str(n): (f"PopColor{n}.png", BUBBLE_SCALE) for n in range(1, 7)}
LOOKS |= {
    "K": ("PopColorK.png", BUBBLE_SCALE),  # bomb bubble
    "s": ("PopColors.png", BUBBLE_SCALE),  # stone
    "T": ("PopColorT.png", BUBBLE_SCALE),  # vine bubble
    "c": ("PopColorc.png", BUBBLE_SCALE),  # colour changer
    "r": ("radial.png", BUBBLE_SCALE),  # rocket, pointing up; turn it with `turn`
    "J": ("JL_P1.png", BUBBLE_SCALE),  # a red bubble with a sleeping spirit
    "Z": ("colorBall.png", D / 84),  # the rainbow ball
    "!": ("Bomb.png", D / 84),  # the super bomb
    "t": ("Vine.png", D / 84),  # the vine ball
    "N": ("PopColorN.png", BUBBLE_SCALE),  # transparent bubble
    "P": ("PopColorP.png", BUBBLE_SCALE),  # basket
    "R": ("PopColorR.png", BUBBLE_SCALE),  # turntable
    "S": ("spider.png", 1.25 * BUBBLE_SCALE),  # spider, a little larger than a bubble
    "b": ("PopColorb.png", BUBBLE_SCALE),  # firecracker
    "e": ("PopColore.png", BUBBLE_SCALE),  # egg
    "w": ("PopColorw.png", BUBBLE_SCALE),  # spirit house
}
# A cover's picture, its scale on the board (the cell's own points) and its centre on the cell.
ICE_SCALE = (66 / 50) * 2.2 / 2.4
COVERS = {
    "web": ("obs_nail.png", 1.0, (33, 33)),
    "ice": ("obs_ice.png", ICE_SCALE, (33, 33)),
    "lock": ("lockC.png", ICE_SCALE, (33, 33)),
    "lock_open": ("lockO.png", ICE_SCALE, (33, 33)),
    "cloud": ("PopColorL.png", 1.0, (33, 33)),
    "bat": ("bat.png", 1.0, (33, 43)),
}
COVERS |= {f"double{n}": (f"s{n}.png", 1.0, (33, 33)) for n in range(1, 7)}
# The game's armatures, by name: how many of their points fill one bubble.
ARMATURE_BUBBLE = {"xuanzhuanhuojian": 50, "bianfu": 76}
DOT_OF = {str(n): f"LineBall{n}.png" for n in range(1, 7)}
SPECIAL_DOT = "LineBallSpecial.png"
GLOW = "Plists/jichuxiaolizi.png"  # a soft round light, 32 points
SPARK = "CSBs/Target/sparkle.png"  # a small gold star


class Track:
    """The keys of one property of one node: it starts from `value` on the loop's first frame and
    changes only as the script says, in the order of the frames."""

    def __init__(self, start: int, value):
        self.keys = [[start, value, "linear"]]

    @property
    def last(self):
        return self.keys[-1]

    def _check(self, frame: int) -> None:
        if frame <= self.last[0]:
            raise ValueError(f"a key at frame {frame} comes after one at {self.last[0]}, not before")

    def hold(self, frame: int) -> None:
        """Keeps the value it has until `frame`."""
        if frame > self.last[0]:
            self.keys.append([frame, self.last[1], "linear"])

    def to(self, frame: int, value, ease: str = "linear") -> None:
        """Travels from where it is to `value`, arriving on `frame`."""
        self._check(frame)
        self.last[2] = ease
        self.keys.append([frame, value, "linear"])

    def jump(self, frame: int, value) -> None:
        """Holds its value, then has `value` from `frame` on."""
        self._check(frame)
        self.last[2] = "step"
        self.keys.append([frame, value, "linear"])

    def frames(self) -> list:
        return [key(*k) for k in self.keys] if len(self.keys) > 1 else []


class Piece:
    """A node on the stage and the tracks of what moves on it."""

    def __init__(self, card: "Card", name: str, picture: str, at, scale: float, z: int = 0, code: str = "",
                 kind: str = "sprite", **fields):
        self.card, self.name, self.picture, self.code, self.kind = card, name, picture, code, kind
        self.at, self.scale, self.z, self.fields = at, scale, z, fields
        self.tracks: dict[str, Track] = {}
        self.children: list = []

    def track(self, prop: str, value) -> Track:
        if prop not in self.tracks:
            self.tracks[prop] = Track(self.card.start, value)
        return self.tracks[prop]

    def position(self) -> Track:
        return self.track("position", self.at)

    def settled(self) -> int:
        """The frame its last key so far is on: what it does next starts there at the earliest."""
        return max((t.last[0] for t in self.tracks.values()), default=self.card.start)

    def place(self):
        """Where the script has left it so far."""
        return self.tracks["position"].last[1] if "position" in self.tracks else self.at

    def scaling(self, start=None) -> Track:
        return self.track("scale", self.scale if start is None else start)

    def opacity(self, start: int = 255) -> Track:
        return self.track("opacity", start)

    def shown(self, start: bool = True) -> Track:
        return self.track("visible", start)

    def node(self):
        frames = {prop: t.frames() for prop, t in self.tracks.items() if t.frames()}
        first = {prop: t.keys[0][1] for prop, t in self.tracks.items()}  # as the card opens
        children = [child.node() if isinstance(child, Piece) else child for child in self.children]
        if self.kind == "armature":
            return node("armature", self.name, *children, at=first.get("position", self.at),
                        scale=first.get("scale", self.scale), opacity=first.get("opacity"),
                        visible=first.get("visible"), z=self.z or None, frames=frames or None, **self.fields)
        return node("sprite", self.name, *children, picture=first.get("picture", self.picture),
                    at=first.get("position", self.at), scale=first.get("scale", self.scale),
                    opacity=first.get("opacity"), visible=first.get("visible"), z=self.z or None,
                    frames=frames or None, **self.fields)


def slot_at(row: int, col: int) -> tuple[float, float]:
    """A slot's centre on the stage: rows from the top, odd rows shifted right by half a bubble."""
    x = GRID_LEFT + D / 2 + col * D + (D / 2 if row % 2 else 0)
    y = STAGE_SIZE[1] - CEILING - D / 2 - row * ROW_HEIGHT
    return (round(x, 1), round(y, 1))


def neighbours(row: int, col: int) -> list[tuple[int, int]]:
    """The six slots around a slot."""
    shift = 0 if row % 2 else -1
    return [(row, col - 1), (row, col + 1), (row - 1, col + shift), (row - 1, col + shift + 1),
            (row + 1, col + shift), (row + 1, col + shift + 1)]


def _distance(a, b) -> float:
    return math.hypot(b[0] - a[0], b[1] - a[1])


def _towards(a, b, share: float) -> tuple[float, float]:
    return (round(a[0] + (b[0] - a[0]) * share, 1), round(a[1] + (b[1] - a[1]) * share, 1))


def bank_path(target, wall: str):
    """The shooter's path to `target` off the left or right wall: the point on the wall where the
    ball bounces lies on the line to the target's mirror image."""
    x = WALLS[0] if wall == "left" else WALLS[1]
    mirror = (2 * x - target[0], target[1])
    share = (x - SHOOTER[0]) / (mirror[0] - SHOOTER[0])
    return [SHOOTER, (x, round(SHOOTER[1] + (mirror[1] - SHOOTER[1]) * share, 1)), target]


class Card:
    """One tutorial card: its layout file, title, rule, starting rows and frame ranges. `rows`
    are the bubbles from the top row down, one character a slot ('.' for none; see LOOKS); the
    balls are shot in the order of `balls`: the first is in the shooter, the second waits beside
it, and each shot brings up the next (the last one again when they run out). `covers` puts a
cover on a cell: {(row, col): "web"} (see COVERS); a cover can break or turn later. A card that the
game gives no play button (`play_button=False`) centres its sentence in the whole column."""

    def __init__(self, out: str, title: str, text: str, rows: list[str], loop, close, balls: str = "134",
                 covers: dict | None = None, play_button: bool = True):
        self.out, self.title, self.text = out, title, text
        self.play_button = play_button
        self.loop, self.close = loop, close
        self.start = loop[0]
        self.cells: dict[tuple[int, int], Piece] = {}
        self.pieces: list[Piece] = []
        self.panel_nodes: list = []
        self.count = 0
        for row, codes in enumerate(rows):
            for col, code in enumerate(codes):
                if code != ".":
                    self.cells[(row, col)] = self._bubble(f"Cell_{row}_{col}", code, slot_at(row, col))
        self.covers: dict[tuple[int, int], Piece] = {}
        for (row, col), cover in (covers or {}).items():
            picture, scale, at = COVERS[cover]
            piece = Piece(self, "Cover_1", picture, at, scale)
            self.cells[(row, col)].children.append(piece)
            self.covers[(row, col)] = piece
        self.queue = list(balls[2:]) or [balls[-1]]
        self.ball = self._bubble("Ball_1", balls[0], SHOOTER, z=5)
        self.next_ball = self._bubble("Next_1", balls[1], NEXT_BALL, z=4)

    # --- Pieces --------------------------------------------------------------------------------------

    def _name(self, stem: str) -> str:
        self.count += 1
        return f"{stem}_{self.count}"

    def _bubble(self, name: str, code: str, at, z: int = 1) -> Piece:
        picture, scale = LOOKS[code]
        piece = Piece(self, name, picture, at, scale, z, code=code)
        self.pieces.append(piece)
        return piece

    def add(self, picture: str, at, scale: float = 1, z: int = 6, **fields) -> Piece:
        """Another picture on the stage, over the bubbles."""
        piece = Piece(self, self._name("Piece"), picture, at, scale, z, **fields)
        self.pieces.append(piece)
        return piece

    def cell(self, row: int, col: int) -> Piece:
        return self.cells[(row, col)]

    def group(self, slot) -> list[tuple[int, int]]:
        """The slots of the group of one colour that holds `slot`, as the match rule finds it (the
        looks the script has given them so far), `slot` first."""
        code, found, todo = self.cells[slot].code, [slot], [slot]
        while todo:
            for near in neighbours(*todo.pop()):
                if near not in found and near in self.cells and self.cells[near].code == code:
                    found.append(near)
                    todo.append(near)
        return found

    def mark(self, name: str, row: int, col: int) -> None:
        """A plain node of the panel at a slot's place, which the game looks up by `name`."""
        x, y = slot_at(row, col)
        self.panel_nodes.append(node("node", name, at=(STAGE_AT[0] + x, STAGE_AT[1] + y)))

    # --- What happens --------------------------------------------------------------------------------

    def aim(self, path, at: int, code: str) -> None:
        """The dotted aim line along `path`, shown from `at` until the shot leaves."""
        dot = DOT_OF.get(code, SPECIAL_DOT)
        points = []
        for a, b in zip(path, path[1:]):
            steps = max(1, int(_distance(a, b) // AIM_DOT_SPACING))
            points += [_towards(a, b, (i + 1) / steps) for i in range(steps)]
        points = points[1:-1]  # none on the ball itself, none on the landing
        for i, point in enumerate(points):
            piece = self.add(dot, point, 1, z=3)
            appear = at + min(i, AIM_FRAMES - 4)
            piece.shown(False).jump(appear, True)
            piece.opacity(0).hold(appear)
            piece.opacity().to(appear + 4, 255)
            piece.opacity().hold(at + AIM_FRAMES)
            piece.shown().jump(at + AIM_FRAMES + 1, False)

    def shoot(self, row: int, col: int, at: int, wall: str | None = None, through=()) -> int:
        """The ball in the shooter is aimed at slot (`row`, `col`) from `at`, flies there (off a
        wall when `wall` is "left" or "right") and becomes that cell; the waiting ball takes its
        place in the shooter. The cells of `through` (transparent bubbles on a straight path) pop
        as it passes them. Returns the frame it lands on."""
        target = slot_at(row, col)
        path = bank_path(target, wall) if wall else [SHOOTER, target]
        self.aim(path, at, self.ball.code)
        ball, frame = self.ball, at + AIM_FRAMES
        ball.position().hold(frame)
        for a, b in zip(path, path[1:]):
            leg = max(2, round(_distance(a, b) / SHOT_SPEED))
            for slot in through:
                share = _distance(a, slot_at(*slot)) / max(1, _distance(a, b))
                if share < 1 and slot in self.cells:
                    self.burst_cell(slot, frame + round(leg * share))
            frame += leg
            ball.position().to(frame, b)
        # A small squash as it lands.
        ball.scaling().hold(frame)
        ball.scaling().to(frame + 3, (ball.scale * 1.12, ball.scale * 0.9), "sineOut")
        ball.scaling().to(frame + 7, ball.scale, "sineInOut")
        self.cells[(row, col)] = ball
        self._refill(frame)
        return frame

    def _refill(self, frame: int) -> None:
        """The waiting ball hops into the shooter, and a new one grows beside it."""
        waiting = self.next_ball
        waiting.position().hold(frame)
        waiting.position().to(frame + REFILL_FRAMES, SHOOTER, "sineOut")
        waiting.scaling().hold(frame)
        waiting.scaling().to(frame + REFILL_FRAMES // 2, waiting.scale * 1.15, "sineOut")
        waiting.scaling().to(frame + REFILL_FRAMES, waiting.scale, "sineIn")
        code = self.queue.pop(0) if len(self.queue) > 1 else self.queue[0]
        fresh = self._bubble(self._name("Next"), code, NEXT_BALL, z=4)
        fresh.scaling(0).hold(frame + REFILL_FRAMES)
        fresh.scaling().to(frame + REFILL_FRAMES + 8, fresh.scale, "backOut")
        self.ball, self.next_ball = waiting, fresh

    def pop(self, slots, at: int) -> int:
        """The cells of `slots` pop as a wave: the first at `at`, each ring of neighbours a few
        frames later. Returns the frame the last one is gone."""
        wave = self._rings(list(slots))
        end = at
        for ring, ring_slots in enumerate(wave):
            for slot in ring_slots:
                end = max(end, self.burst_cell(slot, at + ring * WAVE_FRAMES))
        return end

    @staticmethod
    def _rings(slots):
        """`slots` in rings out from the first, by their links to one another; one that touches
        none of the last ring goes in the next."""
        rings, left = [[slots[0]]], list(slots[1:])
        while left:
            last = set(rings[-1])
            ring = [s for s in left if any(n in last for n in neighbours(*s))] or left[:1]
            rings.append(ring)
            left = [s for s in left if s not in ring]
        return rings

    def burst_cell(self, slot, at: int) -> int:
        """One cell grows, flashes and is gone, once it has done what it was doing."""
        piece = self.cells.pop(slot)
        at = max(at, piece.settled())
        scale = piece.scale
        piece.scaling().hold(at)
        piece.scaling().to(at + 3, scale * 1.25, "sineOut")
        piece.scaling().to(at + POP_FRAMES, scale * 0.2, "quadIn")
        piece.opacity().hold(at + 3)
        piece.opacity().to(at + POP_FRAMES, 0)
        piece.shown().jump(at + POP_FRAMES + 1, False)
        self.flash(piece.place(), at, size=1.0)
        return at + POP_FRAMES

    def flash(self, at_point, at: int, size: float = 2, picture: str = GLOW, z: int = 7) -> None:
        """A soft light that swells and fades where something bursts."""
        light = self.add(picture, at_point, 0, z=z, blend="additive")
        light.scaling().hold(at)
        light.scaling().to(at + 5, size * 1.6, "sineOut")
        light.scaling().to(at + 12, size * 2.2)
        light.opacity().hold(at + 5)
        light.opacity().to(at + 12, 0)

    def fall(self, slots, at: int) -> int:
        """The cells of `slots` lose their hold and drop out of the stage, each a frame after the
        last. Returns the frame the last one has gone."""
        end = at
        for i, slot in enumerate(slots):
            piece = self.cells.pop(slot)
            start = max(at + i, piece.settled())
            x, y = piece.place()
            piece.position().hold(start)
            piece.position().to(start + 6, (x, y + 10), "sineOut")
            piece.position().to(start + FALL_FRAMES, (x + (i % 3 - 1) * 14, y - FALL_DEPTH - y / 2), "quadIn")
            piece.opacity().hold(start + FALL_FRAMES - 8)
            piece.opacity().to(start + FALL_FRAMES, 0)
            piece.shown().jump(start + FALL_FRAMES + 1, False)
            end = start + FALL_FRAMES
        return end

    def recolour(self, slot, code: str, at: int) -> None:
        """A cell takes the look of another code, with a pulse."""
        piece = self.cells[slot]
        at = max(at, piece.settled())
        picture, scale = LOOKS[code]
        piece.track("picture", piece.picture).jump(at + 3, picture)
        piece.scaling().hold(at)
        piece.scaling().to(at + 3, scale * 1.3, "sineOut")
        piece.scaling().to(at + 10, scale, "backOut")
        piece.scale, piece.code = scale, code
        self.flash(piece.place(), at, size=1.2)

    def sweep(self, picture: str, start, end, at: int, frames: int, scale: float = 1, rotation: float = 0) -> None:
        """A picture that flies from `start` to `end` over the bubbles, as a rocket or a vine."""
        flier = self.add(picture, start, scale, z=8, rotation=rotation or None)
        flier.shown(False).jump(at, True)
        flier.position().hold(at)
        flier.position().to(at + frames, end, "sineIn")
        flier.shown().jump(at + frames + 1, False)

    def pulse(self, slot, at: int) -> None:
        """A cell swells and settles, to draw the eye to it."""
        piece = self.cells[slot]
        at = max(at, piece.settled())
        piece.scaling().hold(at)
        piece.scaling().to(at + 6, piece.scale * 1.25, "sineOut")
        piece.scaling().to(at + 16, piece.scale, "backOut")

    def line_clear(self, picture: str, slots, at: int, frames_each: int = 4, rotation: float = 0) -> int:
        """A flier crosses `slots` in order, each popping as it passes, and flies on out of the
        stage. Returns the frame it has left."""
        points = [slot_at(*slot) for slot in slots]
        beyond = (points[-1][0] + (points[-1][0] - points[0][0]) / max(1, len(points) - 1) * 3, points[-1][1])
        frames = frames_each * (len(points) + 3)
        self.sweep(picture, points[0], beyond, at, frames, BUBBLE_SCALE, rotation)
        for i, slot in enumerate(slots):
            if slot in self.cells:
                self.burst_cell(slot, at + round(frames * _distance(points[0], points[i]) /
                                                 _distance(points[0], beyond)))
        return at + frames

    def swap(self, at: int, frames: int = 14) -> None:
        """The ball in the shooter and the waiting ball hop over each other and change places."""
        for piece, to, up in ((self.ball, NEXT_BALL, 34), (self.next_ball, SHOOTER, 58)):
            start = piece.place()
            middle = ((start[0] + to[0]) / 2, max(start[1], to[1]) + up)
            piece.position().hold(at)
            piece.position().to(at + frames // 2, middle, "sineOut")
            piece.position().to(at + frames, to, "sineIn")
        self.ball, self.next_ball = self.next_ball, self.ball

    def turn(self, slot, degrees: float) -> None:
        """A cell drawn turned, as a rocket pointing along its line."""
        self.cells[slot].fields["rotation"] = degrees

    def spirit(self, start, stops, at: int, frames_each: int = 12) -> int:
        """A spirit wakes at `start` and flies through `stops`, each bubble there popping as it
        arrives. Returns the frame of its last stop."""
        flier = self.add("CSBs/Guochangyindao/jinglin.png", start, 0.1, z=9)
        flier.scaling().hold(at)
        flier.scaling().to(at + 8, 0.32, "backOut")
        frame = at + 8
        for slot in stops:
            frame += frames_each
            flier.position().hold(frame - frames_each)
            flier.position().to(frame, slot_at(*slot), "sineInOut")
            if slot in self.cells:
                self.burst_cell(slot, frame)
        flier.opacity().hold(frame + 4)
        flier.opacity().to(frame + 14, 0)
        flier.scaling().hold(frame + 4)
        flier.scaling().to(frame + 14, 0.5)
        return frame

    def armature(self, name: str, armature: str, slot, play: int = 0, z: int = 6, lift: float = 0,
                 **fields) -> Piece:
        """One of the game's armatures on the stage over a slot, `lift` bubbles above its centre,
        sized as the board sizes it and playing animation `play` from the start."""
        x, y = slot_at(*slot)
        piece = Piece(self, name, "", (x, round(y + lift * D, 1)), round(D / ARMATURE_BUBBLE[armature], 3), z,
                      kind="armature", armature=armature, play=play, **fields)
        self.pieces.append(piece)
        return piece

    def move(self, slot, to, at: int, frames: int, riders=(), ease: str = "sineInOut") -> int:
        """A cell (and the pieces riding on it, such as an armature over it) moves to slot `to`.
        Returns the frame it arrives."""
        piece = self.cells.pop(slot)
        at = max(at, piece.settled())
        dx, dy = (b - a for a, b in zip(slot_at(*slot), slot_at(*to)))
        for mover in (piece, *riders):
            x, y = mover.place()
            mover.position().hold(at)
            mover.position().to(at + frames, (round(x + dx, 1), round(y + dy, 1)), ease)
        self.cells[to] = piece
        return at + frames

    def turntable(self, slot, at: int, frames: int = 30) -> int:
        """The six slots round a turntable pass their bubbles one place on, counter-clockwise, as
        the turntable turns a sixth of a round. Returns the frame it has turned."""
        row, col = slot
        if row % 2:
            ring = [(row - 1, col + 1), (row, col + 1), (row + 1, col + 1), (row + 1, col), (row, col - 1), (row - 1, col)]
        else:
            ring = [(row - 1, col), (row, col + 1), (row + 1, col), (row + 1, col - 1), (row, col - 1), (row - 1, col - 1)]
        moving = {place: self.cells.pop(place) for place in ring if place in self.cells}
        for i, place in enumerate(ring):
            if place in moving:
                piece = moving[place]
                piece.position().hold(max(at, piece.settled()))
                piece.position().to(max(at, piece.settled()) + frames, slot_at(*ring[i - 1]), "sineInOut")
                self.cells[ring[i - 1]] = piece
        hub = self.cells[slot]
        hub.track("rotation", 0).hold(at)
        hub.track("rotation", 0).to(at + frames, -60, "sineInOut")
        return at + frames

    def break_cover(self, slot, at: int, drift: float = 0) -> int:
        """A cell's cover bursts and fades (drifting up `drift` points, as a cloud blown off),
        leaving the bubble. Returns the frame it is gone."""
        cover = self.covers.pop(slot)
        at = max(at, self.cells[slot].settled())
        cover.scaling().hold(at)
        cover.scaling().to(at + 4, cover.scale * 1.2, "sineOut")
        cover.scaling().to(at + 14, cover.scale * (1.6 if drift else 0.6), "quadIn")
        cover.opacity().hold(at + 4)
        cover.opacity().to(at + 14, 0)
        if drift:
            x, y = cover.place()
            cover.position().hold(at)
            cover.position().to(at + 14, (x, y + drift / BUBBLE_SCALE), "sineOut")
        cover.shown().jump(at + 15, False)
        self.flash(self.cells[slot].place(), at, size=1.4)
        return at + 14

    def lock_turn(self, slot, at: int, toggle: bool = True) -> int:
        """A lock rattles and, when `toggle`, snaps from shut to open or back. Returns the frame
        it settles."""
        cover = self.covers[slot]
        shut = cover.track("picture", cover.picture).last[1] == COVERS["lock"][0]
        if toggle:
            cover.track("picture", cover.picture).jump(at + 4, COVERS["lock_open" if shut else "lock"][0])
        turn = cover.track("rotation", 0)
        turn.hold(at)
        for i, degrees in enumerate((-14, 12, -8, 4, 0)):
            turn.to(at + 3 * (i + 1), degrees, "sineInOut")
        cover.scaling().hold(at)
        cover.scaling().to(at + 4, cover.scale * 1.25, "sineOut")
        cover.scaling().to(at + 14, cover.scale, "backOut")
        return at + 15

    def throw(self, start, slot, picture: str, at: int, frames: int = 14, scale: float = 0.35, lift: float = 60) -> int:
        """A small picture arcs from `start` onto a slot, as a berry thrown or a flare shot.
        Returns the frame it arrives."""
        end = slot_at(*slot)
        top = ((start[0] + end[0]) / 2, max(start[1], end[1]) + lift)
        flier = self.add(picture, start, scale, z=8)
        flier.shown(False).jump(at, True)
        flier.position().hold(at)
        flier.position().to(at + frames // 2, (round(top[0], 1), round(top[1], 1)), "sineOut")
        flier.position().to(at + frames, end, "sineIn")
        flier.shown().jump(at + frames + 1, False)
        return at + frames

    # --- The layout ----------------------------------------------------------------------------------

    def _title(self):
        width = len(self.title) * 30  # the title font's letters are about 30 points wide
        scale = min(1, TITLE_WIDTH / width) if width else 1
        return node("sprite", "Title_1",
                    node("bitmapText", "BitmapFontLabel_1", font=TITLE_FONT, text=self.title, align="center",
                         at=(290, 66), scale=round(scale, 3)),
                    picture=ART + "ribbon.png", at=TITLE_AT, z=3)

    def _stage(self):
        w, h = STAGE_SIZE
        return node("panel", "Stage_1",
                    node("sprite", "Sky_1", picture=ART + "stage.png", at=(w / 2, h / 2), z=-2),
                    node("sprite", "Ceiling_1", picture="Ding.png", scale=w / 800, anchor=(0, 1), at=(0, h), z=2),
                    node("sprite", "Shadow_1", picture="shadom.png", scale=SQUIRREL_SCALE, opacity=150,
                         at=SHADOW_AT, z=-1),
                    node("skeleton", "Squirrel_1", file="Animations/songshu/skeleton.json",
                         atlas="Animations/songshu/skeleton.atlas", animation="daiji", scale=SQUIRREL_SCALE,
                         at=SQUIRREL_AT, z=4),
                    *[piece.node() for piece in self.pieces],
                    size=STAGE_SIZE, at=STAGE_AT, clip=True)

    def layout_root(self, opening=OPENING):
        panel = node("panel", "Panel_1",
                     node("sprite", "Board_1", picture=ART + "card.png",
                          at=(PANEL_SIZE[0] / 2, PANEL_SIZE[1] / 2 - 6), z=-3),
                     self._title(),
                     self._stage(),
                     node("sprite", "Rim_1", picture=ART + "stageRim.png",
                          at=(STAGE_AT[0] + STAGE_SIZE[0] / 2, STAGE_AT[1] + STAGE_SIZE[1] / 2), z=2),
                     node("text", "Text_1", text=self.text, font=FONT, font_size=TEXT_FONT_SIZE, align="center",
                          vertical_align="center", size=TEXT_SIZE if self.play_button else TEXT_ALONE_SIZE,
                          color=INK, at=TEXT_AT if self.play_button else TEXT_ALONE_AT),
                     *self.panel_nodes,
                     size=PANEL_SIZE, anchor=(0.5, 0.5), at=CENTRE,
                     frames=motions.popup(open=(opening[0], GROWN if opening == OPENING else opening[1]),
                                          close=self.close))
        return node("node", "root", panel, size=DESIGN)

    def make(self, opening=OPENING) -> None:
        """Declares the card's layout; its timeline ends with its close range."""
        layout(self.out, sheets=SHEETS, length=self.close[1], root=self.layout_root(opening))


__all__ = ["Card", "D", "PLAY_BUTTON_AT", "SHOOTER", "bank_path", "neighbours", "slot_at"]
