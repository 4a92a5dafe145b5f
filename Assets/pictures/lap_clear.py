"""The pop-ups after a lap: green for overtaking, red for falling behind."""

from paint.backdrops import SHAKEN_SCREEN, sky, speed_lines, vignette
from paint.canvas import Canvas, across, upward, write
from paint.icons import icon
from paint.lettering import headline
from paint.palette import BLUE, CYAN, GREEN, ICE, INK, NAVY, PODIUM, RED, WHITE, alpha, darker, lighter, mix
from paint.panels import flare, hatch, lit_panel, panel, rule
from paint.shapes import clipped_box, disc, slanted, stripe

PLACES = ("1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th")
# Title, colour, and the name and angle of the arrow.
CHANGES = {"overtake": ("OVERTAKE", GREEN, "up", 90), "fall_behind": ("FALL BEHIND", RED, "down", 270)}
# The bottom of the name frame stays clear, since the total time reaches up into it.
NAME_FOOT = 27


def backdrop():
    canvas = sky(SHAKEN_SCREEN, INK, mix(NAVY, BLUE, 0.1), INK)
    canvas.light(0, 60, 900, alpha(CYAN, 0.3), 0.5)
    speed_lines(canvas, alpha(lighter(CYAN, 0.3), 0.22))
    vignette(canvas, alpha(INK, 0.7))
    return canvas


def title_band(word, colour):
    canvas = Canvas(1850, 330)
    band = slanted(-200, 50, 2040, 266)
    panel(canvas, band, colour, mix(darker(NAVY, 0.3), colour, 0.1), glow=0.6, edge=4)
    hatch(canvas, band, across(300, 1000, alpha(colour, 0.3), alpha(colour, 0)), 60)
    with canvas.inside(band):
        canvas.fill(stripe(1380, 50, 400, 266), across(1380, 1850, alpha(colour, 0.3), alpha(colour, 0.05)))
        flare(canvas, 900, 314, 420, alpha(colour, 0.8))
    rule(canvas, 640, 1400, 140, colour)
    headline(canvas, word, 1024, 222, 128, colour)
    return canvas


def rank_badge(place):
    canvas = Canvas(440, 380)
    colour, halo = PODIUM.get(place, ICE), PODIUM.get(place, CYAN)
    headline(canvas, place[0], 164, 192, 350, colour, halo=halo)
    headline(canvas, place[1:].upper(), 350, 268, 96, colour, halo=halo)
    return canvas


def direction_frame(colour):
    canvas = Canvas(140, 140)
    lit_panel(canvas, disc(82.5, 70, 51), colour)
    return canvas


def direction_arrow(turn):
    canvas = Canvas(70, 90, centred=True)
    for y in (-12, 12):
        icon(canvas, "next", 0, y, 66, WHITE, weight=1.7, turn=turn)
    return canvas


def photo_mask():
    canvas = Canvas(487, 274)
    canvas.fill(slanted(0, 0, 487, 274), upward(0, 274, INK, NAVY))
    return canvas


def name_frame():
    canvas = Canvas(720, 200)
    panel(canvas, slanted(13, NAME_FOOT, 707, 200 - NAME_FOOT), glow=0, edge=3)
    canvas.fill(stripe(13, NAME_FOOT, 12, 200 - NAME_FOOT), CYAN)
    return canvas


def name_ornament():
    canvas = Canvas(190, 200)
    for x, thickness, opacity in ((0, 34, 0.9), (46, 20, 0.6), (78, 10, 0.35)):
        shade = upward(0, 200, alpha(BLUE, opacity), alpha(CYAN, opacity))
        canvas.fill(stripe(x + 13, NAME_FOOT, thickness, 200 - NAME_FOOT), shade)
    return canvas


def time_badge(colour):
    canvas = Canvas(268, 120)
    panel(canvas, clipped_box(0, 28, 268, 72, 24), lighter(colour, 0.2), darker(colour, 0.52), glow=0, edge=3)
    return canvas


def build(out):
    pictures = {"photo_mask": photo_mask(), "name_frame": name_frame(), "name_frame_2": name_ornament()}
    pictures |= {f"ranking_{place[0]}": rank_badge(place) for place in PLACES}
    for change, (word, colour, direction, turn) in CHANGES.items():
        pictures |= {f"tit_{change}": title_band(word, colour), f"time_{change}": time_badge(colour),
                     direction: direction_arrow(turn), f"{direction}_frame": direction_frame(colour)}
    write(out, "lap_clear", {f"lap_clear_{name}.png": canvas for name, canvas in pictures.items()})
    write(out, "lap_clear", {"bg_lap_clear.jpg": backdrop()})
