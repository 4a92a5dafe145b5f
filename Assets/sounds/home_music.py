"""The home menu: bright, bouncing dance music in D major."""

from synth import drums
from synth.instruments import bell, bright_lead, pad, rubber_bass, stab
from synth.mp3 import write_loop
from synth.sequencer import Song

D, EM, FSM = "D2 A3 D4 F#4", "E2 G3 B3 E4", "F#1 A3 C#4 F#4"
G, A, BM = "G1 B3 D4 G4", "A1 A3 C#4 E4", "B1 B3 D4 F#4"
CHORDS = (D, A, BM, G, D, A, G, A,
          G, A, FSM, BM, EM, FSM, G, A)
CHORUS = range(8, 16)

TUNE = """
    F#5 -   .   A5  -   .   F#5 .   E5  .   D5  -   .   .   A4  .   |
    E5  -   .   A5  -   .   E5  .   D5  .   C#5 -   .   .   A4  .   |
    D5  -   .   F#5 -   .   B5  -   -   .   A5  .   F#5 .   D5  .   |
    E5  -   .   D5  -   .   B4  -   -   -   .   .   D5  .   E5  .   |
    F#5 -   .   A5  -   .   F#5 .   E5  .   D5  -   .   .   A4  .   |
    E5  -   .   A5  -   .   E5  .   F#5 .   A5  -   .   .   A5  .   |
    B5  -   .   A5  -   .   G5  .   F#5 .   G5  -   .   .   D5  .   |
    E5  -   -   -   -   -   .   .   A4  .   C#5 .   E5  .   A5  .   |
    B5  -   -   -   -   .   A5  .   B5  -   .   D6  -   .   B5  .   |
    A5  -   -   -   -   .   E5  .   E5  -   .   F#5 -   .   G5  .   |
    A5  -   -   -   -   .   F#5 .   A5  -   .   C#6 -   .   A5  .   |
    F#5 -   -   -   -   .   D5  .   D5  -   .   E5  -   .   F#5 .   |
    G5  -   .   F#5 -   .   E5  -   -   .   B4  .   E5  .   G5  .   |
    A5  -   .   F#5 -   .   E5  -   -   .   C#5 .   F#5 .   A5  .   |
    B5  -   .   A5  -   .   G5  -   -   .   B5  .   D6  -   -   .   |
    C#6 -   -   -   -   .   A5  -   -   .   G5  .   E5  -   .   ."""


def compose():
    song = Song(tempo=126, chords=CHORDS, swing=0.1)
    song.add(song.drum(drums.kick(), "X...X...X...X..."), -3)
    song.add(song.drum(drums.clap(), "....X.......X...|....X.......X..o"), -9, reverb=0.4)
    song.add(song.drum(drums.closed_hat(), "xo.oxo.oxo.oxo.x"), -18)
    song.add(song.drum(drums.open_hat(), "..X...X...X...X."), -15)
    song.add(song.drum(drums.snare(), "........o.oxoxxX", bars=(7, 15)), -11, reverb=0.3)
    song.add(song.drum(drums.crash(), "X...............", bars=(0, 8)), -14)
    song.add(song.figure(rubber_bass, "0 . 8 - . 0 8 . 0 . 8 - . 0 8 0"), -3, pump=0.35)
    song.add(song.figure(stab, ". . * . . * . . . . * . . * . *"), -7, reverb=0.4)
    song.add(song.figure(pad, "* - - - - - - - - - - - - - - -", CHORUS), -9, reverb=0.5, pump=0.7)
    song.add(song.melody(bright_lead, TUNE), -2, reverb=0.35, echo=0.22)
    song.add(song.figure(bell, "3 . 2 . 1 . 2 3 . 2 . 1 3 . 2 .", CHORUS, octave=2), -14, reverb=0.6)
    return song.mixdown()


def build(out):
    write_loop(out / "sound/bg/bouncy-electronic-loop-driving_16bit 44hz MONO.mp3", compose())
