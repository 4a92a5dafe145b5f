"""The small folders around the lobby: waiting for the station, the microphone notice, and the dialogs' pieces."""

import plistlib

from paint.backdrops import SCREEN, city
from paint.canvas import Canvas, folder, upward, write
from paint.icons import lit_icon
from paint.lettering import REGULAR, headline, text
from paint.palette import CYAN, GREEN, ICE, INK, NAVY, SLATE, WHITE, alpha, lighter, mix
from paint.panels import panel, rule
from paint.shapes import clipped_box, disc
from paint.station import distance, phone, signal, station

SIGNAL_WIDTH, SIGNAL_HEIGHT = 200, 160
NOTICE = ("The station reports every lap and every hit by sound.",
          "Allow access to the microphone so that the game can hear it.")


def signal_frame(waves):
    canvas = Canvas(SIGNAL_WIDTH, SIGNAL_HEIGHT, centred=True)
    signal(canvas, 0, 0, 160, waves)
    return canvas


def write_sheet(out, frames):
    """Packs the frames in a row and lists where each lies."""
    sheet, places = Canvas(SIGNAL_WIDTH * len(frames), SIGNAL_HEIGHT), {}
    for index, (name, frame) in enumerate(frames.items()):
        sheet.paste(frame, (index + 0.5) * SIGNAL_WIDTH, SIGNAL_HEIGHT / 2)
        places[name] = {"frame": "{{%d,0},{%d,%d}}" % (index * SIGNAL_WIDTH, SIGNAL_WIDTH, SIGNAL_HEIGHT)}
    write(out, "design_by_me", {"signal.png": sheet})
    listing = {"frames": places, "metadata": {"textureFileName": "signal.png"}}
    (folder(out, "design_by_me") / "signal.plist").write_bytes(plistlib.dumps(listing))


def waiting():
    canvas = Canvas(960, 440, centred=True)
    station(canvas, -270, 8, 400)
    phone(canvas, 260, -10, 280)
    distance(canvas, -120, 160, -140, NAVY)
    return canvas


def notice():
    canvas = Canvas(1000, 640, centred=True)
    panel(canvas, clipped_box(-492, -312, 984, 624, 70))
    headline(canvas, "MICROPHONE NEEDED", 0, 240, 64, ICE, halo=CYAN)
    station(canvas, -220, 22, 330)
    signal(canvas, 20, 24, 170)
    phone(canvas, 230, 14, 260)
    rule(canvas, -420, 420, -170, alpha(CYAN, 0.6))
    for index, sentence in enumerate(NOTICE):
        canvas.fill(text(sentence, 0, -220 - 46 * index, 32, REGULAR, 0.5), WHITE)
    return canvas


def radio_button():
    canvas = Canvas(50, 50, centred=True)
    panel(canvas, disc(0, 0, 21))
    return canvas


def radio_tick():
    canvas = Canvas(50, 50, centred=True)
    lit_icon(canvas, "tick", 0, 0, 28, GREEN, lighter(GREEN, 0.6))
    return canvas


def plain(width, height, paint):
    canvas = Canvas(width, height)
    canvas.wash(paint)
    return canvas


def build(out):
    frames = {f"wating_status_signal_{waves + 1}.png": signal_frame(waves) for waves in range(4)}
    write(out, "wating_status", {"wating_status.png": waiting(), **frames})
    write_sheet(out, frames)
    # The text field is drawn twice, overlapping, so it varies only upwards. The crop mask has to be opaque.
    write(out, "design_by_me", {"textfield.png": plain(1280, 90, upward(0, 90, CYAN, (0.05, CYAN), (0.05, WHITE), ICE)),
                                "crop.png": plain(360, 360, INK)})
    write(out, "popup", {"btn_radio.png": radio_button(), "btn_radio_tick.png": radio_tick()})
    write(out, "notice", {"notice.png": notice(), "bg_notice.jpg": city(SCREEN, mix(SLATE, CYAN, 0.1), CYAN)})
