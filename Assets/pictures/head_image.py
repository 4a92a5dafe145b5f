"""The portrait of a player without a photo, at every size that a page shows one."""

from paint.canvas import write
from paint.helmet import portrait

# The side of the picture, and the share of it that the head takes. Most pages mask all but the middle 270 rows.
PORTRAITS = {"check_in": (82, 0.72), "profile_list": (118, 0.7), "overview2nd3rd": (330, 0.64),
             "finish_game": (444, 0.62), "overview1st": (480, 0.48), "profile_detail": (480, 0.48),
             "crop": (480, 0.58), "lap_clear": (488, 0.48)}


def build(out):
    write(out, "head_image", {f"head_image_{name}.png": portrait(*size) for name, size in PORTRAITS.items()})
