"""The last step of every sound: even loudness, safe peaks, and silence in the band where the station speaks."""

import numpy as np
from numpy.fft import rfft, rfftfreq

from synth.envelopes import faded
from synth.filters import filtered, highpass
from synth.samples import RATE, after, count, decibels, duration, fitted

MUSIC_LOUDNESS = -17
EFFECT_LOUDNESS = -15
CEILING = decibels(-4)  # leaves room for an effect on top of the music
TOP_OF_BAND = (14000, 15000)  # full level up to the first, nothing from the second on
METER_BLOCK = 4096  # four of them are about the 0.4 s over which the ear sums up
MARGIN = count(0.25)  # what the filters see beyond each end
LEAD_IN = 0.008  # MP3 smears a sharp start backwards; cut off there, it would click


def hearing(hertz):
    """The ear's weighting, as broadcast loudness meters have it: deaf to rumble, keen on treble."""
    return hertz ** 2 / (hertz ** 2 + 38 ** 2) * np.sqrt((1 + 2.5 * (hertz / 1680) ** 4) / (1 + (hertz / 1680) ** 4))


def moving_mean(values, width):
    sums = np.concatenate(([0], np.cumsum(values)))
    return (sums[width:] - sums[:-width]) / width


def loudness(sound):
    """The loudness in LUFS of the sound while it sounds; rests and faint tails do not count."""
    blocks = np.pad(sound, (0, -len(sound) % METER_BLOCK)).reshape(-1, METER_BLOCK)
    weights = 2 * hearing(rfftfreq(METER_BLOCK, 1 / RATE)) ** 2 / METER_BLOCK ** 2
    power = moving_mean(np.array([np.abs(rfft(block)) ** 2 @ weights for block in blocks]), min(len(blocks), 4))
    return -0.691 + 10 * np.log10(power[power > power.mean() / 10].mean())


def limited(sound):
    """Turns the sound down smoothly around each peak that would pass the ceiling."""
    block, reach = 64, 6
    peaks = np.abs(np.pad(sound, (0, -len(sound) % block))).reshape(-1, block).max(axis=1)
    needed = np.pad(CEILING / np.maximum(peaks, CEILING), 2 * reach + 1, constant_values=1)
    held = np.lib.stride_tricks.sliding_window_view(needed, 2 * reach + 3).min(axis=1)
    gains = moving_mean(held, 2 * reach + 1)
    return sound * np.interp(np.arange(len(sound)), (np.arange(len(gains)) + 0.5) * block, gains)


def mastered(sound, level, surroundings):
    sound = filtered(highpass(np.pad(sound, MARGIN, surroundings), 30), lambda f: np.interp(f, TOP_OF_BAND, (1, 0)))
    for _ in range(2):  # limiting costs some loudness, which the second round gives back
        sound = limited(sound * decibels(level - loudness(sound[MARGIN:-MARGIN])))
    return sound[MARGIN:-MARGIN]


def mastered_loop(sound):
    return mastered(sound, MUSIC_LOUDNESS, "wrap")


def mastered_effect(sound, level=EFFECT_LOUDNESS):
    sound = fitted(after(LEAD_IN, faded(sound, attack=0.001)), duration(sound))
    return faded(mastered(sound, level, "constant"))
