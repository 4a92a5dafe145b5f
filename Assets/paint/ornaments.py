"""Wreaths and wings that frame a round picture about the origin."""

from paint.canvas import across, linear
from paint.palette import INK, alpha, darker, lighter
from paint.shapes import arc, path, polar, polygon

LEAF = path("M 0 0 C 24 24 22 62 0 100 C -22 62 -24 24 0 0 Z")


def _leaf(canvas, colour):
    canvas.stroke(LEAF, alpha(INK, 0.7), 5)
    canvas.fill(LEAF, across(-18, 18, lighter(colour, 0.6), (0.5, colour), (0.5, darker(colour, 0.3)), colour))


def laurels(canvas, radius, colour, first=-58, last=50, pairs=9):
    """Two branches that climb a circle between the given angles."""
    for mirrored in (False, True):
        with canvas.at(mirrored=mirrored):
            canvas.stroke(arc(0, 0, radius, first - 8, last), darker(colour, 0.3), radius / 50)
            for index in reversed(range(pairs)):
                angle = first + (last - first) * index / (pairs - 1)
                for splay in (-38, 26) if index < pairs - 1 else (2,):
                    with canvas.at(*polar(0, 0, radius, angle), radius / 290 * (1 - 0.03 * index), angle + splay):
                        _leaf(canvas, colour)


def wings(canvas, root, span, colour, feathers=5):
    """Swept blades on both sides, from `root` out to `span`."""
    pitch = (span - root) * 0.24
    for mirrored in (False, True):
        with canvas.at(mirrored=mirrored):
            for index in range(feathers):
                y, tip = pitch * (1.3 - index), span - index * pitch * 0.62
                lift = pitch * (1.3 - 0.22 * index)
                blade = polygon((root, y), (tip, y + lift), (tip - pitch * 0.7, y + lift - pitch * 0.9),
                                (root, y - pitch * 0.8))
                canvas.stroke(blade, alpha(INK, 0.6), 5)
                canvas.fill(blade, linear((root, y - pitch), (tip, y + lift), darker(colour, 0.7), colour,
                                          lighter(colour, 0.75)))
