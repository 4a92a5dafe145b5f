"""The sounds of the race's pop-ups and finish cards."""

from synth.drums import crash, riser
from synth.envelopes import contour, struck
from synth.filters import bandpass
from synth.gestures import chord, explosion, fly_by
from synth.instruments import bell, wide_lead
from synth.mp3 import write_effect
from synth.oscillators import glide, noise, saw_stack, sine
from synth.samples import after, mix, normalised
from synth.space import echo, in_hall


def spaceship():
    """A craft sweeps past as a card flies in."""
    hull = fly_by(1.8, closest=0.5, hertz=98, nearness=0.3, seed=50)
    turbine = fly_by(1.8, closest=0.55, hertz=587, nearness=0.2, seed=51)
    return in_hall(hull + 0.4 * turbine, 0.4, ends_at=2.0)


def jet_pass():
    """The boom that shakes the screen at an overtake, and the jet screaming away."""
    scream = struck(saw_stack(glide((0, 2300), (0.25, 900), (1.4, 420)), 3, 30), 0.18)
    roar = fly_by(1.5, closest=0.08, hertz=140, nearness=0.3, seed=52)
    return in_hall(mix(0.7 * explosion(1.0, seed=53), roar, 0.15 * scream), 0.4, ends_at=1.7)


def champion():
    """A rush upwards that bursts into a shining chord."""
    burst = 0.45
    lift = sine(glide((0, 196), (burst, 1568))) * contour((0, 0), (burst - 0.03, 1), (burst, 0))
    glitter = chord(bell, "C5 E5 G5 C6 D6 E6 G6 C7 D7 E7 G7", 0.1, spacing=0.055)
    wind = struck(normalised(bandpass(noise(1.6, seed=54), glide((0, 6000), (1.6, 700)), 2)), 0.25)
    shine = mix(struck(chord(wide_lead, "C3 G3 E4 G4 C5 D5", 1.8), 0.45), 0.35 * explosion(1.2, seed=55),
                0.5 * wind, 0.15 * crash(), 0.45 * glitter, 0.2 * echo(glitter, 0.21))
    whole = mix(0.8 * normalised(riser(burst)), 0.15 * lift, after(burst - 0.02, shine))
    return in_hall(whole, 0.8, ends_at=3.0)


def build(out):
    folder = out / "sound/short-soundeffect"
    write_effect(folder / "SPACESHIP FLYING_16bit 44hz MONO.mp3", spaceship())
    write_effect(folder / "SOUND EFFECTS SCI FI SPACE JET PASS16 bit 44hz MONO.mp3", jet_pass())
    write_effect(folder / "magical-power-whoosh-5_16bit 44hz MONO.mp3", champion())
