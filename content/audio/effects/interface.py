"""The interface's sounds: buttons pressed and released, popups opening and closing."""

from baker.stages.audio.synth import *


@effect("Sounds/press.wav", level=-6.0)
def press():
    """A finger goes down on a button: a soft wooden tuck."""
    body = sine(glide(520, 300, 0.07, 0.6), 0.07) * perc(0.07, 0.001, 55)
    click = bandpass(noise(0.015), 1500, 5000) * perc(0.015, 0.0005, 300)
    return mix(0.08, (0, body), (0, click, -8))
