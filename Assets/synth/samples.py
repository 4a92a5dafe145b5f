"""A sound is a mono array of floats at RATE. These helpers measure, place and join sounds."""

import numpy as np

RATE = 44100


def count(seconds):
    return round(seconds * RATE)


def duration(sound):
    return len(sound) / RATE


def timeline(seconds):
    """The time of every sample."""
    return np.arange(count(seconds)) / RATE


def decibels(level):
    """The gain that changes a sound by `level` dB."""
    return 10 ** (level / 20)


def normalised(sound):
    return sound / np.abs(sound).max()


def fitted(sound, seconds):
    """The sound cut, or filled up with silence, to this length."""
    length = count(seconds)
    return np.pad(sound[:length], (0, max(0, length - len(sound))))


def after(seconds, sound):
    return np.pad(sound, (count(seconds), 0))


def mix(*sounds):
    """The sum of sounds of any lengths."""
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def looped(sound, seconds):
    """A loop of this length: whatever rings on past its end is heard at its start."""
    length = count(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)
