"""The slashes and arrows that fly across the backdrops. They are drawn rising; turned over, they fall."""

from paint.canvas import Canvas, upward
from paint.palette import WHITE, alpha, lighter
from paint.shapes import LEAN, box, leaning, placed, polygon, union


def _canvas(thickness, length, lean):
    canvas = Canvas(round(thickness + length * lean) + 12, length + 8, centred=True)
    return canvas, lambda shape: leaning(placed(shape, 0, -length / 2), lean)


def slash(thickness, length, colour):
    """A bar with a bright leading edge and a hairline beside it, fading at both ends."""
    canvas, lay = _canvas(thickness, length, LEAN)
    body = thickness * 0.7
    canvas.fill(lay(box(-thickness / 2, 0, body, length)), colour)
    canvas.fill(lay(union(box(-thickness / 2, 0, 2, length), box(thickness / 2 - 2, length * 0.1, 2, length * 0.7))),
                alpha(lighter(colour, 0.15), 1.2))
    canvas.fade(upward(-length / 2, length / 2, alpha(WHITE, 0), (0.7, WHITE), alpha(WHITE, 0)))
    return canvas


def arrow(thickness, length, colour, lean=LEAN):
    """Three chevrons at the head of a fading trail."""
    canvas, lay = _canvas(thickness, length, lean)
    half, drop = thickness / 2, thickness * 0.55

    def chevron(tip, depth):
        return lay(polygon((0, tip), (half, tip - drop), (half, tip - drop - depth), (0, tip - depth),
                           (-half, tip - drop - depth), (-half, tip - drop)))

    for index, opacity in enumerate((1, 0.75, 0.55)):
        head = chevron(length - index * thickness * 0.46, thickness * 0.3)
        canvas.fill(head, alpha(colour, opacity))
        canvas.stroke(head, alpha((*lighter(colour, 0.6)[:3], colour[3]), opacity), 1.5, sharp=True)
    tail = length - thickness * 1.38
    canvas.fill(chevron(tail, tail - drop), upward(drop - length / 2, tail - length / 2, alpha(colour, 0),
                                                   alpha(colour, 0.42)))
    return canvas
