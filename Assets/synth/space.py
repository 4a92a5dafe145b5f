"""Rooms. `reverb` and `echo` return only the reflections, which outlast the sound."""

import numpy as np
from numpy.fft import irfft, rfft

from synth.envelopes import decay, faded
from synth.filters import bandpass, fast_size
from synth.oscillators import noise
from synth.samples import after, fitted, mix

# Centre of a band, its level, and its share of the reverb time: air swallows the highs first.
ROOM_BANDS = ((450, 1.0, 1.0), (1500, 0.6, 0.8), (4500, 0.3, 0.45))


def reverb(sound, seconds):
    """A hall whose sound falls by 60 dB in `seconds`."""
    bands = (level * bandpass(noise(seconds, seed=centre), centre) * decay(seconds, share * seconds / 10)
             for centre, level, share in ROOM_BANDS)
    room = after(0.018, faded(sum(bands), attack=0.01))
    length = len(sound) + len(room)
    size = fast_size(length)
    return 0.5 * irfft(rfft(sound, size) * rfft(room / np.linalg.norm(room), size), size)[:length]


def echo(sound, seconds):
    return mix(*(after(seconds * (repeat + 1), sound * 0.4 ** repeat) for repeat in range(5)))


def in_hall(sound, amount, ends_at):
    """The sound together with its reverb, faded out so that it lasts `ends_at` seconds."""
    return faded(fitted(mix(sound, amount * reverb(sound, 1.5)), ends_at), attack=0.001, release=ends_at / 6)
