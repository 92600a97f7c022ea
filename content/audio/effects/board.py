"""The board: shots, pops and falls, the obstacles breaking, and the special bubbles going off."""

from baker.stages.audio.synth import *


@effect("Sounds/basic.ogg", level=-4.0)
def pop():
    """Plain bubbles pop: a round, wet pop that drops in pitch."""
    body = sine(glide(950, 260, 0.07, 0.7), 0.07) * perc(0.07, 0.001, 45)
    snap = bandpass(noise(0.02), 2500, 8000) * perc(0.02, 0.0003, 250)
    return mix(0.09, (0, body), (0, snap, -9))


def shot(start: float, end: float, length: float):
    """The squirrel flings a bubble: a quick airy thwip."""
    air = sweep(noise(length), start, end, 1.0) * swell(length, 0.2)
    tone = sine(glide(start / 4, end / 4, length), length) * swell(length, 0.15)
    return mix(length, (0, air), (0, tone, -12))


@effect("Sounds/shoot1.mp3", level=-5.0)
def shoot_1():
    return shot(1200, 4200, 0.16)


@effect("Sounds/shoot2.mp3", level=-5.0)
def shoot_2():
    return shot(900, 3400, 0.2)


@effect("Sounds/shoot3.mp3", level=-5.0)
def shoot_3():
    return shot(1600, 5200, 0.13)


@effect("Sounds/boomerang_swish.mp3", level=-5.0)
def swap_swish():
    """The next two bubbles swap places: a swish that swings there and back."""
    there = sweep(noise(0.18), 800, 3500, 0.9) * swell(0.18, 0.6)
    back = sweep(noise(0.18), 3500, 900, 0.9) * swell(0.18, 0.4)
    return mix(0.36, (0, there), (0.16, back, -2))


@effect("Sounds/jichuxiao.mp3")
def bubbles_fall():
    """Loose bubbles drop away: a patter of little pops tumbling down the scale."""
    layers = []
    for index in range(9):
        start = index * 0.045 + random().uniform(0, 0.015)
        top = hz(88 - index * 2 + random().uniform(-0.5, 0.5))
        blip = sine(glide(top, top * 0.45, 0.06, 0.8), 0.06) * perc(0.06, 0.001, 50)
        layers.append((start, blip, -index * 0.6))
    return mix(0.5, *layers)


@effect("Sounds/Ice.mp3")
def ice_cracks():
    """An iced bubble cracks open: a glassy snap, splinters, and a cold tinkle."""
    snap = highpass(noise(0.05), 2500) * perc(0.05, 0.0005, 90)
    splinters = crackle(0.3, 30, 3000, 11000, 2.0)
    tinkle = mix(0.7, *[(0.04 + 0.06 * k, note(hz(96 + 3 * k), 0.4, "glass", 12), -6 - 2 * k)
                        for k in range(4)])
    return mix(0.8, (0, snap), (0.005, splinters, -2), (0, tinkle, -4))


@effect("Sounds/egg.mp3")
def egg_cracks():
    """An egg breaks: a dry shell crunch and a soft pop as it opens."""
    crunch = crackle(0.18, 40, 800, 5000, 1.5)
    body = bandpass(noise(0.12), 400, 2000) * perc(0.12, 0.001, 30)
    pop = sine(glide(500, 900, 0.08), 0.08) * perc(0.08, 0.002, 30)
    return mix(0.35, (0, crunch), (0, body, -6), (0.12, pop, -3))


def metal(freq: float, seconds: float, decay: float):
    """A struck bit of metal: a few inharmonic partials."""
    partials = (1.0, 2.76, 5.4, 8.93)
    return sum(sine(freq * ratio, seconds) * perc(seconds, 0.0005, decay * (1 + k))
               / (1 + k) for k, ratio in enumerate(partials))


@effect("Sounds/ChainTap.ogg", level=-5.0)
def lock_tap():
    """A lock rattles as it turns: a small double clink."""
    return mix(0.2, (0, metal(1900, 0.12, 40)), (0.06, metal(2300, 0.12, 45), -4))


@effect("Sounds/chain_break.mp3")
def chain_breaks():
    """A caged bird's chain snaps: a heavy clank, then the links scattering."""
    clank = metal(700, 0.4, 12) + lowpass(noise(0.4), 3000) * perc(0.4, 0.001, 40)
    links = [(0.1 + 0.07 * k + random().uniform(0, 0.03),
              metal(random().uniform(1800, 3200), 0.15, 40), -4 - 1.5 * k) for k in range(6)]
    return mix(0.7, (0, clank), *links)


@effect("Sounds/spider.mp3")
def spider():
    """The spider snatches a bubble: a skitter of tiny legs and a quick munch."""
    skitter = mix(0.35, *[(k * 0.025, bandpass(noise(0.008), 3000, 9000) * perc(0.008, 0.0005, 500),
                           -3 * (k % 3)) for k in range(14)])
    munch = bandpass(noise(0.2), 300, 1500) * swell(0.2, 0.3) * tremolo(0.2, 18, 0.9)
    gulp = sine(glide(300, 140, 0.12), 0.12) * perc(0.12, 0.005, 25)
    return mix(0.7, (0, skitter, -2), (0.32, munch), (0.52, gulp, -3))


@effect("Sounds/Vine_clear.mp3")
def vine_snaps():
    """Vines (and the thunder bubble's wires) snap and fizz away: crisp snaps over a crackling
    zap."""
    snaps = mix(0.3, *[(k * 0.07, highpass(noise(0.03), 1500) * perc(0.03, 0.0005, 140), -2 * k)
                       for k in range(4)])
    zap = square(glide(1400, 200, 0.45, 0.7), 0.45, 8) * perc(0.45, 0.002, 7)
    zap = lowpass(zap * tremolo(0.45, 40, 0.6), 4000)
    fizz = crackle(0.5, 50, 2000, 9000, 1.5)
    return mix(0.6, (0, snaps), (0, zap, -8), (0, fizz, -8))


@effect("Sounds/bomb1.mp3")
def bomb():
    """A bomb bubble goes off: a punchy boom with a cloud of debris."""
    boom = sine(glide(150, 40, 0.6, 0.6), 0.6) * perc(0.6, 0.002, 6)
    blast = lowpass(noise(0.7), 1800) * perc(0.7, 0.001, 5)
    debris = crackle(0.6, 30, 800, 4000, 1.8)
    return mix(0.9, (0, boom), (0, blast, -3), (0.05, debris, -10))


@effect("Sounds/superBomb.mp3")
def super_bomb():
    """The super bomb: a deeper, longer blast with a rolling rumble and a rain of debris."""
    boom = sine(glide(110, 28, 1.2, 0.5), 1.2) * perc(1.2, 0.003, 3.5)
    blast = lowpass(noise(1.4), 2500) * perc(1.4, 0.002, 3.0)
    rumble = lowpass(noise(1.6), 200) * swell(1.6, 0.15, 1.0)
    debris = crackle(1.2, 70, 600, 5000, 1.5)
    return mix(1.7, (0, boom), (0, blast, -2), (0, rumble, -4), (0.1, debris, -9))


@effect("Sounds/change.mp3", level=-5.0)
def colour_change():
    """The colour bubble turns its neighbours: a magic swirl up and back down, with twinkles."""
    contour = vibrato(glide(600, 1500, 0.5, 0.6), 0.5, 9, 0.04)
    swirl = fm(contour, 0.5, 2.0, 1.5) * swell(0.5, 0.4, 1.0)
    return mix(0.7, (0, swirl), (0.05, sparkle(0.6, 14), -4))


@effect("Sounds/shucailan.mp3")
def pinecone():
    """The pinecone basket rocks: a hollow wooden tok-tok with a rattle."""
    toks = mix(0.4, *[(k * 0.09, note(hz(76 - 5 * (k % 2)), 0.15, "marimba", 30), -2 * k)
                      for k in range(3)])
    rattle = bandpass(noise(0.3), 1500, 6000) * swell(0.3, 0.3) * tremolo(0.3, 30, 0.9)
    return mix(0.45, (0, toks), (0, rattle, -12))


@effect("Sounds/spiritHouse.mp3")
def spirit_house():
    """A spirit house opens: a soft gong under a mystic rising chord."""
    gong = fm(hz(45), 1.4, 1.41, 2.5, decay=2.5) * perc(1.4, 0.01, 3.5)
    chord = arpeggio((69, 76, 81, 86), 0.09, 1.0, "glass", 4)
    return mix(1.5, (0, gong, -2), (0.05, chord, -3), (0.2, sparkle(1.0, 12), -8))


@effect("Sounds/spirit.mp3")
def spirit():
    """A spirit flies to its bubble: an airy whoosh with a little wind chime riding on it."""
    wind = sweep(noise(0.7), 600, 4000, 0.7) * swell(0.7, 0.5)
    chime = arpeggio((91, 95, 98), 0.08, 0.4, "glass", 10)
    return mix(0.8, (0, wind, -2), (0.25, chime, -4))


@effect("Sounds/FireworkShot1.ogg")
def firecracker():
    """The firecracker bubble: a string of sharp little bangs."""
    bangs = []
    for index in range(7):
        length = 0.08
        bang = highpass(noise(length), 600) * perc(length, 0.0005, 70)
        bangs.append((index * 0.06 + random().uniform(0, 0.02), bang, -random().uniform(0, 6)))
    return mix(0.6, *bangs, (0, crackle(0.55, 40, 2000, 9000), -10))


@effect("Sounds/radical.mp3")
def spinning_rockets():
    """The rotating rockets fire: a whirr winding up into a hissing launch."""
    whirr = saw(glide(180, 700, 0.6, 0.8), 0.6, 10) * swell(0.6, 0.7) * tremolo(0.6, 24, 0.7)
    hiss = sweep(noise(0.6), 1500, 7000, 1.0) * swell(0.6, 0.8)
    return mix(0.7, (0, lowpass(whirr, 3000), -4), (0.1, hiss))


@effect("Sounds/missile.mp3")
def missile():
    """A missile streaks off: a rising zip with a rocket's rushing tail."""
    zip_ = sine(glide(400, 2400, 0.35, 0.7), 0.35) * swell(0.35, 0.3, 1.0)
    rush = sweep(noise(0.5), 2500, 700, 1.0) * swell(0.5, 0.2)
    return mix(0.55, (0, zip_, -6), (0.02, rush))


def fire_ball(low: float, high: float, length: float):
    """The fire ball roars along the aim line: a crackling flame whoosh."""
    roar = sweep(noise(length), low, high, 1.2) * swell(length, 0.3)
    body = lowpass(noise(length), 400) * swell(length, 0.25)
    return mix(length, (0, roar), (0, body, -6), (0, crackle(length, 45, 1500, 7000, 1.2), -8))


@effect("Sounds/fireway.mp3")
def fire_ball_1():
    return fire_ball(500, 2500, 0.7)


@effect("Sounds/fireway2.mp3")
def fire_ball_2():
    return fire_ball(700, 3500, 0.55)


@effect("Sounds/getwarter.mp3")
def water_lifted():
    """A water drop springs up off the board: a rising bloop."""
    bloop = sine(glide(400, 1400, 0.12, 1.6), 0.12) * perc(0.12, 0.003, 18)
    return mix(0.2, (0, bloop), (0.06, note(hz(93), 0.12, "glass", 30), -12))


@effect("Sounds/tap_water.mp3")
def water_collected():
    """The water drop lands in the goal: a plink with a tiny splash."""
    plink = sine(glide(1800, 700, 0.09, 0.5), 0.09) * perc(0.09, 0.001, 35)
    splash = bandpass(noise(0.15), 2000, 8000) * perc(0.15, 0.002, 30)
    return mix(0.25, (0, plink), (0.01, splash, -10))


@effect("Sounds/ring.mp3")
def ten_shots_left():
    """Only ten shots left: a friendly double ding, like a bicycle bell."""
    ding = note(hz(86), 0.5, "bell", 6) + 0.6 * note(hz(93), 0.5, "bell", 8)
    return mix(0.8, (0, ding), (0.18, ding, -2))
