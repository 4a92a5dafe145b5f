"""The station's explosion: a flash, a fireball that billows and cools to smoke, a shock wave and sparks."""

from random import Random

import numpy as np
from PIL import Image

from paint.canvas import Canvas, write
from paint.palette import AMBER, CYAN, GOLD, WHITE, alpha, lighter
from paint.shapes import ellipse, line, polar

FRAMES = 35
WIDTH, HEIGHT = 228, 128
NOISE_SIDE = 256
SPARKS = 60
# Red, green and blue from cold smoke to white heat.
HEAT = (0, 0.18, 0.38, 0.58, 0.8, 1)
FIRE = ((0.1, 0.3, 0.8, 1, 1, 1), (0.1, 0.12, 0.16, 0.5, 0.86, 1), (0.14, 0.12, 0.05, 0.08, 0.35, 0.95))


def billows():
    """Cloud-like noise around zero."""
    random = np.random.default_rng(4)
    total = np.zeros((NOISE_SIDE, NOISE_SIDE))
    for cells, weight in ((16, 1), (30, 0.62), (56, 0.36), (96, 0.18)):
        coarse = Image.fromarray(random.uniform(-1, 1, (cells, cells)).astype(np.float32))
        total += weight * np.abs(np.asarray(coarse.resize(total.shape, Image.BICUBIC)))
    return Image.fromarray(((total - total.mean()) / total.std()).astype(np.float32))


def fireball(noise, age):
    """The noise swells with the ball, so that the billows roll outwards."""
    radius = 8 + 52 * (1 - (1 - age) ** 4)
    zoom = 1.3 - 0.1 * age - radius / 100
    corner = (NOISE_SIDE / 2 - zoom * WIDTH / 2, NOISE_SIDE / 2 - zoom * HEIGHT / 2 + 8 * age)
    lumps = np.asarray(noise.transform((WIDTH, HEIGHT), Image.AFFINE, (zoom, 0, corner[0], 0, zoom, corner[1]),
                                       Image.BICUBIC))
    y, x = np.mgrid[:HEIGHT, :WIDTH] - np.array((HEIGHT, WIDTH))[:, None, None] / 2
    depth = 1 - np.hypot(x / 1.25, y) / radius + 0.07 * lumps
    heat = np.clip((0.4 + depth) * (1.45 - 1.5 * age) + 0.09 * lumps, 0, 1)
    density = np.clip(depth * (7 - 5 * age), 0, 1) * np.clip((1 - age) * (2.6 + 0.5 * lumps), 0, 1)
    red, green, blue = (np.interp(heat, HEAT, channel) for channel in FIRE)
    canvas = Canvas(WIDTH, HEIGHT, centred=True)
    canvas.pixels()[:] = np.dstack((blue, green, red, np.ones_like(heat))) * density[..., None] * 255
    canvas.surface.mark_dirty()
    return canvas


def sparks(canvas, age):
    random = Random(6)
    for _ in range(SPARKS):
        angle, reach = random.uniform(0, 360), random.uniform(45, 125)
        trail = (polar(0, -10 * moment ** 2, reach * (1 - (1 - moment) ** 3), angle) for moment in (age, age * 0.86))
        canvas.stroke(line(*trail), alpha(lighter(GOLD, 0.7 * (1 - age)), max(0, 1 - age * 1.2)), 0.8)


def frame(noise, age):
    canvas = Canvas(WIDTH, HEIGHT, centred=True)
    canvas.light(0, 0, WIDTH / 2, alpha(AMBER, 0.8 * (1 - age) ** 2), HEIGHT / WIDTH)
    canvas.paste(fireball(noise, age))
    with canvas.blending():
        wave = 14 + 260 * age
        canvas.glow(ellipse(0, 0, wave, wave * 0.3), alpha(lighter(CYAN, 0.6), max(0, 1 - 2.6 * age)), 1, 2)
        sparks(canvas, age)
        canvas.light(0, 0, WIDTH / 2, alpha(WHITE, max(0, 1 - abs(age - 0.08) * 9)), HEIGHT / WIDTH)
    return canvas


def build(out):
    noise = billows()
    write(out, "boom", {f"boom_{index:05}.png": frame(noise, (index + 0.5) / FRAMES) for index in range(FRAMES)})
