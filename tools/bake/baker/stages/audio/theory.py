"""Keys, scale degrees and chord symbols, turned into MIDI note numbers."""

import re

PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
}
SEMITONES_PER_OCTAVE = 12
MIDI_HIGHEST = 127
ROMAN = {"i": 1, "ii": 2, "iii": 3, "iv": 4, "v": 5, "vi": 6, "vii": 7}

# Intervals above the root.
TRIADS = {"major": (0, 4, 7), "minor": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8)}
EXTENSIONS = {
    "": (),
    "7": (10,),
    "maj7": (11,),
    "6": (9,),
    "add9": (14,),
}
SUSPENSIONS = {"sus2": 2, "sus4": 5}

KEY_PATTERN = re.compile(r"^([A-G])([#b]?)\s+(\w+)$")
DEGREE_PATTERN = re.compile(r"^([#b]?)([1-7])(['’,]*)$")
CHORD_PATTERN = re.compile(
    r"^([#b]?)(vii|vi|v|iv|iii|ii|i|VII|VI|V|IV|III|II|I)(°|\+)?(maj7|7|6|add9|sus2|sus4)?$"
)


class Key:
    """A tonic and a mode: `G major`, `D minor`, `A dorian`."""

    def __init__(self, text: str):
        match = KEY_PATTERN.match(text.strip())
        if not match or match.group(3) not in MODES:
            raise ValueError(f"'{text}' is not a key (e.g. 'G major'; modes: {', '.join(MODES)})")
        self.tonic = PITCH_CLASSES[match.group(1)] + ACCIDENTALS[match.group(2)]
        self.scale = MODES[match.group(3)]

    def degree(self, number: int) -> int:
        """Semitones of scale degree 1..7 above the tonic."""
        return self.scale[number - 1]

    def note(self, token: str, octave: int) -> int:
        """A melody degree such as `5`, `b7`, `3'` (an octave up) or `1,` (down), as a MIDI
        note."""
        match = DEGREE_PATTERN.match(token)
        if not match:
            raise ValueError(f"'{token}' is not a scale degree (1-7 with #, b, ' or ,)")
        accidental, number, marks = match.groups()
        shift = marks.count("'") + marks.count("’") - marks.count(",")
        midi = (
            SEMITONES_PER_OCTAVE * (octave + 1 + shift)
            + self.tonic
            + self.degree(int(number))
            + ACCIDENTALS[accidental]
        )
        if not 0 <= midi <= MIDI_HIGHEST:
            raise ValueError(f"'{token}' in octave {octave} is beyond the range of MIDI notes")
        return midi

    def chord(self, symbol: str) -> tuple[int, tuple[int, ...]]:
        """A roman-numeral chord (`I`, `vi`, `V7`, `bVII`, `ii°`, `IVmaj7`, `Vsus4`) as its root's
        pitch class and its intervals above the root."""
        match = CHORD_PATTERN.match(symbol)
        if not match:
            raise ValueError(f"'{symbol}' is not a chord (roman numeral, e.g. I, vi, V7, bVII)")
        accidental, numeral, alteration, extension = match.groups()
        root = (self.tonic + self.degree(ROMAN[numeral.lower()]) + ACCIDENTALS[accidental]) % 12
        quality = "major" if numeral.isupper() else "minor"
        if alteration == "°":
            quality = "dim"
        elif alteration == "+":
            quality = "aug"
        intervals = list(TRIADS[quality])
        if extension in SUSPENSIONS:
            intervals[1] = SUSPENSIONS[extension]
        else:
            intervals += EXTENSIONS[extension or ""]
        return root, tuple(intervals)
