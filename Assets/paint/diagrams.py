"""The pieces that the help pictures are put together from."""

from paint.canvas import Canvas, across, upward
from paint.drone import drone
from paint.icons import lit_icon
from paint.lettering import REGULAR, caption, centred, text, wrapped
from paint.palette import CYAN, ICE, INK, NAVY, WHITE, alpha, darker, lighter
from paint.panels import dial, panel, rule
from paint.shapes import around, clipped_box, disc, line, path, placed, sector, union
from paint.station import HEIGHT, LAMPS, station


def card(width, height, stage, colour=CYAN, body=NAVY):
    """A panel whose upper part, from the height `stage`, is a lit floor for a drawing."""
    canvas = Canvas(width, height)
    shape = clipped_box(5, 5, width - 10, height - 10, 44)
    panel(canvas, shape, colour, body)
    middle, horizon = width / 2, stage + 130
    with canvas.inside(shape):
        canvas.light(middle, horizon, width * 0.6, alpha(colour, 0.22), 0.45)
        rails = (line((middle + lane * 34, horizon), (middle + lane * 110, stage)) for lane in range(-16, 17))
        sleepers = (line((0, horizon - depth), (width, horizon - depth)) for depth in (16, 32, 54, 86))
        canvas.stroke(union(*rails, *sleepers), upward(stage, horizon, alpha(colour, 0.3), alpha(colour, 0)), 1.2)
    rule(canvas, 0, width, stage, colour)
    return canvas


def points(canvas, sentences, x, y, size, colour):
    """A list of sentences that runs down from the baseline y, with the same margin on both sides."""
    for sentence in sentences:
        canvas.fill(placed(path("M 0 0 L 7 0 14 16 7 16 Z"), x, y + 1), colour)
        for words in wrapped(sentence, size, canvas.width - 2 * x - 26):
            canvas.fill(text(words, x + 26, y, size, REGULAR), WHITE)
            y -= size * 1.24
        y -= size * 0.36


def flyer(canvas, x, y, width, livery, heading=1):
    """A drone that flies to the right (heading 1) or the left (-1), with streaks behind it."""
    with canvas.at(x, y, width / 260, mirrored=heading < 0):
        for rise, reach in ((34, 170), (6, 196), (-22, 160)):
            streak = line((-reach, rise + 10), (-70, rise))
            canvas.stroke(streak, across(-reach, -70, alpha(ICE, 0), alpha(ICE, 0.7)), 3)
    canvas.paste(drone(livery, 360, heading * 40, 27, -heading * 9), x, y, width / 360)


def station_by_lamp(canvas, x, y, height, colour=CYAN):
    """Places the station so that its top lamp is at (x, y), where the page makes it blink."""
    station(canvas, x, y - LAMPS[0][1] * height / HEIGHT, height, colour)


def token(canvas, symbol, words, x, y, colour, radius=58):
    """An icon in a disc, with any words below it."""
    with canvas.at(x, y):
        panel(canvas, disc(0, 0, radius), colour, glow=0.7)
        dial(canvas, radius + 8, 5, 40, alpha(colour, 0.5))
        lit_icon(canvas, symbol, 0, 0, radius * 1.05, colour)
        caption(canvas, words, 0, -radius - 36, radius * 0.4, lighter(colour, 0.6))


def life_ring(canvas, x, y, radius, left, colour):
    """The station's twelve life points, of which `left` are lit."""
    with canvas.at(x, y, radius / 100):
        cell = sector(78, 100, 92, 118)
        canvas.fill(disc(0, 0, 106), alpha(INK, 0.7))
        canvas.fill(around(cell, 12), darker(colour, 0.72))
        canvas.fill(union(*(placed(cell, turn=30 * index) for index in range(left))), colour)
        canvas.fill(centred(str(left), 0, 12, 76), WHITE)
        caption(canvas, "LIFE", 0, -38, 24, colour)


def route(canvas, description, colour):
    """A dashed flight path."""
    with canvas.at():
        canvas.context.set_dash((12, 12))
        canvas.stroke(path(description), alpha(lighter(colour, 0.4), 0.8), 3.5)
