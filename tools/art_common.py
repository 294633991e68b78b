"""What every sprite generator of the game shares: the folders, the base palette and the
formatting of numbers and attributes in the SVG output."""

import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

# Base palette of the whole game; each generator adds its own tones sparingly.
INK = "#2b2230"
PAPER = "#fff6e3"
WOOD = "#a0643c"
WOOD_DARK = "#6b3e26"
STEEL = "#8a94a6"
EMBER = "#ff7a2e"
GRILL_RED = "#d8432f"
LEAF = "#5fa84a"
SKY = "#8ed1f0"
SEA = "#3b7dd8"
SUN = "#ffcb3d"
PLUM = "#7a4b8c"
PINK = "#f59ab0"
CREAM = "#f3e2b3"
GREY = "#808080"
WHITE = "#ffffff"
NIGHT = "#003366"


def f(v):
    """Short number formatting for SVG output."""
    if isinstance(v, str):
        return v
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    """SVG attributes from keywords: fill_opacity="..." becomes fill-opacity; None is left out."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)
