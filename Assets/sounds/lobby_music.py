"""The lobby and the menu pages: an easy, swinging tune in C major that can play for a long time."""

from synth import drums
from synth.instruments import bell, chip_lead, electric_piano, pad, pluck, round_bass
from synth.mp3 import write_loop
from synth.sequencer import Song

C, DM, EM, E7 = "C2 G3 B3 D4 E4", "D2 A3 C4 E4 F4", "E2 G3 B3 D4 G4", "E2 G#3 B3 D4 E4"
F, GSUS, G7, AM = "F1 A3 C4 E4 G4", "G1 A3 C4 D4 F4", "G1 G3 B3 D4 F4", "A1 G3 C4 E4 G4"
CHORDS = (C, AM, F, GSUS, C, AM, DM, G7,
          F, G7, EM, AM, F, E7, AM, GSUS)
VERSE, BRIDGE = range(8), range(8, 16)

VERSE_TUNE = """
    .   .   E5  -   G5  -   .   E5  -   -   D5  -   C5  -   D5  -   |
    E5  -   -   -   -   -   C5  -   A4  -   -   -   .   .   .   .   |
    .   .   A4  -   C5  -   .   E5  -   -   G5  -   E5  -   C5  -   |
    D5  -   -   -   -   -   -   -   .   .   .   .   .   .   .   .   |
    .   .   E5  -   G5  -   .   E5  -   -   D5  -   C5  -   G5  -   |
    A5  -   -   -   -   -   G5  -   E5  -   -   -   .   .   C5  D5  |
    F5  -   -   E5  -   -   D5  -   A4  -   -   -   C5  -   E5  -   |
    D5  -   -   -   -   -   B4  -   G4  -   -   -   .   .   .   ."""
BRIDGE_TUNE = """
    A5  -   -   G5  -   -   A5  -   C6  -   -   -   A5  -   G5  -   |
    B5  -   -   -   -   -   G5  -   D5  -   -   -   E5  -   F5  -   |
    G5  -   -   E5  -   -   G5  -   B5  -   -   -   G5  -   D5  -   |
    E5  -   -   -   -   -   -   -   .   .   C5  -   E5  -   G5  -   |
    A5  -   -   G5  -   -   A5  -   C6  -   -   -   E6  -   C6  -   |
    B5  -   -   -   -   -   G#5 -   E5  -   -   -   D6  -   B5  -   |
    C6  -   -   B5  -   -   A5  -   E5  -   -   -   G5  -   E5  -   |
    D5  -   -   -   -   -   -   -   .   .   A4  -   C5  -   D5  -"""


def compose():
    song = Song(tempo=104, chords=CHORDS, swing=0.2)
    song.add(song.drum(drums.kick(drive=1.1), "X......oX.x.....|X......oX....o.."), -5)
    song.add(song.drum(drums.snare(0.025), "....X.......X...|....X....o..X..o"), -10, reverb=0.45)
    song.add(song.drum(drums.closed_hat(), "x.xox.x.x.xox.xo"), -18)
    song.add(song.drum(drums.open_hat(), "..............X.", bars=range(1, 16, 2)), -20)
    song.add(song.figure(round_bass, "0 - - - . . . 0 0 - 8 . . 0 - . | 0 - - - . . . 0 0 - . . 8 . 0 ."), -3)
    song.add(song.figure(electric_piano, "* - - - - . * - - - . . . * - ."), -5, reverb=0.45)
    song.add(song.figure(pad, "* - - - - - - - - - - - - - - -", BRIDGE), -12, reverb=0.6)
    song.add(song.figure(pluck, "1 . 3 4 . 2 4 . 1 . 3 4 . 2 3 .", BRIDGE, octave=1), -13, echo=0.3)
    song.add(song.melody(chip_lead, VERSE_TUNE, VERSE), -3, reverb=0.4, echo=0.25)
    song.add(song.melody(chip_lead, BRIDGE_TUNE, BRIDGE, octave=-1), -7, reverb=0.4)
    song.add(song.melody(bell, BRIDGE_TUNE, BRIDGE), -5, reverb=0.6, echo=0.25)
    return song.mixdown()


def build(out):
    write_loop(out / "sound/bg/lap-video-game-electroni_16bit 44hz MONO.mp3", compose())
