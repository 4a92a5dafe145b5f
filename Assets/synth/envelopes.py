"""Curves between 0 and 1 that shape a sound's level or brightness."""

import numpy as np

from synth.samples import duration, timeline


def contour(*points):
    """Straight lines through (seconds, level) points."""
    times, levels = zip(*points)
    return np.interp(timeline(times[-1]), times, levels)


def decay(seconds, half_life):
    return 0.5 ** (timeline(seconds) / half_life)


def throb(seconds, times):
    """Rises from 0 to 1 and falls back, so many times."""
    return np.sin(np.pi * times * timeline(seconds) / seconds) ** 2


def faded(sound, attack=0.002, release=0.02):
    """The sound eased in and out, so that neither end clicks."""
    seconds = duration(sound)
    time = timeline(seconds)
    ramps = np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)
    return sound * ramps ** 2 * (3 - 2 * ramps)


def struck(sound, half_life):
    """The sound dying away from a sharp start."""
    return faded(sound * decay(duration(sound), half_life), attack=0.001, release=duration(sound) / 4)
