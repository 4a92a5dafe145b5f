"""Words as shapes, set in Titillium Web."""

import ctypes
from functools import cache
from typing import NamedTuple

import cairo
from PIL import ImageFont

from fonts import titillium
from paint.canvas import metal
from paint.palette import INK, WHITE, alpha, darker, lighter
from paint.shapes import leaning, placed

EM = 1000  # glyphs are traced at this size and scaled, so that no size is hinted
CAP_HEIGHT = 0.68


class Face(NamedTuple):
    file: str
    family: str
    slant: cairo.FontSlant = cairo.FONT_SLANT_NORMAL
    lean: float = 0


REGULAR = Face("400Regular", "Titillium Web")
SEMIBOLD = Face("600SemiBold", "Titillium Web SemiBold")
ITALIC = Face("600SemiBold_Italic", "Titillium Web SemiBold", cairo.FONT_SLANT_ITALIC)
HEAVY = Face("900Black", "Titillium Web Black", lean=0.23)  # the black weight has no italic of its own


@cache
def _register_fonts():
    """Cairo finds fonts through fontconfig: give that our faces and none of the machine's."""
    fontconfig = ctypes.CDLL("libfontconfig.so.1")
    fontconfig.FcConfigCreate.restype = ctypes.c_void_p
    config = ctypes.c_void_p(fontconfig.FcConfigCreate())
    for face in (REGULAR, SEMIBOLD, ITALIC, HEAVY):
        if not fontconfig.FcConfigAppFontAddFile(config, bytes(titillium(face.file))):
            raise FileNotFoundError(f"{titillium(face.file)} is missing: run Tools/setup")
    fontconfig.FcConfigSetCurrent(config)


@cache
def _outline(character, face):
    _register_fonts()
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    context.select_font_face(face.family, face.slant)
    context.set_font_matrix(cairo.Matrix(EM, 0, 0, -EM, 0, 0))
    context.text_path(character)
    outline = context.copy_path()
    return lambda target: target.append_path(outline)


@cache
def _metrics(face):
    return ImageFont.truetype(str(titillium(face.file)), EM)


def advance(words, size, face=SEMIBOLD, tracking=0):
    """How wide the words are set. Tracking is extra room between letters, as a share of the size."""
    return size * (_metrics(face).getlength(words, features=["-liga"]) / EM + tracking * (len(words) - 1))


def text(words, x, y, size, face=SEMIBOLD, align=0, tracking=0):
    """Words on the baseline y that start at x (align 0), are centred on it (0.5) or end there (1)."""
    def trace(context):
        for index, character in enumerate(words):
            pen = advance(words[:index + 1], EM, face, tracking) - advance(character, EM, face)
            placed(_outline(character, face), pen)(context)
    start = x - align * advance(words, size, face, tracking) - align * face.lean * size * CAP_HEIGHT / 2
    return placed(leaning(trace, face.lean), start, y, size / EM)


def centred(words, x, y, size, face=SEMIBOLD, tracking=0):
    """Capitals or digits with their middle at (x, y)."""
    return text(words, x, y - size * CAP_HEIGHT / 2, size, face, 0.5, tracking)


def wrapped(words, size, width, face=REGULAR):
    """The lines of a paragraph that is at most `width` wide."""
    lines = []
    for word in words.split():
        if lines and advance(f"{lines[-1]} {word}", size, face) <= width:
            lines[-1] += f" {word}"
        else:
            lines.append(word)
    return lines


def headline(canvas, words, x, y, size, colour, align=0.5, halo=None):
    """Heavy metal capitals that read on any backdrop, with their middle at the height y."""
    baseline = y - size * CAP_HEIGHT / 2
    shape = text(words, x, baseline, size, HEAVY, align, tracking=0.025)
    side = placed(shape, size * 0.012, -size * 0.035)
    canvas.glow(shape, alpha(halo or colour, 0.6), size * 0.06, size * 0.1)
    for layer in (side, shape):
        canvas.stroke(layer, INK, size * 0.06)
    canvas.fill(side, darker(halo or colour, 0.5))
    canvas.stroke(shape, lighter(colour, 0.7), size * 0.014)
    canvas.fill(shape, metal(colour, baseline, baseline + size * CAP_HEIGHT))


def caption(canvas, words, x, y, size, colour=WHITE):
    """Small spaced capitals, centred on (x, y)."""
    canvas.fill(centred(words, x, y, size, ITALIC, tracking=0.06), colour)
