"""Line icons, each drawn within 50 of the origin."""

from paint.palette import WHITE
from paint.shapes import around, path, placed, polygon, star, union

LINE_WIDTH = 9
NOTHING = union()
PILOT = "O -10 20 19 M -44 -42 C -44 -2 24 -2 24 -42"

# Each icon is what is stroked and what is filled.
ICONS = {
    "back": (path("M -16 42 L -42 16 -16 -10 M -40 16 L 14 16 C 52 16 52 -38 14 -38 L -18 -38"), NOTHING),
    "cross": (path("M -32 -32 L 32 32 M -32 32 L 32 -32"), NOTHING),
    "tick": (path("M -40 0 L -12 -30 42 34"), NOTHING),
    "plus": (path("M -36 0 L 36 0 M 0 -36 L 0 36"), NOTHING),
    "minus": (path("M -36 0 L 36 0"), NOTHING),
    "next": (path("M -16 38 L 20 0 -16 -38"), NOTHING),
    "save": (path("M 0 44 L 0 -12 M -24 10 L 0 -14 24 10 M -42 -12 L -42 -40 42 -40 42 -12"), NOTHING),
    "sort": (path("M -34 40 L -34 -38 M -50 -22 L -34 -40 -18 -22 M 2 34 L 18 34 M 2 0 L 34 0 M 2 -34 L 50 -34"),
             NOTHING),
    "bin": (path("M -40 28 L 40 28 M -14 30 L -12 44 12 44 14 30 M -30 26 L -25 -44 25 -44 30 26 "
                 "M -9 8 L -8 -26 M 9 8 L 8 -26"), NOTHING),
    "share": (path("M 30 32 L -30 0 30 -32"), path("O 30 32 17 O -30 0 17 O 30 -32 17")),
    "home": (path("M -48 2 L 0 44 48 2 M -33 10 L -33 -40 -11 -40 -11 -10 11 -10 11 -40 33 -40 33 10"), NOTHING),
    "pilot": (placed(path(PILOT), 10), NOTHING),
    "new pilot": (path(PILOT + " M 26 14 L 56 14 M 41 -1 L 41 29"), NOTHING),
    "people": (path("O -16 18 17 M -48 -38 C -48 0 16 0 16 -38 A 18 20 15 -80 100 M 24 -11 C 42 -12 50 -24 50 -38"),
               NOTHING),
    "pencil": (path("M -42 -42 L -35 -13 22 44 44 22 -13 -35 Z M 9 29 L 29 9"), NOTHING),
    "chart": (path("M -46 -42 L 46 -42"), path("R -39 -30 20 34 3 R -10 -30 20 74 3 R 19 -30 20 52 3")),
    "camera": (path("M -48 -34 L -48 26 -24 26 -15 40 15 40 24 26 48 26 48 -34 Z O 0 -2 17"), NOTHING),
    "album": (path("R -48 -38 96 76 8"), path("M -38 -28 L -14 8 4 -14 16 -2 38 -28 Z O 22 16 9")),
    "play": (path("R -48 -36 96 72 6"), polygon((-14, -20), (22, 0), (-14, 20))),
    "help": (path("M -22 20 C -22 50 24 50 24 21 C 24 4 0 4 0 -14"), path("O 0 -37 8")),
    "info": (path("M -14 12 L 2 12 2 -38 M -16 -38 L 20 -38"), path("O 0 37 9")),
    "gear": (path("O 0 0 31 O 0 0 9"), around(polygon((30, -11), (48, -7), (48, 7), (30, 11)), 8)),
    "microphone": (path("A 0 2 32 180 360 M 0 -30 L 0 -46 M -18 -46 L 18 -46"), path("R -17 -14 34 64 17")),
    "board": (NOTHING, path("R -46 6 92 34 4 R -46 -40 42 38 4 R 4 -40 42 38 4")),
    "list": (path("M -18 30 L 44 30 M -18 0 L 44 0 M -18 -30 L 44 -30"), path("O -40 30 8 O -40 0 8 O -40 -30 8")),
    "stop": (path("O 0 0 44"), path("R -18 -18 36 36 4")),
    "again": (path("A 0 0 38 50 350"), polygon((18, -10), (56, -14), (41, 18))),
    "barred": (path("O 0 0 44 M -30 30 L 30 -30"), NOTHING),
    "warning": (path("M 0 44 L 48 -38 -48 -38 Z M 0 14 L 0 -8"), path("O 0 -23 6")),
    "stopwatch": (path("O 0 -6 38 M -12 46 L 12 46 M 0 44 L 0 34 M 29 23 L 37 31 M 0 -6 L 15 13"), path("O 0 -6 8")),
    "hourglass": (path("M -34 45 L 34 45 M -34 -45 L 34 -45 M -26 44 C -26 10 -6 10 -6 0 C -6 -10 -26 -10 -26 -44 "
                       "M 26 44 C 26 10 6 10 6 0 C 6 -10 26 -10 26 -44"),
                  path("M -18 -42 L 0 -18 18 -42 Z M -18 22 L 0 0 18 22 Z")),
    "trophy": (path("M -28 34 L -47 34 C -47 10 -36 2 -20 0 M 28 34 L 47 34 C 47 10 36 2 20 0 M 0 -10 L 0 -34"),
               path("M -31 48 L 31 48 C 31 8 20 -16 0 -16 C -20 -16 -31 8 -31 48 Z "
                    "M -26 -48 L 26 -48 19 -31 -19 -31 Z")),
    "flag": (path("M -40 -48 L -40 44 46 44 46 -14 -40 -14"),
             path("M -40 44 L -18 44 -18 -14 4 -14 4 44 25 44 25 -14 46 -14 46 15 -40 15 Z")),
    "target": (union(path("O 0 0 35"), around(path("M 22 0 L 48 0"), 4)), path("O 0 0 9")),
    "shield": (path("M 0 47 C 14 38 26 35 40 35 C 42 -10 28 -34 0 -48 C -28 -34 -42 -10 -40 35 C -26 35 -14 38 0 47 Z"),
               star(0, 3, 25)),
    "bolt": (NOTHING, polygon((14, 52), (-32, -8), (-4, -8), (-14, -52), (32, 12), (4, 12))),
    "crown": (path("M -36 -38 L 36 -38"),
              path("M -38 -26 L -48 24 -20 2 0 38 20 2 48 24 38 -26 Z O -48 27 7 O 0 41 7 O 48 27 7")),
    "drone": (around(path("O 27 27 18 M 0 0 L 26 26"), 4), path("R -11 -18 22 36 10")),
    "lock": (path("M -21 4 L -21 20 C -21 50 21 50 21 20 L 21 4"),
             path("R -36 -44 72 52 8 M -5 -32 L -5 -8 5 -8 5 -32 Z")),
}


def icon(canvas, name, x, y, size, paint=WHITE, weight=1, turn=0):
    """Draws an icon `size` across. A gradient is laid over the icon's own coordinates."""
    strokes, fills = ICONS[name]
    with canvas.at(x, y, size / 100, turn):
        canvas.stroke(strokes, paint, LINE_WIDTH * weight)
        canvas.fill(fills, paint)


def lit_icon(canvas, name, x, y, size, colour, paint=WHITE):
    """An icon with a glow of the colour behind it."""
    canvas.glow(placed(union(*ICONS[name]), x, y, size / 100), colour, size * 0.09, size * 0.11)
    icon(canvas, name, x, y, size, paint)
