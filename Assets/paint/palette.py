"""The game's colours, as (red, green, blue, alpha) from 0 to 1."""


def rgb(code):
    return (*(channel / 255 for channel in bytes.fromhex(code)), 1.0)


WHITE = rgb("ffffff")
ICE = rgb("dcf1f8")
MIST = rgb("9dbccb")
SKY = rgb("4a94c4")
STEEL = rgb("5b8291")
SLATE = rgb("2a4a63")
NAVY = rgb("122a45")
INK = rgb("061020")

CYAN = rgb("2fd8ff")  # what is live
BLUE = rgb("1b78f0")
GREEN = rgb("35e58a")  # ready, overtaking
AMBER = rgb("ffab24")
RED = rgb("f5333f")  # hits, falling behind, disqualification
VIOLET = rgb("c04dff")  # attack mode

GOLD = rgb("ffc83d")
SILVER = rgb("c3d0de")
COPPER = rgb("e58a52")

PODIUM = {"1st": GOLD, "2nd": SILVER, "3rd": COPPER}
GRADES = {"other": CYAN, "copper": COPPER, "silver": SILVER, "gold": GOLD}
LEVELS = {1: CYAN, 2: AMBER, 3: RED}


def alpha(colour, opacity):
    return (*colour[:3], colour[3] * opacity)


def mix(colour, other, share):
    """The colour moved towards the other by a share from 0 to 1."""
    return tuple(a + (b - a) * share for a, b in zip(colour, other))


def lighter(colour, share):
    return mix(colour, WHITE, share)


def darker(colour, share):
    return mix(colour, INK, share)
