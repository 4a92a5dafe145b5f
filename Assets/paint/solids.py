"""A small renderer for the shaded models: x runs right, y up and z towards the viewer."""

from typing import NamedTuple

import cairo
import numpy as np

from paint.canvas import Canvas

OVERSAMPLING = 2
KEY_LIGHT = np.array((-0.42, 0.78, 0.46))
SHINE = np.array((-0.25, 0.47, 0.85))  # halfway between the key light and the viewer
RIM_LIGHT = np.array((0.45, 0.8, 1.0))
VIEWER_DISTANCE = 7


class Surface(NamedTuple):
    points: np.ndarray  # a grid of points; every cell is one facet
    colour: tuple  # or a grid of colours, one for each facet
    gloss: float = 0.6
    lit: bool = False  # gives light instead of taking it

    def moved(self, x=0, y=0, z=0):
        return self._replace(points=self.points + (x, y, z))

    def turned(self, yaw=0, pitch=0, roll=0):
        """Turned about y, then x, then z."""
        points = self.points.copy()
        for angle, (a, b) in zip(np.radians((yaw, pitch, roll)), ((2, 0), (1, 2), (0, 1))):
            plane = (points[..., a] + 1j * points[..., b]) * np.exp(1j * angle)
            points[..., a], points[..., b] = plane.real, plane.imag
        return self._replace(points=points)


def _smoothed(rows, steps):
    """Evenly spaced rows along a profile whose corners are rounded off."""
    rows = np.array(rows, float)
    for share in (0.2, 0.25, 0.25):
        near, far = rows[:-1] + np.diff(rows, axis=0) * share, rows[1:] - np.diff(rows, axis=0) * share
        rows = np.vstack((rows[:1], np.stack((near, far), 1).reshape(-1, rows.shape[1]), rows[-1:]))
    length = np.r_[0, np.cumsum(np.linalg.norm(np.diff(rows, axis=0), axis=1))]
    return [np.interp(np.linspace(0, length[-1], steps), length, column)[:, None] for column in rows.T]


def lathe(profile, steps=16, segments=72, sweep=(0, 360)):
    """A profile of (radius, y) spun about the y axis."""
    radius, y = _smoothed(profile, steps)
    angle = np.radians(np.linspace(*sweep, segments + 1))
    return np.stack(np.broadcast_arrays(radius * np.sin(angle), y, radius * np.cos(angle)), -1)


def hull(sections, steps=48, segments=56, squareness=0.75):
    """A skin over cross sections of (z, half width, half height, y of the middle)."""
    z, width, height, y = _smoothed(sections, steps)
    angle = np.linspace(0, 2 * np.pi, segments + 1)
    side, up = (np.sign(wave) * np.abs(wave) ** squareness for wave in (np.cos(angle), np.sin(angle)))
    return np.stack(np.broadcast_arrays(width * side, y + height * up, z), -1)


def _shaded(colour, gloss, corners):
    normal = np.cross(corners[:, 2] - corners[:, 0], corners[:, 3] - corners[:, 1])
    normal /= np.linalg.norm(normal, axis=1, keepdims=True) + 1e-12
    normal *= np.where(normal[:, 2:] < 0, -1, 1)
    diffuse = 0.3 + 0.1 * normal[:, 1:2] + 0.72 * np.clip(normal @ KEY_LIGHT, 0, 1)[:, None]
    facing = np.clip(normal @ SHINE, 0, 1)[:, None]
    rim = (1 - normal[:, 2:]) ** 3 * np.clip(0.5 + normal[:, :1], 0, 1)
    light = colour[:, :3] * diffuse + gloss * (0.7 * facing ** 50 + 0.12 * facing ** 6 + 0.45 * rim * RIM_LIGHT)
    return np.hstack((np.clip(light, 0, 1), colour[:, 3:]))


def _facets(surface):
    """Corners, colour and brightness of every facet."""
    grid = surface.points
    corners = np.stack((grid[:-1, :-1], grid[1:, :-1], grid[1:, 1:], grid[:-1, 1:]), 2)
    colour = np.broadcast_to(surface.colour, (*corners.shape[:2], 4)).reshape(-1, 4)
    corners = corners.reshape(-1, 4, 3)
    if not surface.lit:
        colour = _shaded(colour, surface.gloss, corners)
    return corners, colour, np.full(len(corners), surface.lit)


def _painted(size, outlines, colours):
    canvas = Canvas(*size, centred=True)
    context = canvas.context
    context.set_antialias(cairo.ANTIALIAS_NONE)  # smoothed facets would show their seams
    for (a, b, c, d), colour in zip(outlines.tolist(), colours.tolist()):
        context.move_to(*a)
        context.line_to(*b)
        context.line_to(*c)
        context.line_to(*d)
        context.set_source_rgba(*colour)
        context.fill()
    return canvas


def render(surfaces, width, height, unit):
    """The model on a centred canvas, `unit` points to one of its own, with a bloom around what is lit."""
    corners, colours, lit = (np.concatenate(part) for part in zip(*map(_facets, surfaces)))
    order = np.argsort(corners[..., 2].mean(1), kind="stable")
    corners, colours, lit = corners[order], colours[order], lit[order]
    outlines = corners[..., :2] * unit * VIEWER_DISTANCE / (VIEWER_DISTANCE - corners[..., 2:])

    canvas = Canvas(width, height, centred=True)
    large = _painted((width * OVERSAMPLING, height * OVERSAMPLING), outlines * OVERSAMPLING, colours)
    canvas.paste(large, scale=1 / OVERSAMPLING)
    lights = _painted((width, height), outlines[lit], colours[lit])
    with canvas.blending():
        canvas.paste(lights.blurred(unit * 0.055), opacity=0.75)
    return canvas
