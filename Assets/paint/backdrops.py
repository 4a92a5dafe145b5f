"""Full-screen scenery, and the layers it is made of. Every backdrop is a centred canvas."""

from random import Random

from paint.canvas import Canvas, across, radial, upward
from paint.palette import INK, WHITE, alpha, darker, lighter, mix
from paint.shapes import LEAN, around, box, disc, hexagon, honeycomb, line, path, placed, polygon, sector, stripe, union

SCREEN = (1824, 1024)
SHAKEN_SCREEN = (1984, 1104)  # with room for the shakes of a race
HORIZON = -170


def sky(size, top, horizon, floor):
    canvas = Canvas(*size, centred=True)
    level = 0.5 + HORIZON / canvas.height
    canvas.wash(upward(-canvas.height / 2, canvas.height / 2, (0, floor), (level, horizon), (1, top)))
    return canvas


def skyline(canvas, colour, light):
    """Rows of far towers with slanted roofs, sunk in haze and lowest in the middle, where the page is busiest."""
    random = Random(3)
    for depth, opacity in ((1.0, 0.35), (0.7, 0.55), (0.4, 0.8)):
        x = -canvas.width / 2 - 30
        while x < canvas.width / 2:
            width = random.uniform(34, 86)
            height = depth * random.uniform(0.35, 1) * (70 + 400 * (x / 900) ** 2)
            roof = random.choice((0, 1, -1)) * width * LEAN / 2
            top = HORIZON + height + abs(roof)
            tower = polygon((x, HORIZON), (x + width, HORIZON), (x + width, top + roof), (x, top - roof))
            canvas.fill(tower, upward(HORIZON, top, alpha(colour, opacity * 0.2), alpha(colour, opacity)))
            for storey in range(24, int(height) - 10, 14):
                if random.random() < 0.3:
                    canvas.fill(box(x + 8, HORIZON + storey, random.uniform(6, width - 16), 2), alpha(light, 0.3))
            x += width + random.uniform(-8, 26)


def floor_grid(canvas, colour):
    bottom, half = -canvas.height / 2, canvas.width / 2
    rails = (line((lane * 22, HORIZON), (lane * 0.62 * (HORIZON - bottom), bottom)) for lane in range(-42, 43))
    heights = (HORIZON - 4 * 1.38 ** step for step in range(18))
    sleepers = (line((-half, y), (half, y)) for y in heights)
    into_haze = upward(bottom, HORIZON, colour, (0.6, alpha(colour, 0.6)), alpha(colour, 0))
    canvas.stroke(union(*rails, *sleepers), into_haze, 1.5)


def horizon_glow(canvas, colour):
    canvas.light(0, HORIZON, 1100, alpha(colour, 0.45), 0.36)
    canvas.light(0, HORIZON, 1200, alpha(lighter(colour, 0.3), 0.4), 0.03)


def light_shafts(canvas, colour):
    """Floodlights that fall at the slant of the panels."""
    top = canvas.height / 2
    paint = upward(HORIZON, top, alpha(colour, 0), colour)
    for x, thickness in ((-1130, 150), (-900, 36), (-620, 90), (160, 200), (410, 30), (560, 110)):
        canvas.glow(stripe(x, HORIZON, thickness, top - HORIZON + 60), paint, 10)


def light_trails(canvas, *colours):
    """The lines that drones leave as they bank over the floor."""
    for index, colour in enumerate(colours):
        trail = path(f"M -1000 {-420 + 70 * index} C -300 {-420 + 40 * index} {900 - 60 * index} -330 "
                     f"{520 - 30 * index} -215 C 400 -180 200 -176 0 {HORIZON}")
        paint = across(-1000, 650, alpha(colour, 0), colour)
        canvas.glow(trail, paint, 9, 12)
        canvas.stroke(trail, paint, 2.5)


def hex_wall(canvas, colour):
    """A honeycomb above the horizon that is clear in the middle; some of its cells are lit."""
    random = Random(8)
    for x, y in honeycomb(22, 10, 56):
        x, y = x - 1018, y + HORIZON + 40
        strength = min(1, (x / 900) ** 2 + (y / 800) ** 2) * min(1, (y - HORIZON) / 200)
        canvas.stroke(hexagon(x, y, 52), alpha(colour, 0.3 * strength), 1.5)
        canvas.fill(hexagon(x, y, 47), alpha(colour, 0.26 * strength * random.random() ** 4))


def rays(canvas, colour, count=18):
    canvas.fill(around(sector(0, 1300, 0, 150 / count), count), radial(0, 0, 1100, colour, alpha(colour, 0)))


def speed_lines(canvas, colour):
    random = Random(5)
    for _ in range(70):
        x, y = random.uniform(-1200, 1000), random.uniform(-800, 500)
        length, strength = random.uniform(200, 620), random.uniform(0.1, 1)
        canvas.fill(stripe(x, y, random.choice((2, 2, 4, 10, 46)), length),
                    upward(y, y + length, alpha(colour, 0), (0.8, alpha(colour, strength)), alpha(colour, 0)))


def dust(canvas, colour, count=70):
    random = Random(11)
    for _ in range(count):
        x, y = (random.uniform(-0.5, 0.5) * span for span in (canvas.width, canvas.height))
        if random.random() < 0.25:
            canvas.light(x, y, random.uniform(10, 26), alpha(colour, 0.25))
        else:
            canvas.fill(disc(x, y, random.uniform(0.8, 2)), alpha(colour, random.uniform(0.3, 0.9)))


def confetti(canvas, *colours):
    random = Random(2)
    for _ in range(150):
        x, y = random.choice((-1, 1)) * random.triangular(330, 1000, 800), random.uniform(-550, 550)
        piece = placed(stripe(0, 0, 8, 15), x, y, random.uniform(0.5, 1.4), random.uniform(0, 360))
        canvas.fill(piece, alpha(random.choice(colours), random.uniform(0.25, 0.85)))


def vignette(canvas, colour, clear=0.45):
    """Tints the edges, leaving the given share of the way from the middle untouched."""
    with canvas.at():
        canvas.context.scale(canvas.width / 2, canvas.height / 2)
        stops = ((clear + (1 - clear) * step / 6, alpha(colour, (step / 6) ** 1.7)) for step in range(7))
        canvas.fill(box(-1, -1, 2, 2), radial(0, 0, 1.42, *stops))


def city(size, tone, light, contrast=1.0):
    """The race course: a lit floor before a far city. The less contrast, the more evenly it keeps its tone."""
    canvas = sky(size, darker(tone, 0.34 * contrast), mix(tone, light, 0.16), darker(tone, 0.4 * contrast))
    light_shafts(canvas, alpha(light, 0.13))
    skyline(canvas, alpha(darker(tone, 0.5), 0.6 * contrast), light)
    floor_grid(canvas, alpha(light, 0.24))
    horizon_glow(canvas, alpha(light, 0.6))
    dust(canvas, alpha(light, 0.6))
    vignette(canvas, alpha(darker(tone, 0.7), 0.55 * contrast))
    return canvas


def arena(size, tone, light):
    """The battle hall: a dark floor before a honeycomb wall."""
    canvas = sky(size, darker(tone, 0.65), tone, darker(tone, 0.75))
    hex_wall(canvas, light)
    floor_grid(canvas, alpha(light, 0.3))
    horizon_glow(canvas, alpha(light, 0.5))
    dust(canvas, alpha(lighter(light, 0.3), 0.6))
    vignette(canvas, alpha(INK, 0.7))
    return canvas


def celebration(size, tone, light):
    """A burst of light with confetti."""
    canvas = Canvas(*size, centred=True)
    canvas.wash(radial(0, 0, 1100, mix(tone, light, 0.5), (0.42, tone), darker(tone, 0.8)))
    rays(canvas, alpha(light, 0.26))
    confetti(canvas, light, light, WHITE)
    dust(canvas, lighter(light, 0.5))
    return canvas
