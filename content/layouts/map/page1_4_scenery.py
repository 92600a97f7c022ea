"""What the meadow and sea pages' layouts share: standing pictures on their foot, slow sways that
loop with the page's timeline, and the rules that keep scenery off the road and the buttons."""

import math
import random

from layouts.kit import key, node
from kit.road import button_points, road_line
from pictures.map.page1_4_parts import FOOT

# Standing pictures stand on their foot: the point FOOT / (1 + FOOT) up their height.
STAND = (0.5, FOOT / (1 + FOOT))


# The tilted camera sees the page narrowly near the screen's foot, where the page's lowest stretch
# always stands: a landmark keeps inside these sides, and the tighter ones down there, so that the
# player sees it whole.
SEEN = (130, 670)
SEEN_LOW = (190, 610)
LOW = 700


def seen_whole(width: float, x: float, y: float) -> bool:
    low, high = SEEN_LOW if y < LOW else SEEN
    return low <= x - width / 2 and x + width / 2 <= high


def near_free(spot, fits):
    """The spot nearest to where a landmark is wanted, in rings around it, at which `fits` holds."""
    x, y = spot
    for ring in range(0, 600, 20):
        count = max(1, ring // 10)
        for step in range(count):
            a = math.tau * step / count
            p = (x + ring * math.cos(a), y + ring * math.sin(a))
            if fits(*p):
                return p
    raise ValueError(f"no room near {spot}")


class Ground:
    """The page's road and buttons, and the room that a standing thing of a given size needs."""

    def __init__(self, page: int, button_lift: float, road_width: float, sizes: dict):
        self.road = road_line(page)[::6]
        self.buttons = [(x, y + button_lift) for x, y in button_points(page)]
        self.road_width = road_width
        self.sizes = sizes

    def road_gap(self, x: float, y: float) -> float:
        return min(math.dist((x, y), p) for p in self.road)

    def clear_of_buttons(self, picture: str, x: float, y: float) -> bool:
        """No button lies in the band that the thing rises over on the screen."""
        w, h = self.sizes[picture]
        return all(not (abs(bx - x) < w / 2 + 42 and y - 55 < by < y + h * 0.9 + 40) for bx, by in self.buttons)

    def off_road(self, picture: str, x: float, y: float, margin: float = 20) -> bool:
        w, h = self.sizes[picture]
        half = self.road_width / 2 + w * 0.3
        return self.road_gap(x, y) >= half + margin and self.road_gap(x, y + h * 0.45) >= half

    def apart(self, picture: str, x: float, y: float, placed, share: float = 0.42) -> bool:
        return all(math.dist((x, y), (px, py)) > (self.sizes[picture][0] + self.sizes[p][0]) * share
                   for p, px, py in placed)

    def road_point(self, near) -> tuple[tuple[float, float], float]:
        """The road's point nearest to `near`, and the road's heading there (degrees clockwise
        from straight up the page)."""
        k = min(range(len(self.road)), key=lambda i: math.dist(self.road[i], near))
        (xa, ya), (xb, yb) = self.road[max(k - 3, 0)], self.road[min(k + 3, len(self.road) - 1)]
        return self.road[k], math.degrees(math.atan2(xb - xa, yb - ya))


def sway(seed: int, amount: float, loop: int, periods: int = 2):
    """A slow rotation to and fro about the foot, in a phase of its own, that loops with the timeline."""
    phase = random.Random(seed).uniform(0, 1)
    return {"rotation": [key(f, round(amount * math.sin(math.tau * (f / loop * periods + phase)), 2), "sineInOut")
                         for f in range(0, loop + 1, loop // (4 * periods))]}


def standing(folder: str, picture: str, flip: bool = False, moving=None, children=()):
    """A standing picture, on its foot at its parent's origin, so that it may sway on it."""
    return node("sprite", "Picture_1", *children, picture=f"{folder}{picture}.png", anchor=STAND, flip_x=flip,
                frames=moving)
