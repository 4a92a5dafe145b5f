"""The game's name in its own wide letters; the O is the station's gate."""

from paint.canvas import upward
from paint.palette import BLUE, CYAN, alpha, darker, lighter
from paint.shapes import leaning, path, placed, union

WIDTH, HEIGHT = 790, 100
LEAN = 0.3

V = "M 0 100 L 32 100 66 29 100 100 132 100 82 0 50 0 Z"
A = "M 0 0 L 50 100 82 100 132 0 100 0 66 71 32 0 Z M 50 0 L 66 33 82 0 Z"
N = "M 0 0 L 0 100 28 100 86 40 86 100 114 100 114 0 86 0 28 60 28 0 Z"
T = "M 0 100 L 116 100 116 76 72 76 72 0 44 0 44 76 0 76 Z"
R = ("M 0 0 L 0 100 78 100 C 122 100 124 42 86 35 L 118 0 82 0 52 34 40 34 40 57 76 57 C 90 57 90 76 76 76 "
     "L 28 76 28 0 Z")
LETTERS = union(*(placed(path(letter), x) for letter, x in ((V, 0), (A, 104), (N, 248), (T, 374), (R, 636))))
GATE = path("O 558 50 46")
GLINT = path("A 558 50 46 70 170 A 558 50 46 280 310")


def _set(shape):
    return placed(leaning(shape, LEAN), -WIDTH / 2, -HEIGHT / 2)


def logo(canvas, x, y, width, colour, outline):
    """Draws the name centred on (x, y)."""
    letters, gate = _set(LETTERS), _set(GATE)
    with canvas.at(x, y, width / WIDTH):
        canvas.glow(gate, alpha(CYAN, 0.9), 6, 28)
        canvas.glow(placed(letters, 2, -5), alpha(darker(outline, 0.7), 0.5), 4)
        canvas.stroke(letters, outline, 6)
        canvas.fill(letters, colour)
        canvas.stroke(gate, outline, 28)
        canvas.stroke(gate, upward(-60, 60, BLUE, CYAN), 23)
        canvas.stroke(_set(GLINT), lighter(CYAN, 0.85), 4)
