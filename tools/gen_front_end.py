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
# People: a shared bust for the portraits, built from a few parts.

SKIN = {"light": "#f6d2b4", "fair": "#fbe0c8", "tan": "#e0a77c", "brown": "#b97a55", "deep": "#8c5a3c"}


def pts(ox, oy, d):
    """Moves every coordinate pair of simple path data (M L Q C Z, absolute) by (ox, oy)."""
    toks = re.findall(r"[MLQCZA]|-?\d+(?:\.\d+)?", d)
    out = []
    i = 0
    while i < len(toks):
        t = toks[i]
        if t in "MLQCZ":
            out.append(t)
            i += 1
            continue
        out.append("%s %s" % (f(float(t) + ox), f(float(toks[i + 1]) + oy)))
        i += 2
    return " ".join(out)


class Local:
    """Draws into a box whose top left is (ox, oy): all coordinates are local to it."""

    def __init__(self, svg, ox, oy, clamp=None):
        self.svg, self.ox, self.oy = svg, ox, oy
        # Optional (w, h): rectangles and polygons are cut to the box, since SVG clipping is not available.
        self.clamp = clamp

    def p(self, d, **kw):
        self.svg.path(pts(self.ox, self.oy, d), **kw)

    def r(self, x, y, w, h, **kw):
        if self.clamp:
            x2, y2 = min(x + w, self.clamp[0]), min(y + h, self.clamp[1])
            x, y = max(x, 0), max(y, 0)
            w, h = x2 - x, y2 - y
            if w <= 0 or h <= 0:
                return
        self.svg.rect(x + self.ox, y + self.oy, w, h, **kw)

    def c(self, x, y, rad, **kw):
        self.svg.circle(x + self.ox, y + self.oy, rad, **kw)

    def e(self, x, y, rx, ry, rot=0, **kw):
        if rot:
            kw["transform"] = "rotate(%s %s %s)" % (f(rot), f(x + self.ox), f(y + self.oy))
        self.svg.ellipse(x + self.ox, y + self.oy, rx, ry, **kw)

    def l(self, x1, y1, x2, y2, **kw):
        self.svg.line(x1 + self.ox, y1 + self.oy, x2 + self.ox, y2 + self.oy, **kw)

    def poly(self, points, **kw):
        if self.clamp:
            points = [(min(max(x, 0), self.clamp[0]), min(max(y, 0), self.clamp[1])) for x, y in points]
        self.svg.polygon([(x + self.ox, y + self.oy) for x, y in points], **kw)

    def lin(self, stops, x1, y1, x2, y2):
        return self.svg.linear(stops, x1 + self.ox, y1 + self.oy, x2 + self.ox, y2 + self.oy)


OUT = dict(stroke=INK, stroke_width=1, stroke_linejoin="round")


def bust(svg, ox, oy, look):
    """A head-and-shoulders figure in a 64 x 72 box; `look` names its parts."""
    L = Local(svg, ox, oy)
    skin = SKIN[look.get("skin", "light")]
    hair = look.get("hair_color", "#5b3a29")
    cloth = look.get("cloth", SEA)
    style = look.get("hair", "short")
    # Hair that falls behind the head.
    if style == "long":
        L.p("M18 30 Q16 52 22 56 L42 56 Q48 52 46 30 Z", fill=hair, **OUT)
    if style == "ponytail":
        L.p("M42 22 Q56 24 54 40 Q52 50 46 52 Q50 40 42 32 Z", fill=hair, **OUT)
        L.c(44, 23, 2.2, fill=look.get("clip", PINK), **OUT)
    if style == "braids":
        for sx in (-1, 1):
            x = 32 + sx * 14
            L.p("M%s 30 Q%s 44 %s 56" % (f(x), f(x + sx * 2), f(x)), fill="none", stroke=INK, stroke_width=6.5, stroke_linecap="round")
            L.p("M%s 30 Q%s 44 %s 56" % (f(x), f(x + sx * 2), f(x)), fill="none", stroke=hair, stroke_width=4.5, stroke_linecap="round")
            for y in (38, 45, 52):
                L.l(x - 2, y, x + 2, y + 1.5, stroke="#c99a3a", stroke_width=0.8)
            L.c(x, 57, 2, fill=look.get("clip", GRILL_RED), **OUT)
    # Torso and neck.
    L.p("M5 72 Q5 55 20 51 L44 51 Q59 55 59 72 Z", fill=cloth, **OUT)
    clothes(L, look)
    L.r(27, 41, 10, 11, fill=skin, **OUT)
    L.p("M27.5 45 Q32 48 36.5 45 L36.5 47 Q32 50 27.5 47 Z", fill="#000000", opacity=0.12)
    neck_wear(L, look)
    # Ears and head.
    for x in (19.5, 44.5):
        L.c(x, 32, 3, fill=skin, **OUT)
    L.e(32, 31, 13, 14, fill=skin, **OUT)
    face(L, look)
    # Hair over the forehead.
    if style in ("short", "ponytail", "long", "braids"):
        L.p("M19 31 Q17 16 32 16 Q47 16 45 31 Q43 23 36 22 Q34 25 28 24 Q22 24 19 31 Z", fill=hair, **OUT)
    elif style == "tuft":
        L.p("M19 30 Q17 16 31 16 Q38 12 40 15 Q47 18 45 30 Q42 22 35 23 Q27 21 19 30 Z", fill=hair, **OUT)
    elif style == "bob":
        L.p("M18 38 Q15 16 32 16 Q49 16 46 38 L42 38 Q43 25 36 23 Q30 27 22 24 Q21 30 22 38 Z", fill=hair, **OUT)
    hat(L, look)


def face(L, look):
    ink = dict(fill=INK)
    eyes = look.get("eyes", "open")
    for x in (27, 37):
        if eyes == "happy":
            L.p("M%s 33 Q%s 30 %s 33" % (f(x - 2), f(x), f(x + 2)), fill="none", stroke=INK, stroke_width=1.1, stroke_linecap="round")
        else:
            L.e(x, 32.5, 1.6, 2.2, **ink)
            L.c(x + 0.5, 31.6, 0.6, fill=WHITE)
    brow = look.get("brow", "#5b3a29")
    L.p("M24.5 28 Q27 26.6 29.5 27.6", fill="none", stroke=brow, stroke_width=1.1, stroke_linecap="round")
    L.p("M34.5 27.6 Q37 26.6 39.5 28", fill="none", stroke=brow, stroke_width=1.1, stroke_linecap="round")
    L.p("M31.2 35.8 Q32 36.8 33 35.8", fill="none", stroke="#b0684a", stroke_width=0.8, stroke_linecap="round")
    for x in (23.5, 40.5):
        L.e(x, 36.8, 2.4, 1.4, fill=BLUSH, opacity=0.7)
    fh = look.get("facial")
    hc = look.get("beard_color", look.get("hair_color", "#5b3a29"))
    if fh == "beard":
        L.p("M19 31 Q19 47 32 48 Q45 47 45 31 Q43 41 38 40 Q32 37 26 40 Q21 41 19 31 Z", fill=hc, **OUT)
        L.p("M28.5 40.5 Q32 42.5 35.5 40.5", fill="none", stroke="#7a2e2e", stroke_width=1, stroke_linecap="round")
    elif fh == "moustache":
        L.p("M32 37.4 Q28 36 25.6 38.4 Q24.6 36.2 27 35.6 Q30 35 32 36.6 Q34 35 37 35.6 Q39.4 36.2 38.4 38.4 Q36 36 32 37.4 Z",
            fill=hc, stroke=INK, stroke_width=0.6)
        L.p("M29.5 40.3 Q32 41.6 34.5 40.3", fill="none", stroke="#7a2e2e", stroke_width=0.9, stroke_linecap="round")
    else:
        L.p("M28.5 38.6 Q32 42 35.5 38.6", fill="#c2554a", stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    if look.get("soot"):
        L.e(23, 38.5, 1.6, 0.8, fill="#555060", opacity=0.5)
        L.e(42, 30, 1.2, 0.6, fill="#555060", opacity=0.5)
    if look.get("freckles"):
        for x, y in ((24, 35), (25.5, 36.2), (38.5, 36.2), (40, 35)):
            L.c(x, y, 0.45, fill="#b0684a")


def torso_left(y):
    """The torso's left edge at height y (the curve from (5, 72) through (5, 55) to (20, 51))."""
    best = (1e9, 20.0)
    for k in range(101):
        t = k / 100
        ty = (1 - t) ** 2 * 72 + 2 * (1 - t) * t * 55 + t * t * 51
        tx = (1 - t) ** 2 * 5 + 2 * (1 - t) * t * 5 + t * t * 20
        best = min(best, (abs(ty - y), tx))
    return best[1] + 0.6


def torso_row(L, y, **kw):
    """A horizontal band across the torso that stays inside its outline."""
    x = torso_left(y)
    L.l(x, y, 64 - x, y, **kw)


def clothes(L, look):
    kind = look.get("top")
    cloth = look.get("cloth", SEA)
    if kind == "butcher":
        L.p("M20 72 L20 55 Q32 58 44 55 L44 72 Z", fill=PAPER, **OUT)
        for x in (24, 28, 32, 36, 40):
            L.r(x - 0.7, 56.6, 1.4, 15.4, fill=GRILL_RED)
        L.l(20, 55, 27, 51, stroke=PAPER, stroke_width=2)
        L.l(44, 55, 37, 51, stroke=PAPER, stroke_width=2)
    elif kind == "overalls":
        L.p("M20 72 L20 58 L44 58 L44 72 Z", fill="#4f7fc4", **OUT)
        L.l(22, 58, 24, 51, stroke="#4f7fc4", stroke_width=3)
        L.l(42, 58, 40, 51, stroke="#4f7fc4", stroke_width=3)
        for x in (22.5, 41.5):
            L.c(x, 60, 1.2, fill=SUN, stroke=INK, stroke_width=0.5)
        L.r(27, 62, 10, 6, rx=1, fill="#426db0", stroke=INK, stroke_width=0.6)
    elif kind == "plaid":
        for x in (12, 20, 28, 36, 44, 52):
            top = next(y for y in range(51, 72) if torso_left(y) < min(x, 64 - x) - 1)
            L.l(x, top + 1, x, 72, stroke="#7a1f1f", stroke_width=1.6, opacity=0.7)
        for y in (58, 65):
            torso_row(L, y, stroke="#7a1f1f", stroke_width=1.6, opacity=0.7)
        L.p("M5 72 Q5 55 20 51 L44 51 Q59 55 59 72 Z", fill="none", **OUT)
        L.p("M26 51 L32 60 L38 51", fill="none", **OUT)
    elif kind == "stripes":
        for y in (57, 62, 67, 71):
            torso_row(L, y, stroke="#233a6b", stroke_width=2.2)
        L.p("M5 72 Q5 55 20 51 L44 51 Q59 55 59 72 Z", fill="none", **OUT)
    elif kind == "miner":
        torso_row(L, 63.5, stroke=SUN, stroke_width=3)
        L.p("M5 72 Q5 55 20 51 L44 51 Q59 55 59 72 Z", fill="none", **OUT)
        L.p("M25 51 L32 58 L39 51", fill="none", **OUT)
    elif kind == "sweater":
        torso_row(L, 61, stroke=PAPER, stroke_width=6)
        x0 = torso_left(61)
        for x in range(int(x0) + 1, int(64 - x0) - 4, 5):
            L.poly([(x, 61), (x + 2.5, 58.6), (x + 5, 61), (x + 2.5, 63.4)], fill=GRILL_RED)
        L.p("M5 72 Q5 55 20 51 L44 51 Q59 55 59 72 Z", fill="none", **OUT)
    elif kind == "braces":
        L.l(22, 72, 24, 51, stroke="#7a4b2a", stroke_width=2.4)
        L.l(42, 72, 40, 51, stroke="#7a4b2a", stroke_width=2.4)
        L.p("M26 51 L32 58 L38 51", fill="none", **OUT)
    elif kind == "shirt":
        L.p("M24 51 L32 62 L40 51", fill=PAPER, **OUT)
    elif kind == "jacket":
        L.p("M25 51 L32 72 L39 51 Z", fill=PAPER, **OUT)
        L.l(32, 60, 32, 72, stroke=INK, stroke_width=0.8)
        L.p("M22 51 Q25 58 28 62", fill="none", stroke=INK, stroke_width=0.8)
        L.p("M42 51 Q39 58 36 62", fill="none", stroke=INK, stroke_width=0.8)
    elif kind == "vest":
        L.p("M24 51 L32 63 L40 51 Z", fill=PAPER, **OUT)
        L.p("M14 72 L18 53 L26 51 L30 72 Z", fill="#2c6e6a", **OUT)
        L.p("M50 72 L46 53 L38 51 L34 72 Z", fill="#2c6e6a", **OUT)


def neck_wear(L, look):
    kind = look.get("neck")
    if kind == "bowtie":
        L.poly([(32, 52), (26, 49), (26, 55)], fill=GRILL_RED, **OUT)
        L.poly([(32, 52), (38, 49), (38, 55)], fill=GRILL_RED, **OUT)
        L.c(32, 52, 1.4, fill="#a8301f", **OUT)
    elif kind == "neckerchief":
        L.p("M25 49 Q32 53 39 49 L35 58 L32 56 L29 58 Z", fill=look.get("neck_color", GRILL_RED), **OUT)
    elif kind == "scarf":
        L.p("M23 48 Q32 54 41 48 L42 53 Q32 58 22 53 Z", fill=look.get("neck_color", GRILL_RED), **OUT)
        L.p("M34 54 L40 55 L39 66 L34 65 Z", fill=look.get("neck_color", GRILL_RED), **OUT)
    elif kind == "collar":
        L.poly([(26, 50), (32, 54), (29, 56)], fill=PAPER, **OUT)
        L.poly([(38, 50), (32, 54), (35, 56)], fill=PAPER, **OUT)


def hat(L, look):
    kind = look.get("hat")
    hc = look.get("hat_color", "#3f6b3a")
    if kind == "tyrolean":
        L.p("M18 23 Q19 9 32 8 Q45 9 46 23 Z", fill=hc, **OUT)
        L.e(32, 23, 19, 3.6, fill=hc, **OUT)
        L.p("M18.6 20.5 Q32 23.5 45.4 20.5 L45.8 23 Q32 26 18.2 23 Z", fill=GRILL_RED)
        L.p("M40 20 Q48 8 52 4 Q48 12 43 20 Z", fill=SUN, stroke=INK, stroke_width=0.7)
    elif kind == "straw":
        L.e(32, 22, 23, 5, fill="#e8c66a", **OUT)
        L.p("M20 22 Q20 9 32 9 Q44 9 44 22 Z", fill="#e8c66a", **OUT)
        L.p("M20.2 18.5 Q32 21 43.8 18.5 L44 21.5 Q32 24 20 21.5 Z", fill=GRILL_RED, stroke=INK, stroke_width=0.6)
        for x in (24, 30, 36, 40):
            L.l(x, 11.5, x - 1, 17.5, stroke="#c7a24b", stroke_width=0.6)
    elif kind == "beret":
        L.e(30, 17.5, 16, 6.5, rot=-8, fill=hc, **OUT)
        L.r(29, 9.5, 2, 3, fill=hc, **OUT)
    elif kind == "paper_cap":
        L.p("M18 24 L21 12 Q32 8 43 12 L46 24 Q32 20 18 24 Z", fill=WHITE, **OUT)
        L.p("M18.7 21 Q32 17 45.3 21", fill="none", stroke=GRILL_RED, stroke_width=1.4)
    elif kind == "beanie":
        L.p("M18 26 Q17 10 32 10 Q47 10 46 26 Z", fill=hc, **OUT)
        L.r(17, 22, 30, 6, rx=2.5, fill=look.get("cuff", hc), **OUT)
        for x in range(20, 46, 3):
            L.l(x, 23, x, 27, stroke="#000000", stroke_width=0.6, opacity=0.25)
        L.c(32, 9, 3.6, fill=look.get("pom", PAPER), **OUT)
    elif kind == "captain":
        L.p("M18 20 Q17 11 32 11 Q47 11 46 20 Z", fill=WHITE, **OUT)
        L.r(18, 18, 28, 5, rx=1.5, fill="#233a6b", **OUT)
        L.p("M19 23 Q32 30 45 23 Q32 26 19 23 Z", fill="#1b2433", **OUT)
        L.c(32, 20.5, 1.8, fill=SUN, stroke=INK, stroke_width=0.5)
    elif kind == "helmet":
        L.p("M17 25 Q16 9 32 9 Q48 9 47 25 Z", fill=SUN, **OUT)
        L.r(15, 23, 34, 4, rx=2, fill="#e0a92a", **OUT)
        L.r(28, 12, 8, 7, rx=2, fill=STEEL, **OUT)
        L.c(32, 15.5, 2.3, fill="#fff7c2", stroke=INK, stroke_width=0.6)
        L.l(32, 9.5, 32, 11.5, stroke=INK, stroke_width=0.6)
    elif kind == "knit":
        L.p("M18 28 Q17 9 32 9 Q47 9 46 28 Z", fill=hc, **OUT)
        L.p("M18 27 L17 36 Q19 38 21 36 L21 28 Z", fill=hc, **OUT)
        L.p("M46 27 L47 36 Q45 38 43 36 L43 28 Z", fill=hc, **OUT)
        L.r(18, 19, 28, 5, fill=PAPER)
        for x in range(19, 46, 4):
            L.poly([(x, 21.5), (x + 2, 19.5), (x + 4, 21.5), (x + 2, 23.5)], fill=GRILL_RED)
        L.p("M18 28 Q17 9 32 9 Q47 9 46 28", fill="none", **OUT)
        L.c(32, 8, 3.2, fill=PAPER, **OUT)
    elif kind == "fishcap":
        L.p("M18 25 Q17 11 32 11 Q44 10 50 16 Q55 22 52 30 Q49 26 45 24 Z", fill=hc, **OUT)
        L.r(17, 21, 30, 5.5, rx=2.5, fill=look.get("cuff", hc), **OUT)
        L.c(52, 30, 2.4, fill=hc, **OUT)
    elif kind == "flatcap":
        L.p("M18 24 Q17 12 33 12 Q46 12 47 21 Q52 23 50 25 Q36 27 18 24 Z", fill=hc, **OUT)
        L.l(20, 20.5, 46, 20.5, stroke="#000000", stroke_width=0.7, opacity=0.3)
    elif kind == "bandana":
        L.p("M19 25 Q17 13 32 13 Q47 13 45 25 Q32 21 19 25 Z", fill=hc, **OUT)
        L.p("M44 22 L52 19 L50 25 Z", fill=hc, **OUT)
        for x, y in ((24, 18), (31, 16), (38, 18)):
            L.c(x, y, 0.9, fill=PAPER)


# City backgrounds for the keepers' cards: one motif per city.


def card_background(L, city, w=64, h=72):
    """Fills the box (0, 0, w, h) with the city's motif; callers frame it."""
    if city == 0:  # Aisenfelde: timber-framed plaster
        L.r(0, 0, w, h, fill="#f4e6c8")
        for x in (0, w * 0.5, w):
            L.r(x - 2.5, 0, 5, h, fill=WOOD_DARK)
        for y in (h * 0.32, h * 0.7):
            L.r(0, y - 2, w, 4, fill=WOOD_DARK)
        L.l(2, h * 0.32, w * 0.5 - 2, 2, stroke=WOOD_DARK, stroke_width=3.5)
        L.l(w * 0.5 + 2, 2, w - 2, h * 0.32, stroke=WOOD_DARK, stroke_width=3.5)
    elif city == 1:  # Bradfield: brick
        L.r(0, 0, w, h, fill="#b4523a")
        for row in range(0, int(h / 6) + 1):
            y = row * 6
            L.l(0, y, w, y, stroke="#e6c6a8", stroke_width=0.8)
            off = 0 if row % 2 == 0 else 6
            for x in range(off, int(w) + 12, 12):
                L.l(x, y, x, y + 6, stroke="#e6c6a8", stroke_width=0.8)
    elif city == 2:  # St.Chauvalis: cathedral rose window
        L.r(0, 0, w, h, fill="#5a3f6e")
        L.p("M%s %s L%s 16 Q%s 2 %s 16 L%s %s Z" % (f(w * 0.18), f(h), f(w * 0.18), f(w * 0.5), f(w * 0.82), f(w * 0.82), f(h)), fill="#7a5a92")
        cx, cy = w * 0.5, 20
        L.c(cx, cy, 12, fill="#2f6fb0", stroke="#d9c7a3", stroke_width=1.2)
        for k in range(8):
            a = k * math.pi / 4
            L.c(cx + 7 * math.cos(a), cy + 7 * math.sin(a), 2.8, fill=(SUN if k % 2 else GRILL_RED), stroke="#d9c7a3", stroke_width=0.6)
        L.c(cx, cy, 3, fill=LEAF, stroke="#d9c7a3", stroke_width=0.6)
    elif city == 3:  # Chillwood: pines
        L.r(0, 0, w, h, fill=L.lin([(0, "#cfe8d9"), (1, "#9fcdb1")], 0, 0, 0, h))
        for x, s, c in ((6, 1.1, "#3f7f5a"), (22, 0.8, "#4f9468"), (46, 1.2, "#3f7f5a"), (60, 0.9, "#4f9468")):
            L.poly([(x, 6 / s), (x - 9 * s, 40 * s), (x + 9 * s, 40 * s)], fill=c)
            L.poly([(x, 22 * s), (x - 12 * s, 62 * s), (x + 12 * s, 62 * s)], fill=c)
    elif city == 4:  # Hernovah: harbour
        L.r(0, 0, w, h, fill=SKY)
        L.r(0, h * 0.55, w, h * 0.45, fill=SEA)
        for y in (h * 0.63, h * 0.75):
            L.p("M0 %s Q8 %s 16 %s Q24 %s 32 %s Q40 %s 48 %s Q56 %s 64 %s" % (f(y), f(y - 2), f(y), f(y + 2), f(y), f(y - 2), f(y), f(y + 2), f(y)),
                fill="none", stroke="#8fc0f2", stroke_width=1)
        L.r(w - 12, h * 0.18, 6, h * 0.37, fill=PAPER, stroke=INK, stroke_width=0.8)
        L.r(w - 12, h * 0.28, 6, 4, fill=GRILL_RED)
        L.r(w - 12, h * 0.42, 6, 4, fill=GRILL_RED)
        L.poly([(w - 14, h * 0.18), (w - 9, h * 0.1), (w - 4, h * 0.18)], fill=GRILL_RED, stroke=INK, stroke_width=0.8)
        L.c(9, 10, 5, fill=PAPER, opacity=0.8)
        L.c(15, 9, 6, fill=PAPER, opacity=0.8)
    elif city == 5:  # Chalestone: stone blocks
        L.r(0, 0, w, h, fill="#9a958c")
        for row in range(0, int(h / 10) + 1):
            y = row * 10
            off = 0 if row % 2 == 0 else 9
            for x in range(off - 18, int(w) + 18, 18):
                L.r(x + 0.8, y + 0.8, 16.4, 8.4, rx=2, fill=("#b1aba0" if (row + x) % 3 else "#a59f94"))
    elif city == 6:  # Hygenstad: snowy north
        L.r(0, 0, w, h, fill=L.lin([(0, "#274b7a"), (1, "#6f9ccc")], 0, 0, 0, h))
        L.p("M0 %s Q%s %s %s %s L%s %s L0 %s Z" % (f(h * 0.78), f(w * 0.5), f(h * 0.68), f(w), f(h * 0.8), f(w), f(h), f(h)), fill=PAPER)
        for x, y in ((8, 10), (20, 26), (52, 8), (58, 30), (40, 18), (6, 40), (30, 6)):
            L.c(x, y, 1.3, fill=WHITE)
    elif city == 7:  # Monteverdio: the sunny south
        L.r(0, 0, w, h, fill="#ffd66e")
        L.c(w * 0.78, 14, 10, fill="#fff2b3")
        for k in range(8):
            a = k * math.pi / 4
            L.l(w * 0.78 + 12 * math.cos(a), 14 + 12 * math.sin(a), w * 0.78 + 16 * math.cos(a), 14 + 16 * math.sin(a),
                stroke="#fff2b3", stroke_width=2, stroke_linecap="round")
        L.r(0, h * 0.62, w, h * 0.38, fill="#3aa0d8")
        L.e(8, 24, 6, 3, rot=-30, fill=LEAF)
        L.c(12, 30, 3.5, fill="#ffe14d", stroke=INK, stroke_width=0.6)
    elif city == 8:  # Richshire: rich green shire
        L.r(0, 0, w, h, fill="#bfe6f4")
        L.p("M0 %s Q%s %s %s %s L%s %s L0 %s Z" % (f(h * 0.5), f(w * 0.3), f(h * 0.36), f(w), f(h * 0.52), f(w), f(h), f(h)), fill="#7cc46a")
        L.p("M0 %s Q%s %s %s %s L%s %s L0 %s Z" % (f(h * 0.7), f(w * 0.7), f(h * 0.52), f(w), f(h * 0.62), f(w), f(h), f(h)), fill="#4f9a4a")
        L.c(w * 0.15, h * 0.36, 6, fill="#3f7f3a")
        L.r(w * 0.15 - 1, h * 0.36, 2, 8, fill=WOOD_DARK)


# The nine market keepers, one look per city.
KEEPERS = [
    dict(skin="light", hair="short", hair_color="#8a5a32", facial="moustache", beard_color="#6b3e26", hat="tyrolean",
         cloth="#e9e1d0", top="butcher", brow="#6b3e26"),  # Metzger
    dict(skin="tan", hair="braids", hair_color="#6b3e26", hat="straw", cloth=GRILL_RED, top="overalls", clip=LEAF,
         freckles=True),  # Farmer
    dict(skin="fair", hair="short", hair_color="#3a2a2a", facial="moustache", beard_color="#3a2a2a", hat="paper_cap",
         cloth="#6f4a86", top="shirt", neck="bowtie"),  # Artisans
    dict(skin="light", hair="short", hair_color="#a04a2a", facial="beard", beard_color="#a04a2a", hat="beanie",
         hat_color="#3d6e4e", cuff="#2f5a3e", pom=SUN, cloth=GRILL_RED, top="plaid", brow="#a04a2a"),  # Lumberjack
    dict(skin="brown", hair="long", hair_color="#2b2230", hat="captain", cloth=PAPER, top="stripes", neck="neckerchief",
         neck_color=GRILL_RED, brow="#2b2230"),  # Mazarie
    dict(skin="light", hair="short", hair_color="#4a4a4a", facial="beard", beard_color="#6a6a6a", hat="helmet",
         cloth="#6a6f7d", top="miner", soot=True, brow="#4a4a4a"),  # Miner
    dict(skin="fair", hair="braids", hair_color="#f0cf6a", hat="knit", hat_color=SEA, cloth="#d94a3a", top="sweater",
         clip=SEA, brow="#c99a3a"),  # Osttillverkare
    dict(skin="tan", hair="short", hair_color="#2b2230", facial="moustache", beard_color="#2b2230", hat="fishcap",
         hat_color=GRILL_RED, cuff="#a8301f", cloth=PAPER, top="vest", brow="#2b2230"),  # Pescatore
    dict(skin="deep", hair="short", hair_color="#2b2230", hat="flatcap", hat_color="#6b5a3a", cloth="#7fa35a",
         top="braces", brow="#2b2230"),  # Arbeiter
]
KEEPER_NAMES = ["Metzger", "Farmer", "Artisans", "Lumberjack", "Mazarie", "Miner", "Osttillverkare", "Pescatore", "Arbeiter"]
CITY_NAMES = ["Aisenfelde", "Bradfield", "St.Chauvalis", "Chillwood", "Hernovah", "Chalestone", "Hygenstad",
              "Monteverdio", "Richshire"]
CITY_MOTIFS = ["timber frames", "brick", "a cathedral window", "pines", "the harbour", "stone", "the snowy north",
               "the sunny south", "green hills"]
KEEPER_LOOKS = [
    "a moustached butcher in a green Tyrolean hat and a striped apron",
    "a freckled farmer with braids, a straw hat and blue overalls",
    "a sausage artisan with a moustache, a white paper cap and a red bow tie",
    "a red-bearded lumberjack in a beanie and a plaid shirt",
    "a harbour trader in a captain's cap, a striped shirt and a red neckerchief",
    "a bearded miner with a lamp helmet and a sooty cheek",
    "a cheese maker with blond braids and a patterned knitted hat",
    "a fisherman with a moustache and a red stocking cap",
    "a worker in a flat cap and braces",
]

# The player, by gender frame: 0 "MALE", 1 "FEMALE".
PLAYER_LOOKS = [
    dict(skin="light", hair="tuft", hair_color="#5b3a29", cloth=EMBER, top="jacket", neck="collar"),
    dict(skin="light", hair="ponytail", hair_color="#8a4a2c", clip=SUN, cloth=EMBER, top="jacket", brow="#8a4a2c"),
]


def framed_card(svg, ox, oy, w, h, paint, rim):
    """A portrait card: the background painted by `paint(L)`, a coloured rim and a dark edge.

    The corners are only slightly rounded, since nothing may be clipped: the rim covers the
    background's square corners.
    """
    L = Local(svg, ox, oy, clamp=(w, h))
    paint(L)
    L.clamp = None
    L.r(1.5, 1.5, w - 3, h - 3, rx=1, fill="none", stroke=rim, stroke_width=3)
    L.r(0.5, 0.5, w - 1, h - 1, rx=1.5, fill="none", stroke=INK, stroke_width=1)
    L.r(3, 3, w - 6, h - 6, rx=1, fill="none", stroke=INK, stroke_width=0.6, opacity=0.45)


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


# Dialogue: the boxes span the room (160 or 180 wide) along the bottom; portraits stand on them.
BOX_W, BOX_H = 180, 70
BOX_TOP = 14  # the strip's top edge; the name tag sits above it, from 0 to 16
TAG_W = 88
PORTRAIT_W, PORTRAIT_H = 64, 72
PORTRAIT_FOOT = 66  # the anchor line: the part below it stands behind the box


def draw_dialogue_box(svg, x0, side):
    L = Local(svg, x0, 0)
    # Strip: full width, no side edges, so it fits both room widths.
    L.r(0, BOX_TOP, BOX_W, BOX_H - BOX_TOP, fill=PANEL)
    L.r(0, BOX_TOP + 1, BOX_W, 1, fill=PANEL_LIGHT)
    L.r(0, BOX_TOP, BOX_W, 1, fill=PANEL_DARK)
    L.r(0, BOX_H - 3, BOX_W, 3, fill=PANEL_DARK)
    # A faint inner line frames the text area.
    L.r(2, BOX_TOP + 4, BOX_W - 4, BOX_H - BOX_TOP - 8, rx=2, fill="none", stroke=PANEL_LIGHT, stroke_width=0.6)
    # Name tag: on the right for the other speaker, on the left for the player.
    colour = PLUM if side == 0 else SEA
    light = "#9a6aae" if side == 0 else "#6aa0ea"
    dark = "#55335f" if side == 0 else "#2a5aa8"
    if side == 0:
        tx = BOX_W - TAG_W
        L.p("M%s 17 L%s 3 Q%s 0 %s 0 L%s 0 L%s 17 Z" % (f(tx), f(tx), f(tx), f(tx + 4), f(BOX_W), f(BOX_W)), fill=colour, stroke=INK, stroke_width=1)
        L.r(tx + 2, 1, TAG_W - 2, 1, fill=light)
        L.r(tx + 1, 14, TAG_W - 1, 2, fill=dark)
        for k in range(3):
            L.c(tx - 4 - k * 4, BOX_TOP - 2.5, 1, fill=colour, opacity=0.8 - k * 0.25)
    else:
        L.p("M0 17 L0 0 L%s 0 Q%s 0 %s 3 L%s 17 Z" % (f(TAG_W - 4), f(TAG_W), f(TAG_W), f(TAG_W)), fill=colour, stroke=INK, stroke_width=1)
        L.r(0, 1, TAG_W - 2, 1, fill=light)
        L.r(0, 14, TAG_W - 1, 2, fill=dark)
        for k in range(3):
            L.c(TAG_W + 4 + k * 4, BOX_TOP - 2.5, 1, fill=colour, opacity=0.8 - k * 0.25)


def draw_box_right(svg, i, x0):
    draw_dialogue_box(svg, x0, 0)


def draw_box_left(svg, i, x0):
    draw_dialogue_box(svg, x0, 1)


RIMS = ["#8a5a32", "#7a2e20", "#d9c7a3", "#3f7f5a", "#233a6b", "#5f5a52", "#c9dff2", "#e08a2a", "#3f7f3a"]


def draw_keeper_portrait(svg, i, x0):
    framed_card(svg, x0, 0, PORTRAIT_W, PORTRAIT_H, lambda L: card_background(L, i), RIMS[i])
    bust(svg, x0, 2, KEEPERS[i])
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, PORTRAIT_W - 1, PORTRAIT_H - 1, rx=1.5, fill="none", stroke=INK, stroke_width=1)


def paint_sky_card(L, top="#bfe8f7", bottom="#8ed1f0"):
    L.r(0, 0, PORTRAIT_W, PORTRAIT_H, fill=L.lin([(0, top), (1, bottom)], 0, 0, 0, PORTRAIT_H))
    L.c(12, 14, 5, fill=WHITE, opacity=0.7)
    L.c(18, 12, 6, fill=WHITE, opacity=0.7)
    L.c(50, 20, 4, fill=WHITE, opacity=0.6)


def draw_player_portrait(svg, i, x0):
    framed_card(svg, x0, 0, PORTRAIT_W, PORTRAIT_H, paint_sky_card, "#4f9fd8")
    bust(svg, x0, 2, PLAYER_LOOKS[i])
    Local(svg, x0, 0).r(0.5, 0.5, PORTRAIT_W - 1, PORTRAIT_H - 1, rx=1.5, fill="none", stroke=INK, stroke_width=1)


def paint_sun_card(L):
    L.r(0, 0, PORTRAIT_W, PORTRAIT_H, fill=L.lin([(0, "#ffe3a0"), (1, "#ffb27a")], 0, 0, 0, PORTRAIT_H))
    L.c(32, 40, 26, fill="#fff0c4", opacity=0.7)


def draw_penguin_portrait(svg, i, x0):
    framed_card(svg, x0, 0, PORTRAIT_W, PORTRAIT_H, paint_sun_card, EMBER)
    penguin(svg, x0 + 32, 50, 21, mood="smile", feet=False)
    Local(svg, x0, 0).r(0.5, 0.5, PORTRAIT_W - 1, PORTRAIT_H - 1, rx=1.5, fill="none", stroke=INK, stroke_width=1)


SPRITES_LIST = [
    Sprite("sprSplashScreen", "front_end", "front_end", 1, 160, 240, (80, 120), draw_splash,
           ["the \"Skewer Road\" title over a sunset street, a loaded skewer under it and Tarrowmere waving"]),
    Sprite("sprMainDialogueBoxRight", "text", "text", 1, BOX_W, BOX_H, (BOX_W, BOX_H), draw_box_right,
           ["dark text strip along the bottom (full width, no side edges) with a plum name tag on the right, for the other speaker; drawn at (W, H)"]),
    Sprite("sprMainDialogueBoxLeft", "text", "text", 1, BOX_W, BOX_H, (0, BOX_H), draw_box_left,
           ["the same strip with a blue name tag on the left, for the player; drawn at (0, H)"]),
    Sprite("sprMainDialoguePortraitStore", "text", "text", 9, PORTRAIT_W, PORTRAIT_H, (PORTRAIT_W, PORTRAIT_FOOT),
           draw_keeper_portrait,
           ["%s of %s (%s): %s, card showing %s" % (KEEPER_NAMES[k], CITY_NAMES[k], "city %d" % k, KEEPER_LOOKS[k], CITY_MOTIFS[k]) for k in range(9)]),
    Sprite("sprTutorialPortraitPenguin", "tutorials", "tutorials", 2, PORTRAIT_W, PORTRAIT_H, (PORTRAIT_W, PORTRAIT_FOOT),
           draw_penguin_portrait,
           ["Tarrowmere, smiling, on a warm sunny card", "the same (the first-day lessons pass the player's gender frame)"]),
    Sprite("sprTutorialPortraitPlayer", "tutorials", "tutorials", 2, PORTRAIT_W, PORTRAIT_H, (0, PORTRAIT_FOOT),
           draw_player_portrait,
           ["the player, \"MALE\": short brown hair, orange jacket, sky card", "the player, \"FEMALE\": auburn ponytail, orange jacket, sky card"]),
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
