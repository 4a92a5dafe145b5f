"""The player list, the profile form, the photo pages and the player page."""

from paint.backdrops import SCREEN
from paint.canvas import Canvas, upward, write
from paint.helmet import portrait
from paint.icons import icon, lit_icon
from paint.lettering import ITALIC, text
from paint.palette import CYAN, GOLD, GREEN, ICE, INK, NAVY, RED, SLATE, STEEL, WHITE, alpha, darker, mix
from paint.panels import TILE, field, panel, round_button, stripes, top_button
from paint.shapes import around, box, clipped_box, line, placed, polygon, slanted

ROW_HEIGHT = 125
CROP_SIDE = 700
# Icon, caption, width and accent.
TOP_BUTTONS = {"btn_top_back": ("back", "BACK"),
               "btn_top_cancel": ("cross", "CANCEL", 160, RED),
               "btn_top_ok": ("tick", "OK", 160, GREEN),
               "btn_top_save": ("save", "SAVE", 160, GREEN),
               "btn_top_az": ("sort", "A - Z"),
               "btn_new_profile_remove": ("bin", "DELETE", 160, RED),
               "btn_top_new_profile": ("new pilot", "NEW PILOT", 190),
               "btn_top_record": ("chart", "RECORDS", 190),
               "btn_top_edit_profile": ("pencil", "EDIT", 190)}


def with_photo_mount(cap):
    """The photo stands higher than the row, so it is held between two rails that are as high as itself."""
    canvas = Canvas(200, 141)
    canvas.paste(cap)
    canvas.glow(box(43, 17, 130, 110), alpha(INK, 0.8), 4)
    canvas.fill(box(44, 18, 127.5, 123), upward(18, 141, CYAN, ICE))
    canvas.fill(box(48.5, 22.5, 118.5, 119), INK)
    return canvas


def list_row(number, body):
    """The pieces of a row of the player list: its name on the left runs into a darker end on the right."""
    canvas = Canvas(600, ROW_HEIGHT)
    panel(canvas, slanted(200, 0, 400, ROW_HEIGHT), STEEL, darker(NAVY, 0.35), glow=0)
    panel(canvas, polygon((0, 0), (301, 0), (359, ROW_HEIGHT), (30, ROW_HEIGHT), (0, 61)), body=body, glow=0)
    return {f"profile_list_l_{number}l": with_photo_mount(canvas.columns(0, 200)),
            f"profile_list_l_{number}m": canvas.columns(220, TILE),
            f"profile_list_l_{number}r": canvas.columns(284, 80), "profile_list_m": canvas.columns(420, TILE),
            "profile_list_r": canvas.columns(524, 76)}


def more_button():
    canvas = Canvas(140, 100, centred=True)
    for index in range(3):
        lit_icon(canvas, "next", 26 * (index - 1), 0, 52, alpha(CYAN, 0.3 * index), alpha(ICE, 0.4 + 0.3 * index))
    return canvas


def corner_marks(half, length):
    return around(line((half - length, half), (half, half), (half, half - length)), 4)


def empty_photo():
    canvas = portrait(480, 0.58)
    canvas.stroke(canvas.whole, alpha(CYAN, 0.8), 4, sharp=True)
    canvas.stroke(corner_marks(236, 50), ICE, 8, sharp=True)
    return canvas


def photo_button():
    canvas = Canvas(110, 144)
    canvas.paste(round_button(110, "camera"), 55, 89)
    return canvas


def name_plate():
    """It laps over the foot of the photo, so that the name lies in its middle."""
    canvas = Canvas(760, 106)
    canvas.paste(field(760, 100), 0, 6)
    return canvas


def source_button(symbol, words):
    canvas = Canvas(640, 130)
    panel(canvas, slanted(6, 6, 628, 118), glow=0.6)
    lit_icon(canvas, symbol, 120, 65, 66, CYAN)
    canvas.fill(text(words, 186, 49, 46, ITALIC), WHITE)
    return canvas


def crop_veil():
    canvas = Canvas(*SCREEN, centred=True)
    half = CROP_SIDE / 2
    canvas.wash(alpha(INK, 0.62))
    canvas.stroke(box(-half, -half, CROP_SIDE, CROP_SIDE), CYAN, 4, sharp=True)
    canvas.stroke(corner_marks(half, 70), WHITE, 16, sharp=True)
    canvas.stroke(around(line((0, half), (0, half + 18)), 4), WHITE, 4, sharp=True)
    canvas.erase(box(-half, -half, CROP_SIDE, CROP_SIDE))
    return canvas


def photo_window(x=0, y=0):
    return placed(polygon((0, 0), (477, 0), (390, 270), (0, 270)), x, y)


def photo_mask():
    canvas = Canvas(477, 270)
    canvas.fill(photo_window(), upward(0, 270, INK, NAVY))
    return canvas


def header():
    """The player page's frame: a left piece with the photo's window, a tile and an end cap."""
    canvas = Canvas(800, 311)
    panel(canvas, clipped_box(2, 6, 794, 299, 18))
    window = photo_window(15, 20.5)
    canvas.erase(window)
    canvas.stroke(window, CYAN, 3, sharp=True)
    return {"profile_detail_frame_l": canvas.columns(0, 520), "profile_detail_frame_m": canvas.columns(600, 40),
            "profile_detail_frame_r": canvas.columns(760, 40)}


def achievement_heading():
    canvas = Canvas(400, 58)
    panel(canvas, slanted(-40, 0, 396, 58), glow=0)
    icon(canvas, "trophy", 30, 29, 30, GOLD)
    stripes(canvas, 336, 0, 58, CYAN)
    return canvas


def build(out):
    pictures = {name: top_button(*face) for name, face in TOP_BUTTONS.items()}
    pictures |= list_row(1, NAVY) | list_row(2, mix(NAVY, SLATE, 0.6)) | header()
    pictures |= {"profile_list_r_more": more_button(),
                 "img_new_profile": empty_photo(),
                 "btn_new_profile_edit": photo_button(),
                 "text_frame_new_profile_name": name_plate(),
                 "text_frame_new_profile_slogan": field(1100, 110),
                 "profile_btn_take_photo": source_button("camera", "Take a photo"),
                 "profile_btn_select_album": source_button("album", "Select from album"),
                 "bg_profile_crop": crop_veil(),
                 "profile_detail_photo_mask": photo_mask(),
                 "tit_profile_detail_achievement": achievement_heading()}
    write(out, "profile", {f"{name}.png": canvas for name, canvas in pictures.items()})
