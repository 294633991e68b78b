#!/usr/bin/env python3
"""Writes the main-screen sprites of Skewer Road as SVG files.

Run from anywhere: python3 tools/gen_world_map.py
It rewrites assets/sprites/{world_map,menus,progress}/*.svg, the manifests
world_map.ini, menus.ini and progress.ini, and the sprite table world_map.md.
The output is committed, so the game build never needs this script.
Standard library only; the output is the same on every run.
"""

import math
import os
import random

# The folders, the base palette and the SVG formatting, shared by every generator.
from art_common import (
    f, attrs, ROOT, SPRITES, INK, PAPER, WOOD, WOOD_DARK, STEEL, EMBER, GRILL_RED, LEAF, SKY, SEA,
    SUN, PLUM, PINK, CREAM, GREY, WHITE, NIGHT,
)


# Panels share the front end's dark plum, plus a paper variant for panels with dark text.
PANEL = "#3d3147"
PANEL_DARK = "#241c2b"
PANEL_LIGHT = "#5a4a66"
PAPER_EDGE = "#c9b58a"

# A few extra tones, used sparingly.
SEA_DEEP = "#2f68bd"
SEA_LIGHT = "#6fa6ea"
GRASS = "#8cc862"
GRASS_DARK = "#6aa84a"
PINE = "#2f7a4a"
BRICK = "#c0553a"
STONE = "#a39c8c"
ICE = "#dff1fb"
GOLD = "#f2b632"
SILVER = "#c9d3de"
BRONZE = "#c98345"
COIN = "#ffcb3d"
SKIN = "#f6c9a0"

# The nine cities in city order, with the character each one carries on the map.
CITY_NAMES = [
    "AISENFELDE", "BRADFIELD", "ST.CHAUVALIS", "CHILLWOOD", "HERNOVAH",
    "CHALESTONE", "HYGENSTAD", "MONTEVERDIO", "RICHSHIRE",
]
CITY_RING = ["#a0643c", "#c0553a", "#7a4b8c", "#2f7a4a", "#3b7dd8",
             "#8d8678", "#6fa9d2", "#f0a020", "#4f9a3c"]

# Map geometry: offsets from the map centre, exactly as the game places markers and drives the truck.
CITY_POS = [(-30, 14), (32, 2), (-54, 0), (-6, -9), (-12, 49), (4, 19), (21, -33), (30, 41), (56, 53)]
ROADS = {
    (0, 2): (-47, 12), (0, 4): (-32, 43), (0, 5): (-22, 23), (1, 3): (30, -12),
    (1, 6): (31, -18), (1, 7): (48, 20), (2, 3): (-54, -12), (3, 5): (-1, 6),
    (4, 7): (26, 59), (5, 7): (14, 12), (7, 8): (52, 88),
}


# ----------------------------------------------------------------------------------------------
# Colour helpers

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def darker(c, t=0.25):
    return mix(c, INK, t)


def lighter(c, t=0.3):
    return mix(c, WHITE, t)


def desat(c, keep=0.25, lift=0.15):
    """Washes a colour out for locked things: mostly grey, a hint of its hue, a little lighter."""
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    out = hexc(y + (r - y) * keep, y + (g - y) * keep, y + (b - y) * keep)
    return mix(out, WHITE, lift)


# ----------------------------------------------------------------------------------------------
# SVG writer

def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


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

    def _stops(self, stops):
        out = []
        for s in stops:
            o, c = s[0], s[1]
            a = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>'
                       % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a)))
        return "".join(out)

    def linear(self, stops, x1, y1, x2, y2):
        gid = self.uid("g")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        gid = self.uid("r")
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                         'r="%s">%s</radialGradient>' % (gid, f(cx), f(cy), f(r), self._stops(stops)))
        return "url(#%s)" % gid

    def rect(self, x, y, w, h, **kw):
        self.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, **kw))

    def circle(self, cx, cy, r, **kw):
        self.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw))

    def line(self, x1, y1, x2, y2, **kw):
        kw.setdefault("stroke_linecap", "round")
        self.add("<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw))

    def path(self, d, **kw):
        self.add('<path d="%s" %s/>' % (d, attrs(**kw)))

    def polygon(self, points, **kw):
        self.add('<polygon points="%s" %s/>' % (pts(points), attrs(**kw)))

    def polyline(self, points, **kw):
        kw.setdefault("fill", "none")
        kw.setdefault("stroke_linecap", "round")
        kw.setdefault("stroke_linejoin", "round")
        self.add('<polyline points="%s" %s/>' % (pts(points), attrs(**kw)))

    def group(self, transform=None, **kw):
        self.add("<g %s>" % attrs(transform=transform, **kw))

    def end(self):
        self.add("</g>")

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %s %s" width="%s" height="%s">'
                % (f(self.width), f(self.height), f(self.width), f(self.height)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return "\n".join([head, defs] + self.body + ["</svg>", ""])


# ----------------------------------------------------------------------------------------------
# Geometry helpers

def rrect_d(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return "M%s %sH%sV%sH%sZ" % (f(x), f(y), f(x + w), f(y + h), f(x))
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
               f(x + r), f(y)))


def smooth_closed_d(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as cubic Bezier segments."""
    n = len(points)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += "C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + "Z"


def sample_closed(points, per=12):
    """Samples the closed Catmull-Rom curve of smooth_closed_d into a dense polygon."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for k in range(per):
            t = k / per
            u = 1 - t
            out.append((u ** 3 * p1[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p2[0],
                        u ** 3 * p1[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p2[1]))
    return out


def poly_d(points, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if close else "")


def offset_poly(poly, dist):
    """Moves every vertex of a closed polygon along its normal; positive is outward."""
    n = len(poly)
    area = sum(poly[i][0] * poly[(i + 1) % n][1] - poly[(i + 1) % n][0] * poly[i][1] for i in range(n))
    sign = 1 if area > 0 else -1
    out = []
    for i in range(n):
        ax, ay = poly[i - 1]
        bx, by = poly[(i + 1) % n]
        tx, ty = bx - ax, by - ay
        ln = math.hypot(tx, ty) or 1
        nx, ny = ty / ln, -tx / ln
        out.append((poly[i][0] - sign * nx * dist, poly[i][1] - sign * ny * dist))
    return out


def point_in_poly(x, y, poly):
    inside = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def dist_to_poly(x, y, poly):
    best = 1e9
    n = len(poly)
    for i in range(n):
        ax, ay = poly[i]
        bx, by = poly[(i + 1) % n]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(ax + t * dx - x, ay + t * dy - y))
    return best


def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# ----------------------------------------------------------------------------------------------
# A small stroke font for the few words that are pictures (city names, level labels, digits).
# Glyphs sit on a 3 x 5 grid (M and W are 4 wide); y grows downward.

GLYPHS = {
    "A": [[(0, 5), (0, 1.5), (1.5, 0), (3, 1.5), (3, 5)], [(0, 3), (3, 3)]],
    "B": [[(0, 2.5), (0, 0), (2, 0), (2.8, 0.7), (2.8, 1.8), (2, 2.5), (0, 2.5), (0, 5), (2.2, 5),
           (3, 4.2), (3, 3.3), (2.2, 2.5)]],
    "C": [[(3, 0.8), (2.2, 0), (0.8, 0), (0, 0.8), (0, 4.2), (0.8, 5), (2.2, 5), (3, 4.2)]],
    "D": [[(0, 0), (0, 5), (1.8, 5), (3, 3.8), (3, 1.2), (1.8, 0), (0, 0)]],
    "E": [[(3, 0), (0, 0), (0, 5), (3, 5)], [(0, 2.5), (2.2, 2.5)]],
    "F": [[(3, 0), (0, 0), (0, 5)], [(0, 2.5), (2.2, 2.5)]],
    "G": [[(3, 0.8), (2.2, 0), (0.8, 0), (0, 0.8), (0, 4.2), (0.8, 5), (2.2, 5), (3, 4.2), (3, 2.8),
           (1.7, 2.8)]],
    "H": [[(0, 0), (0, 5)], [(3, 0), (3, 5)], [(0, 2.5), (3, 2.5)]],
    "I": [[(0.6, 0), (2.4, 0)], [(1.5, 0), (1.5, 5)], [(0.6, 5), (2.4, 5)]],
    "K": [[(0, 0), (0, 5)], [(3, 0), (0, 3.2)], [(1.1, 2.2), (3, 5)]],
    "L": [[(0, 0), (0, 5), (3, 5)]],
    "M": [[(0, 5), (0, 0), (2, 2.6), (4, 0), (4, 5)]],
    "N": [[(0, 5), (0, 0), (3, 5), (3, 0)]],
    "O": [[(0.8, 0), (2.2, 0), (3, 0.8), (3, 4.2), (2.2, 5), (0.8, 5), (0, 4.2), (0, 0.8), (0.8, 0)]],
    "P": [[(0, 5), (0, 0), (2.2, 0), (3, 0.8), (3, 1.9), (2.2, 2.7), (0, 2.7)]],
    "R": [[(0, 5), (0, 0), (2.2, 0), (3, 0.8), (3, 1.9), (2.2, 2.7), (0, 2.7)], [(1.5, 2.7), (3, 5)]],
    "S": [[(3, 0.8), (2.2, 0), (0.8, 0), (0, 0.8), (0, 1.7), (0.8, 2.5), (2.2, 2.5), (3, 3.3), (3, 4.2),
           (2.2, 5), (0.8, 5), (0, 4.2)]],
    "T": [[(0, 0), (3, 0)], [(1.5, 0), (1.5, 5)]],
    "U": [[(0, 0), (0, 4.2), (0.8, 5), (2.2, 5), (3, 4.2), (3, 0)]],
    "V": [[(0, 0), (1.5, 5), (3, 0)]],
    "W": [[(0, 0), (1, 5), (2, 2), (3, 5), (4, 0)]],
    "X": [[(0, 0), (3, 5)], [(3, 0), (0, 5)]],
    "Y": [[(0, 0), (1.5, 2.5), (3, 0)], [(1.5, 2.5), (1.5, 5)]],
    "0": [[(0.8, 0), (2.2, 0), (3, 0.8), (3, 4.2), (2.2, 5), (0.8, 5), (0, 4.2), (0, 0.8), (0.8, 0)]],
    "1": [[(0.5, 1.1), (1.7, 0), (1.7, 5)], [(0.5, 5), (2.8, 5)]],
    "2": [[(0, 0.9), (0.8, 0), (2.2, 0), (3, 0.8), (3, 1.8), (0, 5), (3, 5)]],
    "3": [[(0, 0.6), (0.7, 0), (2.3, 0), (3, 0.7), (3, 1.8), (2.2, 2.5), (1, 2.5)],
          [(2.2, 2.5), (3, 3.2), (3, 4.3), (2.3, 5), (0.7, 5), (0, 4.4)]],
    "4": [[(2.3, 5), (2.3, 0), (0, 3.4), (3, 3.4)]],
    "5": [[(3, 0), (0.3, 0), (0.1, 2.3), (2.2, 2.1), (3, 2.9), (3, 4.2), (2.2, 5), (0.7, 5), (0, 4.4)]],
    "6": [[(2.8, 0.4), (2, 0), (0.9, 0), (0, 1), (0, 4.2), (0.8, 5), (2.2, 5), (3, 4.2), (3, 3.2),
           (2.2, 2.4), (0.8, 2.4), (0, 3.1)]],
    "7": [[(0, 0), (3, 0), (1.2, 5)]],
    "8": [[(1.5, 2.4), (0.6, 1.9), (0.3, 1.2), (0.6, 0.3), (1.5, 0), (2.4, 0.3), (2.7, 1.2), (2.4, 1.9),
           (1.5, 2.4), (0.4, 3), (0, 3.8), (0.5, 4.7), (1.5, 5), (2.5, 4.7), (3, 3.8), (2.6, 3), (1.5, 2.4)]],
    "9": [[(0.2, 4.6), (1, 5), (2.1, 5), (3, 4), (3, 0.8), (2.2, 0), (0.8, 0), (0, 0.8), (0, 1.8),
           (0.8, 2.6), (2.2, 2.6), (3, 1.9)]],
    "+": [[(0, 2.5), (3, 2.5)], [(1.5, 1), (1.5, 4)]],
    "-": [[(0.3, 2.5), (2.7, 2.5)]],
    "/": [[(0, 5), (3, 0)]],
    ":": [],
    "!": [[(0.5, 0), (0.5, 3.3)]],
}
GLYPH_W = {"M": 4, "W": 4, ".": 1, ":": 1, "!": 1, " ": 2, "1": 3}
GLYPH_DOTS = {".": [(0.5, 5)], ":": [(0.5, 1.5), (0.5, 4.5)], "!": [(0.5, 5)]}


def word_width(word, s, gap=1.0):
    w = 0.0
    for i, ch in enumerate(word):
        w += GLYPH_W.get(ch, 3) * s
        if i < len(word) - 1:
            w += gap * s
    return w


def word(svg, text, x, y, s, color, width, outline=None, outline_w=None, gap=1.0, align="left"):
    """Draws a word as strokes, its top-left at (x, y) (or centred / right-aligned on x)."""
    if align == "center":
        x -= word_width(text, s, gap) / 2
    elif align == "right":
        x -= word_width(text, s, gap)
    layers = []
    if outline:
        layers.append((outline, width + (outline_w if outline_w else 1.2)))
    layers.append((color, width))
    for col, w in layers:
        cx = x
        for ch in text:
            for stroke in GLYPHS.get(ch, []):
                svg.polyline([(cx + px * s, y + py * s) for px, py in stroke], stroke=col, stroke_width=w)
            for px, py in GLYPH_DOTS.get(ch, []):
                svg.circle(cx + px * s, y + py * s, w * 0.62, fill=col)
            cx += (GLYPH_W.get(ch, 3) + gap) * s


# ----------------------------------------------------------------------------------------------
# Foods, drawn in a 20 x 20 design space centred on (0, 0) and scaled into place.

FOOD_NAMES = ["Meat", "Paprika", "Sausage", "Mushroom", "Onion", "Potato", "Cheese", "Salmon", "Shrimp"]


def food(svg, k, cx, cy, size, ow=0.9, tone=lambda c: c):
    """Food kind k centred at (cx, cy), fitting a size x size box, with an ink outline of ow units."""
    s = size / 20.0
    o = ow / s
    ink = tone(INK)
    svg.group("translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))
    t = tone
    if k == 0:  # meat: a brown cube with a fat stripe
        svg.polygon([(-7.5, -3), (-1, -7.5), (8, -4.5), (1.5, 0)], fill=t("#c46a4c"), stroke=ink,
                    stroke_width=o, stroke_linejoin="round")
        svg.polygon([(-7.5, -3), (1.5, 0), (1.5, 8.5), (-7.5, 5.5)], fill=t("#9b4a32"), stroke=ink,
                    stroke_width=o, stroke_linejoin="round")
        svg.polygon([(1.5, 0), (8, -4.5), (8, 4), (1.5, 8.5)], fill=t("#7c3826"), stroke=ink,
                    stroke_width=o, stroke_linejoin="round")
        svg.polygon([(-7.5, 0.2), (1.5, 3.2), (1.5, 5.2), (-7.5, 2.2)], fill=t("#f6e0c8"))
        svg.polygon([(1.5, 3.2), (8, -1.2), (8, 0.8), (1.5, 5.2)], fill=t("#e2c4a8"))
        svg.polyline([(-4, -4.2), (0, -5.6)], stroke=t("#e08a6a"), stroke_width=1.2)
    elif k == 1:  # paprika: a red bell with a green stem
        body = ("M-7.5 -2.5C-9.5 3.5 -6.5 8.8 -3.2 8.8C-1.3 8.8 -0.4 7.6 0 7.2C0.4 7.6 1.3 8.8 3.2 8.8"
                "C6.5 8.8 9.5 3.5 7.5 -2.5C5.5 -6.5 -5.5 -6.5 -7.5 -2.5Z")
        svg.path(body, fill=t(GRILL_RED), stroke=ink, stroke_width=o, stroke_linejoin="round")
        svg.path("M-5.5 -1C-6.6 2.5 -5.4 5.8 -3.6 6.6", fill="none", stroke=t("#f27a62"),
                 stroke_width=1.6, stroke_linecap="round")
        svg.path("M0 -2.8C0 2 0 5 0 7.2", fill="none", stroke=t("#a82e22"), stroke_width=0.8)
        svg.ellipse(0, -4.6, 3.6, 1.6, fill=t("#4c9a3c"), stroke=ink, stroke_width=o * 0.8)
        svg.path("M0 -5C0 -7.5 1.2 -9 3.4 -9.2", fill="none", stroke=ink, stroke_width=2.6 + o,
                 stroke_linecap="round")
        svg.path("M0 -5C0 -7.5 1.2 -9 3.4 -9.2", fill="none", stroke=t(LEAF), stroke_width=2.2,
                 stroke_linecap="round")
    elif k == 2:  # sausage: a pink-brown tube with a shine
        svg.group("rotate(-28)")
        svg.rect(-9.5, -4, 19, 8, rx=4, fill=t("#c46a5a"), stroke=ink, stroke_width=o)
        svg.path("M-6.5 -1.8H5.5", stroke=t("#f2b0a0"), stroke_width=1.5, stroke_linecap="round")
        svg.path("M-4 1.8H3", stroke=t("#a24c40"), stroke_width=0.9, stroke_linecap="round")
        svg.end()
    elif k == 3:  # mushroom: a cream cap on a pale stem
        svg.path("M-3 0.5L-3.4 7A1.5 1.5 0 0 0 -1.9 8.5H1.9A1.5 1.5 0 0 0 3.4 7L3 0.5Z",
                 fill=t(PAPER), stroke=ink, stroke_width=o, stroke_linejoin="round")
        svg.path("M-9.5 1C-9.5 -6.5 9.5 -6.5 9.5 1C6 2.6 -6 2.6 -9.5 1Z", fill=t("#efd3a0"), stroke=ink,
                 stroke_width=o, stroke_linejoin="round")
        svg.path("M-6 -2.5C-4.5 -4.6 -1.5 -5.2 0.5 -5", fill="none", stroke=t("#fff3d6"),
                 stroke_width=1.4, stroke_linecap="round")
        svg.circle(4, -2.5, 1.1, fill=t("#fff3d6"))
        svg.circle(-1.5, -1.2, 0.8, fill=t("#fff3d6"))
    elif k == 4:  # onion: a purple-white ring
        svg.circle(0, 0, 6.3, fill="none", stroke=ink, stroke_width=4.6 + 2 * o)
        svg.circle(0, 0, 6.3, fill="none", stroke=t("#8e4f9e"), stroke_width=4.6)
        svg.circle(0, 0, 5.6, fill="none", stroke=t("#f7ecf8"), stroke_width=1.6)
        svg.circle(0, 0, 7.2, fill="none", stroke=t("#b27cc2"), stroke_width=0.9)
        svg.path("M-5.2 -4.6A7 7 0 0 1 -1 -7", fill="none", stroke=t("#e7c8ee"), stroke_width=1,
                 stroke_linecap="round")
    elif k == 5:  # potato: a tan lump with two eyes
        svg.path("M-8.5 1C-9 -4.5 -3 -7.5 2 -6.8C7.5 -6 9.6 -1.5 8.6 3C7.6 7.2 2 8 -2.5 7.4"
                 "C-6.5 6.8 -8.2 4.5 -8.5 1Z", fill=t("#d9a86a"), stroke=ink, stroke_width=o,
                 stroke_linejoin="round")
        svg.path("M-5.5 -2.8C-4 -4.8 -1 -5.4 1.5 -5.2", fill="none", stroke=t("#ecc792"), stroke_width=1.4,
                 stroke_linecap="round")
        for ex, ey in ((-2.5, 0.5), (3.5, 2.5)):
            svg.path("M%s %sq1.1 -1 2.2 0" % (f(ex - 1.1), f(ey)), fill="none", stroke=t(WOOD_DARK),
                     stroke_width=0.9, stroke_linecap="round")
            svg.circle(ex, ey + 0.5, 0.55, fill=t(WOOD_DARK))
        svg.circle(4.5, -2.8, 0.45, fill=t("#a8763e"))
        svg.circle(-5, 3.5, 0.45, fill=t("#a8763e"))
    elif k == 6:  # cheese: a yellow wedge with holes
        svg.polygon([(-9, 0), (4, 0), (4, 7), (-9, 7)], fill=t("#ffc93a"), stroke=ink, stroke_width=o,
                    stroke_linejoin="round")
        svg.polygon([(4, 0), (9, -3.5), (9, 3.5), (4, 7)], fill=t("#e8a82a"), stroke=ink, stroke_width=o,
                    stroke_linejoin="round")
        svg.polygon([(-9, 0), (9, -3.5), (4, 0)], fill=t("#ffe48a"), stroke=ink, stroke_width=o,
                    stroke_linejoin="round")
        svg.polygon([(-9, 0), (5, -7.5), (9, -3.5)], fill=t("#fff0b0"), stroke=ink, stroke_width=o,
                    stroke_linejoin="round")
        for hx, hy, hr in ((-5, 3.5, 1.4), (0, 2.2, 1.0), (1.2, 5, 0.8), (6.5, 1.6, 0.9)):
            svg.circle(hx, hy, hr, fill=t("#d99a1e"))
    elif k == 7:  # salmon: an orange fillet with white stripes
        svg.path("M-9 3C-9.5 -2 -5 -6.5 1 -6.8C6 -7 9.5 -4 9 0.5C8.5 5 4 7.2 -1 7.2C-5.5 7.2 -8.6 6 -9 3Z",
                 fill=t("#ff8a4c"), stroke=ink, stroke_width=o, stroke_linejoin="round")
        for i in range(4):
            x0 = -5.5 + i * 4
            svg.path("M%s %sC%s %s %s %s %s %s" % (f(x0 - 1.2), f(-5.2 + abs(i - 1.5) * 0.6), f(x0 + 1.5),
                                                   f(-2), f(x0 - 1.5), f(2), f(x0 + 0.8),
                                                   f(6.2 - abs(i - 1.5) * 0.6)),
                     fill="none", stroke=t("#fff1e6"), stroke_width=1.3, stroke_linecap="round")
        svg.path("M-6 -2.5C-4.5 -4.6 -1.5 -5.5 1 -5.6", fill="none", stroke=t("#ffb58a"), stroke_width=0.9,
                 stroke_linecap="round", opacity=0.8)
    elif k == 8:  # shrimp: a coral curl with a tail
        r_out, r_in, a1, a2 = 7.8, 3.4, 215, -5

        def at(r, a):
            return (-0.9 + r * math.cos(math.radians(a)), 0.6 + r * math.sin(math.radians(a)))
        svg.polygon([at(6, a2 + 4), (8.8, -6.8), (5.6, -8.4)], fill=t("#f0604a"), stroke=ink,
                    stroke_width=o, stroke_linejoin="round")
        svg.polygon([at(6, a2 + 4), (9.2, -1.4), (8.8, -6.8)], fill=t("#e0543e"), stroke=ink,
                    stroke_width=o, stroke_linejoin="round")
        po, pi_ = at(r_out, a1), at(r_in, a2)
        qo, qi = at(r_out, a2), at(r_in, a1)
        body = ("M%s %sA%s %s 0 1 0 %s %sL%s %sA%s %s 0 1 1 %s %sZ"
                % (f(po[0]), f(po[1]), f(r_out), f(r_out), f(qo[0]), f(qo[1]), f(pi_[0]), f(pi_[1]),
                   f(r_in), f(r_in), f(qi[0]), f(qi[1])))
        svg.path(body, fill=t("#ff8a70"), stroke=ink, stroke_width=o, stroke_linejoin="round")
        for a in (160, 120, 80, 40):
            p, q = at(r_in + 0.4, a), at(r_out - 0.4, a)
            svg.line(p[0], p[1], q[0], q[1], stroke=t("#e0543e"), stroke_width=0.8)
        h = at((r_out + r_in) / 2, a1)
        svg.circle(h[0], h[1], (r_out - r_in) / 2, fill=t("#ff9a80"), stroke=ink, stroke_width=o)
        svg.path("M-7.8 1.5A7 7 0 0 0 -3.4 6.8", fill="none", stroke=t("#ffc2b0"), stroke_width=1.1,
                 stroke_linecap="round")
        svg.circle(h[0] + 0.6, h[1] - 0.6, 0.9, fill=ink)
        svg.path("M%s %sC%s %s %s %s %s %s" % (f(h[0] - 1), f(h[1] - 2), f(h[0] - 2), f(h[1] - 5),
                                              f(h[0] + 1), f(h[1] - 6.5), f(h[0] + 4), f(h[1] - 7)),
                 fill="none", stroke=t("#e0543e"), stroke_width=0.7, stroke_linecap="round")
    svg.end()


# ----------------------------------------------------------------------------------------------
# City emblems: one motif per city, in a 20 x 20 design space centred on (0, 0).

def emblem(svg, i, cx, cy, size, ow=0.7, tone=lambda c: c):
    s = size / 20.0
    o = ow / s
    t = tone
    ink = t(INK)
    kw = dict(stroke=ink, stroke_width=o, stroke_linejoin="round")
    svg.group("translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))
    if i == 0:  # Aisenfelde: a timber-framed house
        svg.polygon([(-7, -1), (7, -1), (7, 8), (-7, 8)], fill=t("#fbeed2"), **kw)
        beam = dict(stroke=t(WOOD_DARK), stroke_width=1.3)
        svg.line(-7, 3.5, 7, 3.5, **beam)
        svg.line(0, -1, 0, 8, **beam)
        svg.line(-7, -1, 0, 3.5, **beam)
        svg.line(7, -1, 0, 3.5, **beam)
        svg.line(-3.5, 3.5, -3.5, 8, **beam)
        svg.line(3.5, 3.5, 3.5, 8, **beam)
        svg.polygon([(-9, -0.5), (0, -9), (9, -0.5)], fill=t("#c2502e"), **kw)
        svg.line(-5, -2.5, 0, -7, stroke=t("#e07a52"), stroke_width=1.1)
        svg.rect(-1.6, 4.8, 3.2, 3.2, fill=t(WOOD_DARK))
    elif i == 1:  # Bradfield: a brick works with a smoking chimney
        svg.circle(5.5, -8, 2.2, fill=t("#e9e4ee"), stroke=ink, stroke_width=o * 0.8)
        svg.circle(2.8, -6.5, 1.7, fill=t("#f4f1f6"), stroke=ink, stroke_width=o * 0.8)
        svg.rect(2.5, -5, 3.4, 7, fill=t("#a8432c"), **kw)
        svg.polygon([(-8, 1), (-8, -3), (-4, -1), (-4, -3), (0, -1), (0, -3), (8, 1), (8, 8), (-8, 8)],
                    fill=t(BRICK), **kw)
        for y in (3, 5.5):
            svg.line(-7.5, y, 7.5, y, stroke=t("#e9a48a"), stroke_width=0.6)
        for x, y in ((-4, 1.6), (2, 1.6), (-6, 4.2), (0, 4.2), (5, 4.2), (-3, 6.8), (3, 6.8)):
            svg.line(x, y - 1, x, y + 0.8, stroke=t("#e9a48a"), stroke_width=0.6)
        svg.rect(-1.5, 4.3, 3, 3.7, fill=t(WOOD_DARK))
    elif i == 2:  # St.Chauvalis: a cathedral with a spire and a rose window
        svg.polygon([(-8.5, 8), (-8.5, -2), (-6.5, -5), (-4.5, -2), (-4.5, 8)], fill=t("#efe4d2"), **kw)
        svg.polygon([(8.5, 8), (8.5, -2), (6.5, -5), (4.5, -2), (4.5, 8)], fill=t("#efe4d2"), **kw)
        svg.polygon([(-4.5, 8), (-4.5, -1), (0, -4), (4.5, -1), (4.5, 8)], fill=t("#f7efe2"), **kw)
        svg.polygon([(-1.6, -3), (0, -10), (1.6, -3)], fill=t(PLUM), **kw)
        svg.polygon([(-7.8, -3.6), (-6.5, -7.5), (-5.2, -3.6)], fill=t(PLUM), **kw)
        svg.polygon([(5.2, -3.6), (6.5, -7.5), (7.8, -3.6)], fill=t(PLUM), **kw)
        svg.circle(0, 1.5, 2.1, fill=t("#b46ed0"), stroke=ink, stroke_width=o * 0.8)
        svg.circle(0, 1.5, 0.8, fill=t(SUN))
        svg.path("M-1.4 8V5.6A1.4 1.4 0 0 1 1.4 5.6V8Z", fill=t(WOOD_DARK))
        svg.rect(-7.2, 1, 1.4, 2.6, rx=0.7, fill=t("#7aa7d8"))
        svg.rect(5.8, 1, 1.4, 2.6, rx=0.7, fill=t("#7aa7d8"))
    elif i == 3:  # Chillwood: pines
        for px, py, sc, col in ((-3.5, 0, 1.0, "#2f7a4a"), (4, 1.5, 0.8, "#3f9458")):
            svg.rect(px - 0.9 * sc, py + 5.5 * sc, 1.8 * sc, 2.5 * sc, fill=t(WOOD_DARK))
            svg.polygon([(px, py - 9 * sc), (px + 4 * sc, py - 2.5 * sc), (px + 2.4 * sc, py - 2.5 * sc),
                         (px + 6 * sc, py + 3 * sc), (px + 3.6 * sc, py + 3 * sc), (px + 6.5 * sc, py + 6 * sc),
                         (px - 6.5 * sc, py + 6 * sc), (px - 3.6 * sc, py + 3 * sc), (px - 6 * sc, py + 3 * sc),
                         (px - 2.4 * sc, py - 2.5 * sc), (px - 4 * sc, py - 2.5 * sc)], fill=t(col), **kw)
            svg.polyline([(px - 1 * sc, py - 5 * sc), (px - 2.6 * sc, py - 3.2 * sc)], stroke=t("#8fd08a"),
                         stroke_width=0.9)
        svg.path("M-8.5 8.3H8.5", stroke=t("#5b8f3a"), stroke_width=1.2, stroke_linecap="round")
    elif i == 4:  # Hernovah: a lighthouse by the sea
        svg.path("M-9 6.5Q-6.8 4.8 -4.5 6.5T0 6.5T4.5 6.5T9 6.5V9H-9Z", fill=t(SEA))
        svg.polygon([(-3.5, 7), (-2.4, -4), (2.4, -4), (3.5, 7)], fill=t(PAPER), **kw)
        svg.polygon([(-3.1, 3), (-2.8, 0), (2.8, 0), (3.1, 3)], fill=t(GRILL_RED))
        svg.polygon([(-2.6, -2), (-2.45, -4), (2.45, -4), (2.6, -2)], fill=t(GRILL_RED))
        svg.polygon([(-3.5, 7), (-2.4, -4), (2.4, -4), (3.5, 7)], fill="none", **kw)
        svg.rect(-2, -7.5, 4, 3.5, fill=t(SUN), **kw)
        svg.polygon([(-3, -7.5), (0, -10), (3, -7.5)], fill=t(GRILL_RED), **kw)
        svg.polygon([(2, -6.6), (9, -8.5), (9, -4), (2, -5.4)], fill=t("#fff2a8"), opacity=0.85)
        svg.polygon([(-2, -6.6), (-9, -8.5), (-9, -4), (-2, -5.4)], fill=t("#fff2a8"), opacity=0.85)
    elif i == 5:  # Chalestone: a stone keep
        svg.polygon([(-7, 8), (-7, -5), (-5, -5), (-5, -7), (-2.5, -7), (-2.5, -5), (2.5, -5), (2.5, -7),
                     (5, -7), (5, -5), (7, -5), (7, 8)], fill=t(STONE), **kw)
        for y in (-2, 1.5, 5):
            svg.line(-6.5, y, 6.5, y, stroke=t("#7c7466"), stroke_width=0.6)
        for x, y in ((-3, -3.5), (3, -3.5), (0, 0), (-4.5, 3.3), (4.5, 3.3), (-1.5, 6.6), (2.5, 6.6)):
            svg.line(x, y - 1.5, x, y + 1.4, stroke=t("#7c7466"), stroke_width=0.6)
        svg.path("M-2 8V4A2 2 0 0 1 2 4V8Z", fill=t(WOOD_DARK), stroke=ink, stroke_width=o * 0.7)
        svg.line(-5.5, -4, -2, -4, stroke=t("#cfc8b8"), stroke_width=0.8)
    elif i == 6:  # Hygenstad: snowy peaks of the north
        svg.polygon([(-9, 8), (-3, -4), (1, 2), (4, -7), (9.5, 8)], fill=t("#7d9ab8"), **kw)
        svg.polygon([(-3, -4), (-5, 0), (-3.8, -0.6), (-2.8, 0.6), (-1.6, -1.2)], fill=t(WHITE))
        svg.polygon([(4, -7), (1.9, -2.2), (3.2, -3.2), (4.2, -1.6), (5.6, -3)], fill=t(WHITE))
        svg.polygon([(-9, 8), (-3, -4), (1, 2), (4, -7), (9.5, 8)], fill="none", **kw)
        svg.path("M-9 8Q-3 4.5 2 6.5T9.5 6V8Z", fill=t(WHITE), stroke=ink, stroke_width=o * 0.7)
        for a in range(3):
            ang = math.radians(a * 60)
            svg.line(-6 + 2 * math.cos(ang), -6.5 + 2 * math.sin(ang), -6 - 2 * math.cos(ang),
                     -6.5 - 2 * math.sin(ang), stroke=t("#5f86b8"), stroke_width=0.7)
    elif i == 7:  # Monteverdio: the sunny south, sun over a terracotta house
        for a in range(8):
            ang = math.radians(a * 45)
            svg.line(3 + 4.6 * math.cos(ang), -4 + 4.6 * math.sin(ang), 3 + 6.4 * math.cos(ang),
                     -4 + 6.4 * math.sin(ang), stroke=t(EMBER), stroke_width=1.1)
        svg.circle(3, -4, 3.4, fill=t(SUN), stroke=ink, stroke_width=o)
        svg.rect(-7.5, 0.5, 10, 7.5, fill=t("#fbe6c4"), **kw)
        svg.polygon([(-8.6, 0.8), (-2.5, -3.2), (3.6, 0.8)], fill=t("#d8643a"), **kw)
        svg.rect(-5.5, 2.5, 2, 2.2, fill=t(SEA))
        svg.rect(-1.2, 2.5, 2, 2.2, fill=t(SEA))
        svg.rect(3.5, 3, 5, 5, fill=t("#f3d39a"), **kw)
        svg.path("M3.5 3Q6 0.8 8.5 3Z", fill=t("#d8643a"), **kw)
        svg.path("M-9 8.2H9", stroke=t("#c9a23c"), stroke_width=1.2, stroke_linecap="round")
    elif i == 8:  # Richshire: a rich green shire, a gold-roofed manor on rolling hills
        svg.path("M-9.5 8C-7 2 -2 1 2 4.5C5 1.5 8 2 9.5 5V8Z", fill=t("#4f9a3c"), **kw)
        svg.rect(-5, -3, 10, 7, fill=t("#fbeed2"), **kw)
        svg.polygon([(-6.5, -2.6), (0, -8), (6.5, -2.6)], fill=t(GOLD), **kw)
        svg.rect(-1.3, 0.8, 2.6, 3.2, fill=t(WOOD_DARK))
        svg.rect(-3.8, -1.2, 1.8, 1.8, fill=t(SEA))
        svg.rect(2, -1.2, 1.8, 1.8, fill=t(SEA))
        svg.path("M-9.5 8C-6 5 -3 5.5 0 8Z", fill=t("#7cc35a"), stroke=ink, stroke_width=o * 0.7)
        svg.path("M9.5 8C6 5.5 3 6 1 8Z", fill=t("#6ab44c"), stroke=ink, stroke_width=o * 0.7)
        svg.circle(0, -6, 0.8, fill=t("#fff2a8"))
    svg.end()


# ----------------------------------------------------------------------------------------------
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


# ----------------------------------------------------------------------------------------------
# The world map

MAP_W, MAP_H = 180, 320
MAP_CX, MAP_CY = 90, 160

COAST = [
    (98, 92), (114, 90), (131, 96), (146, 106), (153, 121), (149, 136), (160, 146), (171, 162),
    (169, 182), (174, 200), (171, 218), (162, 233), (149, 243), (135, 240), (124, 231), (110, 229),
    (97, 226), (88, 228), (82, 236), (72, 238), (63, 232), (52, 223), (45, 211), (40, 199),
    (30, 190), (17, 178), (11, 163), (14, 148), (23, 137), (36, 130), (50, 126), (62, 118),
    (74, 106), (86, 96),
]


def city_abs(i):
    return (MAP_CX + CITY_POS[i][0], MAP_CY + CITY_POS[i][1])


def road_abs(a, b):
    cx, cy = ROADS[(a, b)]
    return city_abs(a), (MAP_CX + cx, MAP_CY + cy), city_abs(b)


def bezier(p0, c, p1, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * t * u * c[0] + t * t * p1[0], u * u * p0[1] + 2 * t * u * c[1] + t * t * p1[1])


def road_samples():
    out = []
    for (a, b) in ROADS:
        p0, c, p1 = road_abs(a, b)
        out += [bezier(p0, c, p1, k / 40) for k in range(41)]
    return out


def wave(svg, x, y, w, col, sw=0.7):
    svg.path("M%s %sq%s %s %s 0q%s %s %s 0" % (f(x - w), f(y), f(w / 2), f(-w / 2.4), f(w), f(w / 2),
                                               f(w / 2.4), f(w)),
             fill="none", stroke=col, stroke_width=sw, stroke_linecap="round")


def tree_round(svg, x, y, s, col="#4f9a3c"):
    svg.ellipse(x, y + 2.2 * s, 2.2 * s, 0.7 * s, fill=INK, opacity=0.18)
    svg.rect(x - 0.45 * s, y + 0.4 * s, 0.9 * s, 1.8 * s, fill=WOOD_DARK)
    svg.circle(x, y - 0.6 * s, 2.1 * s, fill=col, stroke=INK, stroke_width=0.5)
    svg.circle(x - 0.7 * s, y - 1.3 * s, 0.7 * s, fill=lighter(col, 0.3))


def tree_pine(svg, x, y, s, col=PINE, snow=False):
    svg.ellipse(x, y + 2.4 * s, 2 * s, 0.6 * s, fill=INK, opacity=0.18)
    svg.rect(x - 0.4 * s, y + 1.2 * s, 0.8 * s, 1.2 * s, fill=WOOD_DARK)
    svg.polygon([(x, y - 3.6 * s), (x + 1.7 * s, y - 0.9 * s), (x + 1.0 * s, y - 0.9 * s),
                 (x + 2.3 * s, y + 1.4 * s), (x - 2.3 * s, y + 1.4 * s), (x - 1.0 * s, y - 0.9 * s),
                 (x - 1.7 * s, y - 0.9 * s)], fill=col, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    if snow:
        svg.polygon([(x, y - 3.6 * s), (x + 0.9 * s, y - 2.2 * s), (x - 0.9 * s, y - 2.2 * s)], fill=WHITE)


def tree_olive(svg, x, y, s):
    svg.ellipse(x, y + 2 * s, 2 * s, 0.6 * s, fill=INK, opacity=0.18)
    svg.rect(x - 0.4 * s, y, 0.8 * s, 2 * s, fill=WOOD_DARK)
    svg.ellipse(x, y - 0.6 * s, 2.3 * s, 1.6 * s, fill="#8aa24a", stroke=INK, stroke_width=0.5)
    svg.circle(x + 0.8 * s, y - 0.8 * s, 0.35 * s, fill="#4a5a2a")


def mountain(svg, x, y, w, h, snowy=True, col="#8ea3bd"):
    """A peak standing on (x, y), w wide and h high."""
    svg.polygon([(x - w / 2, y), (x, y - h), (x + w / 2, y)], fill=col, stroke=INK, stroke_width=0.6,
                stroke_linejoin="round")
    svg.polygon([(x, y - h), (x + w / 2, y), (x + w * 0.12, y)], fill=darker(col, 0.18))
    if snowy:
        k = 0.38
        svg.polygon([(x, y - h), (x + w / 2 * k, y - h * (1 - k)), (x + w * 0.06, y - h * (1 - k) + h * 0.08),
                     (x - w * 0.08, y - h * (1 - k) - h * 0.02), (x - w / 2 * k, y - h * (1 - k))],
                    fill=WHITE, stroke=INK, stroke_width=0.4, stroke_linejoin="round")
    svg.polygon([(x - w / 2, y), (x, y - h), (x + w / 2, y)], fill="none", stroke=INK, stroke_width=0.6,
                stroke_linejoin="round")


def rock(svg, x, y, s):
    svg.path("M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (f(x - 2 * s), f(y), f(x - 1.4 * s), f(y - 1.6 * s),
                                                  f(x + 0.2 * s), f(y - 2.2 * s), f(x + 1.8 * s), f(y - 1),
                                                  f(x + 2 * s), f(y)),
             fill="#b7b0a0", stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.line(x - 1.1 * s, y - 1.2 * s, x + 0.1 * s, y - 1.7 * s, stroke="#e0dacb", stroke_width=0.5)


def boat(svg, x, y, s=1.0, sail=PAPER):
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 4 * s), f(y), f(x + 4 * s), f(x + 2.8 * s), f(y + 1.8 * s),
                                      f(x - 2.8 * s)), fill=WOOD, stroke=INK, stroke_width=0.5,
             stroke_linejoin="round")
    svg.line(x, y, x, y - 5.5 * s, stroke=INK, stroke_width=0.5)
    svg.polygon([(x + 0.3 * s, y - 5.2 * s), (x + 3.6 * s, y - 0.8 * s), (x + 0.3 * s, y - 0.8 * s)],
                fill=sail, stroke=INK, stroke_width=0.45, stroke_linejoin="round")
    svg.polygon([(x - 0.3 * s, y - 4 * s), (x - 2.6 * s, y - 0.8 * s), (x - 0.3 * s, y - 0.8 * s)],
                fill=lighter(sail, 0.2), stroke=INK, stroke_width=0.45, stroke_linejoin="round")
    svg.path("M%s %sq%s %s %s 0" % (f(x - 5 * s), f(y + 2.4 * s), f(5 * s), f(1.2 * s), f(10 * s)),
             fill="none", stroke=WHITE, stroke_width=0.5, opacity=0.7)


def compass(svg, x, y, r):
    svg.circle(x, y, r, fill=SEA_DEEP, stroke=lighter(SEA, 0.45), stroke_width=0.6)
    svg.circle(x, y, r * 0.72, fill="none", stroke=lighter(SEA, 0.45), stroke_width=0.4)
    for a, long_ in ((0, True), (90, False), (180, True), (270, False)):
        ra = math.radians(a - 90)
        ln = r * (1.05 if long_ else 0.75)
        tip = (x + ln * math.cos(ra), y + ln * math.sin(ra))
        side1 = (x + r * 0.2 * math.cos(ra + math.pi / 2), y + r * 0.2 * math.sin(ra + math.pi / 2))
        side2 = (x - r * 0.2 * math.cos(ra + math.pi / 2), y - r * 0.2 * math.sin(ra + math.pi / 2))
        col = GRILL_RED if a == 0 else PAPER
        svg.polygon([tip, side1, (x, y), side2], fill=col, stroke=INK, stroke_width=0.4,
                    stroke_linejoin="round")
    svg.circle(x, y, 0.7, fill=SUN, stroke=INK, stroke_width=0.3)


def draw_world_map(svg, i):
    rnd = random.Random(1724)
    coast = sample_closed(COAST, 10)
    coast_d = poly_d(coast)
    roads = road_samples()
    cities = [city_abs(k) for k in range(9)]

    def nearest_city(x, y):
        return min(range(9), key=lambda k: math.hypot(cities[k][0] - x, cities[k][1] - y))

    def clear(x, y, r_city=14.5, r_road=4.0, r_coast=3.5):
        if not point_in_poly(x, y, coast) or dist_to_poly(x, y, coast) < r_coast:
            return False
        if any(math.hypot(cx - x, cy - y) < r_city for cx, cy in cities):
            return False
        return all(math.hypot(rx - x, ry - y) >= r_road for rx, ry in roads)

    # Land and the broad colour of each region; the sea drawn next trims whatever spills past the coast.
    svg.rect(0, 0, MAP_W, MAP_H, fill=GRASS)
    svg.path(smooth_closed_d([(0, 0), (180, 0), (180, 136), (150, 140), (128, 146), (112, 142),
                              (98, 134), (84, 128), (64, 129), (40, 134), (0, 132)]), fill=ICE)
    svg.path(smooth_closed_d([(56, 128), (84, 130), (100, 138), (100, 160), (76, 166), (58, 160),
                              (46, 146)]), fill="#74b257")
    svg.path(smooth_closed_d([(106, 190), (124, 186), (140, 196), (134, 222), (116, 230), (102, 218)]),
             fill="#cbd36a")
    svg.path(smooth_closed_d([(138, 196), (160, 190), (178, 204), (176, 240), (150, 246), (136, 224)]),
             fill="#6fbf52")
    svg.path(smooth_closed_d([(4, 146), (28, 142), (42, 156), (36, 178), (14, 184), (2, 168)]),
             fill="#9fcf72")

    # Sea with its shallows, foam and outline.
    sea = svg.linear([(0, SEA_LIGHT), (0.5, SEA), (1, SEA_DEEP)], 0, 0, 0, MAP_H)
    svg.path("M0 0H%sV%sH0Z " % (MAP_W, MAP_H) + coast_d, fill=sea, fill_rule="evenodd")
    shallow = offset_poly(coast, 5.5)
    svg.path(poly_d(shallow) + " " + coast_d, fill="#7fb6f0", fill_rule="evenodd", opacity=0.75)
    foam = offset_poly(coast, 1.3)
    svg.path(poly_d(foam) + " " + coast_d, fill="#e8f4ff", fill_rule="evenodd")
    svg.path(coast_d, fill="none", stroke="#3a6a3a", stroke_width=0.8, stroke_linejoin="round")

    # The sea: waves, boats, floes and a compass, kept off the coast.
    for k in range(70):
        x, y = rnd.uniform(4, MAP_W - 4), rnd.uniform(6, MAP_H - 6)
        if point_in_poly(x, y, shallow) or dist_to_poly(x, y, shallow) < 4:
            continue
        wave(svg, x, y, rnd.uniform(2.2, 3.4), lighter(SEA, 0.45), 0.6)
    for x, y in ((150, 80), (164, 68), (132, 72), (24, 104), (40, 90), (60, 82)):
        svg.path(smooth_closed_d([(x - 5, y), (x - 2, y - 2.6), (x + 4, y - 2), (x + 5.5, y + 0.6),
                                  (x + 1, y + 2.4), (x - 4, y + 2)]), fill=ICE, stroke=INK,
                 stroke_width=0.5)
    boat(svg, 64, 247, 1.1, PAPER)
    boat(svg, 158, 256, 0.9, "#f4b0a0")
    boat(svg, 20, 216, 0.9, CREAM)
    compass(svg, 24, 264, 8)

    # Hernovah's harbour: a jetty into the bay below the town, a boat moored at its end.
    svg.path("M73 224.5H77V233H83V236H73Z", fill=WOOD, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    for px in (74, 76, 79, 82):
        svg.line(px, 236, px, 237.6, stroke=WOOD_DARK, stroke_width=0.6)
    for py in (227, 230):
        svg.line(73.4, py, 76.6, py, stroke=WOOD_DARK, stroke_width=0.4)
    boat(svg, 87, 238.5, 0.75, "#f4b0a0")

    # A lake in the middle lands, between the roads to Monteverdio.
    lake = [(112, 176), (117, 174.5), (122, 177), (121.5, 182), (116, 184), (111.5, 181)]
    svg.path(smooth_closed_d(lake), fill=SEA_LIGHT, stroke=INK, stroke_width=0.55)
    svg.path("M113.5 178.5q2 -1 4 0", fill="none", stroke=WHITE, stroke_width=0.5, opacity=0.8)

    # Mountains of the snowy north.
    for x, y, w, h in ((100, 112, 14, 11), (112, 108, 16, 14), (125, 110, 14, 11), (136, 118, 11, 9),
                       (88, 114, 11, 8), (78, 118, 9, 6)):
        if clear(x, y - 2, r_city=10, r_road=3, r_coast=1):
            mountain(svg, x, y, w, h, True)

    # Scattered trees, fields and rocks, each region with its own kind.
    items = []
    for gy in range(96, 246, 5):
        for gx in range(8, 176, 5):
            x, y = gx + rnd.uniform(-2, 2), gy + rnd.uniform(-2, 2)
            if not clear(x, y):
                continue
            items.append((y, x, nearest_city(x, y), rnd.random()))
    items.sort()
    for y, x, k, r in items:
        if k == 6 or y < 128:
            if r < 0.55:
                tree_pine(svg, x, y, 0.9, "#3f7f62", snow=True)
        elif k == 3:
            if r < 0.8:
                tree_pine(svg, x, y, rnd.uniform(0.85, 1.05))
        elif k == 2:
            if r < 0.35:
                for j in range(3):
                    svg.line(x - 2, y - 1 + j * 1.2, x + 2, y - 1 + j * 1.2, stroke="#9a6ac0", stroke_width=0.7)
            elif r < 0.5:
                tree_round(svg, x, y, 0.8, "#5a9a48")
        elif k == 0:
            if r < 0.35:
                tree_round(svg, x, y, 0.9)
            elif r < 0.45:
                svg.rect(x - 2.2, y - 1.4, 4.4, 2.8, fill="#e2d27a", stroke=INK, stroke_width=0.4)
        elif k == 1:
            if r < 0.3:
                svg.rect(x - 2.2, y - 1.4, 4.4, 2.8, fill="#d9b44a", stroke=INK, stroke_width=0.4)
                svg.line(x - 1.6, y, x + 1.6, y, stroke="#b8902e", stroke_width=0.4)
            elif r < 0.5:
                tree_round(svg, x, y, 0.85, "#5a9a48")
        elif k == 5:
            if r < 0.35:
                rock(svg, x, y, 0.9)
            elif r < 0.5:
                tree_round(svg, x, y, 0.8)
        elif k == 7:
            if r < 0.4:
                tree_olive(svg, x, y, 0.85)
            elif r < 0.55:
                svg.circle(x, y, 0.9, fill=SUN, stroke=INK, stroke_width=0.35)
        elif k == 8:
            if r < 0.3:
                svg.rect(x - 2.3, y - 1.5, 4.6, 3, rx=0.6, fill="#4f9a3c", stroke="#2f6a2a", stroke_width=0.5)
            elif r < 0.6:
                tree_round(svg, x, y, 0.95, "#3f8a34")
        elif k == 4:
            if r < 0.3:
                tree_round(svg, x, y, 0.8)

    # Roads along the exact curves the truck drives.
    for (a, b) in ROADS:
        p0, c, p1 = road_abs(a, b)
        d = "M%s %sQ%s %s %s %s" % (f(p0[0]), f(p0[1]), f(c[0]), f(c[1]), f(p1[0]), f(p1[1]))
        svg.path(d, fill="none", stroke=INK, stroke_width=3.6, stroke_linecap="round")
    for (a, b) in ROADS:
        p0, c, p1 = road_abs(a, b)
        d = "M%s %sQ%s %s %s %s" % (f(p0[0]), f(p0[1]), f(c[0]), f(c[1]), f(p1[0]), f(p1[1]))
        svg.path(d, fill="none", stroke=CREAM, stroke_width=2.2, stroke_linecap="round")
        svg.path(d, fill="none", stroke="#d9bf86", stroke_width=0.5, stroke_dasharray="1.6 1.6")
    # A clearing under each town, so the markers sit on their own ground.
    for k in range(9):
        x, y = cities[k]
        svg.ellipse(x, y + 1, 9.5, 8.5, fill=INK, opacity=0.12)


sprite("sprMainWorldMap", "world_map", 1, MAP_W, MAP_H, (MAP_CX, MAP_CY),
       ["the continent: nine towns' grounds at their map positions, the eleven roads along their curves, "
        "snowy north, pine woods, lavender west, golden south, green shire, sea with boats and a compass"],
       "drawn at (c, m); wider and taller than any view so no edge shows")(draw_world_map)



# ----------------------------------------------------------------------------------------------
# Map markers and the truck

def city_badge(svg, k, cx, cy, r, enabled=True):
    """A round town badge: a ring in the town's colour around its emblem."""
    tone = (lambda c: c) if enabled else desat
    ring = tone(CITY_RING[k])
    svg.ellipse(cx, cy + r * 0.9, r * 0.75, r * 0.22, fill=INK, opacity=0.25)
    svg.circle(cx, cy, r, fill=ring, stroke=INK, stroke_width=1)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - r * 0.72), f(cy - r * 0.38), f(r * 0.8), f(r * 0.8),
                                            f(cx + r * 0.72), f(cy - r * 0.38)),
             fill="none", stroke=lighter(ring, 0.4), stroke_width=0.9, stroke_linecap="round")
    inner = r * 0.74
    svg.circle(cx, cy, inner, fill=tone(PAPER) if enabled else "#e6e3e8", stroke=darker(ring, 0.3),
               stroke_width=0.5)
    emblem(svg, k, cx, cy + 0.2, inner * 1.72, ow=0.55, tone=tone)


def padlock(svg, x, y, s=1.0):
    svg.path("M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (f(x - 1.5 * s), f(y), f(y - 1.3 * s), f(1.5 * s),
                                                 f(1.5 * s), f(x + 1.5 * s), f(y - 1.3 * s), f(y)),
             fill="none", stroke=INK, stroke_width=1.6 * s)
    svg.path("M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (f(x - 1.5 * s), f(y), f(y - 1.3 * s), f(1.5 * s),
                                                 f(1.5 * s), f(x + 1.5 * s), f(y - 1.3 * s), f(y)),
             fill="none", stroke=STEEL, stroke_width=0.8 * s)
    svg.rect(x - 2.4 * s, y - 0.4 * s, 4.8 * s, 3.8 * s, rx=0.7 * s, fill=SUN, stroke=INK, stroke_width=0.6)
    svg.circle(x, y + 1.2 * s, 0.55 * s, fill=INK)


def draw_marker(enabled):
    def draw(svg, i):
        city_badge(svg, i, 12, 11.5, 9.4, enabled)
        if not enabled:
            padlock(svg, 18.6, 17.6, 1.0)
    return draw


CITY_SHOWS = ["Aisenfelde, timber-framed house", "Bradfield, brick works with a chimney",
              "St.Chauvalis, cathedral", "Chillwood, pines", "Hernovah, lighthouse by the sea",
              "Chalestone, stone keep", "Hygenstad, snowy peaks", "Monteverdio, sun over a terracotta house",
              "Richshire, gold-roofed manor on green hills"]

sprite("sprMainMapMarkersEnabled", "world_map", 9, 24, 24, (12, 12),
       ["badge of " + s for s in CITY_SHOWS],
       "drawn at the city's map position; the press area is the whole 24 x 24 frame")(draw_marker(True))
sprite("sprMainMapMarkersDisabled", "world_map", 9, 24, 24, (12, 12),
       ["washed-out badge of " + s + ", with a padlock" for s in CITY_SHOWS],
       "as the enabled set, for cities without a licence")(draw_marker(False))


def truck_side(svg, x, y, s, body=EMBER, trim=PAPER, driver=None, level=1, ow=0.7):
    """A food truck facing right, its wheels resting on y, x its middle; s scales a 20-unit design."""
    k = s / 20.0 * 1.0
    def P(px, py):
        return (x + px * k, y + py * k)
    o = ow
    svg.ellipse(x, y, 9.5 * k, 1.4 * k, fill=INK, opacity=0.25)
    # box body
    bx0, bx1, by0, by1 = -9.5, 3.5, -13, -2.5
    svg.path(rrect_d(P(bx0, by0)[0], P(bx0, by0)[1], (bx1 - bx0) * k, (by1 - by0) * k, 1.2 * k),
             fill=body, stroke=INK, stroke_width=o)
    # awning stripes over the serving hatch
    svg.rect(P(-8, -12)[0], P(-8, -12)[1], 9.5 * k, 2.2 * k, fill=trim)
    for j in range(4):
        svg.rect(P(-8 + j * 2.4, -12)[0], P(0, -12)[1], 1.2 * k, 2.2 * k, fill=GRILL_RED)
    svg.rect(P(-7.5, -9.2)[0], P(0, -9.2)[1], 8.5 * k, 3.6 * k, rx=0.5 * k, fill="#5b3a2a")
    svg.rect(P(-7.5, -6.4)[0], P(0, -6.4)[1], 8.5 * k, 0.9 * k, fill=CREAM)
    # cab
    cab = "M%s %sH%sL%s %sL%s %sV%sH%sZ" % (f(P(3.5, 0)[0]), f(P(0, -9.5)[1]), f(P(7.2, 0)[0]),
                                            f(P(9.8, 0)[0]), f(P(0, -6)[1]), f(P(10, 0)[0]), f(P(0, -4.5)[1]),
                                            f(P(0, -2.5)[1]), f(P(3.5, 0)[0]))
    svg.path(cab, fill=body, stroke=INK, stroke_width=o, stroke_linejoin="round")
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(P(4.6, 0)[0]), f(P(0, -8.6)[1]), f(P(6.9, 0)[0]), f(P(8.9, 0)[0]),
                                     f(P(0, -6)[1]), f(P(4.6, 0)[0])), fill=SKY, stroke=INK,
             stroke_width=o * 0.6, stroke_linejoin="round")
    if driver is not None:
        hx, hy = P(5.9, -6.6)
        svg.circle(hx, hy, 1.05 * k, fill=SKIN)
        if driver == 0:
            svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(hx - 1.15 * k), f(hy - 0.2 * k), f(1.15 * k),
                                                     f(1.15 * k), f(hx + 1.15 * k), f(hy - 0.2 * k)),
                     fill=SEA)
            svg.rect(hx, hy - 0.5 * k, 1.6 * k, 0.5 * k, fill=SEA)
        else:
            svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(hx - 1.2 * k), f(hy + 0.4 * k), f(1.2 * k),
                                                     f(1.2 * k), f(hx + 1.2 * k), f(hy - 0.1 * k)),
                     fill=WOOD_DARK)
            svg.circle(hx - 1.3 * k, hy + 0.2 * k, 0.7 * k, fill=WOOD_DARK)
            svg.circle(hx - 0.9 * k, hy - 0.9 * k, 0.5 * k, fill=PINK)
    svg.rect(P(9, -4.2)[0], P(0, -4.2)[1], 1.2 * k, 0.9 * k, fill=SUN)
    svg.rect(P(-10.2, -3.6)[0], P(0, -3.6)[1], 21 * k, 1.4 * k, rx=0.7 * k, fill=STEEL, stroke=INK,
             stroke_width=o * 0.7)
    if level >= 3:
        svg.polygon([P(-6, -13), P(-4.6, -15.2), P(-3.2, -13)], fill=SUN, stroke=INK, stroke_width=o * 0.6)
    if level >= 4:
        svg.path("M%s %sH%s" % (f(P(-9, 0)[0]), f(P(0, -10.3)[1]), f(P(3, 0)[0])), stroke=GOLD,
                 stroke_width=0.8 * k)
    for wx in (-5.5, 5.8):
        cx, cy = P(wx, -1.9)
        svg.circle(cx, cy, 2.4 * k, fill=INK)
        svg.circle(cx, cy, 1.1 * k, fill=STEEL)


def draw_player(svg, i):
    # a pennant on the roof repeats the driver's colour, so the two frames differ at a glance
    col = SEA if i == 0 else PINK
    svg.line(2.2, 2.8, 2.2, 0.4, stroke=INK, stroke_width=0.5)
    svg.polygon([(2.4, 0.3), (5.6, 1.1), (2.4, 1.9)], fill=col, stroke=INK, stroke_width=0.35,
                stroke_linejoin="round")
    truck_side(svg, 8, 12.4, 15.5, EMBER, driver=i, ow=0.6)


sprite("sprMainPlayer", "world_map", 2, 16, 13, (8, 12),
       ["the food truck, facing right, a driver in a blue cap at the wheel and a blue pennant on the roof",
        "the same truck, a driver with a bun and a pink bow at the wheel and a pink pennant"],
       "the origin is where the wheels touch the road: the truck stands on the city point")(draw_player)



# ----------------------------------------------------------------------------------------------
# Panels, buttons and small icons shared by the main screen

def panel(svg, x, y, w, h, r=3, fill=PANEL, edge=None, hi=None, shadow=True):
    """A panel: a 1-unit darker edge, a 1-unit lighter highlight along the top, a soft drop shadow."""
    edge = edge or darker(fill, 0.35)
    hi = hi or lighter(fill, 0.3)
    if shadow:
        svg.path(rrect_d(x + 0.5, y + 1.5, w, h, r), fill=INK, opacity=0.3)
    svg.path(rrect_d(x, y, w, h, r), fill=edge)
    svg.path(rrect_d(x + 1, y + 1, w - 2, h - 2, max(0.5, r - 1)), fill=fill)
    svg.path("M%s %sH%s" % (f(x + max(1.5, r)), f(y + 1.5), f(x + w - max(1.5, r))), stroke=hi,
             stroke_width=1, stroke_linecap="round")


def inset(svg, x, y, w, h, r=2, fill=PANEL_DARK, lip=None):
    """A sunken field: darker fill with a lighter lip along its lower edge."""
    svg.path(rrect_d(x, y, w, h, r), fill=fill)
    svg.path("M%s %sH%s" % (f(x + r), f(y + h - 0.4), f(x + w - r)), stroke=lip or lighter(fill, 0.25),
             stroke_width=0.8, stroke_linecap="round")
    svg.path("M%s %sH%s" % (f(x + r), f(y + 0.5), f(x + w - r)), stroke=darker(fill, 0.3), stroke_width=1,
             stroke_linecap="round")


def button(svg, x, y, w, h, base, pressed=False, r=3, icon=None, disabled=False):
    """A button face: darker 1-unit edge, a lighter top highlight and a bottom lip; pressed sinks by 1."""
    if disabled:
        base = desat(base, 0.15, 0.1)
    if not pressed:
        svg.path(rrect_d(x, y, w, h, r), fill=darker(base, 0.45))
        svg.path(rrect_d(x + 1, y + 1, w - 2, h - 2, r - 1), fill=darker(base, 0.18))
        svg.path(rrect_d(x + 1, y + 1, w - 2, h - 3, r - 1), fill=base)
        svg.path("M%s %sH%s" % (f(x + r), f(y + 1.5), f(x + w - r)), stroke=lighter(base, 0.45),
                 stroke_width=1, stroke_linecap="round")
        dy = 0
    else:
        svg.path(rrect_d(x, y + 1, w, h - 1, r), fill=darker(base, 0.45))
        svg.path(rrect_d(x + 1, y + 2, w - 2, h - 3, r - 1), fill=darker(base, 0.12))
        svg.path("M%s %sH%s" % (f(x + r), f(y + 2.5), f(x + w - r)), stroke=darker(base, 0.3),
                 stroke_width=1, stroke_linecap="round")
        dy = 1
    if icon:
        icon(svg, x + w / 2, y + h / 2 - 0.5 + dy, darker(base, 0.5))
    return dy


def coin(svg, x, y, r, ow=0.6):
    svg.circle(x, y, r, fill=COIN, stroke=INK, stroke_width=ow)
    svg.circle(x, y, r * 0.62, fill="none", stroke="#e09a1a", stroke_width=max(0.4, r * 0.16))
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x - r * 0.55), f(y - r * 0.35), f(r * 0.65), f(r * 0.65),
                                            f(x + r * 0.1), f(y - r * 0.65)),
             fill="none", stroke="#fff2b0", stroke_width=max(0.4, r * 0.18), stroke_linecap="round")


def check_mark(svg, x, y, s, col=WHITE, shadow=None, w=1.4):
    p = [(x - 2.6 * s, y + 0.1 * s), (x - 0.8 * s, y + 1.9 * s), (x + 2.7 * s, y - 2 * s)]
    if shadow:
        svg.polyline(p, stroke=shadow, stroke_width=w + 1)
    svg.polyline(p, stroke=col, stroke_width=w)


def cross_mark(svg, x, y, s, col=WHITE, shadow=None, w=1.5):
    lines = (((x - 2.2 * s, y - 2.2 * s), (x + 2.2 * s, y + 2.2 * s)),
             ((x + 2.2 * s, y - 2.2 * s), (x - 2.2 * s, y + 2.2 * s)))
    if shadow:
        for a, b in lines:
            svg.line(a[0], a[1], b[0], b[1], stroke=shadow, stroke_width=w + 1)
    for a, b in lines:
        svg.line(a[0], a[1], b[0], b[1], stroke=col, stroke_width=w)


def arrow_shape(svg, x, y, s, direction, col=WHITE, shadow=None):
    """A chunky arrow centred on (x, y): 'up', 'down', 'left', 'right'."""
    base = [(0, -3), (3, 0.2), (1.2, 0.2), (1.2, 3), (-1.2, 3), (-1.2, 0.2), (-3, 0.2)]
    rot = {"up": 0, "right": 90, "down": 180, "left": 270}[direction]
    ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    p = [(x + (px * ca - py * sa) * s, y + (px * sa + py * ca) * s) for px, py in base]
    svg.polygon(p, fill=col, stroke=shadow or "none", stroke_width=0.7 if shadow else 0,
                stroke_linejoin="round")


def tile(svg, x, y, w, h, frame_col, inner=PAPER, r=3):
    """An icon tile: coloured frame, ink outline, light inner field."""
    svg.path(rrect_d(x + 0.5, y + 0.5, w - 1, h - 1, r), fill=frame_col, stroke=INK, stroke_width=1)
    svg.path(rrect_d(x + 2, y + 2, w - 4, h - 4, max(0.5, r - 1.5)), fill=inner)
    svg.path("M%s %sH%s" % (f(x + r), f(y + 1.4), f(x + w - r)), stroke=lighter(frame_col, 0.45),
             stroke_width=0.7, stroke_linecap="round")



# ----------------------------------------------------------------------------------------------
# The HUD: top bar, bottom bar, quest icons, rewarded-video icon

def draw_top_bar(svg, i):
    svg.rect(0, 0, 160, 11, fill=PANEL_DARK)
    svg.rect(0, 0, 160, 10, fill=PANEL)
    svg.line(0, 0.5, 160, 0.5, stroke=PANEL_LIGHT, stroke_width=1, stroke_linecap="butt")
    svg.rect(0, 10.2, 160, 0.8, fill=INK, opacity=0.35)
    coin(svg, 152.5, 5, 3.4)


sprite("sprMainTopBar", "world_map", 1, 160, 11, (0, 2),
       ["dark strip across the top of the map with a coin at its right end (the money is written left of "
        "it, the date at the left)"],
       "drawn at (0, b); it spans b-2 to b+9, so the 7-unit texts whose tops are at b-3 sit inside it")(
    draw_top_bar)


def icon_id_card(svg, x, y, s=1.0):
    svg.path(rrect_d(x - 8 * s, y - 5.5 * s, 16 * s, 11 * s, 1.5 * s), fill=PAPER, stroke=INK, stroke_width=0.9)
    svg.rect(x - 8 * s + 0.5, y - 5.5 * s + 0.5, 16 * s - 1, 2.6 * s, fill=SEA)
    svg.rect(x - 6.3 * s, y - 1.6 * s, 5.2 * s, 5.6 * s, rx=0.8, fill=SKY, stroke=INK, stroke_width=0.5)
    svg.circle(x - 3.7 * s, y + 0.5 * s, 1.3 * s, fill=SKIN)
    svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(x - 5.9 * s), f(y + 4 * s), f(2.2 * s), f(2 * s),
                                           f(x - 1.5 * s), f(y + 4 * s)), fill=EMBER)
    for j, w in enumerate((6, 4.5, 5.5)):
        svg.line(x + 0.8 * s, y - 0.8 * s + j * 1.9 * s, x + (0.8 + w) * s, y - 0.8 * s + j * 1.9 * s,
                 stroke=STEEL, stroke_width=0.9)


def icon_crate(svg, x, y, s=1.0):
    food(svg, 1, x - 3.2 * s, y - 3.2 * s, 8 * s, ow=0.6)
    food(svg, 3, x + 3.4 * s, y - 3.6 * s, 7.5 * s, ow=0.6)
    svg.path(rrect_d(x - 8 * s, y - 1.5 * s, 16 * s, 8 * s, 1 * s), fill=WOOD, stroke=INK, stroke_width=0.9)
    svg.line(x - 7.2 * s, y + 2.5 * s, x + 7.2 * s, y + 2.5 * s, stroke=WOOD_DARK, stroke_width=0.8)
    svg.line(x - 7.2 * s, y + 0.2 * s, x + 7.2 * s, y + 0.2 * s, stroke="#c88a5a", stroke_width=0.7)
    svg.rect(x - 2.2 * s, y + 0.9 * s, 4.4 * s, 2.6 * s, rx=0.5, fill=WOOD_DARK)


def icon_book(svg, x, y, s=1.0):
    svg.path(rrect_d(x - 6.5 * s, y - 7 * s, 13 * s, 14 * s, 1.2 * s), fill=PAPER, stroke=INK, stroke_width=0.9)
    svg.path(rrect_d(x - 7.5 * s, y - 7.5 * s, 12.5 * s, 14 * s, 1.2 * s), fill=PLUM, stroke=INK, stroke_width=0.9)
    svg.line(x - 5.4 * s, y - 6.6 * s, x - 5.4 * s, y + 5.6 * s, stroke=darker(PLUM, 0.3), stroke_width=0.8)
    svg.polygon(star_pts(x - 0.6 * s, y - 1.2 * s, 3.2 * s, 1.35 * s), fill=SUN, stroke=INK, stroke_width=0.5,
                stroke_linejoin="round")
    svg.polygon([(x + 2 * s, y + 6.3 * s), (x + 2 * s, y + 9 * s), (x + 3 * s, y + 8.2 * s), (x + 4 * s, y + 9 * s),
                 (x + 4 * s, y + 6.3 * s)], fill=GRILL_RED, stroke=INK, stroke_width=0.5, stroke_linejoin="round")


def icon_gear(svg, x, y, s=1.0, col=STEEL):
    p = []
    for j in range(32):
        a = math.radians(j * 360 / 32)
        r = (7.2 if (j // 2) % 2 == 0 else 5.4) * s
        p.append((x + r * math.cos(a + math.radians(5.6)), y + r * math.sin(a + math.radians(5.6))))
    svg.polygon(p, fill=col, stroke=INK, stroke_width=0.9, stroke_linejoin="round")
    svg.circle(x, y, 3.6 * s, fill=lighter(col, 0.35), stroke=darker(col, 0.3), stroke_width=0.6)
    svg.circle(x, y, 1.8 * s, fill=PANEL, stroke=INK, stroke_width=0.7)


def icon_floppy(svg, x, y, s=1.0):
    svg.path("M%s %sH%sL%s %sV%sH%sZ" % (f(x - 7 * s), f(y - 7 * s), f(x + 4.8 * s), f(x + 7 * s),
                                         f(y - 4.8 * s), f(y + 7 * s), f(x - 7 * s)),
             fill=SEA, stroke=INK, stroke_width=0.9, stroke_linejoin="round")
    svg.rect(x - 4 * s, y - 7 * s + 0.5, 7.5 * s, 4.6 * s, fill=STEEL, stroke=INK, stroke_width=0.5)
    svg.rect(x + 0.8 * s, y - 6.2 * s, 1.8 * s, 3 * s, fill=PANEL_DARK)
    svg.rect(x - 5 * s, y + 0.6 * s, 10 * s, 6.4 * s - 0.5, rx=0.6, fill=PAPER, stroke=INK, stroke_width=0.5)
    svg.line(x - 3.4 * s, y + 2.8 * s, x + 3.4 * s, y + 2.8 * s, stroke=GRILL_RED, stroke_width=0.7)
    svg.line(x - 3.4 * s, y + 4.8 * s, x + 2 * s, y + 4.8 * s, stroke=STEEL, stroke_width=0.6)


BAR_ICONS = [icon_id_card, icon_crate, icon_book, icon_gear]


def draw_btn32(svg, i):
    svg.rect(0, 0, 32, 28, fill=PANEL_DARK)
    svg.rect(0.5, 1, 31, 27, fill=PANEL)
    svg.line(0.5, 1.5, 31.5, 1.5, stroke=PANEL_LIGHT, stroke_width=1, stroke_linecap="butt")
    svg.path(rrect_d(4, 4, 24, 20, 4), fill=darker(PANEL, 0.2))
    svg.path("M7 23.6H25", stroke=lighter(PANEL, 0.15), stroke_width=0.8, stroke_linecap="round")
    BAR_ICONS[i](svg, 16, 14, 1.0)


sprite("sprMainBtn32", "world_map", 4, 32, 28, (0, 28),
       ["ID card button: a card with a portrait", "inventory button: a crate of paprika and mushroom",
        "journal button: a plum book with a star", "settings button: a steel gear"],
       "drawn at (x, H) with x = c-80, c-48, c+16, c+48; together with the save button they fill the bottom "
       "edge")(draw_btn32)


def draw_btn_save(svg, i):
    pressed = i == 1
    svg.rect(0, 4, 32, 28, fill=PANEL_DARK)
    svg.rect(0.5, 5, 31, 27, fill=PANEL)
    base = EMBER
    top = 1 if pressed else 0
    svg.path(rrect_d(1, top, 30, 32 - top, 5), fill=darker(base, 0.45))
    svg.path(rrect_d(2, top + 1, 28, 31 - top, 4), fill=darker(base, 0.15) if not pressed else darker(base, 0.2))
    if not pressed:
        svg.path(rrect_d(2, 1, 28, 28, 4), fill=base)
        svg.path("M6 2.5H26", stroke=lighter(base, 0.45), stroke_width=1, stroke_linecap="round")
    icon_floppy(svg, 16, 15 + (1.5 if pressed else 0), 1.05)


sprite("sprMainBtnSave", "world_map", 2, 32, 32, (0, 32),
       ["save button: an orange key standing 4 units above the bar, with a floppy disk",
        "the same, pressed in (darker, the disk 1.5 units lower)"],
       "drawn at (c-16, H)")(draw_btn_save)


def quest_digits(svg, text, x, y, s=0.72):
    """A small number in the corner of a quest icon, ink on a paper halo."""
    word(svg, text, x, y, s, INK, 0.75, outline=PAPER, outline_w=1.5, align="right")


def skewer_stick(svg, x0, y0, x1, y1, foods=(0, 1, 3), r=2.4):
    svg.line(x0, y0, x1, y1, stroke=INK, stroke_width=1.5)
    svg.line(x0, y0, x1, y1, stroke="#d9a86a", stroke_width=0.8)
    n = len(foods)
    for j, k in enumerate(foods):
        t = 0.25 + 0.55 * j / max(1, n - 1)
        food(svg, k, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r * 2.2, ow=0.5)


def trophy(svg, x, y, s, col, ow=0.6):
    """A cup trophy centred on (x, y), about 10 units tall at s = 1."""
    dk = darker(col, 0.3)
    svg.path("M%s %sA%s %s 0 0 0 %s %sA%s %s 0 0 0 %s %s" % (
        f(x - 3.6 * s), f(y - 2.5 * s), f(2 * s), f(2 * s), f(x - 3.4 * s), f(y + 0.8 * s), f(2 * s), f(2 * s),
        f(x - 3.6 * s), f(y - 2.5 * s)), fill="none", stroke=INK, stroke_width=1.8 * s + ow)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x + 3.6 * s), f(y - 2.5 * s), f(2 * s), f(2 * s), f(x + 3.4 * s),
                                            f(y + 0.8 * s)), fill="none", stroke=INK, stroke_width=1.8 * s + ow)
    for sx in (-1, 1):
        svg.path("M%s %sA%s %s 0 0 %d %s %s" % (f(x + sx * 3.6 * s), f(y - 2.5 * s), f(2 * s), f(2 * s),
                                                 0 if sx < 0 else 1, f(x + sx * 3.4 * s), f(y + 0.8 * s)),
                 fill="none", stroke=col, stroke_width=1.1 * s)
    svg.path("M%s %sH%sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 4 * s), f(y - 4.5 * s), f(x + 4 * s), f(x + 4 * s), f(y + 0.5 * s), f(x + 2 * s), f(y + 2 * s),
        f(x), f(y + 2 * s), f(x - 2 * s), f(y + 2 * s), f(x - 4 * s), f(y + 0.5 * s), f(x - 4 * s),
        f(y - 4.5 * s)), fill=col, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    svg.path("M%s %sC%s %s %s %s %s %s" % (f(x - 2.4 * s), f(y - 3.6 * s), f(x - 2.6 * s), f(y - 1 * s),
                                           f(x - 1.8 * s), f(y + 0.2 * s), f(x - 1 * s), f(y + 0.8 * s)),
             fill="none", stroke=lighter(col, 0.55), stroke_width=0.8 * s, stroke_linecap="round")
    svg.rect(x - 0.8 * s, y + 2 * s, 1.6 * s, 1.6 * s, fill=dk, stroke=INK, stroke_width=ow * 0.8)
    svg.path(rrect_d(x - 3 * s, y + 3.4 * s, 6 * s, 1.8 * s, 0.5 * s), fill=col, stroke=INK, stroke_width=ow)


def key_icon(svg, x, y, s, col=GOLD):
    svg.circle(x - 3 * s, y - 2.5 * s, 2.8 * s, fill=col, stroke=INK, stroke_width=0.7)
    svg.circle(x - 3 * s, y - 2.5 * s, 1.1 * s, fill=PAPER, stroke=INK, stroke_width=0.5)
    svg.polygon([(x - 1.2 * s, y - 1.2 * s), (x + 4.6 * s, y + 4.4 * s), (x + 3.6 * s, y + 5.4 * s),
                 (x + 2.8 * s, y + 4.6 * s), (x + 2 * s, y + 5.4 * s), (x + 1.2 * s, y + 4.6 * s),
                 (x + 1.9 * s, y + 3.9 * s), (x - 2.4 * s, y + 0.1 * s)], fill=col, stroke=INK, stroke_width=0.7,
                stroke_linejoin="round")


def chef_hat(svg, x, y, s):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 4 * s), f(y + 2 * s), f(x - 7.5 * s), f(y + 0.5 * s), f(x - 6 * s), f(y - 5 * s), f(x - 2.5 * s),
        f(y - 3.8 * s), f(x - 1.5 * s), f(y - 7.5 * s), f(x + 3 * s), f(y - 7 * s), f(x + 3 * s), f(y - 3.6 * s),
        f(x + 6.5 * s), f(y - 5 * s), f(x + 7.5 * s), f(y + 0.5 * s), f(x + 4 * s), f(y + 2 * s)),
             fill=WHITE, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    svg.rect(x - 4 * s, y + 1.6 * s, 8 * s, 3.2 * s, rx=0.6 * s, fill=WHITE, stroke=INK, stroke_width=0.7)
    svg.line(x - 1.3 * s, y - 2 * s, x - 1.2 * s, y + 1 * s, stroke="#d8d2c8", stroke_width=0.6)
    svg.line(x + 1.6 * s, y - 2.2 * s, x + 1.4 * s, y + 1 * s, stroke="#d8d2c8", stroke_width=0.6)


def stall_icon(svg, x, y, s):
    svg.rect(x - 5.5 * s, y - 1 * s, 11 * s, 6 * s, fill=WOOD, stroke=INK, stroke_width=0.7)
    svg.rect(x - 4 * s, y - 0.2 * s, 8 * s, 2.2 * s, fill="#5b3a2a")
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 6.5 * s), f(y - 2.5 * s), f(x + 6.5 * s), f(x + 5.5 * s),
                                      f(y - 6 * s), f(x - 5.5 * s)), fill=PAPER, stroke=INK, stroke_width=0.7,
             stroke_linejoin="round")
    for j in range(3):
        xx = x - 4.3 * s + j * 3.5 * s
        svg.polygon([(xx - 0.9 * s, y - 6 * s), (xx + 0.9 * s, y - 6 * s), (xx + 1.1 * s, y - 2.5 * s),
                     (xx - 1.1 * s, y - 2.5 * s)], fill=GRILL_RED)
    for j in range(3):
        xx = x - 6.5 * s + j * 13 * s / 3
        svg.path("M%s %sa%s %s 0 0 0 %s 0" % (f(xx), f(y - 2.5 * s), f(13 * s / 6), f(1.3 * s), f(13 * s / 3)),
                 fill=GRILL_RED if j % 2 == 0 else PAPER, stroke=INK, stroke_width=0.6)
    skewer_stick(svg, x - 3 * s, y + 1.2 * s, x + 3.5 * s, y - 1.5 * s, foods=(0, 3), r=1.2 * s)


def speech_bubble(svg, x, y, s, col=WHITE, mark="!"):
    svg.path("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sL%s %sL%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
             % (f(x - 4 * s), f(y - 6 * s), f(x + 4 * s), f(2 * s), f(2 * s), f(x + 6 * s), f(y - 4 * s),
                f(y + 1 * s), f(2 * s), f(2 * s), f(x + 4 * s), f(y + 3 * s), f(x - 0.5 * s), f(x - 3.5 * s),
                f(y + 6 * s), f(x - 3 * s), f(y + 3 * s), f(x - 4 * s), f(2 * s), f(2 * s), f(x - 6 * s),
                f(y + 1 * s), f(y - 4 * s), f(2 * s), f(2 * s), f(x - 4 * s), f(y - 6 * s)),
             fill=col, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    if mark == "!":
        svg.line(x, y - 4 * s, x, y - 0.6 * s, stroke=GRILL_RED, stroke_width=1.6 * s)
        svg.circle(x, y + 1.4 * s, 0.85 * s, fill=GRILL_RED)


def heart(svg, x, y, s, col=PINK):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x), f(y + 3.6 * s), f(x - 6 * s), f(y - 0.5 * s), f(x - 3 * s), f(y - 5.5 * s), f(x), f(y - 2.2 * s),
        f(x + 3 * s), f(y - 5.5 * s), f(x + 6 * s), f(y - 0.5 * s), f(x), f(y + 3.6 * s)),
             fill=col, stroke=INK, stroke_width=0.7, stroke_linejoin="round")


def crown(svg, x, y, s):
    svg.polygon([(x - 6 * s, y + 3.5 * s), (x - 6.5 * s, y - 3 * s), (x - 3 * s, y), (x, y - 5 * s), (x + 3 * s, y),
                 (x + 6.5 * s, y - 3 * s), (x + 6 * s, y + 3.5 * s)], fill=GOLD, stroke=INK, stroke_width=0.7,
                stroke_linejoin="round")
    svg.rect(x - 6 * s, y + 2.4 * s, 12 * s, 2.4 * s, fill="#e0a020", stroke=INK, stroke_width=0.6)
    for xx, col in ((-3, GRILL_RED), (0, SEA), (3, LEAF)):
        svg.circle(x + xx * s, y + 3.6 * s, 0.8 * s, fill=col)
    for xx, yy in ((-6.5, -3), (0, -5), (6.5, -3)):
        svg.circle(x + xx * s, y + yy * s, 0.9 * s, fill=PAPER, stroke=INK, stroke_width=0.4)


def star(svg, x, y, r, col=SUN, ow=0.6):
    svg.polygon(star_pts(x, y, r, r * 0.45), fill=col, stroke=INK, stroke_width=ow, stroke_linejoin="round")


def draw_main_quest_icon(svg, i):
    tile(svg, 0, 0, 18, 18, GOLD, PAPER)
    cx, cy = 9, 9
    if i == 0:
        chef_hat(svg, cx, cy + 0.8, 0.85)
    elif i == 1:
        stall_icon(svg, cx, cy + 0.8, 0.95)
    elif i == 2:
        speech_bubble(svg, cx, cy, 0.95)
    elif i == 3:
        skewer_stick(svg, 3.5, 14, 14.5, 3.5, foods=(0, 1, 3), r=2.0)
        quest_digits(svg, "50", 16, 10.2)
    elif i == 4:
        icon_gear(svg, cx - 1, cy - 0.5, 0.75, STEEL)
        quest_digits(svg, "4", 15.6, 10.2)
    elif i == 5:
        truck_side(svg, cx - 0.8, cy + 5, 12, EMBER)
        arrow_shape(svg, 13, 5.2, 1.0, "up", LEAF, INK)
    elif i == 6:
        key_icon(svg, cx - 1, cy - 0.5, 1.0)
        quest_digits(svg, "6", 15.6, 10.2)
    elif i == 7:
        trophy(svg, cx - 1.4, cy - 0.6, 1.0, SILVER)
        quest_digits(svg, "3", 15.6, 10.2)
    elif i == 8:
        star(svg, cx - 1, cy - 0.5, 5.6)
        quest_digits(svg, "1", 15.6, 10.2)
    elif i == 9:
        truck_side(svg, cx, cy + 5, 12, GOLD, level=4)
        for xx in (4, 9, 14):
            star(svg, xx, 4.2, 1.9, SUN, 0.4)
    elif i == 10:
        key_icon(svg, cx - 3, cy - 1.5, 0.8, SILVER)
        key_icon(svg, cx + 0.5, cy + 0.5, 0.9, GOLD)
        quest_digits(svg, "9", 15.6, 10.2)
    elif i == 11:
        star(svg, cx - 2.6, cy - 1, 3.4)
        star(svg, cx + 2.6, cy - 2.6, 2.6)
        star(svg, cx + 1.5, cy + 2.8, 2.4)
        quest_digits(svg, "6", 15.6, 10.2)
    elif i == 12:
        crown(svg, cx, cy + 0.5, 0.95)


MAIN_QUEST_SHOWS = [
    "tutorial: the mentor's chef hat", "first business day: a street stall with a skewer",
    "clear a sub quest: a speech bubble with !", "sell 50 skewers: a skewer and 50",
    "upgrade every part: a gear and 4", "upgrade the vehicle: the truck with a green up arrow",
    "unlock 6 cities: a gold key and 6", "three silver trophies: a silver cup and 3",
    "famed in 1 city: a star and 1", "vehicle in full: the gold truck under three stars",
    "unlock every city: two keys and 9", "famed in 6 cities: three stars and 6",
    "every main quest cleared: a crown"]

sprite("sprMainIconMainQuest", "world_map", 13, 18, 18, (0, 0), MAIN_QUEST_SHOWS,
       "drawn at (2, b+9); gold frame marks the mentor's chain")(draw_main_quest_icon)


def draw_sub_quest_icon(svg, i):
    tile(svg, 0, 0, 18, 18, "#3fa890", PAPER)
    svg.line(4, 15, 14.5, 4.5, stroke=INK, stroke_width=1.6)
    svg.line(4, 15, 14.5, 4.5, stroke="#d9a86a", stroke_width=0.8)
    if i < 9:
        city_badge(svg, i, 9, 9, 5.6)
    else:
        food(svg, i - 9, 9, 9, 11.5, ow=0.7)


sprite("sprMainIconSubQuest", "world_map", 18, 18, 18, (0, 0),
       ["sell skewers in %s: that town's badge on a skewer stick" % CITY_NAMES[k].title() for k in range(9)]
       + ["skewers with %s: the food on a skewer stick" % FOOD_NAMES[k].lower() for k in range(9)],
       "drawn at (2, b+33) and (2, b+53); teal frame marks a customer's quest")(draw_sub_quest_icon)


def draw_quest_completed(svg, i):
    svg.circle(5, 5, 4.4, fill=LEAF, stroke=INK, stroke_width=0.9)
    svg.path("M2 3.6A3.6 3.6 0 0 1 7.6 2.4", fill="none", stroke=lighter(LEAF, 0.5), stroke_width=0.7,
             stroke_linecap="round")
    check_mark(svg, 5.1, 5.1, 0.85, WHITE, w=1.3)


sprite("sprMainIconQuestCompleted", "world_map", 1, 10, 10, (8, 8),
       ["green disc with a white tick: the quest can be cashed in"],
       "drawn at the quest icon's lower right corner, (20, b+27), (20, b+51), (20, b+71)")(draw_quest_completed)


def draw_bar_quest(svg, i):
    svg.path(rrect_d(0, 0.4, 18, 2.2, 1.1), fill=PANEL, stroke=INK, stroke_width=0.6)
    for x in (4, 9, 14):
        svg.circle(x, 1.5, 0.55, fill=SUN)


sprite("sprMainBarQuest", "world_map", 1, 18, 3, (0, 0),
       ["a short dark rule with three gold dots between the main quest and the sub quests"],
       "drawn at (2, b+29)")(draw_bar_quest)


def draw_rewarded_ads(svg, i):
    waiting = i == 1
    tone = desat if waiting else (lambda c: c)
    tile(svg, 0, 0, 18, 18, tone(PLUM), tone(PAPER))
    svg.path(rrect_d(3, 3.5, 12, 9, 1.5), fill=tone(STEEL), stroke=INK, stroke_width=0.8)
    svg.path(rrect_d(4.3, 4.8, 9.4, 6.4, 1), fill=tone(SKY))
    svg.line(6.5, 12.4, 5.5, 14.2, stroke=INK, stroke_width=0.8)
    svg.line(11.5, 12.4, 12.5, 14.2, stroke=INK, stroke_width=0.8)
    if not waiting:
        svg.polygon([(7.6, 6), (11.4, 8), (7.6, 10)], fill=WHITE, stroke=INK, stroke_width=0.6,
                    stroke_linejoin="round")
        coin(svg, 13.4, 13.2, 3, 0.7)
    else:
        svg.circle(9, 8, 2.6, fill=WHITE, stroke=INK, stroke_width=0.6)
        svg.polyline([(9, 6.4), (9, 8), (10.3, 8.7)], stroke=INK, stroke_width=0.6)
        svg.circle(13.4, 13.2, 3, fill=desat(COIN), stroke=INK, stroke_width=0.7)


sprite("sprMainIconRewardedAds", "world_map", 2, 18, 18, (18, 0),
       ["a little TV with a play button and a coin: a video can be watched for money",
        "the same, washed out, a clock on the screen: wait before the next video"],
       "drawn at (W-2, b+9): the origin is the top right corner")(draw_rewarded_ads)



# ----------------------------------------------------------------------------------------------
# Destination panel (opened from a city marker)

def draw_dest_panel(svg, i):
    ox, oy = 74, 31
    panel(svg, 0, 0, 148, 70, 4)
    # the reputation track and the arrival row, sunk into the panel
    inset(svg, ox - 9, oy - 4, 52, 6, 1.5)
    inset(svg, ox - 36, oy + 5, 105, 13, 2.5)
    # a thin rule under the title
    svg.line(ox - 8, oy - 7, ox + 43, oy - 7, stroke=PANEL_LIGHT, stroke_width=0.6)
    # gold corner studs
    for x, y in ((3.5, 3.5), (144.5, 3.5)):
        svg.circle(x, y, 1, fill=SUN, stroke=INK, stroke_width=0.4)


sprite("sprMainPopUpDestination", "menus", 1, 148, 70, (74, 31),
       ["dark panel with a sunken reputation track (c-9..c+43, m-4..m+2) and a sunken arrival row "
        "(c-36..c+69, m+5..m+18); the buttons sit along its lower edge"],
       "drawn at (c, m); spans c-74..c+74, m-31..m+39")(draw_dest_panel)


def icon_business(svg, x, y, sh):
    stall_icon(svg, x - 8, y + 0.6, 0.78)
    for j, dx in enumerate((4, 8, 12)):
        svg.path("M%s %sq1.6 -2 0 -4q-0.6 1.6 -1.6 0q-1 2 1.6 4Z" % (f(x + dx), f(y + 4)), fill=EMBER,
                 stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.rect(x + 1.5, y + 3.6, 13, 2, rx=0.6, fill=STEEL, stroke=INK, stroke_width=0.5)


def icon_travel(svg, x, y, sh):
    truck_side(svg, x - 6, y + 5.5, 13, EMBER, ow=0.55)
    svg.polyline([(x + 4, y + 0.5), (x + 13, y + 0.5)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 10, y - 2.5), (x + 13.5, y + 0.5), (x + 10, y + 3.5)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 4, y + 0.5), (x + 13, y + 0.5)], stroke=WHITE, stroke_width=1.4)
    svg.polyline([(x + 10, y - 2.5), (x + 13.5, y + 0.5), (x + 10, y + 3.5)], stroke=WHITE, stroke_width=1.4)


def scroll_icon(svg, x, y, s):
    svg.path(rrect_d(x - 4 * s, y - 4.5 * s, 8 * s, 9 * s, 0.8 * s), fill=PAPER, stroke=INK, stroke_width=0.6)
    for j in range(3):
        svg.line(x - 2.6 * s, y - 2.5 * s + j * 1.8 * s, x + 2.6 * s, y - 2.5 * s + j * 1.8 * s, stroke=STEEL,
                 stroke_width=0.6)
    svg.circle(x + 2 * s, y + 3 * s, 1.6 * s, fill=GRILL_RED, stroke=INK, stroke_width=0.5)


def icon_licence(svg, x, y, sh):
    scroll_icon(svg, x - 5, y + 0.2, 1.15)
    key_icon(svg, x + 6, y + 0.4, 0.85, WHITE)


def icon_close(svg, x, y, sh):
    cross_mark(svg, x, y + 0.3, 1.25, WHITE, sh, 2.0)


DEST_BTN = [(LEAF, icon_business), (SEA, icon_travel), (SUN, icon_licence), (GRILL_RED, icon_close)]


def draw_dest_btn(svg, i):
    base, icon = DEST_BTN[i // 2]
    button(svg, 0, 0, 70, 16, base, pressed=i % 2 == 1, icon=icon)


sprite("sprMainPopUpDestinationBtn", "menus", 8, 70, 16, (0, 0),
       ["open for business: green, a stall over a grill", "open for business, pressed",
        "travel: blue, the truck and an arrow", "travel, pressed",
        "buy the licence: yellow, a licence scroll and a key", "licence, pressed",
        "close: red with a white cross", "close, pressed"],
       "main button drawn at (c-70, m+20), close button at (c, m+20)")(draw_dest_btn)


def draw_dest_shop(svg, i):
    base = "#3fa890"
    if i == 2:
        button(svg, 0, 0, 20, 20, base, False, r=4, disabled=True)
        svg.group(None, opacity=0.55)
        stall_icon(svg, 10, 10.2, 0.78)
        svg.end()
        svg.line(4.5, 15.5, 15.5, 4.5, stroke=INK, stroke_width=2.2)
        svg.line(4.5, 15.5, 15.5, 4.5, stroke=GRILL_RED, stroke_width=1.2)
    else:
        dy = button(svg, 0, 0, 20, 20, base, i == 1, r=4)
        stall_icon(svg, 10, 10.2 + dy, 0.78)


sprite("sprMainPopUpDestinationBtnShop", "menus", 3, 20, 20, (0, 0),
       ["market: teal button with a street stall", "market, pressed",
        "market unavailable (the truck is elsewhere): washed out, struck through in red"],
       "drawn at (c+47, m-17)")(draw_dest_shop)


WEATHER_PAGE = ["#bfe6fa", "#d5dde8", "#b3c2d6", "#eef5fb"]


def cloud(svg, x, y, s, col=WHITE, ow=0.7):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 6 * s), f(y + 3 * s), f(x - 9 * s), f(y + 3 * s), f(x - 8.6 * s), f(y - 2 * s), f(x - 5 * s),
        f(y - 1.2 * s), f(x - 4.4 * s), f(y - 5.6 * s), f(x + 2 * s), f(y - 6 * s), f(x + 2.6 * s),
        f(y - 2 * s), f(x + 6.8 * s), f(y - 3.8 * s), f(x + 9.4 * s), f(y + 1.6 * s), f(x + 6 * s),
        f(y + 3 * s), f(x + 3 * s), f(y + 3.3 * s), f(x - 3 * s), f(y + 3.3 * s), f(x - 6 * s), f(y + 3 * s)),
             fill=col, stroke=INK, stroke_width=ow, stroke_linejoin="round")


def sun_icon(svg, x, y, r):
    for a in range(8):
        ang = math.radians(a * 45 + 22.5)
        svg.line(x + (r + 1.2) * math.cos(ang), y + (r + 1.2) * math.sin(ang), x + (r + 3.4) * math.cos(ang),
                 y + (r + 3.4) * math.sin(ang), stroke=EMBER, stroke_width=1.4)
    svg.circle(x, y, r, fill=SUN, stroke=INK, stroke_width=0.8)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x - r * 0.6), f(y - r * 0.2), f(r * 0.65), f(r * 0.65),
                                            f(x - r * 0.05), f(y - r * 0.62)),
             fill="none", stroke="#fff2b0", stroke_width=1, stroke_linecap="round")


def snowflake(svg, x, y, r, col=WHITE):
    for a in range(3):
        ang = math.radians(a * 60 + 90)
        svg.line(x + r * math.cos(ang), y + r * math.sin(ang), x - r * math.cos(ang), y - r * math.sin(ang),
                 stroke=INK, stroke_width=1.6)
    for a in range(3):
        ang = math.radians(a * 60 + 90)
        svg.line(x + r * math.cos(ang), y + r * math.sin(ang), x - r * math.cos(ang), y - r * math.sin(ang),
                 stroke=col, stroke_width=0.8)


def weather_symbol(svg, code, x, y, s=1.0):
    if code == 0:
        sun_icon(svg, x, y, 5 * s)
    elif code == 1:
        sun_icon(svg, x + 3.5 * s, y - 3 * s, 3.2 * s)
        cloud(svg, x - 0.5 * s, y + 1.5 * s, 1.0 * s, WHITE)
    elif code == 2:
        for dx in (-4, 0, 4):
            svg.line(x + dx * s, y + 3.5 * s, x + (dx - 1.2) * s, y + 7.5 * s, stroke=INK, stroke_width=1.9 * s)
            svg.line(x + dx * s, y + 3.5 * s, x + (dx - 1.2) * s, y + 7.5 * s, stroke=SEA, stroke_width=1.1 * s)
        cloud(svg, x, y - 1 * s, 1.0 * s, "#c5cfdc")
    elif code == 3:
        cloud(svg, x, y - 2 * s, 1.0 * s, "#eef3f8")
        for dx, dy in ((-4, 5), (0.5, 6.5), (4.8, 4.6)):
            snowflake(svg, x + dx * s, y + dy * s, 1.7 * s)


def draw_dest_weather(svg, i):
    svg.path(rrect_d(0.5, 0.5, 29, 33, 2.5), fill=WEATHER_PAGE[i], stroke=INK, stroke_width=1)
    svg.path("M1 3A2.5 2.5 0 0 1 3 1H27A2.5 2.5 0 0 1 29 3V8H1Z", fill=GRILL_RED)
    svg.line(1, 8.2, 29, 8.2, stroke=INK, stroke_width=0.6)
    for x in (8, 22):
        svg.rect(x - 1, -0.5, 2, 4.5, rx=1, fill=STEEL, stroke=INK, stroke_width=0.5)
    svg.line(3.5, 2.2, 26.5, 2.2, stroke=lighter(GRILL_RED, 0.4), stroke_width=0.7)
    weather_symbol(svg, i, 15, 20, 1.05)


sprite("sprMainPopUpDestinationIconWeather", "menus", 4, 30, 34, (30, 17),
       ["calendar page of the arrival day: clear, a sun", "cloudy, a cloud before the sun",
        "rain, a grey cloud with falling drops", "snow, a pale cloud with snowflakes"],
       "drawn at (c-35, m); the origin is the middle of its right edge, so it stands at c-65..c-35")(
    draw_dest_weather)


def draw_dest_food(svg, i):
    svg.circle(6, 6, 5.5, fill=PAPER, stroke=INK, stroke_width=0.9)
    food(svg, i, 6, 6.1, 8.4, ow=0.55)


sprite("sprMainPopUpDestinationIconFood", "menus", 9, 12, 12, (6, 6),
       ["round tag with the food the market sells: " + FOOD_NAMES[k].lower() for k in range(9)],
       "drawn at (c+54, m-19), centred: a tag pinned on the top of the market button")(draw_dest_food)


def clock_icon(svg, x, y, r):
    svg.circle(x, y, r, fill=PAPER, stroke=INK, stroke_width=0.8)
    svg.polyline([(x, y - r * 0.6), (x, y), (x + r * 0.5, y + r * 0.3)], stroke=INK, stroke_width=0.8)
    svg.circle(x, y, 0.5, fill=GRILL_RED)


def draw_dest_delay(svg, i):
    clock_icon(svg, 5, 5.5, 4.2)


sprite("sprMainPopUpDestinationIconDelay", "menus", 1, 10, 10, (0, 1),
       ["a little clock: the journey's length"],
       "drawn at (c-34, m+7), left of \"Arrival :\"")(draw_dest_delay)


def draw_fullscreen_shadow(svg, i):
    svg.rect(0, 0, 180, 320, fill=INK, opacity=0.3)


sprite("sprMainPopUpDestinationShadow", "menus", 1, 180, 320, (90, 160),
       ["a plain dark veil (ink at 30 %) over the whole screen, dimming the panel beneath a second panel"],
       "drawn at (W/2, H/2) by the store and the licence panel; larger than any view")(draw_fullscreen_shadow)



# ----------------------------------------------------------------------------------------------
# Shared button faces for the panels

def icon_plus(svg, x, y, sh):
    for a, b in (((x - 3.2, y + 0.3), (x + 3.2, y + 0.3)), ((x, y - 2.9), (x, y + 3.5))):
        svg.line(a[0], a[1], b[0], b[1], stroke=sh, stroke_width=3)
        svg.line(a[0], a[1], b[0], b[1], stroke=WHITE, stroke_width=1.8)


def icon_minus(svg, x, y, sh):
    svg.line(x - 3.2, y + 0.3, x + 3.2, y + 0.3, stroke=sh, stroke_width=3)
    svg.line(x - 3.2, y + 0.3, x + 3.2, y + 0.3, stroke=WHITE, stroke_width=1.8)


def icon_check(svg, x, y, sh):
    check_mark(svg, x, y + 0.4, 1.15, WHITE, sh, 1.8)


def icon_back(svg, x, y, sh):
    tail = "M%s %sV%sA%s %s 0 0 0 %s %sH%s" % (f(x + 3), f(y + 3.6), f(y - 0.2), f(2.6), f(2.6), f(x + 0.4),
                                              f(y - 2.8), f(x - 2.2))
    head = [(x - 0.6, y - 5.2), (x - 3.2, y - 2.8), (x - 0.6, y - 0.4)]
    for col, w in ((sh, 2.9), (WHITE, 1.7)):
        svg.path(tail, fill="none", stroke=col, stroke_width=w, stroke_linecap="round")
        svg.polyline(head, stroke=col, stroke_width=w)
    svg.path(tail, fill="none", stroke=WHITE, stroke_width=1.7, stroke_linecap="round")


def wide_button(base, icon):
    def draw(svg, i, w, h):
        button(svg, 0, 0, w, h, base, pressed=i % 2 == 1, icon=icon)
    return draw


def register_buttons(name, folder, w, h, origin, faces, anchor):
    """faces: list of (base colour, icon, what it shows); each face gets an up and a pressed frame."""
    def draw(svg, i):
        base, icon, _ = faces[i // 2]
        button(svg, 0, 0, w, h, base, pressed=i % 2 == 1, icon=icon)
    shows = []
    for _, _, what in faces:
        shows += [what, what + ", pressed"]
    sprite(name, folder, 2 * len(faces), w, h, origin, shows, anchor)(draw)


# ----------------------------------------------------------------------------------------------
# Market store (bottom left, above the shopkeeper's words)

def icon_crate_small(svg, x, y, s=1.0):
    svg.path(rrect_d(x - 4.5 * s, y - 3.2 * s, 9 * s, 6.4 * s, 0.8 * s), fill=WOOD, stroke=INK, stroke_width=0.6)
    svg.line(x - 4 * s, y, x + 4 * s, y, stroke=WOOD_DARK, stroke_width=0.6)
    svg.line(x - 4 * s, y - 3.2 * s, x + 4 * s, y + 3.2 * s, stroke=WOOD_DARK, stroke_width=0.5)


def draw_store_panel(svg, i):
    ox, oy = 3, 5
    panel(svg, 0, 0, 90, 66, 4, fill=WOOD, edge=WOOD_DARK, hi=lighter(WOOD, 0.35))
    for y in range(16, 64, 7):
        svg.line(3, y, 87, y, stroke=darker(WOOD, 0.12), stroke_width=0.5)
    # header: the load of the truck and the price of the chosen amount
    inset(svg, 1.5, 1.5, 87, 10, 2.5)
    icon_crate_small(svg, ox + 6, oy + 1.5, 0.95)
    svg.line(ox + 50.5, oy - 2.5, ox + 50.5, oy + 5.5, stroke=PANEL_LIGHT, stroke_width=0.6)
    coin(svg, ox + 74, oy + 1.5, 3)
    # price per piece, a little tag at the right
    inset(svg, ox + 68, oy + 6.5, 17, 8.5, 2)
    # the food slot and the amount field
    svg.path(rrect_d(ox, oy + 9, 18, 18, 2.5), fill=PANEL_DARK)
    inset(svg, ox + 17, oy + 26, 51, 16, 2.5)


sprite("sprMainPopUpStore", "menus", 1, 90, 66, (3, 5),
       ["wooden market panel: a header strip with a crate (load / limit) and a coin (total price), a small tag for "
        "the price per piece, a dark slot for the food icon and a sunken field between plus and minus "
        "for the amount"],
       "drawn at (x0, y0) = (4, H-120); spans x0-3..x0+87, y0-5..y0+61")(draw_store_panel)

register_buttons("sprMainPopUpStoreBtn", "menus", 16, 16, (0, 0),
                 [(LEAF, icon_plus, "plus: green with a white +"), (EMBER, icon_minus, "minus: orange with a white -"),
                  (GRILL_RED, lambda svg, x, y, sh: cross_mark(svg, x, y + 0.3, 0.95, WHITE, sh, 1.8),
                   "close: red with a white cross")],
                 "plus at (x0, y0+26), minus at (x0+68, y0+26), close at (x0+68, y0+42)")


def icon_basket(svg, x, y, sh):
    coin(svg, x + 9, y - 0.5, 3.2)
    coin(svg, x + 12.5, y + 1.5, 3.2)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x - 8), f(y - 1), f(5), f(4.5), f(x + 2), f(y - 1)), fill="none",
             stroke=INK, stroke_width=1.8)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x - 8), f(y - 1), f(5), f(4.5), f(x + 2), f(y - 1)), fill="none",
             stroke=WOOD, stroke_width=0.9)
    food(svg, 3, x - 5.5, y - 1.5, 5.5, ow=0.45)
    food(svg, 1, x - 1.2, y - 1.8, 5.5, ow=0.45)
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 9.5), f(y - 1), f(x + 3.5), f(x + 1.8), f(y + 4.5), f(x - 7.8)),
             fill=WOOD, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    svg.line(x - 8, y + 1.6, x + 2, y + 1.6, stroke=WOOD_DARK, stroke_width=0.6)


sprite("sprMainPopUpStoreBtnPurchase", "menus", 2, 68, 16, (0, 0),
       ["buy: yellow with a basket of food and two coins", "buy, pressed"],
       "drawn at (x0, y0+42)")(lambda svg, i: button(svg, 0, 0, 68, 16, SUN, i == 1, icon=icon_basket))


def draw_store_food(svg, i):
    svg.path(rrect_d(0.5, 0.5, 15, 15, 2.5), fill=PAPER, stroke=INK, stroke_width=0.8)
    food(svg, i, 8, 8.2, 12.5, ow=0.7)


sprite("sprMainPopUpStoreIconResource", "menus", 9, 16, 16, (0, 0),
       ["%s on a paper tile" % n.lower() for n in FOOD_NAMES],
       "drawn at (x0+1, y0+10), frame = the city's number")(draw_store_food)


# ----------------------------------------------------------------------------------------------
# Upgrades: the upgrade panel and the journal's upgrade tab pieces

LEVEL_COLORS = ["#ffffff", "#00c018", "#ffd800", "#ff2000", "#a800ff"]
PART_NAMES = ["the vehicle", "the storage", "the grill", "the counter", "the reputation"]


def grill_icon(svg, x, y, s):
    for dx in (-3, 0, 3):
        svg.path("M%s %sq%s %s 0 %sq%s %s %s 0q%s %s %s %sZ" % (
            f(x + dx * s), f(y - 1.5 * s), f(1.8 * s), f(-2.4 * s), f(-5 * s), f(-0.6 * s), f(1.8 * s),
            f(-1.6 * s), f(-1.4 * s), f(2.4 * s), f(1.6 * s), f(5 * s)),
                 fill=EMBER, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.path(rrect_d(x - 5.5 * s, y - 1.5 * s, 11 * s, 3.2 * s, 0.8 * s), fill=INK)
    for dx in (-4, -2, 0, 2, 4):
        svg.line(x + dx * s, y - 1 * s, x + dx * s, y + 1.2 * s, stroke=STEEL, stroke_width=0.5)
    svg.line(x - 3.5 * s, y + 1.7 * s, x - 4.5 * s, y + 5 * s, stroke=INK, stroke_width=0.9 * s)
    svg.line(x + 3.5 * s, y + 1.7 * s, x + 4.5 * s, y + 5 * s, stroke=INK, stroke_width=0.9 * s)
    svg.path("M%s %sA%s %s 0 0 0 %s %sZ" % (f(x - 5 * s), f(y + 1.6 * s), f(5 * s), f(3.2 * s), f(x + 5 * s),
                                           f(y + 1.6 * s)), fill=STEEL, stroke=INK, stroke_width=0.6)


def crates_icon(svg, x, y, s):
    for cx, cy, w in ((-3, 2.5, 6), (3.2, 2.5, 6), (0, -3.2, 6)):
        svg.path(rrect_d(x + (cx - w / 2) * s, y + (cy - 2.8) * s, w * s, 5.6 * s, 0.6 * s), fill=WOOD,
                 stroke=INK, stroke_width=0.6)
        svg.line(x + (cx - w / 2 + 0.6) * s, y + cy * s, x + (cx + w / 2 - 0.6) * s, y + cy * s, stroke=WOOD_DARK,
                 stroke_width=0.5)
    food(svg, 1, x - 3 * s, y - 4.6 * s, 4 * s, ow=0.35)


def counter_icon(svg, x, y, s):
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 6 * s), f(y - 0.5 * s), f(x + 6 * s), f(x + 6 * s), f(y + 5 * s),
                                      f(x - 6 * s)), fill=WOOD, stroke=INK, stroke_width=0.6)
    svg.rect(x - 6.8 * s, y - 1.6 * s, 13.6 * s, 1.6 * s, rx=0.5 * s, fill=CREAM, stroke=INK, stroke_width=0.5)
    svg.line(x - 5 * s, y + 2.2 * s, x + 5 * s, y + 2.2 * s, stroke=WOOD_DARK, stroke_width=0.5)
    svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(x - 2.6 * s), f(y - 1.6 * s), f(2.6 * s), f(2.6 * s), f(x + 2.6 * s),
                                           f(y - 1.6 * s)), fill=SUN, stroke=INK, stroke_width=0.5)
    svg.circle(x, y - 4.6 * s, 0.7 * s, fill=SUN, stroke=INK, stroke_width=0.4)


def fame_icon(svg, x, y, s):
    heart(svg, x - 0.5 * s, y + 0.8 * s, 0.95 * s, PINK)
    star(svg, x + 4.3 * s, y - 3.6 * s, 2.3 * s, SUN, 0.45)


PART_ICONS = [None, crates_icon, grill_icon, counter_icon, fame_icon]


def vehicle_icon(svg, level, x, y, s):
    """The truck at a vehicle level, wheels on y; level 0 is a handcart."""
    if level == 0:
        svg.ellipse(x, y, 7 * s, 1 * s, fill=INK, opacity=0.25)
        svg.path(rrect_d(x - 6 * s, y - 7 * s, 10 * s, 5 * s, 0.6 * s), fill=WOOD, stroke=INK, stroke_width=0.6)
        svg.line(x + 4 * s, y - 5 * s, x + 8 * s, y - 8 * s, stroke=INK, stroke_width=1.1)
        svg.line(x + 4 * s, y - 5 * s, x + 8 * s, y - 8 * s, stroke=WOOD_DARK, stroke_width=0.5)
        svg.circle(x - 1 * s, y - 1.8 * s, 1.8 * s, fill=INK)
        svg.circle(x - 1 * s, y - 1.8 * s, 0.7 * s, fill=STEEL)
        food(svg, 3, x - 3 * s, y - 8 * s, 4 * s, ow=0.35)
        return
    body = ["#c98a5a", EMBER, EMBER, "#e8503a"][level - 1]
    truck_side(svg, x, y, 16 * s, body, level=level, ow=0.6)
    if level == 1:
        svg.circle(x - 5 * s, y - 7 * s, 0.7 * s, fill=WOOD_DARK)
        svg.circle(x + 1.5 * s, y - 4.5 * s, 0.6 * s, fill=WOOD_DARK)


def draw_upgrade_shadow(svg, i):
    svg.rect(0, 0, 180, 320, fill=INK, opacity=0.3)
    svg.path(rrect_d(90 - 38 + 1, 160 - 32 + 2.5, 76, 63, 4), fill=INK, opacity=0.35)


sprite("sprMainPopUpUpgradeListShadow", "menus", 1, 180, 320, (90, 160),
       ["a dark veil over the whole screen (dimming the journal) with a deeper shadow under the upgrade panel"],
       "drawn at (c, m) before the panel; larger than any view")(draw_upgrade_shadow)


def draw_upgrade_base(svg, i):
    ox, oy = 38, 32
    panel(svg, 0, 0, 76, 63, 4)
    # header with the part's picture
    svg.path(rrect_d(3, 3, 70, 17, 3), fill=PANEL_LIGHT)
    svg.path(rrect_d(ox - 11, 4, 22, 15, 3), fill=PAPER, stroke=INK, stroke_width=0.7)
    if i == 0:
        vehicle_icon(svg, 2, ox, 17.5, 1.0)
    else:
        PART_ICONS[i](svg, ox, 11.5, 0.95)
    for sx in (-1, 1):
        star(svg, ox + sx * 22, 11.5, 2.4, SUN, 0.45)
    # level now -> level next
    inset(svg, 4, oy - 12, 68, 11, 2.5)
    svg.polygon([(ox - 4, oy - 8), (ox + 1, oy - 8), (ox + 1, oy - 10), (ox + 4.5, oy - 6.5), (ox + 1, oy - 3),
                 (ox + 1, oy - 5), (ox - 4, oy - 5)], fill=SUN, stroke=INK, stroke_width=0.5,
                stroke_linejoin="round")
    # cost
    inset(svg, ox - 24, oy + 0.5, 52, 10, 2.5)
    coin(svg, ox + 22.5, oy + 5.5, 3.1)


sprite("sprMainPopUpUpgradeListBase", "menus", 5, 76, 63, (38, 32),
       ["upgrade panel for %s: its picture in the header, an arrow between the two level labels, a sunken "
        "cost field with a coin" % p for p in PART_NAMES],
       "drawn at (c, m), frame = the slot; spans c-38..c+38, m-32..m+31")(draw_upgrade_base)


def icon_upgrade(svg, x, y, sh):
    for dx in (-4, 4):
        arrow_shape(svg, x + dx, y + 0.3, 1.05, "up", WHITE, sh)
    svg.circle(x, y + 0.5, 0.8, fill=WHITE)


sprite("sprMainPopUpUpgradeListBtnUpgrade", "menus", 2, 48, 16, (0, 0),
       ["upgrade: green with two white up arrows", "upgrade, pressed"],
       "drawn at (c-35, m+12); press area is its size")(
    lambda svg, i: button(svg, 0, 0, 48, 16, LEAF, i == 1, icon=icon_upgrade))
sprite("sprMainPopUpUpgradeListBtnReturn", "menus", 2, 16, 16, (0, 0),
       ["return: blue with a white turn-back arrow", "return, pressed"],
       "drawn at (c+19, m+12); press area is its size")(
    lambda svg, i: button(svg, 0, 0, 16, 16, SEA, i == 1, icon=icon_back))


def draw_upgrade_gauge(svg, i):
    if i == 0:
        svg.rect(0.5, 0.5, 4, 4, rx=0.8, fill=PANEL_DARK, stroke=INK, stroke_width=0.5)
        return
    col = LEVEL_COLORS[i]
    svg.rect(0.5, 0.5, 4, 4, rx=0.8, fill=col, stroke=INK, stroke_width=0.6)
    svg.line(1.3, 1.4, 3.4, 1.4, stroke=lighter(col, 0.55), stroke_width=0.6)


sprite("sprMainPopUpUpgradeGauge", "menus", 5, 5, 5, (0, 0),
       ["an empty cell", "level 1 cell, green", "level 2 cell, yellow", "level 3 cell, red", "level 4 cell, purple"],
       "cell i of a slot's gauge is frame i+1 at (x + 5i, y)")(draw_upgrade_gauge)


def icon_small_up(svg, x, y, sh):
    arrow_shape(svg, x - 5, y + 0.4, 0.85, "up", WHITE, sh)
    svg.polygon(star_pts(x + 1, y + 0.4, 2.2, 1.0), fill=SUN, stroke=sh, stroke_width=0.5)
    arrow_shape(svg, x + 7, y + 0.4, 0.85, "up", WHITE, sh)


def slim_button(svg, w, pressed, base=EMBER):
    h = 9
    dy = button(svg, 0, 0, w, h, base, pressed, r=2.5)
    icon_small_up(svg, w / 2, 4 + dy, darker(base, 0.5))


sprite("sprMainPopUpUpgradeBtnSmall", "menus", 2, 38, 9, (0, 0),
       ["part upgrade button: orange, two up arrows around a star", "pressed"],
       "drawn at the part anchors (c-39, m+9), (c+1, m+9), (c-39, m+34), (c+1, m+34)")(
    lambda svg, i: slim_button(svg, 38, i == 1))
sprite("sprMainPopUpUpgradeBtnMedium", "menus", 2, 58, 9, (0, 0),
       ["vehicle upgrade button: orange, two up arrows around a star", "pressed"],
       "drawn at (c-19, m-18)")(lambda svg, i: slim_button(svg, 58, i == 1))


def draw_vehicle_icon(svg, i):
    svg.path(rrect_d(0.5, 0.5, 17, 17, 3), fill=PAPER, stroke=INK, stroke_width=0.8)
    vehicle_icon(svg, i, 9, 14.5, 1.0)


sprite("sprMainPopUpUpgradeIconVehicle", "menus", 5, 18, 18, (0, 0),
       ["level 0, a handcart", "level 1, a small rusty van", "level 2, the orange food truck",
        "level 3, the truck with a star on its roof", "level 4, a red truck with gold trim and a star"],
       "drawn at (c-38, m-27), frame = the vehicle level")(draw_vehicle_icon)


def draw_vehicle_level(svg, i):
    svg.path(rrect_d(0, 0, 22, 8, 3), fill=PANEL_DARK, stroke=INK, stroke_width=0.6)
    # Frames 5 to 9 are the bare pill, for the level written in Korean over it.
    if i < 5:
        word(svg, "LV." + str(i), 11, 1.6, 0.95, LEVEL_COLORS[i], 0.8, align="center")


sprite("sprMainPopUpUpgradeTextVehicleLevel", "menus", 10, 22, 8, (0, 0),
       ["\"LV.%d\" on a dark pill, in %s" % (k, c) for k, c in
        enumerate(["white", "green", "yellow", "red", "purple"])] + ["the bare pill"] * 5,
       "drawn at (c+18, m-26), frame = the vehicle level (in Korean 5 + the level, with the level "
       "written over it); colours follow the level colours")(draw_vehicle_level)


def draw_part_icon(svg, i):
    svg.path(rrect_d(0.5, 0.5, 15, 14, 2.5), fill=PAPER, stroke=INK, stroke_width=0.8)
    PART_ICONS[i + 1](svg, 8, 7.6, 0.9)


sprite("sprMainPopUpUpgradeIconUpgrade", "menus", 4, 16, 15, (0, 0),
       ["storage: stacked crates", "grill: a grill over flames", "counter: a counter with a service bell",
        "reputation: a heart and a star"],
       "drawn at (c-39, m-6), (c+1, m-6), (c-39, m+19), (c+1, m+19); frames 0..3 are slots 1..4")(draw_part_icon)



# ----------------------------------------------------------------------------------------------
# City licence panel

def draw_unlock_panel(svg, i):
    ox, oy = 46, 24
    panel(svg, 0, 0, 92, 56, 4)
    # a gold ribbon behind the town badge: this is a trading licence
    svg.polygon([(ox - 36, oy + 8), (ox - 38, oy + 16), (ox - 33, oy + 13), (ox - 30, oy + 17), (ox - 29, oy + 9)],
                fill=GRILL_RED, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.polygon([(ox - 22, oy + 8), (ox - 20, oy + 16), (ox - 25, oy + 13), (ox - 28, oy + 17), (ox - 29, oy + 9)],
                fill=GRILL_RED, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.circle(ox - 29, oy, 11.2, fill=GOLD, stroke=INK, stroke_width=0.8)
    for a in range(16):
        ang = math.radians(a * 22.5)
        svg.circle(ox - 29 + 10.6 * math.cos(ang), oy + 10.6 * math.sin(ang), 1.1, fill=GOLD, stroke=INK,
                   stroke_width=0.4)
    svg.circle(ox - 29, oy, 10.2, fill=GOLD)
    svg.line(ox - 14, oy - 1.5, ox + 40, oy - 1.5, stroke=PANEL_LIGHT, stroke_width=0.6)
    inset(svg, ox - 12, oy + 0.5, 48, 10.5, 2.5)
    coin(svg, ox + 30.5, oy + 5.7, 3.1)


sprite("sprMainPopUpUnlock", "menus", 1, 92, 56, (46, 24),
       ["dark panel: a gold seal with red ribbons where the town badge goes (c-29, m), a rule under the "
        "name, a sunken price field with a coin"],
       "drawn at (c, m); spans c-46..c+46, m-24..m+32")(draw_unlock_panel)


def icon_buy_licence(svg, x, y, sh):
    scroll_icon(svg, x - 7, y + 0.3, 1.1)
    key_icon(svg, x + 2, y + 0.4, 0.8, WHITE)
    coin(svg, x + 11, y + 1, 3.2)


sprite("sprMainPopUpUnlockBtnLong", "menus", 2, 68, 16, (68, 0),
       ["buy the licence: yellow with a licence scroll, a key and a coin", "pressed"],
       "drawn at (c+26, m+12): the origin is its top right corner; press area c-42..c+26, m+12..m+28")(
    lambda svg, i: button(svg, 0, 0, 68, 16, SUN, i == 1, icon=icon_buy_licence))
sprite("sprMainPopUpUnlockBtnShort", "menus", 2, 16, 16, (0, 0),
       ["cancel: red with a white cross", "pressed"],
       "drawn at (c+26, m+12); press area c+26..c+42, m+12..m+28")(
    lambda svg, i: button(svg, 0, 0, 16, 16, GRILL_RED, i == 1,
                          icon=lambda s, x, y, sh: cross_mark(s, x, y + 0.3, 0.95, WHITE, sh, 1.8)))


# ----------------------------------------------------------------------------------------------
# ID card

def draw_id_card(svg, i):
    ox, oy = 50, 48
    svg.path(rrect_d(0.5, 1.5, 100, 112, 5), fill=INK, opacity=0.3)
    svg.path(rrect_d(0, 0, 100, 112, 5), fill=PAPER_EDGE)
    svg.path(rrect_d(1, 1, 98, 110, 4), fill=PAPER)
    svg.path("M5 1.5H95", stroke=WHITE, stroke_width=1, stroke_linecap="round")
    # header band with the truck's emblem
    svg.path("M1 5A4 4 0 0 1 5 1H95A4 4 0 0 1 99 5V14H1Z", fill=SEA)
    svg.line(1, 14.3, 99, 14.3, stroke=darker(SEA, 0.35), stroke_width=0.8)
    svg.line(5, 2.6, 95, 2.6, stroke=lighter(SEA, 0.4), stroke_width=0.8)
    truck_side(svg, 14, 12.5, 12, EMBER, ow=0.5)
    for j, w in enumerate((40, 28)):
        svg.line(28, 5.5 + j * 4, 28 + w, 5.5 + j * 4, stroke=lighter(SEA, 0.45), stroke_width=1.4)
    star(svg, 90, 7.5, 3.3, SUN, 0.5)
    # the photo: the place as backdrop, a floor under the portrait
    svg.rect(ox - 12, oy - 35, 54, 54, rx=2, fill=PAPER_EDGE)
    svg.rect(ox - 11, oy + 6, 52, 12, fill="#d9c49a")
    svg.line(ox - 11, oy + 6.3, ox + 41, oy + 6.3, stroke="#b79f72", stroke_width=0.6)
    # left column: fields and the mentor's stamp
    for j in range(4):
        y = oy - 28 + j * 8
        svg.line(ox - 45, y, ox - 35 + (j % 2) * 3, y, stroke="#c9b58a", stroke_width=0.9)
        svg.line(ox - 45, y + 3, ox - 16, y + 3, stroke=PAPER_EDGE, stroke_width=0.6)
    svg.circle(ox - 30, oy + 8, 8.5, fill="none", stroke=GRILL_RED, stroke_width=0.9, opacity=0.8)
    svg.circle(ox - 30, oy + 8, 6.6, fill="none", stroke=GRILL_RED, stroke_width=0.5, opacity=0.8)
    svg.group(None, opacity=0.8)
    chef_hat(svg, ox - 30, oy + 8.5, 0.55)
    svg.end()
    # the name strip
    svg.rect(ox - 46, oy + 19.5, 92, 12, rx=2.5, fill=PANEL)
    svg.line(ox - 43, oy + 20.3, ox + 43, oy + 20.3, stroke=PANEL_LIGHT, stroke_width=0.8)
    for x in (ox - 41, ox + 41):
        svg.circle(x, oy + 25.5, 1.3, fill=SUN, stroke=INK, stroke_width=0.4)
    # barcode along the bottom
    rnd = random.Random(5)
    x = ox - 44
    while x < ox + 44:
        w = rnd.choice((0.5, 0.5, 1.0))
        svg.rect(x, oy + 35, w, 5, fill=INK, opacity=0.6)
        x += w + rnd.choice((0.5, 1.0))


sprite("sprMainPopUpIDCard", "menus", 1, 100, 112, (50, 48),
       ["a paper driver's card: blue header with the truck and a star, a photo frame at the right "
        "(the place picture and the portrait go in it), ruled fields and the mentor's red chef-hat stamp at "
        "the left, a dark strip for the name, a barcode"],
       "drawn at (W/2, H/2); spans c-50..c+50, m-48..m+64")(draw_id_card)

sprite("sprMainPopUpIDCardBtn", "menus", 2, 84, 16, (42, 0),
       ["close: red with a white cross", "pressed"],
       "drawn at (c, m+45): the origin is its top centre; press area c-42..c+42")(
    lambda svg, i: button(svg, 0, 0, 84, 16, GRILL_RED, i == 1, icon=icon_close))


def bust(svg, x, y, female, s=1.0):
    """Head and shoulders of the player, bottom centre at (x, y)."""
    def P(px, py):
        return (x + px * s, y + py * s)
    shirt = SEA if not female else PINK
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(P(-13, 0)[0]), f(P(0, 0)[1]), f(P(-13, -9)[0]), f(P(0, -10)[1]), f(P(-6, -11)[0]), f(P(0, -11.5)[1]),
        f(P(0, 0)[0]), f(P(0, -11.5)[1]), f(P(6, 0)[0]), f(P(0, -11.5)[1]), f(P(13, 0)[0]), f(P(0, -10)[1]),
        f(P(13, 0)[0]), f(P(0, 0)[1])), fill=shirt, stroke=INK, stroke_width=0.8)
    svg.path("M%s %sL%s %sL%s %sZ" % (f(P(-3.5, 0)[0]), f(P(0, -11)[1]), f(P(0, 0)[0]), f(P(0, -6.5)[1]),
                                     f(P(3.5, 0)[0]), f(P(0, -11)[1])), fill=WHITE, stroke=INK, stroke_width=0.6)
    svg.path(rrect_d(P(-4, 0)[0], P(0, -6)[1], 8 * s, 6 * s, 1 * s), fill=PAPER, stroke=INK, stroke_width=0.6)
    svg.rect(P(-2.2, 0)[0], P(0, -14)[1], 4.4 * s, 4 * s, fill=darker(SKIN, 0.1))
    hx, hy = P(0, -19.5)
    hair = WOOD_DARK
    if female:
        svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            f(hx - 7.2 * s), f(hy + 7 * s), f(hx - 8.5 * s), f(hy - 4 * s), f(hx - 5 * s), f(hy - 8.2 * s),
            f(hx), f(hy - 8.2 * s), f(hx + 5 * s), f(hy - 8.2 * s), f(hx + 8.5 * s), f(hy - 4 * s), f(hx + 7.2 * s),
            f(hy + 7 * s)), fill=hair, stroke=INK, stroke_width=0.8)
    svg.circle(hx, hy, 6.3 * s, fill=SKIN, stroke=INK, stroke_width=0.8)
    for ex in (-2.3, 2.3):
        svg.circle(hx + ex * s, hy + 0.3 * s, 0.75 * s, fill=INK)
    svg.circle(hx - 3.7 * s, hy + 2.2 * s, 1.1 * s, fill=PINK, opacity=0.7)
    svg.circle(hx + 3.7 * s, hy + 2.2 * s, 1.1 * s, fill=PINK, opacity=0.7)
    svg.path("M%s %sQ%s %s %s %s" % (f(hx - 1.5 * s), f(hy + 3 * s), f(hx), f(hy + 4.3 * s), f(hx + 1.5 * s),
                                     f(hy + 3 * s)), fill="none", stroke=INK, stroke_width=0.6,
             stroke_linecap="round")
    if female:
        svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            f(hx - 6.6 * s), f(hy - 0.5 * s), f(hx - 6.6 * s), f(hy - 6.5 * s), f(hx + 6.6 * s), f(hy - 7.5 * s),
            f(hx + 6.6 * s), f(hy - 0.8 * s), f(hx + 4 * s), f(hy - 3.5 * s), f(hx), f(hy - 3.2 * s), f(hx - 2 * s),
            f(hy - 4.5 * s), f(hx - 3.5 * s), f(hy - 2.5 * s), f(hx - 5.5 * s), f(hy - 2 * s), f(hx - 6.6 * s),
            f(hy - 0.5 * s)), fill=hair, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
        bx, by = hx + 4.6 * s, hy - 5.4 * s
        svg.polygon([(bx, by), (bx - 2.4 * s, by - 1.8 * s), (bx - 2.4 * s, by + 1.6 * s)], fill=PINK, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round")
        svg.polygon([(bx, by), (bx + 2.4 * s, by - 1.8 * s), (bx + 2.4 * s, by + 1.6 * s)], fill=PINK, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round")
        svg.circle(bx, by, 0.8 * s, fill=lighter(PINK, 0.3), stroke=INK, stroke_width=0.4)
    else:
        svg.path("M%s %sC%s %s %s %s %s %sZ" % (f(hx - 6.6 * s), f(hy - 1.5 * s), f(hx - 6.4 * s),
                                               f(hy - 8.8 * s), f(hx + 6.4 * s), f(hy - 8.8 * s), f(hx + 6.6 * s),
                                               f(hy - 1.5 * s)), fill=SEA, stroke=INK, stroke_width=0.7)
        svg.path("M%s %sH%sA%s %s 0 0 1 %s %sH%sZ" % (f(hx - 6.9 * s), f(hy - 2.6 * s), f(hx + 9.4 * s),
                                                    f(1 * s), f(1 * s), f(hx + 9.4 * s), f(hy - 0.9 * s),
                                                    f(hx - 6.9 * s)), fill=darker(SEA, 0.2), stroke=INK,
                 stroke_width=0.6)
        svg.circle(hx, hy - 8.2 * s, 0.9 * s, fill=SUN, stroke=INK, stroke_width=0.4)
        svg.path("M%s %sq%s %s %s %s" % (f(hx - 6.4 * s), f(hy - 1 * s), f(0.3 * s), f(2 * s), f(1.6 * s),
                                         f(2.4 * s)), fill="none", stroke=hair, stroke_width=1.3)


sprite("sprMainPopUpIDCardPortrait", "menus", 2, 30, 30, (15, 30),
       ["the young man: blue cap, blue shirt, cook's apron", "the young woman: brown hair with a pink bow, pink "
        "shirt, cook's apron"],
       "drawn at (c+9, m+18): the origin is the bottom centre, the bust stands on the photo's floor")(
    lambda svg, i: bust(svg, 15, 29.6, i == 1, 1.02))


def draw_gender(svg, i):
    col = SEA if i == 0 else PINK
    svg.circle(4.5, 4.5, 4, fill=col, stroke=INK, stroke_width=0.7)
    if i == 0:
        svg.circle(3.8, 5.2, 1.7, fill="none", stroke=WHITE, stroke_width=0.8)
        svg.polyline([(5, 4), (6.6, 2.4)], stroke=WHITE, stroke_width=0.8)
        svg.polyline([(5.1, 2.3), (6.7, 2.3), (6.7, 3.9)], stroke=WHITE, stroke_width=0.8)
    else:
        svg.circle(4.5, 3.7, 1.7, fill="none", stroke=WHITE, stroke_width=0.8)
        svg.line(4.5, 5.4, 4.5, 7.5, stroke=WHITE, stroke_width=0.8)
        svg.line(3.5, 6.6, 5.5, 6.6, stroke=WHITE, stroke_width=0.8)


sprite("sprMainPopUpIDCardGender", "menus", 2, 9, 9, (0, 9),
       ["blue disc with the male sign", "pink disc with the female sign"],
       "drawn at (c+13, m+18): the origin is the bottom left, the mark sits in the photo's lower right "
       "corner")(draw_gender)


def draw_place(svg, i):
    sky = svg.linear([(0, "#8ed1f0"), (1, "#d6f0fb")], 0, 0, 0, 26)
    svg.rect(0, 0, 52, 40, fill=sky)
    svg.circle(41, 9, 4.5, fill=SUN)
    svg.circle(41, 9, 6.5, fill=SUN, opacity=0.3)
    cloud(svg, 12, 9, 0.55, WHITE, 0.5)
    svg.path("M0 26C10 19 20 21 28 25C36 20 46 19 52 23V40H0Z", fill="#9fcf72")
    svg.path("M0 30C12 26 30 27 52 30V40H0Z", fill=GRASS_DARK)
    for x, h, col, roof in ((6, 10, "#fbeed2", "#c2502e"), (16, 14, "#f0d9b0", WOOD), (30, 12, "#fbeed2", PLUM),
                            (41, 9, "#efe4d2", "#c2502e")):
        svg.rect(x, 30 - h, 8, h, fill=col, stroke=INK, stroke_width=0.5)
        svg.polygon([(x - 1, 30 - h), (x + 4, 30 - h - 4), (x + 9, 30 - h)], fill=roof, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round")
        svg.rect(x + 2.5, 30 - h + 3, 3, 2.5, fill=SKY, stroke=INK, stroke_width=0.3)
    svg.rect(0, 30, 52, 10, fill="#cbb48a")
    svg.rect(0, 0, 52, 40, fill="none", stroke=INK, stroke_width=1)


sprite("sprMainPopUpIDCardPlace", "menus", 1, 52, 40, (26, 20),
       ["the photo's backdrop: a sunny little street of four houses under a blue sky"],
       "drawn at (c+15, m-14), centred; fills the photo frame c-11..c+41, m-34..m+6")(draw_place)


# ----------------------------------------------------------------------------------------------
# Inventory

def weight_icon(svg, x, y, s=1.0):
    svg.path("M%s %sA%s %s 0 1 1 %s %s" % (f(x - 1.6 * s), f(y - 2.8 * s), f(1.8 * s), f(1.8 * s),
                                            f(x + 1.6 * s), f(y - 2.8 * s)), fill="none", stroke=INK,
             stroke_width=1.6 * s)
    svg.path("M%s %sA%s %s 0 1 1 %s %s" % (f(x - 1.6 * s), f(y - 2.8 * s), f(1.8 * s), f(1.8 * s),
                                            f(x + 1.6 * s), f(y - 2.8 * s)), fill="none", stroke=STEEL,
             stroke_width=0.7 * s)
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 2.6 * s), f(y - 2.6 * s), f(x + 2.6 * s), f(x + 4 * s),
                                      f(y + 3 * s), f(x - 4 * s)), fill=STEEL, stroke=INK, stroke_width=0.6,
             stroke_linejoin="round")
    svg.line(x - 2.6 * s, y - 1.5 * s, x + 0.4 * s, y - 1.5 * s, stroke=lighter(STEEL, 0.5), stroke_width=0.5)


def draw_inventory(svg, i):
    ox, oy = 44, 68
    panel(svg, 0, 0, 88, 152, 4, fill=WOOD, edge=WOOD_DARK, hi=lighter(WOOD, 0.35))
    for y in range(20, 148, 8):
        svg.line(3, y, 85, y, stroke=darker(WOOD, 0.12), stroke_width=0.5)
    # header: the weight limit
    inset(svg, ox - 40, oy - 66, 80, 14, 3, fill=PANEL_DARK)
    icon_crate_small(svg, ox - 30, oy - 59, 1.1)
    weight_icon(svg, ox + 23, oy - 58.5, 0.9)
    for row in range(3):
        for col in range(3):
            k = row * 3 + col
            cx = ox + 25 * (col - 1)
            ny = oy + 8 + 37 * (row - 1)
            svg.path(rrect_d(cx - 11.5, ny - 22, 23, 31, 3), fill=darker(WOOD, 0.45))
            svg.path(rrect_d(cx - 11.5, ny - 22, 23, 30, 3), fill=PAPER)
            svg.path(rrect_d(cx - 10, ny - 0.5, 20, 8, 2), fill=PANEL)
            food(svg, k, cx, ny - 11, 15, ow=0.8)


sprite("sprMainPopUpInventory", "menus", 1, 88, 152, (44, 68),
       ["a wooden crate panel: a dark header with a crate and a weight (the limit goes between), then "
        "nine paper cells in rows of three, meat, paprika, sausage / mushroom, onion, potato / cheese, "
        "salmon, shrimp, each with a dark strip for its count"],
       "drawn at (c, m); spans c-44..c+44, m-68..m+84")(draw_inventory)

sprite("sprMainPopUpInventoryBtn", "menus", 2, 82, 16, (41, 0),
       ["close: red with a white cross", "pressed"],
       "drawn at (c, m+64), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 82, 16, GRILL_RED, i == 1, icon=icon_close))



# ----------------------------------------------------------------------------------------------
# Journal: achievements, upgrades and reputation tabs

JOURNAL_COVER = "#8a4a5c"
TROPHY_COLS = [None, BRONZE, SILVER, GOLD]


def draw_journal(svg, i):
    panel(svg, 0, 0, 92, 114, 5, fill=JOURNAL_COVER)
    svg.path(rrect_d(2.5, 2.5, 87, 109, 3.5), fill="none", stroke=lighter(JOURNAL_COVER, 0.35),
             stroke_width=0.5, stroke_dasharray="1.5 1.2")
    for x, y in ((4, 4), (88, 4), (4, 110), (88, 110)):
        svg.circle(x, y, 1.1, fill=GOLD, stroke=INK, stroke_width=0.4)


sprite("sprMainPopUpJournal", "menus", 1, 92, 114, (46, 50),
       ["the journal's cover: a rose-brown leather panel with stitching and gold studs; the tab buttons, the "
        "tab page and the close button lie on it"],
       "drawn at (c, m); spans c-46..c+46, m-50..m+64")(draw_journal)

sprite("sprMainPopUpJournalBtn", "menus", 2, 84, 16, (42, 0),
       ["close: red with a white cross", "pressed"],
       "drawn at (c, m+45), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 84, 16, GRILL_RED, i == 1, icon=icon_close))


def tab_icon(svg, k, x, y, tone):
    if k == 0:
        trophy(svg, x, y, 0.8, tone(GOLD), 0.5)
    elif k == 1:
        svg.group(None)
        truck_side(svg, x - 1.5, y + 4, 10, tone(EMBER), ow=0.5)
        svg.end()
        arrow_shape(svg, x + 5, y - 1.5, 0.75, "up", tone(LEAF), INK)
    else:
        heart(svg, x - 0.6, y + 0.8, 0.85, tone(PINK))
        star(svg, x + 3.6, y - 2.6, 2, tone(SUN), 0.4)


def draw_journal_tabs(svg, i):
    for k in range(3):
        x = k * 28
        sel = k == i
        fill = PAPER if sel else "#b89aa4"
        if sel:
            svg.path("M%s 14V3A2.5 2.5 0 0 1 %s 0.5H%sA2.5 2.5 0 0 1 %s 3V14Z" % (
                f(x + 0.5), f(x + 3), f(x + 25), f(x + 27.5)), fill=fill, stroke=INK, stroke_width=0.8)
            svg.line(x + 1, 14, x + 27, 14, stroke=PAPER, stroke_width=1.4, stroke_linecap="butt")
            tab_icon(svg, k, x + 14, 7, lambda c: c)
        else:
            svg.path("M%s 14V5A2.5 2.5 0 0 1 %s 2.5H%sA2.5 2.5 0 0 1 %s 5V14Z" % (
                f(x + 1), f(x + 3.5), f(x + 24.5), f(x + 27)), fill=fill, stroke=INK, stroke_width=0.7)
            tab_icon(svg, k, x + 14, 8.4, lambda c: desat(c, 0.55, 0.1))


sprite("sprMainPopUpJournalTabBtn", "menus", 3, 84, 14, (42, 0),
       ["three tabs, the trophy tab raised and joined to the page", "the upgrade tab (truck and arrow) raised",
        "the reputation tab (heart and star) raised"],
       "drawn at (c, m-45), frame = the current tab; tab i covers c-42+28i..c-14+28i")(draw_journal_tabs)


def draw_journal_page(svg, i):
    px = 42  # page x of the journal's centre line c
    svg.path(rrect_d(0.5, 0, 83, 74.5, 2.5), fill=PAPER, stroke=INK, stroke_width=0.8)
    svg.line(1, 0.6, 83, 0.6, stroke=PAPER, stroke_width=1.2, stroke_linecap="butt")
    if i == 0:
        svg.rect(1.5, 1, 81, 6.5, fill="#f1e4c4")
        svg.line(1.5, 7.5, 82.5, 7.5, stroke=PAPER_EDGE, stroke_width=0.6)
        for k in range(1, 4):
            y = 6 + 16 * k + 0.5
            svg.line(3, y, px + 28, y, stroke=PAPER_EDGE, stroke_width=0.5, stroke_dasharray="1.2 1")
        track(svg, px + 31, 19, 46)
    elif i == 1:
        svg.path(rrect_d(2, 2, 80, 19.5, 2.5), fill="#f1e4c4", stroke=PAPER_EDGE, stroke_width=0.6)
        for row in range(2):
            for col in range(2):
                x0 = px - 40.5 + col * 40
                y0 = 23 + row * 25
                svg.path(rrect_d(x0, y0, 39, 24, 2.5), fill="#f1e4c4", stroke=PAPER_EDGE, stroke_width=0.6)
                gx = px - 22 + col * 40
                for j in range(4):
                    svg.rect(gx + 5 * j + 0.5, y0 + 10.5, 4, 4, rx=0.8, fill="#d9c9a6")
    else:
        svg.path(rrect_d(2, 2, 80, 10, 2.5), fill="#f1e4c4", stroke=PAPER_EDGE, stroke_width=0.6)
        for k in range(1, 3):
            y = 14 + 20 * k - 0.5
            svg.line(3, y, px + 28, y, stroke=PAPER_EDGE, stroke_width=0.5, stroke_dasharray="1.2 1")
        track(svg, px + 31, 22, 42)


def track(svg, x, y, h):
    svg.path(rrect_d(x + 2, y, 5, h, 2.5), fill="#d9c9a6")
    svg.line(x + 4.5, y + 2, x + 4.5, y + h - 2, stroke=PAPER_EDGE, stroke_width=0.8)


sprite("sprMainPopUpJournalTab", "menus", 3, 84, 75, (42, 0),
       ["achievements page: a shelf for the ten small trophies, four ruled rows, a scroll track at the right",
        "upgrades page: a box for the vehicle row and four boxes for the parts, each with four empty "
        "gauge sockets", "reputation page: a shelf for the nine gems, three ruled rows, a scroll track"],
       "drawn at (c, m-30), frame = the current tab; spans c-42..c+42, m-30..m+45")(draw_journal_page)


def draw_slide_btn(svg, i):
    down = i % 2 == 1
    dy = button(svg, 0, 0, 9, 9, PLUM, i >= 2, r=2)
    if down:
        svg.polygon([(2.3, 3 + dy), (6.7, 3 + dy), (4.5, 5.8 + dy)], fill=WHITE, stroke_linejoin="round")
    else:
        svg.polygon([(2.3, 5.6 + dy), (6.7, 5.6 + dy), (4.5, 2.8 + dy)], fill=WHITE, stroke_linejoin="round")


sprite("sprMainPopUpJournalBtnSlide", "menus", 4, 9, 9, (0, 0),
       ["up arrow", "down arrow", "up arrow, pressed", "down arrow, pressed"],
       "up at (c+31, m-20) and down at (c+31, m+35) on the achievements tab; (c+31, m-17) and (c+31, m+34) "
       "on the reputation tab")(draw_slide_btn)


def knob(svg, h):
    svg.path(rrect_d(1, 0.5, 7, h - 1, 2.5), fill=SUN, stroke=INK, stroke_width=0.8)
    svg.line(2.8, 1.6, 6.2, 1.6, stroke=lighter(SUN, 0.5), stroke_width=0.7)
    for j in (-1.6, 0, 1.6):
        svg.line(3, h / 2 + j, 6, h / 2 + j, stroke="#c9961a", stroke_width=0.6)


sprite("sprMainPopUpAchievementSlideBar", "menus", 1, 9, 16, (0, 0),
       ["the achievements scroll knob: a yellow grip"],
       "drawn at (c+31, m-11 + 5 x position)")(lambda svg, i: knob(svg, 16))
sprite("sprMainPopUpReputationSlideBar", "menus", 1, 9, 12, (0, 0),
       ["the reputation scroll knob: a yellow grip"],
       "drawn at (c+31, m-8 + 5 x position)")(lambda svg, i: knob(svg, 12))


def trophy_slot(svg, i, x, y, s):
    if i == 0:
        svg.group(None, opacity=0.45)
        trophy(svg, x, y, s, "#d9c9a6", 0.45)
        svg.end()
    else:
        trophy(svg, x, y, s, TROPHY_COLS[i], 0.5 if s < 0.8 else 0.6)


sprite("sprMainPopUpAchievementIconTrophySmall", "menus", 4, 7, 6, (0, 2),
       ["no trophy yet: a faint cup", "bronze cup", "silver cup", "gold cup"],
       "drawn at (c-40 + 8i, m-28), frame = the achievement's stage")(
    lambda svg, i: trophy_slot(svg, i, 3.5, 2.6, 0.55))
sprite("sprMainPopUpAchievementIconTrophyMedium", "menus", 4, 12, 13, (0, 6),
       ["no trophy yet: a faint cup", "bronze cup", "silver cup", "gold cup"],
       "drawn at (c-38, m-18 + 16k); the origin is the middle of its left edge, level with the two text "
       "lines")(lambda svg, i: trophy_slot(svg, i, 6, 6.2, 1.05))

sprite("sprMainPopUpReputationIconMapMarker", "menus", 9, 14, 14, (0, 0),
       ["small badge of " + s for s in CITY_SHOWS],
       "drawn at (c-38, m-15 + 20k), frame = the city; locked towns are shown the same")(
    lambda svg, i: city_badge(svg, i, 7, 6.8, 6.2))


def draw_city_name(svg, i):
    word(svg, CITY_NAMES[i], 0.6, 1.3, 1.07, INK, 0.85)


sprite("sprMainPopUpReputationStringDestination", "menus", 9, 52, 8, (0, 0),
       ["the name \"%s\" in ink capitals" % n for n in CITY_NAMES],
       "drawn at (c-22, m-15 + 20k), frame = the city")(draw_city_name)


def draw_gauge_base(svg, i):
    ring = CITY_RING[i]
    svg.path(rrect_d(0, 0, 50, 6, 2), fill=ring)
    svg.path(rrect_d(0.9, 0.9, 48.2, 4.2, 1.4), fill=PANEL_DARK)
    svg.line(2, 5.3, 48, 5.3, stroke=lighter(ring, 0.35), stroke_width=0.4)


sprite("sprMainPopUpReputationGaugeBase", "menus", 9, 50, 6, (0, 0),
       ["a dark gauge track rimmed in the colour of " + n.title() for n in CITY_NAMES],
       "drawn at (c-20, m-5 + 20k); the narrow gauge is drawn 1 unit inside it")(draw_gauge_base)


def draw_gauge_bar(svg, i):
    col = "#ffb02e"
    svg.rect(0, 0, 1, 4, fill=col if i == 1 else (darker(col, 0.15) if i == 0 else lighter(col, 0.25)))
    svg.rect(0, 0, 1, 1, fill=lighter(col, 0.55))
    svg.rect(0, 3, 1, 1, fill=darker(col, 0.25))


sprite("sprMainPopUpReputationGaugeBar", "menus", 3, 1, 4, (0, 0),
       ["left end of the reputation bar (a shade darker)", "middle, stretched to the bar's length",
        "right end (a shade lighter)"],
       "drawn by drawReputationGauge: left at (x, y), middle at (x+1, y) stretched by l-1, right at (x+l, y)")(
    draw_gauge_bar)

GEM_COLS = ["#6a5a76", BRONZE, "#d6e6f5", GOLD, "#ff5f8a"]


def draw_gem(svg, i):
    col = GEM_COLS[i]
    pts_ = [(4, 7.4), (0.8, 3.4), (2, 1.2), (6, 1.2), (7.2, 3.4)]
    svg.polygon(pts_, fill=col, stroke=INK, stroke_width=0.6, stroke_linejoin="round")
    svg.polygon([(2, 1.2), (6, 1.2), (5.2, 3.4), (2.8, 3.4)], fill=lighter(col, 0.4))
    svg.polygon([(0.8, 3.4), (7.2, 3.4), (4, 7.4)], fill=darker(col, 0.12))
    svg.polygon([(2.8, 3.4), (5.2, 3.4), (4, 7.4)], fill=col)
    svg.polygon(pts_, fill="none", stroke=INK, stroke_width=0.6, stroke_linejoin="round")
    if i == 4:
        for x, y, r in ((7, 0.9, 1.0), (1, 6.2, 0.7)):
            svg.polygon(star_pts(x, y, r, r * 0.35, 4, -90), fill=WHITE)


sprite("sprMainPopUpReputationGaugeGem", "menus", 5, 8, 8, (0, 0),
       ["a dull dark gem (below 40 reputation)", "bronze gem (40)", "silver gem (60)", "gold gem (80)",
        "a sparkling pink gem (100)"],
       "drawReputationGem: G = 5 stages; city i's gem at (x-40 + 9i, y-27)")(draw_gem)



# ----------------------------------------------------------------------------------------------
# Settings, save and exit panels (paper panels: their texts are black)

def paper_panel(svg, x, y, w, h, r=4):
    panel(svg, x, y, w, h, r, fill=PAPER, edge=PAPER_EDGE, hi=WHITE)


def draw_setting_panel(svg, i):
    ox, oy = 46, 58
    paper_panel(svg, 0, 0, 92, 134)
    svg.path("M1 5A4 4 0 0 1 5 1H87A4 4 0 0 1 91 5V6H1Z", fill=PLUM)
    for y in (oy - 54, oy - 34):
        svg.path(rrect_d(ox - 43, y, 86, 19, 3), fill="#f1e4c4")
    svg.line(ox - 40, oy + 16, ox + 40, oy + 16, stroke=PAPER_EDGE, stroke_width=0.6, stroke_dasharray="1.2 1")
    svg.line(ox - 40, oy + 52, ox + 40, oy + 52, stroke=PAPER_EDGE, stroke_width=0.6, stroke_dasharray="1.2 1")


sprite("sprMainPopUpSetting", "menus", 1, 92, 134, (46, 58),
       ["a paper panel with a plum top edge, two cream rows for the music and sound gauges, dotted rules above "
        "the flags and above the bottom buttons"],
       "drawn at (c, m); spans c-46..c+46, m-58..m+76")(draw_setting_panel)

register_buttons("sprMainPopUpSettingBtn", "menus", 46, 16, (46, 0),
                 [(LEAF, icon_check, "left: green with a white tick"),
                  (GRILL_RED, icon_close, "right: red with a white cross")],
                 "left drawn at (c, m+57), right at (c+46, m+57): the origin is the top right corner; both close")


def music_note(svg, x, y, s, col=PLUM):
    svg.path("M%s %sV%sL%s %sV%s" % (f(x - 2 * s), f(y + 3 * s), f(y - 4 * s), f(x + 4 * s), f(y - 5.5 * s),
                                     f(y + 1.5 * s)), fill="none", stroke=INK, stroke_width=1.1 * s)
    svg.polygon([(x - 2 * s, y - 4 * s), (x + 4 * s, y - 5.5 * s), (x + 4 * s, y - 3.6 * s), (x - 2 * s, y - 2 * s)],
                fill=INK)
    svg.ellipse(x - 3.4 * s, y + 3.2 * s, 1.9 * s, 1.5 * s, fill=col, stroke=INK, stroke_width=0.6)
    svg.ellipse(x + 2.6 * s, y + 1.7 * s, 1.9 * s, 1.5 * s, fill=col, stroke=INK, stroke_width=0.6)


def speaker(svg, x, y, s, col=PLUM):
    svg.polygon([(x - 5 * s, y - 1.8 * s), (x - 2.6 * s, y - 1.8 * s), (x + 0.8 * s, y - 4.6 * s),
                 (x + 0.8 * s, y + 4.6 * s), (x - 2.6 * s, y + 1.8 * s), (x - 5 * s, y + 1.8 * s)], fill=col,
                stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    for r in (2.4, 4.4):
        svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x + 1.6 * s + r * 0.55 * s), f(y - r * 0.8 * s), f(r * s),
                                                f(r * s), f(x + 1.6 * s + r * 0.55 * s), f(y + r * 0.8 * s)),
                 fill="none", stroke=INK, stroke_width=0.9 * s, stroke_linecap="round")


def draw_volume_icon(svg, i):
    svg.circle(7, 7, 6.3, fill=WHITE, stroke=INK, stroke_width=0.7)
    if i == 0:
        music_note(svg, 7, 7, 0.85)
    else:
        speaker(svg, 6.6, 7, 0.85)


sprite("sprMainPopUpSettingIconVolume", "menus", 2, 14, 14, (0, 0),
       ["music: two plum notes on a white disc", "sound: a plum loudspeaker on a white disc"],
       "frame 0 at (c-40, m-51), frame 1 at (c-40, m-31)")(draw_volume_icon)


def draw_gauge_base_setting(svg, i):
    svg.path(rrect_d(0, 0, 59, 10, 3), fill=PANEL_DARK)
    svg.path("M3 9.5H56", stroke=PANEL_LIGHT, stroke_width=0.8, stroke_linecap="round")
    for j in range(5):
        svg.rect(10 + 8 * j + 0.2, 1.2, 6.6, 7.6, rx=1, fill="#1a141f")


sprite("sprMainPopUpSettingGaugeBase", "menus", 1, 59, 10, (0, 0),
       ["a dark volume track with five empty sockets, 8 units apart from x = 10"],
       "drawn at (c-21, m-49) and (c-21, m-29); the two buttons sit on its ends")(draw_gauge_base_setting)

register_buttons("sprMainPopUpSettingGaugeBtn", "menus", 10, 10, (0, 0),
                 [(PLUM, lambda svg, x, y, sh: icon_minus(svg, x, y, sh), "down: plum with a white -"),
                  (PLUM, lambda svg, x, y, sh: icon_plus(svg, x, y, sh), "up: plum with a white +")],
                 "down at (c-21, m-49) / (c-21, m-29), up at (c+28, m-49) / (c+28, m-29); press area is its size")


def draw_gauge_cell(svg, i):
    svg.rect(0.2, 0.2, 6.6, 7.6, rx=1, fill=SUN, stroke=INK, stroke_width=0.4)
    svg.line(1.2, 1.2, 5.8, 1.2, stroke=lighter(SUN, 0.55), stroke_width=0.7)
    svg.line(1.2, 6.9, 5.8, 6.9, stroke="#d99a1e", stroke_width=0.7)


sprite("sprMainPopUpSettingGaugeCell", "menus", 1, 7, 8, (0, 0),
       ["one lit volume step: a yellow cell"],
       "step i at (c-11 + 8i, m-48) for music and (c-11 + 8i, m-28) for sound")(draw_gauge_cell)


def icon_bird(svg, x, y, sh):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 6), f(y + 2.5), f(x - 2), f(y + 4.5), f(x + 4), f(y + 2.5), f(x + 4.5), f(y - 2.5), f(x + 6),
        f(y - 3), f(x + 6.5), f(y - 4), f(x + 5.2), f(y - 4.2), f(x + 3.5), f(y - 6), f(x + 0.5), f(y - 5),
        f(x + 0.8), f(y - 1.8), f(x - 2.5), f(y - 2), f(x - 4.5), f(y - 4), f(x - 5), f(y - 1.5)),
             fill=WHITE, stroke=sh, stroke_width=0.7, stroke_linejoin="round")
    svg.circle(x + 3.2, y - 3.6, 0.5, fill=sh)


def icon_pad(svg, x, y, sh):
    svg.path(rrect_d(x - 7, y - 3.5, 14, 7, 3.5), fill=WHITE, stroke=sh, stroke_width=0.7)
    svg.line(x - 5, y, x - 2, y, stroke=sh, stroke_width=1)
    svg.line(x - 3.5, y - 1.5, x - 3.5, y + 1.5, stroke=sh, stroke_width=1)
    svg.circle(x + 3, y - 0.8, 0.9, fill=GRILL_RED)
    svg.circle(x + 4.6, y + 0.8, 0.9, fill=SEA)


sprite("sprMainPopUpSettingBtnLong", "menus", 4, 84, 16, (42, 0),
       ["developer's page: sky blue with a white bird", "developer's page, pressed",
        "sign in: green with a white game pad", "sign in, pressed"],
       "drawn centred on c from m-6 (the tutorial also draws frame 2 at (c, m+34))")(
    lambda svg, i: button(svg, 0, 0, 84, 16, "#3fa0e0" if i < 2 else LEAF, i % 2 == 1,
                          icon=icon_bird if i < 2 else icon_pad))


def flag_uk(svg, x, y, w, h):
    svg.rect(x, y, w, h, fill="#1f3f8f")
    for a, b in (((x, y), (x + w, y + h)), ((x + w, y), (x, y + h))):
        svg.line(a[0], a[1], b[0], b[1], stroke=WHITE, stroke_width=4.2, stroke_linecap="butt")
    for a, b in (((x, y), (x + w, y + h)), ((x + w, y), (x, y + h))):
        svg.line(a[0], a[1], b[0], b[1], stroke=GRILL_RED, stroke_width=1.4, stroke_linecap="butt")
    svg.rect(x + w / 2 - 3.5, y, 7, h, fill=WHITE)
    svg.rect(x, y + h / 2 - 3.5, w, 7, fill=WHITE)
    svg.rect(x + w / 2 - 2, y, 4, h, fill=GRILL_RED)
    svg.rect(x, y + h / 2 - 2, w, 4, fill=GRILL_RED)


def flag_kr(svg, x, y, w, h):
    svg.rect(x, y, w, h, fill=WHITE)
    cx, cy, r = x + w / 2, y + h / 2, h * 0.24
    svg.group("rotate(33.7 %s %s)" % (f(cx), f(cy)))
    svg.path("M%s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 0 %s %sZ" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r / 2), f(r / 2), f(cx), f(cy), f(r / 2), f(r / 2),
        f(cx - r), f(cy)), fill="#cd2e3a")
    svg.path("M%s %sA%s %s 0 0 0 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 0 %s %sZ" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r / 2), f(r / 2), f(cx), f(cy), f(r / 2), f(r / 2),
        f(cx - r), f(cy)), fill="#0047a0")
    svg.end()
    # the four trigrams, drawn as short bars
    for ang, breaks in ((-33.7 - 180, (0, 0, 0)), (33.7, (1, 1, 1)), (-33.7, (1, 0, 1)), (33.7 + 180, (0, 1, 0))):
        svg.group("rotate(%s %s %s)" % (f(ang + 90), f(cx), f(cy)))
        for j, br in enumerate(breaks):
            yy = cy - r * 1.55 - j * 1.25
            if br:
                svg.rect(cx - 2.6, yy, 2.1, 0.8, fill=INK)
                svg.rect(cx + 0.5, yy, 2.1, 0.8, fill=INK)
            else:
                svg.rect(cx - 2.6, yy, 5.2, 0.8, fill=INK)
        svg.end()


def draw_language_flag(svg, i):
    (flag_uk if i == 0 else flag_kr)(svg, 0.5, 0.5, 31, 23)
    svg.rect(0.5, 0.5, 31, 23, rx=1.5, fill="none", stroke=INK, stroke_width=1)


sprite("sprMainPopUpSettingIconLanguage", "menus", 2, 32, 24, (16, 0),
       ["English: the Union flag", "Korean: the Taegukgi"],
       "frame 0 at (c-21, m+23), frame 1 at (c+21, m+23); origin top centre, so each covers its press area")(
    draw_language_flag)


def draw_language_outline(svg, i):
    if i == 0:
        svg.path(rrect_d(1.5, 1.5, 33, 25, 2.5), fill="none", stroke=PAPER_EDGE, stroke_width=1)
    else:
        svg.path(rrect_d(0.8, 0.8, 34.4, 26.4, 3), fill="none", stroke=SUN, stroke_width=1.6)
        svg.path(rrect_d(0.2, 0.2, 35.6, 27.6, 3.4), fill="none", stroke=INK, stroke_width=0.5)
        check_mark(svg, 31.5, 24, 0.55, WHITE, INK, 1)
        svg.circle(31.5, 24, 2.6, fill=LEAF, stroke=INK, stroke_width=0.6)
        check_mark(svg, 31.6, 24.1, 0.55, WHITE, None, 0.9)


sprite("sprMainPopUpSettingIconLanguageOutline", "menus", 2, 36, 28, (18, 2),
       ["not selected: a thin tan frame", "selected: a thick yellow frame with a green tick in its corner"],
       "drawn at the flag's position (c-21, m+23) or (c+21, m+23), 2 units around the flag")(draw_language_outline)


def draw_save_panel(svg, i):
    paper_panel(svg, 0, 0, 96, 52)
    svg.path("M1 5A4 4 0 0 1 5 1H91A4 4 0 0 1 95 5V6H1Z", fill=SEA)
    icon_floppy(svg, 9, 16, 0.55)
    if i == 0:
        check_mark(svg, 87, 16, 0.8, LEAF, INK, 1.5)
    else:
        # a failed save must not look like a saved one
        cross_mark(svg, 87, 16, 0.75, GRILL_RED, INK, 1.5)


sprite("sprMainPopUpSave", "menus", 2, 96, 52, (48, 22),
       ["saved: a paper panel with a blue top edge, a little floppy disk at the top left and a green tick "
        "at the top right; the message goes in the middle",
        "not saved: the same panel with a red cross instead of the tick"],
       "drawn at (c, m); spans c-48..c+48, m-22..m+30; frame 1 when the save could not be written")(
    draw_save_panel)

sprite("sprMainPopUpSaveBtn", "menus", 2, 84, 16, (42, 0),
       ["OK: green with a white tick", "pressed"],
       "drawn at (c, m+10), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 84, 16, LEAF, i == 1, icon=icon_check))


def draw_exit_panel(svg, i):
    paper_panel(svg, 0, 0, 116, 62)
    svg.path("M1 5A4 4 0 0 1 5 1H111A4 4 0 0 1 115 5V6H1Z", fill=GRILL_RED)


sprite("sprMainPopUpExit", "menus", 1, 116, 62, (58, 26),
       ["a paper panel with a red top edge; the two lines of the question go on it"],
       "drawn at (c, m); spans c-58..c+58, m-26..m+36")(draw_exit_panel)


def icon_door(svg, x, y, sh):
    svg.path(rrect_d(x - 6, y - 5, 7, 10.5, 0.8), fill=WOOD, stroke=INK, stroke_width=0.7)
    svg.circle(x - 0.8, y + 0.5, 0.6, fill=SUN)
    svg.polyline([(x + 1.5, y + 0.2), (x + 8, y + 0.2)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 5.2, y - 2.6), (x + 8, y + 0.2), (x + 5.2, y + 3)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 1.5, y + 0.2), (x + 8, y + 0.2)], stroke=WHITE, stroke_width=1.4)
    svg.polyline([(x + 5.2, y - 2.6), (x + 8, y + 0.2), (x + 5.2, y + 3)], stroke=WHITE, stroke_width=1.4)


register_buttons("sprMainPopUpExitBtn", "menus", 55, 16, (0, 0),
                 [(GRILL_RED, icon_door, "exit: red with a door and an arrow going out"),
                  (LEAF, icon_back, "cancel: green with a turn-back arrow")],
                 "exit at (c-55, m+16) with frames 0/1, cancel at (c, m+16) with frames 2/3")


# ----------------------------------------------------------------------------------------------
# Quest and reward panels of the main screen

def draw_quest_panel(svg, i):
    ox, oy = 2, 70
    panel(svg, 0, 0, 100, 71, 4, fill=PAPER, edge=PAPER_EDGE, hi=WHITE)
    # dark head strip for the yellow progress counter, with the mentor's hat
    svg.path("M1 5A4 4 0 0 1 5 1H95A4 4 0 0 1 99 5V16H1Z", fill=PANEL)
    svg.line(5, 1.8, 95, 1.8, stroke=PANEL_LIGHT, stroke_width=0.8)
    chef_hat(svg, ox + 8, oy - 62, 0.62)
    svg.path("M%s %sH%s" % (f(ox + 16), f(oy - 60.5), f(ox + 56)), stroke=GOLD, stroke_width=1.2,
             stroke_linecap="round")
    star(svg, ox + 60, oy - 60.5, 2.4, SUN, 0.45)
    # the reward pill
    svg.path(rrect_d(ox + 54, oy - 29.5, 38, 11.5, 3), fill=PANEL)
    coin(svg, ox + 85, oy - 23.7, 3.3)


sprite("sprMainPopUpQuest", "progress", 1, 100, 71, (2, 70),
       ["a paper panel with a dark head strip (the mentor's chef hat, a gold rule; the yellow progress goes "
        "at its right), room for the two lines of the quest, a dark reward pill with a coin; the two "
        "buttons fill its lower edge"],
       "drawn at (x0, y0) = (4, H-72): the origin is near the bottom left; spans x0-2..x0+98, y0-70..y0+1")(
    draw_quest_panel)


def icon_claim(svg, x, y, sh):
    coin(svg, x - 4, y + 0.5, 3.6)
    coin(svg, x + 1, y - 0.5, 3.6)
    check_mark(svg, x + 8.5, y + 0.3, 0.85, WHITE, sh, 1.6)
    for sx, sy in ((-10, -3), (12.5, -3.5)):
        svg.polygon(star_pts(x + sx, y + sy, 1.8, 0.6, 4, -90), fill=WHITE)


register_buttons("sprMainPopUpQuestBtnLong", "progress", 80, 16, (0, 0),
                 [(SEA, icon_check, "not yet done: blue with a white tick (closes the panel)"),
                  (LEAF, icon_check, "accept: green with a white tick"),
                  (SUN, icon_claim, "done, cash in: yellow with coins, a tick and sparkles")],
                 "drawn at (x0, y0-16): frames 0/1 while the quest is short of its target, 4/5 once it "
                 "can be cashed in")
register_buttons("sprMainPopUpQuestBtnShort", "progress", 16, 16, (0, 0),
                 [(GRILL_RED, lambda svg, x, y, sh: cross_mark(svg, x, y + 0.3, 0.95, WHITE, sh, 1.8),
                   "close: red with a white cross"),
                  (GRILL_RED, lambda svg, x, y, sh: cross_mark(svg, x, y + 0.3, 0.95, WHITE, sh, 1.8),
                   "decline: the same red cross")],
                 "drawn at (x0+80, y0-16), frame = its press flag")


def coin_stack(svg, x, y, n, r=5):
    for j in range(n):
        yy = y - j * 2.2
        svg.ellipse(x, yy + 1, r, r * 0.45, fill="#e09a1a", stroke=INK, stroke_width=0.6)
        svg.ellipse(x, yy, r, r * 0.45, fill=COIN, stroke=INK, stroke_width=0.6)
    svg.ellipse(x, y - (n - 1) * 2.2, r * 0.6, r * 0.25, fill="none", stroke="#e09a1a", stroke_width=0.5)


def draw_reward_panel(svg, i):
    cx, cy = 40, 26
    panel(svg, 0, 0, 80, 52, 4)
    rays = svg.radial([(0, SUN, 0.55), (1, SUN, 0)], cx - 18, cy - 8, 17)
    svg.circle(cx - 18, cy - 8, 17, fill=rays)
    coin_stack(svg, cx - 24, cy - 1, 3, 4.6)
    coin_stack(svg, cx - 13, cy + 1, 4, 4.6)
    coin(svg, cx - 19, cy - 15, 4.2)
    for sx, sy, r in ((-31, -17, 2), (-6, -19, 1.6), (-4, -6, 1.3)):
        svg.polygon(star_pts(cx + sx, cy + sy, r, r * 0.35, 4, -90), fill=WHITE)
    inset(svg, cx + 3, cy - 8, 34, 13, 3)


sprite("sprMainPopUpReward", "progress", 1, 80, 52, (40, 26),
       ["dark panel: piles of gold coins in a warm glow at the left, a sunken field for the orange \"+200\" "
        "at the right"],
       "drawn at (cx, cy), centred; spans cx-40..cx+40, cy-26..cy+26")(draw_reward_panel)

sprite("sprMainPopUpRewardBtn", "progress", 2, 64, 16, (32, 0),
       ["OK: green with a white tick", "pressed"],
       "drawn at (cx, cy+6), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 64, 16, LEAF, i == 1, icon=icon_check))


# ----------------------------------------------------------------------------------------------
# Notification banners

BANNER_W, BANNER_H, BANNER_O = 78, 21, (39, 5)


def banner_plate(svg, rim):
    svg.path(rrect_d(0.5, 1.5, 77, 19, 4), fill=INK, opacity=0.3)
    svg.path(rrect_d(0, 0, 77, 19.5, 4), fill=darker(rim, 0.35))
    svg.path(rrect_d(1, 1, 75, 17.5, 3), fill=rim)
    svg.path("M4 1.6H73", stroke=lighter(rim, 0.45), stroke_width=0.8, stroke_linecap="round")
    svg.path(rrect_d(16, 2, 59, 16, 2.5), fill=PAPER)
    svg.circle(9, 10, 6.6, fill=PAPER, stroke=darker(rim, 0.35), stroke_width=0.7)


def draw_alarm_achievement(svg, i):
    banner_plate(svg, GOLD)
    if i == 0:
        svg.group(None, opacity=0.5)
        trophy(svg, 9, 9.6, 0.85, "#d9c9a6", 0.5)
        svg.end()
    else:
        trophy(svg, 9, 9.4, 0.85, TROPHY_COLS[min(i, 3)], 0.55)
    if i == 4:
        for sx in (-1, 1):
            svg.path("M%s %sQ%s %s %s %s" % (f(9 + sx * 5.6), f(13.3), f(9 + sx * 6.8), f(6.8), f(9 + sx * 3.6),
                                             f(3.6)), fill="none", stroke=LEAF, stroke_width=1.3,
                     stroke_linecap="round")
        star(svg, 9, 3.2, 2, SUN, 0.4)


sprite("sprGlobalAlarmAchievement", "progress", 5, BANNER_W, BANNER_H, BANNER_O,
       ["gold-rimmed banner, an empty cup in its badge (a goal not yet earned)", "the same with a bronze cup",
        "with a silver cup", "with a gold cup", "with a gold cup in a green laurel under a star: completed"],
       "drawn at (W/2, row), origin at the plate's horizontal centre, 5 units below its top; the two text lines "
       "(x-21, y-1) and (x+34, y+5) fall on its paper field")(draw_alarm_achievement)


def draw_alarm_warning(svg, i):
    banner_plate(svg, GRILL_RED)
    if i == 0:
        coin(svg, 8.6, 10.4, 4)
    elif i == 1:
        food(svg, 1, 7.6, 10.4, 7, ow=0.5)
        food(svg, 3, 10.8, 12, 6, ow=0.5)
    else:
        truck_side(svg, 8.6, 14.4, 10, EMBER, ow=0.45)
        arrow_shape(svg, 12.4, 6, 0.65, "up", LEAF, INK)
    svg.circle(13.4, 5.2, 2.4, fill=SUN, stroke=INK, stroke_width=0.5)
    svg.line(13.4, 3.9, 13.4, 5.4, stroke=INK, stroke_width=0.8)
    svg.circle(13.4, 6.5, 0.45, fill=INK)


sprite("sprGlobalAlarmWarning", "progress", 3, BANNER_W, BANNER_H, BANNER_O,
       ["red-rimmed banner, a coin with a yellow ! badge: more money needed",
        "paprika and mushroom with the ! badge: more food needed",
        "the truck with an up arrow and the ! badge: upgrade the vehicle first"],
       "drawn at (W/2, row), same frame as the achievement banner")(draw_alarm_warning)


def draw_alarm_highlight(svg, i):
    svg.path(rrect_d(16, 2, 59, 16, 2.5), fill=WHITE)
    svg.circle(9, 10, 6.2, fill=WHITE)


sprite("sprGlobalAlarmHighlight", "progress", 1, BANNER_W, BANNER_H, BANNER_O,
       ["white over the banner's paper field and badge, drawn translucent to brighten them"],
       "drawn at the banner's position, at the opacity the banner asks for")(draw_alarm_highlight)


def draw_alarm_glazier(svg, i):
    for x0, w in ((10, 7), (21, 3), (48, 6), (58, 2.5)):
        svg.polygon([(x0 + 6, 0.8), (x0 + 6 + w, 0.8), (x0 + w, 18.7), (x0, 18.7)], fill=WHITE, opacity=0.75)
    svg.path(rrect_d(0.6, 0.6, 75.8, 18.3, 3.6), fill="none", stroke=WHITE, stroke_width=1.2, opacity=0.9)


sprite("sprGlobalAlarmGlazier", "progress", 1, BANNER_W, BANNER_H, BANNER_O,
       ["the shine: white slanted streaks across the banner and a white rim"],
       "drawn at the banner's position over everything, fading in and out")(draw_alarm_glazier)


# ----------------------------------------------------------------------------------------------
# The house banner shown in the advertising strip

def draw_ad_banner(svg, i):
    sky = svg.linear([(0, "#ffb56b"), (1, "#ff7a6b")], 0, 0, 0, 25)
    svg.rect(0, 0, 160, 25, fill=sky)
    svg.circle(22, 25, 15, fill="#ffd58a", opacity=0.6)
    for x, h in ((48, 9), (56, 13), (66, 7), (118, 11), (128, 6), (138, 14), (150, 9)):
        svg.rect(x, 25 - h, 8, h, fill="#e0706a", opacity=0.6)
    svg.rect(0, 21, 160, 4, fill="#4a3d55")
    for x in range(4, 154, 14):
        svg.rect(x, 22.6, 6, 0.8, fill=SUN)
    truck_side(svg, 22, 22.2, 22, EMBER, ow=0.7)
    word(svg, "SKEWER ROAD", 98, 2.6, 2.0, SUN, 1.6, outline=INK, outline_w=1.4, gap=0.9, align="center")
    skewer_stick(svg, 74, 17.2, 122, 17.2, foods=(0, 1, 3, 2), r=2.5)
    svg.rect(0, 0, 160, 25, fill="none", stroke=INK, stroke_width=0.8)


sprite("sprAdBannerEx", "world_map", 1, 160, 25, (0, 0),
       ["the game's own banner: \"SKEWER ROAD\" in yellow over a sunset street, the truck at the left and a "
        "loaded skewer under the title"],
       "drawn at (0, 0) stretched to 160 x b")(draw_ad_banner)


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


if __name__ == "__main__":
    only = os.environ.get("ONLY")
    if only:
        for sp in SPRITES_LIST:
            if sp.name in only.split(","):
                print(write_sprite(sp))
    else:
        write_all()
