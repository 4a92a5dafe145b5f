"""The two race boards: the live board's boxes and tiles, and the rows of the detail board."""

from paint.canvas import Canvas, across, metal, upward, write
from paint.lettering import HEAVY, centred, headline
from paint.palette import CYAN, GREEN, ICE, INK, NAVY, PODIUM, RED, SLATE, WHITE, alpha, darker, lighter, mix
from paint.panels import flare, hatch, panel, rule
from paint.shapes import box, chequers, clipped_box, line, polygon, slanted

BOX_HEIGHT = 270
LEADER_WINDOW, PODIUM_WINDOW = 480, 330
LAP_COLUMNS = (536, 762, 990)
ROW_SHAPE = polygon((100, 0), (1270, 0), (1280, 21), (1280, 82), (128, 82), (100, 22))
TIME_COLUMNS = (574.5, 730, 885.5, 1041, 1196.5)
RACING, FINISHED, DISQUALIFIED = "", "_2", "_disqualified"  # the endings of the file names


def window(width):
    return polygon((0, 0), (width, 0), (width - 40, BOX_HEIGHT), (0, BOX_HEIGHT))


def photo_mask(width):
    """Also seen itself, in a slot that nobody holds."""
    canvas = Canvas(width, BOX_HEIGHT)
    canvas.fill(window(width), upward(0, BOX_HEIGHT, INK, NAVY))
    hatch(canvas, window(width), alpha(CYAN, 0.04), 44)
    return canvas


def slot(canvas, shape, accent, state):
    """The panel of any slot: chequered once its pilot has finished, red once they are out."""
    if state == DISQUALIFIED:
        panel(canvas, shape, RED, darker(RED, 0.78), glow=0)
        hatch(canvas, shape, alpha(RED, 0.1), 36)
        return
    panel(canvas, shape, accent, glow=0, edge=2.5)
    if state == FINISHED:
        with canvas.inside(shape):
            sheen = across(canvas.width * 0.3, canvas.width, alpha(accent, 0), alpha(accent, 0.2))
            canvas.fill(chequers(-150, 0, 46, 9, 30), sheen)


def place_badge(canvas, place, colour):
    shape = polygon((0, 214), (84, 214), (110, BOX_HEIGHT), (0, BOX_HEIGHT))
    canvas.glow(shape, alpha(INK, 0.7), 4)
    canvas.fill(shape, metal(colour, 214, BOX_HEIGHT))
    canvas.fill(centred(place, 48, 242, 44, HEAVY), INK)


def podium_box(width, photo, place, state):
    """Lies over the photo, which shows through its window."""
    canvas = Canvas(width, BOX_HEIGHT)
    colour = RED if state == DISQUALIFIED else PODIUM[place]
    outline = polygon((0, 0), (width - 14, 0), (width, 30), (width, BOX_HEIGHT), (0, BOX_HEIGHT))
    slot(canvas, outline, colour, state)
    canvas.erase(window(photo))
    veil = alpha(darker(RED, 0.7), 0.55) if state == DISQUALIFIED else upward(0, 70, alpha(INK, 0.5), alpha(INK, 0))
    canvas.fill(window(photo), veil)
    with canvas.inside(outline):
        canvas.stroke(outline, upward(0, BOX_HEIGHT, darker(colour, 0.2), lighter(colour, 0.5)), 5, sharp=True)
        canvas.stroke(line((photo + 1, -8), (photo - 41, BOX_HEIGHT + 8)), metal(colour, 0, BOX_HEIGHT), 7)
    place_badge(canvas, place, colour)
    return canvas


def verdict(canvas, x, y, size):
    headline(canvas, "DISQUALIFIED", x, y, size, ICE, halo=RED)


def leader_box(state):
    canvas = podium_box(1175, LEADER_WINDOW, "1st", state)
    if state == DISQUALIFIED:
        verdict(canvas, 830, 78, 88)
        return canvas
    rule(canvas, 480, 1170, 134, alpha(PODIUM["1st"], 0.7))
    for x in LAP_COLUMNS if state == RACING else LAP_COLUMNS[-1:]:
        canvas.fill(box(x - 18, 18, 190, 94), across(x - 18, x + 172, alpha(INK, 0.6), alpha(INK, 0)))
        canvas.fill(box(x - 18, 18, 3, 94), PODIUM["1st"])
    return canvas


def chaser_box(place, state):
    canvas = podium_box(580, PODIUM_WINDOW, place, state)
    if state == DISQUALIFIED:
        verdict(canvas, 450, 104, 34)
        return canvas
    rule(canvas, 320, 578, 190, alpha(PODIUM[place], 0.7))
    canvas.fill(box(410, 18, 150, 70), across(410, 560, alpha(INK, 0.6), alpha(INK, 0)))
    canvas.fill(box(410, 18, 3, 70), PODIUM[place])
    return canvas


def tile(state):
    canvas = Canvas(235, 175)
    shape = clipped_box(0, 0, 225, 175, 22)
    accent = {RACING: CYAN, FINISHED: GREEN, DISQUALIFIED: RED}[state]
    slot(canvas, shape, accent, state)
    with canvas.inside(shape):
        canvas.fill(box(0, 106, 56, 69), alpha(accent, 0.28))
        canvas.fill(box(0, 105, 225, 1.5), across(0, 225, accent, alpha(accent, 0.1)))
    if state == DISQUALIFIED:
        verdict(canvas, 112, 54, 31)
    return canvas


def detail_row(place=None, state=RACING, body=NAVY):
    """A podium row has its place painted in; the others get a label."""
    canvas = Canvas(1366, 82)
    colour = PODIUM.get(place, CYAN)
    if state == DISQUALIFIED:
        slot(canvas, ROW_SHAPE, RED, state)
        verdict(canvas, 886, 42, 56)
    else:
        panel(canvas, ROW_SHAPE, colour, body, glow=0)
        for x in TIME_COLUMNS:
            canvas.fill(box(x - 78, 16, 1.5, 50), alpha(colour, 0.35))
        canvas.fill(box(1119, 2, 150, 78), across(1119, 1269, alpha(colour, 0.2), alpha(colour, 0)))
    with canvas.inside(ROW_SHAPE):
        edge = RED if state == DISQUALIFIED else colour
        canvas.fill(box(100, 0, 74, 82), metal(edge, 0, 82) if place else alpha(edge, 0.25))
    if place:
        canvas.fill(centred(place[0], 143, 40, 66, HEAVY), INK)
    return canvas


def detail_title():
    canvas = Canvas(1172, 70)
    panel(canvas, slanted(24, 2, 1220, 62), body=darker(NAVY, 0.3), glow=0)
    canvas.fill(slanted(4, 2, 40, 62), CYAN)
    return canvas


def sweep_light(colour):
    canvas = Canvas(160, 24, centred=True)
    flare(canvas, 0, 0, 80, colour)
    canvas.light(0, 0, 12, WHITE, 0.6)
    return canvas


def build(out):
    pictures = {"racing_overview_1st_mask.png": photo_mask(LEADER_WINDOW),
                "racing_overview_2nd3rd_mask.png": photo_mask(PODIUM_WINDOW),
                "racing_overview_other.png": tile(RACING),
                "racing_overview_other_2.png": tile(FINISHED),
                "racing_overview_disqualified.png": tile(DISQUALIFIED),
                "racing_detail_title.png": detail_title(),
                "racing_detail_other_1.png": detail_row(),
                "racing_detail_other_2.png": detail_row(body=mix(NAVY, SLATE, 0.5)),
                "racing_detail_disqualified.png": detail_row(state=DISQUALIFIED),
                "light_3_v02.png": sweep_light(GREEN),
                "light_4_v02.png": sweep_light(RED)}
    for state in (RACING, FINISHED, DISQUALIFIED):
        pictures[f"racing_overview_1st{state}.png"] = leader_box(state)
        pictures |= {f"racing_overview_{place}{state}.png": chaser_box(place, state) for place in ("2nd", "3rd")}
    for state in (RACING, DISQUALIFIED):
        pictures |= {f"racing_detail_{place}{state}.png": detail_row(place, state) for place in PODIUM}
    write(out, "racing", pictures)
