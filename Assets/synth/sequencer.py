"""Turns written parts into a loop.

A bar has sixteen steps. A melody has a word for each step: a note ("F#4"), "-" to hold the note before it, or "."
to rest; "|" ends a bar. A figure is written the same way but follows the song's chords: "0" is the bar's bass note,
"8" its octave, "1" to "4" are the notes of the chord, and "*" is all of them. A drum pattern has a letter for each
step: "X" hard, "x" medium, "o" soft, "." nothing.
"""

from functools import cache

import numpy as np

from synth.mastering import loudness
from synth.oscillators import pitch
from synth.samples import count, decibels, looped, mix, timeline
from synth.space import echo, reverb

STEPS = 16
STROKES = {"X": 1.0, "x": 0.7, "o": 0.35}


def bars_of(text, split):
    bars = [split(bar) for bar in text.split("|")]
    for bar in bars:
        if len(bar) != STEPS:
            raise ValueError(f"{len(bar)} steps in the bar '{' '.join(bar)}'")
    return bars


def notes_of(words):
    """Yields the first step, the length in steps, and the word of every note."""
    starts = [step for step, word in enumerate(words) if word != "-"]
    for start, end in zip(starts, starts[1:] + [len(words)]):
        if words[start] != ".":
            yield start, end - start, words[start]


def chord_pitches(chord, word):
    bass, *upper = map(pitch, chord.split())
    if word == "*":
        return upper
    return [2 * bass] if word == "8" else [[bass, *upper][int(word)]]


@cache
def played(instrument, hertz, seconds):
    return instrument(hertz, seconds)


class Song:
    """`chords` has an entry for each bar: the bass note, then the chord. `swing` delays every second step."""

    def __init__(self, tempo, chords, swing=0.0):
        self.chords, self.swing = chords, swing
        self.step = 60 / tempo / 4
        self.bar = STEPS * self.step
        self.seconds = len(chords) * self.bar
        self.dry, self.to_reverb, self.to_echo = np.zeros((3, count(self.seconds)))
        self.after_beat = np.interp(timeline(self.seconds) / (4 * self.step) % 1, (0, 0.6, 0.97, 1), (1, 0, 0, 1))

    def melody(self, instrument, text, bars=None, octave=0):
        return self._notes(instrument, text, bars, lambda bar, word: [pitch(word) * 2 ** octave])

    def figure(self, instrument, text, bars=None, octave=0):
        def pitches(bar, word):
            return [hertz * 2 ** octave for hertz in chord_pitches(self.chords[bar], word)]

        return self._notes(instrument, text, bars, pitches)

    def drum(self, sound, pattern, bars=None):
        letters = self._repeated(bars_of(pattern, str.strip), bars)
        return self._track((step, STROKES[letter] * sound) for step, letter in enumerate(letters) if letter != ".")

    def add(self, track, level, reverb=0.0, echo=0.0, pump=0.0):
        """Mixes a track in at a loudness of `level`. `pump` makes it give way to the kick on every beat."""
        track = track * (1 - pump * self.after_beat)
        track *= decibels(level - loudness(track))
        self.dry += track
        self.to_reverb += reverb * track
        self.to_echo += echo * track

    def mixdown(self, hall=1.8):
        echoes = echo(self.to_echo, 3 * self.step)
        return looped(mix(self.dry, echoes, reverb(mix(self.to_reverb, 0.5 * echoes), hall)), self.seconds)

    def _repeated(self, written, bars):
        """The steps of the whole song: the written bars in turn in each of `bars`, and rests in the others."""
        steps = ["."] * (STEPS * len(self.chords))
        for turn, bar in enumerate(bars or range(len(self.chords))):
            steps[bar * STEPS:(bar + 1) * STEPS] = written[turn % len(written)]
        return steps

    def _notes(self, instrument, text, bars, pitches):
        notes = notes_of(self._repeated(bars_of(text, str.split), bars))
        return self._track((start, played(instrument, hertz, length * self.step))
                           for start, length, word in notes for hertz in pitches(start // STEPS, word))

    def _track(self, events):
        track = np.zeros(len(self.dry))
        for step, sound in events:
            start = count((step + self.swing * (step % 2)) * self.step)
            within, beyond = np.split(sound, [len(track) - start])
            track[start:start + len(within)] += within
            track[:len(beyond)] += beyond
        return track
