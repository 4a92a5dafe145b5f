"""The card that announces a finisher: silver-blue wings, or golden laurels for the champion."""

from paint.backdrops import SHAKEN_SCREEN, celebration
from paint.canvas import Canvas, across, write
from paint.lettering import headline
from paint.ornaments import laurels, wings
from paint.palette import AMBER, BLUE, CYAN, GOLD, ICE, NAVY, SLATE, WHITE, alpha, darker, mix
from paint.panels import metal_ring, panel, stripes
from paint.shapes import chequers, disc, slanted

PHOTO_RADIUS = 222


def photo_mask():
    canvas = Canvas(2 * PHOTO_RADIUS, 2 * PHOTO_RADIUS, centred=True)
    canvas.fill(disc(0, 0, PHOTO_RADIUS), NAVY)
    return canvas


def photo_light():
    canvas = Canvas(560, 560, centred=True)
    canvas.glow(disc(0, 0, PHOTO_RADIUS), alpha(WHITE, 0.6), 12, 16)
    canvas.fill(disc(0, 0, PHOTO_RADIUS + 4), NAVY)  # a light rim would show the steps of the clipped edge
    return canvas


def photo_backing(champion):
    canvas = Canvas(960, 700, centred=True)
    colour = GOLD if champion else CYAN
    canvas.light(0, 0, 350, alpha(colour, 0.7))
    if champion:
        laurels(canvas, 296, GOLD, first=-44, last=58)
    else:
        wings(canvas, 150, 470, CYAN, feathers=4)
    metal_ring(canvas, PHOTO_RADIUS, PHOTO_RADIUS + 28, colour)
    return canvas


def word_frame():
    canvas = Canvas(900, 130, centred=True)
    shape = slanted(-445, -60, 890, 120)
    panel(canvas, shape, ICE, darker(NAVY, 0.3))
    with canvas.inside(shape):
        ends = across(-445, 445, alpha(WHITE, 0.6), (0.17, alpha(WHITE, 0)), (0.83, alpha(WHITE, 0)), alpha(WHITE, 0.6))
        canvas.fill(chequers(-445, -60, 28, 4, 30), ends)
    return canvas


def word(words, colour, halo):
    canvas = Canvas(760, 130, centred=True)
    headline(canvas, words, 0, 2, 112, colour, halo=halo)
    return canvas


def name_frame():
    canvas = Canvas(520, 80)
    panel(canvas, slanted(4, 4, 512, 72))
    stripes(canvas, 22, 14, 52, CYAN, 7)
    return canvas


def build(out):
    write(out, "racing", {
        "bg_racing_finish.jpg": celebration(SHAKEN_SCREEN, mix(SLATE, BLUE, 0.3), CYAN),
        "bg_racing_champion.jpg": celebration(SHAKEN_SCREEN, darker(AMBER, 0.66), GOLD),
        "racing_finish_photo_mask.png": photo_mask(),
        "racing_finish_photo_light.png": photo_light(),
        "racing_finish_photo_bg.png": photo_backing(champion=False),
        "racing_champion_photo_bg.png": photo_backing(champion=True),
        "racing_finish_frame.png": word_frame(),
        "racing_finish_txt_finish.png": word("FINISH", ICE, CYAN),
        "racing_champion_txt_champion.png": word("CHAMPION", GOLD, AMBER),
        "racing_finish_name_frame.png": name_frame(),
    })
