"""The star milestones of a map page: the board and its ribbon, the plate with the page's name, the
big star beside the page's bar, the plate of each milestone with the light its reward stands on,
the claim button (grey while an earlier milestone waits), the "claimed" stamp and the veil with its
padlock over a milestone not reached. The rewards' icons are frames of the GameUI sheet and the
prop pictures; the layout is content/layouts/rewards/milestones.py."""

from kit import *
from kit.palette import deep, light, dark
from kit.type import words

ART = "CSBs/chengjiuxingxing/"
CLAIM = (190, 92)
ROW = (590, 160)
WAITING_GREY = "#a3a9b3"
CLAIMED_GREEN = "#3fbf3a"

# The pages' names, on the plate under the ribbon; pages past the seventh show the plate alone.
PAGE_NAMES = ("Meadow Village", "Lake Shore", "Canyon", "Coral Coast", "Snowfield", "Firefly Marsh", "Mountain Pass")


def stamp(size: float = 92) -> Art:
    """A round green seal with a white tick: the milestone is claimed."""
    fill = CLAIMED_GREEN
    r = size / 2
    tick = f"M{-r * 0.42:g} {r * 0.02:g}L{-r * 0.1:g} {r * 0.34:g}L{r * 0.46:g} {-r * 0.3:g}"
    body = group(
        el("circle", cy=4, r=r, fill=deep(fill)),
        el("circle", r=r, fill=linear(light(fill, 0.3), fill, dark(fill, 0.1)), stroke=deep(fill), stroke_width=4),
        el("circle", r=r * 0.78, fill="none", stroke="#ffffff", stroke_opacity=0.55, stroke_width=3,
           stroke_dasharray="6 5"),
        el("path", d=tick, fill="none", stroke=deep(fill), stroke_width=r * 0.3, stroke_linecap="round",
           stroke_linejoin="round", transform="translate(0 3)"),
        el("path", d=tick, fill="none", stroke="#ffffff", stroke_width=r * 0.22, stroke_linecap="round",
           stroke_linejoin="round"),
    )
    return Art(body, size + 8, size + 12, top=-(size / 2 + 4))


def veil(width: float, height: float) -> Art:
    """A dark, see-through cover over a milestone's plate."""
    r = min(height / 2, 26)
    body = el("rect", x=-width / 2, y=-height / 2, width=width, height=height, rx=r, fill="#2b1608",
              fill_opacity=0.45)
    return Art(body, width, height)


def name_plate(width: float = 330, height: float = 62) -> Art:
    """The plate under the ribbon, a small star at each end; the page's name goes between them."""
    base = plate(width, height, "#f2c98a")
    end = star(34)
    return Art(group(base.body, end.at(-width / 2 + 30, 0), end.at(width / 2 - 30, 0)), base.width, base.height,
               base.left, base.top)


def page_name(text: str) -> Art:
    """A page's name in white over an ink outline."""
    return Art(words(text, 34, y=12), 250, 56)


picture(ART + "board.png", panel(640, 860))
picture(ART + "title.png", ribbon(560, "Star Rewards", "red"))
picture(ART + "close.png", close_button(84))
picture(ART + "plate.png", name_plate())
picture(ART + "star.png", star(118))
picture(ART + "rays.png", rays(230, 12, "#ffe07a"))
picture(ART + "smallStar.png", star(44))
picture(ART + "barFrame.png", bar_frame(380, 44))
picture(ART + "barFill.png", bar_fill(370, 32, "gold"))
picture(ART + "row.png", plate(*ROW))
picture(ART + "light.png", glow(130, "#fff3b0"))
picture(ART + "claim.png", button("green", CLAIM, "Claim"))
picture(ART + "claimPressed.png", button("green", CLAIM, "Claim", pressed=True))
picture(ART + "claimWaiting.png", button(WAITING_GREY, CLAIM, "Claim"))
picture(ART + "claimed.png", stamp())
picture(ART + "veil.png", veil(*ROW))
for index, name in enumerate(PAGE_NAMES):
    picture(ART + f"page{index + 1}.png", page_name(name))
