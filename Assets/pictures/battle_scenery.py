"""The battle's backdrops, its full-screen flashes and its announcements."""

from paint.backdrops import arena, celebration, vignette
from paint.canvas import Canvas, across, linear, write
from paint.icons import lit_icon
from paint.lettering import headline
from paint.palette import (AMBER, BLUE, CYAN, GOLD, ICE, INK, MIST, NAVY, RED, SLATE, VIOLET, WHITE, alpha, darker,
                           lighter, mix)
from paint.panels import hatch, panel, stripes
from paint.shapes import disc, hexagon, honeycomb, line, slanted

SCREEN = (1864, 1052)  # with room for the shake of a hit
# The tone and the light of the hall in each phase.
HALLS = {"battle_bg_normal.png": (mix(NAVY, BLUE, 0.12), CYAN),
         "battle_bg_hurry_up.png": (darker(AMBER, 0.8), AMBER),
         "battle_bg_final_hit.png": (darker(RED, 0.76), RED),
         "battle_bg_game_over.png": (darker(SLATE, 0.66), darker(MIST, 0.55)),
         "attack-bg.jpg": (darker(VIOLET, 0.74), VIOLET)}
FLASHES = {"battle_mask_hit_v02.png": alpha(RED, 0.95), "battle_mask_hit.png": alpha(mix(RED, AMBER, 0.45), 0.7),
           "attack-glow.png": alpha(VIOLET, 0.8)}
# The size of the picture and of its letters, their colour and their halo.
WORDS = {"readyfight_1": ("READY", (620, 140), 130, ICE, CYAN),
         "readyfight_2": ("FIGHT!", (880, 220), 200, AMBER, RED),
         "gameover": ("GAME OVER", (1000, 200), 164, RED, RED),
         "gameend": ("GAME END", (1000, 220), 176, ICE, CYAN),
         "missionclear": ("MISSION CLEAR", (1240, 220), 156, GOLD, AMBER),
         "finalhit": ("FINAL HIT", (300, 64), 52, lighter(RED, 0.5), RED)}


def flash(colour):
    canvas = Canvas(*SCREEN, centred=True)
    vignette(canvas, colour, clear=0.3)
    return canvas


def announcement(words, size, letters, colour, halo):
    canvas = Canvas(*size, centred=True)
    canvas.light(0, 0, size[0] / 2, alpha(halo, 0.45), size[1] / size[0])
    headline(canvas, words, 0, 2, letters, colour, halo=halo)
    return canvas


def alert(canvas, words, y, colour):
    """A band with warning stripes and signs, centred across the canvas."""
    band = slanted(-380, y - 39, 760, 78)
    panel(canvas, band, colour, darker(colour, 0.82), glow=0.7)
    clear = alpha(colour, 0)
    hatch(canvas, band, across(-380, 380, colour, (0.13, clear), (0.87, clear), colour))
    for x in (-256, 256):
        lit_icon(canvas, "warning", x, y, 44, colour)
    headline(canvas, words, 0, y + 1, 60, lighter(colour, 0.6), halo=colour)


def hurry_up():
    canvas = Canvas(780, 96, centred=True)
    alert(canvas, "HURRY UP!", 0, AMBER)
    return canvas


def attack_message():
    """Centred on the screen like the target, which it leaves in view below it."""
    canvas = Canvas(780, 660, centred=True)
    alert(canvas, "ATTACK MODE", 280, VIOLET)
    return canvas


def corner_pattern():
    canvas = Canvas(330, 260)
    for x, y in honeycomb(8, 8, 26):
        canvas.fill(hexagon(x, y, 22), alpha(CYAN, 0.22))
    canvas.fade(linear((0, 260), (130, 90), WHITE, alpha(WHITE, 0)))
    bracket = line((26, 60), (26, 170), (56, 234), (250, 234))
    canvas.glow(bracket, alpha(CYAN, 0.6), 3, 4)
    canvas.stroke(bracket, lighter(CYAN, 0.4), 2.5)
    canvas.fill(disc(26, 56, 5), INK)
    canvas.stroke(disc(26, 56, 5), CYAN, 2)
    stripes(canvas, 258, 226, 16, CYAN, 12)
    return canvas


def build(out):
    pattern = corner_pattern()
    pictures = {"battle_bg_mission_clear.png": celebration(SCREEN, mix(NAVY, BLUE, 0.25), mix(CYAN, BLUE, 0.3)),
                "battle_hurry_up.png": hurry_up(), "attack-msg.png": attack_message(),
                "battle_pattren_l.png": pattern, "battle_pattren_r.png": pattern.flipped()}
    pictures |= {name: arena(SCREEN, *colours) for name, colours in HALLS.items()}
    pictures |= {f"battle_text_{name}.png": announcement(*style) for name, style in WORDS.items()}
    write(out, "battle", pictures)
    write(out, "battle", {name: flash(colour) for name, colour in FLASHES.items()}, indexed=True)
