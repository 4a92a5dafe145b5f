"""The options page and the info page."""

from paint.canvas import Canvas, across, radial, upward, write
from paint.icons import icon, lit_icon
from paint.lettering import HEAVY, text
from paint.palette import BLUE, CYAN, GREEN, ICE, INK, MIST, NAVY, SKY, SLATE, WHITE, alpha, darker, lighter
from paint.panels import bar, panel, stripes, top_button
from paint.shapes import box, clipped_box, disc, slanted


def slider_frame():
    canvas = Canvas(1160, 180)
    panel(canvas, slanted(4, 8, 1152, 164))
    for mark in range(11):
        length = 14 if mark % 5 == 0 else 7
        canvas.fill(box(304 + 60 * mark, 60 - length, 2, length), alpha(MIST, 0.7))
    stripes(canvas, 1010, 20, 14, CYAN)
    return canvas


def slider_thumb():
    canvas = Canvas(64, 64, centred=True)
    canvas.glow(disc(0, 0, 24), CYAN, 3)
    canvas.fill(disc(0, 0, 23), upward(-23, 23, MIST, WHITE))
    canvas.fill(disc(0, 0, 12), NAVY)
    canvas.fill(disc(0, 0, 9), radial(-2, 3, 11, ICE, CYAN))
    return canvas


def link_button(width, symbol, x):
    canvas = Canvas(width, 100)
    panel(canvas, slanted(2, 5, width - 4, 90))
    lit_icon(canvas, symbol, x, 50, 46, alpha(CYAN, 0.7))
    return canvas


def maker_logo():
    canvas = Canvas(480, 72)
    icon(canvas, "drone", 38, 36, 72, upward(-36, 36, BLUE, CYAN), weight=1.2)
    canvas.fill(text("AEROVEX", 88, 8, 82, HEAVY, tracking=0.03), upward(8, 64, INK, SLATE))
    return canvas


def about_card():
    """Frosted glass for the maker's description, with a dark plate at its foot for the web address."""
    canvas = Canvas(656, 770)
    shape = clipped_box(8, 8, 640, 754, 30)
    canvas.glow(shape, alpha(SLATE, 0.35), 3)
    canvas.erase(shape)
    canvas.fill(shape, upward(8, 762, alpha(lighter(ICE, 0.5), 0.95), alpha(WHITE, 0.93)))
    canvas.stroke(shape, alpha(SKY, 0.8), 2, sharp=True)
    canvas.fill(box(36, 620, 584, 2), across(36, 620, SKY, alpha(SKY, 0)))
    panel(canvas, box(28, 28, 600, 100), body=darker(BLUE, 0.5))
    return canvas


def link_arrow():
    canvas = Canvas(30, 50, centred=True)
    icon(canvas, "next", 0, 0, 52, WHITE, weight=1.3)
    return canvas


def build(out):
    write(out, "options", {"options_frame.png": slider_frame(), "options_dot.png": slider_thumb(),
                           "options_bar_null.png": bar(full=False), "options_bar_full.png": bar(full=True),
                           "options_ok.png": top_button("tick", "OK", accent=GREEN)})
    write(out, "info", {"btn_facebook.png": link_button(310, "people", 62),
                        "btn_youtube.png": link_button(310, "play", 80),
                        "logo_home.png": maker_logo(), "arrow_about.png": link_arrow(),
                        "about_card.png": about_card()})
