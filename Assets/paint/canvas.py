"""A picture being drawn. As in the game, the origin is the bottom left corner and y runs upwards."""

import math
from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image, ImageFilter

from paint.palette import alpha, darker, lighter
from paint.shapes import box, disc

JPEG_QUALITY = 90
PNG_EFFORT = 6
BLUR_IN_PIXELS = 3  # a glow is worked out at the size where its blur spans this many pixels


def _with_stops(gradient, stops):
    """Each stop is a colour, spread evenly, or a pair of its place from 0 to 1 and a colour."""
    for index, stop in enumerate(stops):
        place, colour = stop if len(stop) == 2 else (index / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(place, *colour)
    return gradient


def linear(start, end, *stops):
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def upward(bottom, top, *stops):
    return linear((0, bottom), (0, top), *stops)


def across(left, right, *stops):
    return linear((left, 0), (right, 0), *stops)


def radial(x, y, radius, *stops):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


def metal(colour, bottom, top):
    """Polished metal, mirroring a horizon at half its height."""
    return upward(bottom, top, (0, lighter(colour, 0.1)), (0.44, darker(colour, 0.14)), (0.52, lighter(colour, 0.16)),
                  (1, lighter(colour, 0.7)))


class Canvas:
    def __init__(self, width, height, centred=False):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.context = cairo.Context(self.surface)
        self.context.set_matrix(cairo.Matrix(1, 0, 0, -1, 0, height))
        self.origin = (width / 2, height / 2) if centred else (0, 0)
        self.context.translate(*self.origin)
        self.whole = box(-self.origin[0], -self.origin[1], width, height)

    def pixels(self):
        """The live rows, top first, of premultiplied blue, green, red and alpha."""
        self.surface.flush()
        return np.ndarray((self.height, self.width, 4), np.uint8, self.surface.get_data())

    def _use(self, paint):
        if isinstance(paint, cairo.Pattern):
            self.context.set_source(paint)
        else:
            self.context.set_source_rgba(*paint)

    def fill(self, shape, paint):
        self._use(paint)
        shape(self.context)
        self.context.fill()

    def stroke(self, shape, paint, width, sharp=False):
        self._use(paint)
        self.context.set_line_width(width)
        self.context.set_line_cap(cairo.LINE_CAP_BUTT if sharp else cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_MITER if sharp else cairo.LINE_JOIN_ROUND)
        shape(self.context)
        self.context.stroke()

    def wash(self, paint):
        self.fill(self.whole, paint)

    def erase(self, shape):
        with self.blending(cairo.OPERATOR_CLEAR):
            self.fill(shape, (0, 0, 0, 1))

    def fade(self, gradient):
        """Keeps of what is drawn only as much as the gradient is opaque."""
        with self.blending(cairo.OPERATOR_DEST_IN):
            self.wash(gradient)

    def tint(self, paint):
        """Paints over what is drawn, and nowhere else."""
        with self.blending(cairo.OPERATOR_ATOP):
            self.wash(paint)

    def light(self, x, y, radius, colour, squash=1):
        """A soft pool of light, `squash` times as high as wide."""
        with self.at(x, y):
            self.context.scale(radius, radius * squash)
            falloff = (alpha(colour, (1 - (step / 8) ** 2) ** 2 * (1 - step / 12)) for step in range(9))
            self.fill(disc(0, 0, 1), radial(0, 0, 1, *falloff))

    def glow(self, shape, paint, blur, width=0):
        """A blurred copy of the filled shape, or of its outline if that is given a width."""
        context = self.context
        shape(context)
        left, bottom, right, top = context.path_extents()
        context.new_path()
        margin = 3 * blur + width
        scale = min(BLUR_IN_PIXELS / blur, math.hypot(*context.user_to_device_distance(1, 0)))
        small = Canvas(*(math.ceil((span + 2 * margin) * scale) for span in (right - left, top - bottom)))
        small.context.scale(scale, scale)
        small.context.translate(margin - left, margin - bottom)
        if width:
            small.stroke(shape, (0, 0, 0, 1), width)
        else:
            small.fill(shape, (0, 0, 0, 1))
        mask = cairo.SurfacePattern(small.blurred(blur * scale).surface)
        mask.set_matrix(small.context.get_matrix())
        mask.set_filter(cairo.FILTER_BILINEAR)
        self._use(paint)
        context.mask(mask)

    def paste(self, other, x=0, y=0, scale=1, turn=0, opacity=1):
        """Draws another canvas with its origin at (x, y)."""
        with self.at(x, y, scale, turn):
            self.context.scale(1, -1)
            self.context.set_source_surface(other.surface, -other.origin[0], other.origin[1] - other.height)
            self.context.paint_with_alpha(opacity)

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, mirrored=False):
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(turn))
        self.context.scale(-scale if mirrored else scale, scale)
        yield
        self.context.restore()

    @contextmanager
    def inside(self, shape):
        with self.at():
            shape(self.context)
            self.context.clip()
            yield

    @contextmanager
    def blending(self, operator=cairo.OPERATOR_ADD):
        with self.at():
            self.context.set_operator(operator)
            yield

    def blurred(self, blur):
        copy = Canvas(self.width, self.height)
        copy.origin = self.origin
        channels = Image.frombytes("CMYK", (self.width, self.height), self.pixels().tobytes())  # any four will do
        copy.pixels()[:] = np.asarray(channels.filter(ImageFilter.GaussianBlur(blur)))
        copy.surface.mark_dirty()
        return copy

    def columns(self, left, width):
        """An upright cut, such as the cap or the tile of a strip."""
        piece = Canvas(width, self.height)
        piece.paste(self, self.origin[0] - left, self.origin[1])
        return piece

    def flipped(self, upside_down=False):
        """The mirror image, or the picture turned by half a circle."""
        copy = Canvas(self.width, self.height)
        copy.pixels()[:] = self.pixels()[::-1 if upside_down else 1, ::-1]
        copy.surface.mark_dirty()
        return copy

    def save(self, file, indexed=False):
        """An indexed PNG keeps 256 colours: far smaller, with no loss to see in a picture of few hues."""
        pixels = self.pixels()
        image = Image.frombuffer("RGBA", (self.width, self.height), pixels.tobytes(), "raw", "BGRa", 0, 1)
        file.parent.mkdir(parents=True, exist_ok=True)
        if file.suffix == ".jpg":
            image.convert("RGB").save(file, quality=JPEG_QUALITY, subsampling=0)
            return
        if indexed:
            image = image.quantize(method=Image.Quantize.LIBIMAGEQUANT)
        elif pixels[..., 3].min() == 255:
            image = image.convert("RGB")
        image.save(file, compress_level=PNG_EFFORT)


def folder(out, name):
    return out / "images_iphone" / name


def write(out, name, pictures, indexed=False):
    """Saves a table of file names and canvases into one of the picture folders."""
    for file, canvas in pictures.items():
        canvas.save(folder(out, name) / file, indexed)
