"""The record list and the battle record page."""

from paint.banners import BATTLE, RACE, banner
from paint.canvas import Canvas, across, write
from paint.lettering import ITALIC, caption, centred, text
from paint.palette import CYAN, ICE, LEVELS, MIST, NAVY, RED, SKY, WHITE, alpha, darker, lighter
from paint.panels import chevron, lamp, panel, stripes, top_button
from paint.shapes import box, polygon, slanted, stripe

START_X, MINUTE_WIDTH, MINUTES = 147.5, 191.5, 6
HIT_ROWS = {1: (282.5, "1-3"), 2: (442.5, "4-6"), 3: (607.5, "7-12")}  # by level: the height and the hits
# The outline rises on the right, around the label of the used time.
CHART_OUTLINE = polygon((42, 110), (1388, 110), (1402, 140), (1402, 816), (1000, 816), (988, 790), (56, 790), (42, 760))


def list_title():
    canvas = Canvas(520, 130)
    panel(canvas, polygon((70, 4), (450, 4), (518, 150), (2, 150)))
    return canvas


def list_row(mode):
    canvas = Canvas(630, 90)
    panel(canvas, slanted(2, 4, 626, 82), mode.colour, glow=0)
    canvas.fill(stripe(2, 4, 8, 82), mode.colour)
    return canvas


def date_frame():
    canvas = Canvas(380, 100)
    panel(canvas, slanted(3, 5, 374, 90), SKY, glow=0)
    return canvas


def hit_chart():
    canvas = Canvas(1444, 820)
    panel(canvas, CHART_OUTLINE, body=alpha(darker(NAVY, 0.2), 0.92))
    canvas.fill(text("HIT TIMELINE", 140, 728, 40, ITALIC, tracking=0.06), WHITE)
    stripes(canvas, 80, 728, 28, CYAN)
    canvas.fill(text("TIME USED", 1186, 744, 28, ITALIC, 1, tracking=0.06), MIST)
    for level, (y, hits) in HIT_ROWS.items():
        colour = LEVELS[level]
        canvas.fill(box(44, y - 70, 1356, 140), across(44, 1400, alpha(colour, 0.2), alpha(colour, 0.04)))
        canvas.fill(box(44, y - 70, 4, 140), colour)
        canvas.fill(box(START_X, y - 0.5, MINUTES * MINUTE_WIDTH, 1), alpha(colour, 0.5))
        caption(canvas, "HITS", 92, y + 18, 20, lighter(colour, 0.4))
        canvas.fill(centred(hits, 90, y - 12, 29), WHITE)
    for quarter in range(4 * MINUTES + 1):
        x = START_X + quarter * MINUTE_WIDTH / 4
        canvas.fill(box(x - 1, 194, 2, 8), MIST)
        if quarter % 4 == 0:
            canvas.fill(box(x - 0.75, 188, 1.5, 500), alpha(ICE, 0.3))
            canvas.fill(centred(f"{quarter // 4}:00", x, 160, 34), ICE)
    return canvas


def build(out):
    write(out, "record_list", {"record_title.png": list_title(), "record_arrow_more.png": chevron(76, 48, turn=270),
                               "record_img_race.png": banner(RACE, 900, 240),
                               "record_img_battle.png": banner(BATTLE, 900, 240),
                               "record_frame_race.png": list_row(RACE), "record_frame_battle.png": list_row(BATTLE)})
    write(out, "battle_detail", {"battle_detail_table_bg.png": hit_chart(), "battle_detail_dot.png": lamp(60, RED),
                                 "top_time_frame.png": date_frame(),
                                 "btn_top_share.png": top_button("share", "SHARE"),
                                 "btn_top_home2.png": top_button("home", "HOME")})
