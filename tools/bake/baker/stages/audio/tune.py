"""Reads a `.tune` file: the header, the parts and the sections, checked bar by bar.

The format is described in docs/content/audio.md.
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

from ...errors import BakeError
from . import instruments
from .arrange import DRUM_PATTERNS, HOLD, REST, STYLES
from .theory import Key

KINDS = ("music", "jingle")
COMMENT = re.compile(r"(?:^|\s)#(?:\s|$)")  # a lone '#'; '#4' is a sharp
BEATS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25, "t": 1.0 / 3.0}
DOTTED = 1.5
REQUIRED_PARTS = ("melody", "harmony", "bass")
DEFAULT_REVERB = 40
DEFAULT_VOLUME = 100
BEAT_TOLERANCE = 1e-6
# What each part option may be: MIDI controller values, pan either side of centre, octaves.
OPTION_RANGES = {
    "octave": range(0, 9),
    "volume": range(0, 128),
    "reverb": range(0, 128),
    "chorus": range(0, 128),
    "pan": range(-64, 64),
}


@dataclass
class Part:
    """One instrument of a tune. A part with a style plays the chords; one without reads its own
    lines in each section."""

    name: str
    program: int
    drums: bool
    octave: int = 4
    volume: int = DEFAULT_VOLUME
    pan: int = 0
    reverb: int = DEFAULT_REVERB
    chorus: int = 0
    style: str | None = None


@dataclass
class Event:
    """A written token: a scale degree, a rest or a hold, lasting `beats` quarter notes."""

    token: str
    beats: float


@dataclass
class Section:
    name: str
    line: int
    chords: list[list[str]] = field(default_factory=list)
    bars: dict[str, list[list[Event]]] = field(default_factory=dict)


@dataclass
class Tune:
    path: Path
    out: str = ""
    kind: str = "music"
    tempo: float = 0.0
    beats_per_bar: float = 4.0
    key: Key | None = None
    form: list[str] = field(default_factory=list)
    parts: dict[str, Part] = field(default_factory=dict)
    sections: dict[str, Section] = field(default_factory=dict)

    @property
    def seconds_per_beat(self) -> float:
        return 60.0 / self.tempo

    def section_beats(self, section: Section) -> float:
        return len(section.chords) * self.beats_per_bar

    @property
    def beats(self) -> float:
        return sum(self.section_beats(self.sections[name]) for name in self.form)

    @property
    def seconds(self) -> float:
        return self.beats * self.seconds_per_beat


def parse_duration(text: str) -> float:
    dotted = text.endswith(".")
    letter = text[:-1] if dotted else text
    if letter not in BEATS:
        raise ValueError(f"'{text}' is not a length (w h q e s t, with . for dotted)")
    return BEATS[letter] * (DOTTED if dotted else 1.0)


def parse_events(text: str) -> list[list[Event]]:
    """`5:q 3 1' | 2:h -` -> bars of events; a length carries on until the next one is given."""
    bars: list[list[Event]] = [[]]
    beats = BEATS["q"]
    for token in text.split():
        if token == "|":
            bars.append([])
            continue
        name, _, length = token.partition(":")
        if length:
            beats = parse_duration(length)
        bars[-1].append(Event(name, beats))
    return [bar for bar in bars if bar]


def parse_meter(text: str) -> float:
    top, _, bottom = text.partition("/")
    if not (top.isdigit() and bottom in ("2", "4", "8")):
        raise ValueError(f"'{text}' is not a meter (e.g. 4/4, 3/4, 6/8)")
    return int(top) * 4.0 / int(bottom)


def parse_part(words: list[str]) -> Part:
    if len(words) < 2:
        raise ValueError("a part needs a name and an instrument")
    name, instrument, options = words[0], words[1], words[2:]
    program, drums = instruments.lookup(instrument)
    part = Part(name, program, drums)
    if len(options) % 2:
        raise ValueError("part options come in pairs: octave 4 volume 90 ...")
    styles = DRUM_PATTERNS if drums else STYLES
    for option, value in zip(options[::2], options[1::2]):
        if option == "style":
            if value not in styles:
                raise ValueError(f"unknown style '{value}' (styles: {', '.join(styles)})")
            part.style = value
        elif option in OPTION_RANGES:
            allowed = OPTION_RANGES[option]
            if not (value.lstrip("-").isdigit() and int(value) in allowed):
                raise ValueError(f"{option} is a whole number from {allowed[0]} to {allowed[-1]}")
            setattr(part, option, int(value))
        else:
            raise ValueError(f"unknown part option '{option}'")
    return part


class Reader:
    """Line-by-line reader; every mistake names the file and the line."""

    def __init__(self, path: Path):
        self.tune = Tune(path)
        self.section: Section | None = None

    def header(self, word: str, rest: str) -> None:
        tune = self.tune
        if word == "out":
            tune.out = rest
        elif word == "kind":
            if rest not in KINDS:
                raise ValueError(f"kind is one of {', '.join(KINDS)}")
            tune.kind = rest
        elif word == "tempo":
            try:
                tune.tempo = float(rest)
            except ValueError:
                tune.tempo = 0.0
            if tune.tempo <= 0:
                raise ValueError("tempo is a number of quarter notes a minute")
        elif word == "meter":
            tune.beats_per_bar = parse_meter(rest)
        elif word == "key":
            tune.key = Key(rest)
        elif word == "form":
            tune.form = rest.split()
        elif word == "part":
            part = parse_part(rest.split())
            tune.parts[part.name] = part
        elif word == "section":
            self.section = Section(rest, self.line)
            tune.sections[rest] = self.section
        else:
            raise ValueError(f"unknown line '{word}'")

    def body(self, word: str, rest: str) -> None:
        section = self.section
        if word == "chords":
            section.chords += [bar.split() for bar in rest.split("|") if bar.strip()]
        elif word in self.tune.parts:
            section.bars.setdefault(word, []).extend(parse_events(rest))
        else:
            self.header(word, rest)

    def read(self) -> Tune:
        for self.line, raw in enumerate(self.tune.path.read_text().splitlines(), start=1):
            text = COMMENT.split(raw, maxsplit=1)[0].strip()
            if not text:
                continue
            word, _, rest = text.partition(" ")
            try:
                if self.section is None:
                    self.header(word, rest.strip())
                else:
                    self.body(word, rest.strip())
            except ValueError as error:
                raise BakeError(self.tune.path, f"line {self.line}: {error}") from None
        check(self.tune)
        return self.tune


def check(tune: Tune) -> None:
    """Whole-tune rules: a complete header, the three voices, and every bar the meter's length."""

    def fail(reason: str) -> BakeError:
        return BakeError(tune.path, reason)

    for word, value in (("out", tune.out), ("tempo", tune.tempo), ("key", tune.key)):
        if not value:
            raise fail(f"the '{word}' line is missing")
    missing = [name for name in REQUIRED_PARTS if name not in tune.parts]
    if missing:
        raise fail(f"a tune needs a melody, harmony and bass; missing: {', '.join(missing)}")
    if not tune.form:
        raise fail("the 'form' line is missing")
    for name in tune.form:
        if name not in tune.sections:
            raise fail(f"form names section '{name}', which is not defined")
    for section in tune.sections.values():
        check_section(tune, section)


def check_section(tune: Tune, section: Section) -> None:
    where = f"section {section.name} (line {section.line})"
    if not section.chords:
        raise BakeError(tune.path, f"{where} has no chords")
    for bar in section.chords:
        for symbol in bar:
            try:
                tune.key.chord(symbol)
            except ValueError as error:
                raise BakeError(tune.path, f"{where}: {error}") from None
    for name, part in tune.parts.items():
        bars = section.bars.get(name)
        if part.style:
            if bars:
                raise BakeError(tune.path, f"{where}: part {name} has a style and notes")
            continue
        if not bars:
            raise BakeError(tune.path, f"{where}: part {name} has no notes")
        if len(bars) != len(section.chords):
            raise BakeError(
                tune.path,
                f"{where}: part {name} has {len(bars)} bars and the chords {len(section.chords)}",
            )
        for number, bar in enumerate(bars, start=1):
            beats = sum(event.beats for event in bar)
            if abs(beats - tune.beats_per_bar) > BEAT_TOLERANCE:
                raise BakeError(
                    tune.path,
                    f"{where}: bar {number} of {name} lasts {beats:g} beats, "
                    f"the meter {tune.beats_per_bar:g}",
                )
            for event in bar:
                if event.token not in (REST, HOLD):
                    try:
                        tune.key.note(event.token, part.octave)
                    except ValueError as error:
                        raise BakeError(tune.path, f"{where}, bar {number} of {name}: {error}")
        if bars[0][0].token == HOLD:
            raise BakeError(tune.path, f"{where}: part {name} starts with a hold")


def read(path: Path) -> Tune:
    try:
        return Reader(path).read()
    except FileNotFoundError:
        raise BakeError(path, "cannot be read") from None
