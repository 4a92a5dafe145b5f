"""The quick-start guide: its banner and its six steps. Steps 2 and 5 also greet a first visit to their pages."""

from paint.canvas import Canvas, across, write
from paint.diagrams import card, flyer, points, route, station_by_lamp, token
from paint.drone import drone
from paint.helmet import portrait
from paint.lettering import ITALIC, REGULAR, caption, centred, headline, text
from paint.palette import AMBER, BLUE, CYAN, GOLD, GREEN, ICE, INK, MIST, NAVY, RED, WHITE, alpha, mix
from paint.panels import lamp, lit_panel, panel, round_button
from paint.shapes import LEAN, chequers, clipped_box, polygon, slanted
from paint.station import distance, phone, signal, station

WIDTH, HEIGHT, STAGE = 1116, 790, 220
TAB = 90
MIDDLE = WIDTH / 2


def equipment(canvas):
    station(canvas, MIDDLE, 490, 370)
    flyer(canvas, 270, 560, 200, BLUE)
    flyer(canvas, 230, 420, 280, RED)
    phone(canvas, 890, 460, 270, "drone")
    for words, x in (("UP TO 8 DRONES", 230), ("THE STATION", MIDDLE), ("THIS APP", 890)):
        caption(canvas, words, x, 268, 28, ICE)


def listening(canvas):
    station(canvas, 300, 465, 400)
    signal(canvas, 590, 490, 190)
    phone(canvas, 850, 450, 300)
    distance(canvas, 440, 750, 320, WHITE)


def modes(canvas):
    station(canvas, MIDDLE, 465, 400)
    token(canvas, "flag", "RACE", 220, 490, CYAN, radius=92)
    token(canvas, "target", "BATTLE", WIDTH - 220, 490, AMBER, radius=92)


def profiles(canvas):
    for x, colour, name in ((250, RED, "Ace"), (MIDDLE, BLUE, "Nova"), (WIDTH - 250, GREEN, "Dash")):
        panel(canvas, clipped_box(x - 130, 290, 260, 340, 24))
        canvas.paste(portrait(228, 0.62, colour), x, 494)
        canvas.fill(text(name, x, 322, 42, align=0.5), WHITE)
    canvas.paste(round_button(84, "camera"), MIDDLE + 118, 392)


def checking_in(canvas):
    station_by_lamp(canvas, 557.5, 427.5 - TAB, 400)
    flyer(canvas, 270, 570, 190, BLUE)
    flyer(canvas, 240, 410, 270, RED)
    for index, (name, colour) in enumerate((("Ace", GREEN), ("Nova", GREEN), ("ID3", RED))):
        y = 560 - 96 * index
        panel(canvas, clipped_box(770, y - 36, 280, 72, 20))
        canvas.fill(centred(str(index + 1), 802, y, 38, ITALIC), WHITE)
        canvas.paste(lamp(44, colour), 850, y)
        canvas.fill(text(name, 886, y - 12, 36, REGULAR), WHITE)


def flying(canvas):
    station(canvas, 600, 465, 400)
    route(canvas, "M 350 420 C 440 470 500 524 600 528 C 690 530 740 500 790 466", CYAN)
    flyer(canvas, 230, 390, 260, BLUE)
    flyer(canvas, 900, 400, 300, RED)
    for index, (words, colour) in enumerate((("3", MIST), ("2", MIST), ("1", ICE), ("GO", GREEN))):
        headline(canvas, words, 100 + 72 * index + 34 * (len(words) - 1), 590, 84, colour, halo=CYAN)
    token(canvas, "trophy", "", 930, 590, GOLD, radius=46)


STEPS = (("WHAT YOU NEED", equipment,
          ("Stand the station where the drones have room to fly, and switch it on.",
           "This app is the referee: it times laps, counts hits and keeps the records.")),
         ("KEEP IT CLOSE", listening,
          ("The station talks to the app by sound, through your device's microphone.",
           "Keep your phone or tablet within 50 cm of the station for a stable signal.")),
         ("CHOOSE A MODE", modes,
          ("Press START in the app, then choose the mode on the station.",
           "Race each other over three laps, or battle the station together.")),
         ("CREATE YOUR PILOTS", profiles,
          ("Give each pilot a name, a slogan and a photo.",
           "A profile collects that pilot's records and tracks thirty achievements.")),
         ("CHECK IN", checking_in,
          ("Each drone that reports to the station gets a row with its number.",
           "Tap a row to choose its pilot. A drone without one flies as a guest.")),
         ("FLY!", flying,
          ("Start the game on the station.", "In a race, your time starts when your drone first crosses the station.")))


def step_card(number, title, draw, sentences):
    canvas = card(WIDTH, HEIGHT, STAGE)
    lit_panel(canvas, slanted(36, 700, 170, 58), mix(CYAN, BLUE, 0.55))
    caption(canvas, f"STEP {number}", 121, 729, 32)
    draw(canvas)
    headline(canvas, title, 226, 730, 50, ICE, align=0, halo=CYAN)
    points(canvas, sentences, 46, STAGE - 86, 32, CYAN)
    return canvas


def with_tab(face):
    """Hangs a tab under a card, for the guide's page dots or an overlay's check box; the card stays near the middle."""
    canvas = Canvas(WIDTH, HEIGHT + 2 * TAB - 10)
    top, wide, narrow = TAB + 10, 330, 330 - TAB * LEAN
    panel(canvas, polygon((MIDDLE - narrow, 6), (MIDDLE + narrow, 6), (MIDDLE + wide, top), (MIDDLE - wide, top)))
    canvas.paste(face, 0, TAB)
    return canvas


def guide_banner():
    """It sits high in its picture: with the page scrolled down, only its empty lower edge shows beside the title."""
    canvas = Canvas(1100, 440)
    shape = slanted(6, 118, 1088, 300)
    panel(canvas, shape, body=mix(NAVY, BLUE, 0.14), glow=0.7, edge=3)
    with canvas.inside(shape):
        canvas.fill(chequers(400, 118, 15, 6, 50), across(560, 1100, alpha(CYAN, 0), alpha(CYAN, 0.25)))
        canvas.light(850, 150, 400, alpha(INK, 0.6), 0.3)
    station(canvas, 872, 282, 262)
    canvas.paste(drone(RED, 240, -40, 27, 9), 758, 262)
    headline(canvas, "QUICK START", 156, 350, 76, ICE, align=0, halo=CYAN)
    headline(canvas, "GUIDE", 120, 270, 76, GOLD, align=0, halo=AMBER)
    canvas.fill(text("Six steps to your first flight", 86, 168, 36, ITALIC), WHITE)
    canvas.paste(round_button(64, "next"), 542, 182)
    return canvas


def build(out):
    steps = {f"help_quick_step_{number}.png": with_tab(step_card(number, *step))
             for number, step in enumerate(STEPS, 1)}
    write(out, "help", {"help_quick_start_guide.png": guide_banner(), "help_dot2.png": lamp(30, CYAN), **steps})
