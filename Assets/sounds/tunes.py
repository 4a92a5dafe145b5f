"""The two short brass pieces: the march that plays while times are read back, and the fanfare for a won battle."""

from synth import drums
from synth.envelopes import faded
from synth.instruments import bell, brass, round_bass, stab
from synth.mastering import MUSIC_LOUDNESS
from synth.mp3 import write_effect
from synth.samples import fitted
from synth.sequencer import Song

C, F, G, AM = "C2 G3 C4 E4", "F2 A3 C4 F4", "G2 B3 D4 G4", "A2 A3 C4 E4"
A_FLAT, B_FLAT = "Ab2 Ab3 C4 Eb4", "Bb2 Bb3 D4 F4"

READ_BACK_SECONDS = 6.08  # the race starts the march again after exactly this time
MARCH = """
    A4  -   -   -   -   .   A4  A4  E5  -   -   -   -   .   C5  -   |
    F5  -   -   -   -   .   E5  -   C5  -   -   -   A4  -   C5  -   |
    G5  -   -   -   -   .   E5  -   C5  -   -   .   E5  -   G5  -   |
    D5  -   -   -   -   .   D5  E5  D5  -   -   .   B4  -   .   ."""
FANFARE = """
    G4  -   .   G4  C5  -   .   C5  E5  -   .   C5  G5  -   -   -   |
    Ab5 -   -   -   -   .   Eb5 -   Ab5 -   .   Ab5 Ab5 -   -   .   |
    Bb5 -   -   -   -   .   F5  -   Bb5 -   .   Bb5 Bb5 -   -   .   |
    C6  -   -   -   -   -   -   -   -   -   -   -   -   -   -   -"""


def march():
    chords = (AM, F, C, G)
    song = Song(tempo=60 * 4 * len(chords) / READ_BACK_SECONDS, chords=chords)
    song.add(song.drum(drums.snare(0.03), "X.oox.o.X.oox.o."), -9, reverb=0.5)
    song.add(song.drum(drums.tom(82), "X.....x.X......."), -6, reverb=0.4)
    song.add(song.figure(round_bass, "0 - - . . . 0 . 0 - - . 0 - . ."), -6)
    song.add(song.figure(stab, "* . * * * . * . * . * * * . * ."), -8, reverb=0.5)
    song.add(song.melody(brass, MARCH), 0, reverb=0.5)
    song.add(song.melody(brass, MARCH, octave=-1), -6, reverb=0.5)
    return song.mixdown(hall=1.3)


def fanfare():
    call, last = range(4), (3,)
    song = Song(tempo=270, chords=(C, A_FLAT, B_FLAT, C, C, C))  # two empty bars let the last chord ring out
    harmony = """. . . . . . . . * - . . * - - - | * - - - - - - . * - . * * - - . |
                 * - - - - - - . * - . * * - - . | * - - - - - - - - - - - - - - -"""
    song.add(song.melody(brass, FANFARE, call), 0, reverb=0.8)
    song.add(song.figure(brass, harmony, call), -2, reverb=0.8)
    song.add(song.figure(brass, "0 - - - - - - - - - - - - - - -", call), -8, reverb=0.4)
    song.add(song.drum(drums.tom(98), "X...........x...|X.......x.......|X.......o.o.x.x.|X...............", call), -7)
    song.add(song.drum(drums.crash(), "X...............", last), -10, reverb=0.4)
    song.add(song.figure(bell, "1 . 2 . 3 . 1 . 2 . 3 . . . . .", last, octave=3), -13, reverb=0.8)
    return faded(fitted(song.mixdown(hall=1.7), 4.7), release=0.4)


def build(out):
    folder = out / "sound/short-soundeffect"
    write_effect(folder / "HEROIC ADVENTURE - LOOP AALIBRARY_16bit 44hz MONO.mp3", march(), MUSIC_LOUDNESS)
    write_effect(folder / "VICTORY FANFARE 04 TRUMPET_16bit 44Hz.mp3", fanfare())
