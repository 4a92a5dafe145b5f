"""What surrounds the race boards: the backdrop and its streaks, the bottom strip, and the words of start and end."""

from paint.backdrops import SHAKEN_SCREEN, city, light_trails
from paint.canvas import Canvas, upward, write
from paint.icons import icon, lit_icon
from paint.lettering import caption, headline
from paint.palette import BLUE, CYAN, GREEN, ICE, MIST, NAVY, RED, SKY, SLATE, STEEL, alpha, darker, lighter, mix
from paint.panels import TILE, chevron, flare, lit_panel, panel, stripes
from paint.shapes import path, polygon, slanted, stripe
from paint.streaks import arrow

# Thickness and length, by picture number.
SLASHES = {1: (64, 560), 2: (20, 100), 3: (40, 480), 4: (92, 580), 5: (28, 120), 6: (16, 90), 7: (24, 140),
           8: (52, 420)}
POP_UP_ARROWS = {1: (130, 910), 2: (52, 570), 3: (34, 460), 4: (68, 610)}
POP_UP_LEAN = 0.364  # twenty degrees, the line they fly along
SWITCH_HALVES = {"overview": (slanted(3, 2, 194, 96), "board", 100), "detail": (slanted(156, 2, 183, 96), "list", 247)}
CORNERS = {"bl": ((300, 165), ("M 14 24 L 120 14 62 130 Z", "M 96 96 L 146 30 206 78 Z", "M 222 26 L 280 20 244 62 Z")),
           "br": ((300, 165), ("M 286 26 L 168 16 252 148 Z", "M 190 104 L 140 30 92 86 Z", "M 72 22 L 20 28 52 64 Z")),
           "tr": ((90, 200), ("M 80 188 L 10 170 74 96 Z", "M 52 96 L 22 60 78 42 Z", "M 56 30 L 78 26 72 8 Z"))}


def backdrop():
    canvas = city(SHAKEN_SCREEN, mix(SLATE, BLUE, 0.22), CYAN, contrast=1.5)
    light_trails(canvas, alpha(CYAN, 0.6), alpha(RED, 0.5), alpha(ICE, 0.4))
    return canvas


def corner(size, shards):
    canvas = Canvas(*size)
    for shard in map(path, shards):
        canvas.fill(shard, upward(0, size[1], alpha(SKY, 0.08), alpha(CYAN, 0.24)))
        canvas.stroke(shard, alpha(lighter(CYAN, 0.6), 0.5), 1.5)
    return canvas


def bottom_strip():
    """One long panel that rises under the clock, cut into its left piece, its tile and its right piece."""
    canvas = Canvas(900, 160)
    panel(canvas, polygon((-40, -20), (940, -20), (940, 158), (510, 158), (473, 78), (-40, 78)), glow=0)
    stripes(canvas, 258, 22, 30, CYAN, 8)  # clear of a race number of four digits
    low = Canvas(900, 80)
    low.paste(canvas)
    return {"racing_bottom_l.png": low.columns(0, 320), "racing_bottom_m.png": low.columns(340, TILE),
            "racing_bottom_r.png": canvas.columns(420, 480)}


def board_switch(active):
    canvas = Canvas(342, 100)
    for name, (shape, symbol, x) in SWITCH_HALVES.items():
        if name == active:
            lit_panel(canvas, shape, mix(CYAN, BLUE, 0.4))
        else:
            panel(canvas, shape, STEEL, glow=0)
        ink = ICE if name == active else alpha(MIST, 0.9 if active else 0.4)
        icon(canvas, symbol, x + 6, 62, 40, ink)
        caption(canvas, name.upper(), x - 12, 22, 19, ink)
    return canvas


def home_button():
    canvas = Canvas(150, 100)
    panel(canvas, slanted(3, 2, 144, 96), glow=0)
    lit_icon(canvas, "home", 80, 62, 40, alpha(CYAN, 0.7))
    caption(canvas, "HOME", 63, 22, 19, ICE)
    return canvas


def get_ready():
    canvas = Canvas(820, 200, centred=True)
    panel(canvas, slanted(-370, -66, 740, 132), body=darker(NAVY, 0.2))
    for x in (-394, 318):
        canvas.fill(stripe(x, -66, 14, 132), CYAN)
    flare(canvas, 0, -66, 240, CYAN)
    headline(canvas, "GET READY", 0, 2, 112, ICE, halo=CYAN)
    return canvas


def end_word(word, width, x, align):
    canvas = Canvas(width, 200)
    headline(canvas, word, x, 102, 168, ICE, align, halo=CYAN)
    return canvas


def build(out):
    pictures = {"bg_get_ready.jpg": backdrop(), "get_ready_img.png": get_ready(),
                "txt_game.png": end_word("GAME", 559, 520, 1), "txt_end.png": end_word("END", 414, 28, 0),
                "racing_arrow_r.png": chevron(52, 110), "racing_arrow_l.png": chevron(52, 110, turn=180),
                "racing_bottom_btn_home.png": home_button(), "racing_bottom_btn_dim.png": board_switch(None),
                **bottom_strip()}
    pictures |= {f"racing_bottom_btn_{name}.png": board_switch(name) for name in SWITCH_HALVES}
    pictures |= {f"bg_racing_polygon_{name}.png": corner(*shards) for name, shards in CORNERS.items()}
    for number, size in SLASHES.items():
        rising = pictures[f"bg_slash_{number}.png"] = arrow(*size, alpha(CYAN, 0.16))
        pictures[f"bg_slash_{number}b.png"] = rising.flipped(upside_down=True)
    for number, size in POP_UP_ARROWS.items():
        pictures[f"bg_arrow_up_{number}.png"] = arrow(*size, alpha(GREEN, 0.8), POP_UP_LEAN)
        pictures[f"bg_arrow_down_{number}.png"] = arrow(*size, alpha(RED, 0.8), POP_UP_LEAN).flipped(upside_down=True)
    write(out, "racing", pictures)
