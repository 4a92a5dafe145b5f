"""The furniture of the pages: panels, buttons, rings, bars and lamps."""

from paint.canvas import Canvas, across, linear, radial, upward
from paint.icons import lit_icon
from paint.lettering import caption
from paint.palette import CYAN, ICE, INK, NAVY, SLATE, WHITE, alpha, darker, lighter, mix
from paint.shapes import LEAN, around, bounds, box, disc, line, placed, slanted, stripe, union

TILE = 8  # the width of a piece that repeats sideways


def panel(canvas, shape, accent=CYAN, body=NAVY, glow=0.35, edge=2):
    """Glass with a bright edge. It varies only upwards, so any part of its middle can serve as a tile."""
    _, bottom, _, top = bounds(shape)
    if glow:
        canvas.glow(shape, alpha(accent, glow), 2.5, 4)
    canvas.fill(shape, upward(bottom, top, darker(body, 0.5), body, mix(body, accent, 0.17)))
    with canvas.inside(shape):
        sheen = min(50, (top - bottom) / 2)
        canvas.fill(shape, upward(top - sheen, top, alpha(WHITE, 0), alpha(WHITE, 0.1)))
        for width in (26, 16, 9):
            canvas.stroke(shape, alpha(accent, 0.045), width)
        rim = upward(bottom, top, mix(accent, body, 0.3), lighter(accent, 0.5))
        canvas.stroke(shape, rim, 2 * edge, sharp=True)


def lit_panel(canvas, shape, colour):
    """A panel filled with its colour: the chosen one, or the one to press."""
    panel(canvas, shape, lighter(colour, 0.3), darker(colour, 0.36), glow=0.6)


def field(width, height):
    """A light panel for dark text."""
    canvas = Canvas(width, height)
    shape = slanted(2, 2, width - 4, height - 4)
    canvas.fill(shape, upward(0, height, WHITE, (0.8, ICE), darker(ICE, 0.14)))
    with canvas.inside(shape):
        canvas.fill(union(stripe(2, 2, 12, height), stripe(width - 14 - (height - 4) * LEAN, 2, 12, height)), CYAN)
    canvas.stroke(shape, NAVY, 2.5, sharp=True)
    return canvas


def stripes(canvas, x, y, height, colour, thickness=10):
    """Three leaning bars that thin out to the right."""
    for offset, share in ((0, 1), (1.6, 0.6), (2.8, 0.3)):
        canvas.fill(stripe(x + offset * thickness, y, thickness * share, height), alpha(colour, 0.4 + 0.6 * share))


def hatch(canvas, shape, paint, pitch=28):
    """Fills the shape with warning stripes."""
    left, bottom, right, top = bounds(shape)
    starts = range(int(left - (top - bottom) * LEAN), int(right), pitch)
    with canvas.inside(shape):
        canvas.fill(union(*(stripe(x, bottom, pitch / 2, top - bottom) for x in starts)), paint)


def rule(canvas, left, right, y, colour, width=2):
    """A line that fades out at both ends."""
    canvas.fill(box(left, y - width / 2, right - left, width),
                across(left, right, alpha(colour, 0), colour, colour, alpha(colour, 0)))


def flare(canvas, x, y, reach, colour):
    """A level streak of light with a white core."""
    canvas.light(x, y, reach, colour, 0.14)
    canvas.light(x, y, reach * 0.8, alpha(WHITE, colour[3]), 0.04)


def top_button(name, word, width=160, accent=CYAN):
    """One of the buttons along the top of a page."""
    canvas = Canvas(width, 100)
    panel(canvas, slanted(3, 5, width - 6, 90), accent)
    lit_icon(canvas, name, width / 2 + 5, 61, 40, alpha(accent, 0.7))
    caption(canvas, word, width / 2 - 12, 22, 18, lighter(accent, 0.7))
    return canvas


def round_button(size, name, accent=CYAN):
    canvas = Canvas(size, size, centred=True)
    lit_panel(canvas, disc(0, 0, size / 2 - 5), accent)
    lit_icon(canvas, name, 0, 0, size * 0.48, alpha(INK, 0.4))
    return canvas


def metal_ring(canvas, inner, outer, colour):
    """A bevelled band about the origin."""
    middle, width = disc(0, 0, (inner + outer) / 2), outer - inner
    shine = (lighter(colour, 0.75), colour, darker(colour, 0.3), lighter(colour, 0.5), darker(colour, 0.2))
    canvas.stroke(middle, linear((-outer * 0.6, outer), (outer * 0.6, -outer), *shine), width)
    canvas.stroke(disc(0, 0, outer - width * 0.08), lighter(colour, 0.55), width * 0.16)
    canvas.stroke(disc(0, 0, inner + width * 0.08), darker(colour, 0.5), width * 0.16)


def dial(canvas, radius, length, count, paint, width=2):
    """Tick marks about the origin."""
    canvas.stroke(around(line((0, radius), (0, radius + length)), count), paint, width, sharp=True)


def bar(full, width=600, height=24):
    """The track of a slider or a progress bar, or what fills it."""
    canvas = Canvas(width, height)
    shape = slanted(0, 1, width, height - 2)
    if full:
        canvas.fill(shape, upward(0, height, darker(CYAN, 0.3), CYAN, lighter(CYAN, 0.75)))
    else:
        canvas.fill(shape, upward(0, height, SLATE, INK))
    with canvas.inside(shape):
        canvas.fill(union(*(stripe(x, 0, 2, height) for x in range(28, width - 20, 30))), alpha(INK, 0.45))
        canvas.stroke(shape, alpha(CYAN, 0.55), 3)
    return canvas


def lamp(size, colour):
    """A lit bead with its halo."""
    canvas = Canvas(size, size, centred=True)
    radius = size * 0.3
    canvas.light(0, 0, size / 2, colour)
    canvas.glow(disc(0, 0, radius), colour, size * 0.07)
    canvas.fill(disc(0, 0, radius), radial(-radius * 0.2, radius * 0.3, radius * 1.2, WHITE, (0.5, colour), colour))
    canvas.stroke(disc(0, 0, radius), lighter(colour, 0.6), size * 0.03)
    return canvas


def chevron(width, height, turn=0):
    """An arrow button; it points right before it is turned."""
    canvas = Canvas(width, height, centred=True)
    depth, reach = min(width, height) / 2 - 13, max(width, height) / 2 - 15
    shape = placed(line((-depth, reach), (depth, 0), (-depth, -reach)), turn=turn)
    canvas.glow(shape, alpha(CYAN, 0.8), 3, 15)
    canvas.stroke(shape, NAVY, 15)
    canvas.stroke(shape, lighter(CYAN, 0.7), 9)
    return canvas
