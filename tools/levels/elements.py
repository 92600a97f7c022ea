"""The board elements a level may hold, with the level of the tutorial card that first shows each:
no level before that one may hold it. Codes are cells of a row, extras ride on a cell."""

from __future__ import annotations

from dataclasses import dataclass

COLOURS = "123456"
BIRDS = "ABCDEF"


def colour_of(code: str) -> str | None:
    """The colour a cell matches as: its own, or the colour a caged bird sits on; None for none."""
    if code in COLOURS:
        return code
    if code in BIRDS:
        return COLOURS[BIRDS.index(code)]
    return None


@dataclass(frozen=True)
class Element:
    name: str
    card: int
    codes: str = ""
    extra: str = ""


ELEMENTS = [
    Element("bomb", 4, codes="K"),
    Element("spirit", 8, extra="spirit"),
    Element("stone", 10, codes="s"),
    Element("vine", 15, codes="T"),
    Element("web", 20, extra="nail"),
    Element("missile", 25, codes="GHgh"),
    Element("colour changer", 30, codes="c"),
    Element("basket", 41, codes="P"),
    Element("turntable", 61, codes="R"),
    Element("spider", 81, codes="S"),
    Element("cloud", 91, extra="cloud"),
    Element("transparent bubble", 101, codes="N"),
    Element("spirit house", 121, codes="w"),
    Element("ice", 141, extra="ice"),
    Element("firecracker", 161, codes="b"),
    Element("egg", 181, codes="e"),
    Element("two-layer bubble", 201, extra="double"),
    Element("rotating rocket", 221, codes="789a"),
    Element("bat", 241, extra="bat"),
    Element("lock", 281, extra="lock"),
]

BY_NAME = {e.name: e for e in ELEMENTS}
CARD_OF_CODE = {code: e.card for e in ELEMENTS for code in e.codes}
CARD_OF_EXTRA = {e.extra: e.card for e in ELEMENTS if e.extra}
CARD_OF_EXTRA["lock_open"] = CARD_OF_EXTRA["lock"]  # a lock may start open, from the lock's card on

# Which cells carry which extra: every cover may sit on a plain colour; a caged bird may wear the
# covers that leave it a bird underneath (cloud, web, ice, lock, spirit); the outer layer and the
# bat sit on plain colours only, and the special cells carry nothing.
BIRD_EXTRAS = {"cloud", "nail", "ice", "lock", "lock_open", "spirit"}


def extra_card(extra: str) -> int:
    """The card level of an extra, the two-layer bubble's "doubleN" included; 0 for an unknown one."""
    return CARD_OF_EXTRA.get("double" if extra.startswith("double") else extra, 0)


def can_carry(code: str, extra: str) -> bool:
    """Whether a cell of this code may carry this extra."""
    if extra.startswith("double"):
        return code in COLOURS and len(extra) == 7 and extra[6] in COLOURS and extra[6] != code
    if code in COLOURS:
        return extra in CARD_OF_EXTRA
    return code in BIRDS and extra in BIRD_EXTRAS


def unlocked(level: int) -> list[Element]:
    """The elements a level may hold."""
    return [e for e in ELEMENTS if e.card <= level]
