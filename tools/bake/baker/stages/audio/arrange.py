"""Turns a tune into notes: written parts read their lines, styled parts play the chords."""

from dataclasses import dataclass

from .instruments import DRUMS
from .theory import SEMITONES_PER_OCTAVE

REST, HOLD = "r", "-"  # in a written line: silence, and the previous note held on
ACCENT = 12  # added to the velocity of a note on the first beat of a bar
VELOCITY = {"melody": 96, "styled": 78, "drums": 84}
MAX_VELOCITY = 127
GATE = 0.92  # styled notes sound for this share of their slot, so repeated notes re-strike
ARPEGGIO_RING = 1.0  # beats an arpeggio note rings on under the next ones
DRUM_HIT = 0.25


@dataclass(frozen=True)
class Note:
    """A note in quarter-note beats from the start of the tune."""

    pitch: int
    start: float
    length: float
    velocity: int


@dataclass(frozen=True)
class Span:
    """One chord's stretch of a bar: its pitch classes from the root and where it lies."""

    root: int
    intervals: tuple[int, ...]
    start: float
    length: float
    bar_start: float


def place(pitch_class: int, octave: int) -> int:
    """The lowest MIDI note of this pitch class at or above C of `octave`."""
    base = SEMITONES_PER_OCTAVE * (octave + 1)
    return base + (pitch_class - base) % SEMITONES_PER_OCTAVE


def voicing(span: Span, octave: int) -> list[int]:
    """Chord tones packed into one octave from C, which keeps neighbouring chords close."""
    return sorted(place(span.root + step, octave) for step in span.intervals)


def steps(span: Span, size: float) -> list[tuple[float, float]]:
    """(start, length) every `size` beats across a span; the last is cut at the span's end."""
    count = max(1, round(span.length / size))
    end = span.start + span.length
    starts = [span.start + index * size for index in range(count)]
    return [(start, min(size, end - start)) for start in starts if start < end]


def velocity_at(start: float, span: Span, base: int) -> int:
    return min(MAX_VELOCITY, base + (ACCENT if abs(start - span.bar_start) < 1e-6 else 0))


def chord_notes(pitches, start, length, velocity, gate=GATE):
    return [Note(pitch, start, length * gate, velocity) for pitch in pitches]


def harmony_pad(span, octave, base):
    return chord_notes(voicing(span, octave), span.start, span.length, base, gate=1.0)


def harmony_block(size):
    def style(span, octave, base):
        notes = []
        for start, length in steps(span, size):
            velocity = velocity_at(start, span, base)
            notes += chord_notes(voicing(span, octave), start, length, velocity)
        return notes

    return style


def harmony_offbeat(span, octave, base):
    notes = []
    for start, length in steps(span, 1.0):
        if length > 0.5:
            notes += chord_notes(voicing(span, octave), start + 0.5, length - 0.5, base)
    return notes


def harmony_waltz(span, octave, base):
    notes = []
    for start, length in steps(span, 1.0)[1:]:
        notes += chord_notes(voicing(span, octave), start, length, base)
    return notes


def harmony_arpeggio(pattern):
    """Eighth notes through the chord; `pattern` indexes the voicing plus its octave."""

    def style(span, octave, base):
        tones = voicing(span, octave)
        tones += [tone + SEMITONES_PER_OCTAVE for tone in tones]
        return [
            Note(tones[pattern[index % len(pattern)] % len(tones)], start, ARPEGGIO_RING,
                 velocity_at(start, span, base))
            for index, (start, _) in enumerate(steps(span, 0.5))
        ]

    return style


def bass_line(degrees, size):
    """A bass figure in chord tones: 0 the root, 1 the fifth, 2 the octave, 3 the third."""

    def style(span, octave, base):
        root = place(span.root, octave)
        offsets = (0, span.intervals[2], SEMITONES_PER_OCTAVE, span.intervals[1])
        return [
            Note(root + offsets[degrees[index % len(degrees)]], start, length * GATE,
                 velocity_at(start, span, base))
            for index, (start, length) in enumerate(steps(span, size))
        ]

    return style


STYLES = {
    "pad": harmony_pad,
    "strum": harmony_block(1.0),
    "pulse": harmony_block(0.5),
    "offbeat": harmony_offbeat,
    "waltz": harmony_waltz,
    "arp-up": harmony_arpeggio((0, 1, 2, 3)),
    "arp-wave": harmony_arpeggio((0, 1, 2, 3, 4, 3, 2, 1)),
    "arp-broken": harmony_arpeggio((0, 2, 1, 3)),
    "root": bass_line((0,), 4.0),
    "root-half": bass_line((0,), 2.0),
    "root-fifth": bass_line((0, 1), 2.0),
    "walk": bass_line((0, 3, 1, 2), 1.0),
    "bounce": bass_line((0, 2), 0.5),
    "gallop": bass_line((0, 0, 1, 2), 1.0),
}

# Drum patterns: for each drum, the beats of a 4/4 (or 3/4) bar on which it strikes.
DRUM_PATTERNS = {
    "soft": {"kick": (0, 2), "rim": (1, 3), "closed-hat": (0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5)},
    "brush": {"kick": (0, 2), "snare": (1, 3), "ride": (0, 1, 1.5, 2, 3, 3.5)},
    "shaker": {"kick": (0, 2.5), "shaker": (0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5), "clap": (1, 3)},
    "march": {"kick": (0, 2), "snare": (1, 1.5, 3, 3.25, 3.5)},
    "toms": {"low-tom": (0, 1.5, 2), "mid-tom": (2.5, 3), "high-tom": (3.5,), "kick": (0, 2)},
    "waltz": {"kick": (0,), "pedal-hat": (1, 2), "triangle": (0,)},
    "bells": {"triangle": (0, 2), "jingle-bell": (1, 3), "kick": (0,)},
    "rock": {"kick": (0, 1.5, 2), "snare": (1, 3), "closed-hat": (0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5)},
}


def drum_notes(tune, pattern: dict, bar_start: float) -> list[Note]:
    notes = []
    for drum, beats in pattern.items():
        for beat in beats:
            if beat < tune.beats_per_bar:
                accent = ACCENT if beat == 0 else 0
                velocity = VELOCITY["drums"] + accent
                notes.append(Note(DRUMS[drum], bar_start + beat, DRUM_HIT, velocity))
    return notes


def written_notes(tune, part, bars, start: float) -> list[Note]:
    notes: list[Note] = []
    time = start
    sounding = False  # a hold after a rest holds the silence
    for bar in bars:
        bar_start = time
        for event in bar:
            if event.token == HOLD:
                if sounding:
                    last = notes[-1]
                    longer = last.length + event.beats
                    notes[-1] = Note(last.pitch, last.start, longer, last.velocity)
            elif event.token == REST:
                sounding = False
            else:
                accent = ACCENT if abs(time - bar_start) < 1e-6 else 0
                pitch = tune.key.note(event.token, part.octave)
                notes.append(Note(pitch, time, event.beats, VELOCITY["melody"] + accent))
                sounding = True
            time += event.beats
    return notes


def spans(tune, chords: list[list[str]], start: float) -> list[Span]:
    result = []
    for index, bar in enumerate(chords):
        bar_start = start + index * tune.beats_per_bar
        length = tune.beats_per_bar / len(bar)
        for position, symbol in enumerate(bar):
            root, intervals = tune.key.chord(symbol)
            result.append(Span(root, intervals, bar_start + position * length, length, bar_start))
    return result


def part_notes(tune, part, section, start: float) -> list[Note]:
    if part.drums:
        return [
            note
            for index in range(len(section.chords))
            for note in drum_notes(
                tune, DRUM_PATTERNS[part.style], start + index * tune.beats_per_bar
            )
        ]
    if part.style:
        style = STYLES[part.style]
        return [
            note
            for span in spans(tune, section.chords, start)
            for note in style(span, part.octave, VELOCITY["styled"])
        ]
    return written_notes(tune, part, section.bars[part.name], start)


def arrange(tune) -> dict[str, list[Note]]:
    """Every part's notes across the form, in beats."""
    notes: dict[str, list[Note]] = {name: [] for name in tune.parts}
    start = 0.0
    for name in tune.form:
        section = tune.sections[name]
        for part in tune.parts.values():
            notes[part.name] += part_notes(tune, part, section, start)
        start += tune.section_beats(section)
    return notes
