"""Reads a particle source: one `key value` a line, with the keys of the particle format. A value
can carry its variance after a tilde (`life 0.6 ~0.2` is life 0.6, lifeVariance 0.2); colours are
four numbers from 0 to 1 or `#rrggbb` / `#rrggbbaa`. A line that starts with `#` is a comment."""

from pathlib import Path

from ...errors import BakeError

NUMBER, PAIR, COLOUR, WORD, FLAG = "number", "pair", "colour", "word", "flag"
# key -> (kind, whether it takes a variance, the words it allows)
KEYS = {
    "texture": (WORD, False, None),
    "maxParticles": (NUMBER, False, None),
    "life": (NUMBER, True, None),
    "emissionRate": (NUMBER, False, None),
    "duration": (NUMBER, False, None),
    "sourcePositionVariance": (PAIR, False, None),
    "positionType": (WORD, False, ("free", "relative", "grouped")),
    "autoRemove": (FLAG, False, None),
    "blend": (WORD, False, ("normal", "additive")),
    "startSize": (NUMBER, True, None),
    "endSize": (NUMBER, True, None),
    "startColor": (COLOUR, True, None),
    "endColor": (COLOUR, True, None),
    "startSpin": (NUMBER, True, None),
    "endSpin": (NUMBER, True, None),
    "mode": (WORD, False, ("gravity", "radius")),
    "angle": (NUMBER, True, None),
    "gravity": (PAIR, False, None),
    "speed": (NUMBER, True, None),
    "radialAcceleration": (NUMBER, True, None),
    "tangentialAcceleration": (NUMBER, True, None),
    "startRadius": (NUMBER, True, None),
    "endRadius": (NUMBER, True, None),
    "rotatePerSecond": (NUMBER, True, None),
}
REQUIRED = ("texture", "maxParticles", "life")
MAX_PARTICLES = 10000
FLAGS = {"true": True, "false": False}


def _number(text: str) -> float | int:
    value = float(text)
    return int(value) if value.is_integer() and "." not in text and "e" not in text.lower() else value


def _colour(words: list[str]) -> list[float]:
    if len(words) == 1 and words[0].startswith("#") and len(words[0]) in (7, 9):
        digits = words[0][1:] + ("ff" if len(words[0]) == 7 else "")
        return [round(int(digits[i:i + 2], 16) / 255, 4) for i in range(0, 8, 2)]
    if len(words) != 4:
        raise ValueError("a colour is four numbers from 0 to 1 (red, green, blue, opacity) or #rrggbb[aa]")
    values = [float(w) for w in words]
    if any(v < 0 or v > 1 for v in values):
        raise ValueError("a colour's numbers are from 0 to 1")
    return values


def _value(kind: str, words: list[str], allowed):
    if kind == NUMBER:
        if len(words) != 1:
            raise ValueError("takes one number")
        return _number(words[0])
    if kind == PAIR:
        if len(words) != 2:
            raise ValueError("takes two numbers, x and y")
        return [_number(w) for w in words]
    if kind == COLOUR:
        return _colour(words)
    if len(words) != 1:
        raise ValueError("takes one word")
    if kind == FLAG:
        if words[0] not in FLAGS:
            raise ValueError("is true or false")
        return FLAGS[words[0]]
    if allowed and words[0] not in allowed:
        raise ValueError(f"is one of {', '.join(allowed)}, not '{words[0]}'")
    return words[0]


def _check_ranges(entries: dict) -> None:
    if not 1 <= entries["maxParticles"] <= MAX_PARTICLES:
        raise ValueError(f"maxParticles: from 1 to {MAX_PARTICLES}")
    if entries["life"] <= 0:
        raise ValueError("life: above 0")
    duration = entries.get("duration", -1)
    if duration < 0 and duration != -1:
        raise ValueError("duration: seconds, or -1 for ever")


def parse(path: Path) -> dict:
    """The property list's entries, in the order written; a mistake names the file and the line."""
    entries: dict = {}
    for number, raw in enumerate(path.read_text().splitlines(), 1):
        words = [] if raw.lstrip().startswith("#") else raw.split()
        if not words:
            continue
        name, rest = words[0], words[1:]
        tilde = next((i for i, word in enumerate(rest) if word.startswith("~")), len(rest))
        given, variance = rest, None
        if tilde < len(rest):  # "~0.2" or "~ 0.2"
            given, variance = rest[:tilde], [w for w in [rest[tilde][1:], *rest[tilde + 1:]] if w]
        try:
            if name not in KEYS:
                raise ValueError(f"unknown key '{name}'")
            if name in entries:
                raise ValueError(f"'{name}' is given twice")
            kind, varies, allowed = KEYS[name]
            if variance is not None and not varies:
                raise ValueError("takes no variance")
            entries[name] = _value(kind, given, allowed)
            if variance is not None:
                entries[f"{name}Variance"] = _value(kind, variance, allowed)
        except ValueError as error:
            raise BakeError(path, f"line {number}: {name}: {error}") from None
    missing = [key for key in REQUIRED if key not in entries]
    if missing:
        raise BakeError(path, f"lacks {', '.join(missing)}")
    try:
        _check_ranges(entries)
    except ValueError as error:
        raise BakeError(path, str(error)) from None
    return entries
