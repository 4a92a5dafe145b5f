"""Pitched instruments. Each plays one note, given its frequency and how long it is held."""

from synth.envelopes import contour, decay, faded, struck
from synth.filters import bandpass, highpass, lowpass, overdriven
from synth.oscillators import pulse, saw, saw_stack, sine, steady, vibrato
from synth.samples import duration


def closing(wave, start, end, half_life, resonance=1.2):
    """The wave through a filter that closes from one cutoff to another, as a plucked string dulls."""
    return lowpass(wave, end + (start - end) * decay(duration(wave), half_life), resonance)


def rubber_bass(hertz, seconds):
    note = steady(hertz, 0.9 * seconds)
    return faded(0.7 * closing(pulse(note, 0.4), 2400, 380, 0.025, 2) + 0.5 * sine(note))


def round_bass(hertz, seconds):
    note = steady(hertz, seconds)
    wave = sine(note, sine(note) * (0.9 + 1.8 * decay(seconds, 0.07)) + 0.4 * sine(3 * note))
    return faded(highpass(wave, 35) * decay(seconds, 0.7), release=0.04)


def growl_bass(hertz, seconds):
    note = steady(hertz, 0.92 * seconds)
    return faded(overdriven(closing(saw(note), 2800, 420, 0.03, 1.8) + 0.6 * sine(note), 1.8), release=0.012)


def pad(hertz, seconds):
    return faded(lowpass(saw_stack(steady(hertz, seconds + 0.35), 3, 11), 1900), attack=0.2, release=0.45)


def stab(hertz, seconds):
    return struck(closing(saw_stack(steady(hertz, seconds + 0.1), 3, 13), 6500, 1100, 0.04), 0.11)


def pluck(hertz, seconds):
    return struck(closing(pulse(steady(hertz, seconds + 0.12), 0.3), 6000, 900, 0.025, 1.6), 0.07)


def electric_piano(hertz, seconds):
    seconds += 0.15
    note = steady(hertz, seconds)
    tine = 0.25 * sine(7 * note) * decay(seconds, 0.04)
    return struck(sine(note, 1.5 * sine(note) * decay(seconds, 0.35) + tine), 0.55)


def bell(hertz, seconds):
    seconds += 0.6
    note = steady(hertz, seconds)
    return struck(sine(note, 1.1 * sine(3 * note) * decay(seconds, 0.07)), 0.16)


def chip_lead(hertz, seconds):
    seconds += 0.03
    wave = lowpass(pulse(vibrato(hertz, seconds), 0.25), 3400)
    return faded(wave * (0.55 + 0.45 * decay(seconds, 0.12)), attack=0.006, release=0.06)


def bright_lead(hertz, seconds):
    seconds += 0.02
    note = vibrato(hertz, seconds, cents=12)
    wave = closing(pulse(note) + 0.5 * saw(2.006 * note), 8000, 2400, 0.05)
    return faded(wave * (0.45 + 0.55 * decay(seconds, 0.08)), release=0.06)


def wide_lead(hertz, seconds):
    note = vibrato(hertz, seconds + 0.05, cents=14)
    return faded(closing(0.6 * saw_stack(note, 4, 17) + saw(note), 7500, 3600, 0.12, 0.9), attack=0.008, release=0.08)


def brass(hertz, seconds):
    """Lips start a little flat, and the tone brightens as the breath builds."""
    seconds += 0.05
    note = vibrato(hertz, seconds, cents=13) * (1 - 0.035 * decay(seconds, 0.012))
    breath = (1 - decay(seconds, 0.016)) * (0.7 + 0.3 * decay(seconds, 0.15))
    wave = lowpass(saw(note) + 0.35 * saw(1.004 * note), hertz + (1500 + 4 * hertz) * breath, 1.1)
    return faded((wave + 0.8 * bandpass(wave, 1300, 1.5)) * breath, release=0.07)


def amplified(strings, drive):
    """An overdriven amplifier, and a loudspeaker with no deep bass and no fizz."""
    distorted = overdriven(highpass(strings, 110), drive)
    return highpass(lowpass(lowpass(distorted, 3300, 1.3), 5200), 90)


def power_chord(hertz, seconds):
    """Root, fifth and octave. Short notes are damped with the palm."""
    strings = sum(saw_stack(steady(hertz * ratio, seconds), 2, 6) for ratio in (1, 1.498, 2))
    damped = seconds < 0.15
    picked = closing(strings, 2600, 260, 0.012) if damped else closing(strings, 4500, 1800, 0.1)
    return faded(amplified(picked, 7) * decay(seconds, 0.09 if damped else 1.2), release=0.015)


def lead_guitar(hertz, seconds):
    seconds += 0.02
    bend = contour((0, 0.96), (0.05, 1), (seconds, 1))
    note = vibrato(hertz, seconds, cents=35) * bend
    return faded(amplified(lowpass(saw(note), 2800) + 0.4 * sine(2 * note), 4), attack=0.004, release=0.03)
