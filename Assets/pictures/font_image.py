"""One picture for each character of the page titles and banners, and the giant glyphs of the countdown."""

from string import ascii_lowercase, digits
from typing import NamedTuple

from paint.canvas import Canvas, upward, write
from paint.lettering import ITALIC, SEMIBOLD, Face, advance, headline, text
from paint.palette import CYAN, GREEN, INK, WHITE, alpha, lighter
from paint.shapes import bounds, placed

SIZE, HEIGHT, OUTLINE = 64, 84, 1.8


class Setting(NamedTuple):
    """Where a glyph lies in its picture. The padding is what the label builders overlap."""

    face: Face
    padding: int
    x: int
    baseline: int


PLAIN, CAPITAL = Setting(SEMIBOLD, 12, 6, 26), Setting(SEMIBOLD, 8, 6, 20)
SLANTED, SLANTED_CAPITAL = Setting(ITALIC, 14, 3, 26), Setting(ITALIC, 14, 3, 20)


def glyph(character, setting):
    canvas = Canvas(round(advance(character, SIZE, setting.face)) + setting.padding, HEIGHT)
    shape = text(character, setting.x, setting.baseline, SIZE, setting.face)
    left, _, right, _ = bounds(shape)
    # The widest italics lean out of their pictures on the right, and the italic j's tail on the left.
    shape = placed(shape, max(0, OUTLINE - left) or -max(0, right + OUTLINE - canvas.width))
    canvas.stroke(shape, alpha(INK, 0.85), 2 * OUTLINE)
    canvas.fill(shape, upward(setting.baseline - 6, setting.baseline + 30, lighter(CYAN, 0.68), WHITE))
    return canvas


def countdown(character, colour):
    canvas = Canvas(480, 480, centred=True)
    headline(canvas, character, 0, 0, 410, colour)
    return canvas


def build(out):
    pictures = {"letter_colon.png": glyph(":", PLAIN._replace(padding=0, x=0)),
                "letter_slash.png": glyph("/", Setting(SEMIBOLD, 10, 5, 22))}
    for character in ascii_lowercase + digits + "+-.%":
        pictures[f"letter_{character}.png"] = glyph(character, PLAIN)
        pictures[f"letter_{character}_italic.png"] = glyph(character, SLANTED)
    pictures["letter_._italic.png"] = glyph(".", SLANTED._replace(baseline=25))  # the hint's builder lifts it
    for letter in ascii_lowercase:
        pictures[f"letter_{letter}_cap.png"] = glyph(letter.upper(), CAPITAL)
        pictures[f"letter_{letter}_cap_italic.png"] = glyph(letter.upper(), SLANTED_CAPITAL)
    pictures |= {f"letter_{digit}_italic_xl.png": countdown(digit, CYAN) for digit in "123"}
    pictures |= {f"letter_{letter}_cap_italic_xl.png": countdown(letter.upper(), GREEN) for letter in "go"}
    write(out, "font_image", pictures)
