"""A pilot in a racing helmet, seen from the front: the face of everyone without a photo."""

from paint.canvas import Canvas, across, linear, radial, upward
from paint.palette import BLUE, CYAN, ICE, INK, MIST, NAVY, SKY, SLATE, STEEL, WHITE, alpha, darker, lighter, mix
from paint.panels import hatch
from paint.shapes import both_sides, disc, path, placed

SHELL = path("M 0 100 C 54 100 84 62 84 10 C 84 -30 74 -58 52 -80 C 36 -96 20 -102 0 -102 "
             "C -20 -102 -36 -96 -52 -80 C -74 -58 -84 -30 -84 10 C -84 62 -54 100 0 100 Z")
VISOR = path("M 0 34 C 26 34 52 40 68 44 C 76 20 74 -6 62 -26 C 44 -36 22 -38 0 -48 "
             "C -22 -38 -44 -36 -62 -26 C -74 -6 -76 20 -68 44 C -52 40 -26 34 0 34 Z")
SHOULDERS = path("M -44 -70 L -52 -108 C -90 -122 -154 -126 -168 -220 "
                 "L 168 -220 C 154 -126 90 -122 52 -108 L 44 -70 Z")


def _suit(canvas, colour):
    canvas.fill(SHOULDERS, upward(-200, -90, INK, SLATE))
    with canvas.inside(SHOULDERS):
        canvas.fill(both_sides(path("M 84 -110 L 108 -110 79 -220 57 -220 Z")), upward(-200, -110, NAVY, colour))
        canvas.stroke(path("M -54 -108 C -30 -142 30 -142 54 -108 M 0 -134 L 0 -220"), alpha(MIST, 0.6), 3)
        canvas.stroke(SHOULDERS, alpha(CYAN, 0.5), 4)
        canvas.glow(placed(SHELL, 0, -16), alpha(INK, 0.8), 8)


def _shell(canvas, colour):
    ears = both_sides(path("R 74 -30 20 58 9"))
    canvas.fill(ears, upward(-30, 28, INK, STEEL))
    canvas.stroke(both_sides(path("M 89 -14 L 89 12")), CYAN, 3)
    canvas.fill(SHELL, radial(-30, 56, 175, WHITE, (0.35, ICE), (0.7, MIST), SLATE))
    with canvas.inside(SHELL):
        crest = path("M -20 104 L 20 104 13 44 -13 44 Z")
        canvas.fill(crest, across(-20, 20, lighter(colour, 0.3), darker(colour, 0.25)))
        canvas.fill(both_sides(path("M 27 100 L 33 98 24 48 20 47 Z M 42 82 L 56 72 50 58 38 60 Z")), NAVY)
        canvas.fill(both_sides(path("M 84 -28 L 44 -52 36 -96 84 -96 Z")), alpha(darker(colour, 0.15), 0.9))
        canvas.fill(path("M 0 -60 L 27 -53 21 -90 0 -96 -21 -90 -27 -53 Z"), upward(-96, -53, INK, SLATE))
        canvas.stroke(both_sides(path("M 0 -70 L 16 -66 M 0 -79 L 14 -75 M 0 -88 L 12 -84")), STEEL, 2.5)
        canvas.glow(SHELL, alpha(NAVY, 0.55), 6, 9)
        canvas.stroke(SHELL, across(20, 84, alpha(CYAN, 0), lighter(CYAN, 0.5)), 5)


def _visor(canvas):
    canvas.stroke(VISOR, INK, 9)
    canvas.fill(VISOR, upward(-48, 44, CYAN, (0.3, darker(BLUE, 0.3)), (0.65, NAVY), INK))
    with canvas.inside(VISOR):
        canvas.light(0, -34, 80, alpha(lighter(CYAN, 0.4), 0.6), 0.3)
        canvas.fill(path("M -52 -44 L -14 44 -36 44 -74 -44 Z M -44 -44 L -6 44 0 44 -38 -44 Z"),
                    upward(-44, 44, alpha(WHITE, 0), alpha(WHITE, 0.4)))
        canvas.stroke(path("M 20 25 C 36 26 50 29 61 32 C 65 20 65 8 63 -2"), alpha(WHITE, 0.55), 2.5)
    canvas.stroke(VISOR, alpha(lighter(CYAN, 0.3), 0.8), 1.5)


def helmet(canvas, x, y, height, colour=BLUE):
    """Draws the pilot's head, `height` high, with the shoulders below it."""
    with canvas.at(x, y, height / 200):
        _suit(canvas, colour)
        _shell(canvas, colour)
        _visor(canvas)


def portrait(size, head=0.54, colour=BLUE):
    """A square photo of the pilot, whose head takes the given share of its height."""
    canvas = Canvas(size, size, centred=True)
    canvas.wash(linear((-size / 2, size / 2), (size / 2, -size / 2), mix(SKY, colour, 0.3), mix(NAVY, colour, 0.2)))
    hatch(canvas, canvas.whole, alpha(WHITE, 0.03), size // 5)
    canvas.light(0, 0, size * 0.56, alpha(CYAN, 0.5))
    canvas.stroke(disc(0, 0, size * head * 0.7), alpha(CYAN, 0.3), size / 160)
    helmet(canvas, 0, 0, size * head, colour)
    return canvas
