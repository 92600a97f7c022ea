"""Figures of animals, most drawn face on so that both halves match: cat, owl, butterfly and the
rest (the fish swims sideways). Same form as figures.py: (x, y, h) in cell widths to a part or None."""

from __future__ import annotations

import math

from shapes import ACCENT, BODY, DETAIL, first, in_ring, inside_ellipse, motif, near_line


@motif("cat")
def cat(x, y, h):
    head = inside_ellipse(x, y, 0, h * 0.58, 5.4, h * 0.4)
    ear = 0.4 <= y <= h * 0.4 and abs(abs(x) - 3.6) <= 1.9 * (y - 0.4) / (h * 0.4 - 0.4)
    eye = inside_ellipse(abs(x), y, 2.2, h * 0.55, 0.9, h * 0.09)
    nose = abs(x) < 0.7 and abs(y - h * 0.7) < 0.7
    whisker = abs(x) > 3.6 and abs(y - h * 0.74) < 0.5
    return first((eye, DETAIL), (nose, ACCENT), (whisker, ACCENT), (head, BODY), (ear, BODY))


@motif("owl")
def owl(x, y, h):
    body = inside_ellipse(x, y, 0, h * 0.55, 5.2, h * 0.45)
    eye = in_ring(abs(x), y * 11 / h, 2.4, 0.38 * 11, 2.0, 0.0)
    pupil = in_ring(abs(x), y * 11 / h, 2.4, 0.38 * 11, 0.9, 0.0)
    tuft = y < h * 0.2 and 3.0 < abs(x) < 5.4 and abs(x) > 5.4 - y * 1.2
    beak = abs(x) < 0.8 and h * 0.45 < y < h * 0.62
    belly = inside_ellipse(x, y, 0, h * 0.8, 3.0, h * 0.16)
    return first((pupil, DETAIL), (eye, ACCENT), (beak, DETAIL), (tuft, BODY), (belly, ACCENT), (body, BODY))


@motif("butterfly")
def butterfly(x, y, h):
    upper = inside_ellipse(abs(x), y, 3.2, h * 0.32, 2.7, h * 0.28)
    lower = inside_ellipse(abs(x), y, 2.6, h * 0.72, 2.1, h * 0.2)
    spot = inside_ellipse(abs(x), y, 3.6, h * 0.3, 1.0, h * 0.09)
    antenna = near_line(abs(x), y, (0.4, h * 0.2), (1.8, 0.3), 0.55)
    return first((abs(x) < 0.8 and h * 0.18 < y < h * 0.9, DETAIL), (antenna, DETAIL), (spot, ACCENT),
                 (upper, BODY), (lower, ACCENT))


@motif("fish")
def fish(x, y, h):
    """A fish swimming to the left: one of the few figures that face a side."""
    cy = h * 0.5
    body = inside_ellipse(x, y, -1.2, cy, 4.4, h * 0.34)
    tail = 2.6 <= x <= 5.9 and abs(y - cy) <= (x - 2.2) * h * 0.11
    eye = inside_ellipse(x, y, -3.4, cy - h * 0.08, 0.7, 0.7)
    fin = near_line(x, y, (-0.8, cy - h * 0.3), (1.2, cy - h * 0.45), 0.7)
    gill = abs(x + 2.0 + 0.1 * abs(y - cy)) < 0.5 and body
    stripe = abs(x - 0.6) < 0.5 and body
    return first((eye, DETAIL), (gill, ACCENT), (stripe, ACCENT), (body, BODY), (tail, ACCENT), (fin, ACCENT))


@motif("jellyfish")
def jellyfish(x, y, h):
    dome = inside_ellipse(x, y, 0, h * 0.4, 5.4, h * 0.38) and y <= h * 0.4
    wave = abs(abs(x) - (1.0 + 1.6 * int(abs(x) / 1.6)) - 0.3 * math.sin(y * 1.4)) < 0.55
    tentacle = y > h * 0.4 and abs(x) < 4.6 and wave and y < h * (0.96 - 0.05 * abs(x))
    return first((dome and abs(y - h * 0.3) < 0.9, ACCENT), (dome, BODY), (tentacle, DETAIL))


@motif("bunny")
def bunny(x, y, h):
    head = inside_ellipse(x, y, 0, h * 0.7, 4.6, h * 0.28)
    ear = inside_ellipse(abs(x), y, 2.0, h * 0.28, 1.3, h * 0.3)
    inner = inside_ellipse(abs(x), y, 2.0, h * 0.28, 0.5, h * 0.22)
    eye = inside_ellipse(abs(x), y, 1.8, h * 0.66, 0.6, 0.6)
    nose = abs(x) < 0.7 and abs(y - h * 0.78) < 0.6
    return first((eye, DETAIL), (nose, DETAIL), (inner, ACCENT), (ear, BODY), (head, BODY))


@motif("frog")
def frog(x, y, h):
    face = inside_ellipse(x, y, 0, h * 0.62, 5.8, h * 0.34)
    eye = inside_ellipse(abs(x), y, 3.3, h * 0.28, 1.9, h * 0.18)
    pupil = inside_ellipse(abs(x), y, 3.3, h * 0.28, 0.8, h * 0.08)
    mouth = abs(y - (h * 0.72 + 0.06 * x * x)) < 0.5 and abs(x) < 4.0
    return first((pupil, DETAIL), (eye, ACCENT), (mouth, DETAIL), (face, BODY))


@motif("bee")
def bee(x, y, h):
    body = inside_ellipse(x, y, 0, h * 0.6, 2.8, h * 0.36)
    stripe = body and int((y - h * 0.24) / 1.8) % 2 == 1
    wing = inside_ellipse(abs(x), y, 3.9, h * 0.36, 2.0, h * 0.2)
    head = inside_ellipse(x, y, 0, h * 0.18, 1.7, h * 0.13)
    return first((stripe, DETAIL), (body, BODY), (head, DETAIL), (wing, ACCENT), (abs(x) < 0.7, DETAIL))


@motif("crab")
def crab(x, y, h):
    shell = inside_ellipse(x, y, 0, h * 0.55, 4.0, h * 0.24)
    claw = in_ring(abs(x), y * 11 / h, 4.4, 0.22 * 11, 1.6, 0.6) and y < h * 0.34
    leg = abs(x) > 3.4 and abs(x) < 5.8 and int(y / 1.7) % 2 == 0 and h * 0.5 < y < h * 0.9
    eye = abs(abs(x) - 1.4) < 0.6 and h * 0.2 < y < h * 0.34
    return first((eye, DETAIL), (shell, BODY), (claw, ACCENT), (leg, ACCENT), (abs(x) < 0.7 and y < h * 0.3, BODY))
