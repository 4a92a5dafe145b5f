"""The drum kit."""

from synth.envelopes import contour, struck
from synth.filters import bandpass, highpass, lowpass, overdriven
from synth.oscillators import glide, noise, pulse, sine, steady
from synth.samples import after, mix, normalised

CYMBAL_MODES = (317, 461, 587, 743, 911, 1193)  # no two in harmony, so together they sound like metal


def kick(drive=1.6):
    body = struck(sine(glide((0, 210), (0.025, 85), (0.09, 54), (0.3, 46))), 0.06)
    beater = struck(bandpass(noise(0.02, seed=1), 3200), 0.003)
    return overdriven(mix(body, 0.5 * beater), drive)


def snare(half_life=0.04):
    shell = struck(sine(glide((0, 290), (0.02, 195), (0.2, 175))), 0.028)
    wires = struck(bandpass(noise(8 * half_life, seed=2), 3400, 0.5), half_life)
    return overdriven(mix(0.7 * shell, 1.3 * wires), 1.8)


def clap():
    hands = bandpass(noise(0.26, seed=3), 1400, 1.3)
    early = (after(moment, struck(hands, 0.004)) for moment in (0, 0.009, 0.019))
    return mix(*early, after(0.027, struck(hands[::-1], 0.03)))


def tom(hertz):
    skin = struck(sine(glide((0, 1.7 * hertz), (0.04, 1.1 * hertz), (0.5, 0.9 * hertz))), 0.08)
    stick = struck(bandpass(noise(0.08, seed=4), 1100), 0.012)
    return overdriven(mix(skin, 0.8 * stick), 1.5)


def cymbal(seconds, lowest):
    metal = sum(pulse(steady(mode, seconds)) for mode in CYMBAL_MODES) / len(CYMBAL_MODES)
    return normalised(lowpass(highpass(highpass(metal + 0.5 * noise(seconds, seed=5), lowest), lowest), 10500))


def closed_hat():
    return struck(cymbal(0.08, 6500), 0.012)


def open_hat():
    return struck(cymbal(0.24, 5800), 0.05)


def crash():
    return struck(cymbal(2.0, 3000), 0.3)


def riser(seconds):
    """A swell of noise that leads into the next section."""
    rush = bandpass(noise(seconds, seed=6), glide((0, 400), (seconds, 7000)), 2)
    return rush * contour((0, 0), (seconds - 0.02, 1), (seconds, 0)) ** 2
