"""The interface: buttons pressed and released, popups opening and closing, the curtain, the map's
level buttons and stars, rewards and the slot machine."""

from baker.stages.audio.synth import *

PENTATONIC = (0, 2, 4, 7, 9, 12, 14)  # the level buttons' pop-ins pick notes from this scale


@effect("Sounds/press.wav", level=-6.0)
def press():
    """A finger goes down on a button: a soft wooden tuck."""
    body = sine(glide(520, 300, 0.07, 0.6), 0.07) * perc(0.07, 0.001, 55)
    click = bandpass(noise(0.015), 1500, 5000) * perc(0.015, 0.0005, 300)
    return mix(0.08, (0, body), (0, click, -8))


@effect("Sounds/buttonUp.mp3", level=-6.0)
def button_up():
    """The finger lifts: a lighter, rising tock, the answer to the press."""
    body = sine(glide(640, 980, 0.06, 0.5), 0.06) * perc(0.06, 0.001, 60)
    overtone = sine(glide(1900, 2600, 0.03), 0.03) * perc(0.03, 0.0005, 150)
    return mix(0.07, (0, body), (0, overtone, -12))


@effect("Sounds/targetdown.mp3", level=-4.0)
def popup_open():
    """A popup drops in: an airy upward whoop that lands on a soft wooden knock."""
    whoop = sweep(noise(0.22), 500, 3000, 0.8) * swell(0.22, 0.8)
    tone = sine(glide(300, 720, 0.18, 0.7), 0.18) * swell(0.18, 0.85, 1.0)
    knock = note(hz(79), 0.25, "marimba", 14)
    return mix(0.45, (0, whoop, -4), (0, tone, -8), (0.17, knock))


@effect("Sounds/targetUp.mp3", level=-4.0)
def popup_close():
    """A popup lifts away: the open sound turned around, falling."""
    whoop = sweep(noise(0.24), 3000, 500, 0.8) * swell(0.24, 0.25)
    tone = sine(glide(760, 280, 0.2, 1.2), 0.2) * swell(0.2, 0.2, 1.0)
    tick = note(hz(84), 0.12, "marimba", 24)
    return mix(0.3, (0, tick, -4), (0.03, whoop, -4), (0.03, tone, -9))


@effect("Sounds/door.mp3")
def curtain_doors():
    """The curtain's doors slide shut or apart: a wooden rumble that ends in a padded thump."""
    roll = lowpass(noise(0.5), 700) * swell(0.5, 0.7) * tremolo(0.5, 22, 0.5)
    thump = sine(glide(120, 60, 0.3), 0.3) * perc(0.3, 0.004, 14)
    knock = bandpass(noise(0.06), 300, 1800) * perc(0.06, 0.001, 60)
    return mix(0.8, (0, roll, -2), (0.42, thump), (0.42, knock, -6))


@effect("Sounds/tree_sand_shock.mp3")
def curtain_leaves():
    """The leafy curtain shakes past: a rustle of leaves that swells and settles."""
    rustle = highpass(noise(0.9), 1800) * swell(0.9, 0.35) * tremolo(0.9, 13, 0.7)
    twigs = crackle(0.8, 40, 1200, 6000, 1.4)
    body = lowpass(noise(0.9), 400) * swell(0.9, 0.3)
    return mix(1.0, (0, rustle), (0.05, twigs, -6), (0, body, -10))


def level_button(step: int):
    """A level button pops onto the map: a bubbly blip on a note of the pentatonic scale."""
    root = hz(72 + PENTATONIC[step])
    blip = sine(glide(root * 0.6, root, 0.05, 0.5), 0.05) * perc(0.05, 0.002, 20)
    ring = note(root, 0.22, "marimba", 16)
    shine = note(root * 2, 0.15, "glass", 26)
    return mix(0.26, (0, blip, -4), (0.035, ring), (0.04, shine, -12))


@effect("Sounds/cont_erase1.mp3", level=-5.0)
def level_button_1():
    return level_button(0)


@effect("Sounds/cont_erase2.mp3", level=-5.0)
def level_button_2():
    return level_button(1)


@effect("Sounds/cont_erase3.mp3", level=-5.0)
def level_button_3():
    return level_button(2)


@effect("Sounds/cont_erase4.mp3", level=-5.0)
def level_button_4():
    return level_button(3)


@effect("Sounds/cont_erase5.mp3", level=-5.0)
def level_button_5():
    return level_button(4)


@effect("Sounds/cont_erase6.mp3", level=-5.0)
def level_button_6():
    return level_button(5)


@effect("Sounds/cont_erase7.mp3", level=-5.0)
def level_button_7():
    return level_button(6)


def map_star(pitch: int):
    """A star settles on a map button: a small bright ting, higher for each star."""
    ting = note(hz(pitch), 0.6, "bell", 7)
    glint = note(hz(pitch + 12), 0.3, "glass", 14)
    return mix(0.6, (0, ting), (0.01, glint, -10))


@effect("Sounds/map_star1.mp3")
def map_star_1():
    return map_star(84)


@effect("Sounds/map_star2.mp3")
def map_star_2():
    return map_star(88)


@effect("Sounds/map_star3.mp3")
def map_star_3():
    return map_star(91)


def popup_star(pitch: int, glints: int):
    """A big star slams into the win popup: a soft thump, a bell and a spray of sparkle."""
    thump = sine(glide(180, 70, 0.2), 0.2) * perc(0.2, 0.002, 18)
    bell = note(hz(pitch), 0.9, "bell", 5) + 0.5 * note(hz(pitch + 7), 0.9, "bell", 6)
    return mix(1.0, (0, thump, -3), (0, bell), (0.02, sparkle(0.9, glints), -6))


@effect("Sounds/popup_star1.mp3")
def popup_star_1():
    return popup_star(79, 10)


@effect("Sounds/popup_star2.mp3")
def popup_star_2():
    return popup_star(83, 14)


@effect("Sounds/popup_star3.mp3")
def popup_star_3():
    return popup_star(86, 20)


@effect("Sounds/reward.mp3")
def reward():
    """A prize is handed over: a coin-bright two-step chime with a shimmer."""
    chime = arpeggio((88, 95, 100), 0.07, 0.7, "bell", 6, accent_last=2)
    return mix(1.0, (0, chime), (0.15, sparkle(0.8, 16, 4000, 9000), -8))


@effect("Sounds/spin_2.mp3")
def slot_spin():
    """The slot machine's reels spin up and slow down: clicks that quicken, then space out, on a
    whirring hum, and a final clunk."""
    seconds = 2.2
    layers, moment, gap = [], 0.0, 0.11
    while moment < seconds - 0.3:
        tick = bandpass(noise(0.012), 2000, 6000) * perc(0.012, 0.0005, 350)
        layers.append((moment, tick, -2 if len(layers) % 4 == 0 else -6))
        moment += gap
        gap = max(0.035, gap * 0.85) if moment < 1.0 else gap * 1.12
    hum = saw(glide(90, 160, seconds, 0.5), seconds, 6) * swell(seconds, 0.5, 1.0)
    clunk = note(hz(55), 0.3, "marimba", 12)
    return mix(seconds + 0.3, *layers, (0, lowpass(hum, 800), -16), (seconds - 0.2, clunk, -2))


@effect("Sounds/spin_3.mp3", level=-6.0)
def slot_no_prize():
    """No prize this time: a soft, drooping 'aww' of two falling notes."""
    voice = (1, 0.5, 0.25)
    first = harmonics(vibrato(hz(67), 0.35, 6, 0.01), 0.35, voice) * adsr(0.35, 0.02, 0.1, 0.7, 0.1)
    droop = vibrato(glide(hz(63), hz(58), 0.7, 1.5), 0.7, 5, 0.02)
    second = harmonics(droop, 0.7, voice) * adsr(0.7, 0.02, 0.2, 0.6, 0.3)
    return mix(1.1, (0, lowpass(first, 2000)), (0.35, lowpass(second, 1800)))
