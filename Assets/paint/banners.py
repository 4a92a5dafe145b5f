"""The headers of the two modes. The race comes in from the screen's left edge and the battle from its right."""

from typing import NamedTuple

from paint.canvas import Canvas, across
from paint.drone import drone
from paint.icons import lit_icon
from paint.lettering import headline
from paint.palette import AMBER, BLUE, CYAN, NAVY, RED, alpha, darker, lighter, mix
from paint.panels import panel
from paint.shapes import chequers, hexagon, honeycomb, placed, slanted, union


class Mode(NamedTuple):
    title: str
    colour: tuple
    symbol: str
    livery: tuple
    body: tuple
    side: int  # -1 on the left of the screen, 1 on the right
    pattern: object


RACE = Mode("RACE", CYAN, "flag", BLUE, mix(NAVY, BLUE, 0.1), -1, chequers(-1000, -120, 52, 6, 40))
BATTLE = Mode("BATTLE", AMBER, "target", RED, darker(RED, 0.84), 1,
              placed(union(*(hexagon(*centre, 22) for centre in honeycomb(24, 8, 26))), 0, -130))


def banner(mode, width, height):
    """Everything that matters lies within 590 of the inner end, which is all that a narrow screen shows."""
    canvas = Canvas(width, height)
    outwards = mode.side
    with canvas.at(width if mode is RACE else 0, height / 2):
        shape = slanted(-width - 104 if mode is RACE else 4, 24 - height / 2, width + 100, height - 48)
        panel(canvas, shape, mode.colour, mode.body, glow=0.6, edge=3)
        with canvas.inside(shape):
            canvas.fill(mode.pattern, across(outwards * 240, outwards * width, alpha(mode.colour, 0),
                                             alpha(mode.colour, 0.4)))
        canvas.light(outwards * 470, 0, 150, alpha(mode.colour, 0.4), 0.6)
        canvas.paste(drone(mode.livery, 260, -outwards * 36, 27, outwards * 9), outwards * 470, 6)
        lit_icon(canvas, mode.symbol, outwards * 205 + 14, 44, 46, mode.colour)
        headline(canvas, mode.title, outwards * 205 - 6, -24, 72, lighter(mode.colour, 0.5), halo=mode.colour)
    return canvas
