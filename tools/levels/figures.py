"""Figures of things made and built: arches, chains, chandeliers, towers, funnels and their kin.
Each takes (x, y, h): x from the middle of the board, y from the top of the panel, h its height,
all in cell widths, and gives the part at that point (shapes.BODY, ACCENT, DETAIL) or None."""

from __future__ import annotations

import math

from shapes import ACCENT, BODY, DETAIL, first, in_ring, inside_ellipse, motif, near_line


@motif("arch")
def arch(x, y, h):
    d = math.hypot(x / 5.8, (h - y) / (h * 0.95))
    keystone = abs(x) < 1.2 and d >= 0.62
    return first((0.62 <= d <= 1.0 and keystone, ACCENT), (0.62 <= d <= 1.0, BODY), (y > h * 0.82 and 4.6 < abs(x), BODY))


@motif("heart")
def heart(x, y, h):
    u, v = x / 5.4, 1.25 - 2.3 * y / h
    d = (u * u + v * v - 1) ** 3 - u * u * v ** 3
    return first((d <= -0.25, ACCENT), (d <= 0, BODY))


@motif("chains")
def chains(x, y, h):
    link = 2.6
    k, t = divmod(y, link)
    wide = int(k) % 2 == 0
    on_link = in_ring(abs(x), t, 3.2, link / 2, 1.6 if wide else 1.1, 0.5 if wide else 0.0)
    return first((y < 1.0, ACCENT), (on_link and wide, BODY), (on_link, DETAIL))


@motif("chandelier")
def chandelier(x, y, h):
    arm_y = h * 0.38 + 0.09 * x * x
    drop = min(abs(abs(x) - 4.6), abs(abs(x) - 1.9))
    return first(
        (abs(x) < 0.8 and y < h * 0.45, ACCENT),
        (abs(y - arm_y) < 0.9 and abs(x) < 5.2, BODY),
        (inside_ellipse(abs(x), y, 4.6, h * 0.72, 1.2, h * 0.16), DETAIL),
        (inside_ellipse(abs(x), y, 1.9, h * 0.82, 1.1, h * 0.14), DETAIL),
        (drop < 0.6 and arm_y < y < h * 0.7, BODY),
    )


@motif("twin towers")
def twin_towers(x, y, h):
    tower = 1.3 <= abs(x) <= 4.4
    merlon = y < 1.5 and int((abs(x) - 1.3) / 1.05) % 2 == 1
    window = tower and abs(abs(x) - 2.85) < 0.6 and int(y / 2.2) % 2 == 1 and y > 2.0
    bridge = abs(y - h * 0.55) < 0.9
    return first((merlon, None), (window, DETAIL), (tower, BODY), (bridge, ACCENT))


@motif("funnel")
def funnel(x, y, h):
    outer = 6.0 * (1 - 0.85 * y / h) + 0.6
    inner = outer - 2.2
    spout = abs(x) < 1.1 and y > h * 0.7
    return first((y < 1.2, ACCENT), (inner <= abs(x) <= outer, BODY), (spout, DETAIL))


@motif("pyramid")
def pyramid(x, y, h):
    half = 6.0 * y / h
    step = int(y / 1.75)
    return first((abs(x) <= half and step % 3 == 2, ACCENT), (abs(x) <= half, BODY), (abs(x) < 0.7, DETAIL))


@motif("diamond")
def diamond(x, y, h):
    d = abs(x) / 5.8 + abs(2 * y / h - 1)
    return first((d <= 0.35, DETAIL), (0.35 < d <= 0.6, ACCENT), (d <= 1.0, BODY))


@motif("spiral")
def spiral(x, y, h):
    """A snail's coil, winding out from the middle: it turns one way, so its halves differ."""
    cy = h / 2
    dx, dy = x, (y - cy) * 11.0 / h
    r = math.hypot(dx, dy)
    turn = (math.atan2(dy, dx) + math.pi) / (2 * math.pi)
    arm = (r / 2.6 - turn) % 1.0
    return first((r < 1.0, DETAIL), (r <= 5.9 and arm < 0.5, BODY), (y < 1.0, ACCENT))


@motif("waves")
def waves(x, y, h):
    phase = y - 1.1 * math.cos(abs(x) * 0.9)
    band = phase % 3.5
    return first((band < 1.0, BODY), (band < 1.9, ACCENT), (abs(x) > 5.0, DETAIL))


@motif("curtain")
def curtain(x, y, h):
    fold = (abs(x) * 1.5) % 2.0 < 1.0
    drape = y <= h * (0.25 + 0.7 * (abs(x) / 6.0) ** 1.4)
    tie = abs(y - h * 0.62) < 0.7 and abs(x) > 4.3
    return first((y < 1.6, ACCENT), (tie, DETAIL), (drape and fold, BODY), (drape, ACCENT))


@motif("ladder")
def ladder(x, y, h):
    rail = 2.3 <= abs(x) <= 3.6
    rung = abs(x) < 2.3 and y % 3.5 < 0.9
    side = abs(x) > 4.6 and y % 7.0 < 3.0
    return first((rail, BODY), (rung, ACCENT), (side, DETAIL))


@motif("flower")
def flower(x, y, h):
    cy = h * 0.45
    r = math.hypot(x, (y - cy) * 10.0 / h)
    angle = math.atan2(y - cy, x)
    petal = r < 3.2 + 2.2 * abs(math.cos(3 * angle))
    return first((r < 1.9, DETAIL), (petal and r < 5.8, BODY), (abs(x) < 0.7 and y < cy, ACCENT),
                 (abs(x) < 0.7 and y > cy, ACCENT), (inside_ellipse(abs(x), y, 2.6, h * 0.92, 1.8, 0.9), ACCENT))


@motif("crown")
def crown(x, y, h):
    band = h * 0.55 <= y <= h * 0.9
    spike = y >= h * (0.1 + 0.45 * abs(math.sin(abs(x) * math.pi / 2.6))) and y < h * 0.55
    jewel = abs(y - h * 0.72) < 0.8 and abs(abs(x) % 2.6 - 1.3) < 0.7
    return first((jewel and band, DETAIL), (band, BODY), (spike, ACCENT))


@motif("bridge")
def bridge(x, y, h):
    deck = h * 0.3 <= y <= h * 0.45
    under = y > h * 0.45
    span = math.hypot((abs(x) - 3.0) / 2.4, (y - h * 0.45) / (h * 0.45))
    pier = under and (span >= 1.0)
    rail = y < h * 0.3 and int(abs(x) / 1.1) % 2 == 0 and y > h * 0.18
    return first((deck, ACCENT), (pier and abs(x) < 5.9, BODY), (rail, DETAIL), (y < 1.0, BODY))


@motif("lantern")
def lantern(x, y, h):
    body = inside_ellipse(x, y, 0, h * 0.5, 4.8, h * 0.3)
    rib = abs(abs(x) % 2.4 - 1.2) < 0.5
    return first((abs(x) < 0.7 and y < h * 0.22, ACCENT), (abs(y - h * 0.2) < 0.8 and abs(x) < 3.0, DETAIL),
                 (abs(y - h * 0.8) < 0.8 and abs(x) < 3.0, DETAIL), (body and rib, ACCENT), (body, BODY),
                 (abs(x) < 0.7 and y > h * 0.8, ACCENT))


@motif("tree")
def tree(x, y, h):
    tier = (y / (h * 0.28)) % 1.0
    top = y / h
    half = (0.8 + tier * 3.6) * min(1.0, 0.5 + top)
    return first((y > h * 0.84 and abs(x) < 1.2, DETAIL), (y <= h * 0.84 and abs(x) <= half and tier > 0.78, ACCENT),
                 (y <= h * 0.84 and abs(x) <= half, BODY))


@motif("hourglass")
def hourglass(x, y, h):
    frame = y < 1.3 or y > h - 1.3
    glass = abs(x) <= 0.8 + 4.7 * abs(2 * y / h - 1)
    sand = glass and y > h * 0.7
    return first((frame, ACCENT), (abs(x) > 5.0, DETAIL), (sand, DETAIL), (glass, BODY))


@motif("windmill")
def windmill(x, y, h):
    hub = (0.0, h * 0.42)
    blade = near_line(abs(x), y, hub, (5.2, hub[1] - h * 0.36), 1.0) or near_line(
        abs(x), y, hub, (5.2, hub[1] + h * 0.36), 1.0
    )
    tower = abs(x) < 1.0 + 1.2 * (y - hub[1]) / h and y > hub[1]
    return first((math.hypot(x, y - hub[1]) < 1.3, DETAIL), (blade, BODY), (tower, ACCENT), (y < 1.0, ACCENT))


@motif("star")
def star(x, y, h):
    cy = h * 0.52
    r = math.hypot(x, (y - cy) * 11.0 / h)
    angle = math.atan2(x, -(y - cy))
    reach = 2.4 + 3.3 * abs(math.cos(2.5 * angle)) ** 3
    return first((r < 1.5, DETAIL), (r < reach * 0.55, ACCENT), (r < reach, BODY))


@motif("bell")
def bell(x, y, h):
    t = y / h
    half = 1.2 + 4.6 * t ** 1.6 if t < 0.82 else 5.8
    return first((abs(x) < 0.7 and t < 0.12, ACCENT), (t > 0.82 and abs(x) < 1.1, DETAIL),
                 (0.7 < t < 0.82 and abs(x) <= half, ACCENT), (t <= 0.82 and abs(x) <= half and t > 0.08, BODY))


@motif("honeycomb")
def honeycomb(x, y, h):
    cell_y = (y / 2.6) % 2
    cell_x = (abs(x) + (1.5 if int(y / 2.6) % 2 else 0)) % 3.0
    hole = math.hypot(cell_x - 1.5, (cell_y % 1 - 0.5) * 2.6) < 0.75
    return first((hole, None), (int(y / 2.6) % 2 == 0, BODY), (True, ACCENT))


@motif("castle")
def castle(x, y, h):
    side = abs(abs(x) - 4.75)
    roof = y < h * 0.28 and side <= 1.3 * y / (h * 0.28)
    tower = y >= h * 0.28 and side <= 1.2
    window = tower and side < 0.6 and abs(y - h * 0.5) < 1.0
    merlon = h * 0.36 < y <= h * 0.46 and abs(x) < 3.5 and int(abs(x) / 1.2) % 2 == 0
    gate = math.hypot(x / 1.6, (y - h) / (h * 0.32)) < 1.0
    wall = y > h * 0.46 and abs(x) < 3.6
    return first((window, DETAIL), (roof, ACCENT), (tower, BODY), (gate, None), (merlon, BODY), (wall, BODY))


@motif("goblet")
def goblet(x, y, h):
    cup = inside_ellipse(x, y, 0, 0, 5.6, h * 0.55)
    return first((cup and y < 1.5, ACCENT), (cup, BODY), (abs(x) < 0.9 and y < h * 0.85, DETAIL),
                 (y >= h * 0.85 and abs(x) < 3.5, ACCENT))


@motif("snowflake")
def snowflake(x, y, h):
    c = (0.0, h / 2)
    arms = [near_line(abs(x), y, c, (0.0, 0.0), 0.8), near_line(abs(x), y, c, (0.0, h), 0.8),
            near_line(abs(x), y, c, (5.3, h * 0.22), 0.8), near_line(abs(x), y, c, (5.3, h * 0.78), 0.8)]
    return first((math.hypot(x, (y - c[1]) * 11 / h) < 1.8, DETAIL), (any(arms), BODY),
                 (in_ring(abs(x), (y - c[1]) * 11 / h, 0, 0, 3.8, 2.9), ACCENT))


@motif("target")
def target(x, y, h):
    r = math.hypot(x, (y - h / 2) * 11.5 / h)
    band = int(r / 1.5)
    return first((r > 5.9, None), (band == 0, DETAIL), (band % 2 == 1, BODY), (True, ACCENT))


@motif("temple")
def temple(x, y, h):
    roof = y < h * 0.3 and abs(x) <= 6.0 * y / (h * 0.3)
    column = y > h * 0.36 and abs(abs(x) % 2.6 - 1.3) > 0.75 and y < h * 0.9
    return first((roof and y > h * 0.22, ACCENT), (roof, BODY), (h * 0.3 <= y <= h * 0.36, ACCENT),
                 (y >= h * 0.9, DETAIL), (column, BODY))


@motif("zigzag")
def zigzag(x, y, h):
    phase = (y + 0.9 * abs(x)) % 4.0
    return first((phase < 1.3, BODY), (phase < 2.2, ACCENT), (phase > 3.4 and abs(x) < 1.5, DETAIL))


@motif("umbrella")
def umbrella(x, y, h):
    dome = inside_ellipse(x, y, 0, h * 0.45, 5.9, h * 0.42) and y <= h * 0.45
    scallop = h * 0.45 < y < h * 0.52 and abs(x) % 2.4 < 1.2
    return first((dome and abs(x) % 2.4 < 1.2, ACCENT), (dome, BODY), (scallop, BODY),
                 (abs(x) < 0.7 and y > h * 0.45, DETAIL))


@motif("bow")
def bow(x, y, h):
    cy = h / 2
    loop = abs(y - cy) <= 0.4 + 0.85 * abs(x) * (h / 12) and abs(x) < 5.8
    return first((abs(x) < 1.2 and abs(y - cy) < h * 0.18, DETAIL), (loop and abs(x) > 4.4, ACCENT),
                 (loop, BODY), (abs(x) < 0.8 and y < cy, ACCENT))
