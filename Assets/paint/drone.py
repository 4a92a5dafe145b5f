"""The quadcopter: a shell with a canopy and a camera, four arms, and four rotors in lit guards."""

from functools import cache

import numpy as np

from paint.palette import CYAN, ICE, INK, SLATE, WHITE, lighter, mix, rgb
from paint.solids import Surface, hull, lathe, render

CARBON = rgb("2b3442")
ARM_LENGTH = 0.86
GUARD_RADIUS = 0.46
SPAN = 2.86  # the width of a picture that holds the model from any side


def _body(colour):
    shell = hull([(-0.72, 0, 0, 0.1), (-0.7, 0.12, 0.06, 0.1), (-0.3, 0.25, 0.16, 0.08), (0.2, 0.28, 0.17, 0.05),
                  (0.62, 0.16, 0.1, -0.02), (0.78, 0.06, 0.04, -0.05), (0.79, 0, 0, -0.05)], 150, 144)
    livery = np.tile(colour, (149, 144, 1))
    livery[:, 16:20] = livery[:, 52:56] = WHITE
    livery[:, 78:138] = CARBON
    canopy = hull([(-0.3, 0, 0, 0.2), (-0.2, 0.09, 0.06, 0.2), (0.14, 0.16, 0.13, 0.16), (0.46, 0.11, 0.08, 0.09),
                   (0.6, 0, 0, 0.06)], 100, 110, squareness=0.95)
    fin = hull([(-0.8, 0, 0, 0.42), (-0.68, 0.018, 0.11, 0.29), (-0.45, 0.025, 0.06, 0.22), (-0.25, 0, 0, 0.2)], 24, 24)
    camera = lathe([(0, -0.14), (0.1, -0.14), (0.105, 0.1), (0.07, 0.11), (0.06, 0.09)], 14, 32)
    lens = lathe([(0.062, 0.1), (0.04, 0.125), (0, 0.13)], 5, 24)
    yield Surface(shell, livery, 0.8)
    yield Surface(canopy, mix(INK, SLATE, 0.45), 1.3)
    yield Surface(fin, colour)
    yield Surface(camera, CARBON).turned(pitch=90).moved(0, -0.17, 0.52)
    yield Surface(lens, CYAN, lit=True).turned(pitch=90).moved(0, -0.17, 0.52)


def _rotor(phase):
    """A disc on which two blades trail off, as the eye sees them spin."""
    points = lathe([(0.05, 0.11), (GUARD_RADIUS - 0.05, 0.11)], 7, 96)
    trail = ((np.arange(96) + phase) % 48 / 47) ** 4
    colours = np.tile(ICE, (6, 96, 1))
    colours[..., 3] = 0.13 + 0.62 * trail
    return Surface(points, colours, 0.2)


def _limb(colour, phase):
    """One arm along z with its motor, foot, rotor and guard."""
    outer = GUARD_RADIUS + 0.035
    guard = lathe([(outer, 0.06), (outer, 0.14), (GUARD_RADIUS - 0.02, 0.155), (GUARD_RADIUS - 0.025, 0.02),
                   (outer - 0.01, 0.01), (outer, 0.06)], 20, 110)
    band = lathe([(outer - 0.002, 0.012), (outer + 0.008, 0.04)], 2, 110)
    motor = lathe([(0, -0.3), (0.035, -0.3), (0.03, -0.14), (0.095, -0.08), (0.095, 0.07), (0, 0.08)], 24, 32)
    spinner = lathe([(0.06, 0.08), (0.055, 0.15), (0, 0.19)], 8, 24)
    spoke = hull([(0.06, 0.02, 0.016, -0.03), (GUARD_RADIUS, 0.014, 0.012, 0.03)], 12, 8)
    hub = [Surface(guard, colour, 0.9), Surface(band, lighter(mix(colour, CYAN, 0.9), 0.3), lit=True),
           Surface(motor, CARBON, 0.9), Surface(spinner, ICE), _rotor(phase),
           *(Surface(spoke, CARBON).turned(yaw) for yaw in (0, 120, 240))]
    yield Surface(hull([(0.12, 0.12, 0.06, 0), (0.45, 0.06, 0.04, -0.04), (ARM_LENGTH, 0.055, 0.035, -0.05)], 26, 20),
                  CARBON)
    yield from (part.moved(z=ARM_LENGTH) for part in hub)


@cache
def drone(colour, width, yaw=-32, pitch=27, roll=9):
    """A centred picture of the drone. Without a yaw its nose points at the viewer; a positive one turns it right."""
    surfaces = list(_body(colour))
    for index, heading in enumerate((52, 128, 232, 308)):
        surfaces += (part.turned(heading) for part in _limb(colour, 17 * index))
    return render([part.turned(yaw, pitch, roll) for part in surfaces], width, round(width * 0.7), width / SPAN)
