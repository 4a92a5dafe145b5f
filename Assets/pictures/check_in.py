"""The check-in page: its rows, its directions and the decoration of each mode."""

from paint.backdrops import SCREEN, arena
from paint.canvas import Canvas, across, radial, upward, write
from paint.drone import drone
from paint.icons import lit_icon
from paint.lettering import REGULAR, headline, text, wrapped
from paint.palette import AMBER, BLUE, CYAN, GREEN, ICE, NAVY, RED, SLATE, WHITE, alpha, darker, lighter, mix
from paint.panels import dial, panel, round_button, rule
from paint.shapes import box, chequers, clipped_box, hexagon, honeycomb, stripe

STEPS = (("drone", "Check in", "Each drone that reports to the station gets a row."),
         ("new pilot", "Pick pilots", "Tap a row to choose its pilot, or leave it to fly as a guest."),
         ("flag", "Start", "Start the game on the station when everyone is in."))
STEP_LEFT, STEP_PITCH = 752, 436


def row(body):
    canvas = Canvas(608, 82)
    panel(canvas, clipped_box(0, 0, 608, 82, 24), body=body, glow=0)
    canvas.fill(box(14, 2, 64, 78), across(14, 78, alpha(CYAN, 0), alpha(CYAN, 0.22)))
    return canvas


def status(colour, symbol):
    """The socket of a row's photo, which covers all of it but the sides."""
    canvas = Canvas(92, 82, centred=True)
    canvas.wash(upward(-41, 41, colour, lighter(colour, 0.3)))
    canvas.fill(box(-41, -41, 82, 82), radial(0, 0, 60, darker(colour, 0.6), darker(colour, 0.82)))
    lit_icon(canvas, symbol, 0, 0, 46, alpha(colour, 0.7), lighter(colour, 0.6))
    return canvas


def step(canvas, number, symbol, title, sentence):
    headline(canvas, str(number), 42, 250, 110, CYAN)
    canvas.fill(text(title, 96, 234, 42), WHITE)
    with canvas.at(354, 252):
        dial(canvas, 44, 5, 36, alpha(CYAN, 0.5))
        lit_icon(canvas, symbol, 0, 0, 52, CYAN)
    rule(canvas, 0, 400, 186, alpha(CYAN, 0.7))
    for index, words in enumerate(wrapped(sentence, 32, 390)):
        canvas.fill(text(words, 14, 132 - 42 * index, 32, REGULAR), ICE)


def directions():
    """A band with the three steps. A wide screen also shows the drones to their left."""
    canvas = Canvas(2082, 350)
    panel(canvas, box(-40, 24, 2200, 310), body=alpha(NAVY, 0.85))
    for x, y, thickness in ((150, 24, 90), (300, 24, 30), (560, 24, 60)):
        canvas.fill(stripe(x, y, thickness, 310), upward(24, 334, alpha(CYAN, 0), alpha(CYAN, 0.12)))
    canvas.paste(drone(BLUE, 190, 32, 27, -9), 378, 250)
    canvas.paste(drone(RED, 330, 32, 27, -9), 534, 146)
    for index, content in enumerate(STEPS):
        with canvas.at(STEP_LEFT + index * STEP_PITCH):
            step(canvas, index + 1, *content)
    return canvas


def corner(draw):
    """A pattern that fades away from the screen's top left corner."""
    canvas = Canvas(900, 540)
    draw(canvas)
    canvas.fade(across(0, 900, WHITE, alpha(WHITE, 0)))
    canvas.fade(upward(0, 540, alpha(WHITE, 0), WHITE))
    return canvas


def chequered_flag(canvas):
    canvas.fill(chequers(-270, 0, 20, 9, 60), alpha(WHITE, 0.34))


def armour(canvas):
    for x, y in honeycomb(14, 10, 42):
        canvas.fill(hexagon(x, y, 38), alpha(AMBER, 0.16))
        canvas.stroke(hexagon(x, y, 38), alpha(AMBER, 0.55), 2)


def build(out):
    write(out, "check_in", {
        "check_in_race_bg.png": corner(chequered_flag),
        "check_in_battle_bg.png": corner(armour),
        "check_in_battle_bg.jpg": arena(SCREEN, mix(NAVY, SLATE, 0.6), CYAN),
        "checkin_directions.png": directions(),
        "checkin_list_frame_1.png": row(NAVY),
        "checkin_list_frame_2.png": row(mix(NAVY, SLATE, 0.55)),
        "checkin_list_status_red.png": status(RED, "pilot"),
        "checkin_list_status_green.png": status(GREEN, "tick"),
        "checkin_list_btn_add.png": round_button(56, "plus"),
        "checkin_list_btn_del.png": round_button(56, "minus", RED),
    })
