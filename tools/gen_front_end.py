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

# The folders, the base palette and the SVG formatting, shared by every generator.
from art_common import (
    f, attrs, ROOT, SPRITES, INK, PAPER, WOOD, WOOD_DARK, STEEL, EMBER, GRILL_RED, LEAF, SKY, SEA,
    SUN, PLUM, PINK, CREAM, GREY, WHITE, NIGHT,
)


# A few extra tones, used sparingly.
PENGUIN = "#34405e"
PENGUIN_DARK = "#222a40"
BLUSH = "#f7a3a8"
PANEL = "#3d3147"
PANEL_DARK = "#241c2b"
PANEL_LIGHT = "#5a4a66"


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
    "'": "M2 0 L2 1.8",
    "@": "M2.9 2.4 L2.9 4.2 Q2.9 4.9 3.5 4.9 Q4 4.9 4 3.4 Q4 1.2 2 1.2 Q0 1.2 0 3.6 Q0 6 2.2 6 Q3 6 3.6 5.6 M2.9 3.5 Q2.9 2.4 2 2.4 Q1.1 2.4 1.1 3.5 Q1.1 4.6 2 4.6 Q2.9 4.6 2.9 3.5",
    # Small letters: x-height from 2 to 6, descenders down to 8.
    "a": "M4 2 L4 6 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "b": "M0 0 L0 6 M0 4 Q0 2 2 2 Q4 2 4 4 Q4 6 2 6 Q0 6 0 4",
    "c": "M4 2.6 Q3.4 2 2.1 2 Q0 2 0 4 Q0 6 2.1 6 Q3.4 6 4 5.4",
    "d": "M4 0 L4 6 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "e": "M0.2 4 L4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2.1 6 Q3.4 6 4 5.4",
    "f": "M3.6 0.3 Q3.2 0 2.6 0 Q1.4 0 1.4 1.4 L1.4 6 M0.2 2.4 L3.2 2.4",
    "g": "M4 2 L4 6.4 Q4 8 2 8 Q0.8 8 0.2 7.4 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "h": "M0 0 L0 6 M0 3.8 Q0 2 2 2 Q4 2 4 3.8 L4 6",
    "i": "M2 2.4 L2 6 M2 0.4 L2 0.5",
    "j": "M2.6 2.4 L2.6 6.6 Q2.6 8 1.2 8 Q0.5 8 0.2 7.6 M2.6 0.4 L2.6 0.5",
    "k": "M0 0 L0 6 M3.6 2.2 L0 4.6 M1.4 3.8 L3.8 6",
    "l": "M1.6 0 L1.6 5 Q1.6 6 2.8 6",
    "m": "M0 6 L0 2 M0 3.4 Q0 2 1 2 Q2 2 2 3.4 L2 6 M2 3.4 Q2 2 3 2 Q4 2 4 3.4 L4 6",
    "n": "M0 6 L0 2 M0 3.8 Q0 2 2 2 Q4 2 4 3.8 L4 6",
    "o": "M2 2 Q4 2 4 4 Q4 6 2 6 Q0 6 0 4 Q0 2 2 2 Z",
    "p": "M0 2 L0 8 M0 4 Q0 2 2 2 Q4 2 4 4 Q4 6 2 6 Q0 6 0 4",
    "q": "M4 2 L4 8 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "r": "M0.6 6 L0.6 2 M0.6 3.8 Q0.6 2 2.6 2 Q3.4 2 3.8 2.4",
    "s": "M3.8 2.5 Q3.2 2 2 2 Q0.2 2 0.2 3 Q0.2 4 2 4 Q3.8 4 3.8 5 Q3.8 6 2 6 Q0.8 6 0.2 5.5",
    "t": "M1.6 0.6 L1.6 5 Q1.6 6 2.8 6 Q3.4 6 3.8 5.7 M0.2 2.4 L3.4 2.4",
    "u": "M0 2 L0 4.2 Q0 6 2 6 Q4 6 4 4.2 M4 2 L4 6",
    "v": "M0 2 L2 6 L4 2",
    "w": "M0 2 L1 6 L2 3.2 L3 6 L4 2",
    "x": "M0 2 L4 6 M4 2 L0 6",
    "y": "M0 2 L2.1 5.8 M4 2 L1.6 8",
    "z": "M0.2 2 L3.8 2 L0.2 6 L3.8 6",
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
    k = r * 0.62
    d = "M%s %s A%s %s 0 1 1 %s %s" % (f(x - k), f(y - k * 0.3), f(k), f(k), f(x + k * 0.3), f(y + k))
    svg.path(d, fill="none", stroke=INK, stroke_width=k * 1.1 + 1.2, stroke_linecap="round")
    svg.path(d, fill="none", stroke="#ff8f6b", stroke_width=k * 1.1, stroke_linecap="round")
    svg.polygon([(x - k, y - k * 0.3), (x - k * 1.9, y - k * 1.2), (x - k * 0.5, y - k * 1.4)], fill=GRILL_RED, stroke=INK, stroke_width=0.5)


FOOD_DRAW = {
    "meat": food_meat,
    "paprika": food_paprika,
    "mushroom": food_mushroom,
    "onion": food_onion,
    "sausage": food_sausage,
    "shrimp": food_shrimp,
}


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
        if t == "A":
            # rx ry rotation large-arc sweep x y: only the end point moves.
            out.append("A " + " ".join(toks[i + 1:i + 6]))
            out.append("%s %s" % (f(float(toks[i + 6]) + ox), f(float(toks[i + 7]) + oy)))
            i += 8
            continue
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

    def _edge(self, kw):
        # A stroke reaches half its width outside the shape; keep that inside the box too.
        return kw.get("stroke_width", 1) / 2 if kw.get("stroke") not in (None, "none") else 0

    def r(self, x, y, w, h, **kw):
        if self.clamp:
            m = self._edge(kw)
            x2, y2 = min(x + w, self.clamp[0] - m), min(y + h, self.clamp[1] - m)
            x, y = max(x, m), max(y, m)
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
        if self.clamp:
            # Cut the segment to the box (Liang-Barsky), keeping round caps inside as well.
            m = kw.get("stroke_width", 1) / 2 if kw.get("stroke_linecap") == "round" else 0
            lo_x, lo_y, hi_x, hi_y = m, m, self.clamp[0] - m, self.clamp[1] - m
            dx, dy = x2 - x1, y2 - y1
            t0, t1 = 0.0, 1.0
            for p_, q_ in ((-dx, x1 - lo_x), (dx, hi_x - x1), (-dy, y1 - lo_y), (dy, hi_y - y1)):
                if p_ == 0:
                    if q_ < 0:
                        return
                    continue
                t = q_ / p_
                if p_ < 0:
                    t0 = max(t0, t)
                else:
                    t1 = min(t1, t)
            if t0 > t1:
                return
            x1, y1, x2, y2 = x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy
        self.svg.line(x1 + self.ox, y1 + self.oy, x2 + self.ox, y2 + self.oy, **kw)

    def poly(self, points, **kw):
        if self.clamp:
            m = self._edge(kw)
            points = [(min(max(x, m), self.clamp[0] - m), min(max(y, m), self.clamp[1] - m)) for x, y in points]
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
            for x in range(off or 12, int(w), 12):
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
# Panels, buttons and icons.


def shade(colour, k):
    """Darkens (k < 1) or lightens (k > 1, towards white) a #rrggbb colour."""
    r, g, b = int(colour[1:3], 16), int(colour[3:5], 16), int(colour[5:7], 16)
    if k <= 1:
        r, g, b = r * k, g * k, b * k
    else:
        t = k - 1
        r, g, b = r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t
    return "#%02x%02x%02x" % (int(round(r)), int(round(g)), int(round(b)))


def panel(L, x, y, w, h, fill, rx=3, edge=None, light=None, outline=INK):
    """A flat panel: a darker 1-unit edge and a lighter 1-unit top highlight."""
    edge = edge or shade(fill, 0.72)
    light = light or shade(fill, 1.35)
    L.r(x, y, w, h, rx=rx, fill=edge)
    L.r(x + 1, y + 1, w - 2, h - 2, rx=max(rx - 1, 0), fill=fill)
    L.r(x + max(rx, 1.5), y + 1, w - 2 * max(rx, 1.5), 1, fill=light)
    if outline:
        L.r(x + 0.25, y + 0.25, w - 0.5, h - 0.5, rx=rx, fill="none", stroke=outline, stroke_width=0.5)


def button(L, x, y, w, h, fill, pressed, rx=3):
    """A raised button with a 2-unit lip; pressed, the face sinks onto the lip.

    Returns how far the face moved down, so labels can follow it.
    """
    lip = 2
    if pressed:
        L.r(x, y + lip, w, h - lip, rx=rx, fill=shade(fill, 0.55), stroke=INK, stroke_width=1)
        face = shade(fill, 0.85)
        L.r(x + 1, y + lip + 0.5, w - 2, h - lip - 1.5, rx=max(rx - 1, 0), fill=face)
        return lip
    L.r(x, y, w, h, rx=rx, fill=shade(fill, 0.62), stroke=INK, stroke_width=1)
    L.r(x + 1, y + 0.5, w - 2, h - lip - 1, rx=max(rx - 1, 0), fill=fill)
    L.r(x + max(rx, 2), y + 1.2, w - 2 * max(rx, 2), 1, fill=shade(fill, 1.4))
    return 0


# While False, label() draws nothing: the plain frames of a labelled sprite, over which the game
# writes the label in the display language (Hangul cannot be drawn as stroked letters here).
_LETTERING = [True]


def with_plain_frames(draw, n):
    """Frames 0 to n - 1 as `draw` makes them, then the same n frames without their lettering."""
    def both(svg, i, x0):
        _LETTERING[0] = i < n
        try:
            draw(svg, i % n, x0)
        finally:
            _LETTERING[0] = True
    return both


def label(L, word, cx, cy, s, fill=WHITE, weight=None, outline=INK, gap=1.5):
    """A word of stroked letters centred on (cx, cy) in local coordinates."""
    if not _LETTERING[0]:
        return
    weight = weight if weight is not None else max(0.9, s * 0.95)
    letters(L.svg, word, cx + L.ox, cy + L.oy - GLYPH_H * s / 2, s, weight, fill, outline=outline,
            outline_w=weight + 1.4 if outline else None, gap=gap)


def dashes(L, ends, on, off, **kw):
    """A dashed straight line drawn as separate short lines (dash patterns are not relied on)."""
    (x1, y1), (x2, y2) = ends
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    t = 0.0
    while t < length:
        e = min(t + on, length)
        L.l(x1 + ux * t, y1 + uy * t, x1 + ux * e, y1 + uy * e, **kw)
        t += on + off


def icon_check(L, cx, cy, s, colour=WHITE, outline=INK):
    d = "M%s %s L%s %s L%s %s" % (f(cx - s * 0.45), f(cy), f(cx - s * 0.12), f(cy + s * 0.32), f(cx + s * 0.48), f(cy - s * 0.34))
    if outline:
        L.p(d, fill="none", stroke=outline, stroke_width=s * 0.26 + 1.4, stroke_linecap="round", stroke_linejoin="round")
    L.p(d, fill="none", stroke=colour, stroke_width=s * 0.26, stroke_linecap="round", stroke_linejoin="round")


def icon_cross(L, cx, cy, s, colour=WHITE, outline=INK):
    a = s * 0.36
    d = "M%s %s L%s %s M%s %s L%s %s" % (f(cx - a), f(cy - a), f(cx + a), f(cy + a), f(cx + a), f(cy - a), f(cx - a), f(cy + a))
    if outline:
        L.p(d, fill="none", stroke=outline, stroke_width=s * 0.24 + 1.4, stroke_linecap="round")
    L.p(d, fill="none", stroke=colour, stroke_width=s * 0.24, stroke_linecap="round")


def icon_arrow(L, cx, cy, s, direction, colour=WHITE, outline=INK):
    """A chunky arrow pointing up, down, left or right, centred on (cx, cy), s long."""
    h = s / 2
    base = [(0, -h), (h * 0.95, 0), (h * 0.38, 0), (h * 0.38, h), (-h * 0.38, h), (-h * 0.38, 0), (-h * 0.95, 0)]
    rot = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    a = math.radians(rot)
    pts_ = [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)) for x, y in base]
    L.poly(pts_, fill=colour, stroke=outline, stroke_width=1, stroke_linejoin="round")


def icon_trash(L, cx, cy, s, colour=WHITE):
    w = s * 0.62
    L.r(cx - w / 2, cy - s * 0.22, w, s * 0.66, rx=s * 0.08, fill=colour, stroke=INK, stroke_width=0.8)
    L.r(cx - w * 0.68, cy - s * 0.36, w * 1.36, s * 0.12, rx=s * 0.05, fill=colour, stroke=INK, stroke_width=0.8)
    L.r(cx - w * 0.2, cy - s * 0.48, w * 0.4, s * 0.12, rx=s * 0.04, fill=colour, stroke=INK, stroke_width=0.8)
    for k in (-1, 0, 1):
        L.l(cx + k * w * 0.25, cy - s * 0.1, cx + k * w * 0.25, cy + s * 0.34, stroke=INK, stroke_width=0.7)


def icon_gear(L, cx, cy, s, colour=WHITE):
    pts_ = []
    for k in range(16):
        a = k * math.pi / 8
        r = s * (0.48 if k % 2 == 0 else 0.36)
        for da in (-0.13, 0.13):
            pts_.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    L.poly(pts_, fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    L.c(cx, cy, s * 0.15, fill=INK)


def icon_card(L, cx, cy, s, colour=WHITE):
    """A save card: a little ID card with a face and two lines."""
    w, h = s * 0.9, s * 0.66
    L.r(cx - w / 2, cy - h / 2, w, h, rx=s * 0.08, fill=colour, stroke=INK, stroke_width=0.8)
    L.c(cx - w * 0.22, cy - h * 0.05, s * 0.13, fill=INK)
    L.p("M%s %s Q%s %s %s %s Z" % (f(cx - w * 0.4), f(cy + h * 0.36), f(cx - w * 0.22), f(cy + h * 0.02), f(cx - w * 0.04), f(cy + h * 0.36)), fill=INK)
    for k in (-0.12, 0.14):
        L.l(cx + w * 0.06, cy + h * k, cx + w * 0.38, cy + h * k, stroke=INK, stroke_width=0.8, stroke_linecap="round")


def icon_power(L, cx, cy, s, colour=WHITE):
    r = s * 0.34
    d = "M%s %s A%s %s 0 1 1 %s %s" % (f(cx + r * math.cos(math.radians(-55))), f(cy + r * math.sin(math.radians(-55))), f(r), f(r),
                                         f(cx + r * math.cos(math.radians(235))), f(cy + r * math.sin(math.radians(235))))
    for col, wdt in ((INK, s * 0.16 + 1.4), (colour, s * 0.16)):
        L.p(d, fill="none", stroke=col, stroke_width=wdt, stroke_linecap="round")
        L.l(cx, cy - s * 0.48, cx, cy - s * 0.08, stroke=col, stroke_width=wdt, stroke_linecap="round")


def icon_note(L, cx, cy, s, colour=WHITE):
    L.e(cx - s * 0.22, cy + s * 0.26, s * 0.17, s * 0.13, rot=-20, fill=colour, stroke=INK, stroke_width=0.8)
    L.e(cx + s * 0.26, cy + s * 0.16, s * 0.17, s * 0.13, rot=-20, fill=colour, stroke=INK, stroke_width=0.8)
    L.poly([(cx - s * 0.08, cy + s * 0.26), (cx - s * 0.08, cy - s * 0.34), (cx + s * 0.4, cy - s * 0.44), (cx + s * 0.4, cy + s * 0.16),
            (cx + s * 0.32, cy + s * 0.16), (cx + s * 0.32, cy - s * 0.24), (cx, cy - s * 0.16), (cx, cy + s * 0.26)],
           fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round")


def icon_speaker(L, cx, cy, s, colour=WHITE):
    L.poly([(cx - s * 0.44, cy - s * 0.14), (cx - s * 0.24, cy - s * 0.14), (cx, cy - s * 0.38), (cx, cy + s * 0.38),
            (cx - s * 0.24, cy + s * 0.14), (cx - s * 0.44, cy + s * 0.14)], fill=colour, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    for r in (0.2, 0.36):
        d = "M%s %s Q%s %s %s %s" % (f(cx + s * 0.08 + s * r * 0.5), f(cy - s * r), f(cx + s * 0.08 + s * r * 1.3), f(cy), f(cx + s * 0.08 + s * r * 0.5), f(cy + s * r))
        L.p(d, fill="none", stroke=INK, stroke_width=s * 0.1 + 1.2, stroke_linecap="round")
        L.p(d, fill="none", stroke=colour, stroke_width=s * 0.1, stroke_linecap="round")


def icon_plus_minus(L, cx, cy, s, plus, colour=WHITE):
    a = s * 0.34
    d = "M%s %s L%s %s" % (f(cx - a), f(cy), f(cx + a), f(cy))
    if plus:
        d += " M%s %s L%s %s" % (f(cx), f(cy - a), f(cx), f(cy + a))
    L.p(d, fill="none", stroke=INK, stroke_width=s * 0.2 + 1.4, stroke_linecap="round")
    L.p(d, fill="none", stroke=colour, stroke_width=s * 0.2, stroke_linecap="round")


def icon_gender(L, cx, cy, s, female, colour):
    """The usual symbols: a ring with an arrow (male) or with a cross below (female)."""
    r = s * 0.26
    if female:
        rc = (cx, cy - s * 0.14)
        d = "M%s %s L%s %s M%s %s L%s %s" % (f(cx), f(cy - s * 0.14 + r), f(cx), f(cy + s * 0.48), f(cx - s * 0.17), f(cy + s * 0.32), f(cx + s * 0.17), f(cy + s * 0.32))
    else:
        rc = (cx - s * 0.1, cy + s * 0.1)
        q = r * 0.7071
        d = "M%s %s L%s %s M%s %s L%s %s L%s %s" % (f(rc[0] + q), f(rc[1] - q), f(cx + s * 0.42), f(cy - s * 0.4),
                                                   f(cx + s * 0.1), f(cy - s * 0.4), f(cx + s * 0.42), f(cy - s * 0.4), f(cx + s * 0.42), f(cy - s * 0.08))
    for col, wdt in ((INK, s * 0.15 + 1.2), (colour, s * 0.15)):
        L.c(rc[0], rc[1], r, fill="none", stroke=col, stroke_width=wdt)
        L.p(d, fill="none", stroke=col, stroke_width=wdt, stroke_linecap="round", stroke_linejoin="round")


def icon_coin(L, cx, cy, s):
    L.c(cx, cy, s * 0.48, fill="#e0a020", stroke=INK, stroke_width=0.8)
    L.c(cx, cy, s * 0.34, fill=SUN)
    L.r(cx - s * 0.06, cy - s * 0.2, s * 0.12, s * 0.4, rx=s * 0.05, fill="#e0a020")


def icon_lock(L, cx, cy, s):
    L.p("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s" % (
        f(cx - s * 0.22), f(cy), f(cx - s * 0.22), f(cy - s * 0.16), f(cx - s * 0.22), f(cy - s * 0.42), f(cx), f(cy - s * 0.42),
        f(cx + s * 0.22), f(cy - s * 0.42), f(cx + s * 0.22), f(cy - s * 0.16), f(cx + s * 0.22), f(cy)),
        fill="none", stroke=INK, stroke_width=s * 0.12 + 1, stroke_linecap="round")
    L.p("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s" % (
        f(cx - s * 0.22), f(cy), f(cx - s * 0.22), f(cy - s * 0.16), f(cx - s * 0.22), f(cy - s * 0.42), f(cx), f(cy - s * 0.42),
        f(cx + s * 0.22), f(cy - s * 0.42), f(cx + s * 0.22), f(cy - s * 0.16), f(cx + s * 0.22), f(cy)),
        fill="none", stroke=STEEL, stroke_width=s * 0.12, stroke_linecap="round")
    L.r(cx - s * 0.36, cy - s * 0.06, s * 0.72, s * 0.52, rx=s * 0.08, fill=SUN, stroke=INK, stroke_width=0.8)
    L.c(cx, cy + s * 0.16, s * 0.07, fill=INK)
    L.r(cx - s * 0.03, cy + s * 0.16, s * 0.06, s * 0.16, fill=INK)


def icon_city(L, city, x, y, s):
    """A small round city badge with the city's motif, in the box (x, y, s, s)."""
    cx, cy, r = x + s / 2, y + s / 2, s / 2 - 0.5
    bg = ["#f4e6c8", "#e9b59f", "#b9a3cc", "#cfe8d9", SKY, "#cfcac0", "#6f9ccc", "#ffe08a", "#bfe6f4"][city]
    L.c(cx, cy, r, fill=bg, stroke=INK, stroke_width=0.8)
    u = s / 16.0
    if city == 0:  # a timber-framed gable
        L.poly([(cx - 5 * u, cy + 5 * u), (cx - 5 * u, cy - 1 * u), (cx, cy - 6 * u), (cx + 5 * u, cy - 1 * u), (cx + 5 * u, cy + 5 * u)],
               fill=PAPER, stroke=WOOD_DARK, stroke_width=1.1 * u, stroke_linejoin="round")
        L.l(cx - 5 * u, cy - 1 * u, cx + 5 * u, cy + 5 * u, stroke=WOOD_DARK, stroke_width=1 * u)
        L.l(cx + 5 * u, cy - 1 * u, cx - 5 * u, cy + 5 * u, stroke=WOOD_DARK, stroke_width=1 * u)
        L.l(cx - 5 * u, cy - 1 * u, cx + 5 * u, cy - 1 * u, stroke=WOOD_DARK, stroke_width=1 * u)
    elif city == 1:  # a brick wall
        L.r(cx - 5.5 * u, cy - 4 * u, 11 * u, 9 * u, fill="#b4523a", stroke=INK, stroke_width=0.6 * u)
        for k in range(1, 3):
            L.l(cx - 5.5 * u, cy - 4 * u + 3 * k * u, cx + 5.5 * u, cy - 4 * u + 3 * k * u, stroke="#f0d0b0", stroke_width=0.6 * u)
        for bx, by in ((0, -4), (-3, -1), (3, -1), (0, 2)):
            L.l(cx + bx * u, cy + by * u, cx + bx * u, cy + (by + 3) * u, stroke="#f0d0b0", stroke_width=0.6 * u)
    elif city == 2:  # a cathedral front
        L.poly([(cx - 5 * u, cy + 5 * u), (cx - 5 * u, cy - 2 * u), (cx - 3.5 * u, cy - 6 * u), (cx - 2 * u, cy - 2 * u), (cx + 2 * u, cy - 2 * u),
                (cx + 3.5 * u, cy - 6 * u), (cx + 5 * u, cy - 2 * u), (cx + 5 * u, cy + 5 * u)], fill="#7a5a92", stroke=INK, stroke_width=0.7 * u, stroke_linejoin="round")
        L.c(cx, cy + 0.5 * u, 1.8 * u, fill=SUN, stroke=INK, stroke_width=0.5 * u)
        L.r(cx - 1.2 * u, cy + 3 * u, 2.4 * u, 2 * u, fill=INK)
    elif city == 3:  # a pine
        L.poly([(cx, cy - 6.5 * u), (cx - 5 * u, cy + 3 * u), (cx + 5 * u, cy + 3 * u)], fill="#3f7f5a", stroke=INK, stroke_width=0.7 * u, stroke_linejoin="round")
        L.r(cx - 1 * u, cy + 3 * u, 2 * u, 3 * u, fill=WOOD_DARK)
    elif city == 4:  # an anchor over the sea
        L.p("M%s %s A%s %s 0 0 0 %s %s" % (f(x + 1.2 * u), f(cy + 2 * u), f(r), f(r), f(x + s - 1.2 * u), f(cy + 2 * u)), fill=SEA)
        L.c(cx, cy - 4.5 * u, 1.3 * u, fill="none", stroke=INK, stroke_width=0.9 * u)
        L.l(cx, cy - 3.2 * u, cx, cy + 4 * u, stroke=INK, stroke_width=1.1 * u)
        L.l(cx - 2.5 * u, cy - 1.5 * u, cx + 2.5 * u, cy - 1.5 * u, stroke=INK, stroke_width=1 * u)
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(cx - 4 * u), f(cy + 1 * u), f(cx - 3.5 * u), f(cy + 4.5 * u), f(cx), f(cy + 4.5 * u),
                                                 f(cx + 3.5 * u), f(cy + 4.5 * u), f(cx + 4 * u), f(cy + 1 * u)), fill="none", stroke=INK, stroke_width=1.1 * u, stroke_linecap="round")
    elif city == 5:  # stacked stones
        for bx, by, bw in ((-5, 1.5, 5), (0.3, 1.5, 5), (-2.8, -2.5, 5.6)):
            L.r(cx + bx * u, cy + by * u, bw * u, 3.6 * u, rx=1 * u, fill="#a59f94", stroke=INK, stroke_width=0.6 * u)
    elif city == 6:  # a snowflake
        for k in range(3):
            a = k * math.pi / 3
            L.l(cx - 5 * u * math.cos(a), cy - 5 * u * math.sin(a), cx + 5 * u * math.cos(a), cy + 5 * u * math.sin(a), stroke=WHITE, stroke_width=1.3 * u, stroke_linecap="round")
        L.c(cx, cy, 1.2 * u, fill=WHITE)
    elif city == 7:  # a sun
        L.c(cx, cy, 3 * u, fill=EMBER, stroke=INK, stroke_width=0.6 * u)
        for k in range(8):
            a = k * math.pi / 4
            L.l(cx + 4.2 * u * math.cos(a), cy + 4.2 * u * math.sin(a), cx + 5.8 * u * math.cos(a), cy + 5.8 * u * math.sin(a), stroke=EMBER, stroke_width=1.1 * u, stroke_linecap="round")
    elif city == 8:  # green hills and a tree
        L.p("M%s %s Q%s %s %s %s A%s %s 0 0 1 %s %s Z" % (f(x + 0.8 * u), f(cy + 1 * u), f(cx), f(cy - 3 * u), f(x + s - 0.8 * u), f(cy + 1 * u),
                                                       f(r), f(r), f(x + 0.8 * u), f(cy + 1 * u)), fill="#5fa84a")
        L.c(cx + 1.5 * u, cy - 3 * u, 2.5 * u, fill="#3f7f3a", stroke=INK, stroke_width=0.5 * u)
        L.r(cx + 1 * u, cy - 1 * u, 1 * u, 2.5 * u, fill=WOOD_DARK)
    L.c(cx, cy, r, fill="none", stroke=INK, stroke_width=0.8)


# Food icons for the box racks, each in a 17 x 17 box with its top left at (x, y).


def food_icon(L, kind, x, y):
    cx, cy = x + 8.5, y + 8.5
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    if kind == 0:  # Meat: a brown cube with a fat stripe
        L.poly([(cx - 6, cy - 2), (cx - 1, cy - 5.5), (cx + 6, cy - 3.5), (cx + 1, cy)], fill="#b0653e", **o)
        L.poly([(cx - 6, cy - 2), (cx + 1, cy), (cx + 1, cy + 6.5), (cx - 6, cy + 4)], fill="#8a4a2c", **o)
        L.poly([(cx + 1, cy), (cx + 6, cy - 3.5), (cx + 6, cy + 3), (cx + 1, cy + 6.5)], fill="#6e3a22", **o)
        L.poly([(cx - 6, cy + 0.6), (cx + 1, cy + 2.6), (cx + 1, cy + 4), (cx - 6, cy + 2)], fill="#f3d7c0")
        L.poly([(cx + 1, cy + 2.6), (cx + 6, cy - 0.9), (cx + 6, cy + 0.5), (cx + 1, cy + 4)], fill="#e0bfa6")
    elif kind == 1:  # Paprika: a red bell slice with a green stem
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(cx), f(cy - 3.5), f(cx + 7), f(cy - 6), f(cx + 6), f(cy + 2), f(cx + 5), f(cy + 7), f(cx), f(cy + 6.5),
            f(cx - 5), f(cy + 7), f(cx - 6), f(cy + 2), f(cx - 7), f(cy - 6), f(cx), f(cy - 3.5)), fill=GRILL_RED, **o)
        L.p("M%s %s Q%s %s %s %s" % (f(cx - 3), f(cy - 2), f(cx - 4.5), f(cy + 2), f(cx - 2.5), f(cy + 5)), fill="none", stroke="#ff9a86", stroke_width=1.2, stroke_linecap="round")
        L.p("M%s %s Q%s %s %s %s" % (f(cx), f(cy - 3.2), f(cx + 0.5), f(cy - 6.5), f(cx + 3), f(cy - 7.5)), fill="none", stroke=INK, stroke_width=2.6, stroke_linecap="round")
        L.p("M%s %s Q%s %s %s %s" % (f(cx), f(cy - 3.2), f(cx + 0.5), f(cy - 6.5), f(cx + 3), f(cy - 7.5)), fill="none", stroke=LEAF, stroke_width=1.4, stroke_linecap="round")
    elif kind == 2:  # Sausage: a pink-brown tube with a shine
        L.p("M%s %s L%s %s" % (f(cx - 4.5), f(cy + 4.5), f(cx + 4.5), f(cy - 4.5)), stroke=INK, stroke_width=7.4, stroke_linecap="round")
        L.p("M%s %s L%s %s" % (f(cx - 4.5), f(cy + 4.5), f(cx + 4.5), f(cy - 4.5)), stroke="#c0645a", stroke_width=5.8, stroke_linecap="round")
        L.p("M%s %s L%s %s" % (f(cx - 3.5), f(cy + 2), f(cx + 2), f(cy - 3.5)), stroke="#f2a99e", stroke_width=1.3, stroke_linecap="round")
        for t in (-1, 1):
            L.l(cx + t * 6.6 - 0.8 * t, cy - t * 6.6 + 0.8 * t, cx + t * 7.4, cy - t * 7.4, stroke=INK, stroke_width=1, stroke_linecap="round")
    elif kind == 3:  # Mushroom: a cream cap over a pale stem
        L.p("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (f(cx - 2.5), f(cy), f(cx - 3), f(cy + 6.5), f(cx), f(cy + 7.5), f(cx + 3), f(cy + 6.5), f(cx + 2.5), f(cy)), fill="#f6ecd8", **o)
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 7.5), f(cy + 1), f(cx - 7), f(cy - 7), f(cx), f(cy - 7),
                                                              f(cx + 7), f(cy - 7), f(cx + 7.5), f(cy + 1), f(cx), f(cy + 2.5), f(cx - 7.5), f(cy + 1)), fill=CREAM, **o)
        L.c(cx - 3, cy - 3.5, 1.2, fill="#fffaf0")
        L.c(cx + 2.5, cy - 4.5, 0.9, fill="#fffaf0")
    elif kind == 4:  # Onion: a purple-white ring
        L.c(cx, cy, 7, fill="#9a6fb0", **o)
        L.c(cx, cy, 5.4, fill="#f4ecf7")
        L.c(cx, cy, 3.8, fill="#c9a6d8")
        L.c(cx, cy, 2.4, fill="#f4ecf7", stroke=INK, stroke_width=0.5)
    elif kind == 5:  # Potato: tan, two eyes
        L.e(cx, cy + 0.5, 7, 5.5, rot=-15, fill="#d4a566", **o)
        L.e(cx - 2, cy - 1.5, 2.5, 1.2, rot=-15, fill="#e6c088")
        L.c(cx - 2.5, cy + 2, 0.7, fill="#7a5a32")
        L.c(cx + 3, cy - 0.5, 0.7, fill="#7a5a32")
    elif kind == 6:  # Cheese: a yellow wedge with holes
        L.poly([(cx - 7, cy + 5), (cx - 7, cy - 1), (cx + 7, cy - 5), (cx + 7, cy + 5)], fill="#ffd84a", **o)
        L.poly([(cx - 7, cy - 1), (cx + 7, cy - 5), (cx + 7, cy - 3.2), (cx - 7, cy + 0.6)], fill="#ffe98a")
        for hx, hy, hr in ((-3.5, 2.5, 1.3), (1.5, 1, 1.6), (4.5, 3.5, 0.9)):
            L.c(cx + hx, cy + hy, hr, fill="#e0ad20")
    elif kind == 7:  # Salmon: orange with white stripes
        L.p("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (f(cx - 7), f(cy - 4), f(cx + 5), f(cy - 6), f(cx + 8), f(cy), f(cx + 5), f(cy + 6),
                                                               f(cx - 7), f(cy + 4), f(cx - 9), f(cy), f(cx - 7), f(cy - 4)), fill="#ff8c5a", **o)
        for k in (-3, 0, 3):
            L.p("M%s %s Q%s %s %s %s" % (f(cx + k - 1.5), f(cy - 4.5), f(cx + k + 1.5), f(cy), f(cx + k - 1.5), f(cy + 4.5)), fill="none", stroke=WHITE, stroke_width=1, stroke_linecap="round")
    elif kind == 8:  # Shrimp: a coral curl with a tail
        d = "M%s %s A5 5 0 1 1 %s %s" % (f(cx - 4), f(cy - 2), f(cx + 1), f(cy + 5))
        L.p(d, fill="none", stroke=INK, stroke_width=5.6, stroke_linecap="round")
        L.p(d, fill="none", stroke="#ff8f6b", stroke_width=4, stroke_linecap="round")
        for a in (200, 250, 300, 350, 40):
            t = math.radians(a)
            L.l(cx + 0.5 + 3.2 * math.cos(t), cy + 0.5 + 3.2 * math.sin(t), cx + 0.5 + 6.4 * math.cos(t), cy + 0.5 + 6.4 * math.sin(t), stroke="#e0603f", stroke_width=0.6)
        L.poly([(cx - 4, cy - 2), (cx - 7.5, cy - 6), (cx - 3, cy - 6.5)], fill=GRILL_RED, **o)
        L.c(cx + 1.5, cy + 4.2, 0.8, fill=INK)
    elif kind == 9:  # not licensed: a padlock
        icon_lock(L, cx, cy + 1, 13)


# ---------------------------------------------------------------------------
# Title screen scenery: sky, a street per city, the mentor's truck.

# Per city: pavement, pavement joints, road, road detail.
STREET = [
    ("#e8d6b0", "#c9b48a", "#8d8a86", "#7a7772"),  # Aisenfelde: cobbles
    ("#c46a4e", "#e9c2a8", "#6e6a70", "#5e5a60"),  # Bradfield: brick paving, asphalt
    ("#ddd5c6", "#b9ae9a", "#6f6674", "#5f5664"),  # St.Chauvalis: stone slabs
    ("#b58a5a", "#8f6a42", "#8a7258", "#7a6248"),  # Chillwood: boardwalk, dirt road
    ("#b98a5e", "#8a5e3a", "#5f7088", "#52627a"),  # Hernovah: pier planks
    ("#b7b2a8", "#8f8a80", "#7d7870", "#6d6860"),  # Chalestone: flagstones
    ("#f4f7fb", "#c9d6e6", "#7d8796", "#e8eef6"),  # Hygenstad: snow
    ("#e2905e", "#f3c29c", "#807068", "#706058"),  # Monteverdio: terracotta tiles
    ("#7cc46a", "#5fa84a", "#c9b89a", "#b5a584"),  # Richshire: grass verge, gravel
]


def draw_intro_sky(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0, 0, 180, 320, fill=L.lin([(0, "#5fb7e6"), (0.55, "#a9def5"), (1, "#e8f7fc")], 0, 0, 0, 320))
    for cx, cy, k in ((28, 96, 1.0), (150, 70, 1.3), (100, 130, 0.8), (16, 180, 0.9), (160, 200, 1.1)):
        for dx, dy, r in ((-8, 2, 6), (0, -2, 8), (9, 1, 6.5), (16, 3, 4.5)):
            L.c(cx + dx * k, cy + dy * k, r * k, fill=WHITE, opacity=0.85)
        L.r(cx - 12 * k, cy + 2 * k, 32 * k, 5 * k, rx=2.5 * k, fill=WHITE, opacity=0.85)


def draw_intro_ground(svg, city, x0):
    pave, joint, road, detail = STREET[city]
    L = Local(svg, x0, 0, clamp=(180, 64))
    L.r(0, 0, 180, 22, fill=pave)
    if city in (3, 4):  # planks
        for x in range(12, 180, 12):
            L.l(x, 0, x, 21, stroke=joint, stroke_width=0.8)
        L.l(0, 7, 180, 7, stroke=joint, stroke_width=0.6, opacity=0.6)
        L.l(0, 14, 180, 14, stroke=joint, stroke_width=0.6, opacity=0.6)
    elif city == 8:  # grass tufts
        for x in range(4, 180, 9):
            L.p("M%s 16 L%s 11 L%s 16 L%s 12 L%s 16" % (f(x), f(x + 1), f(x + 2), f(x + 3), f(x + 4)), fill="none", stroke=joint, stroke_width=0.8)
    elif city == 6:  # drifts
        for x in range(16, 170, 30):
            L.e(x, 18, 12, 4, fill=joint, opacity=0.6)
    else:  # paving in rows
        for row in range(3):
            y = row * 7
            L.l(0, y + 7, 180, y + 7, stroke=joint, stroke_width=0.7)
            off = 0 if row % 2 == 0 else 7
            for x in range(off or 14, 180, 14):
                L.l(x, y, x, y + 7, stroke=joint, stroke_width=0.7)
    # Kerb and road.
    L.r(0, 21, 180, 3, fill=shade(pave, 0.75))
    L.r(0, 24, 180, 40, fill=road)
    L.r(0, 24, 180, 1.5, fill=shade(road, 0.8))
    if city == 6:
        for x in range(14, 170, 22):
            L.e(x, 60, 10, 3, fill=detail, opacity=0.8)
    elif city in (0, 2, 5):  # cobbles near the edges, calm in the middle for the message
        for row, y in enumerate((28, 56, 61)):
            for x in range(-4 + (row % 2) * 5, 180, 10):
                L.r(x, y, 8, 3.6, rx=1.5, fill=detail)
    elif city in (3, 8):
        for x in range(3, 180, 13):
            L.c(x, 58 + (x % 3), 0.9, fill=detail)
            L.c(x + 6, 29 + (x % 2), 0.7, fill=detail)
    else:
        for x in range(6, 180, 30):
            L.r(x, 59, 16, 2, rx=1, fill=detail)


def house(L, x, w, h, base, wall, roof, trim, kind, city):
    """One facade standing on `base`, `w` wide and `h` tall to the eaves, roof above."""
    top = base - h
    o = dict(stroke=INK, stroke_width=1, stroke_linejoin="round")
    L.r(x, top, w, h, fill=wall, **o)
    if kind == "timber":
        for bx in (x + 2, x + w / 2, x + w - 2):
            L.l(bx, top, bx, base, stroke=WOOD_DARK, stroke_width=2)
        for by in (top + h * 0.38, top + h * 0.72):
            L.l(x, by, x + w, by, stroke=WOOD_DARK, stroke_width=2)
        L.l(x + 2, top + h * 0.38, x + w / 2, top + 2, stroke=WOOD_DARK, stroke_width=1.6)
        L.l(x + w - 2, top + h * 0.38, x + w / 2, top + 2, stroke=WOOD_DARK, stroke_width=1.6)
    if kind == "brick":
        for y in range(int(top) + 4, int(base), 5):
            L.l(x + 1, y, x + w - 1, y, stroke=shade(wall, 0.8), stroke_width=0.6)
    if kind == "stone":
        for y in range(int(top) + 6, int(base), 7):
            L.l(x + 1, y, x + w - 1, y, stroke=shade(wall, 0.82), stroke_width=0.7)
            for bx in range(int(x) + (3 if (y // 7) % 2 else 8), int(x + w) - 1, 10):
                L.l(bx, y - 7 + 0.5, bx, y, stroke=shade(wall, 0.82), stroke_width=0.7)
    if kind == "log":
        for y in range(int(top) + 3, int(base), 4):
            L.l(x + 1, y, x + w - 1, y, stroke=shade(wall, 0.75), stroke_width=0.8)
    # Roof.
    if roof:
        if kind in ("timber", "log", "snow", "thatch"):
            L.poly([(x - 3, top), (x + w / 2, top - w * 0.45), (x + w + 3, top)], fill=roof, **o)
            if kind == "snow":
                L.p("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
                    f(x - 3), f(top), f(x + w / 2), f(top - w * 0.45), f(x + w + 3), f(top), f(x + w * 0.75), f(top - 4),
                    f(x + w / 2), f(top - 1), f(x + w * 0.25), f(top - 4), f(x - 3), f(top)), fill=WHITE, **o)
            if kind == "thatch":
                for k in range(1, 5):
                    L.l(x + w / 2 - k * w * 0.12, top - w * 0.45 + k * w * 0.09, x + w / 2 + k * w * 0.12, top - w * 0.45 + k * w * 0.09,
                        stroke=shade(roof, 0.75), stroke_width=0.7)
        elif kind == "flat":
            L.r(x - 2, top - 4, w + 4, 4, fill=roof, **o)
        else:
            L.poly([(x - 2, top), (x + 4, top - 10), (x + w - 4, top - 10), (x + w + 2, top)], fill=roof, **o)
    # Windows: two rows.
    win = "#fff3c4" if city != 6 else "#ffe9a0"
    cols = max(1, int(w // 14))
    for row in (0, 1):
        wy = top + 6 + row * h * 0.42
        if wy + 9 > base - 12:
            continue
        for c in range(cols):
            wx = x + (w - cols * 14) / 2 + c * 14 + 3.5
            L.r(wx, wy, 7, 9, rx=1 if kind != "arch" else 3.5, fill=win, stroke=INK, stroke_width=0.8)
            L.l(wx + 3.5, wy, wx + 3.5, wy + 9, stroke=INK, stroke_width=0.5)
            if trim:
                L.r(wx - 1, wy + 9, 9, 1.6, fill=trim)
    # A door.
    L.r(x + w / 2 - 4, base - 12, 8, 12, rx=3.5, fill=shade(wall, 0.55), stroke=INK, stroke_width=0.8)


def draw_intro_building(svg, city, x0):
    L = Local(svg, x0, 0, clamp=(180, 120))
    B = 120  # ground line
    if city == 0:  # Aisenfelde: timber-framed gables
        for x, w, h, c in ((4, 36, 54, "#f4e6c8"), (42, 32, 66, "#f7ecd6"), (106, 34, 60, "#f4e6c8"), (143, 33, 50, "#f7ecd6")):
            house(L, x, w, h, B, c, "#a8432f", None, "timber", city)
    elif city == 1:  # Bradfield: brick terraces with chimneys
        for x, w, h in ((4, 40, 58), (46, 40, 70), (96, 40, 64), (138, 38, 56)):
            L.r(x + w - 12, B - h - 18, 6, 10, fill="#8e3f2c", stroke=INK, stroke_width=0.8)
            house(L, x, w, h, B, "#b4523a", "#5c4a52", "#e9e1d0", "brick", city)
    elif city == 2:  # St.Chauvalis: a cathedral front between houses
        house(L, 4, 40, 52, B, "#e2d8c6", "#6f5a86", None, "plain", city)
        house(L, 136, 40, 52, B, "#e2d8c6", "#6f5a86", None, "plain", city)
        o = dict(stroke=INK, stroke_width=1, stroke_linejoin="round")
        L.r(48, B - 78, 84, 78, fill="#d8ccb6", **o)
        for tx in (48, 110):
            L.r(tx, B - 100, 22, 100, fill="#cfc2aa", **o)
            L.poly([(tx - 2, B - 100), (tx + 11, B - 118), (tx + 24, B - 100)], fill="#6f5a86", **o)
            L.r(tx + 7, B - 90, 8, 14, rx=4, fill="#3f6fb0", stroke=INK, stroke_width=0.8)
        L.poly([(70, B - 78), (90, B - 96), (110, B - 78)], fill="#6f5a86", **o)
        L.c(90, B - 56, 12, fill="#2f6fb0", stroke=INK, stroke_width=1)
        for k in range(8):
            a = k * math.pi / 4
            L.c(90 + 7 * math.cos(a), B - 56 + 7 * math.sin(a), 2.6, fill=(SUN if k % 2 else GRILL_RED))
        L.c(90, B - 56, 3, fill=LEAF)
        L.p("M80 %s L80 %s Q90 %s 100 %s L100 %s Z" % (f(B), f(B - 24), f(B - 36), f(B - 24), f(B)), fill="#5a3f6e", **o)
    elif city == 3:  # Chillwood: pines and log cabins
        for x, h, c in ((16, 90, "#3f7f5a"), (34, 70, "#4f9468"), (150, 96, "#3f7f5a"), (165, 76, "#4f9468"), (124, 64, "#4f9468")):
            for k, (wdt, yy) in enumerate(((16, 0.0), (22, 0.33), (28, 0.62))):
                L.poly([(x, B - h + yy * h - 6), (x - wdt / 2, B - h + yy * h + h * 0.36), (x + wdt / 2, B - h + yy * h + h * 0.36)], fill=c,
                       stroke=INK, stroke_width=0.8, stroke_linejoin="round")
            L.r(x - 2, B - 8, 4, 8, fill=WOOD_DARK)
        house(L, 40, 44, 40, B, "#a0643c", "#6b3e26", None, "log", city)
        house(L, 96, 40, 34, B, "#b0744a", "#6b3e26", None, "log", city)
    elif city == 4:  # Hernovah: the harbour, a lighthouse and sheds
        L.r(0, B - 30, 180, 30, fill=SEA)
        for y in (B - 24, B - 14):
            L.p(" ".join("M%s %s Q%s %s %s %s" % (f(x), f(y), f(x + 5), f(y - 2), f(x + 10), f(y)) for x in range(0, 180, 10)), fill="none", stroke="#8fc0f2", stroke_width=0.8)
        o = dict(stroke=INK, stroke_width=1, stroke_linejoin="round")
        L.r(150, B - 96, 14, 72, fill=PAPER, **o)
        for y in (B - 84, B - 60, B - 36):
            L.r(150, y, 14, 8, fill=GRILL_RED)
        L.r(150, B - 96, 14, 72, fill="none", **o)
        L.r(147, B - 104, 20, 8, fill="#fff3a0", **o)
        L.poly([(145, B - 104), (157, B - 116), (169, B - 104)], fill=GRILL_RED, **o)
        L.p("M20 %s L56 %s L52 %s L24 %s Z" % (f(B - 30), f(B - 30), f(B - 22), f(B - 22)), fill=WOOD_DARK, **o)
        L.l(38, B - 30, 38, B - 62, stroke=INK, stroke_width=1.2)
        L.poly([(39, B - 60), (39, B - 34), (54, B - 34)], fill=PAPER, **o)
        house(L, 66, 36, 40, B - 24, "#6f9fc8", "#3f5f88", None, "plain", city)
        house(L, 104, 30, 34, B - 24, "#e8c66a", "#a0643c", None, "plain", city)
        L.r(60, B - 24, 84, 24, fill="#8a5e3a", stroke=INK, stroke_width=1)
        for x in range(66, 144, 10):
            L.l(x, B - 24, x, B, stroke="#6b3e26", stroke_width=0.8)
    elif city == 5:  # Chalestone: stone houses
        for x, w, h, roof in ((4, 40, 56, "#5f5a66"), (46, 42, 68, "#6f6a76"), (94, 42, 60, "#5f5a66"), (138, 38, 52, "#6f6a76")):
            house(L, x, w, h, B, "#b1aba0", roof, None, "stone", city)
    elif city == 6:  # Hygenstad: snowy gables at dusk
        for x, w, h, c in ((5, 36, 50, "#c94a3a"), (44, 34, 60, "#e8c66a"), (100, 36, 56, "#3f6fb0"), (140, 36, 46, "#c94a3a")):
            house(L, x, w, h, B, c, "#5f4a40", None, "snow", city)
        for x, y in ((20, 14), (70, 30), (130, 18), (170, 40), (96, 8)):
            L.c(x, y, 1.4, fill=WHITE)
    elif city == 7:  # Monteverdio: pastel houses, terracotta roofs, a palm
        for x, w, h, c in ((4, 38, 60, "#f7e1c0"), (44, 34, 72, "#f4c7b0"), (118, 30, 64, "#fff0d8"), (150, 26, 54, "#f4c7b0")):
            house(L, x, w, h, B, c, "#d0663a", "#6fb04a", "plain", city)
        L.p("M96 %s Q94 %s 100 %s" % (f(B), f(B - 40), f(B - 70)), fill="none", stroke=WOOD_DARK, stroke_width=3.5, stroke_linecap="round")
        for a in (-160, -120, -60, -20, 20):
            t = math.radians(a)
            L.e(100 + 12 * math.cos(t), B - 70 + 7 * math.sin(t), 13, 3.5, rot=a, fill=LEAF, stroke=INK, stroke_width=0.7)
    elif city == 8:  # Richshire: thatched cottages, hedges and an oak
        L.p("M0 %s Q60 %s 120 %s Q160 %s 180 %s L180 %s L0 %s Z" % (f(B - 40), f(B - 60), f(B - 44), f(B - 36), f(B - 44), f(B), f(B)), fill="#8fd07a")
        house(L, 8, 46, 40, B, "#f7ecd6", "#d9b45a", "#5fa84a", "thatch", city)
        house(L, 122, 42, 36, B, "#f4e6c8", "#d9b45a", "#5fa84a", "thatch", city)
        L.c(84, B - 62, 20, fill="#4f9a4a", stroke=INK, stroke_width=1)
        L.c(72, B - 52, 12, fill="#5fa84a", stroke=INK, stroke_width=0.8)
        L.r(81, B - 46, 6, 46, fill=WOOD_DARK, stroke=INK, stroke_width=0.8)
        L.r(0, B - 10, 180, 10, rx=4, fill="#3f7f3a", stroke=INK, stroke_width=0.8)


def draw_intro_fence(svg, city, x0):
    L = Local(svg, x0, 0, clamp=(180, 16))
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    if city == 0:  # wooden pickets
        L.r(0, 7, 180, 2.5, fill=WOOD_DARK, **o)
        for x in range(2, 180, 8):
            L.poly([(x, 16), (x, 5), (x + 2, 2.5), (x + 4, 5), (x + 4, 16)], fill="#c98a56", **o)
    elif city == 1:  # a low brick wall
        L.r(0, 6, 180, 10, fill="#a8452e", **o)
        L.r(0, 4, 180, 3, fill="#8a8488", **o)
        for y in (10, 13):
            L.l(0, y, 180, y, stroke="#e9c2a8", stroke_width=0.5)
        for x in range(0, 180, 8):
            L.l(x + (4 if x % 16 else 0), 10, x + (4 if x % 16 else 0), 13, stroke="#e9c2a8", stroke_width=0.5)
    elif city == 2:  # wrought-iron railings
        L.r(0, 5, 180, 1.6, fill="#3a3040")
        L.r(0, 13, 180, 1.6, fill="#3a3040")
        for x in range(3, 180, 6):
            L.l(x, 16, x, 3, stroke="#3a3040", stroke_width=1.1)
            L.poly([(x - 1.4, 3.5), (x, 0.8), (x + 1.4, 3.5)], fill=SUN, stroke="#3a3040", stroke_width=0.5)
    elif city == 3:  # split-rail logs
        for x in range(6, 180, 28):
            L.r(x, 2, 4, 14, rx=1, fill="#8a5a32", **o)
        L.r(0, 5, 180, 3, rx=1.5, fill="#a0643c", **o)
        L.r(0, 10, 180, 3, rx=1.5, fill="#a0643c", **o)
    elif city == 4:  # bollards and rope
        for x in range(8, 180, 30):
            L.r(x - 3, 4, 6, 12, rx=2, fill="#3a4a66", **o)
            L.r(x - 3.6, 3, 7.2, 2.5, rx=1, fill="#233a6b", **o)
        for x in range(8, 158, 30):
            L.p("M%s 7 Q%s 13 %s 7" % (f(x + 3), f(x + 15), f(x + 27)), fill="none", stroke="#c9a070", stroke_width=1.4)
    elif city == 5:  # dry stone wall
        L.r(0, 6, 180, 10, fill="#8f8a80", **o)
        for row, y in enumerate((6, 11)):
            for x in range(-4 + row * 5, 180, 10):
                L.r(x + 0.6, y + 0.6, 8.8, 3.8, rx=1.5, fill="#b1aba0")
    elif city == 6:  # snowy wooden fence
        L.r(0, 8, 180, 2.5, fill="#7a5a42", **o)
        for x in range(2, 180, 9):
            L.r(x, 4, 4, 12, fill="#8a6a4e", **o)
            L.e(x + 2, 4, 3, 1.6, fill=WHITE, **o)
        L.r(0, 14, 180, 2, fill=WHITE)
    elif city == 7:  # a white balustrade
        L.r(0, 3, 180, 2.5, fill="#fff6e3", **o)
        L.r(0, 13.5, 180, 2.5, fill="#fff6e3", **o)
        for x in range(2, 174, 7):
            L.p("M%s 5.5 Q%s 9.5 %s 13.5 L%s 13.5 Q%s 9.5 %s 5.5 Z" % (f(x + 1), f(x - 0.6), f(x + 1), f(x + 3), f(x + 4.6), f(x + 3)), fill="#f3e2b3", **o)
    elif city == 8:  # a trimmed hedge
        L.r(0, 4, 180, 12, rx=3, fill="#3f8f3a", **o)
        for x in range(4, 180, 10):
            L.c(x, 6, 3, fill="#4f9a4a")
        L.r(0, 4, 180, 12, rx=3, fill="none", **o)


def truck(L, x, y, sc=1.0, lights=False):
    """The mentor's old food truck, facing left, its box from (x, y) 92 x 56 units at scale 1."""
    def P(px, py):
        return x + px * sc, y + py * sc

    def R(px, py, w, h, **kw):
        X, Y = P(px, py)
        L.r(X, Y, w * sc, h * sc, **kw)

    o = dict(stroke=INK, stroke_width=1, stroke_linejoin="round")
    # Roof sign with a skewer on it.
    R(40, 1, 36, 10, rx=2, fill=PAPER, **o)
    X, Y = P(43, 6)
    L.l(X, Y, X + 30 * sc, Y, stroke=WOOD_DARK, stroke_width=1.2 * sc, stroke_linecap="round")
    for k, col in enumerate(("#8a4a2c", GRILL_RED, CREAM, "#b58ac9")):
        L.c(X + (8 + k * 5.5) * sc, Y, 2.2 * sc, fill=col, stroke=INK, stroke_width=0.6)
    R(46, 10, 3, 4, fill=STEEL, **o)
    R(68, 10, 3, 4, fill=STEEL, **o)
    # Body and cab.
    X, Y = P(4, 14)
    L.p(pts(0, 0, "M%s %s L%s %s Q%s %s %s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % (
        f(X + 2 * sc), f(Y + 34 * sc), f(X + 2 * sc), f(Y + 14 * sc), f(X + 2 * sc), f(Y + 2 * sc), f(X + 12 * sc), f(Y),
        f(X + 80 * sc), f(Y), f(X + 84 * sc), f(Y + 4 * sc), f(X + 84 * sc), f(Y + 34 * sc), f(X + 84 * sc), f(Y + 36 * sc), f(X + 80 * sc), f(Y + 36 * sc))),
        fill="#fff0cf", **o)
    R(6, 40, 82, 6, fill=EMBER, **o)
    R(6, 44, 82, 2, fill="#c95a1e")
    # Cab window.
    X, Y = P(8, 18)
    L.p("M%s %s Q%s %s %s %s L%s %s L%s %s Z" % (f(X), f(Y + 12 * sc), f(X), f(Y), f(X + 8 * sc), f(Y), f(X + 16 * sc), f(Y), f(X + 16 * sc), f(Y + 12 * sc)),
        fill="#bfe8f7", **o)
    L.l(X + 3 * sc, Y + 9 * sc, X + 7 * sc, Y + 3 * sc, stroke=WHITE, stroke_width=1.2 * sc, stroke_linecap="round")
    # Serving hatch with a striped awning.
    R(30, 19, 50, 17, rx=1, fill="#3d3147", **o)
    R(33, 30, 44, 6, fill=WOOD, **o)
    X, Y = P(28, 14)
    for k in range(7):
        L.poly([(X + k * 7.7 * sc, Y), (X + (k + 1) * 7.7 * sc, Y), (X + (k + 1) * 7.7 * sc - 1.2 * sc, Y + 7 * sc), (X + k * 7.7 * sc - 1.2 * sc, Y + 7 * sc)],
               fill=(GRILL_RED if k % 2 == 0 else WHITE))
        L.c(X + (k + 0.5) * 7.7 * sc - 0.6 * sc, Y + 7 * sc, 3.85 * sc, fill=(GRILL_RED if k % 2 == 0 else WHITE))
    L.r(X - 1.2 * sc, Y - 1 * sc, 55 * sc, 2 * sc, rx=1, fill=GRILL_RED, **o)
    if lights:
        for k in range(5):
            L.c(X + (4 + k * 11) * sc, Y + 12 * sc, 1.2 * sc, fill=SUN)
    # A little lamp and the grill smoke.
    X, Y = P(84, 30)
    L.r(X, Y, 3 * sc, 5 * sc, fill=SUN, **o)
    # Wheels.
    for wx in (20, 70):
        X, Y = P(wx, 48)
        L.c(X, Y, 7.5 * sc, fill="#2b2230")
        L.c(X, Y, 4 * sc, fill=STEEL, stroke=INK, stroke_width=0.8)
        L.c(X, Y, 1.4 * sc, fill=INK)
    X, Y = P(2, 40)
    L.r(X, Y, 5 * sc, 4 * sc, rx=1, fill=STEEL, **o)


def draw_intro_vehicle(svg, i, x0):
    L = Local(svg, x0, 0)
    L.e(46, 55, 42, 2.2, fill=INK, opacity=0.25)
    truck(L, 0, 0)


def draw_intro_title(svg, i, x0):
    cx = x0 + 75
    letters(svg, "SKEWER", cx, 4, 2.55, 2.6, SUN, outline_w=5.2, gap=1.5, slant=0.08, shade=WOOD_DARK)
    letters(svg, "ROAD", cx, 23, 3.1, 3.1, EMBER, outline_w=6.0, gap=1.4, slant=0.08, shade=WOOD_DARK)


def skewer_row(L, x1, x2, y, foods, r):
    """A level stick from x1 (handle) to x2 (tip) with the foods packed near the tip."""
    L.l(x1, y, x2, y, stroke=INK, stroke_width=2.4, stroke_linecap="round")
    L.l(x1, y, x2, y, stroke="#d9a66b", stroke_width=1.2, stroke_linecap="round")
    L.poly([(x2 + 1, y - 1.2), (x2 + 4, y), (x2 + 1, y + 1.2)], fill="#d9a66b", stroke=INK, stroke_width=0.6)
    step = 2 * r + 2.5
    start = x2 - 5 - r - step * (len(foods) - 1)
    for k, name in enumerate(foods):
        FOOD_DRAW[name](L.svg, L.ox + start + k * step, L.oy + y, r)


def draw_intro_skewer(svg, i, x0):
    L = Local(svg, x0, 0)
    skewer_row(L, 6, 112, 11, ["meat", "paprika", "sausage", "mushroom", "onion", "shrimp"], 5.5)


def draw_intro_message(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(1, 1, 110, 12, rx=6, fill=INK, opacity=0.45)
    label(L, "TOUCH TO START", 56, 7, 1.3, fill=WHITE, weight=1.2)


# ---------------------------------------------------------------------------
# The load panel: a phone that slides up over the title, with a save tab and a settings tab.

SCREEN = "#33416e"
SCREEN_DARK = "#24305a"
SCREEN_LIGHT = "#4a5a90"


def draw_load_phone(svg, i, x0):
    L = Local(svg, x0, 0)
    # Body (centre at (54, 84)); the screen spans cx - 48 to cx + 48, cy - 74 to cy + 76.
    L.r(0.5, 0.5, 107, 187, rx=13, fill="#2e2638", stroke=INK, stroke_width=1)
    L.r(2, 2, 104, 184, rx=12, fill="none", stroke="#5a4a66", stroke_width=1)
    L.r(3, 3.5, 102, 1, fill="#6a5a78")
    L.r(44, 5, 20, 2, rx=1, fill="#141018")
    L.c(70, 6, 1.3, fill="#141018")
    L.r(6, 10, 96, 150, rx=3, fill=L.lin([(0, SCREEN_LIGHT), (1, SCREEN)], 0, 10, 0, 160))
    # Status band for the date, and a battery and signal on its right.
    L.r(6, 10, 96, 14, rx=3, fill=SCREEN_DARK)
    L.r(6, 20, 96, 4, fill=SCREEN_DARK)
    L.r(88, 14.5, 9, 5, rx=1, fill="none", stroke=WHITE, stroke_width=0.8)
    L.r(89.2, 15.7, 5.5, 2.6, fill=LEAF)
    L.r(97, 16, 1, 2, fill=WHITE)
    for k in range(3):
        L.r(78 + k * 2.6, 19 - k * 1.6, 1.6, 1 + k * 1.6, fill=WHITE)
    # Tab bar at the bottom of the screen.
    L.r(6, 132, 96, 28, fill=SCREEN_DARK)
    L.r(6, 132, 96, 1, fill="#5a6aa0")
    L.r(6, 10, 96, 150, rx=3, fill="none", stroke=INK, stroke_width=1)
    # Home button.
    L.r(40, 166, 28, 16, rx=8, fill="#3d3147", stroke=INK, stroke_width=1)
    L.r(42, 167.5, 24, 1, rx=0.5, fill="#6a5a78")
    L.r(48, 172, 12, 4, rx=2, fill="none", stroke="#a99ab8", stroke_width=1)


def draw_load_layout(svg, i, x0):
    L = Local(svg, x0, 0)
    # The card (cy - 48 to cy + 26).
    panel(L, 2, 10, 92, 74, SCREEN_LIGHT, rx=4)
    if i == 0:
        L.r(10, 16, 76, 48, rx=4, fill=SCREEN_DARK)
        dashes(L, [(14, 16.5), (82, 16.5)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        dashes(L, [(14, 63.5), (82, 63.5)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        dashes(L, [(10.5, 20), (10.5, 60)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        dashes(L, [(85.5, 20), (85.5, 60)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        # An empty silhouette where a player would stand.
        L.c(48, 32, 8, fill="#5a6aa0")
        L.p(pts(0, 0, "M34 60 Q34 44 48 44 Q62 44 62 60 Z"), fill="#5a6aa0")
        L.c(66, 24, 6, fill=LEAF, stroke=INK, stroke_width=0.8)
        icon_plus_minus(L, 66, 24, 7, True)
        label(L, "NO SAVE DATA", 48, 74, 1.0, fill=CREAM, weight=1.0)
    else:
        # Portrait slot (the portrait stands at cx + 2, cy + 2).
        L.r(9, 13, 42, 51, rx=2, fill=SCREEN_DARK, stroke=INK, stroke_width=0.8)
        # Info box: gender icon, city icon, money with a coin.
        L.r(53, 13, 39, 51, rx=2, fill=SCREEN_DARK, stroke=INK, stroke_width=0.8)
        penguin(svg, x0 + 72.5, 22.5, 6, mood="smile", feet=False, flippers=False)
        L.l(55, 31, 90, 31, stroke="#5a6aa0", stroke_width=0.8)
        L.l(55, 50, 90, 50, stroke="#5a6aa0", stroke_width=0.8)
        icon_coin(L, 82, 54.5, 8)
        # Name plate (the name is centred at cx, cy + 13).
        L.r(8, 68, 80, 14, rx=3, fill=SCREEN_DARK, stroke=INK, stroke_width=0.8)
        L.r(10, 69.5, 76, 1, fill="#5a6aa0")


def draw_load_btn_new_game(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 79, 17, LEAF, i == 1)
    icon_plus_minus(L, 10, 8 + dy, 8, True)
    label(L, "NEW GAME", 43, 8 + dy, 1.25)


def draw_load_btn_load(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 66.5, 17, SEA, i == 1)
    L.poly([(8, 4 + dy), (15, 8 + dy), (8, 12 + dy)], fill=WHITE, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    label(L, "LOAD", 39, 8 + dy, 1.3)


def draw_load_btn_delete(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 1.5, 0.5, 18, 17, GRILL_RED, i == 1)
    icon_trash(L, 10.5, 8.5 + dy, 11)


def draw_load_portrait(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 35, 43, rx=1.5, fill=L.lin([(0, "#bfe8f7"), (1, SKY)], 0, 0, 0, 44))
    k = 36 / 64
    svg.group("translate(%s 3) scale(%s)" % (f(x0), f(k)))
    bust(svg, 0, 0, PLAYER_LOOKS[i])
    svg.end()
    L.r(0.5, 0.5, 35, 43, rx=1.5, fill="none", stroke=INK, stroke_width=1)


def draw_load_icon_gender(svg, i, x0):
    L = Local(svg, x0, 0)
    L.c(5, 5, 4.6, fill=WHITE, stroke=INK, stroke_width=0.8)
    icon_gender(L, 5, 5, 7.5, i == 1, SEA if i == 0 else "#e0607e")


def draw_load_icon_position(svg, i, x0):
    icon_city(Local(svg, x0, 0), i, 0, 0, 16)


def draw_load_tab(svg, i, x0):
    L = Local(svg, x0, 0)
    x = 0 if i < 2 else 2
    active = i in (0, 2)
    fill = CREAM if active else "#3d4a7a"
    L.p(pts(x, 0, "M0.5 24 L0.5 4 Q0.5 1 3.5 1 L30.5 1 Q33.5 1 33.5 4 L33.5 24 Z"), fill=fill, stroke=INK, stroke_width=1)
    if active:
        L.r(x + 3, 2, 28, 1, fill=WHITE)
    colour = WOOD_DARK if active else "#8a9ad0"
    if i < 2:
        icon_card(L, x + 17, 12.5, 15, colour if active else "#8a9ad0")
    else:
        icon_gear(L, x + 17, 12.5, 14, colour if active else "#8a9ad0")
    if active:
        L.r(x + 9, 20.5, 16, 1.5, rx=0.75, fill=EMBER)


def draw_load_btn_exit(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 2, 1, 20, 21, GRILL_RED, i == 1, rx=5)
    icon_power(L, 12, 10.5 + dy, 12)


def draw_setting_gauge_shadow(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(1, 1, 94, 70, rx=5, fill=SCREEN_DARK, opacity=0.75)
    L.r(1, 1, 94, 70, rx=5, fill="none", stroke="#5a6aa0", stroke_width=0.8)
    for y in (5, 25):
        L.r(4, y, 88, 20, rx=3, fill=SCREEN, opacity=0.9)
    dashes(L, [(8, 47.5), (88, 47.5)], 2, 2, stroke="#5a6aa0", stroke_width=0.8)


def draw_setting_icon_volume(svg, i, x0):
    L = Local(svg, x0, 0)
    L.c(8, 8, 7.4, fill=SUN, stroke=INK, stroke_width=0.8)
    L.r(4, 2, 8, 1, rx=0.5, fill="#ffe89a")
    if i == 0:
        icon_note(L, 7.6, 8.2, 10, WHITE)
    else:
        icon_speaker(L, 8.4, 8, 10, WHITE)


def draw_setting_gauge_base(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 58, 11, rx=3, fill="#1a2244", stroke=INK, stroke_width=1)
    for k in range(5):
        L.r(10.5 + 8 * k, 1.5, 6, 9, rx=1, fill="#2e3a66", stroke="#46568a", stroke_width=0.6)


def draw_setting_gauge_btn(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 9, 11, SKY if i < 2 else SUN, i % 2 == 1, rx=2.5)
    icon_plus_minus(L, 5, 5 + dy, 6.5, i >= 2)


def draw_setting_gauge_cell(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 6, 9, rx=1, fill=LEAF, stroke=INK, stroke_width=0.6)
    L.r(1.5, 1.4, 4, 1.4, rx=0.5, fill="#a6e08e")
    L.r(1, 7, 5, 2, fill="#4a8a3a")


def draw_setting_btn_long(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 79, 15, SKY, i == 1)
    # A speech bubble: the developer's page.
    L.r(4.5, 3 + dy, 11, 7.5, rx=2.5, fill=WHITE, stroke=INK, stroke_width=0.7)
    L.poly([(7, 10 + dy), (7, 13 + dy), (10, 10 + dy)], fill=WHITE, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    L.c(10, 6.7 + dy, 1.8, fill=PENGUIN)
    label(L, "@TARROWMERE", 47, 7 + dy, 0.95, weight=0.95, gap=1.45)


def draw_popup(L, w, h, icon):
    panel(L, 0.5, 0.5, w - 1, h - 1, PAPER, rx=5, edge="#c9b48a", light=WHITE)
    L.r(0.5, 0.5, w - 1, h - 1, rx=5, fill="none", stroke=INK, stroke_width=1)
    L.c(w / 2, 11, 8, fill=EMBER, stroke=INK, stroke_width=1)
    L.r(w / 2 - 4.5, 4.5, 9, 1, rx=0.5, fill="#ffb07e")
    icon(L, w / 2, 11)
    L.l(12, 50.5, w - 12, 50.5, stroke="#e0cfa8", stroke_width=0.8)


def draw_popup_exit(svg, i, x0):
    draw_popup(Local(svg, x0, 0), 96, 76, lambda L, x, y: icon_power(L, x, y, 10))


def draw_popup_delete(svg, i, x0):
    draw_popup(Local(svg, x0, 0), 128, 76, lambda L, x, y: icon_trash(L, x, y + 0.5, 10))


def draw_yes_no(svg, i, x0, w):
    L = Local(svg, x0, 0)
    yes = i < 2
    x = 0.5 if yes else 1.5
    dy = button(L, x, 0.5, w - 2, 15, LEAF if yes else GRILL_RED, i % 2 == 1)
    if yes:
        icon_check(L, x + (w - 2) / 2, 7 + dy, 10)
    else:
        icon_cross(L, x + (w - 2) / 2, 7 + dy, 10)


# ---------------------------------------------------------------------------
# New game: a backdrop with a top bar, the preview, gender buttons and the keyboard.

KEY_FACE = PAPER
KEY_LIP = "#d9c7a3"


def draw_new_game_top_bar(svg, i, x0):
    L = Local(svg, x0, 0)
    # Backdrop below the bar, so the screen never shows bare clear colour.
    L.r(0, 0, 180, 320, fill=L.lin([(0, "#4a3a5c"), (1, "#2e2440")], 0, 58, 0, 320))
    for y in range(70, 320, 24):
        for x in range(-6 + (y // 24 % 2) * 12, 180, 24):
            L.c(x, y, 1.2, fill="#5a4a6e")
    # The bar itself: warm stripes and a scalloped lower edge.
    L.r(0, 0, 180, 56, fill=SUN)
    for x in range(-20, 180, 16):
        L.poly([(x, 0), (x + 8, 0), (x + 8 + 20, 56), (x + 20, 56)], fill="#ffd866")
    for x in range(0, 180, 10):
        L.c(x + 5, 56, 5, fill=SUN)
    L.p(" ".join("M%s 56 A5 5 0 0 0 %s 56" % (f(x), f(x + 10)) for x in range(0, 180, 10)), fill="none", stroke="#e0a020", stroke_width=1)
    label(L, "NEW GAME", 105, 12, 1.15, fill=WHITE, weight=1.15)
    # Tarrowmere peeks in from the right.
    penguin(svg, x0 + 147, 39, 9.5, mood="happy", wave=True, feet=False)


def draw_new_game_preview(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 27, 43, rx=3, fill=L.lin([(0, "#bfe8f7"), (1, SKY)], 0, 0, 0, 38))
    L.c(8, 9, 3, fill=WHITE, opacity=0.8)
    L.c(12, 8, 3.5, fill=WHITE, opacity=0.8)
    L.r(1, 36, 26, 7.5, fill="#7cc46a")
    L.r(1, 36, 26, 1.2, fill="#5fa84a")
    L.e(14, 38.2, 7, 1.6, fill=INK, opacity=0.25)
    L.r(0.5, 0.5, 27, 43, rx=3, fill="none", stroke=INK, stroke_width=1)
    L.r(2, 2, 24, 40, rx=2, fill="none", stroke=WHITE, stroke_width=0.8, opacity=0.8)


def walker(L, x, look, phase, female):
    """A small walking player, 20 x 32 with the feet at (x + 10, 32); phase 0 to 3."""
    skin = SKIN["light"]
    hair = look["hair_color"]
    bob = (0, -1, 0, -1)[phase]
    swing = (2.5, 0, -2.5, 0)[phase]
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round", stroke_linecap="round")
    cx = x + 10
    # Legs.
    for side, off in ((-1, swing), (1, -swing)):
        lx = cx + side * 2.2
        L.p("M%s %s L%s %s" % (f(lx), f(24 + bob), f(lx + off * 0.6), f(30.2)), fill="none", stroke=INK, stroke_width=3.6, stroke_linecap="round")
        L.p("M%s %s L%s %s" % (f(lx), f(24 + bob), f(lx + off * 0.6), f(30.2)), fill="none", stroke="#3f5f9a", stroke_width=2.2, stroke_linecap="round")
        L.e(lx + off * 0.6 + 0.8, 30.9, 2.1, 1.2, fill=WOOD_DARK, stroke=INK, stroke_width=0.6)
    # Back arm, body, front arm.
    L.p("M%s %s L%s %s" % (f(cx + 4.6), f(15.5 + bob), f(cx + 5.6 - swing * 0.6), f(21.5 + bob)), fill="none", stroke=INK, stroke_width=3.2, stroke_linecap="round")
    L.p("M%s %s L%s %s" % (f(cx + 4.6), f(15.5 + bob), f(cx + 5.6 - swing * 0.6), f(21.5 + bob)), fill="none", stroke=EMBER, stroke_width=1.8, stroke_linecap="round")
    L.p(pts(0, bob, "M%s 14.5 Q%s 13.5 %s 13.5 Q%s 13.5 %s 14.5 L%s 25 L%s 25 Z" % (
        f(cx - 5), f(cx - 4), f(cx), f(cx + 4), f(cx + 5), f(cx + 5.4), f(cx - 5.4))), fill=EMBER, **o)
    L.p(pts(0, bob, "M%s 13.8 L%s 18 L%s 13.8 Z" % (f(cx - 1.6), f(cx), f(cx + 1.6))), fill=PAPER, stroke=INK, stroke_width=0.5)
    L.l(cx, 18 + bob, cx, 25 + bob, stroke=INK, stroke_width=0.5)
    L.p("M%s %s L%s %s" % (f(cx - 4.6), f(15.5 + bob), f(cx - 5.6 + swing * 0.6), f(21.5 + bob)), fill="none", stroke=INK, stroke_width=3.2, stroke_linecap="round")
    L.p("M%s %s L%s %s" % (f(cx - 4.6), f(15.5 + bob), f(cx - 5.6 + swing * 0.6), f(21.5 + bob)), fill="none", stroke=EMBER, stroke_width=1.8, stroke_linecap="round")
    L.c(cx - 5.6 + swing * 0.6, 22.3 + bob, 1.2, fill=skin, stroke=INK, stroke_width=0.5)
    # Head.
    hy = 9.6 + bob
    if female:
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(cx + 4), f(hy - 2), f(cx + 9.5), f(hy), f(cx + 8), f(hy + 6), f(cx + 7), f(hy + 3), f(cx + 4), f(hy + 1)),
            fill=hair, stroke=INK, stroke_width=0.7)
    L.c(cx, hy, 6, fill=skin, stroke=INK, stroke_width=0.8)
    if female:
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 6), f(hy + 1), f(cx - 6.5), f(hy - 6.5), f(cx), f(hy - 6.3),
                                                              f(cx + 6.5), f(hy - 6.5), f(cx + 6), f(hy + 1), f(cx + 2), f(hy - 4), f(cx - 6), f(hy + 1)), fill=hair, stroke=INK, stroke_width=0.7)
        L.c(cx + 4.5, hy - 3.5, 1.1, fill=SUN, stroke=INK, stroke_width=0.4)
    else:
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 6), f(hy + 0.5), f(cx - 6.5), f(hy - 6.5), f(cx), f(hy - 6.3),
                                                                           f(cx + 3), f(hy - 8.5), f(cx + 4), f(hy - 5.8), f(cx + 6.5), f(hy - 4), f(cx + 6), f(hy + 0.5),
                                                                           f(cx + 1), f(hy - 3.5), f(cx - 6), f(hy + 0.5)), fill=hair, stroke=INK, stroke_width=0.7)
    for ex in (cx - 1.2, cx + 2.8):
        L.e(ex, hy + 0.8, 0.75, 1.05, fill=INK)
    L.p("M%s %s Q%s %s %s %s" % (f(cx - 0.2), f(hy + 3), f(cx + 0.9), f(hy + 4), f(cx + 2), f(hy + 3)), fill="none", stroke=INK, stroke_width=0.6, stroke_linecap="round")
    L.e(cx - 3, hy + 2.6, 1.2, 0.7, fill=BLUSH, opacity=0.8)
    L.e(cx + 4.8, hy + 2.6, 1.0, 0.7, fill=BLUSH, opacity=0.8)


def draw_person_m(svg, i, x0):
    walker(Local(svg, x0, 0), 0, PLAYER_LOOKS[0], i, False)


def draw_person_f(svg, i, x0):
    walker(Local(svg, x0, 0), 0, PLAYER_LOOKS[1], i, True)


def draw_new_game_gender(svg, i, x0):
    L = Local(svg, x0, 0)
    if i == 2:
        # The selection mark: a bright ring round the chosen button and a check badge.
        L.r(1.4, 1.4, 21.2, 29.2, rx=4, fill="none", stroke=INK, stroke_width=2.6)
        L.r(1.4, 1.4, 21.2, 29.2, rx=4, fill="none", stroke=WHITE, stroke_width=1.4)
        L.c(19.5, 4.5, 4, fill=LEAF, stroke=INK, stroke_width=0.8)
        icon_check(L, 19.5, 4.6, 5, outline=None)
        return
    colour = SEA if i == 0 else "#e0607e"
    button(L, 1.5, 1.5, 21, 29, colour, False, rx=3.5)
    L.c(12, 13, 7.4, fill=WHITE, opacity=0.25)
    icon_gender(L, 12, 13, 12, i == 1, WHITE)
    L.r(6, 23, 12, 2.4, rx=1.2, fill=shade(colour, 0.72))


# Keys: (label id, x, y, w) in screen units; rows as laid out on the new-game screen.
KEYBOARD_X, KEYBOARD_Y = 8, 58


def letter_keys():
    for i in range(26):
        if i < 21:
            yield i, 10 + 20 * (i % 7), 74 + 20 * (i // 7)
        else:
            yield i, 30 + 20 * (i - 21), 134


SHIFT_SHAPE = [(0, 0), (18, 0), (18, 20), (28, 20), (28, 38), (0, 38)]
BACK_SHAPE = [(10, 0), (28, 0), (28, 38), (0, 38), (0, 20), (10, 20)]


def keycap(L, pts_, fill):
    """A key face with a lip, for a polygon outline in local units."""
    L.poly(pts_, fill=shade(fill, 0.78), stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    top = min(y for _, y in pts_)
    face = [(x + (0.6 if x == min(p[0] for p in pts_) else -0.6 if x == max(p[0] for p in pts_) else 0),
             y if y != max(p[1] for p in pts_) else y - 2.2) for x, y in pts_]
    L.poly(face, fill=fill, stroke=None)
    xs = sorted(x for x, y in pts_ if y == top)
    L.r(xs[0] + 2, top + 1, xs[-1] - xs[0] - 4, 0.9, rx=0.45, fill=WHITE, opacity=0.9)


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def draw_keyboard(svg, i, x0):
    L = Local(svg, x0 - KEYBOARD_X, -KEYBOARD_Y)  # draw in screen coordinates
    if i == 0:
        L.r(KEYBOARD_X + 0.5, KEYBOARD_Y + 0.5, 143, 117, rx=5, fill="#5a4a6e", stroke=INK, stroke_width=1)
        L.r(KEYBOARD_X + 3, KEYBOARD_Y + 1.5, 138, 1, fill="#7a6a8e")
        # Name field: the name is written in white, centred at (80, 60).
        L.r(KEYBOARD_X + 2, KEYBOARD_Y + 1.5, 140, 14, rx=3, fill="#241c2b", stroke=INK, stroke_width=0.8)
        L.r(KEYBOARD_X + 4, KEYBOARD_Y + 13.2, 136, 0.8, fill="#5a4a6e")
        L.r(KEYBOARD_X + 6, KEYBOARD_Y + 4.5, 6, 8, rx=1, fill="none", stroke="#7a6a8e", stroke_width=0.8)
        L.l(KEYBOARD_X + 7.5, KEYBOARD_Y + 7, KEYBOARD_X + 10.5, KEYBOARD_Y + 7, stroke="#7a6a8e", stroke_width=0.7)
        L.l(KEYBOARD_X + 7.5, KEYBOARD_Y + 9.5, KEYBOARD_X + 10.5, KEYBOARD_Y + 9.5, stroke="#7a6a8e", stroke_width=0.7)
        for _, x, y in letter_keys():
            keycap(L, rect_pts(x + 1, y + 1, 18, 18), KEY_FACE)
        keycap(L, rect_pts(41, 155, 18, 18), KEY_FACE)
        keycap(L, rect_pts(101, 155, 18, 18), KEY_FACE)
        keycap(L, rect_pts(61, 155, 38, 18), KEY_FACE)
        keycap(L, [(11 + x, 135 + y) for x, y in SHIFT_SHAPE], "#bfe3f5")
        keycap(L, [(121 + x, 135 + y) for x, y in BACK_SHAPE], "#f7c6cf")
        return
    caps = i == 1
    s = 1.35
    for k, x, y in letter_keys():
        ch = chr(ord("A" if caps else "a") + k)
        gx = x + 10 - GLYPH_W * s / 2
        # Capitals are centred; small letters share their baseline.
        gy = y + 9 - GLYPH_H * s / 2 if caps else y + 9 - 4 * s
        svg.path(glyph_path(ch, gx + L.ox, gy + L.oy, s), fill="none", stroke=INK, stroke_width=1.35, stroke_linecap="round", stroke_linejoin="round")
    # "." and "'"
    L.c(50, 167, 1.3, fill=INK)
    L.p("M110 158.5 L109.4 162.5", fill="none", stroke=INK, stroke_width=1.6, stroke_linecap="round")
    # Space: a bracket under the bar.
    L.p("M70 161 L70 165 L90 165 L90 161", fill="none", stroke=INK, stroke_width=1.3, stroke_linecap="round", stroke_linejoin="round")
    # Shift: an arrow, filled while capitals are on.
    L.poly([(20, 139), (26, 145.5), (22.6, 145.5), (22.6, 150), (17.4, 150), (17.4, 145.5), (14, 145.5)],
           fill=(INK if caps else "none"), stroke=INK, stroke_width=1.1, stroke_linejoin="round")
    # Backspace: a tag shape with a cross.
    L.poly([(129.5, 145), (133.5, 140.5), (143.5, 140.5), (143.5, 149.5), (133.5, 149.5)], fill="none", stroke=INK, stroke_width=1.1, stroke_linejoin="round")
    L.p("M136 142.8 L140.5 147.2 M140.5 142.8 L136 147.2", fill="none", stroke=INK, stroke_width=1.1, stroke_linecap="round")


def draw_new_game_selected(svg, i, x0):
    L = Local(svg, x0, 0)
    shape = [rect_pts(0, 0, 18, 18), rect_pts(0, 0, 38, 18), SHIFT_SHAPE, BACK_SHAPE][i]
    L.poly(shape, fill=SUN, opacity=0.45)
    inset = [(min(max(x, 0.8), 37.2), min(max(y, 0.8), 37.2)) for x, y in shape]
    L.poly(inset, fill="none", stroke=EMBER, stroke_width=1.6, stroke_linejoin="round")


def draw_new_game_button24(svg, i, x0):
    L = Local(svg, x0, 0)
    finish = i >= 2
    dy = button(L, 0.5, 0.5, 23, 23, LEAF if finish else STEEL, i % 2 == 1, rx=5)
    if finish:
        icon_check(L, 12, 11 + dy, 13)
    else:
        L.p("M17 %s Q17.5 %s 12 %s L8.5 %s" % (f(15 + dy), f(7 + dy), f(7 + dy), f(7 + dy)), fill="none", stroke=INK, stroke_width=4.2, stroke_linecap="round")
        L.p("M17 %s Q17.5 %s 12 %s L8.5 %s" % (f(15 + dy), f(7 + dy), f(7 + dy), f(7 + dy)), fill="none", stroke=WHITE, stroke_width=2.6, stroke_linecap="round")
        L.poly([(4.5, 7 + dy), (10, 2.5 + dy), (10, 11.5 + dy)], fill=WHITE, stroke=INK, stroke_width=0.8, stroke_linejoin="round")


# ---------------------------------------------------------------------------
# Tutorials: the skip button, the pointer and the lessons' counters.


def draw_tutorial_btn_skip(svg, i, x0):
    L = Local(svg, x0, 0)
    pressed = i == 1
    fill = "#3d3147" if not pressed else "#241c2b"
    dy = 1 if pressed else 0
    # A tab that hangs from the right edge.
    L.p("M44 0.5 L6 0.5 Q0.5 0.5 0.5 6 L0.5 8 Q0.5 13.5 6 13.5 L44 13.5 Z", fill=fill)
    L.p("M44 0.5 L6 0.5 Q0.5 0.5 0.5 6 L0.5 8 Q0.5 13.5 6 13.5 L44 13.5", fill="none", stroke=INK, stroke_width=1)
    if not pressed:
        L.r(5, 1.6, 38, 0.9, fill="#6a5a78")
    label(L, "SKIP", 19, 7 + dy, 1.1, fill=WHITE, weight=1.1)
    for k in range(2):
        x = 33 + k * 4.2
        L.p("M%s %s L%s %s L%s %s" % (f(x), f(4 + dy), f(x + 2.6), f(7 + dy), f(x), f(10 + dy)), fill="none", stroke=SUN, stroke_width=1.3,
            stroke_linecap="round", stroke_linejoin="round")


def draw_tutorial_pointer(svg, i, x0):
    L = Local(svg, x0, 0)
    if i < 4:
        direction = ("up", "down", "left", "right")[i]
        icon_arrow(L, 8, 8, 14, direction, SUN)
        # A white gleam on the arrow's head.
        gx, gy = {"up": (6.2, 5), "down": (6.2, 10), "left": (5, 6.4), "right": (10, 6.4)}[direction]
        L.c(gx, gy, 0.9, fill=WHITE)
        return
    # Corner marks: the corner point sits one unit outside the marked rectangle.
    sx, sy = ((1, 1), (-1, 1), (1, -1), (-1, -1))[i - 4]
    vx, vy = 8 - sx, 8 - sy
    d = "M%s %s L%s %s L%s %s" % (f(vx + sx * 5), f(vy), f(vx), f(vy), f(vx), f(vy + sy * 5))
    L.p(d, fill="none", stroke=INK, stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
    L.p(d, fill="none", stroke=SUN, stroke_width=1.6, stroke_linecap="round", stroke_linejoin="round")


# Counter geometry, as offsets from the centre c and the bottom H of the screen; the panel's
# origin is (c, H), so local u = x - c + 90 and v = y - H + 84.
GUI_W, GUI_H = 180, 84


def grill_unit(L, cx, v, lit):
    """A small charcoal brazier, 20 wide, centred on cx, with its rim at v."""
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    if lit:
        L.e(cx, v - 1, 9, 4, fill=EMBER, opacity=0.35)
    L.poly([(cx - 10, v), (cx + 10, v), (cx + 8, v + 12), (cx - 8, v + 12)], fill=STEEL if lit else "#6a7080", **o)
    L.r(cx - 10.5, v - 1, 21, 3, rx=1, fill="#b8c0cc" if lit else "#8a90a0", **o)
    if lit:
        for k in range(5):
            L.c(cx - 7 + k * 3.5, v - 1.6, 1.8, fill=(GRILL_RED if k % 2 else EMBER), stroke=INK, stroke_width=0.4)
            L.c(cx - 7 + k * 3.5, v - 2, 0.7, fill=SUN)
    for k in range(4):
        L.l(cx - 7.5 + k * 5, v + 0.5, cx - 7.5 + k * 5, v - 3, stroke="#5a6070", stroke_width=0.7)
    L.l(cx - 10, v - 3.2, cx + 10, v - 3.2, stroke="#5a6070", stroke_width=0.9)
    L.r(cx - 5, v + 5, 10, 2.4, rx=1.2, fill="#3d3147")
    if not lit:
        L.r(cx - 10.5, v - 4, 21, 16, rx=2, fill="#2b2230", opacity=0.35)
        icon_lock(L, cx, v + 4, 9)


def draw_counter(svg, x0, foods_open, grills_lit):
    L = Local(svg, x0, 0)
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    # Cutting board, upright behind the stick (c - 78 to c - 58).
    L.r(12, 6, 20, 38, rx=3, fill="#d9a66b", **o)
    L.r(13, 7, 18, 1, fill="#f0c890")
    L.c(22, 11, 2, fill="#8a5a32", stroke=INK, stroke_width=0.6)
    for y in (20, 28, 36):
        L.l(15, y, 29, y - 1, stroke="#c08850", stroke_width=0.6)
    # The shelf under the trash can and the packing box.
    L.r(31, 22.5, 52, 3, rx=1, fill=WOOD, **o)
    for x in (36, 78):
        L.poly([(x - 1.5, 25.5), (x + 1.5, 25.5), (x, 31)], fill=WOOD_DARK, **o)
    # Grills from c - 10 to c + 78.
    for k in range(4):
        grill_unit(L, 91 + 22 * k, 31, k < grills_lit)
    # Worktop edge.
    L.r(0, 41.5, GUI_W, 4, fill="#b8c0cc")
    L.r(0, 41.5, GUI_W, 1, fill=WHITE, opacity=0.8)
    L.r(0, 44.5, GUI_W, 1.5, fill=STEEL)
    L.l(0, 41.5, GUI_W, 41.5, stroke=INK, stroke_width=0.8)
    # The box rack: nine crates, c - 77 + 17 k.
    L.r(0, 46, GUI_W, 38, fill="#5a3a2a")
    L.r(0, 46, GUI_W, 1, fill="#3d2418")
    for k in range(9):
        u = 13 + 17 * k
        L.r(u + 0.4, 47, 16.2, 35, rx=2, fill=WOOD, **o)
        L.r(u + 1.4, 47.6, 14.2, 17.2, rx=1.5, fill="#f3e2b3" if foods_open[k] else "#9a8a7a")
        food_icon(L, k if foods_open[k] else 9, u, 47.5)
        # Plate for the stock count, drawn over by the game.
        L.r(u + 2, 66, 13, 12, rx=2, fill="#3d2418", **o)
        L.r(u + 3, 80, 11, 1, rx=0.5, fill="#7a4b2a")
    L.l(0, 83.5, GUI_W, 83.5, stroke=INK, stroke_width=1)


def draw_story_bottom_gui(svg, i, x0):
    draw_counter(svg, x0, [True] * 9, 4)


def draw_in_game_bottom_gui(svg, i, x0):
    draw_counter(svg, x0, [k <= 3 for k in range(9)], 1)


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
    svg.group("rotate(-4 %s 95)" % f(x0 + 80))
    skewer_row(Local(svg, x0, 0), 14, 142, 95, ["meat", "paprika", "sausage", "mushroom", "onion", "shrimp"], 6.2)
    svg.end()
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
    Sprite("sprIntroSky", "front_end", "front_end", 1, 180, 320, (90, 0), draw_intro_sky,
           ["a day sky, blue at the top to pale near the ground, with soft clouds; drawn at the top centre"]),
    Sprite("sprIntroGround", "front_end", "front_end", 9, 180, 64, (90, 64), draw_intro_ground,
           ["the pavement (0 to 22) and road of %s: %s" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["beige cobbles, grey cobbled road", "brick paving, asphalt", "stone slabs, dark cobbles", "a boardwalk and a dirt road",
                "pier planks and a blue-grey quay", "flagstones and a stone road", "snow over pavement and road",
                "terracotta tiles, warm asphalt", "a grass verge and a gravel road"])]),
    Sprite("sprIntroBuilding", "front_end", "front_end", 9, 180, 120, (90, 120), draw_intro_building,
           ["the street behind the truck in %s: %s" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["timber-framed gables", "brick terraces with chimneys", "a cathedral front with a rose window between two houses",
                "pines and log cabins", "the harbour with a sailboat, sheds and a lighthouse", "grey stone houses",
                "snow-roofed gables in falling snow", "pastel houses with terracotta roofs and a palm",
                "thatched cottages, an oak and a hedge"])]),
    Sprite("sprIntroVehicle", "front_end", "front_end", 1, 92, 56, (46, 56), draw_intro_vehicle,
           ["the mentor's old food truck facing left: cream body, striped awning over the serving hatch, skewer sign on the roof"]),
    Sprite("sprIntroFence", "front_end", "front_end", 9, 180, 16, (90, 16), draw_intro_fence,
           ["the low fence in front of the pavement in %s: %s" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["wooden pickets", "a low brick wall", "wrought-iron railings with gilt tips", "split-rail logs", "bollards and rope",
                "a dry stone wall", "a wooden fence with snow caps", "a white balustrade", "a trimmed hedge"])]),
    Sprite("sprIntroTitle", "front_end", "front_end", 1, 150, 46, (75, 0), draw_intro_title,
           ["the \"SKEWER ROAD\" logo in two lines, yellow and orange lettering with a dark outline"]),
    Sprite("sprIntroSkewer", "front_end", "front_end", 1, 120, 22, (60, 0), draw_intro_skewer,
           ["the emblem: a level skewer with meat, paprika, sausage, mushroom, onion and shrimp"]),
    Sprite("sprIntroMessage", "front_end", "front_end", 2, 112, 14, (56, 7), with_plain_frames(draw_intro_message, 1),
           ["\"TOUCH TO START\" in white on a dim rounded band", "the band alone, for the label written in Korean"]),
    Sprite("sprLoadPhone", "front_end", "front_end", 1, 108, 188, (54, 84), draw_load_phone,
           ["the phone: dark body, blue screen from (cx - 48, cy - 74) to (cx + 48, cy + 76) with a status band for the date, a tab bar at the bottom and the home button at cy + 82 to cy + 98"]),
    Sprite("sprLoadLayout", "front_end", "front_end", 4, 96, 86, (48, 0), with_plain_frames(draw_load_layout, 2),
           ["no save: a dashed empty card with a grey silhouette, a green plus and \"NO SAVE DATA\"",
            "save: a card with the portrait slot (left), an info box with a little mentor stamp, rows for the gender and city icons and the money with a coin, and a name plate at cy + 10 to cy + 24",
            "frame 0 without its lettering, for the label written in Korean at cy + 74", "frame 1 again"]),
    Sprite("sprLoadBtnNewGame", "front_end", "front_end", 4, 80, 18, (40, 0), with_plain_frames(draw_load_btn_new_game, 2),
           ["green \"NEW GAME\" button with a plus", "the same, pressed", "frame 0 without its lettering, for a Korean label centred at (43, 8)", "frame 1 without its lettering"]),
    Sprite("sprLoadBtnLoad", "front_end", "front_end", 4, 68, 18, (68, 0), with_plain_frames(draw_load_btn_load, 2),
           ["blue \"LOAD\" button with a play arrow (its right edge is the origin)", "the same, pressed", "frame 0 without its lettering, for a Korean label centred at (39, 8)", "frame 1 without its lettering"]),
    Sprite("sprLoadBtnDelete", "front_end", "front_end", 2, 20, 18, (0, 0), draw_load_btn_delete,
           ["red button with a trash can", "the same, pressed"]),
    Sprite("sprLoadPortrait", "front_end", "front_end", 2, 36, 44, (36, 44), draw_load_portrait,
           ["the player, \"MALE\", on a sky card (origin at the bottom right)", "the player, \"FEMALE\""]),
    Sprite("sprLoadIconGender", "front_end", "front_end", 2, 10, 10, (0, 10), draw_load_icon_gender,
           ["blue male symbol on a white badge (origin at the bottom left)", "pink female symbol"]),
    Sprite("sprLoadIconPosition", "front_end", "front_end", 9, 16, 16, (0, 16), draw_load_icon_position,
           ["round badge of %s: %s (origin at the bottom left)" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["a timber-framed gable", "a brick wall", "a cathedral front", "a pine", "an anchor over the sea", "stacked stones",
                "a snowflake", "a sun", "green hills and a tree"])]),
    Sprite("sprLoadTab", "front_end", "front_end", 4, 36, 24, (0, 0), draw_load_tab,
           ["save tab, active: cream with a save card icon (drawn in x 0 to 34)", "save tab, inactive: dim blue",
            "settings tab, active: cream with a gear (drawn in x 2 to 36)", "settings tab, inactive"]),
    Sprite("sprLoadBtnExit", "front_end", "front_end", 2, 24, 24, (0, 0), draw_load_btn_exit,
           ["red button with a power symbol", "the same, pressed"]),
    Sprite("sprIntroSettingGaugeShadow", "front_end", "front_end", 1, 96, 72, (48, 72), draw_setting_gauge_shadow,
           ["the settings page backing: a dark rounded panel with two row plates for music and sound and a dashed line above the developer-page button (origin at the bottom centre, cy + 11)"]),
    Sprite("sprIntroSettingIconVolume", "front_end", "front_end", 2, 16, 16, (0, 0), draw_setting_icon_volume,
           ["music: a note on a yellow badge", "sound: a speaker on a yellow badge"]),
    Sprite("sprIntroSettingGaugeBase", "front_end", "front_end", 1, 59, 12, (0, 0), draw_setting_gauge_base,
           ["a dark trough with five empty cell slots at x 10 + 8 i; the buttons cover its ends"]),
    Sprite("sprIntroSettingGaugeBtn", "front_end", "front_end", 4, 10, 12, (0, 0), draw_setting_gauge_btn,
           ["down: blue minus", "down, pressed", "up: yellow plus", "up, pressed"]),
    Sprite("sprIntroSettingGaugeCell", "front_end", "front_end", 1, 7, 10, (0, 0), draw_setting_gauge_cell,
           ["one lit green volume cell"]),
    Sprite("sprIntroSettingBtnLong", "front_end", "front_end", 2, 80, 16, (40, 0), draw_setting_btn_long,
           ["sky-blue developer-page button: a speech bubble and \"@TARROWMERE\"", "the same, pressed"]),
    Sprite("sprIntroPopUpExit", "front_end", "front_end", 1, 96, 76, (48, 38), draw_popup_exit,
           ["light confirmation panel with an orange power badge on top; room for two dark text lines at cy - 14 and cy"]),
    Sprite("sprIntroPopUpExitBtn", "front_end", "front_end", 4, 39, 16, (0, 0), lambda svg, i, x0: draw_yes_no(svg, i, x0, 39),
           ["Yes: green with a check", "Yes, pressed", "No: red with a cross", "No, pressed"]),
    Sprite("sprLoadPopUpDelete", "front_end", "front_end", 1, 128, 76, (64, 38), draw_popup_delete,
           ["the wider light confirmation panel with an orange trash badge on top"]),
    Sprite("sprLoadPopUpDeleteBtn", "front_end", "front_end", 4, 55, 16, (0, 0), lambda svg, i, x0: draw_yes_no(svg, i, x0, 55),
           ["Yes: green with a check", "Yes, pressed", "No: red with a cross", "No, pressed"]),
    Sprite("sprNewGameTopBar", "front_end", "front_end", 2, 180, 320, (0, 0), with_plain_frames(draw_new_game_top_bar, 1),
           ["the whole new-game backdrop: a striped yellow top bar (0 to 56, scalloped lower edge) with \"NEW GAME\" above the gender buttons and Tarrowmere waving on the right, and a dotted plum background below",
            "the same without its lettering, for a Korean title centred at (105, 12)"]),
    Sprite("sprNewGamePreview", "front_end", "front_end", 1, 28, 44, (0, 0), draw_new_game_preview,
           ["a window on a sky with a strip of grass; the figure stands at (14, 38) inside it"]),
    Sprite("sprNewGamePersonM", "front_end", "front_end", 4, 20, 32, (10, 32), draw_person_m,
           ["the male player walking towards the viewer: frame %d of the walk cycle (%s)" % (k, d) for k, d in enumerate(
               ["left foot forward", "passing, body up", "right foot forward", "passing, body up"])]),
    Sprite("sprNewGamePersonF", "front_end", "front_end", 4, 20, 32, (10, 32), draw_person_f,
           ["the female player (auburn ponytail) walking: frame %d of the walk cycle (%s)" % (k, d) for k, d in enumerate(
               ["left foot forward", "passing, body up", "right foot forward", "passing, body up"])]),
    Sprite("sprNewGameGender", "front_end", "front_end", 3, 24, 32, (0, 0), draw_new_game_gender,
           ["Male: blue button with the male symbol", "Female: pink button with the female symbol",
            "selection mark: a white ring round the button and a green check badge"]),
    Sprite("sprNewGameKeyboard", "front_end", "front_end", 3, 144, 118, (0, 0), draw_keyboard,
           ["the board: the dark name field (58 to 74 on screen) and blank cream key caps in the layout of the keyboard; Shift (blue) and Backspace (pink) are L-shaped",
            "labels with capitals A to Z, \".\", \"'\", the space bracket, a filled Shift arrow and the Backspace sign",
            "labels with small letters a to z, the same signs and an outlined Shift arrow"]),
    Sprite("sprNewGameSelected", "front_end", "front_end", 4, 38, 38, (0, 0), draw_new_game_selected,
           ["highlight of one key cap (18 x 18)", "highlight of the space bar (38 x 18)", "L-shaped highlight of Shift",
            "L-shaped highlight of Backspace"]),
    Sprite("sprNewGameButton24", "front_end", "front_end", 4, 24, 24, (0, 0), draw_new_game_button24,
           ["Return: grey button with a curved back arrow", "Return, pressed", "Finish: green button with a check", "Finish, pressed"]),
    Sprite("sprTutorialBtnSkip", "tutorials", "tutorials", 4, 44, 14, (44, 0), with_plain_frames(draw_tutorial_btn_skip, 2),
           ["a dark tab hanging from the right edge with \"SKIP\" and two yellow chevrons (origin at the top right)", "the same, held down",
            "frame 0 without its lettering, for a Korean label centred at (19, 7)", "frame 1 without its lettering"]),
    Sprite("sprTutorialPointer", "tutorials", "tutorials", 8, 16, 16, (8, 8), draw_tutorial_pointer,
           ["yellow arrow pointing up (centred on the origin)", "arrow pointing down", "arrow pointing left", "arrow pointing right",
            "top-left corner mark (its corner one unit up and left of the origin)", "top-right corner mark", "bottom-left corner mark",
            "bottom-right corner mark"]),
    Sprite("sprTutorialStoryBottomGUI", "tutorials", "tutorials", 1, GUI_W, GUI_H, (90, 84), draw_story_bottom_gui,
           ["the mentor's counter: the cutting board (c - 78 to c - 58), the shelf for the trash can and packing box, four lit grills centred on c + 1 + 22 k (rims at H - 53), the steel worktop and the rack of nine crates (c - 77 + 17 k) with every food and a plate for its count; transparent above"]),
    Sprite("sprTutorialInGameBottomGUI", "tutorials", "tutorials", 1, GUI_W, GUI_H, (90, 84), draw_in_game_bottom_gui,
           ["the first-day counter: the same layout with Meat, Paprika, Sausage and Mushroom open, padlocks on the other five crates, grill 0 lit and grills 1 to 3 locked"]),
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
    lines += [
        "",
        "## Placement notes",
        "",
        "- Full-width pieces (`sprIntroSky`, `sprIntroGround`, `sprIntroBuilding`, `sprIntroFence`, the dialogue",
        "  boxes and the two tutorial counters) are 180 wide so they cover both view widths; on a 160-wide view",
        "  their outer 10 units (20 for the boxes, which are anchored at a room edge) fall off screen.",
        "- Title scene, bottom up: ground from H - 64, building and truck standing on H - 52, fence from",
        "  H - 60 to H - 44 in front of the truck's wheels and the passers-by's feet, message centred on H - 32.",
        "- Dialogue: the strip's top edge is at H - 56 and the name tag spans H - 70 to H - 54 (88 wide, room",
        "  for names of about 80 units); text from (5, H - 48) stays inside. Portraits stand with their",
        "  anchor 6 units above their bottom edge, so the card's foot hides behind the strip; the tag covers",
        "  the portrait's chest, and head and shoulders (H - 126 to H - 70) stay visible.",
        "- Load panel: the layout's save card leaves the portrait slot at cx - 39 to cx + 3, the gender and",
        "  city icons above the money row (cy - 9), a coin right of the money at cx + 29, and the name plate",
        "  at cy + 10 to cy + 24. Tabs are 36 wide; the save tab is drawn in its left 34 units and the",
        "  settings tab in its right 34, matching their touch areas.",
        "- New game: `sprNewGameTopBar` is the whole backdrop (180 x 320) with the bar at its top, so the",
        "  screen needs no clear colour; the keyboard's frame 0 holds the key caps and frames 1 and 2 only",
        "  the labels, drawn on top.",
        "- Tutorial counters: crates at c - 77 + 17 k (food icon at H - 37, a dark plate for the count at",
        "  H - 18 to H - 6), the board behind the stick at c - 78 to c - 58, a shelf at H - 61 for the trash",
        "  can and packing box, grills centred on c + 1 + 22 k; everything above the worktop (H - 42) that is",
        "  not one of these is transparent.",
        "- Not drawn here: the title's passers-by (`getSpriteIndexIntroPerson`, 18 images) and the language",
        "  icons `sprMainPopUpSettingIconLanguage` and `sprMainPopUpSettingIconLanguageOutline` used on the",
        "  load panel's settings tab; they belong to the people family and the main-screen settings panel.",
    ]
    with open(os.path.join(SPRITES, "front_end.md"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write_all()
