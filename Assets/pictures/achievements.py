"""The thirty achievement medals in two sizes, their rings, and the furniture of the achievement page."""

from typing import NamedTuple

from paint.canvas import Canvas, across, metal, radial, write
from paint.helmet import helmet
from paint.icons import ICONS, icon
from paint.lettering import HEAVY, centred
from paint.ornaments import laurels, wings
from paint.palette import (AMBER, BLUE, CYAN, GOLD, GRADES, GREEN, INK, MIST, NAVY, RED, SKY, SLATE, STEEL, VIOLET,
                           WHITE, alpha, darker, lighter, mix)
from paint.panels import dial, hatch, metal_ring, panel, rule
from paint.shapes import around, box, clipped_box, disc, placed, polar, polygon, sector, star, union

RADIUS = 100  # of a medal as it is drawn
SMALL, LARGE = (225, 95), (480, 205)  # the side of the picture and the radius of the medal in it
EMBLEM_Y = 22


class Series(NamedTuple):
    """Four medals, one of each grade, that differ in their number."""

    name: str
    numbers: tuple
    unit: str
    symbol: str
    enamel: tuple
    ornament: object


def clock_face(canvas, colour, number):
    """A dial lit as far as the minutes go towards the ten hours of the last medal."""
    with canvas.at(0, EMBLEM_Y):
        dial(canvas, 51, 7, 30, alpha(colour, 0.5), 1.5)
        canvas.fill(sector(51, 58, 90 - 360 * number / 600, 90), alpha(colour, 0.85))


def wreath(canvas, colour, _number):
    with canvas.at(0, 10):
        laurels(canvas, 66, colour, first=-20, last=46, pairs=5)


def winged(canvas, colour, _number):
    with canvas.at(0, EMBLEM_Y - 6, 0.4):
        wings(canvas, 100, 210, colour, feathers=4)


def laps(canvas, colour, _number):
    """One arrow for each of the three laps."""
    arrow = union(sector(53, 58, 0, 92), placed(polygon((47, 0), (64, 0), (55.5, 16)), turn=91))
    canvas.fill(placed(around(arrow, 3, start=-4), 0, EMBLEM_Y), colour)


def countdown(canvas, colour, minutes):
    """The six minutes of a battle, of which those allowed are lit."""
    for minute in range(6):
        piece = placed(sector(48, 58, 176 - 36 * minute, 206 - 36 * minute), 0, EMBLEM_Y)
        canvas.fill(piece, colour if minute < minutes else alpha(INK, 0.6))


def squadron(canvas, colour, players):
    for index in range(players):
        angle = 90 + (index - (players - 1) / 2) * (27 if players > 2 else 150)
        icon(canvas, "drone", *polar(0, 8, 68, angle), 25, lighter(colour, 0.3), turn=angle - 90)


HOURS, COUNTS = (60, 180, 300, 600), (10, 25, 50, 100)
SERIES = (Series("race_{}_mins", HOURS, "MIN", "stopwatch", BLUE, clock_face),
          Series("racing_champion_{}", COUNTS, "WINS", "trophy", VIOLET, wreath),
          Series("all_racing_lap_{}", COUNTS, "RACES", "flag", darker(GREEN, 0.25), laps),
          Series("battle_{}_mins", HOURS, "MIN", "target", mix(RED, AMBER, 0.35), clock_face),
          Series("finish_{}_mins", (6, 5, 4, 3), "MIN", "bolt", mix(BLUE, VIOLET, 0.45), countdown),
          Series("battle_win_{}", COUNTS, "WINS", "shield", RED, winged),
          Series("{}_players", (2, 4, 6, 8), "PILOTS", "people", SKY, squadron))


def enamel(colour):
    """A blank medal, with the canvas scaled so that it has the radius RADIUS."""
    side, radius = LARGE
    canvas = Canvas(side, side, centred=True)
    canvas.context.scale(radius / RADIUS, radius / RADIUS)
    disc(0, 0, RADIUS)(canvas.context)
    canvas.context.clip()
    canvas.wash(radial(0, EMBLEM_Y, 120, darker(colour, 0.2), (0.55, darker(colour, 0.58)), darker(colour, 0.85)))
    with canvas.at(0, EMBLEM_Y):
        canvas.fill(around(sector(0, 130, 0, 9), 20), radial(0, 0, 120, alpha(WHITE, 0.13), alpha(WHITE, 0)))
    return canvas


def emblem(canvas, symbol, colour, size=70):
    canvas.glow(placed(union(*ICONS[symbol]), 1, EMBLEM_Y - 3, size / 100), alpha(INK, 0.9), 2.5, 9)
    icon(canvas, symbol, 0, EMBLEM_Y, size, metal(lighter(colour, 0.25), -55, 50), weight=1.15)


def ribbon(canvas, words, colour, stars):
    band = box(-RADIUS, -66, 2 * RADIUS, 36)
    canvas.glow(band, INK, 3)
    canvas.fill(band, metal(colour, -66, -30))
    canvas.fill(centred(words, 0, -48, 31, HEAVY), INK)
    for index in range(stars):
        canvas.fill(star(18 * (index - (stars - 1) / 2), -80, 8), lighter(colour, 0.3))


def series_medal(series, grade):
    number, colour = series.numbers[grade], list(GRADES.values())[grade]
    canvas = enamel(series.enamel)
    series.ornament(canvas, colour, number)
    emblem(canvas, series.symbol, colour)
    ribbon(canvas, f"{number} {series.unit}", colour, grade + 1)
    return canvas


def new_profile_medal():
    canvas = enamel(CYAN)
    helmet(canvas, 0, 30, 96)
    ribbon(canvas, "ROOKIE", CYAN, 1)
    return canvas


def get_all_medal():
    canvas = enamel(AMBER)
    wreath(canvas, GOLD, 0)
    emblem(canvas, "crown", GOLD, 80)
    ribbon(canvas, "LEGEND", GOLD, 5)
    return canvas


def locked_medal():
    canvas = enamel(SLATE)
    icon(canvas, "lock", 0, 2, 78, metal(darker(STEEL, 0.1), -50, 70))
    return canvas


def shrunk(medal):
    canvas = Canvas(SMALL[0], SMALL[0], centred=True)
    canvas.paste(medal, scale=SMALL[1] / LARGE[1])
    return canvas


def ring(side, radius, colour):
    """The progress ring of a grade, or with no colour the dark track under it."""
    canvas = Canvas(side, side, centred=True)
    inner, outer = radius - 1, radius * 1.12
    if colour:
        canvas.glow(disc(0, 0, (inner + outer) / 2), alpha(colour, 0.8), radius / 45, outer - inner)
    metal_ring(canvas, inner, outer, colour or darker(SLATE, 0.35))
    return canvas


def medal_backing():
    canvas = Canvas(640, 640, centred=True)
    canvas.light(0, 0, 320, lighter(CYAN, 0.4))
    canvas.fill(disc(0, 0, 258), alpha(NAVY, 0.92))
    canvas.stroke(disc(0, 0, 258), CYAN, 2)
    dial(canvas, 240, 9, 100, alpha(MIST, 0.7))
    return canvas


def side_frame():
    """The band that slides in on the left of the medal and points at it."""
    canvas = Canvas(1000, 480)

    def arrowhead(tail, tip):
        return polygon((tail, 90), (tip - 70, 90), (tip, 240), (tip - 70, 390), (tail, 390), (tail + 70, 240))

    band = arrowhead(-100, 900)
    panel(canvas, band, body=alpha(NAVY, 0.85))
    hatch(canvas, band, across(300, 900, alpha(CYAN, 0), alpha(CYAN, 0.2)), 50)
    for tail, tip, opacity in ((850, 948, 0.9), (896, 980, 0.6), (928, 1000, 0.4)):
        canvas.fill(arrowhead(tail, tip), alpha(lighter(CYAN, 0.3), opacity))
    return canvas


def title_frame():
    canvas = Canvas(900, 240)
    panel(canvas, clipped_box(6, 14, 888, 216, 50))
    rule(canvas, 100, 800, 137, alpha(CYAN, 0.7))
    return canvas


def build(out):
    medals = {series.name.format(number): series_medal(series, grade)
              for series in SERIES for grade, number in enumerate(series.numbers)}
    medals |= {"new_profile": new_profile_medal(), "get_all": get_all_medal()}
    small = {f"achievement_icon_{name}.png": shrunk(medal) for name, medal in medals.items()}
    large = {f"achievement_icon_{name}_l.png": medal for name, medal in medals.items()}
    small["achievement_not_achieved.png"] = shrunk(locked_medal())
    for name, colour in (GRADES | {"dim": None}).items():
        small[f"frame_achievement_icon_{name}.png"] = ring(*SMALL, colour)
        large[f"achievement_detail_frame_{name}.png"] = ring(*LARGE, colour)
    write(out, "profile", small, indexed=True)
    write(out, "achievement_detail", large, indexed=True)

    left = side_frame()
    write(out, "achievement_detail", {
        "achievement_detail_icon_frame.png": medal_backing(), "achievement_detail_title_frame2.png": title_frame(),
        "achievement_detail_icon_frame_l.png": left, "achievement_detail_icon_frame_r.png": left.flipped()})
