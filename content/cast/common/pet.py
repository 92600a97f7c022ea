"""What the four pets share: the bones every pet has (root on the ground, body, head), a face in
slots, and the pet's animations keyed on them, with each pet's flaps (ears, wings, hands) adding
their own follow-through."""

from cast.common.rigging import Anim, Rig, blink, bob, breathe, cycle, hops, sway

GROUND_BELOW_ORIGIN = 36  # points: pets stand this far below the place the game gives them


def face(a: Anim, eyes: str, mouth: str, brows: str | None = None, has_brows: bool = True) -> None:
    a.show("eyes", (0, eyes))
    a.show("mouth", (0, mouth))
    if has_brows:
        a.show("brows", (0, brows or "brows"))


class Pet:
    """A pet's rig with its flaps: (bone, which way it swings out, how far in degrees)."""

    def __init__(self, rig: Rig, flaps: list[tuple[str, int, float]], hovers: bool = False,
                 has_brows: bool = True):
        self.rig = rig
        self.flaps = flaps
        self.hovers = hovers
        self.has_brows = has_brows

    def _flap(self, a: Anim, times: int, share: float = 1.0, droop: float = 0.0) -> None:
        for bone, side, reach in self.flaps:
            out = side * reach * share
            cycle(a, "turn", bone, [side * droop, side * droop + out, side * droop, side * droop - out * 0.4], times)

    def _float(self, a: Anim, times: int, height: float = 7) -> None:
        if self.hovers:
            bob(a, "root", height, times)

    def idle(self, name: str = "pingchang") -> None:
        """Standing about: breath, a blink, the flaps stirring, the head rocking."""
        a = self.rig.anim(name, 2.0, loop=True)
        breathe(a, "body", 0.035)
        sway(a, "head", 2.5)
        self._flap(a, 4 if self.hovers else 1, 1.0 if self.hovers else 0.35)
        self._float(a, 1)
        blink(a, "eyes", 0.9)
        face(a, "eyes", "mouth", has_brows=self.has_brows)

    def fidget(self, extra=None) -> None:
        """A look to one side and the other, a shake from head to toe, a blink."""
        a = self.rig.anim("dongyixia", 1.3)
        a.show("eyes", (0, "eyes_left"), (0.4, "eyes_right"), (0.8, "eyes_shut"), (0.92, "eyes"))
        a.turn("head", (0, 0), (0.2, -8), (0.4, -8), (0.6, 8), (0.8, 8), (1.0, -3), (1.3, 0))
        a.size("body", (0, (1, 1)), (0.8, (1, 1)), (0.88, (1.08, 0.92)), (0.96, (0.94, 1.06)),
               (1.04, (1.04, 0.97)), (1.12, (0.98, 1.01)), (1.3, (1, 1)))
        for bone, side, reach in self.flaps:
            a.turn(bone, (0, 0), (0.8, 0), (0.88, side * reach), (0.96, -side * reach * 0.6),
                   (1.04, side * reach * 0.5), (1.12, -side * reach * 0.2), (1.3, 0))
        self._float(a, 1, 4)
        a.show("mouth", (0, "mouth"), (0.4, "mouth_o"), (0.8, "mouth"))
        if self.has_brows:
            a.show("brows", (0, "brows"), (0.4, "brows_raised"), (0.8, "brows"))
        if extra:
            extra(a)

    def hop(self, name: str, length: float, height: float, count: int) -> None:
        """Crouch, spring, fly with the flaps trailing, land with a squash."""
        a = self.rig.anim(name, length * count)
        hops(a, "root", "body", *((i * length, length, height, 4 if i % 2 else -4) for i in range(count)))
        for bone, side, reach in self.flaps:
            keys = []
            for i in range(count):
                t = i * length
                keys += [(t, 0), (t + length * 0.2, -side * reach * 0.4), (t + length * 0.55, side * reach),
                         (t + length * 0.85, -side * reach * 0.3), (t + length, 0)]
            a.turn(bone, *keys)
        a.show("eyes", (0, "eyes"), (length * 0.25, "eyes_wide"), (length * count - length * 0.15, "eyes"))
        a.show("mouth", (0, "mouth_o"), (length * 0.5, "mouth_grin"))
        if self.has_brows:
            a.show("brows", (0, "brows_raised"))

    def happy(self, name: str = "gaoxing") -> None:
        """Bouncing with joy: two little jumps, the flaps waving, eyes shut with delight."""
        a = self.rig.anim(name, 1.0, loop=True)
        hops(a, "root", "body", (0, 0.5, 18, -5), (0.5, 0.5, 18, 5))
        self._flap(a, 2, 1.3)
        cycle(a, "turn", "head", [0, 6, 0, -6])
        face(a, "eyes_happy", "mouth_grin", "brows_raised", self.has_brows)

    def twirl(self, name: str = "kaixin") -> None:
        """Delight: a spin in the air (turned about by the x scale) and a happy wiggle."""
        a = self.rig.anim(name, 1.2, loop=True)
        a.size("body", (0, (1, 1)), (0.15, (1.1, 0.9), "quadOut"), (0.3, (-0.1, 1.08)), (0.45, (-1, 1)),
               (0.6, (0.1, 1.08)), (0.75, (1, 1)), (0.85, (1.08, 0.94)), (1.0, (0.97, 1.03)), (1.2, (1, 1)))
        a.move("root", (0, (0, 0)), (0.15, (0, 4)), (0.45, (0, -22), "quadIn"), (0.75, (0, 0)), (1.2, (0, 0)))
        self._flap(a, 4, 1.2)
        face(a, "eyes_happy", "mouth_grin", "brows_raised", self.has_brows)

    def sulk(self) -> None:
        """Disappointed: a sigh that slumps the whole body, the head hanging, the flaps drooping."""
        a = self.rig.anim("shibai", 1.6)
        a.size("body", (0, (1, 1)), (0.3, (0.96, 1.06)), (0.75, (1.08, 0.9), "quadOut"), (1.6, (1.06, 0.92)))
        a.turn("head", (0, 0), (0.3, -3), (0.8, 7), (1.6, 6))
        a.move("head", (0, (0, 0)), (0.3, (0, -3)), (0.8, (0, 5)), (1.6, (0, 4)))
        for bone, side, reach in self.flaps:
            a.turn(bone, (0, 0), (0.3, side * reach * 0.3), (0.9, -side * reach * 0.9), (1.6, -side * reach * 0.8))
        if self.hovers:
            a.move("root", (0, (0, 0)), (0.3, (0, -4)), (1.0, (0, 8), "quadOut"), (1.6, (0, 7)))
        a.show("eyes", (0, "eyes"), (0.25, "eyes_shut"), (0.55, "eyes_sad"))
        a.show("mouth", (0, "mouth_o"), (0.6, "mouth_frown"))
        if self.has_brows:
            a.show("brows", (0, "brows_sad"))
