"""Writes arranged notes as a Standard MIDI File for FluidSynth to play."""

import struct

from .instruments import DRUM_CHANNEL

TICKS_PER_BEAT = 480
NOTE_ON, NOTE_OFF, CONTROL, PROGRAM = 0x90, 0x80, 0xB0, 0xC0
VOLUME, PAN, REVERB, CHORUS = 7, 10, 91, 93
PAN_CENTRE = 64
MIDI_CHANNELS = 16
META, TEMPO, END_OF_TRACK = 0xFF, 0x51, 0x2F
MICROSECONDS_PER_MINUTE = 60_000_000


def vlq(value: int) -> bytes:
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def channels(parts) -> dict[str, int]:
    """Each melodic part its own channel, skipping the drum channel; drum parts share it."""
    free = [channel for channel in range(MIDI_CHANNELS) if channel != DRUM_CHANNEL]
    result = {}
    for part in parts:
        if part.drums:
            result[part.name] = DRUM_CHANNEL
        else:
            if not free:
                raise ValueError("a tune has at most 15 melodic parts")
            result[part.name] = free.pop(0)
    return result


def ticks(beats: float) -> int:
    return round(beats * TICKS_PER_BEAT)


def encode(tune, notes: dict, end_beats: float) -> bytes:
    """The tune as a one-track file; events sorted by time, note-offs before note-ons at the
    same tick so that
    a repeated pitch strikes again."""
    assigned = channels(tune.parts.values())
    events: list[tuple[int, int, bytes]] = []
    tempo = round(MICROSECONDS_PER_MINUTE / tune.tempo)
    events.append((0, 0, bytes([META, TEMPO, 3]) + tempo.to_bytes(3, "big")))
    for part in tune.parts.values():
        channel = assigned[part.name]
        setup = [
            bytes([PROGRAM | channel, part.program]),
            bytes([CONTROL | channel, VOLUME, part.volume]),
            bytes([CONTROL | channel, PAN, max(0, min(127, PAN_CENTRE + part.pan))]),
            bytes([CONTROL | channel, REVERB, part.reverb]),
            bytes([CONTROL | channel, CHORUS, part.chorus]),
        ]
        events += [(0, 0, message) for message in setup]
        for note in notes[part.name]:
            start, stop = ticks(note.start), ticks(note.start + note.length)
            events.append((start, 2, bytes([NOTE_ON | channel, note.pitch, note.velocity])))
            events.append((stop, 1, bytes([NOTE_OFF | channel, note.pitch, 0])))
    events.sort(key=lambda event: (event[0], event[1]))
    events.append((ticks(end_beats), 3, bytes([META, END_OF_TRACK, 0])))

    track = bytearray()
    now = 0
    for tick, _, message in events:
        track += vlq(tick - now) + message
        now = tick
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)
