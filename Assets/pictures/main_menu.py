"""The home menu: a red drone chases a blue one down a line of lit hoops."""

from paint.backdrops import SCREEN, dust, floor_grid, horizon_glow, light_shafts, light_trails, sky, skyline, vignette
from paint.canvas import Canvas, across, upward, write
from paint.drone import drone
from paint.icons import lit_icon
from paint.lettering import HEAVY, caption, centred, text
from paint.logo import logo
from paint.palette import BLUE, CYAN, ICE, INK, MIST, NAVY, RED, SKY, SLATE, WHITE, alpha, darker, lighter, mix
from paint.panels import dial, lit_panel, panel, stripes
from paint.shapes import arc, around, clipped_box, disc, ellipse, hexagon, path, placed, slanted, union

HAZE = lighter(SKY, 0.72)
# The nearest hoop is drawn over the red drone; with its far side clear, the drone seems to fly through it.
HOOPS = ((240, 340, 0), (170, 240, 0.4), (130, 180, 0.4), (100, 140, 0.4), (80, 115, 0.4), (65, 95, 0.4))
BUTTONS = {"help": ("help", "HELP"), "info": ("info", "INFO"), "option": ("gear", "OPTIONS"),
           "profile": ("people", "PILOTS")}
CURSORS = (union(around(path("M 16 28 L 28 28 28 16"), 4), around(path("M 0 0 L 8 0"), 4)),
           union(disc(0, 0, 20), around(path("M 13 0 L 31 0"), 4)),
           union(hexagon(0, 0, 28), hexagon(0, 0, 9)),
           union(around(arc(0, 0, 27, 15, 105), 3), disc(0, 0, 12)),
           union(around(path("M 20 -11 L 31 0 20 11"), 4), disc(0, 0, 4)))


def backdrop():
    canvas = sky(SCREEN, lighter(SKY, 0.34), lighter(ICE, 0.5), lighter(MIST, 0.3))
    canvas.light(330, 200, 900, alpha(WHITE, 0.7), 0.6)
    light_shafts(canvas, alpha(WHITE, 0.3))
    skyline(canvas, alpha(SKY, 0.5), WHITE)
    floor_grid(canvas, alpha(SKY, 0.45))
    horizon_glow(canvas, WHITE)
    light_trails(canvas, alpha(WHITE, 0.9), alpha(CYAN, 0.4), alpha(WHITE, 0.7))
    canvas.light(-310, -270, 250, alpha(SLATE, 0.26), 0.13)  # the red drone's shadow
    dust(canvas, WHITE)
    vignette(canvas, alpha(SKY, 0.3))
    return canvas


def title():
    canvas = Canvas(1000, 220, centred=True)
    logo(canvas, 0, 24, 920, upward(-50, 50, INK, NAVY, mix(SLATE, BLUE, 0.35)), WHITE)
    canvas.fill(text("DRONE RACE & BATTLE", 440, -86, 29, HEAVY, 1, tracking=0.14), SLATE)
    return canvas


def start_button():
    canvas = Canvas(584, 110, centred=True)
    lit_panel(canvas, slanted(-288, -49, 576, 98), mix(CYAN, BLUE, 0.55))
    word = centred("START", -20, 0, 76, HEAVY, tracking=0.1)
    canvas.glow(placed(word, 1, -3), alpha(INK, 0.6), 3)
    canvas.fill(word, WHITE)
    for index in range(3):
        lit_icon(canvas, "next", 156 + 26 * index, 0, 46, alpha(CYAN, 0.5), alpha(WHITE, 1 - 0.3 * index))
    stripes(canvas, -252, -34, 68, alpha(WHITE, 0.55))
    return canvas


def menu_button(name, word):
    canvas = Canvas(100, 100, centred=True)
    panel(canvas, clipped_box(-47, -47, 94, 94, 20))
    lit_icon(canvas, name, 0, 11, 44, alpha(CYAN, 0.7))
    caption(canvas, word, -1, -29, 17, lighter(CYAN, 0.7))
    return canvas


def hazy(canvas, haze):
    """A copy that looks farther away."""
    copy = Canvas(canvas.width, canvas.height, centred=True)
    copy.paste(canvas)
    copy.tint(alpha(HAZE, haze))
    return copy


def hoop(width, height, far_side, bright):
    """A course marker seen from the side. `far_side` is how opaque its right half is."""
    canvas = Canvas(width, height, centred=True)
    unit = height / 100
    near, rim = (ellipse(offset * unit, 0, width * 0.33, 41 * unit) for offset in (-1.5, 2.5))
    canvas.glow(near, alpha(CYAN, 1 if bright else 0.2), 2.2 * unit, 8 * unit)
    canvas.stroke(rim, darker(SKY, 0.45), 5.5 * unit)
    canvas.stroke(near, upward(-height / 2, height / 2, NAVY, SLATE), 6.5 * unit)
    canvas.stroke(near, CYAN if bright else darker(CYAN, 0.35), 3.2 * unit)
    if bright:
        canvas.stroke(near, WHITE, 1.4 * unit)
    canvas.fade(across(-width * 0.1, width * 0.36, WHITE, alpha(WHITE, far_side)))
    return canvas


def cursor(shape):
    """Shown on the pale menu and on the dark battle pages, so it is both dark and light."""
    canvas = Canvas(80, 80, centred=True)
    canvas.stroke(shape, alpha(darker(SKY, 0.2), 0.45), 4.5)
    canvas.stroke(shape, alpha(lighter(CYAN, 0.7), 0.75), 2)
    dial(canvas, 36, 2, 24, alpha(SKY, 0.6), 1.5)
    return canvas


def build(out):
    pictures = {"bg_main_menu.jpg": backdrop(), "logo.png": title(), "btn_menu_start.png": start_button(),
                "main_menu_drone_red.png": drone(RED, 540, 48, 27, -7),
                "main_menu_drone_blue.png": hazy(drone(BLUE, 280, 62, 24, -12), 0.3)}
    pictures |= {f"btn_menu_{name}.png": menu_button(*face) for name, face in BUTTONS.items()}
    pictures |= {f"main_menu_cursor_{index + 1}.png": cursor(shape) for index, shape in enumerate(CURSORS)}
    for index, size in enumerate(HOOPS):
        for suffix in ("", "_bright"):
            pictures[f"main_menu_circular_{index}{suffix}.png"] = hazy(hoop(*size, bool(suffix)), 0.14 * index)
    write(out, "main_menu", pictures)
