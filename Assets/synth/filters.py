"""Filters and distortion. A cutoff is one frequency, or one for every sample to make a sweep."""

import numpy as np
from numpy.fft import irfft, rfft, rfftfreq

from synth.samples import RATE, count

FRAME = 512
OVERLAP = 4


def fast_size(length):
    """A size of at least `length` at which the Fourier transform is quick."""
    unit = 1 << max(0, length.bit_length() - 4)
    return next(factor * unit for factor in (8, 9, 10, 12, 15, 16) if factor * unit >= length)


def filtered(sound, response):
    """The sound with every frequency scaled by `response(hertz)`."""
    size = fast_size(len(sound) + count(0.1))
    return irfft(rfft(sound, size) * response(rfftfreq(size, 1 / RATE)), size)[:len(sound)]


def swept(sound, cutoff, response):
    """Filters short overlapping frames, each at the cutoff of its moment."""
    hop = FRAME // OVERLAP
    window = np.hanning(FRAME + 1)[:-1]
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(sound, FRAME), FRAME)[::hop]
    cutoffs = np.interp(np.arange(len(frames)) * hop - FRAME / 2, np.arange(len(cutoff)), cutoff)
    gains = np.abs(response(1j * rfftfreq(FRAME, 1 / RATE) / cutoffs[:, None]))
    pieces = (irfft(rfft(frames * window) * gains) * window).reshape(-1, OVERLAP, hop)
    joined = sum(np.roll(pieces[:, part], part, axis=0) for part in range(OVERLAP)).ravel()
    return joined[FRAME:FRAME + len(sound)] * hop / np.sum(window ** 2)


def two_pole(sound, cutoff, resonance, numerator):
    def response(s):
        return numerator(s) / (s * s + s / resonance + 1)

    if np.ndim(cutoff):
        return swept(sound, cutoff, response)
    return filtered(sound, lambda hertz: response(1j * hertz / cutoff))


def lowpass(sound, cutoff, resonance=0.707):
    return two_pole(sound, cutoff, resonance, lambda s: 1)


def highpass(sound, cutoff, resonance=0.707):
    return two_pole(sound, cutoff, resonance, lambda s: s * s)


def bandpass(sound, centre, resonance=1.0):
    return two_pole(sound, centre, resonance, lambda s: s / resonance)


def overdriven(sound, drive):
    return np.tanh(drive * sound) / np.tanh(drive)
