"""The list of main-screen sprites and the writing of their SVGs, manifests and sprite table."""

import os

from art_common import SPRITES, f
from .svg import Svg


# Sprite registry

class Sprite:
    def __init__(self, name, folder, frames, width, height, origin, draw, shows, anchor=""):
        self.name = name
        self.folder = folder
        self.frames = frames
        self.width = width
        self.height = height
        self.origin = origin
        self.draw = draw
        self.shows = shows
        self.anchor = anchor

    def svg(self):
        svg = Svg(self.width * self.frames, self.height)
        for i in range(self.frames):
            svg.group("translate(%s 0)" % f(i * self.width))
            self.draw(svg, i)
            svg.end()
        return svg


SPRITES_LIST = []


def sprite(name, folder, frames, width, height, origin, shows, anchor=""):
    """Decorator: registers a frame-drawing function as a sprite sheet."""
    def wrap(fn):
        SPRITES_LIST.append(Sprite(name, folder, frames, width, height, origin, fn, shows, anchor))
        return fn
    return wrap


def write_sprite(sp):
    path = os.path.join(SPRITES, sp.folder, sp.name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(sp.svg().text())
    return path


MANIFEST_TITLES = {
    "world_map": "World map and main-screen HUD sprites",
    "menus": "Main-screen panel sprites",
    "progress": "Quest panel and notification banner sprites",
}


def write_manifests():
    for folder, title in MANIFEST_TITLES.items():
        lines = ["; %s, written by tools/gen_world_map.py." % title, ""]
        if not any(sp.folder == folder for sp in SPRITES_LIST):
            continue
        for sp in SPRITES_LIST:
            if sp.folder != folder:
                continue
            lines += ["[%s]" % sp.name, "file = %s/%s.svg" % (folder, sp.name), "frames = %d" % sp.frames,
                      "width = %s" % f(sp.width), "height = %s" % f(sp.height), "originX = %s" % f(sp.origin[0]),
                      "originY = %s" % f(sp.origin[1]), ""]
        with open(os.path.join(SPRITES, folder + ".ini"), "w") as fh:
            fh.write("\n".join(lines))


def write_table():
    out = ["# Main-screen sprites", "",
           "Written by `tools/gen_world_map.py` (run `python3 tools/gen_world_map.py`); the SVGs in",
           "`world_map/`, `menus/` and `progress/` and the manifests `world_map.ini`, `menus.ini` and",
           "`progress.ini` are its committed output. Sizes and origins are in view units; the origin is",
           "measured from a frame's top left and is the point that a draw at (x, y) places there.",
           "W and H are the room's size, c = W / 2, m = H / 2 and b the banner strip's height.",
           "Where a press area is a sprite's size, it is the size given here.", ""]
    for folder in MANIFEST_TITLES:
        if not any(sp.folder == folder for sp in SPRITES_LIST):
            continue
        out += ["## %s (`%s.ini`)" % (MANIFEST_TITLES[folder], folder), "",
                "| Sprite | Frames | Size | Origin | Placed | Frames show |", "|---|---|---|---|---|---|"]
        for sp in SPRITES_LIST:
            if sp.folder != folder:
                continue
            if len(sp.shows) == 1:
                shows = sp.shows[0]
            else:
                shows = "; ".join("%d: %s" % (k, s) for k, s in enumerate(sp.shows))
            out.append("| `%s` | %d | %s x %s | (%s, %s) | %s | %s |" % (
                sp.name, sp.frames, f(sp.width), f(sp.height), f(sp.origin[0]), f(sp.origin[1]),
                sp.anchor.replace("|", "/"), shows.replace("|", "/")))
        out.append("")
    with open(os.path.join(SPRITES, "world_map.md"), "w") as fh:
        fh.write("\n".join(out))


def write_all():
    for sp in SPRITES_LIST:
        assert len(sp.shows) in (1, sp.frames), sp.name
        write_sprite(sp)
    write_manifests()
    write_table()
