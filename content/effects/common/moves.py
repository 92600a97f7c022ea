"""Motions that several effects share, keyed onto a `Rig` and one of its animations."""

import math

from .rig import key


def direction(angle: float) -> tuple[float, float]:
    """The way out from the centre at `angle` degrees clockwise from straight up (y up)."""
    return math.sin(math.radians(angle)), math.cos(math.radians(angle))


def swell(anim, name: str, start: float, peak: float, end: float, sizes, opacity: int = 255):
    """A light that grows from sizes[0] to sizes[1] by `peak` and on to sizes[2] as it fades by `end`."""
    a, b, c = sizes
    anim.bone(name, scale=[key(start, [a, a], "quadOut"), key(peak, [b, b], "sineOut"), key(end, [c, c])])
    anim.slot(name, opacity=[key(0, 0, "step"), key(start, opacity), key(peak, opacity, "quadIn"), key(end, 0)])


def fling(rig, anim, prefix: str, picture: str, count: int, start: float, end: float, near: float, far: float,
          size: float = 1, spin: float = 0, fall: float = 0, turned: bool = False, colours=None, stagger: float = 0.02):
    """`count` copies of a picture thrown out from the centre in a ring, slowing as they go, shrinking
    and fading at the end; `turned` points each along its way (for streaks), `fall` drops them at the end."""
    for i in range(count):
        angle = 360 * i / count + (9 if i % 2 else -6) * (1 + i % 3) / 2
        reach = far * (0.8 + 0.2 * ((i * 7) % 4) / 3)
        grow = size * (1 - 0.25 * (i % 3) / 2)
        dx, dy = direction(angle)
        at = start + stagger * (i % 3)
        name = rig.part(f"{prefix}{i}", picture, rotation=angle if turned else 0,
                        color=colours[i % len(colours)] if colours else None)
        anim.bone(name, position=[key(at, [dx * near, dy * near], "cubicOut"),
                                  key(end, [dx * reach, dy * reach - fall])],
                  scale=[key(at, [grow, grow]), key(end * 0.6 + at * 0.4, [grow, grow], "quadIn"),
                         key(end, [grow * 0.3, grow * 0.3])])
        if spin:
            anim.bone(name, rotation=[key(at, 0), key(end, spin * (1 if i % 2 else -1))])
        anim.slot(name, opacity=[key(0, 0, "step"), key(at, 255), key(end * 0.7 + at * 0.3, 255, "quadIn"), key(end, 0)])


def fireball(rig, anim, folder: str, end: float, turn: float, tint: str | None = None):
    """A ball of fire (`folder`/fire.png) that bursts out with an overshoot, rolls as it burns and
    shrinks away by `end`, darkening towards `tint`, round a brighter core (`folder`/core.png) that
    burns out first."""
    rig.part("fire", f"{folder}/fire.png")
    anim.bone("fire", scale=[key(0.02, [0.22, 0.22], "backOut"), key(end * 0.3, [1.08, 0.97], "sineInOut"),
                             key(end * 0.6, [1.02, 1.08], "quadIn"), key(end, [0.65, 0.65])],
              rotation=[key(0, 0), key(end, turn)])
    anim.slot("fire", opacity=[key(0, 0, "step"), key(0.02, 255), key(end * 0.62, 255, "quadIn"), key(end, 0)])
    if tint:
        anim.slot("fire", color=[key(end * 0.3, "#ffffff"), key(end * 0.9, tint)])
    core = end * 0.66
    rig.part("core", f"{folder}/core.png")
    anim.bone("core", scale=[key(0, [0.3, 0.3], "backOut"), key(core * 0.35, [1.02, 1.02], "quadIn"),
                             key(core, [0.35, 0.35])],
              rotation=[key(0, 0), key(core, -turn)])
    anim.slot("core", opacity=[key(0, 0, "step"), key(0, 255), key(core * 0.66, 255, "quadIn"), key(core, 0)])


def appear(anim, *names: str, at: float = 0):
    """Shows parts for a whole animation: an idle or an action that draws its obstacle throughout."""
    for name in names:
        anim.slot(name, opacity=[key(at, 255)])


def pulse(anim, name: str, length: float, channel: str, rest, peak, beats: int = 1, ease: str = "sineInOut"):
    """A loop that goes from `rest` to `peak` and back `beats` times over `length`."""
    keys = []
    for i in range(beats):
        keys += [key(length * i / beats, rest, ease), key(length * (i + 0.5) / beats, peak, ease)]
    anim.bone(name, **{channel: keys + [key(length, rest)]})
