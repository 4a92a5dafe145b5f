"""What the effects and the intro are built from: things that fly by, hit, ring and glitter."""

import numpy as np

from synth.envelopes import decay, faded, struck
from synth.filters import bandpass, lowpass, overdriven
from synth.oscillators import glide, noise, pitch, saw_stack, sine, steady
from synth.samples import after, mix, normalised, timeline

PLATE_MODES = (1, 1.59, 2.14, 2.65, 3.16, 4.06, 5.4, 6.8)


def fly_by(seconds, closest, hertz, nearness, seed):
    """Motors and rushing air that pass at `closest` seconds, in about `nearness` seconds, and drop in pitch."""
    along = (timeline(seconds) - closest) / nearness
    presence = 1 / np.hypot(1, along)
    doppler = 1 / (1 + 0.24 * along * presence)
    rotors = saw_stack(hertz * doppler, 4, 45) * (1 + 0.3 * sine(31 * doppler))
    motors = lowpass(rotors, 500 + 5000 * presence ** 2)
    air = bandpass(noise(seconds, seed), doppler * (500 + 2200 * presence), 1.2)
    passing = (0.6 * normalised(motors) + normalised(air) * presence) * presence ** 1.3
    return faded(passing, attack=closest / 2, release=(seconds - closest) / 2)


def explosion(seconds, seed):
    thump = struck(sine(glide((0, 160), (0.08, 62), (seconds, 34))), seconds / 9)
    blast = lowpass(noise(seconds, seed), glide((0, 9000), (seconds / 5, 1500), (seconds, 220)))
    debris = 1 + 0.6 * normalised(lowpass(noise(seconds, seed + 1), 35))
    return overdriven(0.7 * thump + struck(1.8 * blast * debris, seconds / 5), 2)


def clang(seconds, hertz):
    """A struck steel plate."""
    modes = (sine(steady(hertz * mode, seconds)) * decay(seconds, seconds / (4 + 2 * mode)) / np.sqrt(mode)
             for mode in PLATE_MODES)
    return faded(normalised(sum(modes)), release=seconds / 3)


def chord(instrument, notes, seconds, spacing=0.0):
    """The notes together, or one after another `spacing` seconds apart."""
    voices = (after(turn * spacing, instrument(pitch(note), seconds)) for turn, note in enumerate(notes.split()))
    return normalised(mix(*voices))
