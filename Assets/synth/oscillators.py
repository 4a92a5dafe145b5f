"""Raw waves. Each takes its frequency sample by sample, so any of them can glide or waver."""

import numpy as np

from synth.samples import RATE, count, timeline

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch(note):
    """The frequency of a note such as "A4", "F#2" or "Bb3"."""
    above_c4 = SEMITONES[note[0]] + ACCIDENTALS[note[1:-1]] + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((above_c4 - SEMITONES["A"]) / 12)


def steady(hertz, seconds):
    return np.full(count(seconds), float(hertz))


def glide(*points):
    """A frequency that moves through (seconds, hertz) points, evenly to the ear."""
    times, frequencies = zip(*points)
    return np.exp(np.interp(timeline(times[-1]), times, np.log(frequencies)))


def vibrato(hertz, seconds, cents=18):
    """A held note that starts straight and begins to waver, as a player's does."""
    time = timeline(seconds)
    depth = cents * np.clip((time - 0.12) / 0.25, 0, 1)
    return hertz * 2 ** (depth * np.sin(2 * np.pi * 5.6 * time) / 1200)


def cycles(frequency):
    return (np.cumsum(frequency) - frequency) / RATE


def sine(frequency, modulation=0):
    """A sine; another wave as `modulation`, in radians, bends it into bells and keys."""
    return np.sin(2 * np.pi * cycles(frequency) + modulation)


def saw(frequency, phase=0.5):
    """A sawtooth whose jump is rounded over two samples, which keeps high notes from aliasing."""
    position, step = (cycles(frequency) + phase) % 1, frequency / RATE
    just_after, just_before = np.maximum(0, 1 - position / step), np.maximum(0, 1 - (1 - position) / step)
    return 2 * position - 1 + just_after ** 2 - just_before ** 2


def pulse(frequency, width=0.5):
    return saw(frequency, 0) - saw(frequency, width)


def saw_stack(frequency, voices, cents):
    """Several sawtooths, spread by `cents` to either side of the frequency."""
    detunings = np.linspace(-cents, cents, voices)
    waves = (saw(frequency * 2 ** (detuning / 1200), 0.382 * voice ** 2) for voice, detuning in enumerate(detunings))
    return sum(waves) / np.sqrt(voices)


def noise(seconds, seed):
    """White noise, the same on every run."""
    return np.random.default_rng(seed).uniform(-1, 1, count(seconds))
