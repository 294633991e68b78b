#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own, or when game code includes SDL.

Usage: include_layers.py [SRC_FOLDER]   (default: the project's src/)
docs/ARCHITECTURE.md draws the same layers; this table is the one that counts.
"""

import os
import re
import sys

# Bottom first. A file may include its own layer and the ones below it; the longest matching
# folder decides a file's layer. The back ends sit above the game so that no game file can reach
# them: only the program picks one.
LAYERS = [
    ("platform", ["platform/"]),
    ("state", ["state/"]),
    ("game", ["text/", "progress/", "ads/", "front_end/", "menus/", "world_map/", "business_day/",
              "tutorials/"]),
    ("back ends", ["platform/sdl/", "platform/headless/", "platform/web/"]),
    ("program", [""]),
]

# Only the platform layer talks to SDL.
SDL_FOLDER = "platform/"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    """Index into LAYERS of a path relative to src/ (the longest matching folder wins)."""
    best, best_len = None, -1
    for index, (_, folders) in enumerate(LAYERS):
        for folder in folders:
            if path.startswith(folder) and len(folder) > best_len:
                best, best_len = index, len(folder)
    return best


def check(src):
    faults = []
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            own = layer_of(rel)
            with open(full, encoding="utf-8") as fh:
                for number, line in enumerate(fh, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    where = "%s:%d" % (rel, number)
                    if kind == "<":
                        if target.startswith("SDL") and not rel.startswith(SDL_FOLDER):
                            faults.append("%s includes <%s>: only %s may use SDL" % (where, target, SDL_FOLDER))
                        continue
                    # Quoted includes name a path from src/; a bare name is a file of the same folder.
                    if "/" not in target:
                        target = os.path.dirname(rel) + "/" + target if "/" in rel else target
                    if not os.path.exists(os.path.join(src, target)):
                        continue  # not ours (a test helper or a generated header)
                    theirs = layer_of(target)
                    if theirs > own:
                        faults.append("%s (layer %s) includes %s (layer %s)"
                                      % (where, LAYERS[own][0], target, LAYERS[theirs][0]))
    return faults


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    faults = check(os.path.normpath(src))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
