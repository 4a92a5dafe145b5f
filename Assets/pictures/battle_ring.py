"""The ring that shows the station's life, in the colour of each level, with its cradle, digits and target."""

from string import digits

from paint.canvas import Canvas, radial, upward, write
from paint.lettering import ITALIC, centred
from paint.palette import CYAN, ICE, INK, LEVELS, MIST, NAVY, SLATE, STEEL, VIOLET, WHITE, alpha, darker, lighter, mix
from paint.panels import dial
from paint.shapes import about_origin, arc, around, both_sides, disc, line, path, placed, polygon, sector, stripe, union

LIFE_POINTS = 12
INNER, OUTER = 240, 280
CELLS = around(sector(INNER, OUTER, 1.3, 360 / LIFE_POINTS - 1.3), LIFE_POINTS, start=90)
RING_HEIGHT = 511  # of the ring's middle above the bottom of the screen
FOOTING = 42  # lies below the screen, so that the cradle never floats when it is jolted upwards
# The cradle is drawn about the ring's middle.
PLINTH = path("M -430 -553 L 430 -553 430 -511 380 -446 220 -428 -220 -428 -380 -446 -430 -511 Z")
COLUMN = path("M -210 -440 L 210 -440 130 -330 -130 -330 Z")
STRUTS = both_sides(path("M 270 -446 L 336 -446 300 -240 250 -270 Z"))
ARMS = sector(332, 384, 192, 348)
CLAWS = both_sides(sector(324, 398, -22, -8))
WARNING_STRIPES = both_sides(union(*(stripe(x, -496, 11, 28) for x in range(-384, -220, 22))))
LEVEL_LAMPS = [line((x - 14, -411), (x + 14, -411)) for x in (-48, 0, 48)]
CRACKS = ("M 352 -150 L 330 -160 326 -182 304 -176", "M -160 -432 L -150 -404 -164 -392 -140 -372",
          "M 180 -505 L 192 -480 176 -466 198 -434", "M -330 -196 L -312 -186 -312 -166 -296 -160",
          "M 170 -436 L 150 -412 160 -396 128 -380 M 150 -412 L 126 -416",
          "M -190 -505 L -166 -478 -186 -462 -176 -434")


def track(colour):
    """The empty cells, around a dark face for the digits."""
    canvas = Canvas(600, 600, centred=True)
    face = radial(0, 0, 292, alpha(INK, 0.55), (0.55, alpha(INK, 0.7)), (0.8, darker(colour, 0.8)), INK)
    canvas.fill(disc(0, 0, 292), face)
    canvas.fill(CELLS, darker(colour, 0.8))
    canvas.stroke(CELLS, alpha(colour, 0.35), 1.5)
    canvas.stroke(union(disc(0, 0, 292), disc(0, 0, 229)), alpha(colour, 0.6), 2)
    dial(canvas, 214, 8, 72, alpha(colour, 0.35))
    return canvas


def life(colour):
    canvas = Canvas(600, 600, centred=True)
    canvas.glow(CELLS, alpha(colour, 0.9), 6)
    share = INNER / OUTER
    canvas.fill(CELLS, radial(0, 0, OUTER, (share, darker(colour, 0.25)), (0.95, colour), (1, lighter(colour, 0.6))))
    canvas.stroke(CELLS, lighter(colour, 0.6), 1.5)
    return canvas


def cursor(level, colour):
    """Brackets around the ring; each level has more of them."""
    canvas = Canvas(660, 660, centred=True)
    count = level + 2
    bracket = union(sector(301, 308, -75 / count, 75 / count), polygon((296, 0), (320, -13), (320, 13)))
    marks = around(bracket, count, 90)
    canvas.glow(marks, colour, 3)
    canvas.fill(marks, lighter(colour, 0.7))
    canvas.stroke(around(arc(0, 0, 304, 90 / count, 270 / count), count, 90), alpha(colour, 0.7), 1.5)
    return canvas


def plate(canvas, shape, bottom, top):
    canvas.glow(placed(shape, 0, -5), alpha(INK, 0.8), 5)
    canvas.fill(shape, upward(bottom, top, darker(NAVY, 0.4), (0.6, SLATE), mix(SLATE, STEEL, 0.7)))
    with canvas.inside(shape):
        canvas.stroke(placed(shape, 0, -2), alpha(MIST, 0.55), 2.5)
    canvas.stroke(shape, INK, 2)


def neon(canvas, shape, colour, width):
    canvas.stroke(shape, INK, width + 6)
    canvas.glow(shape, colour, 6, width + 2)
    canvas.stroke(shape, colour, width)
    canvas.stroke(shape, lighter(colour, 0.8), width * 0.35)


def cradle(level, colour):
    """The machine that holds the ring; it cracks as the levels rise."""
    canvas = Canvas(900, 588 + 2 * FOOTING)
    with canvas.at(450, FOOTING + RING_HEIGHT):
        canvas.light(0, -450, 450, alpha(colour, 0.4), 0.4)
        plate(canvas, STRUTS, -446, -200)
        plate(canvas, COLUMN, -470, -340)
        plate(canvas, ARMS, -420, -60)
        plate(canvas, CLAWS, -190, -40)
        plate(canvas, PLINTH, -520, -428)
        canvas.fill(WARNING_STRIPES, alpha(colour, 0.6))
        neon(canvas, both_sides(union(arc(0, 0, 358, -52, -28), arc(0, 0, 358, -84, -57))), colour, 8)
        neon(canvas, both_sides(line((362, -84), (358, -100))), colour, 12)
        canvas.stroke(union(*LEVEL_LAMPS), INK, 12)
        neon(canvas, union(*LEVEL_LAMPS[:level]), colour, 8)
        canvas.fill(centred(f"LEVEL {level}", 0, -472, 44, ITALIC, tracking=0.16), lighter(colour, 0.6))
        for crack in CRACKS[:3 * (level - 1)]:
            neon(canvas, path(crack), colour, 2)
    return canvas


def digit(character):
    canvas = Canvas(80 if character == "1" else 112, 180, centred=True)
    shape = about_origin(centred(character, 0, 0, 164, ITALIC))
    canvas.glow(shape, alpha(CYAN, 0.4), 3)
    canvas.stroke(shape, upward(-60, 60, MIST, WHITE), 4, sharp=True)
    canvas.fill(shape, upward(-60, 60, MIST, WHITE))
    return canvas


def percent_sign():
    canvas = Canvas(50, 56, centred=True)
    canvas.fill(about_origin(centred("%", 0, 0, 68, ITALIC)), ICE)
    return canvas


def target():
    canvas = Canvas(360, 360, centred=True)
    canvas.light(0, 0, 170, alpha(VIOLET, 0.4))
    neon(canvas, around(arc(0, 0, 140, 14, 76), 4), VIOLET, 10)
    neon(canvas, union(around(line((104, 0), (160, 0)), 4), disc(0, 0, 62)), VIOLET, 5)
    dial(canvas, 108, 10, 48, alpha(lighter(VIOLET, 0.5), 0.7))
    canvas.fill(around(polygon((18, 0), (46, -9), (46, 9)), 4), WHITE)
    canvas.fill(disc(0, 0, 5), WHITE)
    return canvas


def build(out):
    pictures = {"attack-target.png": target(), "battle_num_percentage.png": percent_sign()}
    pictures |= {f"battle_num_{character}.png": digit(character) for character in digits}
    for level, colour in LEVELS.items():
        pictures |= {f"battle_circular_lv{level}.png": life(colour), f"battle_circular_lv{level}b.png": track(colour),
                     f"battle_cursor_lv{level}.png": cursor(level, colour),
                     f"battle_base_lv{level}.png": cradle(level, colour)}
    write(out, "battle", pictures, indexed=True)
