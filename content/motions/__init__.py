"""The motions that layouts share, as keys for a node's `frames`, fitted to whatever frame range a
screen plays. A popup overshoots as it opens and settles; it leans in, then shrinks and fades away
as it closes.

    frames=motions.popup(open=(0, 30), close=(60, 82))
"""

# Shares of the opening range: it grows past its size, dips under it, and settles.
OPEN_GROWN = 0.55
OPEN_DIPPED = 0.8
OPEN_FADED_IN = 0.35
# How far the opening overshoots and dips, and the size it starts from.
OVERSHOOT = 1.08
DIP = 0.97
START_SCALE = 0.3
# Shares of the closing range: it leans in a little, then shrinks away, fading in its second half.
CLOSE_LEANED = 0.25
CLOSE_FADING = 0.5
LEAN = 1.05
END_SCALE = 0.2
OPAQUE, CLEAR = 255, 0


def _range(what: str, frames) -> tuple[int, int]:
    if frames is None:
        return None
    start, end = frames
    if not (isinstance(start, int) and isinstance(end, int)) or start < 0 or end < start + 4:
        raise ValueError(f"a popup's {what} range is two whole frames, the second at least 4 past the "
                         f"first, not {frames}")
    return start, end


def _at(start: int, end: int, share: float) -> int:
    return start + round((end - start) * share)


def popup_open(start: int, end: int) -> dict:
    """Grows from small and clear to past its size, dips, and settles at 1 on `end`."""
    return {
        "scale": [(start, START_SCALE, "quadOut"), (_at(start, end, OPEN_GROWN), OVERSHOOT, "sineInOut"),
                  (_at(start, end, OPEN_DIPPED), DIP, "sineOut"), (end, 1, "linear")],
        "opacity": [(start, CLEAR, "quadOut"), (_at(start, end, OPEN_FADED_IN), OPAQUE, "linear")],
    }


def popup_close(start: int, end: int) -> dict:
    """Leans in, then shrinks and fades until it is gone on `end`."""
    return {
        "scale": [(start, 1, "sineOut"), (_at(start, end, CLOSE_LEANED), LEAN, "backIn"), (end, END_SCALE, "linear")],
        "opacity": [(start, OPAQUE, "linear"), (_at(start, end, CLOSE_FADING), OPAQUE, "quadIn"),
                    (end, CLEAR, "linear")],
    }


def popup(open=(0, 30), close=None) -> dict:
    """The opening over `open` and, when given, the closing over `close` (ranges of frames, each
    from its first frame to its last). Between them the popup holds still at its size."""
    opening, closing = _range("open", open), _range("close", close)
    keys = popup_open(*opening) if opening else {}
    if closing:
        if opening and closing[0] < opening[1]:
            raise ValueError(f"a popup closes from frame {closing[0]}, before its opening ends at {opening[1]}")
        for prop, more in popup_close(*closing).items():
            held = keys.setdefault(prop, [])
            if held and held[-1][0] == more[0][0]:
                held.pop()  # the opening ends where the closing starts, at the same value
            held.extend(more)
    return keys
