#!/usr/bin/python3
"""Builds the game's fonts, pictures, sounds and video.

A recipe is a module with a function `build(out)` that writes files below the folder `out`. It runs again only
when its source, or that of a module it imports from this folder, has changed, or when one of its files is gone.
"""

import argparse
import ast
import hashlib
import importlib
import json
import os
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

SOURCES = Path(__file__).resolve().parent
RECIPES = ("video.py", "sounds/*.py", "pictures/*.py", "fonts.py")  # the slowest first


def recipes():
    paths = (path for pattern in RECIPES for path in sorted(SOURCES.glob(pattern)))
    return [".".join(path.relative_to(SOURCES).with_suffix("").parts) for path in paths]


def imports_of(path):
    for node in ast.walk(ast.parse(path.read_text())):
        if isinstance(node, ast.Import):
            yield from (alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            yield node.module
            yield from (f"{node.module}.{alias.name}" for alias in node.names)


def fingerprint(recipe):
    """A hash of the recipe and of every module of ours that it reaches."""
    reached, waiting = set(), [recipe]
    while waiting:
        path = SOURCES / (waiting.pop().replace(".", "/") + ".py")
        if path.is_file() and path not in reached:
            reached.add(path)
            waiting.extend(imports_of(path))
    return hashlib.sha256(b"".join(path.read_bytes() for path in sorted(reached))).hexdigest()


class Stamp:
    """What a recipe made the last time it ran, and from which sources."""

    def __init__(self, recipe, out):
        self.recipe, self.out = recipe, out
        self.path = out / ".stamps" / f"{recipe}.json"
        self.last = json.loads(self.path.read_text()) if self.path.exists() else {"sources": "", "files": []}
        self.sources = fingerprint(recipe)

    def is_current(self):
        return self.last["sources"] == self.sources and all((self.out / name).exists() for name in self.last["files"])

    def rebuild(self):
        self.path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=self.path.parent) as scratch:
            importlib.import_module(self.recipe).build(Path(scratch))
            files = sorted(str(path.relative_to(scratch)) for path in Path(scratch).rglob("*") if path.is_file())
            for name in set(self.last["files"]) - set(files):
                (self.out / name).unlink(missing_ok=True)
            for name in files:
                (self.out / name).parent.mkdir(parents=True, exist_ok=True)
                Path(scratch, name).replace(self.out / name)
        self.path.write_text(json.dumps({"sources": self.sources, "files": files}))
        return f"{self.recipe}: {len(files)} files"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the folder to build into")
    parser.add_argument("only", nargs="*", help="recipes to build, such as pictures.battle; all by default")
    arguments = parser.parse_args()

    stamps = [Stamp(recipe, arguments.out.resolve()) for recipe in arguments.only or recipes()]
    stale = [stamp for stamp in stamps if not stamp.is_current()]
    with ProcessPoolExecutor() as pool:
        for report in pool.map(Stamp.rebuild, stale):
            print(report, flush=True)


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    os.environ["OPENBLAS_NUM_THREADS"] = os.environ["OMP_NUM_THREADS"] = "1"  # the recipes already run side by side
    main()
