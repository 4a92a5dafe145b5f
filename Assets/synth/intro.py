"""The sound of the intro video: two drones pass through the gate, and the logo lands."""

from synth.drums import crash, riser
from synth.envelopes import struck
from synth.gestures import chord, clang, explosion, fly_by
from synth.instruments import bell, pad, wide_lead
from synth.mastering import MUSIC_LOUDNESS, mastered_effect
from synth.samples import after, mix, normalised
from synth.space import in_hall

SECONDS = 5.0
PASSES = ((1.0, 210), (1.8, 265))  # when each drone is closest, and the pitch of its motors
LANDING = 3.0


def intro_track():
    """The mastered track, as mono floats at 44,100 Hz."""
    drones = (fly_by(when + 1.1, when, hertz, nearness=0.13, seed=hertz) for when, hertz in PASSES)
    suspense = mix(0.2 * chord(pad, "A1 A2 E3 A3 D4", LANDING - 0.3),
                   after(LANDING - 1.0, 0.4 * normalised(riser(1.0))))
    logo = mix(0.7 * explosion(1.6, seed=30), 0.2 * clang(1.2, 294), 0.2 * crash(),
               0.9 * struck(chord(wide_lead, "D2 D3 A3 D4 F#4 A4 E5", 1.9), 0.6),
               after(0.2, 0.22 * chord(bell, "D5 F#5 A5 D6 E6 A6", 0.3, spacing=0.09)))
    track = in_hall(mix(*drones, suspense, after(LANDING, logo)), 0.5, ends_at=SECONDS)
    return mastered_effect(track, MUSIC_LOUDNESS)
