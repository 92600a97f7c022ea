"""General MIDI instruments and drum kits by readable name, and the drum notes the styles use."""

# Programs are numbered from 0, as sent in a MIDI program change.
PROGRAMS = {
    "piano": 0, "bright-piano": 1, "electric-piano": 4, "harpsichord": 6, "clavinet": 7,
    "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "tubular-bells": 14, "dulcimer": 15, "organ": 16, "reed-organ": 20,
    "accordion": 21, "harmonica": 22, "nylon-guitar": 24, "steel-guitar": 25,
    "clean-guitar": 27, "acoustic-bass": 32, "finger-bass": 33, "picked-bass": 34,
    "fretless-bass": 35, "slap-bass": 36, "synth-bass": 38, "violin": 40, "viola": 41,
    "cello": 42, "contrabass": 43, "tremolo-strings": 44, "pizzicato": 45, "harp": 46,
    "timpani": 47, "strings": 48, "slow-strings": 49, "choir": 52, "voice-oohs": 53,
    "orchestra-hit": 55, "trumpet": 56, "trombone": 57, "tuba": 58, "muted-trumpet": 59,
    "french-horn": 60, "brass": 61, "soprano-sax": 64, "alto-sax": 65, "oboe": 68,
    "english-horn": 69, "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73,
    "recorder": 74, "pan-flute": 75, "bottle": 76, "shakuhachi": 77, "whistle": 78,
    "ocarina": 79, "square-lead": 80, "saw-lead": 81, "calliope": 82, "chiff-lead": 83,
    "warm-pad": 89, "polysynth": 90, "choir-pad": 91, "bowed-pad": 92, "halo-pad": 94,
    "sweep-pad": 95, "crystal": 98, "atmosphere": 99, "brightness": 100, "echoes": 102,
    "sitar": 104, "banjo": 105, "shamisen": 106, "koto": 107, "kalimba": 108,
    "bagpipe": 109, "fiddle": 110, "steel-drums": 114, "taiko": 116, "melodic-tom": 117,
}

# Kits sit on the drum channel; their numbers are the bank-128 programs.
KITS = {"standard-kit": 0, "room-kit": 8, "power-kit": 16, "jazz-kit": 32, "brush-kit": 40,
        "orchestra-kit": 48}
DRUM_CHANNEL = 9

DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "low-tom": 45, "mid-tom": 47, "high-tom": 50,
    "closed-hat": 42, "pedal-hat": 44, "ride": 51, "triangle": 81, "shaker": 82, "jingle-bell": 83,
}


def lookup(name: str) -> tuple[int, bool]:
    """The program number of an instrument or kit, and whether it is a drum kit."""
    if name in PROGRAMS:
        return PROGRAMS[name], False
    if name in KITS:
        return KITS[name], True
    raise ValueError(f"unknown instrument '{name}' (the list is in docs/content/audio.md)")
