"""Copies the game's fonts and their licences from the packages that Tools/setup installs."""

import shutil
from pathlib import Path

TITILLIUM = Path(__file__).resolve().parents[1] / ".deps" / "titillium-web"
SHARE = Path("/usr/share")


def titillium(face):
    """The file of one face of Titillium Web, such as "600SemiBold_Italic"."""
    return TITILLIUM / face / f"TitilliumWeb_{face}.ttf"


FILES = {
    "TitilliumWeb-ExtraLight.ttf": titillium("200ExtraLight"),
    "TitilliumWeb-Light.ttf": titillium("300Light"),
    "TitilliumWeb-LightItalic.ttf": titillium("300Light_Italic"),
    "TitilliumWeb-Regular.ttf": titillium("400Regular"),
    "TitilliumWeb-SemiBold.ttf": titillium("600SemiBold"),
    "TitilliumWeb-SemiBoldItalic.ttf": titillium("600SemiBold_Italic"),
    "TitilliumWeb-LICENSE.txt": TITILLIUM / "LICENSE_FONT",
    "DroidSansFallback.ttf": SHARE / "fonts-droid-fallback/truetype/DroidSansFallback.ttf",
    "DroidSansFallback-LICENSE.txt": SHARE / "doc/fonts-droid-fallback/copyright",
    "LiberationSans-Regular.ttf": SHARE / "fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "LiberationSans-LICENSE.txt": SHARE / "doc/fonts-liberation/copyright",
}


def build(out):
    folder = out / "fonts"
    folder.mkdir()
    for name, source in FILES.items():
        shutil.copyfile(source, folder / name)
