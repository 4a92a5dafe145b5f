"""The battle: electronic hard rock in E minor. A riff with short answers, then the lead guitar takes off."""

from synth import drums
from synth.instruments import growl_bass, lead_guitar, pluck, power_chord
from synth.mp3 import write_loop
from synth.sequencer import Song

EM, G, AM = "E2 E4 G4 B4", "G2 D4 G4 B4", "A1 E4 A4 C5"
B, C, D = "B1 D#4 F#4 B4", "C2 E4 G4 C5", "D2 D4 F#4 A4"
CHORDS = (EM, EM, EM, EM, EM, EM, EM, EM,
          C, D, EM, G, C, AM, B, B)
VERSE, CHORUS = range(8), range(8, 16)
FILLS = (7, 15)

RIFF = """
    E2  -   E2  E2  G2  -   E2  E2  E2  E2  A2  -   -   E2  G2  -   |
    E2  -   E2  E2  D3  -   E2  E2  B2  -   E2  E2  Bb2 -   A2  -   |
    E2  -   E2  E2  G2  -   E2  E2  E2  E2  A2  -   -   E2  G2  -   |
    E2  -   E2  E2  C3  -   -   C3  -   -   D3  -   -   -   D2  D2"""
ANSWERS = """
    .   .   .   .   B4  -   D5  -   E5  -   -   -   -   -   D5  -   |
    E5  -   G5  -   -   -   E5  -   D5  -   B4  -   -   -   .   ."""
SOLO = """
    E5  -   -   -   -   -   G5  -   -   -   E5  -   D5  -   E5  -   |
    F#5 -   -   -   -   -   A5  -   -   -   F#5 -   E5  -   D5  -   |
    G5  -   -   F#5 -   -   E5  -   B5  -   -   -   -   -   A5  -   |
    B5  -   -   -   -   -   -   -   G5  -   A5  -   B5  -   D6  -   |
    E6  -   -   -   -   -   D6  -   -   -   B5  -   G5  -   B5  -   |
    C6  -   -   B5  -   -   A5  -   -   -   E5  -   G5  -   A5  -   |
    B5  -   -   -   -   -   -   -   -   -   -   -   A5  B5  A5  G5  |
    F#5 -   -   -   D#5 -   -   -   B4  -   -   -   -   -   .   ."""
TOM_RUN = ((190, "........XX......"), (145, "..........XxX..."), (105, ".............XXX"))


def add_drums(song):
    kick = drums.kick(drive=2.6)
    song.add(song.drum(kick, "X.xx..X.X.x...x.", VERSE) + song.drum(kick, "X.x...x.X.x...xx", CHORUS), -5)
    song.add(song.drum(drums.snare(0.055), "....X.......X..."), -5.5, reverb=0.55)
    song.add(song.drum(drums.closed_hat(), "X.x.X.x.X.x.X.xo", VERSE), -16)
    song.add(song.drum(drums.open_hat(), "X.x.X.x.X.x.X.x.", CHORUS), -14)
    song.add(song.drum(drums.crash(), "X...............", bars=(0, 4, 8, 10, 12, 14)), -12)
    song.add(sum(song.drum(drums.tom(hertz), pattern, FILLS) for hertz, pattern in TOM_RUN), -5, reverb=0.4)


def compose():
    song = Song(tempo=152, chords=CHORDS)
    add_drums(song)
    song.add(song.melody(growl_bass, RIFF, VERSE, octave=-1), -6)
    song.add(song.figure(growl_bass, "0 - 0 - 0 - 0 - 0 - 0 - 0 - 8 -", CHORUS), -5)
    song.add(song.melody(power_chord, RIFF, VERSE), -2, reverb=0.15)
    song.add(song.figure(power_chord, "8 - - - - - 8 - - - 8 8 8 - 8 8", CHORUS), -4.5, reverb=0.2)
    song.add(song.figure(pluck, "1 2 3 1 2 3 1 2 3 1 2 3 1 2 3 2", range(4, 16), octave=1), -13, echo=0.3)
    song.add(song.melody(lead_guitar, ANSWERS, bars=(2, 3, 6, 7)) + song.melody(lead_guitar, SOLO, CHORUS),
             -3, reverb=0.4, echo=0.22)
    return song.mixdown(hall=1.4)


def build(out):
    write_loop(out / "sound/bg/electronic-hard-rock_16bit 44hz MONO.mp3", compose())
