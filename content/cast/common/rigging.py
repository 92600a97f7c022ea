"""Rigs written the way a character is drawn: bones and parts are placed in the drawing's own
coordinates (points, y down, as in SVG), and animations are keyed with a few motion helpers.
`Rig.build()` turns that into the rig format, whose positions are relative to the parent bone
with y up."""

from baker.stages.pictures.art import Art, blur, el, group

SMOOTH = "sineInOut"
SHADOW = "shadow"


def _up(x: float, y: float) -> list[float]:
    return [round(x, 3), round(-y, 3)]


class Rig:
    """Bones, slots and animations of one character; frame names start with `prefix`."""

    def __init__(self, prefix: str, origin: tuple[float, float] = (0, 0)):
        """`origin` is the point of the drawing that the game places at the node's position."""
        self.prefix = prefix.rstrip("/") + "/"
        self.origin = origin
        self.bones: list[dict] = []
        self.at: dict[str, tuple[float, float]] = {}
        self.slots: list[dict] = []
        self.parts: dict[str, Art] = {}
        self.animations: list[dict] = []

    def bone(self, name: str, parent: str | None = None, at: tuple[float, float] = (0, 0)) -> str:
        """A bone whose pivot lies at `at` in the drawing."""
        px, py = self.at[parent] if parent else self.origin
        bone = {"name": name, "position": _up(at[0] - px, at[1] - py)}
        if parent:
            bone["parent"] = parent
        self.bones.append(bone)
        self.at[name] = at
        return name

    def slot(self, name: str, bone: str, looks: dict[str, str] | str, box: tuple[float, float, float, float],
             shown: str | None = "", z: int | None = None, opacity: int | None = None) -> str:
        """A slot on `bone` that can show each of `looks` (SVG drawn in the drawing's coordinates,
        inside `box` = left, top, right, bottom); `shown` is the setup look (the first by default,
        None for nothing)."""
        if isinstance(looks, str):
            looks = {name: looks}
        bx, by = self.at[bone]
        left, top, right, bottom = box
        attachments = {}
        for look, body in looks.items():
            picture = f"{self.prefix}{look}.png"
            self.parts[picture] = Art(group(body, transform=f"translate({-bx} {-by})"),
                                      right - left, bottom - top, left - bx, top - by)
            attachments[look] = {"picture": picture}
        slot = {"name": name, "bone": bone, "attachments": attachments}
        first = next(iter(looks))
        if shown is not None:
            slot["attachment"] = shown or first
        if z is not None:
            slot["z"] = z
        if opacity is not None:
            slot["opacity"] = opacity
        self.slots.append(slot)
        return name

    def anim(self, name: str, duration: float, loop: bool = False) -> "Anim":
        animation = Anim(self, name, duration, loop)
        self.animations.append(animation.data)
        return animation

    def build(self) -> tuple[dict, dict]:
        """The parts (frame name to drawing) and the rig, as `skeleton` and `armature` take them."""
        return self.parts, {"bones": self.bones, "slots": self.slots, "animations": self.animations}


class Anim:
    """One animation: keys are (time, value) or (time, value, ease); the ease shapes the way to
    the next key, smooth unless told otherwise. Moves are offsets from the bone's setup place in
    drawing points (y down); rotations are degrees clockwise; scales a number or (x, y)."""

    def __init__(self, rig: Rig, name: str, duration: float, loop: bool):
        self.rig = rig
        self.duration = duration
        self.data = {"name": name, "duration": duration, "loop": loop}

    def _keys(self, keys, value) -> list[dict]:
        out = []
        for key in sorted(keys, key=lambda k: k[0]):
            time, raw, *ease = key
            if time > self.duration + 1e-6:
                raise ValueError(f"animation '{self.data['name']}': a key at {time} s is past its "
                                 f"{self.duration} s")
            entry = {"time": round(min(time, self.duration), 4), "value": value(raw)}
            entry["ease"] = ease[0] if ease else SMOOTH
            out.append(entry)
        return out

    def _bone(self, bone: str, channel: str, keys: list[dict]) -> "Anim":
        if bone not in self.rig.at:
            raise ValueError(f"animation '{self.data['name']}' keys no bone '{bone}'")
        self.data.setdefault("bones", {}).setdefault(bone, {})[channel] = keys
        return self

    def move(self, bone: str, *keys) -> "Anim":
        setup = next(b["position"] for b in self.rig.bones if b["name"] == bone)
        return self._bone(bone, "position", self._keys(
            keys, lambda d: [round(setup[0] + d[0], 3), round(setup[1] - d[1], 3)]))

    def turn(self, bone: str, *keys) -> "Anim":
        return self._bone(bone, "rotation", self._keys(keys, lambda v: round(v, 3)))

    def size(self, bone: str, *keys) -> "Anim":
        return self._bone(bone, "scale", self._keys(
            keys, lambda v: [v, v] if isinstance(v, (int, float)) else [round(v[0], 4), round(v[1], 4)]))

    def _slot(self, slot: str, channel: str, keys: list[dict]) -> "Anim":
        self.data.setdefault("slots", {}).setdefault(slot, {})[channel] = keys
        return self

    def show(self, slot: str, *keys) -> "Anim":
        """Which look a slot shows from each time on (None: nothing)."""
        entries = []
        for time, look in sorted(keys, key=lambda k: k[0]):
            entry = {"time": round(time, 4)}
            if look is not None:
                entry["value"] = look
            entries.append(entry)
        return self._slot(slot, "attachment", entries)

    def fade(self, slot: str, *keys) -> "Anim":
        return self._slot(slot, "opacity", self._keys(keys, lambda v: round(v)))

    def event(self, time: float, name: str) -> "Anim":
        self.data.setdefault("events", []).append({"time": time, "name": name})
        return self


# Motion helpers: each keys one bone or slot across a whole animation or one moment of it.

def cycle(anim: Anim, channel: str, bone: str, values: list, times: int = 1, ease: str = SMOOTH) -> Anim:
    """`values` spread evenly over each of `times` passes, ending where it began, so it loops."""
    steps = len(values)
    period = anim.duration / times
    keys = [(period * (i // steps) + period * (i % steps) / steps, values[i % steps], ease)
            for i in range(steps * times)]
    keys.append((anim.duration, values[0], ease))
    return getattr(anim, channel)(bone, *keys)


def breathe(anim: Anim, bone: str, amount: float = 0.035, times: int = 1) -> Anim:
    """In and out: wider and shorter, then narrower and taller, about the bone's pivot."""
    return cycle(anim, "size", bone, [(1, 1), (1 + amount, 1 - amount), (1, 1), (1 - amount * 0.6, 1 + amount)],
                 times)


def bob(anim: Anim, bone: str, height: float = 3, times: int = 1) -> Anim:
    return cycle(anim, "move", bone, [(0, 0), (0, -height)], times)


def sway(anim: Anim, bone: str, angle: float, times: int = 1, lean: float = 0) -> Anim:
    return cycle(anim, "turn", bone, [lean, lean + angle, lean, lean - angle], times)


def blink(anim: Anim, slot: str, *times: float, shut: str = "eyes_shut", open_: str = "eyes",
          length: float = 0.12) -> Anim:
    """Eyes that close for a moment at each of `times`, showing `open_` otherwise."""
    keys = [(0, open_)]
    for time in times:
        keys += [(time, shut), (min(time + length, anim.duration), open_)]
    return anim.show(slot, *keys)


def hop(anim: Anim, root: str, body: str, start: float, length: float, height: float,
        lean: float = 0) -> list[tuple]:
    """A hop from `start` lasting `length`: crouch (anticipation), stretch up, fall, squash on
    landing and settle. Returns the keys so a caller can join several hops on one bone."""
    t = lambda share: start + length * share  # noqa: E731
    moves = [(t(0), (0, 0)), (t(0.2), (0, 0), "quadOut"), (t(0.55), (0, -height), "quadIn"),
             (t(0.85), (0, 0)), (t(1), (0, 0))]
    sizes = [(t(0), (1, 1)), (t(0.2), (1.14, 0.84), "quadOut"), (t(0.32), (0.9, 1.14)),
             (t(0.55), (0.97, 1.04), "quadIn"), (t(0.85), (1.18, 0.82), "quadOut"),
             (t(0.93), (0.96, 1.05)), (t(1), (1, 1))]
    turns = [(t(0), 0), (t(0.2), -lean), (t(0.55), lean), (t(0.85), 0), (t(1), 0)]
    return [(root, moves), (body, sizes), (root, turns)]


def hops(anim: Anim, root: str, body: str, *each: tuple) -> Anim:
    """Several hops, each (start, length, height[, lean]), keyed on the root (place, lean) and the
    body (squash and stretch)."""
    moves, sizes, turns = [], [], []
    for one in each:
        keyed = hop(anim, root, body, *one)
        moves += keyed[0][1]
        sizes += keyed[1][1]
        turns += keyed[2][1]
    anim.move(root, *moves)
    anim.size(body, *sizes)
    anim.turn(root, *turns)
    if SHADOW in anim.rig.at:  # the shadow on the ground shrinks as the body leaves it
        highest = max(one[2] for one in each)
        anim.size(SHADOW, *[(time, 1 - 0.35 * (-offset[1] / highest), *ease)
                            for time, offset, *ease in moves])
    return anim


def grounded(rig: Rig, at: tuple[float, float], width: float) -> None:
    """A soft shadow under a character that stands on the ground, on a bone of its own so that it
    stays down when the character hops."""
    rig.bone(SHADOW, at=at)
    rig.slot(SHADOW, SHADOW, el("ellipse", cx=at[0], cy=at[1], rx=width / 2, ry=width / 9, fill="#1d2b12",
                                opacity=0.3, filter=blur(5)),
             (at[0] - width / 2 - 14, at[1] - width / 9 - 14, at[0] + width / 2 + 14, at[1] + width / 9 + 14))
