"""The tick of a button: two tiny glass notes, a fifth apart, and softer than any other effect."""

from synth.envelopes import struck
from synth.filters import bandpass
from synth.mp3 import write_effect
from synth.oscillators import noise, pitch, sine, steady
from synth.samples import after, mix


def blip(note, half_life):
    frequency = steady(pitch(note), 7 * half_life)
    return struck(sine(frequency, 0.5 * sine(2 * frequency)), half_life)


def build(out):
    touch = struck(bandpass(noise(0.012, seed=40), 4200, 1.5), 0.002)
    tick = mix(0.5 * touch, 0.8 * blip("D6", 0.009), after(0.038, blip("A6", 0.016)))
    write_effect(out / "sound/short-soundeffect/MULTIMEDIA - EVENT NOTIFICATION 08 AALIBRARY_16bit 44Hz.mp3", tick, -19)
