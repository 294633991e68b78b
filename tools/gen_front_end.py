#!/usr/bin/env python3
"""Writes the front-end, dialogue and tutorial sprites of Skewer Road as SVG files.

Run from anywhere: python3 tools/gen_front_end.py
It rewrites assets/sprites/{front_end,text,tutorials}/*.svg, the three manifests
front_end.ini, text.ini and tutorials.ini, and the sprite table front_end.md.
The output is committed, so the game build never needs this script.
Standard library only.
"""

import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

# Base palette shared with the rest of the game.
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
NIGHT = "#003366"

# A few extra tones, used sparingly.
PENGUIN = "#34405e"
PENGUIN_DARK = "#222a40"
WHITE = "#ffffff"
BLUSH = "#f7a3a8"
PANEL = "#3d3147"
PANEL_DARK = "#241c2b"
PANEL_LIGHT = "#5a4a66"


def f(v):
    """Short number formatting for SVG output."""
    if isinstance(v, str):
        return v
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v)))
    return " ".join(out)


class Svg:
    """Collects elements and gradient definitions for one sprite sheet."""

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

    def linear(self, stops, x1, y1, x2, y2):
        """A linear gradient in view units (user space), which the loader handles reliably."""
        gid = self.uid("g")
        st = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a))
            for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops)
        )
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, f(x1), f(y1), f(x2), f(y2), st)
        )
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        """A radial gradient in view units (user space)."""
        gid = self.uid("r")
        st = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a))
            for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops)
        )
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
            % (gid, f(cx), f(cy), f(r), st)
        )
        return "url(#%s)" % gid

    # Element shortcuts. Keyword arguments become presentation attributes.
    def rect(self, x, y, w, h, **kw):
        self.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, **kw))

    def circle(self, cx, cy, r, **kw):
        self.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw))

    def line(self, x1, y1, x2, y2, **kw):
        self.add("<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw))

    def path(self, d, **kw):
        self.add('<path d="%s" %s/>' % (d, attrs(**kw)))

    def polygon(self, pts, **kw):
        self.add(
            '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), attrs(**kw))
        )

    def polyline(self, pts, **kw):
        self.add(
            '<polyline points="%s" %s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), attrs(**kw))
        )

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    def text(self):
        defs = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s%s\n</svg>\n'
            % (f(self.width), f(self.height), f(self.width), f(self.height), defs, "\n".join(self.body))
        )


# ---------------------------------------------------------------------------
# Lettering. No text elements are allowed, so every letter is a stroked path
# on a 4 x 6 grid (top left at 0, 0), transformed here into view units.

GLYPHS = {
    "A": "M0 6 L0 2 Q0 0 2 0 Q4 0 4 2 L4 6 M0 3.6 L4 3.6",
    "B": "M0 6 L0 0 L2.5 0 Q3.9 0 3.9 1.5 Q3.9 2.9 2.4 2.9 L0 2.9 M2.4 2.9 Q4 2.9 4 4.45 Q4 6 2.5 6 L0 6",
    "C": "M4 1 Q3.3 0 2.1 0 Q0 0 0 3 Q0 6 2.1 6 Q3.3 6 4 5",
    "D": "M0 0 L0 6 L1.8 6 Q4 6 4 3 Q4 0 1.8 0 Z",
    "E": "M4 0 L0 0 L0 6 L4 6 M0 2.9 L3.2 2.9",
    "F": "M4 0 L0 0 L0 6 M0 2.9 L3.2 2.9",
    "G": "M4 1 Q3.3 0 2.1 0 Q0 0 0 3 Q0 6 2.1 6 Q4 6 4 3.6 L2.3 3.6",
    "H": "M0 0 L0 6 M4 0 L4 6 M0 2.9 L4 2.9",
    "I": "M2 0 L2 6 M0.6 0 L3.4 0 M0.6 6 L3.4 6",
    "J": "M4 0 L4 4.1 Q4 6 2 6 Q0 6 0 4.4",
    "K": "M0 0 L0 6 M4 0 L0 3.7 M1.5 2.4 L4 6",
    "L": "M0 0 L0 6 L4 6",
    "M": "M0 6 L0 0 L2 3.2 L4 0 L4 6",
    "N": "M0 6 L0 0 L4 6 L4 0",
    "O": "M2 0 Q4 0 4 3 Q4 6 2 6 Q0 6 0 3 Q0 0 2 0 Z",
    "P": "M0 6 L0 0 L2.4 0 Q4 0 4 1.7 Q4 3.4 2.4 3.4 L0 3.4",
    "Q": "M2 0 Q4 0 4 3 Q4 6 2 6 Q0 6 0 3 Q0 0 2 0 Z M2.5 4.3 L4 6.2",
    "R": "M0 6 L0 0 L2.4 0 Q4 0 4 1.7 Q4 3.4 2.4 3.4 L0 3.4 M2.1 3.4 L4 6",
    "S": "M4 0.9 Q3.3 0 2 0 Q0 0 0 1.6 Q0 2.9 2 3 Q4 3.1 4 4.4 Q4 6 2 6 Q0.7 6 0 5.1",
    "T": "M0 0 L4 0 M2 0 L2 6",
    "U": "M0 0 L0 4 Q0 6 2 6 Q4 6 4 4 L4 0",
    "V": "M0 0 L2 6 L4 0",
    "W": "M0 0 L0.9 6 L2 2.4 L3.1 6 L4 0",
    "X": "M0 0 L4 6 M4 0 L0 6",
    "Y": "M0 0 L2 3 L4 0 M2 3 L2 6",
    "Z": "M0 0 L4 0 L0 6 L4 6",
    "0": "M2 0 Q4 0 4 3 Q4 6 2 6 Q0 6 0 3 Q0 0 2 0 Z",
    "1": "M0.8 1.2 L2.4 0 L2.4 6 M0.8 6 L4 6",
    "2": "M0.2 1.2 Q0.8 0 2 0 Q4 0 4 1.8 Q4 3 2 4 L0 6 L4 6",
    "3": "M0.2 0.6 Q1 0 2 0 Q3.9 0 3.9 1.5 Q3.9 2.8 2 2.8 Q4 2.8 4 4.4 Q4 6 2 6 Q0.8 6 0 5.3",
    "4": "M3 6 L3 0 L0 4.2 L4 4.2",
    "5": "M3.8 0 L0.4 0 L0.2 2.7 Q0.9 2.2 2 2.2 Q4 2.2 4 4.1 Q4 6 2 6 Q0.8 6 0 5.2",
    "6": "M3.6 0.5 Q3 0 2 0 Q0 0 0 3.4 Q0 6 2 6 Q4 6 4 4.1 Q4 2.3 2 2.3 Q0.6 2.3 0 3.4",
    "7": "M0 0 L4 0 L1.6 6",
    "8": "M2 0 Q3.8 0 3.8 1.45 Q3.8 2.8 2 2.8 Q0.2 2.8 0.2 1.45 Q0.2 0 2 0 Z M2 2.8 Q4 2.8 4 4.4 Q4 6 2 6 Q0 6 0 4.4 Q0 2.8 2 2.8 Z",
    "9": "M0.4 5.5 Q1 6 2 6 Q4 6 4 2.6 Q4 0 2 0 Q0 0 0 1.9 Q0 3.7 2 3.7 Q3.4 3.7 4 2.6",
    "-": "M0.6 3 L3.4 3",
    "!": "M2 0 L2 4 M2 5.9 L2 6",
    "?": "M0.2 1.2 Q0.6 0 2 0 Q4 0 4 1.6 Q4 2.7 2 3.4 L2 4.2 M2 5.9 L2 6",
    ".": "M2 5.9 L2 6",
    "<": "M3.6 0.6 L0.4 3 L3.6 5.4",
    ">": "M0.4 0.6 L3.6 3 L0.4 5.4",
    "+": "M2 1 L2 5 M0 3 L4 3",
    "/": "M3.4 0 L0.6 6",
}
GLYPH_W = 4.0
GLYPH_H = 6.0

_TOKEN = re.compile(r"[MLQZ]|-?\d+(?:\.\d+)?")


def glyph_path(ch, x, y, s, slant=0.0):
    """Path data of one glyph with its top left at (x, y), s view units per grid unit."""
    toks = _TOKEN.findall(GLYPHS[ch])
    out = []
    i = 0
    while i < len(toks):
        t = toks[i]
        if t in "MLQZ":
            out.append(t)
            i += 1
            continue
        gx, gy = float(toks[i]), float(toks[i + 1])
        i += 2
        px = x + gx * s + (GLYPH_H - gy) * s * slant
        py = y + gy * s
        out.append("%s %s" % (f(px), f(py)))
    return " ".join(out)


def word_path(word, x, y, s, gap=1.6, slant=0.0):
    """Path data of a word; blanks advance by one glyph."""
    parts = []
    cx = x
    for ch in word:
        if ch != " ":
            parts.append(glyph_path(ch, cx, y, s, slant))
        cx += (GLYPH_W + gap) * s
    return " ".join(parts)


def word_width(word, s, gap=1.6):
    return (len(word) * (GLYPH_W + gap) - gap) * s


def letters(svg, word, cx, y, s, weight, fill, outline=INK, outline_w=None, gap=1.6, slant=0.0, shade=None):
    """A word centred on cx: a dark outline stroke under a coloured stroke."""
    x = cx - word_width(word, s, gap) / 2 - GLYPH_H * s * slant / 2
    d = word_path(word, x, y, s, gap, slant)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    if outline:
        ow = outline_w if outline_w is not None else weight + 2
        if shade:
            svg.path(word_path(word, x + 0.8, y + 1.2, s, gap, slant), stroke=shade, stroke_width=ow, **common)
        svg.path(d, stroke=outline, stroke_width=ow, **common)
    svg.path(d, stroke=fill, stroke_width=weight, **common)
    return d


# ---------------------------------------------------------------------------
# Food and the skewer.


def food_meat(svg, x, y, r):
    svg.rect(x - r, y - r, 2 * r, 2 * r, rx=r * 0.25, fill="#8a4a2c", stroke=INK, stroke_width=0.8)
    svg.rect(x - r + 0.6, y - r * 0.25, 2 * r - 1.2, r * 0.45, fill="#f3d7c0")
    svg.rect(x - r + 0.8, y - r + 0.6, 2 * r - 1.6, r * 0.35, fill="#a95f3a")


def food_paprika(svg, x, y, r):
    svg.path(
        "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
        % (
            f(x - r), f(y - r * 0.7), f(x), f(y - r * 1.1), f(x + r), f(y - r * 0.7),
            f(x + r * 1.1), f(y + r), f(x), f(y + r),
            f(x - r * 1.1), f(y + r), f(x - r), f(y - r * 0.7),
        ),
        fill=GRILL_RED, stroke=INK, stroke_width=0.8,
    )
    svg.ellipse(x - r * 0.4, y - r * 0.1, r * 0.22, r * 0.5, fill="#ff8a7a")
    svg.rect(x - 0.6, y - r * 1.3, 1.2, r * 0.5, fill=LEAF, stroke=INK, stroke_width=0.5)


def food_mushroom(svg, x, y, r):
    svg.rect(x - r * 0.45, y - r * 0.1, r * 0.9, r * 1.1, rx=0.5, fill="#f6ecd8", stroke=INK, stroke_width=0.8)
    svg.path(
        "M%s %s Q%s %s %s %s Z" % (f(x - r * 1.1), f(y + r * 0.1), f(x), f(y - r * 1.9), f(x + r * 1.1), f(y + r * 0.1)),
        fill=CREAM, stroke=INK, stroke_width=0.8,
    )
    svg.circle(x - r * 0.35, y - r * 0.45, r * 0.15, fill="#fffaf0")


def food_onion(svg, x, y, r):
    svg.circle(x, y, r, fill="#b58ac9", stroke=INK, stroke_width=0.8)
    svg.circle(x, y, r * 0.65, fill="#f4ecf7", stroke="#9a6fb0", stroke_width=0.6)
    svg.circle(x, y, r * 0.3, fill="#d8c2e3")


def food_sausage(svg, x, y, r):
    svg.rect(x - r * 0.7, y - r * 1.1, r * 1.4, r * 2.2, rx=r * 0.7, fill="#c0645a", stroke=INK, stroke_width=0.8)
    svg.rect(x - r * 0.35, y - r * 0.7, r * 0.3, r * 1.0, rx=0.2, fill="#f0a49a")


def food_shrimp(svg, x, y, r):
    svg.path(
        "M%s %s A%s %s 0 1 1 %s %s" % (f(x - r), f(y), f(r), f(r), f(x + r * 0.2), f(y + r * 0.95)),
        fill="none", stroke=INK, stroke_width=r * 0.9 + 1.2, stroke_linecap="round",
    )
    svg.path(
        "M%s %s A%s %s 0 1 1 %s %s" % (f(x - r), f(y), f(r), f(r), f(x + r * 0.2), f(y + r * 0.95)),
        fill="none", stroke="#ff8f6b", stroke_width=r * 0.9, stroke_linecap="round",
    )
    svg.polygon([(x - r, y), (x - r * 1.6, y + r * 0.6), (x - r * 0.6, y + r * 0.5)], fill=GRILL_RED, stroke=INK, stroke_width=0.5)


FOOD_DRAW = {
    "meat": food_meat,
    "paprika": food_paprika,
    "mushroom": food_mushroom,
    "onion": food_onion,
    "sausage": food_sausage,
    "shrimp": food_shrimp,
}


def skewer(svg, x1, y1, x2, y2, foods, r=3.2, sauce=None):
    """A wooden stick from (x1, y1) (handle end) to (x2, y2) (tip) with foods threaded on it."""
    svg.line(x1, y1, x2, y2, stroke=INK, stroke_width=2.2, stroke_linecap="round")
    svg.line(x1, y1, x2, y2, stroke="#d9a66b", stroke_width=1.1, stroke_linecap="round")
    n = len(foods)
    for i, name in enumerate(foods):
        t = 0.28 + 0.62 * (i + 0.5) / n
        FOOD_DRAW[name](svg, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, r)
    if sauce:
        for i in range(n):
            t = 0.28 + 0.62 * (i + 0.5) / n
            svg.ellipse(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t - r * 0.7, r * 0.6, r * 0.25, fill=sauce, opacity=0.8)


# ---------------------------------------------------------------------------
# The penguin mentor, Tarrowmere: a round body, a cook's cap and a red scarf.


def penguin(svg, cx, cy, r, mood="smile", wave=False, look=0.0, feet=True, flippers=True):
    """Draws Tarrowmere with the body centred on (cx, cy) and radius r.

    The cap rises about 0.95 r above the body; the feet sit about 1.05 r below.
    """
    lw = max(0.8, r * 0.05)
    # Feet.
    if feet:
        for sx in (-1, 1):
            svg.ellipse(cx + sx * r * 0.38, cy + r * 0.98, r * 0.3, r * 0.13, fill=EMBER, stroke=INK, stroke_width=lw)
    # Flippers behind the body.
    if flippers:
        svg.ellipse(cx - r * 0.95, cy + r * 0.15, r * 0.2, r * 0.45, transform="rotate(20 %s %s)" % (f(cx - r * 0.95), f(cy + r * 0.15)),
                    fill=PENGUIN_DARK, stroke=INK, stroke_width=lw)
        if wave:
            svg.ellipse(cx + r * 0.98, cy - r * 0.45, r * 0.2, r * 0.45,
                        transform="rotate(-35 %s %s)" % (f(cx + r * 0.98), f(cy - r * 0.45)),
                        fill=PENGUIN_DARK, stroke=INK, stroke_width=lw)
        else:
            svg.ellipse(cx + r * 0.95, cy + r * 0.15, r * 0.2, r * 0.45,
                        transform="rotate(-20 %s %s)" % (f(cx + r * 0.95), f(cy + r * 0.15)),
                        fill=PENGUIN_DARK, stroke=INK, stroke_width=lw)
    # Body: one round ball.
    svg.ellipse(cx, cy, r, r * 1.02, fill=PENGUIN, stroke=INK, stroke_width=lw)
    svg.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16, fill="#4c5a7d",
                transform="rotate(-30 %s %s)" % (f(cx - r * 0.35), f(cy - r * 0.45)))
    # Belly and face mask.
    svg.ellipse(cx, cy + r * 0.3, r * 0.68, r * 0.62, fill=PAPER)
    fx = cx + look * r * 0.12
    svg.path(
        "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
        % (
            f(fx - r * 0.72), f(cy - r * 0.05),
            f(fx - r * 0.78), f(cy - r * 0.58), f(fx - r * 0.32), f(cy - r * 0.55),
            f(fx), f(cy - r * 0.5), f(fx), f(cy - r * 0.38),
            f(fx), f(cy - r * 0.5), f(fx + r * 0.32), f(cy - r * 0.55),
            f(fx + r * 0.78), f(cy - r * 0.58), f(fx + r * 0.72), f(cy - r * 0.05),
        ),
        fill=PAPER,
    )
    svg.ellipse(fx, cy + r * 0.02, r * 0.72, r * 0.3, fill=PAPER)
    # Eyes.
    ey = cy - r * 0.2
    for sx in (-1, 1):
        ex = fx + sx * r * 0.3
        if mood == "wink" and sx == 1:
            svg.path("M%s %s Q%s %s %s %s" % (f(ex - r * 0.1), f(ey), f(ex), f(ey - r * 0.1), f(ex + r * 0.1), f(ey)),
                     fill="none", stroke=INK, stroke_width=lw * 1.2, stroke_linecap="round")
        elif mood == "happy":
            svg.path("M%s %s Q%s %s %s %s" % (f(ex - r * 0.1), f(ey + r * 0.02), f(ex), f(ey - r * 0.13), f(ex + r * 0.1), f(ey + r * 0.02)),
                     fill="none", stroke=INK, stroke_width=lw * 1.3, stroke_linecap="round")
        else:
            svg.ellipse(ex, ey, r * 0.085, r * 0.12, fill=INK)
            svg.circle(ex + r * 0.03, ey - r * 0.05, r * 0.035, fill=WHITE)
    # Cheeks.
    for sx in (-1, 1):
        svg.ellipse(fx + sx * r * 0.5, cy + r * 0.02, r * 0.12, r * 0.07, fill=BLUSH, opacity=0.85)
    # Beak: a small warm diamond, open in a smile.
    by = cy - r * 0.02
    if mood in ("smile", "happy", "wink", "talk"):
        svg.path(
            "M%s %s Q%s %s %s %s Q%s %s %s %s Z"
            % (f(fx - r * 0.16), f(by), f(fx), f(by - r * 0.1), f(fx + r * 0.16), f(by),
               f(fx), f(by + r * (0.24 if mood == "talk" else 0.16)), f(fx - r * 0.16), f(by)),
            fill=EMBER, stroke=INK, stroke_width=lw * 0.8, stroke_linejoin="round",
        )
        svg.path("M%s %s Q%s %s %s %s" % (f(fx - r * 0.13), f(by + r * 0.01), f(fx), f(by + r * 0.06), f(fx + r * 0.13), f(by + r * 0.01)),
                 fill="none", stroke="#c24e1c", stroke_width=lw * 0.6)
    # Scarf: a red band with a hanging, striped tail.
    sy = cy + r * 0.3
    svg.path(
        "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z"
        % (f(cx - r * 0.8), f(sy - r * 0.12), f(cx), f(sy + r * 0.12), f(cx + r * 0.8), f(sy - r * 0.12),
           f(cx + r * 0.78), f(sy + r * 0.1), f(cx), f(sy + r * 0.36), f(cx - r * 0.78), f(sy + r * 0.1)),
        fill=GRILL_RED, stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )
    tx = cx + r * 0.3
    svg.path(
        "M%s %s L%s %s L%s %s L%s %s Z"
        % (f(tx - r * 0.1), f(sy + r * 0.15), f(tx + r * 0.18), f(sy + r * 0.12),
           f(tx + r * 0.28), f(sy + r * 0.62), f(tx + r * 0.02), f(sy + r * 0.66)),
        fill=GRILL_RED, stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )
    svg.line(tx - r * 0.02, sy + r * 0.34, tx + r * 0.22, sy + r * 0.32, stroke=SUN, stroke_width=lw * 1.2)
    svg.line(tx + r * 0.0, sy + r * 0.48, tx + r * 0.25, sy + r * 0.46, stroke=SUN, stroke_width=lw * 1.2)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.6), f(sy + r * 0.02), f(cx), f(sy + r * 0.22), f(cx + r * 0.6), f(sy + r * 0.02)),
             fill="none", stroke="#ef6a55", stroke_width=lw)
    # Cook's cap: a band and a puffed top.
    capy = cy - r * 0.78
    svg.path(
        "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
        % (
            f(cx - r * 0.45), f(capy),
            f(cx - r * 0.85), f(capy - r * 0.3), f(cx - r * 0.5), f(capy - r * 0.62),
            f(cx - r * 0.35), f(capy - r * 0.95), f(cx), f(capy - r * 0.82),
            f(cx + r * 0.35), f(capy - r * 0.95), f(cx + r * 0.5), f(capy - r * 0.62),
            f(cx + r * 0.85), f(capy - r * 0.3), f(cx + r * 0.45), f(capy),
            f(cx), f(capy + r * 0.06), f(cx - r * 0.45), f(capy),
        ),
        fill=WHITE, stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.12), f(capy - r * 0.55), f(cx - r * 0.05), f(capy - r * 0.3), f(cx - r * 0.15), f(capy - r * 0.1)),
             fill="none", stroke="#d9d2c5", stroke_width=lw)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx + r * 0.22), f(capy - r * 0.5), f(cx + r * 0.3), f(capy - r * 0.3), f(cx + r * 0.2), f(capy - r * 0.08)),
             fill="none", stroke="#d9d2c5", stroke_width=lw)
    svg.path(
        "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z"
        % (f(cx - r * 0.5), f(capy - r * 0.05), f(cx), f(capy + r * 0.02), f(cx + r * 0.5), f(capy - r * 0.05),
           f(cx + r * 0.52), f(capy + r * 0.15), f(cx), f(capy + r * 0.23), f(cx - r * 0.52), f(capy + r * 0.15)),
        fill="#f2eee6", stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )


# ---------------------------------------------------------------------------
# Sprites.


class Sprite:
    def __init__(self, name, folder, manifest, frames, width, height, origin, draw, shows):
        self.name = name
        self.folder = folder
        self.manifest = manifest
        self.frames = frames
        self.width = width
        self.height = height
        self.origin = origin
        self.draw = draw  # draw(svg, frame, x0) draws frame into [x0, x0 + width)
        self.shows = shows  # one description per frame (or one for all)


def draw_splash(svg, i, x0):
    W, H = 160, 240
    sky = svg.linear([(0, "#ffd98a"), (0.5, "#ffb98a"), (1, "#f59ab0")], 0, 0, 0, H)
    svg.rect(x0, 0, W, H, fill=sky)
    # Sun and soft rays behind the mentor.
    svg.circle(x0 + 80, 150, 62, fill="#ffe7a8", opacity=0.55)
    svg.circle(x0 + 80, 150, 44, fill="#fff0c4", opacity=0.7)
    # Far hills and a town line.
    svg.path("M%s 176 Q%s 150 %s 168 Q%s 152 %s 170 L%s 200 L%s 200 Z" % (f(x0), f(x0 + 40), f(x0 + 80), f(x0 + 125), f(x0 + 160), f(x0 + 160), f(x0)),
             fill="#e48aa0", opacity=0.7)
    for bx, bw, bh in ((6, 14, 22), (22, 10, 30), (34, 16, 18), (118, 12, 26), (132, 18, 20), (148, 10, 32)):
        svg.rect(x0 + bx, 182 - bh, bw, bh + 20, fill="#c97a98", opacity=0.75)
    # Road with a dashed centre line.
    svg.rect(x0, 196, W, 44, fill="#5a4a66")
    svg.rect(x0, 194, W, 3, fill="#3d3147")
    for k in range(6):
        svg.rect(x0 + 6 + k * 28, 216, 14, 2.5, rx=1, fill=SUN)
    svg.rect(x0, 236, W, 4, fill="#3d3147")
    # Title.
    svg.ellipse(x0 + 80, 58, 74, 44, fill=WHITE, opacity=0.35)
    letters(svg, "SKEWER", x0 + 80, 20, 3.2, 3.2, SUN, outline_w=6.4, gap=1.5, slant=0.08, shade=WOOD_DARK)
    letters(svg, "ROAD", x0 + 80, 56, 4.2, 4.0, EMBER, outline_w=7.6, gap=1.4, slant=0.08, shade=WOOD_DARK)
    # The skewer underlining the title, pierced through a row of food.
    skewer(svg, x0 + 12, 100, x0 + 150, 90, ["meat", "paprika", "mushroom", "onion"], r=5.6)
    # Shadow and the mentor.
    svg.ellipse(x0 + 80, 198, 34, 5, fill=INK, opacity=0.25)
    penguin(svg, x0 + 80, 162, 32, mood="happy", wave=True)
    # Little sparkles.
    for sx, sy, sr in ((26, 120, 2.2), (136, 124, 2.6), (120, 106, 1.6), (40, 142, 1.6)):
        svg.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0 + sx), f(sy - sr * 2), f(x0 + sx + sr * 0.6), f(sy), f(x0 + sx), f(sy + sr * 2), f(x0 + sx - sr * 0.6), f(sy)),
                 fill=WHITE)
        svg.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0 + sx - sr * 2), f(sy), f(x0 + sx), f(sy - sr * 0.6), f(x0 + sx + sr * 2), f(sy), f(x0 + sx), f(sy + sr * 0.6)),
                 fill=WHITE)


SPRITES_LIST = [
    Sprite("sprSplashScreen", "front_end", "front_end", 1, 160, 240, (80, 120), draw_splash,
           ["the \"Skewer Road\" title over a sunset street, a loaded skewer under it and Tarrowmere waving"]),
]


def write_all():
    by_manifest = {}
    for sp in SPRITES_LIST:
        svg = Svg(sp.width * sp.frames, sp.height)
        for i in range(sp.frames):
            sp.draw(svg, i, i * sp.width)
        folder = os.path.join(SPRITES, sp.folder)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, sp.name + ".svg"), "w") as out:
            out.write(svg.text())
        by_manifest.setdefault(sp.manifest, []).append(sp)
    for manifest, sprites in by_manifest.items():
        lines = ["; Written by tools/gen_front_end.py; edit the script, not this file.", ""]
        for sp in sprites:
            lines += [
                "[%s]" % sp.name,
                "file = %s/%s.svg" % (sp.folder, sp.name),
                "frames = %d" % sp.frames,
                "width = %s" % f(sp.width),
                "height = %s" % f(sp.height),
                "originX = %s" % f(sp.origin[0]),
                "originY = %s" % f(sp.origin[1]),
                "",
            ]
        with open(os.path.join(SPRITES, manifest + ".ini"), "w") as out:
            out.write("\n".join(lines))
    write_table()


def write_table():
    lines = [
        "# Front-end, dialogue and tutorial sprites",
        "",
        "Written by `tools/gen_front_end.py` (run `python3 tools/gen_front_end.py`); the SVGs and the",
        "manifests `front_end.ini`, `text.ini` and `tutorials.ini` are its committed output.",
        "Sizes and origins are in view units; the origin is measured from a frame's top left.",
        "",
        "| Sprite | Manifest | Frames | Size | Origin | Frames show |",
        "|---|---|---|---|---|---|",
    ]
    for sp in SPRITES_LIST:
        if len(sp.shows) == 1 and sp.frames > 1:
            shows = sp.shows[0]
        else:
            shows = "<br>".join("%d: %s" % (i, s) for i, s in enumerate(sp.shows)) if sp.frames > 1 else sp.shows[0]
        lines.append(
            "| `%s` | %s.ini | %d | %s x %s | (%s, %s) | %s |"
            % (sp.name, sp.manifest, sp.frames, f(sp.width), f(sp.height), f(sp.origin[0]), f(sp.origin[1]), shows)
        )
    with open(os.path.join(SPRITES, "front_end.md"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_all()
