"""What every sprite generator of the game shares: the folders, the base palette, the
formatting of numbers and attributes in the SVG output, and the base of each family's writer."""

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


class SvgSheet:
    """What every family's SVG writer shares: the sheet's size, its gradient definitions and
    elements, unique ids, and the plain shapes. Each family's writer adds its gradients and
    its own way of closing the document."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, s):
        self.body.append(s)

    def uid(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def rect(self, x, y, w, h, **kw):
        self.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, **kw))

    def circle(self, cx, cy, r, **kw):
        self.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw))

    def path(self, d, **kw):
        self.add('<path d="%s" %s/>' % (d, attrs(**kw)))

    def end(self):
        self.add("</g>")
