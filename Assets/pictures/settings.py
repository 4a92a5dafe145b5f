"""The options page and the info page."""

from paint.canvas import Canvas, radial, upward, write
from paint.icons import icon, lit_icon
from paint.logo import logo
from paint.palette import CYAN, GREEN, ICE, INK, MIST, NAVY, SLATE, WHITE, alpha
from paint.panels import bar, panel, stripes, top_button
from paint.shapes import box, disc, slanted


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
    canvas = Canvas(400, 90, centred=True)
    logo(canvas, -4, 0, 380, upward(-50, 50, INK, SLATE), WHITE)
    return canvas


def link_arrow():
    canvas = Canvas(30, 50, centred=True)
    icon(canvas, "next", 0, 0, 52, NAVY, weight=1.3)
    return canvas


def build(out):
    write(out, "options", {"options_frame.png": slider_frame(), "options_dot.png": slider_thumb(),
                           "options_bar_null.png": bar(full=False), "options_bar_full.png": bar(full=True),
                           "options_ok.png": top_button("tick", "OK", accent=GREEN)})
    write(out, "info", {"btn_facebook.png": link_button(290, "people", 62),
                        "btn_youtube.png": link_button(300, "play", 76),
                        "logo_home.png": maker_logo(), "arrow_about.png": link_arrow()})
