"""Praise and celebration: the good/nice/excellent jingles, bonuses, the win cascade's cheers and
fireworks, and the sad cry."""

from baker.stages.audio.synth import *

KID_FORMANTS = ((760, 0.0), (1900, -5.0), (2800, -12.0))  # a bright child's "ay"
CRY_FORMANTS = ((900, 0.0), (1400, -4.0), (3000, -16.0))  # an open "wah"


@effect("Sounds/good.mp3")
def good():
    """Praise, first grade: two bright notes, up a fourth."""
    return mix(0.8, (0, arpeggio((79, 84), 0.1, 0.6, "bell", 6)), (0.1, sparkle(0.6, 6), -10))


@effect("Sounds/nice.mp3")
def nice():
    """Praise, second grade: three notes climbing a major chord, with a glitter."""
    return mix(1.0, (0, arpeggio((76, 79, 84), 0.09, 0.7, "bell", 5, 1.5)),
               (0.15, sparkle(0.8, 12), -8))


@effect("Sounds/excellent.mp3")
def excellent():
    """Praise, top grade: a quick run up two octaves onto a ringing chord, showered in sparkle."""
    run = arpeggio((72, 76, 79, 84, 88), 0.065, 0.6, "bell", 5)
    chord = sum(note(hz(pitch), 1.0, "bell", 3.5) for pitch in (84, 88, 91, 96))
    return mix(1.4, (0, run), (0.33, chord, -4), (0.3, sparkle(1.0, 26), -6))


@effect("Sounds/allClear.mp3")
def goal_reached():
    """The level's goal is met: a harp sweep up the scale and a shimmering chord."""
    scale = (60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88)
    sweep_up = mix(1.6, *[(0.035 * k, note(hz(p), 0.8, "pluck"), -0.3 * (len(scale) - k))
                          for k, p in enumerate(scale)])
    chord = sum(note(hz(pitch), 1.2, "glass", 3) for pitch in (84, 88, 91))
    return mix(1.9, (0, sweep_up), (0.45, chord, -6), (0.45, sparkle(1.4, 24), -8))


@effect("Sounds/addten.mp3")
def extra_shots():
    """Extra shots arrive: a rising whoosh that bursts into a bright chord."""
    rise = sweep(noise(0.35), 600, 5000, 0.8) * swell(0.35, 0.9)
    chord = sum(note(hz(pitch), 0.9, "bell", 4) for pitch in (79, 83, 86, 91))
    return mix(1.3, (0, rise, -2), (0.32, chord, -1), (0.33, sparkle(0.9, 20), -6))


@effect("Sounds/m_star1.mp3")
def bonus_star():
    """The pet's bonus turns into extra shots: a magic twinkle that rises and rings."""
    twinkle = fm(glide(hz(84), hz(96), 0.3, 0.5), 0.3, 3.0, 1.0) * swell(0.3, 0.2, 1.0)
    ring = note(hz(96), 0.6, "bell", 6)
    return mix(0.9, (0, twinkle, -6), (0.25, ring), (0.2, sparkle(0.6, 10), -8))


@effect("Sounds/getSkill.mp3")
def skill_gained():
    """A pet skill charges up: a buzzy power-up climbing in steps, then a bright ring."""
    steps = [(0.06 * k, square(hz(60 + 4 * k), 0.08, 6) * perc(0.08, 0.003, 20)) for k in range(7)]
    ring = note(hz(88), 0.7, "bell", 5)
    return mix(1.1, *[(start, lowpass(tone, 3500), -6) for start, tone in steps], (0.42, ring))


@effect("Sounds/sou.mp3")
def big_whoosh():
    """The win cascade begins: a big, deep swoosh across the screen."""
    air = sweep(noise(0.8), 300, 3000, 1.0) * swell(0.8, 0.55)
    body = lowpass(noise(0.8), 300) * swell(0.8, 0.5)
    return mix(0.85, (0, air), (0, body, -6))


def child_cheer(seconds: float):
    """One young voice shouting 'yaaay', rising and falling."""
    top = random().uniform(300, 480)
    rise = glide(top * 0.8, top * 1.25, seconds, 0.4)
    contour = vibrato(rise, seconds, random().uniform(5, 7), 0.02)
    envelope = adsr(seconds, 0.05, 0.2, 0.7, seconds * 0.4)
    return vowel(contour, seconds, KID_FORMANTS) * envelope


@effect("Sounds/huanhu.mp3")
def cheering():
    """The crowd cheers the win: a dozen children's 'yay!' over clapping."""
    voices = [(random().uniform(0, 0.25), child_cheer(random().uniform(1.0, 1.5)),
               random().uniform(-6, 0)) for _ in range(12)]
    claps = [(random().uniform(0.1, 1.9), bandpass(noise(0.02), 900, 4000) * perc(0.02, 0.001, 180),
              random().uniform(-8, 0)) for _ in range(70)]
    crowd = mix(2.2, *voices)
    applause = mix(2.2, *claps) * swell(2.2, 0.35, 1.0)
    return mix(2.2, (0, crowd), (0, applause, -6))


@effect("Sounds/firework.mp3")
def firework():
    """A firework: a whistling climb, a bang, and a crackle of falling sparks."""
    climb = vibrato(glide(900, 2400, 0.55, 0.8), 0.55, 14, 0.01)
    whistle = sine(climb, 0.55) * swell(0.55, 0.8, 1.0)
    bang = lowpass(noise(0.5), 3000) * perc(0.5, 0.001, 9)
    boom = sine(glide(110, 50, 0.4), 0.4) * perc(0.4, 0.002, 10)
    sparks = crackle(1.1, 120, 2000, 9000, 1.3)
    return mix(1.9, (0, whistle, -8), (0.55, bang), (0.55, boom, -2), (0.6, sparks, -6))


def sob(pitch: float, seconds: float):
    contour = vibrato(glide(pitch * 1.15, pitch * 0.85, seconds, 0.8), seconds, 7, 0.03)
    return vowel(contour, seconds, CRY_FORMANTS) * adsr(seconds, 0.04, 0.1, 0.8, seconds * 0.5)


@effect("Sounds/cry.ogg", level=-6.0)
def crying():
    """Someone little is crying: two short sobs and a long, wobbling 'waaah'."""
    wail = sob(420, 1.1) * tremolo(1.1, 6, 0.4)
    return mix(2.2, (0, sob(460, 0.3)), (0.38, sob(440, 0.3), -1), (0.85, wail))
