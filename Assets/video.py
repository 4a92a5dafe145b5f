"""The intro: two drones race through the gate, and the logo lands above it. The still picture is its last frame."""

import math
import subprocess
import tempfile
from functools import cache
from random import Random

from paint.backdrops import dust, floor_grid, horizon_glow, light_shafts, sky, skyline, vignette
from paint.canvas import Canvas, upward
from paint.drone import drone
from paint.lettering import HEAVY, centred
from paint.logo import logo
from paint.palette import BLUE, CYAN, ICE, INK, MIST, NAVY, RED, SLATE, WHITE, alpha, darker, lighter, mix
from paint.panels import flare
from paint.shapes import disc, line, polar
from paint.station import GATE, HEIGHT, station
from synth.intro import intro_track

FILM_NAME = "Aerovex_02_HD-App-20170511.mp4"
FILM, STILL = (1280, 720), (2731, 2048)
STAGE = (1824, 1368)  # the points that the scene is laid out in; the film shows the middle rows of the still
SECONDS, FRAME_RATE, SAMPLE_RATE = 5, 30, 44100
STATION_Y, STATION_HEIGHT = -150, 560
GATE_Y = STATION_Y + GATE[1] * STATION_HEIGHT / HEIGHT
LOGO_Y, LOGO_WIDTH, LOGO_LANDS = 320, 1060, 3.0
PASSES = ((RED, -1, 1.0), (BLUE, 1, 1.8))  # livery, the side it leaves by, and when it rushes past
DRONE_WIDTH = 760
STREAKS = 70
APPROACH = 0.95  # seconds from a speck in the gate to rushing past
THROUGH_GATE = 0.36  # seconds before rushing past


def progress(time, start, length):
    return min(1, max(0, (time - start) / length))


def pulse(time, start, length):
    """Jumps to 1 at the start and dies away."""
    return (1 - progress(time, start, length)) ** 2 if time >= start else 0


@cache
def scenery(size):
    """What never moves. A narrow screen shows the still above and below the film, so the two have to meet."""
    tone = mix(NAVY, BLUE, 0.2)
    backdrop = sky(STAGE, INK, tone, darker(tone, 0.8))
    light_shafts(backdrop, alpha(CYAN, 0.1))
    skyline(backdrop, INK, CYAN)
    floor_grid(backdrop, alpha(CYAN, 0.34))
    horizon_glow(backdrop, alpha(CYAN, 0.7))
    dust(backdrop, lighter(CYAN, 0.4))
    vignette(backdrop, alpha(INK, 0.8))
    canvas = Canvas(*size, centred=True)
    canvas.wash(INK)  # a scaled backdrop leaves its outermost pixels part clear, and the still has to be opaque
    with canvas.at(scale=size[0] / STAGE[0]):
        canvas.paste(backdrop)
        station(canvas, 0, STATION_Y, STATION_HEIGHT)
    return canvas


@cache
def title():
    canvas = Canvas(1800, 480, centred=True)
    with canvas.at(scale=1.5):
        logo(canvas, 0, 0, LOGO_WIDTH, upward(-50, 50, MIST, WHITE, WHITE), darker(SLATE, 0.5))
    return canvas


def racer(livery, side):
    return drone(livery, DRONE_WIDTH, side * 30, 22, -side * 14)


def flight(side, lead):
    """Where a drone is, and how large, `lead` seconds before it rushes past."""
    nearness = math.exp(-4.2 * lead)
    return side * 760 * nearness ** 2.2, GATE_Y + 170 * nearness ** 2.2, 1.35 * nearness


def fly_past(canvas, time, livery, side, moment):
    lead = moment - time
    ripple = progress(time, moment - THROUGH_GATE, 0.7)
    if 0 < ripple < 1:
        canvas.glow(disc(0, GATE_Y, 130 + 620 * ripple), alpha(lighter(livery, 0.4), (1 - ripple) ** 2), 7, 14)
        canvas.light(0, GATE_Y, 420, alpha(lighter(livery, 0.5), 0.7 * (1 - ripple) ** 3))
    if -0.16 < lead < APPROACH:
        opacity = progress(time, moment - APPROACH, 0.2)
        for lag, share in ((0.016, 0.2), (0.008, 0.35), (0, 1)):  # the ghosts blur its motion
            canvas.paste(racer(livery, side), *flight(side, lead + lag), opacity=opacity * share)


def hover(canvas, time, livery, side):
    """The drones come back to wait on either side of the gate."""
    away = (1 - progress(time, LOGO_LANDS - 0.55, 1.0)) ** 3
    if away < 1:
        bob = 10 * math.sin(2.6 * time + side)
        canvas.light(side * (520 + 800 * away), -380, 230, alpha(livery, 0.3), 0.14)
        canvas.paste(racer(livery, -side), side * (520 + 800 * away), -90 + 200 * away + bob, 0.72, side * 20 * away)


def rush(canvas, time):
    """Streaks that pour out of the gate until the logo lands."""
    strength = progress(time, 0.1, 0.5) * (1 - progress(time, 2.2, 0.6))
    random = Random(1)
    for _ in range(STREAKS):
        along, angle = (time * 1.3 + random.random()) % 1, random.uniform(0, 360)
        ends = (polar(0, GATE_Y, (190 + 900 * along ** 2) * share, angle) for share in (1, 1 + 0.4 * along))
        canvas.stroke(line(*ends), alpha(ICE, 0.5 * strength * math.sin(math.pi * along)), 1 + 2.5 * along)


def land_logo(canvas, time):
    fall = progress(time, LOGO_LANDS - 0.25, 0.25)
    if fall == 0:
        return
    impact = pulse(time, LOGO_LANDS, 0.8)
    canvas.light(0, LOGO_Y, 800, alpha(CYAN, 0.2 * fall + 0.6 * impact), 0.26)
    canvas.paste(title(), 0, LOGO_Y, (1 + 2.2 * (1 - fall ** 2) - 0.03 * impact) / 1.5, opacity=fall ** 2)
    flare(canvas, 0, LOGO_Y, 1100, alpha(CYAN, 0.7 * impact))
    reveal = progress(time, LOGO_LANDS + 0.3, 0.7)
    motto = centred("DRONE RACE & BATTLE", 0, LOGO_Y - 126, 38, HEAVY, tracking=0.34 + 0.3 * (1 - reveal) ** 3)
    canvas.fill(motto, alpha(lighter(CYAN, 0.5), reveal))


def frame(size, time):
    canvas = Canvas(*size, centred=True)
    canvas.paste(scenery(size))
    with canvas.at(scale=size[0] / STAGE[0]):
        rush(canvas, time)
        for livery, side, moment in PASSES:
            fly_past(canvas, time, livery, side, moment)
            hover(canvas, time, livery, side)
        land_logo(canvas, time)
    canvas.wash(alpha(INK, 1 - progress(time, 0, 0.4)))
    return canvas


def encode(file, sound_file):
    # One thread and no version stamps: the same bytes on every run.
    command = ["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "bgra", "-s", "%dx%d" % FILM,
               "-r", str(FRAME_RATE), "-i", "-", "-f", "f32le", "-ar", str(SAMPLE_RATE), "-ac", "1", "-i", sound_file,
               "-c:v", "libx264", "-preset", "veryfast", "-crf", "22", "-pix_fmt", "yuv420p", "-threads", "1",
               "-c:a", "aac", "-b:a", "128k", "-bitexact", "-movflags", "+faststart", file]
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for index in range(SECONDS * FRAME_RATE):
            encoder.stdin.write(frame(FILM, (index + 1) / FRAME_RATE).pixels().tobytes())
    if encoder.returncode:
        raise subprocess.CalledProcessError(encoder.returncode, command)


def build(out):
    folder = out / "video"
    frame(STILL, SECONDS).save(folder / "screencap.png")
    with tempfile.NamedTemporaryFile() as sound:
        intro_track().astype("<f4").tofile(sound.name)
        encode(folder / FILM_NAME, sound.name)
