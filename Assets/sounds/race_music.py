"""The race: a rolling bass and whirling arpeggios in A minor, under a tune that keeps climbing."""

from synth import drums
from synth.instruments import growl_bass, pad, pluck, wide_lead
from synth.mp3 import write_loop
from synth.sequencer import Song

AM, C, DM = "A1 A3 C4 E4 A4", "C2 G3 C4 E4 G4", "D2 A3 D4 F4 A4"
E, F, G = "E2 G#3 B3 E4 G#4", "F1 A3 C4 F4 A4", "G1 G3 B3 D4 G4"
CHORDS = (AM, AM, F, G, AM, AM, DM, E,
          F, G, AM, C, F, G, E, E)
CLIMB = range(8, 16)

TUNE = """
    A4  -   -   E5  -   -   A4  -   B4  -   C5  -   -   -   B4  -   |
    A4  -   -   -   -   -   -   -   .   .   E4  -   A4  -   B4  -   |
    C5  -   -   F5  -   -   C5  -   D5  -   E5  -   -   -   C5  -   |
    D5  -   -   -   -   -   B4  -   -   -   G4  -   -   -   .   .   |
    A4  -   -   E5  -   -   A4  -   B4  -   C5  -   -   -   D5  -   |
    E5  -   -   -   -   -   -   -   .   .   E5  -   G5  -   E5  -   |
    F5  -   -   E5  -   -   D5  -   -   -   A4  -   D5  -   F5  -   |
    E5  -   -   -   -   -   -   -   B4  -   -   -   E5  -   G#5 -   |
    A5  -   -   -   -   -   F5  -   -   -   C5  -   F5  -   A5  -   |
    B5  -   -   -   -   -   G5  -   -   -   D5  -   G5  -   B5  -   |
    C6  -   -   B5  -   -   A5  -   -   -   E5  -   A5  -   B5  -   |
    G5  -   -   -   -   -   E5  -   -   -   -   -   E5  -   G5  -   |
    A5  -   -   -   -   -   C6  -   -   -   A5  -   C6  -   -   -   |
    D6  -   -   -   -   -   B5  -   -   -   G5  -   D6  -   -   -   |
    E6  -   -   -   -   -   -   -   -   -   -   -   D6  -   C6  -   |
    B5  -   -   -   -   -   G#5 -   -   -   E5  -   -   -   .   ."""


def compose():
    song = Song(tempo=142, chords=CHORDS)
    song.add(song.drum(drums.kick(drive=2), "X...X...X...X..."), -4)
    song.add(song.drum(drums.closed_hat(), "ooXoooXoooXoooXx"), -16)
    song.add(song.drum(drums.open_hat(), "..X...X...X...X.", CLIMB), -16)
    song.add(song.drum(drums.clap(), "....X.......X...", range(4, 16)), -11, reverb=0.5)
    song.add(song.drum(drums.snare(0.03), "o.o.o.o.ooxxxxXX", bars=(7, 15)), -10, reverb=0.4)
    song.add(song.drum(drums.riser(2 * song.bar), "X...............", bars=(6, 14)), -14, reverb=0.5)
    song.add(song.drum(drums.crash(), "X...............", bars=(0, 8, 12)), -14)
    song.add(song.figure(growl_bass, ". 0 0 0 . 0 8 0 . 0 0 0 . 0 8 0"), -3.5, pump=0.3)
    song.add(song.figure(pluck, "1 3 4 1 3 4 2 3 1 3 4 1 3 4 3 2", octave=1), -8, reverb=0.3, echo=0.35)
    song.add(song.figure(pad, "* - - - - - - - - - - - - - - -"), -8, reverb=0.5, pump=0.75)
    song.add(song.melody(wide_lead, TUNE), -2.5, reverb=0.5, echo=0.25, pump=0.2)
    return song.mixdown(hall=2.2)


def build(out):
    write_loop(out / "sound/bg/dynamo-no-rhythm-synth_16bit 44hz MONO.mp3", compose())
