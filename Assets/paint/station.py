"""The race station, a lit gate on a round base, and the phone that listens to it."""

from functools import cache

from paint.canvas import linear, radial, upward
from paint.icons import lit_icon
from paint.lettering import centred
from paint.palette import CYAN, ICE, INK, MIST, NAVY, SLATE, STEEL, WHITE, alpha, darker, lighter, mix
from paint.shapes import arc, both_sides, disc, path, placed, polygon, rounded
from paint.solids import Surface, lathe, render

# The station is laid out at this height, about the middle of its picture.
HEIGHT = 400
UNIT = 118
GATE = (0, 62)
LAMPS = ((0, -100), (-28, -127.5), (28, -127.5))
FLOOR = -172


def _gate(colour):
    shell = [(0.8, 0.13), (0.86, 0.17), (1.0, 0.13), (1.03, 0), (1.0, -0.13), (0.86, -0.17), (0.8, -0.13)]
    yield Surface(lathe(shell, 40, 200), ICE)
    yield Surface(lathe([(0.8, 0.13), (0.79, 0), (0.8, -0.13)], 8, 160), darker(colour, 0.1), lit=True)
    yield Surface(lathe([(0.79, 0.13), (0.835, 0.185)], 3, 160), lighter(colour, 0.6), lit=True)
    clamp = [(0.87, 0.16), (0.88, 0.21), (1.05, 0.18), (1.09, 0), (1.05, -0.18), (0.88, -0.21)]
    for middle, reach in ((180, 13), (90, 7), (270, 7), (0, 30)):
        yield Surface(lathe(clamp, 22, 2 * reach, (middle - reach, middle + reach)), SLATE, 0.8)


def _base(colour):
    neck = [(0.16, 0.8), (0.2, 0.66), (0.4, 0.6), (0.48, 0.34), (0.62, 0.25)]
    yield Surface(lathe(neck, 30, 100), mix(SLATE, STEEL, 0.3))
    yield Surface(lathe([(0.62, 0.25), (0.86, 0.2), (0.95, 0.1), (0.95, 0.07)], 18, 140), ICE)
    yield Surface(lathe([(0.945, 0.07), (0.945, 0.025)], 2, 140), colour, lit=True)
    yield Surface(lathe([(0.95, 0.025), (1.0, 0), (1.0, -0.08), (0.94, -0.1)], 8, 140), SLATE)


@cache
def _model(colour, zoom):
    gate = [part.turned(pitch=90).turned(-24).moved(y=GATE[1] / UNIT) for part in _gate(colour)]
    base = [part.moved(y=-1.27) for part in _base(colour)]
    return render([part.turned(pitch=7) for part in gate + base], 320 * zoom, 440 * zoom, UNIT * zoom)


def station(canvas, x, y, height, colour=CYAN):
    """Draws the station with its middle at (x, y). Its three lamps are dark."""
    zoom = 2 if height > HEIGHT else 1
    with canvas.at(x, y, height / HEIGHT):
        canvas.light(0, FLOOR, 200, alpha(colour, 0.55), 0.2)
        canvas.light(*GATE, 170, alpha(colour, 0.3))
        canvas.paste(_model(colour, zoom), scale=1 / zoom)
        plate = polygon(*LAMPS)
        canvas.stroke(plate, upward(-150, -80, STEEL, WHITE), 38)
        canvas.stroke(plate, upward(-150, -80, NAVY, INK), 33)
        canvas.fill(plate, INK)
        for spot in LAMPS:
            canvas.fill(disc(*spot, 10), radial(spot[0] - 3, spot[1] + 4, 13, MIST, (0.4, SLATE), NAVY))
            canvas.stroke(disc(*spot, 10), alpha(colour, 0.6), 1.5)


def phone(canvas, x, y, height, symbol="microphone"):
    """Draws a phone that shows an icon."""
    with canvas.at(x, y, height / 200):
        case, screen = rounded(-52, -100, 104, 200, 16), rounded(-46, -94, 92, 188, 11)
        canvas.light(0, -104, 90, alpha(INK, 0.5), 0.14)
        canvas.fill(case, INK)
        canvas.stroke(case, linear((-52, 100), (52, -100), WHITE, STEEL, ICE), 3.5)
        canvas.fill(screen, upward(-94, 94, NAVY, mix(NAVY, CYAN, 0.4)))
        with canvas.inside(screen):
            canvas.fill(polygon((-46, -20), (10, 94), (-46, 94)), alpha(WHITE, 0.09))
        canvas.fill(rounded(-14, 83, 28, 5, 2.5), INK)
        canvas.fill(rounded(-18, -87, 36, 3, 1.5), MIST)
        canvas.stroke(disc(0, 0, 36), alpha(CYAN, 0.7), 2)
        lit_icon(canvas, symbol, 0, 0, 44, CYAN)


def signal(canvas, x, y, size, waves=3):
    """Three sound waves that travel to the right, `size` across; the first `waves` of them are lit."""
    with canvas.at(x, y, size / 160):
        for index, radius in enumerate((50, 90, 130)):
            wave = arc(-72, 0, radius, -28, 28)
            if index < waves:
                canvas.glow(wave, CYAN, 4, 14)
            canvas.stroke(wave, alpha(NAVY, 0.75), 16)
            canvas.stroke(wave, lighter(CYAN, 0.55) if index < waves else STEEL, 10)
        canvas.fill(disc(-62, 0, 13), NAVY)
        canvas.fill(disc(-62, 0, 10), lighter(CYAN, 0.55))


def distance(canvas, left, right, y, colour):
    """A dimension line that gives the range of the signal."""
    middle = (left + right) / 2
    measure = both_sides(path(f"M 68 0 L {right - middle} 0 M {right - middle} -12 L {right - middle} 12"))
    canvas.stroke(placed(measure, middle, y), colour, 3)
    canvas.fill(centred("< 50 cm", middle, y, 32), colour)
