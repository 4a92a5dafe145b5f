"""The sounds of the battle: hits on the station, its two warnings, and the loss."""

import numpy as np

from synth.envelopes import contour, faded, struck, throb
from synth.filters import bandpass, lowpass, overdriven
from synth.gestures import chord, clang, explosion
from synth.instruments import power_chord, wide_lead
from synth.mp3 import write_effect, write_loop
from synth.oscillators import glide, noise, pulse, saw, saw_stack, sine, steady
from synth.samples import after, looped, mix, normalised
from synth.space import echo, in_hall, reverb

WARNING_SECONDS = 2.0  # the attack message blinks five times in this time, and the hurry-up mask four times


def hit():
    """A laser bolt strikes armour."""
    beam = glide((0, 3600), (0.07, 700), (0.3, 130))
    bolt = struck(sine(beam, 2 * sine(0.5 * beam)), 0.06)
    impact = mix(0.8 * explosion(0.7, seed=60), 0.6 * clang(0.9, 415))
    return in_hall(mix(0.6 * bolt, after(0.03, impact)), 0.4, ends_at=1.1)


def shield_break():
    """A level falls with a blast, and the next one powers up. It is heard together with the hit."""
    surge = glide((0, 82), (0.7, 330), (1.3, 330))
    charge = lowpass(saw_stack(surge, 3, 20) + saw(1.5 * surge), 9 * surge, 2.5) * (1 - 0.5 * throb(1.3, times=16))
    swell = normalised(charge) * contour((0, 0), (0.7, 1), (1.3, 0))
    blast = after(0.06, mix(explosion(1.8, seed=62), 0.5 * clang(1.6, 156)))
    return in_hall(mix(blast, after(0.4, 0.6 * swell)), 0.6, ends_at=2.2)


def ringing_round(sound, amount):
    return looped(mix(sound, amount * reverb(sound, 1.0)), WARNING_SECONDS)


def attack_flutter():
    """The station's weapon pulses. Every frequency fits the loop a whole number of times."""
    swell = throb(WARNING_SECONDS, times=5)
    core = steady(82.5, WARNING_SECONDS)
    hum = saw(core) + saw(core + 0.5, phase=0.2) + pulse(3 * core, 0.3)
    field = lowpass(np.tile(hum, 3), np.tile(300 + 2300 * swell ** 2, 3), 4).reshape(3, -1)[1]
    warble = sine(660 + 330 * swell, 1.5 * sine(2 * core)) * throb(WARNING_SECONDS, times=50)
    return ringing_round(normalised(field) * (0.35 + 0.65 * swell) + 0.3 * warble * swell, 0.4)


def alarm():
    """Four rising whoops."""
    rise = glide((0, 494), (0.26, 988), (0.38, 1047))
    whoop = faded(lowpass(pulse(rise, 0.4) + 0.5 * saw(0.503 * rise), 2800, 1.4), attack=0.015, release=0.06)
    return ringing_round(mix(*(after(turn * WARNING_SECONDS / 4, whoop) for turn in range(4))), 0.6)


def defeat():
    """Three falling notes that come down on a dark chord."""
    steps = chord(wide_lead, "B4 Bb4 A4", 0.15, spacing=0.18)
    last = mix(chord(wide_lead, "E3 G3 Bb3 E4", 1.2), 0.5 * chord(power_chord, "E2", 1.2))
    whole = mix(0.5 * explosion(0.8, seed=64), 0.8 * steps, after(0.54, struck(last, 0.35)))
    return in_hall(whole, 0.6, ends_at=2.0)


def power_failure():
    """A breaker trips, sparks fly, and the generator winds down."""
    seconds = 1.6
    speed = glide((0, 240), (0.12, 225), (0.8, 70), (seconds, 22))
    generator = lowpass(saw_stack(speed, 3, 14), 14 * speed, 2.5) + 0.35 * sine(8 * speed)
    winding = overdriven(normalised(generator), 2) * contour((0, 0), (0.01, 1), (0.9, 0.6), (seconds, 0))
    breaker = mix(clang(0.25, 233), struck(bandpass(noise(0.1, seed=66), 2500), 0.012))
    spark = struck(bandpass(noise(0.07, seed=67), 5000) * saw(steady(120, 0.07)), 0.02)
    return in_hall(mix(0.6 * winding, 0.7 * breaker, 1.5 * echo(spark, 0.11)), 0.35, ends_at=1.8)


def build(out):
    write_effect(out / "sound/Station Hit A.mp3", hit())
    write_effect(out / "sound/Station Hit B.mp3", shield_break())
    write_effect(out / "sound/StationLose_16 bit 44hz MONO.mp3", defeat())
    folder = out / "sound/short-soundeffect"
    write_effect(folder / "FAST POWER FAILURE_16bit 44 hz MONO.mp3", power_failure())
    write_loop(folder / "PULSATING SPACEFLUTTER_16bit 44hz MONO.mp3", attack_flutter())
    write_loop(folder / "OUTER SPACE ALARM AALIBRARY_16bit 44hz MONO.mp3", alarm())
