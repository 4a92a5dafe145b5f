"""What most pages share: the steel backdrop and its slashes, the title frame, and the read-back overlay."""

from paint.backdrops import SCREEN, city
from paint.canvas import Canvas, write
from paint.lettering import caption
from paint.palette import CYAN, ICE, SKY, STEEL, alpha, lighter, mix
from paint.panels import TILE, bar, panel
from paint.shapes import clipped_box, polygon, stripe
from paint.station import phone, station
from paint.streaks import arrow, slash

# Thickness and length, by picture number.
SLASHES = {1: (14, 240), 2: (30, 300), 3: (70, 560), 4: (20, 520), 5: (110, 460), 6: (10, 380), 7: (46, 600),
           8: (36, 180)}
ARROWS = {1: (22, 100), 2: (30, 120), 3: (70, 560), 4: (44, 520), 5: (96, 580), 6: (34, 400), 7: (56, 460)}


def title_frame():
    """The tile under a page's title, and its end cap."""
    canvas = Canvas(200, 130)
    panel(canvas, polygon((-50, 3), (120, 3), (177, 127), (-50, 127)))
    canvas.fill(stripe(128, 3, 12, 80), CYAN)
    return {"title_frame_l.png": canvas.columns(20, TILE), "title_frame_r.png": canvas.columns(120, 60)}


def read_back():
    """The station and the phone, either side of the signal that the overlay animates."""
    canvas = Canvas(760, 400, centred=True)
    panel(canvas, clipped_box(-374, -192, 748, 386, 60))
    station(canvas, -220, 34, 270)
    phone(canvas, 220, 30, 220, "stopwatch")
    caption(canvas, "SYNCING RACE RECORD", 0, -124, 28)
    return canvas


def build(out):
    pictures = {"bg_common.jpg": city(SCREEN, mix(STEEL, SKY, 0.5), lighter(CYAN, 0.55), contrast=0.62),
                "refresh_record.png": read_back(),
                "refresh_record_bar_null.png": bar(full=False),
                "refresh_record_bar_full.png": bar(full=True),
                **title_frame()}
    for number, size in SLASHES.items():
        pictures[f"bg_slash_{number}.png"] = slash(*size, alpha(ICE, 0.1))
    for number, size in ARROWS.items():
        rising = pictures[f"bg_slash_b_{number}.png"] = arrow(*size, alpha(lighter(CYAN, 0.5), 0.17))
        pictures[f"bg_slash_b_{number}b.png"] = rising.flipped(upside_down=True)
    write(out, "common", pictures)
