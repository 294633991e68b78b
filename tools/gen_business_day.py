#!/usr/bin/env python3
"""Writes every business-day sprite of Skewer Road as SVG files.

Run from anywhere: python3 tools/gen_business_day.py
It rewrites assets/sprites/business_day/*.svg, the manifest business_day.ini and the
sprite table business_day.md. The output is committed, so the game build never needs
this script. Standard library only.

Geometry notes (view units, y down, W the view width, H its height). The counter sits
along the bottom: nine food boxes 17 apart standing on y = H, the board, bottles and
grills standing on y = H - 39, trash can and packing box above them at y = H - 77.
Behind it the street runs on the 2:1 diagonal (x + 1, y + 0.5): walkers use the lanes
through (W/2, H - 69) and (W/2, H - 81), the queue stands on the line through
(W/2 - 30, H - 108), and the truck's serving side runs parallel just behind the queue.
"""

import math
import os
import random
import re

# The folders, the base palette and the SVG formatting, shared by every generator.
from art_common import (
    f, attrs, ROOT, SPRITES, INK, PAPER, WOOD, WOOD_DARK, STEEL, EMBER, GRILL_RED, LEAF, SKY, SEA,
    SUN, PLUM, PINK, CREAM, GREY, WHITE, NIGHT,
)
OUT_DIR = os.path.join(SPRITES, "business_day")


# A few extra tones, used sparingly.
WOOD_LIGHT = "#c98a5a"
STEEL_DARK = "#5d6577"
STEEL_LIGHT = "#c3cad6"
LEAF_DARK = "#3f7a33"
LEAF_LIGHT = "#8fd16a"
SUN_DARK = "#e0a21f"
EMBER_DARK = "#c9551c"
RED_DARK = "#9c2a20"
SEA_DARK = "#27579c"
SKY_LIGHT = "#c9ecfa"
PLUM_DARK = "#553263"
PLUM_LIGHT = "#a77bb8"
PANEL = "#3d3147"
PANEL_DARK = "#241c2b"
PANEL_LIGHT = "#5a4a66"
CREAM_DARK = "#d9c08a"
PINK_DARK = "#d46f8a"
STONE = "#b8b2a7"
STONE_DARK = "#8c857a"
STONE_LIGHT = "#d8d3c8"
BRICK = "#b5523b"
BRICK_DARK = "#833a2a"
GLASS = "#bfe6f5"
WARM_LIGHT = "#ffe8a8"

SW = 0.9  # outline width of small sprites
SW_BIG = 1.0


# ---------------------------------------------------------------- SVG helpers


def style(fill, stroke, sw, extra):
    kw = {"fill": fill if fill is not None else "none"}
    if stroke:
        kw["stroke"] = stroke
        kw["stroke_width"] = sw
        kw["stroke_linejoin"] = "round"
        kw["stroke_linecap"] = "round"
    kw.update(extra)
    return kw


def rect(x, y, w, h, fill=None, stroke=None, sw=SW, rx=None, **extra):
    kw = {"x": x, "y": y, "width": w, "height": h, "rx": rx}
    kw.update(style(fill, stroke, sw, extra))
    return "<rect %s/>" % attrs(**kw)


def circle(cx, cy, r, fill=None, stroke=None, sw=SW, **extra):
    kw = {"cx": cx, "cy": cy, "r": r}
    kw.update(style(fill, stroke, sw, extra))
    return "<circle %s/>" % attrs(**kw)


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=SW, **extra):
    kw = {"cx": cx, "cy": cy, "rx": rx, "ry": ry}
    kw.update(style(fill, stroke, sw, extra))
    return "<ellipse %s/>" % attrs(**kw)


def path(d, fill=None, stroke=None, sw=SW, **extra):
    kw = {"d": d}
    kw.update(style(fill, stroke, sw, extra))
    return "<path %s/>" % attrs(**kw)


def poly(points, fill=None, stroke=None, sw=SW, **extra):
    kw = {"points": " ".join("%s,%s" % (f(x), f(y)) for x, y in points)}
    kw.update(style(fill, stroke, sw, extra))
    return "<polygon %s/>" % attrs(**kw)


def pline(points, stroke=INK, sw=SW, fill=None, **extra):
    kw = {"points": " ".join("%s,%s" % (f(x), f(y)) for x, y in points)}
    kw.update(style(fill, stroke, sw, extra))
    return "<polyline %s/>" % attrs(**kw)


def line(x1, y1, x2, y2, stroke=INK, sw=SW, **extra):
    kw = {"x1": x1, "y1": y1, "x2": x2, "y2": y2}
    kw.update(style(None, stroke, sw, extra))
    del kw["fill"]
    return "<line %s/>" % attrs(**kw)


def group(items, transform=None, opacity=None):
    kw = {"transform": transform, "opacity": opacity}
    return "<g %s>%s</g>" % (attrs(**kw), "".join(items))


def tr(x, y, s=None):
    if s is None:
        return "translate(%s %s)" % (f(x), f(y))
    return "translate(%s %s) scale(%s)" % (f(x), f(y), f(s))


def rrect_path(x, y, w, h, r):
    """Rounded rectangle as a path (so it can be combined with other path data)."""
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
               f(x + r), f(y)))


class Svg:
    """Collects gradient definitions and elements for one sprite sheet."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, cx, cy, r, stops):
        """Radial gradient in user space (absolute sheet coordinates)."""
        gid = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s" '
                         'gradientUnits="userSpaceOnUse">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), f(cx), f(cy), s))
        return "url(#%s)" % gid

    def add(self, item):
        self.body.append(item)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (f(self.width), f(self.height), f(self.width), f(self.height),
                   "".join(self.defs), "\n".join(self.body)))


# ---------------------------------------------------------------- registry

SPRITE_LIST = []


def sprite(name, frames, w, h, ox, oy, shows, draw, group_name):
    """Registers a sprite; draw(svg, frame, x0) adds frame `frame` with its left edge at x0."""
    SPRITE_LIST.append(dict(name=name, frames=frames, w=w, h=h, ox=ox, oy=oy, shows=shows,
                            draw=draw, group=group_name))


def write_all():
    os.makedirs(OUT_DIR, exist_ok=True)
    for old in os.listdir(OUT_DIR):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT_DIR, old))
    ini = ["; Business-day sprites, written by tools/gen_business_day.py. Do not edit by hand.", ""]
    for s in SPRITE_LIST:
        svg = Svg(s["w"] * s["frames"], s["h"])
        for i in range(s["frames"]):
            s["draw"](svg, i, i * s["w"])
        with open(os.path.join(OUT_DIR, s["name"] + ".svg"), "w") as fh:
            fh.write(svg.text())
        ini += ["[%s]" % s["name"],
                "file = business_day/%s.svg" % s["name"],
                "frames = %d" % s["frames"],
                "width = %s" % f(s["w"]),
                "height = %s" % f(s["h"]),
                "originX = %s" % f(s["ox"]),
                "originY = %s" % f(s["oy"]),
                ""]
    with open(os.path.join(SPRITES, "business_day.ini"), "w") as fh:
        fh.write("\n".join(ini))
    write_table()


def write_table():
    out = ["# Business-day sprites", "",
           "Written by `tools/gen_business_day.py` (run `python3 tools/gen_business_day.py`); the SVGs in",
           "`business_day/` and the manifest `business_day.ini` are its committed output. Sizes and origins",
           "are in view units, the origin measured from a frame's top left; \"at (x, y)\" is where the",
           "game draws the sprite, so the origin lands there. W and H are the view's width and height.",
           ""]
    out += LAYOUT_NOTES
    groups = []
    for s in SPRITE_LIST:
        if s["group"] not in groups:
            groups.append(s["group"])
    for g in groups:
        out += ["", "## " + g, "",
                "| Sprite | Frames | Size | Origin | Frames show |",
                "|---|---|---|---|---|"]
        for s in SPRITE_LIST:
            if s["group"] == g:
                out.append("| `%s` | %d | %s x %s | (%s, %s) | %s |"
                           % (s["name"], s["frames"], f(s["w"]), f(s["h"]), f(s["ox"]), f(s["oy"]),
                              s["shows"]))
    out += [""] + APP_NOTES + [""]
    with open(os.path.join(SPRITES, "business_day.md"), "w") as fh:
        fh.write("\n".join(out))


LAYOUT_NOTES = [
    "## How the pieces fit",
    "",
    "- Scene, back to front: `sprInGameBackgroundScene`, `sprInGameBackgroundLanternLeft`, "
    "`sprInGameBackgroundPlayer`, `sprInGameBackgroundLanternRight`, the people (lower first) and their "
    "balloons, `sprInGameBackgroundFence`, the night surface with `sprInGameBackgroundLighting`, the weather, "
    "then the counter and the rest of the GUI. All scenery is 180 wide and centred on W/2, so it fills both "
    "view widths; the background is 320 tall and anchored at the bottom.",
    "- The street runs on the 2:1 diagonal. Walkers of direction 0 follow the line through (W/2, H - 69), "
    "direction 1 the line through (W/2, H - 81); the queue places (W/2 - 30 + 12 i, H - 108 + 6 i) stand in "
    "front of the truck's serving window; the fence runs through (W/2, H - 59) and hides the feet of the "
    "near lane.",
    "- Counter, back to front: `sprInGameGUIUnderOutline`, `sprInGameGUIBoxRack`, the boxes with their icons "
    "and counts, board, `sprInGameGUISauceShelf`, bottle outlines and bottles, grills, trash can, packing box, "
    "skewers. The list outlines go under the top bar, the cards over it (as in the story lesson).",
    "- A skewer at foot (x, y): `sprInGameSkewerStickBack` at (x, y); each `sprInGameSkewerFoodBack` at "
    "(x, y - 9 - 6 i); `sprInGameSkewerSauceBack` at (x, y - 18); `sprInGameSkewerStick`; each "
    "`sprInGameSkewerFood`; each `sprInGameSkewerFoodMultiply` tinted; `sprInGameSkewerSauce` at (x, y - 18); "
    "on a grill `sprInGameSkewerGaugeBase` and `sprInGameSkewerGaugeGreen` at (x - 8, y - 44). The stick shows "
    "between the pieces and where it enters each piece's far side.",
    "- A box's food icon is `sprInGameGUIBoxIcon` (top left at (box x, H - 37), so it sits in the box); "
    "`sprInGameSkewerFood` is centred for the stick and would sit 9 units too far left on a box.",
    "- Balloons are drawn with their tail tip at (person x, person y - 28); people are 16 wide with their "
    "feet on the origin; the heads reach about 25 above the feet.",
]

APP_NOTES = [
    "## Phone app panels (`sprInGamePhoneApp`, offsets from (sx, sy))",
    "",
    "All panels but exit share a title band from sy - 68 to sy - 56 with the app's pictogram at sx - 47. "
    "The light slots below are where the content goes; their rectangles are x, y, width, height:",
    "",
    "| Frame | App | Slots |",
    "|---|---|---|",
    "| 0 | ID card | white card -50, -52, 100, 72 with a sky band (-52 to -44); photo slot -46, -40, 32, 40 for "
    "`sprInGamePhoneIDCardPortrait`; place slot -9, -40, 54, 24 for `sprInGamePhoneIDCardPlace`; gender circle "
    "-9, -12, 14, 14 for `sprInGamePhoneIDCardGender`, ruled lines beside it; name strip -46, 5, 92, 13, the name "
    "(general font, black, at most 64 wide) centred on (0, 11.5); a barcode and the mentor's stamp below |",
    "| 1 | inventory | weight row -48, -54, 96, 10 with the weight pictogram at -7, the limit right-aligned at "
    "x 15, centred on y -49 (black, tiny); nine cells 30 x 33, column c, row r at (-47 + 32 c, -40 + 35 r) "
    "(kind = r x 3 + c): the food icon centred 15 right of and 11 below the cell's corner, the count (black, "
    "tiny) centred on the light strip along the cell's bottom (22 to 31 below the corner) |",
    "| 2 | today's sales | header -50, -52, 100, 28: the marker centred at (-39, -38), the city name (general, "
    "black) with its top left at (-26, -48) and the reputation gauge 13 below it on the track -27, -36, 52, 6; "
    "five rows 100 x 14 from (-50, -20), 16 apart, icons at x -42, each figure (tiny) right-aligned at x 44 "
    "and centred on the row (y -13 + 16 k): orders received (ticket), served (box), served well (star), the "
    "money (coin, on a yellowish row), and today's profit, \"+\" and the figure in yellow on the dark last row "
    "(coin with a plus) |",
    "| 3 | city | map slot -48, -54, 96, 42 for `sprInGamePhoneCityMap`, the marker centred at (0, -33); name "
    "row -50, -9, 100, 22: the name's top left at (-45, -7), the gauge 13 below it on the track -46, 5, 52, 6; "
    "food field -50, 16, 48, 20 (market-stall pictogram, food icon centred at (-20, 26)) and weather field "
    "2, 16, 48, 20 (calendar pictogram, weather icon's top left at (24, 20)); rows for people seen (person icon) "
    "at (-50, 40) and orders (ticket) at (-50, 55), 100 x 13, figures right-aligned at x 44, centred on y 46.5 "
    "and 61.5 |",
    "| 4 | exit | dialog -58, -34, 116, 70 with a red band and the door pictogram; the two lines of the "
    "question (general, black) are centred on (0, -13) and (0, 0), above the rule at y 11; yes and no buttons "
    "go at y 16 |",
    "| 5 | settings | music row -50, -44, 100, 16 (note), sound row -50, -24, 100, 16 (speaker), each with "
    "five empty cells where `sprInGamePhoneVolumeCell` lands; developer-page field -50, -2, 100, 20 for "
    "`sprInGamePhoneBtnLong`; language field -50, 24, 100, 34 for the two language icons |",
    "",
    "## Notes",
    "",
    "- The phone icon's clock is written 30 units left of the icon's right edge (x = 130 in a 160-wide view), "
    "so it stays in the icon's clock field in the 180-wide view too.",
    "- Home screen: the city's row is shared by the name (from sx - 37), the weather icon (sx + 10 to sx + 24, "
    "its picture from about sx + 11.5 to sx + 22.5) and the reputation (right-aligned at sx + 42); a name wider "
    "than 47 units or a reputation wider than 19 (\"100%\") is drawn a little smaller to keep clear of the icon.",
    "- The packing animation draws the served skewer with its foot at (x - 8, y + 16) while the open box is "
    "20 units higher: the skewer stands just under the lifted box and the lid (frame 1, a closed box) "
    "closes over the box before both fly away.",
    "- `sprInGameSkewerFood` frame 9 (padlock) exists only for symmetry with the box icons; no skewer "
    "uses it.",
]


# ---------------------------------------------------------------- foods

FOOD_NAMES = ["Meat", "Paprika", "Sausage", "Mushroom", "Onion", "Potato", "Cheese", "Salmon", "Shrimp"]
# Main colour of each food, used for its thickness layer and for the box label.
FOOD_MAIN = ["#8a4b2d", GRILL_RED, "#c0705e", CREAM, "#8a4b9c", "#d9a55b", SUN, "#ff8a4c", "#ff7f6a"]
FOOD_DEEP = ["#5e2f1b", RED_DARK, "#8f4a3c", CREAM_DARK, "#5e2f70", "#a8773a", SUN_DARK, EMBER_DARK, "#c9554a"]


class Paint:
    """Colour source: the real colours, or plain white for a tint mask."""

    def __init__(self, mask=False, shine=True):
        self.mask = mask
        self.shine = shine

    def __call__(self, colour):
        return WHITE if self.mask else colour

    @property
    def ink(self):
        return WHITE if self.mask else INK

    def detail(self, item):
        """Inner detail that a tint mask leaves out (the silhouette already covers it)."""
        return "" if self.mask else item


# The outlines of the foods' main shapes, centred on (0, 0): the face draws them and the cooking-tint
# mask follows them.
MEAT_BODY = (-5.5, -4, 11, 8.2, 1.2)  # x, y, width, height, corner radius
PAPRIKA_BODY = ("M-5.2 -2.6 C-5.4 -4.4 -2.2 -4.4 0 -3.4 C2.2 -4.4 5.4 -4.4 5.2 -2.6 "
                "C5.8 0 5.6 3.2 3.4 4.1 C2.2 4.6 1.2 3.6 0 4.2 C-1.2 3.6 -2.2 4.6 -3.4 4.1 "
                "C-5.6 3.2 -5.8 0 -5.2 -2.6 Z")
PAPRIKA_STEM = "M-0.3 -3.3 C-0.5 -4.8 0.8 -5.6 2.2 -5.4"
SAUSAGE_BODY = (-6, -3.2, 12, 6.8, 3.2)
MUSHROOM_STEM = (-2, -0.5, 4, 5, 1.2)
MUSHROOM_CAP = "M-6 0.6 C-6 -3.4 -3 -4.8 0 -4.8 C3 -4.8 6 -3.4 6 0.6 C3 1.6 -3 1.6 -6 0.6 Z"
ONION_BODY = (0, 0, 6, 4.3)  # centre and radii
POTATO_BODY = ("M-5.6 -0.6 C-5.8 -3.6 -2.4 -4.6 0.6 -4.2 C4 -3.8 6 -2 5.8 0.6 C5.6 3.4 2.4 4.6 -0.8 4.3 "
               "C-4 4 -5.4 2.4 -5.6 -0.6 Z")
CHEESE_BODY = "M-6 3.8 L-6 -0.6 L5.6 -4.4 L6 -2.8 L6 3.8 Z"
SALMON_BODY = (-6, -3.8, 12, 7.8, 2.2)
SHRIMP_CURL = ("M-1 -4.4 C3.6 -4.6 6 -2 5.6 1 C5.2 3.6 2.6 4.8 0.2 4 L0.6 1.8 "
               "C2.2 2.2 3.4 1.4 3.4 0 C3.4 -1.8 1.6 -2.4 -0.6 -2.2 Z")
SHRIMP_TAIL = "M-1 -4.4 L-5.6 -5 L-4.4 -3.2 L-6 -1.6 L-0.6 -2.2 Z"
STEM_WIDTH = 1.9

# Each food's silhouette as ("rect", x, y, w, h, r), ("ellipse", cx, cy, rx, ry), ("path", d) or
# ("stroke", d, width), in drawing order.
FOOD_SHAPES = [
    [("rect",) + MEAT_BODY],
    [("path", PAPRIKA_BODY), ("stroke", PAPRIKA_STEM, STEM_WIDTH)],
    [("rect",) + SAUSAGE_BODY],
    [("rect",) + MUSHROOM_STEM, ("path", MUSHROOM_CAP)],
    [("ellipse",) + ONION_BODY],
    [("path", POTATO_BODY)],
    [("path", CHEESE_BODY)],
    [("rect",) + SALMON_BODY],
    [("path", SHRIMP_TAIL), ("path", SHRIMP_CURL)],
]
# The shine of each food, where light catches its upper side: (cx, cy, rx, ry, angle). The tint
# leaves it out, so a cooked piece keeps its highlight.
FOOD_SHINE = [
    (-2.6, -2.7, 1.9, 0.7, -6),
    (-3.1, -2.1, 1.2, 0.6, -40),
    (-1.2, -2.0, 2.6, 0.55, 0),
    (-2.4, -3.0, 2.0, 0.7, -18),
    (-2.6, -2.6, 1.5, 0.55, -22),
    (-1.8, -2.7, 1.8, 0.65, -10),
    (0.2, -1.7, 2.2, 0.5, -18),
    (3.4, -2.5, 1.0, 0.55, -30),
    (2.0, -3.4, 1.4, 0.5, 8),
]
SHINE_OPACITY = 1


def shine(kind):
    cx, cy, rx, ry, a = FOOD_SHINE[kind]
    return ellipse(cx, cy, rx, ry, WHITE, opacity=SHINE_OPACITY,
                   transform="rotate(%d %s %s)" % (a, f(cx), f(cy)))


def food_face(kind, p, with_shine=True):
    """Front face of a food piece, centred on (0, 0), about 12 x 9 units. A tiny decal leaves the
    shine out (with_shine=False): at that size it would be finer than half a unit."""
    if not with_shine:
        p = Paint(p.mask, shine=False)
    k = INK if not p.mask else WHITE
    sw = SW
    if kind == 0:  # Meat: brown cube with a fat stripe
        return "".join([
            rect(*MEAT_BODY[:4], p("#8a4b2d"), k, sw, rx=MEAT_BODY[4]),
            p.detail(rect(-5, -3.5, 10, 2, "#b0643a", rx=0.8)),
            p.detail(path("M-5 0.6 C-2 -0.4 1 1.6 5 0.4 L5 1.9 C1 3 -2 1.2 -5 2.1 Z", PAPER)),
            p.detail(path("M-2.5 -0.8 C-1.5 -1.3 -0.5 -0.9 0 -1.4", None, "#f2c9a0", 0.5)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 1:  # Paprika: red bell slice with a green stem
        return "".join([
            path(PAPRIKA_BODY, p(GRILL_RED), k, sw),
            p.detail(path("M-3.6 -1.8 C-4 0 -3.8 1.8 -3 3", None, "#ff8a6a", 0.9)),
            p.detail(path("M1.5 -1.5 C2.4 0 2.3 1.6 1.6 3", None, RED_DARK, 0.6)),
            p.detail(shine(kind) if p.shine else ""),
            path(PAPRIKA_STEM, None, p(LEAF_DARK), STEM_WIDTH),
            path(PAPRIKA_STEM, None, p(LEAF), 0.9),
        ])
    if kind == 2:  # Sausage: pink-brown tube with a shine
        return "".join([
            rect(*SAUSAGE_BODY[:4], p("#c0705e"), k, sw, rx=SAUSAGE_BODY[4]),
            p.detail(ellipse(-4.2, 0.2, 1.2, 2.6, "#e39a86")),
            p.detail(path("M-1 2.2 H2.5", None, "#8f4a3c", 0.6)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 3:  # Mushroom: cream cap, pale stem
        return "".join([
            rect(*MUSHROOM_STEM[:4], p(PAPER), k, sw, rx=MUSHROOM_STEM[4]),
            path(MUSHROOM_CAP, p(CREAM), k, sw),
            p.detail(path("M-5.2 0.5 C-2.5 1.2 2.5 1.2 5.2 0.5", None, CREAM_DARK, 0.7)),
            p.detail(path("M-1.2 2 V3.8", None, CREAM, 0.5)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 4:  # Onion: purple-white ring
        return "".join([
            ellipse(*ONION_BODY, p("#8a4b9c"), k, sw),
            p.detail(ellipse(0, 0, 4.4, 3.0, None, PAPER, 0.9)),
            p.detail(ellipse(0, 0, 2.7, 1.8, None, "#e8d2f0", 0.8)),
            p.detail(ellipse(0, 0, 1.1, 0.7, PAPER)),
            p.detail(path("M-4.8 -1.9 C-4 -3 -2.6 -3.6 -1.2 -3.8", None, "#c79ad8", 0.7)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 5:  # Potato: tan, two eyes
        return "".join([
            path(POTATO_BODY, p("#d9a55b"), k, sw),
            p.detail(path("M-3.8 -2 C-2.6 -3.2 -0.8 -3.4 0.6 -3.2", None, "#f0c987", 0.8)),
            p.detail(circle(-2.2, 0.6, 0.7, "#7a5228")),
            p.detail(circle(2.4, -0.6, 0.7, "#7a5228")),
            p.detail(circle(0.8, 2.4, 0.35, "#b3803f")),
            p.detail(circle(-3.4, 2.4, 0.3, "#b3803f")),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 6:  # Cheese: yellow wedge with holes
        return "".join([
            path(CHEESE_BODY, p(SUN), k, sw),
            p.detail(path("M-5.4 -0.5 L5.3 -3.9", None, "#fff0a6", 0.9)),
            p.detail(ellipse(-3, 1.6, 1.2, 1.0, SUN_DARK)),
            p.detail(ellipse(1.2, 0.2, 1.0, 0.9, SUN_DARK)),
            p.detail(ellipse(3.8, 2.4, 0.8, 0.7, SUN_DARK)),
            p.detail(ellipse(0.2, 2.9, 0.5, 0.45, SUN_DARK)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 7:  # Salmon: orange with white stripes
        return "".join([
            rect(*SALMON_BODY[:4], p("#ff8a4c"), k, sw, rx=SALMON_BODY[4]),
            p.detail(path("M-4.6 -3.6 C-5.6 -1 -4.6 1.6 -3 3.8", None, PAPER, 0.9)),
            p.detail(path("M-1.4 -3.7 C-2.4 -1 -1.4 1.6 0.2 3.9", None, PAPER, 0.9)),
            p.detail(path("M1.8 -3.7 C0.8 -1 1.8 1.6 3.4 3.9", None, PAPER, 0.9)),
            p.detail(path("M4.4 -3.2 C3.8 -1 4.4 1 5.4 2.6", None, "#ffc09a", 0.6)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 8:  # Shrimp: coral curl with a tail
        return "".join([
            path(SHRIMP_TAIL, p(EMBER), k, sw),
            path(SHRIMP_CURL, p("#ff7f6a"), k, sw),
            p.detail(path("M2.2 -3.9 L1.6 -2.2 M4.4 -2.4 L3.1 -1.2 M5.4 0.6 L3.4 0.4 M4.4 3.2 L2.6 1.9",
                          None, "#c9554a", 0.6)),
            p.detail(path("M-4.6 -4.2 L-2 -3.4", None, "#ffb07a", 0.5)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    # 9: locked (a padlock)
    return "".join([
        path("M-2.8 -0.6 V-2.6 C-2.8 -5.6 2.8 -5.6 2.8 -2.6 V-0.6", None, p(INK), 2.8),
        path("M-2.8 -0.6 V-2.6 C-2.8 -5.6 2.8 -5.6 2.8 -2.6 V-0.6", None, p(STEEL_LIGHT), 1.0),
        rect(-4.6, -1, 9.2, 6, p(SUN), k, sw, rx=1.2),
        p.detail(rect(-3.8, -0.3, 7.6, 1, "#ffe27a", rx=0.5)),
        p.detail(circle(0, 1.5, 0.9, INK)),
        p.detail(rect(-0.35, 1.6, 0.7, 1.9, INK)),
    ])


# Thickness of a food piece: its silhouette shifted up and to the right.
BACK_DX, BACK_DY = 0.9, -1.5


def food_back(kind, p):
    """The far side of a food piece: the face's outline, shifted and shaded darker."""
    deep = FOOD_DEEP[kind] if kind < 9 else SUN_DARK
    face = food_face(kind, Paint(mask=True))
    # Recolour the white silhouette: fill with the deep tone, outline in ink.
    face = face.replace('fill="%s"' % WHITE, 'fill="%s"' % p(deep))
    face = face.replace('stroke="%s"' % WHITE, 'stroke="%s"' % p.ink)
    return group([face], transform=tr(BACK_DX, BACK_DY))


def food_full(kind, p):
    if kind == 9:
        return food_face(kind, p)
    return food_back(kind, p) + food_face(kind, p)


def draw_food_front(svg, i, x0):
    svg.add(group([food_face(i, Paint())], transform=tr(x0 + 8, 7)))


def draw_food_back(svg, i, x0):
    svg.add(group([food_back(i, Paint())], transform=tr(x0 + 8, 7)))


# ---------------------------------------------------------------- cooking-tint masks
#
# The game lays every piece's tint over the whole skewer after all the pieces, so a mask that
# covered a piece's full silhouette would tint the ink outlines and the bottom of the piece above
# it a second time. The mask therefore stops half an outline inside the silhouette, is faint
# where the piece above overlaps (above TINT_BAND_Y), and leaves out the shine.

TINT_BAND_Y = -1.0       # below this (y down) the piece is its own; above, the next one may cover it
TINT_BAND_OPACITY = 0.25
TINT_INSET = SW / 2 + 0.2  # a little more than half an outline, so no edge pixel is tinted


def path_points(d, step=0.3):
    """Polygons sampled along an absolute M/L/H/V/C/Z path."""
    tokens = re.findall(r"[MLHVCZ]|-?\d*\.?\d+", d)
    polys, cur, pos, i, cmd = [], [], (0.0, 0.0), 0, None
    num = lambda: float(tokens[i])
    while i < len(tokens):
        if tokens[i] in "MLHVCZ":
            cmd = tokens[i]
            i += 1
            if cmd == "Z":
                if cur:
                    polys.append(cur)
                cur = []
                continue
        if cmd == "M":
            if cur:
                polys.append(cur)
            pos = (num(), float(tokens[i + 1]))
            cur = [pos]
            i += 2
            cmd = "L"
        elif cmd == "L":
            pos = (num(), float(tokens[i + 1]))
            cur.append(pos)
            i += 2
        elif cmd == "H":
            pos = (num(), pos[1])
            cur.append(pos)
            i += 1
        elif cmd == "V":
            pos = (pos[0], num())
            cur.append(pos)
            i += 1
        elif cmd == "C":
            c = [float(t) for t in tokens[i:i + 6]]
            p0, p1, p2, p3 = pos, (c[0], c[1]), (c[2], c[3]), (c[4], c[5])
            n = max(3, int(math.dist(p0, p3) / step) + 2)
            for k in range(1, n + 1):
                t = k / n
                u = 1 - t
                cur.append(tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c_ + t * t * t * e
                                 for a, b, c_, e in zip(p0, p1, p2, p3)))
            pos = p3
            i += 6
    if cur:
        polys.append(cur)
    return polys


def ellipse_points(cx, cy, rx, ry, angle=0, n=32):
    a = math.radians(angle)
    return [(cx + rx * math.cos(t) * math.cos(a) - ry * math.sin(t) * math.sin(a),
             cy + rx * math.cos(t) * math.sin(a) + ry * math.sin(t) * math.cos(a))
            for t in (2 * math.pi * k / n for k in range(n))]


def rect_points(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, start in [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
                          (x + r, y + r, 180)]:
        for k in range(7):
            t = math.radians(start + 15 * k)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def area(poly):
    return sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1])) / 2


def oriented(poly, positive=True):
    return poly if (area(poly) > 0) == positive else poly[::-1]


def inset(poly, d):
    """Moves every point of a positively oriented polygon d inwards."""
    out, n = [], len(poly)
    for k in range(n):
        (ax, ay), (bx, by), (cx, cy) = poly[k - 1], poly[k], poly[(k + 1) % n]
        normals = []
        for (px, py), (qx, qy) in [((ax, ay), (bx, by)), ((bx, by), (cx, cy))]:
            length = math.hypot(qx - px, qy - py) or 1
            normals.append((-(qy - py) / length, (qx - px) / length))
        mx, my = normals[0][0] + normals[1][0], normals[0][1] + normals[1][1]
        m = math.hypot(mx, my) or 1
        mx, my = mx / m, my / m
        cos = max(0.5, mx * normals[1][0] + my * normals[1][1])
        out.append((bx + mx * d / cos, by + my * d / cos))
    return out


def stroke_points(d, width):
    """The outline of a stroked open path, as one polygon."""
    line_pts = path_points(d)[0]
    left, right = [], []
    for k, (x, y) in enumerate(line_pts):
        (px, py), (qx, qy) = line_pts[max(0, k - 1)], line_pts[min(len(line_pts) - 1, k + 1)]
        length = math.hypot(qx - px, qy - py) or 1
        nx, ny = -(qy - py) / length * width / 2, (qx - px) / length * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]


def shape_polygons(shape, dx=0.0, dy=0.0):
    """The inset outline of one silhouette shape, positively oriented."""
    kind = shape[0]
    if kind == "rect":
        polys = [rect_points(*shape[1:])]
    elif kind == "ellipse":
        polys = [ellipse_points(*shape[1:])]
    elif kind == "path":
        polys = path_points(shape[1])
    else:  # a stroke: its own dark edge stays untinted, so it is narrowed rather than inset
        polys = [stroke_points(shape[1], shape[2] - 2 * TINT_INSET)]
    out = []
    for poly in polys:
        poly = oriented([(x + dx, y + dy) for x, y in poly])
        out.append(poly if kind == "stroke" else inset(poly, TINT_INSET))
    return out


def clip_y(poly, y0, keep_below):
    """The part of a polygon below (greater y) or above a horizontal line."""
    inside = (lambda p: p[1] >= y0) if keep_below else (lambda p: p[1] <= y0)
    out = []
    for k in range(len(poly)):
        a, b = poly[k - 1], poly[k]
        if inside(b):
            if not inside(a):
                out.append(crossing(a, b, y0))
            out.append(b)
        elif inside(a):
            out.append(crossing(a, b, y0))
    return out


def crossing(a, b, y0):
    t = (y0 - a[1]) / (b[1] - a[1])
    return (a[0] + (b[0] - a[0]) * t, y0)


def contains(poly, pt):
    x, y, hit = pt[0], pt[1], False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def polys_d(polys):
    return "".join("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in poly) + " Z" for poly in polys if len(poly) > 2)


def convex_hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts
    cross = lambda o, a, b: (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return oriented(lower[:-1] + upper[:-1])


def clip_side(poly, a, b, left):
    """The part of a polygon on one side of the line through a and b."""
    side = lambda p: ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) * (1 if left else -1) >= 0
    out = []
    for k in range(len(poly)):
        p, q = poly[k - 1], poly[k]
        if side(q) != side(p):
            dx, dy = q[0] - p[0], q[1] - p[1]
            ex, ey = b[0] - a[0], b[1] - a[1]
            t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / (dx * ey - dy * ex)
            out.append((p[0] + dx * t, p[1] + dy * t))
        if side(q):
            out.append(q)
    return out


def minus_convex(poly, hull):
    """A polygon less a convex one, as disjoint pieces."""
    pieces, rest = [], poly
    for k in range(len(hull)):
        a, b = hull[k - 1], hull[k]
        outside = clip_side(rest, a, b, left=False)
        if len(outside) > 2:
            pieces.append(outside)
        rest = clip_side(rest, a, b, left=True)
        if len(rest) < 3:
            break
    return pieces


def draw_food_mask(svg, i, x0):
    face = [q for shape in FOOD_SHAPES[i] for q in shape_polygons(shape)]
    # The far side shows only round the face: the face with its whole outline is taken out of it.
    covers = [convex_hull(inset(oriented(q), -2 * TINT_INSET)) for q in face]
    back = [q for shape in FOOD_SHAPES[i] for q in shape_polygons(shape, BACK_DX, BACK_DY)]
    for hull in covers:
        back = [piece for q in back for piece in minus_convex(q, hull)]
    polys = face + back
    own = [q for q in (clip_y(p, TINT_BAND_Y, True) for p in polys) if len(q) > 2]
    shared = [q for q in (clip_y(p, TINT_BAND_Y, False) for p in polys) if len(q) > 2]
    # The shine is cut out of the faint band: wound the other way once for every outline around it,
    # so the non-zero rule leaves it empty.
    cx, cy, rx, ry, a = FOOD_SHINE[i]
    hole = oriented(ellipse_points(cx, cy, rx + 0.25, ry + 0.25, a), positive=False)
    shared += [hole] * sum(contains(q, (cx, cy)) for q in shared)
    svg.add(group([path(polys_d(own), WHITE), path(polys_d(shared), WHITE, opacity=TINT_BAND_OPACITY)],
                  transform=tr(x0 + 8, 7)))


def draw_box_icon(svg, i, x0):
    p = Paint()
    items = [ellipse(0.3, 6.4, 6.5, 1.3, INK, opacity=0.25)] if i < 9 else []
    items.append(food_full(i, p))
    svg.add(group(items, transform=tr(x0 + 9, 8.8, 1.22)))


# ---------------------------------------------------------------- skewer parts

STICK_TOP = 34  # tip height above the foot


def draw_stick_back(svg, i, x0):
    cx, fy = x0 + 2.5, 38
    svg.add(path("M%s %s V%s L%s %s L%s %s V%s Z" % (f(cx - 1.8), f(fy + 0.7), f(fy - STICK_TOP + 2.2), f(cx),
                                                  f(fy - STICK_TOP - 1.4), f(cx + 1.8), f(fy - STICK_TOP + 2.2),
                                                  f(fy + 0.7)), INK))


def draw_stick(svg, i, x0):
    cx, fy = x0 + 2.5, 38
    svg.add(path("M%s %s V%s L%s %s L%s %s V%s Z" % (f(cx - 0.85), f(fy - 0.2), f(fy - STICK_TOP + 2), f(cx),
                                                  f(fy - STICK_TOP - 0.3), f(cx + 0.85), f(fy - STICK_TOP + 2),
                                                  f(fy - 0.2)), "#e0b47a"))
    svg.add(line(cx - 0.35, fy - 1, cx - 0.35, fy - STICK_TOP + 2, "#f6d9a8", 0.5))
    # A darker grip at the foot, so the stick reads even when it is bare.
    svg.add(rect(cx - 0.85, fy - 4.2, 1.7, 4, WOOD))


SAUCE_COL = ["#c8281e", "#7a3f1d", "#f2c21b", "#4f9a3a"]
SAUCE_DEEP = ["#8e1710", "#4f2810", "#c4940c", "#2f6b22"]
SAUCE_NAMES = ["chilli (red)", "teriyaki (brown)", "mustard (yellow)", "herb (green)"]

# The sauce sprite is centred 18 units above the stick foot; foods sit at 9, 15, 21, 27 above it.
FOOD_CENTRES = [9, 15, 21, 27]


def sauce_y(h):
    """Sprite y (relative to the sauce origin) of a height h above the stick foot."""
    return 18 - h


# Where the pieces meet: each piece shows from 1.5 above its centre down to its bottom edge, so a
# mark on a seam or a piece's edge hides little of any food.
SEAMS = [h + 1.5 for h in FOOD_CENTRES[:3]]
SAUCE_LINE = 0.7        # the sauce's own colour
SAUCE_EDGE = 1.3        # with its dark outline
SAUCE_LIGHT = ["#ff8a7a", "#c98a5a", "#fff3a0", "#b8e68a"]


def sauce_stroke(pts, i, light=True):
    """A thin sauce line with a dark outline and, where there is room, a glint."""
    items = [pline(pts, INK, SAUCE_EDGE), pline(pts, SAUCE_COL[i], SAUCE_LINE)]
    return items


def drop(x, y, r, i):
    return [circle(x, y, r, SAUCE_COL[i], INK, 0.5), circle(x - r * 0.35, y - r * 0.35, r * 0.35, SAUCE_LIGHT[i])]


def leaf(x, y, a, i, length=2.0, width=0.85):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
         % (f(x - length), f(y), f(x - length * 0.4), f(y - width * 1.3), f(x + length * 0.4), f(y - width * 1.3),
            f(x + length), f(y), f(x + length * 0.4), f(y + width * 1.3), f(x - length * 0.4), f(y + width * 1.3),
            f(x - length), f(y)))
    rot = "rotate(%d %s %s)" % (a, f(x), f(y))
    return [path(d, SAUCE_COL[i], INK, 0.45, transform=rot),
            path("M%s %s H%s" % (f(x - length * 0.6), f(y), f(x + length * 0.6)), None, SAUCE_LIGHT[i], 0.5,
                 transform=rot)]


def draw_sauce_front(svg, i, x0):
    """Sauce over the foods: four shapes that tell the sauces apart without colour, kept thin and to
    the seams and edges of the pieces so every food stays recognisable under them."""
    cx, cy = x0 + 8, 16
    Y = lambda h: cy + sauce_y(h)
    items = []
    if i == 0:  # chilli: round red drops on the pieces' edges
        for n, h in enumerate(FOOD_CENTRES):
            side = -1 if n % 2 == 0 else 1
            # Half out over the edge, so a drop shows against the card even on a red food.
            items += drop(cx + side * 6.1, Y(h + 0.6), 1.2, i)
            items += drop(cx - side * 5.6, Y(h - 2.4), 0.9, i)
    elif i == 1:  # teriyaki: a straight glossy bar of glaze across every seam, out over both edges,
        # with sesame seeds, so it reads on dark foods too
        for n, h in enumerate([s + 0.6 for s in SEAMS] + [FOOD_CENTRES[-1] + 3.4]):
            items += sauce_stroke([(cx - 7, Y(h)), (cx + 7, Y(h))], i)
            for dx in ([-3.2] if n % 2 == 0 else [3.2]):
                items.append(ellipse(cx + dx, Y(h), 0.75, 0.45, PAPER, INK, 0.25))
    elif i == 2:  # mustard: a thin zigzag, one stroke across each piece
        pts = [(cx + (4 if n % 2 == 0 else -4), Y(h)) for n, h in enumerate([6.5] + [c + 4.5 for c in FOOD_CENTRES])]
        items += sauce_stroke(pts, i)
    else:  # herb: chopped leaves on the seams, tilted
        for n, h in enumerate(SEAMS + [FOOD_CENTRES[-1] + 2.6]):
            side = 1 if n % 2 == 0 else -1
            items += leaf(cx + side * 2.6, Y(h), 25 * side, i, 2.3, 0.95)
        items += leaf(cx - 4.4, Y(FOOD_CENTRES[0] - 1.2), -30, i, 1.6, 0.7)
    svg.add(group(items))


def draw_sauce_back(svg, i, x0):
    """The same sauce on the far side, where it shows beside the pieces."""
    cx, cy = x0 + 8, 16
    Y = lambda h: cy + sauce_y(h)
    items = []
    if i == 0:  # a drop hanging below the far side of every other piece
        for n, h in enumerate(FOOD_CENTRES):
            side = 1 if n % 2 == 0 else -1
            items.append(circle(cx + side * 5.8, Y(h - 3.4), 0.8, SAUCE_DEEP[i], INK, 0.45))
    elif i == 1:  # glaze running down the far side
        for h in SEAMS:
            items.append(pline([(cx + 5.4, Y(h + 0.6)), (cx + 6.4, Y(h - 1.4))], INK, SAUCE_EDGE))
            items.append(pline([(cx + 5.4, Y(h + 0.6)), (cx + 6.4, Y(h - 1.4))], SAUCE_DEEP[i], SAUCE_LINE))
    elif i == 2:  # the drizzle's turns behind the pieces
        for n, h in enumerate([c + 4.5 for c in FOOD_CENTRES]):
            side = -1 if n % 2 == 0 else 1
            pts = [(cx + side * 4.4, Y(h)), (cx + side * 6.2, Y(h - 0.6)), (cx + side * 5.6, Y(h - 2.2))]
            items.append(pline(pts, INK, SAUCE_EDGE))
            items.append(pline(pts, SAUCE_DEEP[i], SAUCE_LINE))
    else:  # a few leaves fallen on the far side
        for n, h in enumerate(FOOD_CENTRES[:3]):
            side = -1 if n % 2 == 0 else 1
            items.append(ellipse(cx + side * 6, Y(h - 1), 1.3, 0.6, SAUCE_DEEP[i], INK, 0.4,
                                 transform="rotate(%d %s %s)" % (40 * side, f(cx + side * 6), f(Y(h - 1)))))
    svg.add(group(items))


# The track's x of gauge value g (0 to 16), from the frame's left edge.
def gauge_x(x0, g):
    return x0 + 1 + g


GAUGE_OK = "#4a3f2a"     # above 8, up to 14: acceptable
GAUGE_GOOD = "#7a5f2c"   # above 9, up to 13: good
GAUGE_BEST = "#ffe45c"   # above 10, up to 12: the best point, bright enough to aim at
GAUGE_BEST_LIGHT = "#fff8c8"


def draw_gauge_base(svg, i, x0):
    svg.add(rect(x0 + 0.3, 1.1, 17.4, 5.8, INK, rx=1.6))
    svg.add(rect(x0 + 1, 2, 16, 4, PANEL_DARK))
    for lo, hi, colour in [(8, 14, GAUGE_OK), (9, 13, GAUGE_GOOD)]:
        svg.add(rect(gauge_x(x0, lo), 2, hi - lo, 4, colour))
    # The best zone covers exactly its range and stands out of the frame above and below the
    # track, so it still shows once the green bar has filled past it; ink edges keep it apart
    # from the good band.
    lo, hi = gauge_x(x0, 10), gauge_x(x0, 12)
    svg.add(rect(lo - 0.5, 0, hi - lo + 1, 8, INK, rx=0.5))
    svg.add(rect(lo, 0.4, hi - lo, 7.2, GAUGE_BEST))
    svg.add(rect(lo, 0.4, hi - lo, 0.7, GAUGE_BEST_LIGHT))


def draw_gauge_green(svg, i, x0):
    svg.add(rect(x0, 0, 1, 4, LEAF))
    svg.add(rect(x0, 0, 1, 1, LEAF_LIGHT))
    svg.add(rect(x0, 3.2, 1, 0.8, LEAF_DARK))


# ---------------------------------------------------------------- digits (no text in sprites)

DIGITS = {
    1: [[(1, 1), (2, 0), (2, 5)], [(1, 5), (3, 5)]],
    2: [[(0, 1), (1, 0), (2.5, 0), (3, 1), (3, 1.8), (0, 5), (3, 5)]],
    3: [[(0, 0.3), (3, 0.3), (1.5, 2.2), (2.6, 2.6), (3, 3.6), (2.2, 5), (0.6, 5), (0, 4.4)]],
    4: [[(2.4, 5), (2.4, 0), (0, 3.6), (3.2, 3.6)]],
}


def digit(n, x, y, s=1.0, colour=INK, sw=0.8):
    return "".join(pline([(x + px * s, y + py * s) for px, py in stroke], colour, sw) for stroke in DIGITS[n])


# ---------------------------------------------------------------- counter

def draw_rack(svg, i, x0):
    w = 180
    top = svg.linear([(0, "#d7b28a", 1), (1, "#c49566", 1)])
    svg.add(rect(x0, 0, w, 9.5, top))
    svg.add(rect(x0, 0, w, 1, INK))
    svg.add(rect(x0, 7.6, w, 1.4, "#e9cba4"))
    svg.add(rect(x0, 9, w, 39, WOOD_DARK))
    svg.add(rect(x0, 9, w, 1, INK))
    for n in range(0, 19):
        x = x0 + 4 + n * 10
        svg.add(line(x, 11, x, 48, "#5a331f", 0.6))
    # Darker toe at the bottom.
    svg.add(rect(x0, 44, w, 4, "#4f2d1b"))
    # Steel corner guards at the ends of a 180-wide counter.
    for x in (x0, x0 + w - 4):
        svg.add(rect(x, 9, 4, 39, STEEL_DARK))


def draw_box(svg, k, x0):
    main, deep = FOOD_MAIN[k], FOOD_DEEP[k]
    svg.add(rect(x0 + 0.5, 0.5, 17, 38.2, WOOD, INK, SW_BIG, rx=1.2))
    # Coloured rim: the food's colour, so a box can be found by colour alone.
    svg.add(rect(x0 + 0.5, 0.5, 17, 3, main, INK, SW_BIG, rx=1.2))
    svg.add(rect(x0 + 1.5, 1.2, 15, 0.8, WHITE, opacity=0.35))
    # Window where the food icon sits.
    svg.add(rect(x0 + 2, 4.5, 14, 15.5, PAPER, INK, 0.7, rx=1.5))
    svg.add(rect(x0 + 2.4, 4.9, 13.2, 2.2, CREAM, rx=1))
    # Count plate (the stock is written here in white).
    svg.add(rect(x0 + 2.5, 21, 13, 10, PANEL_DARK, INK, 0.7, rx=2))
    svg.add(rect(x0 + 3.3, 21.7, 11.4, 1, PANEL_LIGHT, rx=0.5))
    # Base with a finger grip and the colour tag.
    svg.add(rect(x0 + 0.5, 32.5, 17, 6.2, WOOD_DARK, INK, 0.7))
    svg.add(rect(x0 + 6, 34.6, 6, 1.8, "#4f2d1b", rx=0.9))
    svg.add(circle(x0 + 3.4, 35.5, 1.1, main, INK, 0.5))


def draw_board(svg, i, x0):
    svg.add(ellipse(x0 + 10.5, 9.2, 9.5, 1, INK, opacity=0.3))
    svg.add(rect(x0 + 0.5, 4.5, 19, 4.6, "#b77a4a", INK, SW_BIG, rx=1.2))
    svg.add(path("M%s 4.8 L%s 0.8 H%s L%s 4.8 Z" % (f(x0 + 0.7), f(x0 + 2.7), f(x0 + 19.3), f(x0 + 19.3)),
                 "#e2b27e", INK, SW_BIG))
    svg.add(line(x0 + 4, 2.2, x0 + 17.5, 2.2, "#f3cfa2", 0.6))
    svg.add(line(x0 + 5, 3.6, x0 + 14, 3.6, "#cf9a66", 0.5))
    svg.add(ellipse(x0 + 4.2, 6.8, 1.6, 0.9, INK))


def grill_body(x0, locked):
    items = [rect(x0 + 1, 16.2, 3, 1.6, INK), rect(x0 + 18, 16.2, 3, 1.6, INK),
             rect(x0 + 0.5, 5.5, 21, 11.5, STEEL_DARK if not locked else "#6f7789", INK, SW_BIG, rx=1.2),
             rect(x0 + 1.5, 6.3, 19, 1, STEEL_LIGHT, opacity=0.6)]
    # Vents either side of the number plate.
    for vx in (x0 + 3, x0 + 15.5):
        for vy in (9, 11.2, 13.4):
            items.append(rect(vx, vy, 3.5, 1, INK, opacity=0.7, rx=0.5))
    return items


def draw_grill_unlocked(svg, i, x0):
    items = grill_body(x0, False)
    # Glowing coal bed under the grate.
    glow = svg.linear([(0, SUN, 1), (0.55, EMBER, 1), (1, GRILL_RED, 1)])
    items.append(path("M%s 6 L%s 1.6 H%s L%s 6 Z" % (f(x0 + 0.8), f(x0 + 2.6), f(x0 + 19.4), f(x0 + 21.2)),
                      glow, INK, SW_BIG))
    for cx, cy, r in [(5, 4.2, 1.2), (9.5, 3.6, 1.1), (13.6, 4.4, 1.3), (17.4, 3.6, 1.0), (7.4, 5.2, 0.8)]:
        items.append(circle(x0 + cx, cy, r, "#fff1a0", opacity=0.85))
    for gx in (4.5, 8, 11.5, 15, 18.5):
        items.append(line(x0 + gx - 0.6, 5.8, x0 + gx + 0.6, 1.8, INK, 0.7))
    items.append(line(x0 + 1.6, 3.7, x0 + 20.4, 3.7, STEEL_LIGHT, 0.6))
    # Number plate.
    items.append(rect(x0 + 8, 8.2, 6, 7, PAPER, INK, 0.6, rx=1))
    items.append(digit(i + 1, x0 + 9.4, 9.3, 0.95, INK, 0.75))
    svg.add(group(items))


def draw_grill_locked(svg, i, x0):
    items = grill_body(x0, True)
    # Closed shutter with ribs, and a padlock.
    items.append(path("M%s 6 L%s 1.6 H%s L%s 6 Z" % (f(x0 + 0.8), f(x0 + 2.6), f(x0 + 19.4), f(x0 + 21.2)),
                      STEEL, INK, SW_BIG))
    for y in (2.9, 4.4):
        items.append(line(x0 + 2.4, y, x0 + 19.8, y, STEEL_DARK, 0.5))
    items.append(rect(x0 + 8, 8.2, 6, 7, STONE_LIGHT, INK, 0.6, rx=1))
    items.append(digit(i + 1, x0 + 9.4, 9.3, 0.95, STONE_DARK, 0.75))
    items.append(group([food_face(9, Paint())], transform=tr(x0 + 17.2, 3.8, 0.62)))
    svg.add(group(items))


# Sauce bottles: 10 x 24, standing on their bottom edge. Four clearly different shapes.
def bottle_silhouette(i, x0):
    """Outline-able pieces of bottle i: list of path data."""
    if i == 0:  # chilli: tall slim bottle with a pointed cap
        return ["M%s 23.5 V9.5 C%s 7.5 %s 7 %s 5.5 H%s C%s 7 %s 7.5 %s 9.5 V23.5 Z"
                % (f(x0 + 2), f(x0 + 2), f(x0 + 3.6), f(x0 + 3.6), f(x0 + 6.4), f(x0 + 6.4), f(x0 + 8), f(x0 + 8)),
                "M%s 5.8 L%s 0.8 L%s 5.8 Z" % (f(x0 + 3.3), f(x0 + 5), f(x0 + 6.7))]
    if i == 1:  # teriyaki: round-bellied flask with a long neck
        return ["M%s 12.5 V5 H%s V12.5 C%s 14 %s 16 %s 18.5 C%s 22.5 %s 23.5 %s 23.5 C%s 23.5 %s 22.5 %s 18.5 C%s 16 %s 14 %s 12.5 Z"
                % (f(x0 + 3.8), f(x0 + 6.2), f(x0 + 8.2), f(x0 + 9.5), f(x0 + 9.5), f(x0 + 9.5), f(x0 + 7.5), f(x0 + 5),
                   f(x0 + 2.5), f(x0 + 0.5), f(x0 + 0.5), f(x0 + 0.5), f(x0 + 1.8), f(x0 + 3.8)),
                rrect_path(x0 + 3.2, 1.5, 3.6, 4, 0.8)]
    if i == 2:  # mustard: squeeze bottle with a cone nozzle
        return [rrect_path(x0 + 1.2, 9, 7.6, 14.5, 1.4),
                "M%s 9.4 L%s 5 L%s 1 H%s L%s 5 L%s 9.4 Z"
                % (f(x0 + 2), f(x0 + 3.8), f(x0 + 4.5), f(x0 + 5.5), f(x0 + 6.2), f(x0 + 8))]
    # herb: square jar with a wide screw cap
    return [rrect_path(x0 + 0.6, 7.5, 8.8, 16, 1.8), rrect_path(x0 + 1.4, 3, 7.2, 5, 0.8)]


def draw_sauce_bottle(svg, i, x0):
    sil = bottle_silhouette(i, x0)
    col, deep = SAUCE_COL[i], SAUCE_DEEP[i]
    items = []
    if i == 0:
        items += [path(sil[0], col, INK, SW), path(sil[1], LEAF, INK, SW),
                  rect(x0 + 3.4, 5.2, 3.2, 1.3, LEAF_DARK, INK, 0.5),
                  rect(x0 + 2.6, 13, 4.8, 6.5, PAPER, INK, 0.5, rx=0.8),
                  path("M%s 18 C%s 16.6 %s 15 %s 14.2" % (f(x0 + 3.6), f(x0 + 5), f(x0 + 5.8), f(x0 + 6.4)),
                       None, GRILL_RED, 1.2),
                  line(x0 + 6.4, 14.2, x0 + 6.8, 13.6, LEAF_DARK, 0.6),
                  line(x0 + 3, 9.8, x0 + 3, 12, "#ff8a7a", 0.7)]
    elif i == 1:
        items += [path(sil[0], col, INK, SW), path(sil[1], INK, INK, SW),
                  rect(x0 + 3.6, 2.1, 2.8, 0.8, STONE_DARK),
                  ellipse(x0 + 5, 18.6, 3.2, 2.4, CREAM, INK, 0.5),
                  ellipse(x0 + 5, 18.6, 1.4, 1.0, deep),
                  path("M%s 14.5 C%s 15.3 %s 16.2 %s 17.2" % (f(x0 + 2.2), f(x0 + 1.8), f(x0 + 1.6), f(x0 + 1.6)),
                       None, "#c58a5a", 0.8)]
    elif i == 2:
        items += [path(sil[0], col, INK, SW), path(sil[1], GRILL_RED, INK, SW),
                  rect(x0 + 1.6, 12.5, 6.8, 6.5, WHITE, INK, 0.5, rx=0.6),
                  circle(x0 + 5, 15.75, 1.9, col, INK, 0.5),
                  circle(x0 + 4.4, 15.2, 0.5, "#fff0a0"),
                  line(x0 + 2.2, 20.4, x0 + 2.2, 22.4, "#fff0a0", 0.7)]
    else:
        items += [path(sil[0], col, INK, SW), path(sil[1], STEEL_LIGHT, INK, SW),
                  line(x0 + 2.2, 4.6, x0 + 7.8, 4.6, STEEL, 0.5), line(x0 + 2.2, 6.2, x0 + 7.8, 6.2, STEEL, 0.5),
                  rect(x0 + 1.8, 12, 6.4, 7.5, PAPER, INK, 0.5, rx=0.8),
                  path("M%s 18 C%s 15.5 %s 14 %s 13.4 C%s 15 %s 17 %s 18 Z"
                       % (f(x0 + 5), f(x0 + 3.3), f(x0 + 3.6), f(x0 + 5), f(x0 + 6.4), f(x0 + 6.7), f(x0 + 5)),
                       LEAF, INK, 0.4),
                  line(x0 + 5, 18, x0 + 5, 14.4, LEAF_DARK, 0.4),
                  line(x0 + 1.8, 9.6, x0 + 1.8, 11.2, LEAF_LIGHT, 0.8)]
    svg.add(group(items))


def draw_sauce_outline(svg, i, x0):
    # One unit of ink all round the bottle: the bottle's own pieces, filled and stroked 2 wide.
    for d in bottle_silhouette(i, x0 + 1):
        svg.add(group([path(d, INK, INK, 2.0)], transform=tr(0, 1)))


def draw_sauce_shelf(svg, i, x0):
    # Art between 11 and 30 units above the origin: the origin row sits 11 units below the bottles.
    items = [rect(x0 + 0.5, 24.5, 49, 4.5, WOOD, INK, SW_BIG, rx=1),
             rect(x0 + 1.5, 25.2, 47, 1, WOOD_LIGHT)]
    for px in (x0 + 0.2, x0 + 47.3):
        items += [rect(px, 11.5, 2.5, 17, WOOD_DARK, INK, 0.8, rx=0.6),
                  circle(px + 1.25, 11, 1.6, WOOD_LIGHT, INK, 0.8)]
    svg.add(group(items))


def draw_trash_can(svg, i, x0):
    items = [ellipse(x0 + 10, 33.2, 9, 1, INK, opacity=0.3)]
    body = "M%s 16.5 H%s L%s 32.5 C%s 33.4 %s 33.4 %s 32.5 Z" % (
        f(x0 + 2), f(x0 + 18), f(x0 + 16.6), f(x0 + 13), f(x0 + 7), f(x0 + 3.4))
    items.append(path(body, STEEL, INK, SW_BIG))
    for rx in (6, 10, 14):
        items.append(line(x0 + rx, 18.5, x0 + rx + (rx - 10) * 0.12, 31, STEEL_DARK, 0.7))
    items.append(line(x0 + 3.6, 18, x0 + 4.4, 30.5, STEEL_LIGHT, 0.7))
    if i == 0:
        items += [rect(x0 + 1, 13.8, 18, 3.6, LEAF, INK, SW_BIG, rx=1.4),
                  rect(x0 + 7.5, 11.4, 5, 2.6, LEAF_DARK, INK, 0.8, rx=1),
                  line(x0 + 2.4, 14.8, x0 + 17.6, 14.8, LEAF_LIGHT, 0.6)]
    else:
        # Open: dark mouth with scraps, the lid swung up on its back hinge.
        items += [path("M%s 16 L%s 5.2 C%s 3.6 %s 3.6 %s 5.2 L%s 16 Z"
                       % (f(x0 + 1.6), f(x0 + 3.6), f(x0 + 7), f(x0 + 13), f(x0 + 16.4), f(x0 + 18.4)),
                       LEAF_DARK, INK, SW_BIG),
                  rect(x0 + 7.5, 1.6, 5, 2.6, LEAF, INK, 0.8, rx=1),
                  line(x0 + 4.6, 7, x0 + 15.4, 7, LEAF, 0.6),
                  ellipse(x0 + 10, 16.6, 8.2, 1.8, PANEL_DARK, INK, SW_BIG),
                  path("M%s 16 L%s 13.2 L%s 14 Z" % (f(x0 + 6), f(x0 + 7.5), f(x0 + 9)), PAPER, INK, 0.5),
                  line(x0 + 11.5, 16.2, x0 + 14.5, 13.4, "#e0b47a", 0.9),
                  line(x0 + 12.3, 14.9, x0 + 13.6, 15.4, "#e0b47a", 0.5)]
    svg.add(group(items))


def draw_packing(svg, i, x0):
    kraft, kraft_dark, kraft_light = "#d9a86a", "#b07e45", "#ecc894"
    items = []
    if i == 0:  # open box: flaps up, the inside showing
        items += [path("M%s 7 L%s 2 L%s 2 L%s 7 Z" % (f(x0 + 2), f(x0 + 4), f(x0 + 14), f(x0 + 16)),
                       "#6e4a2a", INK, SW),
                  poly([(x0 + 2, 7), (x0 + 0.4, 1.2), (x0 + 4, 2)], kraft_light, INK, SW),
                  poly([(x0 + 16, 7), (x0 + 17.6, 1.2), (x0 + 14, 2)], kraft_light, INK, SW),
                  path("M%s 7 H%s L%s 19.5 H%s Z" % (f(x0 + 1.5), f(x0 + 16.5), f(x0 + 15.2), f(x0 + 2.8)),
                       kraft, INK, SW_BIG),
                  line(x0 + 2.6, 8.2, x0 + 15.4, 8.2, kraft_light, 0.7),
                  rect(x0 + 5.5, 10.5, 7, 5, PAPER, INK, 0.5, rx=1),
                  group([food_face(0, Paint(), with_shine=False)], transform=tr(x0 + 7.6, 13, 0.3)),
                  line(x0 + 9.6, 11.6, x0 + 9.6, 14.6, WOOD, 0.5),
                  circle(x0 + 11, 12.4, 0.6, GRILL_RED)]
    else:  # lid: the same box closed, flaps folded down with a sticker
        items += [path("M%s 7 H%s L%s 19.5 H%s Z" % (f(x0 + 1.5), f(x0 + 16.5), f(x0 + 15.2), f(x0 + 2.8)),
                       kraft, INK, SW_BIG),
                  path("M%s 7.4 L%s 2.4 H%s L%s 7.4 Z" % (f(x0 + 1.2), f(x0 + 3.2), f(x0 + 14.8), f(x0 + 16.8)),
                       kraft_light, INK, SW_BIG),
                  line(x0 + 9, 2.6, x0 + 9, 7.2, kraft_dark, 0.6),
                  circle(x0 + 9, 5, 2.1, GRILL_RED, INK, 0.6),
                  path("M%s 5.8 C%s 4.6 %s 3.9 %s 4.7 C%s 3.9 %s 4.6 %s 5.8 Z"
                       % (f(x0 + 9), f(x0 + 7.6), f(x0 + 8.4), f(x0 + 9), f(x0 + 9.6), f(x0 + 10.4), f(x0 + 9)),
                       PAPER),
                  rect(x0 + 5.5, 10.5, 7, 5, PAPER, INK, 0.5, rx=1),
                  group([food_face(0, Paint(), with_shine=False)], transform=tr(x0 + 7.6, 13, 0.3)),
                  line(x0 + 9.6, 11.6, x0 + 9.6, 14.6, WOOD, 0.5),
                  circle(x0 + 11, 12.4, 0.6, GRILL_RED)]
    svg.add(group(items))


def draw_packing_refused(svg, i, x0):
    # A bold cross over the whole box, in ink-edged red so it reads on the kraft and the street.
    cx, cy, r = x0 + 9, 11.5, 6.6
    arms = "M%s %s L%s %s M%s %s L%s %s" % (f(cx - r), f(cy - r), f(cx + r), f(cy + r),
                                            f(cx + r), f(cy - r), f(cx - r), f(cy + r))
    svg.add(path(arms, None, INK, 4.4))
    svg.add(path(arms, None, GRILL_RED, 2.6))
    svg.add(path("M%s %s L%s %s" % (f(cx - r + 0.8), f(cy - r + 0.3), f(cx - 0.8), f(cy - 1.3)),
                 None, "#ff9a8a", 0.6))


def draw_under_outline(svg, i, x0):
    shade = svg.linear([(0, INK, 0), (1, INK, 0.35)])
    svg.add(rect(x0, 0, 180, 4.2, shade))
    svg.add(rect(x0, 4, 180, 1.6, INK))


def draw_list_card(svg, i, x0):
    svg.add(path("M%s 1.5 H%s V41 L%s 43.4 L%s 41.6 L%s 43.4 L%s 41.6 L%s 43.4 L%s 41 Z"
                 % (f(x0 + 0.5), f(x0 + 17.5), f(x0 + 14.6), f(x0 + 11.8), f(x0 + 9), f(x0 + 6.2), f(x0 + 3.4),
                    f(x0 + 0.5)), PAPER, INK, SW))
    svg.add(rect(x0 + 1.3, 5.5, 15.4, 1, CREAM))
    svg.add(rect(x0 + 1.3, 39.6, 15.4, 0.6, CREAM))
    # Steel clip holding the card on the rail.
    svg.add(rect(x0 + 5.5, 0, 7, 4, STEEL, INK, 0.7, rx=1))
    svg.add(rect(x0 + 6.5, 0.7, 5, 0.8, STEEL_LIGHT))


def draw_list_outline(svg, i, x0):
    svg.add(rect(x0 + 2, 2.5, 19, 45, INK, rx=2, opacity=0.3))
    svg.add(rect(x0 + 0, 1.6, 20, 45, INK, rx=1.6))


def draw_top_bar(svg, i, x0):
    shade = svg.linear([(0, INK, 0.35), (1, INK, 0)])
    svg.add(rect(x0, 3.6, 180, 2.4, shade))
    svg.add(rect(x0, 0, 180, 3.8, STEEL, INK, 0.8))
    svg.add(rect(x0, 0.6, 180, 0.8, STEEL_LIGHT))


def draw_status_bar(svg, i, x0):
    svg.add(rect(x0, 0, 180, 8, PANEL))
    svg.add(rect(x0, 0, 180, 1, PANEL_LIGHT))
    svg.add(rect(x0, 7, 180, 1, INK))


def draw_phone_icon(svg, i, x0):
    items = [rect(x0 + 1, -4, 34, 49.5, SEA, INK, SW_BIG, rx=5),
             rect(x0 + 2, -3, 1, 44, "#6aa0e8", rx=0.5),
             rect(x0 + 3.5, 2.5, 29, 36, PAPER, INK, 0.8, rx=2),
             rect(x0 + 3.9, 2.9, 28.2, 3.6, PANEL, rx=1.6),
             rect(x0 + 4.5, 4.1, 4, 1.2, SUN, rx=0.5),
             rect(x0 + 27.5, 4.0, 3.4, 1.4, LEAF_LIGHT, rx=0.4),
             rect(x0 + 4.5, 11.5, 24, 10, WHITE, None, rx=2),
             line(x0 + 5.5, 23.2, x0 + 27, 23.2, CREAM_DARK, 0.6)]
    cols = [SKY, WOOD_LIGHT, LEAF, SEA, GRILL_RED, STEEL]
    for n in range(6):
        cx = x0 + 8 + (n % 3) * 10
        cy = 27 + (n // 3) * 6.5
        items.append(rect(cx - 2.5, cy - 2.2, 5, 4.6, cols[n], INK, 0.5, rx=1.2))
    items += [rect(x0 + 13.5, 40.2, 9, 2.6, SEA_DARK, INK, 0.6, rx=1.3)]
    svg.add(group(items))


# ---------------------------------------------------------------- the list

def register_counter():
    G = "Counter"
    food_list = ", ".join("%d %s" % (k, n) for k, n in enumerate(FOOD_NAMES))
    sprite("sprInGameGUIBoxRack", 1, 180, 48, 90, 48,
           "the counter at (W/2, H): wooden front behind the nine boxes (bottom 39 units) and the counter "
           "top on which board, bottles and grills stand (y = H - 39 to H - 48); 180 wide for both view widths",
           draw_rack, G)
    sprite("sprInGameGUIBox", 9, 18, 39, 0, 39,
           "food box k at (W/2 - 77 + 17 k, H), frame = food kind (%s): crate with a rim in the food's colour, "
           "a window for the food icon (drawn 37 above) and a dark plate where `drawFoodCount` writes the stock "
           "at (x + 9, y - 13); boxes overlap by one unit so they share an outline" % food_list,
           draw_box, G)
    sprite("sprInGameGUIBoxIcon", 10, 18, 17, 0, 0,
           "the icon of box k at (box x, H - 37), top left at that point so it sits in the box window; "
           "frames 0-8 the foods (large), frame 9 a padlock for a box whose city is not licensed",
           draw_box_icon, G)
    sprite("sprInGameGUIBoard", 1, 20, 10, 0, 10,
           "cutting board at (2, H - 39), bottom left; the skewer lying on it stands at (12, H - 39)",
           draw_board, G)
    sprite("sprInGameGUIGrillUnlocked", 4, 22, 18, 22, 18,
           "grill i at (W - 68 + 22 i, H - 39), origin at its bottom right, so the skewer on it (x - 11, "
           "half the width) stands in the middle; frame i: glowing coals under the grate, plate with number i + 1",
           draw_grill_unlocked, G)
    sprite("sprInGameGUIGrillLocked", 4, 22, 18, 22, 18,
           "a grill not yet bought, same place and size: steel shutter with a padlock, plate with number i + 1 "
           "greyed", draw_grill_locked, G)
    sprite("sprInGameGUISauce", 4, 10, 24, 0, 24,
           "sauce bottle i at (23 + 12 i, H - 39), bottom left (4 higher while picked up): 0 chilli, red, tall "
           "and slim with a pointed green cap; 1 teriyaki, brown, round belly and long neck with a black cap; "
           "2 mustard, yellow, squeeze bottle with a red cone nozzle; 3 herb, green, square jar with a wide "
           "steel lid", draw_sauce_bottle, G)
    sprite("sprInGameGUISauceOutline", 4, 12, 26, 1, 25,
           "one unit of ink around bottle i (frame = bottle), drawn beneath the bottle at the bottle's position",
           draw_sauce_outline, G)
    sprite("sprInGameGUISauceShelf", 1, 50, 40, 0, 40,
           "the bottles' caddy at (22, H - 28): a tray under the bottles and a post at each end; its art lies "
           "11 to 30 units above the origin (the bottles stand 11 above it), the lower 11 units are empty, so it "
           "never covers the box icons; reads right drawn before or after the bottles", draw_sauce_shelf, G)
    sprite("sprInGameGUITrashCan", 2, 20, 34, 0, 16,
           "trash can at (25, H - 77): can from 16 below to 5 above the origin; frame 0 closed, frame 1 open "
           "with the lid swung up and scraps inside", draw_trash_can, G)
    sprite("sprInGameGUIPacking", 2, 18, 20, 17, 6,
           "packing box at (W - 93, H - 77); the box is centred 8 left of the origin (the packed skewer's foot "
           "is at x - 8), from 6 above to 14 below it; frame 0 the open takeaway box, flaps up; frame 1 its lid: "
           "the same box closed with a sticker, drawn over frame 0 to close it", draw_packing, G)
    sprite("sprInGameGUIPackingRefused", 1, 18, 20, 17, 6,
           "a red cross over the packing box, the same frame and origin as `sprInGameGUIPacking`, drawn at the "
           "box's position for half a second when the box turns a skewer away (raw, not ordered, or the box "
           "still packing)", draw_packing_refused, G)
    sprite("sprInGameGUIUnderOutline", 1, 180, 54, 90, 54,
           "at (W/2, H), the dark contour along the counter's back edge (48 units above the bottom) with a "
           "soft shadow just above it; the rest of the frame is empty, so it is safe above or below the "
           "counter pieces",
           draw_under_outline, G)

    G = "Skewer"
    sprite("sprInGameSkewerStickBack", 1, 5, 40, 2.5, 38,
           "the stick's ink outline, drawn first; origin at the foot of the stick, tip 35 units above",
           draw_stick_back, G)
    sprite("sprInGameSkewerStick", 1, 5, 40, 2.5, 38,
           "the bare wooden stick with a darker grip at the foot, drawn over the food backs; origin at the foot",
           draw_stick, G)
    sprite("sprInGameSkewerFoodBack", 9, 16, 14, 8, 7,
           "the far side of food k (its silhouette shifted up and right in a deeper tone), drawn behind the "
           "stick; origin at the piece's centre (9 + 6 i above the foot for position i)", draw_food_back, G)
    sprite("sprInGameSkewerFood", 10, 16, 14, 8, 7,
           "food k threaded on the stick (%s), centred on its origin; frame 9 a padlock, the same as "
           "`sprInGameGUIBoxIcon` frame 9 but small" % food_list, draw_food_front, G)
    sprite("sprInGameSkewerFoodMultiply", 9, 16, 14, 8, 7,
           "white tint mask of food k (front and far side together), blended with the cooking colour; it stops "
           "half an outline inside the silhouette so the ink edges stay dark, is faint (25 %%) above 1 unit "
           "over the piece's centre, where the piece above overlaps and the upper side catches the light, "
           "and leaves out the shine",
           draw_food_mask, G)
    sprite("sprInGameSkewerSauceBack", 4, 16, 32, 8, 16,
           "the part of sauce s behind the stick, centred 18 above the foot, showing beside the pieces: 0 red "
           "drops hanging on the far side, 1 teriyaki glaze running down the far side, 2 the turns of the "
           "mustard zigzag, 3 fallen herb leaves",
           draw_sauce_back, G)
    sprite("sprInGameSkewerSauce", 4, 16, 32, 8, 16,
           "sauce s over the foods, centred 18 above the foot, thin ink-edged marks kept to the seams and "
           "edges of the pieces so the foods stay readable, in shapes that differ without colour: 0 chilli, "
           "round red drops on the edges; 1 teriyaki, a straight brown bar across every seam; 2 mustard, a "
           "thin yellow zigzag, one stroke per piece; 3 herb, tilted green leaves on the seams", draw_sauce_front, G)
    sprite("sprInGameSkewerGaugeBase", 1, 18, 8, 1, 2,
           "grill gauge, origin at the inner track's top left (x - 8, y - 44 from the foot): 16 x 4 dark track "
           "in an ink frame with the acceptable (above 8 to 14) and good (above 9 to 13) bands in dim amber; "
           "the best zone (above 10 to 12, exactly 2 units) bright yellow in an ink edge, standing out of "
           "the frame above and below the track so it still shows under a full bar", draw_gauge_base, G)
    sprite("sprInGameSkewerGaugeGreen", 1, 1, 4, 0, 0,
           "1 x 4 green bar at the same point, stretched horizontally by `gaugeCount` (0 to 16 fills the track)",
           draw_gauge_green, G)

    G = "Order list, bars and phone icon"
    sprite("sprInGameGUIList", 1, 18, 44, 0, 0,
           "order card at (4 + 19 i, y), top left: paper ticket with a steel clip and a torn bottom edge; its "
           "skewer's foot goes at (x + 9, y + 38)", draw_list_card, G)
    sprite("sprInGameGUIListOutline", 1, 22, 48, 1, 1,
           "ink edge one unit around the card plus a soft shadow, drawn beneath it at the card's position",
           draw_list_outline, G)
    sprite("sprInGameGUITopBar", 1, 180, 6, 90, 0,
           "the steel ticket rail at (W/2, 8), top centre, 180 wide; the cards hang in front of it",
           draw_top_bar, G)
    sprite("sprInGameGUIStatusBar", 1, 180, 8, 0, 0,
           "the dark strip along the top (0 to 8), plain so that drawing it at (0, 0) and again at "
           "(W - 90, 0) shows one bar; white text goes on it", draw_status_bar, G)
    sprite("sprInGameGUIPhone", 1, 36, 46, 36, 0,
           "the phone icon at (W, 8), top right, reaching 46 below: blue phone whose light screen has a white "
           "clock field where the clock is written in black at (130, y + 13) (x 6 to 28 of the sprite in a "
           "160-wide view), six app dots below", draw_phone_icon, G)


# ---------------------------------------------------------------- balloons

BALLOON_SCALE = [0.15, 0.35, 0.6, 0.85, 1.08, 1.2, 1.16, 1.06, 0.97, 0.94, 0.97, 1.0, 1.0]


def balloon_round(fill, edge=INK):
    d = ("M10 21.4 L7.2 15.6 C3.4 15 1.4 12.4 1.4 8.8 C1.4 4.6 5.2 1.4 10 1.4 C14.8 1.4 18.6 4.6 18.6 8.8 "
         "C18.6 12.6 16 15.2 12.8 15.6 Z")
    return [path(d, fill, edge, SW_BIG), path("M4.4 6.6 C5.2 4.6 7 3.6 8.8 3.4", None, WHITE, 0.9, opacity=0.6)]


def balloon_icon(kind):
    if kind == "Find":
        return balloon_round(PAPER) + [line(10, 4.4, 10, 9.8, GRILL_RED, 2.6), circle(10, 12.6, 1.4, GRILL_RED)]
    if kind == "Green":
        return balloon_round(LEAF) + [
            line(5, 12.6, 15.2, 4.4, WOOD_DARK, 1.0),
            circle(7.2, 10.8, 1.9, "#8a4b2d", INK, 0.5), circle(10, 8.6, 1.9, GRILL_RED, INK, 0.5),
            circle(12.8, 6.4, 1.9, SUN, INK, 0.5)]
    if kind == "Yellow":
        return balloon_round(SUN) + [circle(10, 8.6, 4.6, PAPER, INK, 0.8), line(10, 8.6, 10, 5.6, INK, 0.9),
                                     line(10, 8.6, 12.2, 9.8, INK, 0.9), circle(10, 8.6, 0.6, INK)]
    if kind == "Red":
        return balloon_round(GRILL_RED) + [
            line(5.4, 5.4, 8.4, 6.8, INK, 1.1), line(14.6, 5.4, 11.6, 6.8, INK, 1.1),
            circle(7.4, 8.6, 0.9, INK), circle(12.6, 8.6, 0.9, INK),
            path("M6.8 12.8 C8.4 10.8 11.6 10.8 13.2 12.8", None, INK, 1.1)]
    if kind == "Annoying":
        cloud = ("M10 21.4 L8.4 16.2 C6 16.8 3.8 16 3.2 14.2 C0.8 14 0.2 10.6 2.4 9.4 C1.2 6.8 3.4 4.4 6 5.2 "
                 "C6.8 2.2 11 1.2 12.8 3.8 C15.4 2.8 18.2 4.8 17.6 7.8 C20 8.8 19.8 12.6 17.4 13.4 "
                 "C17 15.6 14.2 16.8 11.8 16 Z")
        return [path(cloud, "#5b4d66", INK, SW_BIG),
                path("M11.6 4.6 L7.8 10 H10.6 L8.6 14.6 L13.4 8.4 H10.6 Z", SUN, INK, 0.5),
                path("M4.2 9.6 C4.6 8.2 5.6 7.4 7 7.2", None, "#8a7a96", 0.8)]
    if kind == "Heart":
        d = ("M10 21.4 L9.2 17.4 C5.6 14.8 1.4 11.6 1.4 7.4 C1.4 4.2 3.8 2.2 6.4 2.2 C8 2.2 9.4 3.2 10 4.6 "
             "C10.6 3.2 12 2.2 13.6 2.2 C16.2 2.2 18.6 4.2 18.6 7.4 C18.6 11.6 14.4 14.8 10.8 17.4 Z")
        return [path(d, PINK, INK, SW_BIG), path("M4.2 7 C4.2 5.4 5.2 4.4 6.6 4.4", None, WHITE, 1.1, opacity=0.8),
                path("M10 13 C8 11.6 6.6 10.4 6.6 8.8 C6.6 7.6 8.6 7 10 8.8 C11.4 7 13.4 7.6 13.4 8.8 "
                     "C13.4 10.4 12 11.6 10 13 Z", PINK_DARK)]
    if kind == "Quest":
        return balloon_round(PLUM) + [
            rect(5.6, 4.2, 8.8, 9.4, PAPER, INK, 0.7, rx=0.6),
            rect(4.6, 3.2, 10.8, 2.2, CREAM, INK, 0.6, rx=1.1), rect(4.6, 12.6, 10.8, 2.2, CREAM, INK, 0.6, rx=1.1),
            line(10, 6.6, 10, 9.6, GRILL_RED, 1.4), circle(10, 11.2, 0.7, GRILL_RED)]
    if kind == "Blue":
        return balloon_round(SEA) + [circle(6.4, 9, 1.3, WHITE), circle(10, 9, 1.3, WHITE), circle(13.6, 9, 1.3, WHITE)]
    return []


BALLOONS = [("Find", "a white balloon with a red \"!\": the customer has spotted the truck"),
            ("Green", "green balloon with a little skewer: order placed, happy to wait"),
            ("Yellow", "yellow balloon with a clock: waited past W1"),
            ("Red", "red balloon with an angry face: waited past W2"),
            ("Annoying", "dark storm cloud with a lightning bolt: gave up at W3"),
            ("Heart", "pink heart: served"),
            ("Quest", "plum balloon with a scroll and \"!\": brings a sub quest"),
            ("Blue", "blue balloon with three dots: the quest was declined"),
            ("None", "nothing (13 empty frames)")]


def make_balloon_draw(kind):
    def draw(svg, i, x0):
        items = balloon_icon(kind)
        if not items:
            return
        s = BALLOON_SCALE[i]
        dx = 0
        if kind == "Annoying" and 6 <= i <= 10:
            dx = [0.8, -0.8, 0.6, -0.5, 0.3][i - 6]
        if kind == "Heart" and i >= 8:
            s *= [1.0, 1.05, 1.08, 1.03, 1.0][i - 8]
        svg.add(group([group(items, transform="translate(%s 28) scale(%s) translate(-10 -22)" % (f(x0 + 13 + dx), f(s)))]))
    return draw


def register_balloons():
    G = "Balloons (28 units above a person, in front of everyone)"
    for kind, shows in BALLOONS:
        sprite("sprInGameBalloon" + kind, 13, 26, 28, 13, 28,
               "%s; origin at the tail's tip, bottom centre; frames 0-12 pop it open (growing, overshooting, "
               "settling), frame 12 is the resting picture" % shows if kind != "None" else
               "nothing: 13 empty frames, origin at the bottom centre like the others",
               make_balloon_draw(kind), G)


# ---------------------------------------------------------------- people

CITY_NAMES = ["Aisenfelde", "Bradfield", "St.Chauvalis", "Chillwood", "Hernovah", "Chalestone", "Hygenstad",
              "Monteverdio", "Richshire"]

# One look per city and gender: skin, hair, hair style, top, top pattern, bottom, legs, shoes, hat, hat colours.
PEOPLE = {
    (0, 0): dict(skin="#f1c6a0", hair="#7a4a25", hairstyle="short", top=PAPER, pattern="suspenders",
                 accent="#5e3a22", bottom="#6b4a2e", legs=CREAM, shoes="#4a2e1c", hat="alpine",
                 hatc="#4f6b3a", hatb=GRILL_RED, shorts=True),
    (0, 1): dict(skin="#f6d2b0", hair="#e8c070", hairstyle="braid", top=PAPER, pattern="bodice",
                 accent=LEAF_DARK, bottom="#c8433a", legs="#f6d2b0", shoes=INK, hat=None, skirt=True,
                 apron=PAPER),
    (1, 0): dict(skin="#e0a982", hair="#3a2a22", hairstyle="short", top="#8a6a48", pattern="tweed",
                 accent="#6b5035", bottom="#4a4550", legs="#4a4550", shoes="#2b2230", hat="flatcap",
                 hatc="#6e6a66"),
    (1, 1): dict(skin="#c98d68", hair="#2b1d18", hairstyle="bob", top="#8e2e3a", pattern="coat",
                 accent="#6a1f2a", bottom="#5a5560", legs="#3a3540", shoes=INK, hat="cloche", hatc="#5a5560",
                 hatb="#8e2e3a", skirt=True),
    (2, 0): dict(skin="#f0c4a2", hair=INK, hairstyle="short", top=PAPER, pattern="stripes", accent="#2c3e73",
                 bottom="#2b2b33", legs="#2b2b33", shoes="#1e1a22", hat="beret", hatc="#2c3e73"),
    (2, 1): dict(skin="#e8b48f", hair="#6b3e26", hairstyle="long", top="#8c2a44", pattern="scarf",
                 accent=CREAM, bottom="#8c2a44", legs="#e8b48f", shoes=INK, hat="beret", hatc="#c8433a",
                 skirt=True),
    (3, 0): dict(skin="#d9a07a", hair="#5a3a22", hairstyle="beard", top="#b53a2e", pattern="plaid",
                 accent="#3a1c1c", bottom="#3b5c8c", legs="#3b5c8c", shoes="#5e3a22", hat="beanie",
                 hatc="#d9a03a"),
    (3, 1): dict(skin="#f3cfae", hair="#b5652e", hairstyle="long", top="#4f8a4a", pattern="knit",
                 accent="#3a6a36", bottom="#7a5230", legs="#5a3a22", shoes="#5e3a22", hat="beanie",
                 hatc="#c8433a", skirt=True),
    (4, 0): dict(skin="#b97a56", hair=INK, hairstyle="short", top="#26406e", pattern="band", accent=PAPER,
                 bottom="#3a4a66", legs="#3a4a66", shoes=INK, hat="sailor", hatc=PAPER, hatb="#26406e"),
    (4, 1): dict(skin="#8a5a3c", hair="#1e1a1a", hairstyle="bob", top="#f2c21b", pattern="raincoat",
                 accent="#c4940c", bottom="#f2c21b", legs="#3b5c8c", shoes=SEA, hat="souwester",
                 hatc="#f2c21b", skirt=True),
    (5, 0): dict(skin="#eab892", hair="#b8b2a7", hairstyle="short", top="#6f6a73", pattern="coatscarf",
                 accent=PLUM, bottom="#45404a", legs="#45404a", shoes=INK, hat=None, long_top=True),
    (5, 1): dict(skin="#f0c8a8", hair="#4a3a30", hairstyle="bob", top="#9a85b8", pattern="coat",
                 accent="#7a68a0", bottom="#9a85b8", legs="#3a3540", shoes=INK, hat="knit", hatc="#8c857a",
                 hatb=STONE_LIGHT, skirt=True),
    (6, 0): dict(skin="#f3d6c2", hair="#e8d8b0", hairstyle="short", top="#2f7f86", pattern="parka",
                 accent=WHITE, bottom="#35404f", legs="#35404f", shoes="#4a2e1c", hat="hood", hatc="#2f7f86",
                 hatb=WHITE),
    (6, 1): dict(skin="#f6dcc8", hair="#f2e2b8", hairstyle="long", top="#c8433a", pattern="parka",
                 accent=WHITE, bottom="#35404f", legs="#35404f", shoes="#4a2e1c", hat="pompom", hatc=WHITE,
                 hatb="#c8433a"),
    (7, 0): dict(skin="#c48a5e", hair="#2b1d18", hairstyle="short", top="#ffe9a0", pattern="open",
                 accent="#e0c070", bottom="#efe0c0", legs="#efe0c0", shoes="#a0643c", hat="straw",
                 hatc="#e8c070", hatb=EMBER),
    (7, 1): dict(skin="#b0744e", hair="#2b1d18", hairstyle="curly", top="#ff8a4c", pattern="sundress",
                 accent="#fff0a0", bottom="#ff8a4c", legs="#b0744e", shoes="#a0643c", hat="sunhat",
                 hatc="#f0d080", hatb=PINK, skirt=True),
    (8, 0): dict(skin="#f2c8a6", hair="#7a5a3a", hairstyle="short", top="#2f6b3a", pattern="tailcoat",
                 accent="#e0b23a", bottom="#3a3a44", legs="#3a3a44", shoes=INK, hat="tophat", hatc=INK,
                 hatb=LEAF),
    (8, 1): dict(skin="#e8b896", hair="#a0643c", hairstyle="updo", top="#3f8a4a", pattern="pearls",
                 accent="#e0b23a", bottom="#3f8a4a", legs="#e8b896", shoes=INK, hat="flowerhat",
                 hatc=CREAM, hatb=PINK, skirt=True),
}

# The lessons' own figures: the player in the cook's jacket of the portraits, and the sausage
# maker of St.Chauvalis as his store portrait shows him.
PEOPLE.update({
    ("player", 0): dict(skin="#f1c6a0", hair="#7a4a25", hairstyle="short", top=EMBER, pattern="cookjacket",
                        accent=WHITE, bottom="#3a3f55", legs="#3a3f55", shoes=INK, hat=None),
    ("player", 1): dict(skin="#f6d2b0", hair="#a0452a", hairstyle="ponytail", top=EMBER, pattern="cookjacket",
                        accent=WHITE, bottom="#3a3f55", legs="#3a3f55", shoes=INK, hat=None),
    ("sausage", 0): dict(skin="#efc2a0", hair="#3a2a22", hairstyle="moustache", top=PAPER, pattern="bowtie",
                         accent=GRILL_RED, bottom="#5a4a3a", legs="#5a4a3a", shoes="#2b2230", hat="papercap",
                         hatc=WHITE, hatb=STONE_LIGHT),
})

PEOPLE_NOTES = ["timber-frame alpine town: green felt hat and braces / dirndl with apron",
                "brick mill town: flat cap and tweed / maroon coat and cloche",
                "cathedral town: beret and striped shirt / burgundy dress, red beret",
                "pine woods: plaid jacket, beanie, beard / knit cardigan, red beanie",
                "harbour: sailor cap, navy jumper / yellow raincoat and sou'wester",
                "stone town: grey coat, plum scarf / lavender coat, knit cap",
                "snowy north: teal parka with fur hood / red parka, pompom hat",
                "sunny south: straw hat, light shirt / orange sundress, sun hat",
                "green shire: top hat, green tailcoat, gold waistcoat / green dress, flower hat, pearls"]

PERSON_SCALE = 0.92  # head top about 25 above the feet, under the balloon at 28
WALK_LEGS = [(-1.1, 1.1), (-2.8, 2.8), (-1.1, 1.1), (2.8, -2.8)]  # foot x of leg A, leg B per frame
WALK_BOB = [0, 0.6, 0, 0.6]


def person_items(city, gender, direction, frame):
    st = PEOPLE[(city, gender)]
    F = 1 if direction == 0 else -1  # facing: right (towards us) or left (away from us)
    back = direction == 1
    bob = WALK_BOB[frame]
    la, lb = WALK_LEGS[frame]
    la, lb = la * F, lb * F
    skirt = st.get("skirt", False)
    it = [ellipse(0, 0.2, 5.2, 1.4, INK, opacity=0.25)]

    # Legs: thick strokes over an ink underlay, so they keep an outline at any angle.
    def leg(fx, colour):
        hip = (fx * 0.25, -9.6 + bob)
        foot = (fx, -1.4)
        out = [line(hip[0], hip[1], foot[0], foot[1], INK, 3.9), line(hip[0], hip[1], foot[0], foot[1], colour, 2.3)]
        if st.get("shorts"):
            mid = (hip[0] + (foot[0] - hip[0]) * 0.45, hip[1] + (foot[1] - hip[1]) * 0.45)
            out.append(line(hip[0], hip[1], mid[0], mid[1], st["bottom"], 2.3))
        out.append(ellipse(foot[0] + 0.9 * F, -0.9, 2.2, 1.2, st["shoes"], INK, 0.7))
        return out
    leg_colour = st["legs"]
    it += leg(la, leg_colour) + leg(lb, leg_colour)

    # Arms, the far one behind the body.
    swing = [0, 1.6, 0, -1.6][frame] * F
    def arm(sx, hx, colour):
        return [line(sx, -16.6 + bob, hx, -11.2 + bob, INK, 3.6),
                line(sx, -16.6 + bob, hx, -11.2 + bob, colour, 2.1),
                circle(hx, -10.8 + bob, 1.2, st["skin"], INK, 0.6)]
    sleeve = st["top"] if st["pattern"] not in ("bodice", "sundress", "pearls") else st["skin"]
    if st["pattern"] in ("bodice",):
        sleeve = PAPER
    it += arm(3.0 * F, 4.0 * F - swing, sleeve)

    # Body.
    y0 = -18.2 + bob
    if skirt:
        it.append(path("M%s %s L%s %s L%s %s C%s %s %s %s %s %s Z"
                       % (f(-3.4), f(y0 + 5.6), f(-5.2), f(-6.2), f(5.2), f(-6.2), f(3.4), f(y0 + 5.6),
                          f(0), f(y0 + 5), f(-3.4), f(y0 + 5.6)), st["bottom"], INK, SW))
        if st.get("apron") and not back:
            it.append(path("M%s %s L%s %s H%s L%s %s Z" % (f(-1.6 + F), f(y0 + 6), f(-2.4 + F), f(-6.8),
                                                         f(2.4 + F), f(1.6 + F), f(y0 + 6)), st["apron"], INK, 0.5))
    bottom_y = -7.6 if st.get("long_top") else -9.2
    torso = ("M%s %s C%s %s %s %s %s %s L%s %s L%s %s L%s %s C%s %s %s %s %s %s Z"
             % (f(-3.6), f(y0 + 1.4), f(-3.6), f(y0), f(3.6), f(y0), f(3.6), f(y0 + 1.4),
                f(4), f(bottom_y + bob), f(0), f(bottom_y + 0.6 + bob), f(-4), f(bottom_y + bob),
                f(-4), f(y0 + 4), f(-3.6), f(y0 + 2), f(-3.6), f(y0 + 1.4)))
    top = st["top"] if st["pattern"] != "bodice" else PAPER
    it.append(path(torso, top, INK, SW))
    pat, ac = st["pattern"], st["accent"]
    if pat == "suspenders":
        it += [line(-2, y0 + 0.6, -1.6, y0 + 8.6, ac, 0.9), line(2, y0 + 0.6, 1.6, y0 + 8.6, ac, 0.9)]
        if not back:
            it.append(line(-1.8, y0 + 3.4, 1.8, y0 + 3.4, ac, 0.7))
    elif pat == "bodice":
        it.append(path("M%s %s H%s L%s %s H%s Z" % (f(-3.4), f(y0 + 3), f(3.4), f(3.6), f(y0 + 8.6), f(-3.6)),
                       ac, INK, 0.5))
        if not back:
            it += [line(-1, y0 + 4, 1, y0 + 5.2, SUN, 0.4), line(1, y0 + 4, -1, y0 + 5.2, SUN, 0.4),
                   line(-1, y0 + 5.8, 1, y0 + 7, SUN, 0.4), line(1, y0 + 5.8, -1, y0 + 7, SUN, 0.4)]
    elif pat == "tweed":
        for yy in (y0 + 3, y0 + 6):
            it.append(line(-3.4, yy, 3.4, yy, ac, 0.5))
        if not back:
            it.append(path("M%s %s L%s %s L%s %s" % (f(-1.4 * F), f(y0 + 0.4), f(0.4 * F), f(y0 + 4),
                                                   f(1.8 * F), f(y0 + 0.4)), PAPER, INK, 0.4))
    elif pat == "stripes":
        for yy in (y0 + 2.2, y0 + 4.4, y0 + 6.6):
            it.append(line(-3.7, yy, 3.7, yy, ac, 1.0))
    elif pat == "plaid":
        for yy in (y0 + 2.4, y0 + 5.6):
            it.append(line(-3.7, yy, 3.7, yy, ac, 0.9))
        for xx in (-1.6, 1.6):
            it.append(line(xx, y0 + 0.6, xx, y0 + 8.6, ac, 0.9))
    elif pat == "knit":
        for xx in (-2, 0, 2):
            it.append(line(xx, y0 + 1, xx, y0 + 8.4, ac, 0.5))
    elif pat == "band":
        it.append(rect(-3.8, y0 + 3, 7.6, 1.6, ac))
    elif pat == "raincoat":
        it.append(line(0.6 * F, y0 + 0.6, 0.6 * F, y0 + 9, ac, 0.6) if not back else
                  line(-3.2, y0 + 5, 3.2, y0 + 5, ac, 0.6))
        for yy in (y0 + 3, y0 + 5.5):
            if not back:
                it.append(circle(1.6 * F, yy, 0.45, ac))
    elif pat in ("coat", "coatscarf"):
        if not back:
            it.append(line(0.8 * F, y0 + 1.5, 0.8 * F, y0 + 9.5, ac, 0.6))
            it += [circle(1.9 * F, y0 + 4, 0.45, ac), circle(1.9 * F, y0 + 6.6, 0.45, ac)]
        if pat == "coatscarf":
            it.append(rect(-3.4, y0 - 0.2, 6.8, 2.2, ac, INK, 0.5, rx=1))
            it.append(line(-2 * F, y0 + 1.6, -2.4 * F, y0 + 5.6, ac, 1.6))
    elif pat == "scarf":
        it.append(rect(-3.2, y0 - 0.2, 6.4, 2, ac, INK, 0.5, rx=1))
        it.append(line(2 * F, y0 + 1.6, 2.4 * F, y0 + 5, ac, 1.4))
    elif pat == "parka":
        it.append(rect(-4, bottom_y - 1.8 + bob, 8, 1.8, ac, INK, 0.4))
        if not back:
            it.append(line(0.6 * F, y0 + 1, 0.6 * F, bottom_y - 1.8 + bob, INK, 0.5))
    elif pat == "open":
        if not back:
            it.append(path("M%s %s L%s %s L%s %s" % (f(-1.2 * F), f(y0 + 0.3), f(0.6 * F), f(y0 + 3.2),
                                                   f(2.2 * F), f(y0 + 0.3)), st["skin"], INK, 0.4))
            it.append(rect(-2.8 * F - 0.8, y0 + 2.4, 1.6, 1.6, ac))
    elif pat == "sundress":
        it.append(line(-2, y0 + 0.2, -2, y0 - 0.6, st["top"], 0.8))
        for xx, yy in [(-1.6, y0 + 3), (1.6, y0 + 5), (-2, -8)]:
            it.append(circle(xx, yy, 0.6, ac))
    elif pat == "tailcoat":
        if not back:
            it.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(-0.6 * F), f(y0 + 0.4), f(2.8 * F), f(y0 + 0.6),
                                                            f(2.4 * F), f(y0 + 7.6), f(0.2 * F), f(y0 + 7.6)),
                           ac, INK, 0.4))
            it.append(path("M%s %s L%s %s L%s %s" % (f(0.4 * F), f(y0 + 0.4), f(1.4 * F), f(y0 + 2.4),
                                                   f(2.4 * F), f(y0 + 0.4)), PAPER, INK, 0.3))
        it.append(path("M%s %s L%s %s L%s %s Z" % (f(-3.8 * F), f(bottom_y + bob), f(-2.4 * F), f(-5.6),
                                                 f(-1.2 * F), f(bottom_y + bob)), st["top"], INK, 0.5))
    elif pat == "pearls":
        for n in range(5):
            it.append(circle(-1.6 + n * 0.8, y0 + 1 + abs(n - 2) * -0.3 + 0.9, 0.35, WHITE))
        it.append(rect(-3.9, y0 + 6.4, 7.8, 1.1, ac))

    elif pat == "cookjacket":
        if not back:
            it.append(path("M%s %s L%s %s L%s %s Z" % (f(-2.6), f(y0 + 0.2), f(0.4 * F), f(y0 + 3), f(0.4 * F),
                                                     f(y0 + 0.2)), ac, INK, 0.4))
            it.append(path("M%s %s L%s %s L%s %s Z" % (f(2.8), f(y0 + 0.2), f(0.4 * F), f(y0 + 3), f(0.4 * F),
                                                     f(y0 + 0.2)), ac, INK, 0.4))
            for yy in (y0 + 4, y0 + 6.4):
                it += [circle(-0.6 * F, yy, 0.4, ac), circle(1.6 * F, yy, 0.4, ac)]
        else:
            it.append(rect(-3.4, y0 - 0.2, 6.8, 1.4, ac, INK, 0.4, rx=0.6))
    elif pat == "bowtie":
        it.append(rect(-3.4, y0 + 3, 6.8, 6, CREAM, INK, 0.4) if not back else
                  line(-3.4, y0 + 4, 3.4, y0 + 4, CREAM, 0.8))
        if not back:
            it.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(-1.8), f(y0 + 0.2), f(1.8), f(y0 + 1.8), f(1.8),
                                                            f(y0 + 0.2), f(-1.8), f(y0 + 1.8)), ac, INK, 0.4))

    # Near arm in front of the body.
    it += arm(-3.0 * F, -3.8 * F + swing, sleeve)

    # Head.
    hx, hy = 0.5 * F, -22.4 + bob
    hair = st["hair"]
    hs = st["hairstyle"]
    if hs in ("long", "braid", "curly") and not st.get("hat") == "hood":
        # Hair falling behind the shoulders.
        it.append(path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
                       % (f(hx - 4.4), f(hy), f(hx - 4.8), f(hy + 4), f(hx - 4.4), f(hy + 6.4), f(hx - 3.4),
                          f(hy + 7.4), f(hx + 3.4), f(hy + 7.4), f(hx + 4.4), f(hy + 6.4), f(hx + 4.8), f(hy + 4),
                          f(hx + 4.4), f(hy)), hair, INK, SW))
    if hs == "braid":
        it.append(line(hx - 3.2 * F, hy + 2, hx - 3.8 * F, hy + 9, INK, 2.4))
        it.append(line(hx - 3.2 * F, hy + 2, hx - 3.8 * F, hy + 9, hair, 1.3))
    if hs == "ponytail" and not back:
        it.append(line(hx - 2.6 * F, hy - 1.6, hx - 4.4 * F, hy + 6.4, INK, 3.4))
        it.append(line(hx - 2.6 * F, hy - 1.6, hx - 4.4 * F, hy + 6.4, hair, 2.2))
    it.append(circle(hx, hy, 4.3, st["skin"], INK, SW))
    if back:
        # Seen from behind: hair over the head, the ear on the side it turns to.
        it.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                       % (f(hx - 2.6), f(hy + 3.6), f(hx - 4.6), f(hy + 1), f(hx - 3.8), f(hy - 4.4), f(hx + 0.4),
                          f(hy - 4.4), f(hx + 4.6), f(hy - 4.4), f(hx + 4.8), f(hy + 1.4), f(hx + 3.2),
                          f(hy + 3.6), f(hx + 1.4), f(hy + 4.4), f(hx - 1.2), f(hy + 4.4), f(hx - 2.6),
                          f(hy + 3.6)), hair, INK, SW))
        it.append(ellipse(hx - 3.7, hy + 0.4, 0.9, 1.3, st["skin"], INK, 0.5))
    else:
        # Hair cap leaving the face free on the side it faces.
        d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
             % (f(hx - 4.3 * F), f(hy + 1.6), f(hx - 4.8 * F), f(hy - 3.4), f(hx - 1 * F), f(hy - 5.4),
                f(hx + 2.6 * F), f(hy - 3.8), f(hx + 3.8 * F), f(hy - 3), f(hx + 4.4 * F), f(hy - 1.6),
                f(hx + 4.2 * F), f(hy - 1.4), f(hx + 1 * F), f(hy - 2.6), f(hx - 1.6 * F), f(hy - 1),
                f(hx - 2.4 * F), f(hy + 1.6)))
        it.append(path(d, hair, INK, SW))
        it += [circle(hx + 1.2 * F, hy + 0.4, 0.55, INK), circle(hx + 3.1 * F, hy + 0.3, 0.5, INK),
               circle(hx + 0.4 * F, hy + 2, 0.7, "#f19a8a", opacity=0.6),
               path("M%s %s Q%s %s %s %s" % (f(hx + 1.6 * F), f(hy + 2.3), f(hx + 2.2 * F), f(hy + 2.9),
                                             f(hx + 2.9 * F), f(hy + 2.3)), None, INK, 0.5)]
        if hs == "beard":
            it.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                           % (f(hx - 1.8 * F), f(hy + 1.4), f(hx - 1 * F), f(hy + 5), f(hx + 3.4 * F), f(hy + 4.6),
                              f(hx + 3.8 * F), f(hy + 1.8), f(hx + 2.4 * F), f(hy + 2.6), f(hx + 0.6 * F),
                              f(hy + 2.6), f(hx - 1.8 * F), f(hy + 1.4)), hair, INK, 0.5))
        if hs == "moustache":
            it.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                           % (f(hx + 0.4 * F), f(hy + 1.6), f(hx + 1.4 * F), f(hy + 1), f(hx + 3 * F), f(hy + 1),
                              f(hx + 4 * F), f(hy + 2), f(hx + 3 * F), f(hy + 1.8), f(hx + 1.4 * F), f(hy + 2.2),
                              f(hx + 0.4 * F), f(hy + 1.6)), hair, INK, 0.4))
    if hs == "ponytail":
        if back:
            # Seen from behind the tail hangs over the back of the head, down to the collar.
            it.append(line(hx, hy - 1, hx + 0.6 * F, hy + 6.6, INK, 3.4))
            it.append(line(hx, hy - 1, hx + 0.6 * F, hy + 6.6, hair, 2.2))
        it.append(circle(hx - 2.8 * F if not back else hx, hy - 2.4 if not back else hy - 1, 0.9, SUN, INK, 0.4))
    if hs == "updo":
        it.append(circle(hx - 1.4 * F, hy - 4.6, 2, hair, INK, SW))
    if hs == "curly":
        for dx, dy in [(-4, -1), (-3.4, 2), (3.8, -2)]:
            it.append(circle(hx + dx * F, hy + dy, 1.3, hair, INK, 0.5))
    it += hat_items(st, hx, hy, F, back)
    return it


def hat_items(st, hx, hy, F, back):
    h, c, b = st.get("hat"), st.get("hatc"), st.get("hatb", INK)
    if h is None:
        return []
    if h == "alpine":
        return [ellipse(hx, hy - 3.2, 5.6, 1.4, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.2), f(hy - 3.4), f(hx - 2.8), f(hy - 8), f(hx + 2.8),
                                                     f(hy - 8), f(hx + 3.2), f(hy - 3.4)), c, INK, SW),
                rect(hx - 3.1, hy - 4.6, 6.2, 1, "#3a2a22"),
                line(hx - 1.6 * F, hy - 4.8, hx - 3.6 * F, hy - 9.2, b, 1.0)]
    if h == "flatcap":
        return [path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 4.6), f(hy - 1.6), f(hx - 4.6), f(hy - 6), f(hx + 3.6), f(hy - 6), f(hx + 4.4),
                        f(hy - 2.6), f(hx + 6.4 * F if F > 0 else hx + 4.4), f(hy - 1.2),
                        f(hx), f(hy - 0.6), f(hx - 3), f(hy - 1), f(hx - 4.6), f(hy - 1.6)), c, INK, SW)]
    if h == "cloche":
        return [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 5), f(hy - 0.4), f(hx - 5), f(hy - 7), f(hx + 5), f(hy - 7), f(hx + 5), f(hy - 0.4),
                        f(hx + 2), f(hy - 1.8), f(hx - 2), f(hy - 1.8), f(hx - 5), f(hy - 0.4)), c, INK, SW),
                line(hx - 4.4, hy - 2.2, hx + 4.4, hy - 2.2, b, 0.9)]
    if h == "beret":
        return [ellipse(hx - 0.6 * F, hy - 3.6, 5, 2.2, c, INK, SW), line(hx - 0.6 * F, hy - 5.8, hx - 0.2 * F, hy - 6.8, INK, 0.8)]
    if h == "beanie":
        return [path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 4.4), f(hy - 1.4), f(hx - 4.4), f(hy - 7.6), f(hx + 4.4),
                                                     f(hy - 7.6), f(hx + 4.4), f(hy - 1.4)), c, INK, SW),
                rect(hx - 4.6, hy - 2.6, 9.2, 2, c, INK, 0.6, rx=0.8),
                line(hx - 3.8, hy - 1.6, hx + 3.8, hy - 1.6, INK, 0.3, opacity=0.5)]
    if h == "sailor":
        return [rect(hx - 4.2, hy - 6.4, 8.4, 3.6, c, INK, SW, rx=1.4), rect(hx - 4.2, hy - 3.6, 8.4, 1.2, b),
                path("M%s %s H%s L%s %s Z" % (f(hx + 1 * F), f(hy - 2.6), f(hx + 5.2 * F), f(hx + 3.8 * F), f(hy - 1.4)),
                     INK, INK, 0.4) if not back else ""]
    if h == "souwester":
        return [path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 6), f(hy), f(hx - 4.4), f(hy - 2), f(hx - 4.6), f(hy - 7), f(hx), f(hy - 7),
                        f(hx + 6), f(hy), f(hx + 4.6), f(hy - 7), f(hx + 4.4), f(hy - 2), f(hx + 6), f(hy)),
                     c, INK, SW)]
    if h == "knit":
        return [path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 4.4), f(hy - 1.8), f(hx - 4.2), f(hy - 7.2), f(hx + 4.2),
                                                     f(hy - 7.2), f(hx + 4.4), f(hy - 1.8)), c, INK, SW),
                line(hx - 3.8, hy - 4, hx + 3.8, hy - 4, b, 0.8)]
    if h == "hood":
        return [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 5.4), f(hy + 3.8), f(hx - 6.6), f(hy - 3), f(hx - 2.6), f(hy - 6.8), f(hx), f(hy - 6.6),
                        f(hx + 2.6), f(hy - 6.8), f(hx + 6.6), f(hy - 3), f(hx + 5.4), f(hy + 3.8),
                        f(hx), f(hy + 5.2), f(hx), f(hy + 5.2), f(hx - 5.4), f(hy + 3.8)), b, INK, SW)] + \
               ([ellipse(hx + 1 * F, hy + 0.4, 3.6, 3.8, st["skin"], INK, 0.5),
                 circle(hx + 0.8 * F, hy + 0.2, 0.5, INK), circle(hx + 2.6 * F, hy + 0.2, 0.5, INK),
                 circle(hx + 0.2 * F, hy + 1.8, 0.6, "#f19a8a", opacity=0.6),
                 path("M%s %s C%s %s %s %s %s %s" % (f(hx - 3.4 * F), f(hy - 2.8), f(hx - 1.4 * F), f(hy - 4.4),
                                                   f(hx + 2 * F), f(hy - 4.2), f(hx + 3.6 * F), f(hy - 2.2)),
                      None, st["hair"], 1.2)] if not back else
                [ellipse(hx, hy + 0.4, 3.8, 3.9, c, INK, 0.5)])
    if h == "pompom":
        return [path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 4.4), f(hy - 1.6), f(hx - 4.4), f(hy - 7.6), f(hx + 4.4),
                                                     f(hy - 7.6), f(hx + 4.4), f(hy - 1.6)), c, INK, SW),
                rect(hx - 4.6, hy - 2.6, 9.2, 2, b, INK, 0.6, rx=0.8),
                pline([(hx - 3, hy - 4.6), (hx - 1.5, hy - 5.6), (hx, hy - 4.6), (hx + 1.5, hy - 5.6), (hx + 3, hy - 4.6)], b, 0.7),
                circle(hx, hy - 7.8, 1.7, c, INK, 0.6)]
    if h == "straw":
        return [ellipse(hx, hy - 2.8, 6.6, 1.6, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.4), f(hy - 3), f(hx - 3.2), f(hy - 7.4), f(hx + 3.2),
                                                     f(hy - 7.4), f(hx + 3.4), f(hy - 3)), c, INK, SW),
                rect(hx - 3.3, hy - 4.4, 6.6, 1.2, b)]
    if h == "sunhat":
        return [ellipse(hx, hy - 2.6, 7.4, 1.8, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.6), f(hy - 2.8), f(hx - 3.4), f(hy - 7), f(hx + 3.4),
                                                     f(hy - 7), f(hx + 3.6), f(hy - 2.8)), c, INK, SW),
                circle(hx + 2.6 * F, hy - 4, 1.3, b, INK, 0.5)]
    if h == "tophat":
        return [ellipse(hx, hy - 3, 5.4, 1.3, c, INK, SW),
                rect(hx - 3.2, hy - 9.6, 6.4, 6.8, c, INK, SW, rx=0.6), rect(hx - 3.2, hy - 5.2, 6.4, 1.3, b),
                line(hx - 2.2, hy - 9, hx - 2.2, hy - 6, "#5a4a66", 0.6)]
    if h == "papercap":
        return [rect(hx - 4.2, hy - 7.6, 8.4, 4.8, c, INK, SW, rx=0.8),
                rect(hx - 4.4, hy - 3.8, 8.8, 1.6, c, INK, 0.6),
                line(hx - 3, hy - 6.8, hx - 3, hy - 4.2, b, 0.5), line(hx, hy - 7, hx, hy - 4.2, b, 0.5),
                line(hx + 3, hy - 6.8, hx + 3, hy - 4.2, b, 0.5)]
    if h == "flowerhat":
        return [ellipse(hx, hy - 3, 6.8, 1.7, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.4), f(hy - 3.2), f(hx - 3.2), f(hy - 7.2), f(hx + 3.2),
                                                     f(hy - 7.2), f(hx + 3.4), f(hy - 3.2)), c, INK, SW),
                circle(hx - 2.4 * F, hy - 4.6, 1.5, b, INK, 0.5), circle(hx - 2.4 * F, hy - 4.6, 0.5, SUN),
                circle(hx - 0.4 * F, hy - 5.6, 1.1, PINK_DARK, INK, 0.4)]
    return []


def make_person_draw(city, gender, direction):
    def draw(svg, i, x0):
        svg.add(group(person_items(city, gender, direction, i), transform=tr(x0 + 8, 32, PERSON_SCALE)))
    return draw


def register_people():
    G = "People (36 walking figures)"
    for city in range(9):
        for gender in range(2):
            for direction in range(2):
                n = city * 4 + gender * 2 + direction
                look = PEOPLE_NOTES[city].split(" / ")[gender]
                way = ("walks right and down, seen from the front, turned right" if direction == 0 else
                       "walks left and up, seen from behind, turned left")
                sprite("sprInGamePerson%d" % n, 4, 16, 34, 8, 32,
                       "%s, %s, %s: %s; origin at the feet (the person's position), figure 16 wide; frames "
                       "0-3 walk (0 and 2 legs together, 0 is the standing frame), mirroring keeps the feet in "
                       "place" % (CITY_NAMES[city], "gender 0" if gender == 0 else "gender 1", way, look),
                       make_person_draw(city, gender, direction), G)


# ---------------------------------------------------------------- scenery geometry
#
# Scenery sprites are 180 wide, centred on W/2, so a 160-wide view shows x = 10 to 170 of them.
# Below, x is measured in a 160-wide view (sprite x = x + 10) and u is the height above the
# view's bottom edge. Ground lines run on the 2:1 diagonal: u = U0 - 0.5 (x - 80).

def ground_u(u_at_centre, x):
    return u_at_centre - 0.5 * (x - 80)


KERB_U = 58      # the fence's foot
LANE0_U = 69     # walkers entering top left
LANE1_U = 81     # walkers entering bottom right
QUEUE_U = 93     # the queue in front of the window
TRUCK_U = 103    # foot of the truck's serving side
HOUSES_U = 150   # foot of the houses across the square


class Frame:
    """Maps (x, u) to sheet coordinates for one scenery frame."""

    def __init__(self, x0, bottom_y, u_bottom=0):
        self.x0, self.bottom_y, self.u_bottom = x0, bottom_y, u_bottom

    def p(self, x, u):
        return (self.x0 + x + 10, self.bottom_y - (u - self.u_bottom))

    def pts(self, xus):
        return [self.p(x, u) for x, u in xus]

    def side(self, base, x1, x2, h1, h2):
        """A face on the diagonal: x from x1 to x2, h1 to h2 above the line base (u at x = 80)."""
        return self.pts([(x1, ground_u(base, x1) + h1), (x2, ground_u(base, x2) + h1),
                         (x2, ground_u(base, x2) + h2), (x1, ground_u(base, x1) + h2)])


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---------------------------------------------------------------- street background

HOUSE_COLOURS = [("#f2c9a0", "#d9a878"), ("#c9dfe8", "#a3c1cf"), ("#f5e0a0", "#dcc078"), ("#e8b8b0", "#cf958c"),
                 ("#d8e4c0", "#b5c698"), ("#f0d8c8", "#d4b6a2")]


def draw_background(svg, i, x0):
    fr = Frame(x0, 320)
    sky = svg.linear([(0, "#7cc6ee", 1), (0.55, SKY, 1), (1, SKY_LIGHT, 1)])
    svg.add(rect(x0, 0, 180, 320, sky))
    # Soft clouds.
    for cx, cy, s in [(40, 40, 1.0), (140, 78, 0.8), (95, 20, 0.6)]:
        svg.add(group([ellipse(0, 0, 14, 5, WHITE, opacity=0.85), ellipse(-8, 2, 9, 4, WHITE, opacity=0.85),
                       ellipse(9, 1.5, 10, 4.5, WHITE, opacity=0.85)], transform=tr(x0 + cx, cy, s)))
    # Far hills, then the houses across the square.
    svg.add(path("M%s 150 C%s 120 %s 110 %s 128 C%s 110 %s 104 %s 118 V320 H%s Z"
                 % (f(x0), f(x0 + 40), f(x0 + 70), f(x0 + 100), f(x0 + 130), f(x0 + 160), f(x0 + 180), f(x0)),
                 "#a8d49a"))
    houses = [(-14, 18, 92), (4, 30, 70), (34, 24, 86), (58, 30, 64), (88, 22, 80), (110, 30, 60), (140, 26, 74),
              (166, 30, 58)]
    for n, (xa, wdt, h) in enumerate(houses):
        xb = xa + wdt
        wall, shade = HOUSE_COLOURS[n % len(HOUSE_COLOURS)]
        top = h
        svg.add(poly(fr.side(HOUSES_U, xa, xb, 0, top), wall, INK, 0.8))
        # Roof: a band going back along the diagonal (x + 1, u + 0.5).
        ra = (xa, ground_u(HOUSES_U, xa) + top)
        rb = (xb, ground_u(HOUSES_U, xb) + top)
        roof = [ra, rb, (rb[0] + 12, rb[1] + 6 + 9), (ra[0] + 12, ra[1] + 6 + 9)]
        rc = ["#b5523b", "#6d7f9c", "#a0643c", "#7a4b8c"][n % 4]
        svg.add(poly(fr.pts(roof), rc, INK, 0.8))
        svg.add(pline(fr.pts([(ra[0] + 1, ra[1] + 1.5), (rb[0] - 1, rb[1] + 1.5)]), mix(rc, WHITE, 0.3), 0.6))
        # Windows in rows.
        for row in range(1, 4):
            hy = 10 + row * 20
            if hy + 10 > top:
                continue
            for wx in range(int(xa) + 4, int(xb) - 5, 9):
                svg.add(poly(fr.side(HOUSES_U, wx, wx + 5, hy, hy + 8), GLASS, INK, 0.6))
                svg.add(poly(fr.side(HOUSES_U, wx, wx + 5, hy - 1, hy), shade))
        # A door on the wider houses.
        if wdt >= 26:
            dx = xa + wdt * 0.5 - 3
            svg.add(poly(fr.side(HOUSES_U, dx, dx + 6, 0, 12), WOOD_DARK, INK, 0.6))
    # The square: paving up to the houses.
    ground = fr.pts([(-10, ground_u(HOUSES_U, -10)), (170, ground_u(HOUSES_U, 170)), (170, 0), (-10, 0)])
    svg.add(poly(ground, "#d9cdb5"))
    svg.add(pline(fr.pts([(-10, ground_u(HOUSES_U, -10)), (170, ground_u(HOUSES_U, 170))]), INK, 0.8))
    svg.add(poly(fr.pts([(-10, ground_u(HOUSES_U, -10)), (170, ground_u(HOUSES_U, 170)),
                         (170, ground_u(HOUSES_U - 5, 170)), (-10, ground_u(HOUSES_U - 5, -10))]), "#c4b69c"))
    # Paving joints on both diagonals.
    band_joints(svg, fr, KERB_U, HOUSES_U - 5, 9, 14, "#c9bb9f")
    # The walking path between the queue and the kerb: darker cobbles.
    svg.add(poly(fr.pts([(-10, ground_u(QUEUE_U - 6, -10)), (170, ground_u(QUEUE_U - 6, 170)),
                         (170, ground_u(KERB_U + 2, 170)), (-10, ground_u(KERB_U + 2, -10))]), "#c2b197"))
    band_joints(svg, fr, KERB_U + 2, QUEUE_U - 6, 5.5, 8, "#ae9d83")
    # Kerb stones and the pavement in front of them.
    svg.add(poly(fr.pts([(-10, ground_u(KERB_U + 2, -10)), (170, ground_u(KERB_U + 2, 170)),
                         (170, ground_u(KERB_U - 1, 170)), (-10, ground_u(KERB_U - 1, -10))]), STONE_LIGHT, INK, 0.6))
    svg.add(poly(fr.pts([(-10, ground_u(KERB_U - 1, -10)), (170, ground_u(KERB_U - 1, 170)), (170, 0), (-10, 0)]),
                 "#cbbfa8"))
    band_joints(svg, fr, -60, KERB_U - 1, 7, 12, "#b9ac93")


def band_joints(svg, fr, a_lo, a_hi, step_a, step_b, colour):
    """Joint lines of paving between two diagonal ground lines (u at x = 80 of a_lo and a_hi)."""
    k = a_lo + step_a
    while k < a_hi:
        svg.add(pline(fr.pts([(-10, ground_u(k, -10)), (170, ground_u(k, 170))]), colour, 0.5))
        k += step_a
    # Lines along (x + 1, u + 0.5): u = c + 0.5 x, cut at both ground lines.
    c = -200.0
    while c < 260:
        x1 = a_lo + 40 - c
        x2 = a_hi + 40 - c
        if x2 > -40 and x1 < 200:
            svg.add(pline(fr.pts([(x1, c + 0.5 * x1), (x2, c + 0.5 * x2)]), colour, 0.4))
        c += step_b


# ---------------------------------------------------------------- the truck

TRUCK_LEVELS = [
    dict(body="#9fc9b4", shade="#7fa896", roof="#c2dccd", trim="#a0643c", awning=("#c9b79a", "#c9b79a"),
         hub=STONE_DARK),
    dict(body="#f3e6cc", shade="#d6c19c", roof="#fbf3e2", trim=EMBER, awning=(GRILL_RED, PAPER), hub=STEEL),
    dict(body="#6fbbe6", shade="#4f98c6", roof="#b8e3f7", trim=PAPER, awning=(SEA, PAPER), hub=STEEL_LIGHT),
    dict(body=PLUM, shade=PLUM_DARK, roof=PLUM_LIGHT, trim=SUN, awning=(SUN, EMBER), hub=SUN),
]

BOX_X0, BOX_X1, CAB_X0 = 38, 118, 14
BOX_H, CAB_H = 54, 34
DEPTH = (28, 14)
WIN_X0, WIN_X1, WIN_H0, WIN_H1 = 54, 112, 12, 36


def tu(x):
    return ground_u(TRUCK_U, x)


def face_pts(fr, x1, x2, h1, h2):
    return fr.side(TRUCK_U, x1, x2, h1, h2)


def end_pts(fr, t1, t2, h1, h2):
    """The truck's back end (the face turned towards the bottom right)."""
    bx, bu = BOX_X1, tu(BOX_X1)
    return fr.pts([(bx + DEPTH[0] * t1, bu + DEPTH[1] * t1 + h1), (bx + DEPTH[0] * t2, bu + DEPTH[1] * t2 + h1),
                   (bx + DEPTH[0] * t2, bu + DEPTH[1] * t2 + h2), (bx + DEPTH[0] * t1, bu + DEPTH[1] * t1 + h2)])


def top_pts(fr, x1, x2, h, t1=0.0, t2=1.0):
    return fr.pts([(x1 + DEPTH[0] * t1, tu(x1) + h + DEPTH[1] * t1), (x2 + DEPTH[0] * t1, tu(x2) + h + DEPTH[1] * t1),
                   (x2 + DEPTH[0] * t2, tu(x2) + h + DEPTH[1] * t2), (x1 + DEPTH[0] * t2, tu(x1) + h + DEPTH[1] * t2)])


def on_face(fr, x, h):
    return fr.p(x, tu(x) + h)


def wheel(fr, x, lv, st):
    cx, cy = on_face(fr, x, 0.5)
    items = [ellipse(cx, cy - 1.5, 7.4, 6.6, INK),
             ellipse(cx, cy, 5.4, 6.2, "#3a3340", INK, SW_BIG),
             ellipse(cx, cy, 2.8, 3.2, st["hub"], INK, 0.6)]
    if lv == 0:
        items.append(path("M%s %s L%s %s" % (f(cx - 1.6), f(cy - 1), f(cx + 1), f(cy + 1.6)), None, WOOD, 0.6))
    if lv >= 2:
        items.append(circle(cx, cy, 0.9, INK))
    if lv == 3:
        items.append(ellipse(cx, cy, 4.2, 4.8, None, SUN, 0.6))
    return items


def draw_truck(svg, lv, x0):
    st = TRUCK_LEVELS[lv]
    fr = Frame(x0, 220)
    body, shade, roof, trim = st["body"], st["shade"], st["roof"], st["trim"]
    # Shadow on the ground, towards the viewer.
    svg.add(poly(fr.pts([(CAB_X0 - 4, tu(CAB_X0) - 2), (BOX_X1 - 2, tu(BOX_X1) - 2),
                         (BOX_X1 + DEPTH[0], tu(BOX_X1) + DEPTH[1]), (CAB_X0 + DEPTH[0], tu(CAB_X0) + DEPTH[1])]),
                 INK, opacity=0.25))
    # Cab: roof, then its side with the door window.
    svg.add(poly(top_pts(fr, CAB_X0 + 4, BOX_X0, CAB_H), roof, INK, SW_BIG))
    cab = fr.pts([(CAB_X0, tu(CAB_X0) + 2), (BOX_X0, tu(BOX_X0) + 2), (BOX_X0, tu(BOX_X0) + CAB_H),
                  (CAB_X0 + 4, tu(CAB_X0 + 4) + CAB_H), (CAB_X0, tu(CAB_X0) + CAB_H - 10)])
    svg.add(poly(cab, body, INK, SW_BIG))
    svg.add(poly(fr.pts([(CAB_X0 + 3, tu(CAB_X0 + 3) + 17), (BOX_X0 - 3, tu(BOX_X0 - 3) + 17),
                         (BOX_X0 - 3, tu(BOX_X0 - 3) + 30), (CAB_X0 + 6, tu(CAB_X0 + 6) + 30),
                         (CAB_X0 + 3, tu(CAB_X0 + 3) + 24)]), GLASS, INK, 0.8))
    svg.add(pline(fr.pts([(CAB_X0 + 8, tu(CAB_X0 + 8) + 28), (CAB_X0 + 13, tu(CAB_X0 + 13) + 19)]), WHITE, 1.0,
                  opacity=0.8))
    svg.add(pline(fr.pts([(BOX_X0 - 4, tu(BOX_X0 - 4) + 15), (BOX_X0 - 4, tu(BOX_X0 - 4) + 3)]), shade, 0.7))
    hx, hy = on_face(fr, BOX_X0 - 8, 13)
    svg.add(rect(hx - 2, hy - 0.6, 4, 1.2, INK, rx=0.6))
    svg.add(poly(face_pts(fr, CAB_X0, BOX_X0, 2, 6), trim if lv else shade, INK, 0.6))
    mx, my = on_face(fr, CAB_X0 + 1, 7)
    svg.add(circle(mx, my, 1.1, EMBER, INK, 0.5))
    if lv >= 2:  # side mirror
        mx, my = on_face(fr, CAB_X0 + 3, 26)
        svg.add(rect(mx - 4, my - 2, 3, 4, INK, rx=0.8))
    # Kitchen box: roof, back end, serving side.
    svg.add(poly(top_pts(fr, BOX_X0, BOX_X1, BOX_H), roof, INK, SW_BIG))
    svg.add(poly(end_pts(fr, 0, 1, 2, BOX_H), shade, INK, SW_BIG))
    svg.add(poly(end_pts(fr, 0.16, 0.84, 7, 46), mix(shade, INK, 0.15), INK, 0.7))
    svg.add(pline([end_pts(fr, 0.5, 0.5, 7, 46)[0], end_pts(fr, 0.5, 0.5, 7, 46)[3]], INK, 0.6))
    for t in (0.06, 0.94):
        q = end_pts(fr, t - 0.04, t + 0.04, 5, 10)
        svg.add(poly(q, GRILL_RED, INK, 0.5))
    svg.add(poly(end_pts(fr, 0.36, 0.64, 2.5, 5.5), PAPER, INK, 0.5))
    svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 2, BOX_H), body, INK, SW_BIG))
    svg.add(poly(face_pts(fr, BOX_X0 + 1, BOX_X1 - 1, BOX_H - 2.2, BOX_H - 1.2), mix(body, WHITE, 0.35)))
    # Trim along the bottom.
    svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 2, 7), trim if lv else shade, INK, 0.6))
    if lv == 2:
        svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 7, 8.4), SEA_DARK))
    if lv == 3:
        svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 49, 50.6), SUN))
        svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 8, 9), SUN))
    # Serving window: warm inside, shelf with jars, a lamp.
    svg.add(poly(face_pts(fr, WIN_X0 - 2, WIN_X1 + 2, WIN_H0 - 2, WIN_H1 + 2), STEEL_LIGHT if lv >= 2 else STONE,
                 INK, 0.8))
    svg.add(poly(face_pts(fr, WIN_X0, WIN_X1, WIN_H0, WIN_H1), "#6e4a36", INK, 0.7))
    svg.add(poly(face_pts(fr, WIN_X0, WIN_X1, WIN_H1 - 5, WIN_H1), "#4e3326"))
    svg.add(poly(face_pts(fr, WIN_X0, WIN_X1, 22, 23.4), WOOD_LIGHT))
    jars = [(58, SUN), (62, GRILL_RED), (66, LEAF), (79, CREAM), (83, EMBER), (98, SKY), (102, PINK), (106, LEAF)]
    for jx, jc in jars:
        svg.add(poly(face_pts(fr, jx, jx + 2.6, 23.4, 27.5), jc, INK, 0.4))
    for lx in (70, 92):
        a = on_face(fr, lx, WIN_H1)
        b = on_face(fr, lx, WIN_H1 - 5)
        svg.add(line(a[0], a[1], b[0], b[1], INK, 0.5))
        svg.add(path("M%s %s h5 l-1.2 -2.4 h-2.6 Z" % (f(b[0] - 2.5), f(b[1] + 1.8)), SUN, INK, 0.4))
        svg.add(circle(b[0], b[1] + 2.6, 1.2, WARM_LIGHT))
    # Counter ledge under the window, sticking out towards the street.
    ledge = fr.pts([(WIN_X0 - 3, tu(WIN_X0 - 3) + WIN_H0), (WIN_X1 + 3, tu(WIN_X1 + 3) + WIN_H0),
                    (WIN_X1 + 3 - 6, tu(WIN_X1 + 3) + WIN_H0 - 3), (WIN_X0 - 3 - 6, tu(WIN_X0 - 3) + WIN_H0 - 3)])
    svg.add(poly(ledge, WOOD_LIGHT if lv else "#b59a7a", INK, 0.8))
    svg.add(poly(fr.pts([(WIN_X0 - 9, tu(WIN_X0 - 3) + WIN_H0 - 3), (WIN_X1 - 3, tu(WIN_X1 + 3) + WIN_H0 - 3),
                         (WIN_X1 - 3, tu(WIN_X1 + 3) + WIN_H0 - 5), (WIN_X0 - 9, tu(WIN_X0 - 3) + WIN_H0 - 5)]),
                 WOOD_DARK, INK, 0.6))
    # Wheels.
    for wx in (CAB_X0 + 11, BOX_X1 - 20):
        for it in wheel(fr, wx, lv, st):
            svg.add(it)
    # Awning over the window: slopes out towards the street, stripes and scallops.
    a1, a2 = WIN_X0 - 4, WIN_X1 + 4
    out = (-4.5, -2.25 - 3.5)
    n = 10
    for k in range(n):
        xa = a1 + (a2 - a1) * k / n
        xb = a1 + (a2 - a1) * (k + 1) / n
        colour = st["awning"][k % 2]
        q = fr.pts([(xa, tu(xa) + WIN_H1 + 4), (xb, tu(xb) + WIN_H1 + 4),
                    (xb + out[0], tu(xb) + WIN_H1 + 4 + out[1]), (xa + out[0], tu(xa) + WIN_H1 + 4 + out[1])])
        svg.add(poly(q, colour))
        cx, cy = fr.p((xa + xb) / 2 + out[0], tu((xa + xb) / 2) + WIN_H1 + 4 + out[1])
        r = (xb - xa) / 2 + 0.1
        svg.add(path("M%s %s A%s %s 0 0 0 %s %s Z" % (f(cx - r), f(cy + r * 0.5), f(r), f(r), f(cx + r), f(cy - r * 0.5)),
                     colour, INK, 0.6))
    svg.add(poly(fr.pts([(a1, tu(a1) + WIN_H1 + 4), (a2, tu(a2) + WIN_H1 + 4), (a2 + out[0], tu(a2) + WIN_H1 + 4 + out[1]),
                         (a1 + out[0], tu(a1) + WIN_H1 + 4 + out[1])]), None, INK, 0.8))
    if lv == 0:
        # Faded canvas with a patch, rust, dents and a crooked stove pipe.
        q = fr.pts([(80, tu(80) + WIN_H1 + 1), (88, tu(88) + WIN_H1 + 1), (86, tu(88) + WIN_H1 - 2),
                    (78, tu(80) + WIN_H1 - 2)])
        svg.add(poly(q, "#a8987a", INK, 0.5))
        for rx_, rh, rs in [(44, 14, 3), (114, 30, 2.4), (24, 10, 2.2), (100, 46, 2), (48, 40, 1.6)]:
            cx, cy = on_face(fr, rx_, rh)
            svg.add(ellipse(cx, cy, rs, rs * 0.7, "#b37a4a", opacity=0.8))
            svg.add(ellipse(cx + 0.6, cy + 0.3, rs * 0.5, rs * 0.35, "#8a5530", opacity=0.8))
        for dx_, dh in [(46, 26), (108, 18)]:
            a = on_face(fr, dx_, dh)
            svg.add(path("M%s %s q2 -1.5 4 0" % (f(a[0]), f(a[1])), None, mix(body, INK, 0.4), 0.6))
        px_, py_ = fr.p(70, tu(70) + BOX_H + 8)
        svg.add(rect(px_ - 1.6, py_ - 14, 3.2, 16, STONE_DARK, INK, 0.7))
        svg.add(path("M%s %s l5 -3 l1.2 2 l-5 3 Z" % (f(px_ - 1.6), f(py_ - 14)), STONE_DARK, INK, 0.7))
        # Cardboard sign in the window.
        q = face_pts(fr, 86, 100, 14, 21)
        svg.add(poly(q, "#c8a272", INK, 0.5))
        a, b = on_face(fr, 88, 17.5), on_face(fr, 98, 17.5)
        svg.add(line(a[0], a[1], b[0], b[1], INK, 0.6))
        for k in range(3):
            c = on_face(fr, 90 + k * 3, 17.5)
            svg.add(circle(c[0], c[1], 1.1, [GRILL_RED, WOOD_DARK, SUN][k]))
    if lv == 1:
        # A small blackboard menu beside the window and a roof vent.
        svg.add(poly(face_pts(fr, 41, 51, 13, 32), PANEL_DARK, INK, 0.7))
        for k, hh in enumerate((28, 24, 20, 16)):
            a, b = on_face(fr, 42.5, hh), on_face(fr, 49.5 - k % 2 * 2, hh)
            svg.add(line(a[0], a[1], b[0], b[1], PAPER, 0.6))
        svg.add(poly(top_pts(fr, 86, 98, BOX_H, 0.3, 0.7), STEEL_LIGHT, INK, 0.6))
        svg.add(poly(top_pts(fr, 88, 96, BOX_H + 2, 0.35, 0.65), STEEL, INK, 0.6))
    if lv >= 2:
        penguin_decal(svg, fr, 45, 26, 1.0 if lv == 2 else 1.15)
        # String of bulbs along the awning's edge.
        for k in range(12):
            x = a1 + 2 + k * (a2 - a1 - 4) / 11 + out[0]
            cx, cy = fr.p(x, tu(x - out[0]) + WIN_H1 + 4 + out[1] - 2.6 - 0.8 * math.sin(k * 0.9))
            svg.add(circle(cx, cy, 0.9, [SUN, WARM_LIGHT, PINK][k % 3], INK, 0.35))
        # Roof sign with a skewer on it.
        sign_h0, sign_h1 = BOX_H + 1, BOX_H + (16 if lv == 2 else 22)
        for post in (60, 96):
            a, b = on_face(fr, post, BOX_H), on_face(fr, post, sign_h0 + 1)
            svg.add(line(a[0], a[1] - 0.5, b[0], b[1], INK, 1.4))
        svg.add(poly(face_pts(fr, 52, 104, sign_h0, sign_h1), WOOD if lv == 2 else SUN, INK, SW_BIG))
        svg.add(poly(face_pts(fr, 54, 102, sign_h0 + 2, sign_h1 - 2), PAPER if lv == 2 else "#fff0b0", INK, 0.6))
        mid = (sign_h0 + sign_h1) / 2
        a, b = on_face(fr, 60, mid), on_face(fr, 97, mid)
        svg.add(line(a[0], a[1], b[0], b[1], WOOD_DARK, 1.0))
        for k, col in enumerate([FOOD_MAIN[0], GRILL_RED, SUN, FOOD_MAIN[7]]):
            c = on_face(fr, 66 + k * 7.5, mid)
            svg.add(rect(c[0] - 2.8, c[1] - 2.6 - (1 if lv == 3 else 0), 5.6, 5.2 + (2 if lv == 3 else 0), col,
                         INK, 0.6, rx=1.4))
        if lv == 3:
            # Bulbs round the sign, beacons and pennants.
            for k in range(14):
                x = 53 + k * 50 / 13.0
                for hh in (sign_h0 + 1, sign_h1 - 1):
                    c = on_face(fr, x, hh)
                    svg.add(circle(c[0], c[1], 0.7, WARM_LIGHT, INK, 0.3))
            for bx in (40, 112):
                c = on_face(fr, bx, BOX_H + 3)
                svg.add(rect(c[0] - 1.6, c[1] - 1.5, 3.2, 3.5, EMBER, INK, 0.6, rx=1))
                svg.add(circle(c[0], c[1] - 1.6, 1.4, SUN, INK, 0.5))
            pts = [on_face(fr, x, BOX_H + 4 - 2 * math.sin((x - 22) / 14 * math.pi)) for x in range(22, 37)]
            a, b = on_face(fr, 22, CAB_H), on_face(fr, 22, BOX_H + 8)
            svg.add(line(a[0], a[1], b[0], b[1], INK, 0.8))
            for k, x in enumerate(range(24, 37, 4)):
                c = on_face(fr, x, BOX_H + 7 - (x - 22) * 0.2)
                svg.add(poly([(c[0], c[1]), (c[0] + 3, c[1]), (c[0] + 1.5, c[1] + 3.4)], [GRILL_RED, SUN, LEAF, SEA][k],
                             INK, 0.4))
            a, b = on_face(fr, 22, BOX_H + 7.4), on_face(fr, 38, BOX_H + 4)
            svg.add(line(a[0], a[1], b[0], b[1], INK, 0.4))
            # Gold stars on the side.
            for sx_, sh in [(116, 44), (40, 44), (114, 14)]:
                c = on_face(fr, sx_, sh)
                svg.add(star(c[0], c[1], 2.2, SUN))


def star(cx, cy, r, colour):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, colour, INK, 0.4)


def penguin_decal(svg, fr, x, h, s):
    """Tarrowmere on the truck: round penguin with a cook's cap."""
    cx, cy = on_face(fr, x, h)
    items = [circle(0, 0, 6, PAPER, INK, 0.8), ellipse(0, 0.8, 4.4, 4.6, "#34405e", INK, 0.6),
             ellipse(0, 1.8, 2.8, 3.2, WHITE), circle(-1.1, -0.6, 0.5, INK), circle(1.1, -0.6, 0.5, INK),
             path("M-0.9 0.4 L0 1.4 L0.9 0.4 Z", SUN, INK, 0.3),
             rect(-2.6, -6.4, 5.2, 2.4, WHITE, INK, 0.5, rx=1), circle(-1.4, -6.6, 1.3, WHITE, INK, 0.4),
             circle(1.4, -6.6, 1.3, WHITE, INK, 0.4), rect(-2.8, 2.6, 5.6, 1.1, GRILL_RED)]
    svg.add(group(items, transform="translate(%s %s) scale(%s) skewY(-26.57)" % (f(cx), f(cy), f(s))))


# ---------------------------------------------------------------- lanterns and their light

LEFT_POST = (4, 134, 194)     # x, foot u, top u: behind the truck, at its far end
RIGHT_POST = (151, 80, 152)   # in front of the truck's back end
LEFT_LAMP = (13, 180)
RIGHT_LAMP = (142, 138)
LEFT_STRING = [(13, 190), (36, 183), (60, 186), (78, 194)]
RIGHT_STRING = [(150, 150), (138, 139), (126, 135), (114, 136)]


def bezier(pts, n):
    """Points along a cubic through four control points."""
    out = []
    for k in range(n + 1):
        t = k / n
        a = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3]
        out.append((sum(a[i] * pts[i][0] for i in range(4)), sum(a[i] * pts[i][1] for i in range(4))))
    return out


def lamp_post(svg, fr, post, lamp, arm_dir):
    x, foot, top = post
    lx, lu = lamp
    items = [poly(fr.pts([(x - 3, foot + 1.5), (x + 3, foot - 1.5), (x + 3, foot + 3.5), (x - 3, foot + 6.5)]),
                  PANEL, INK, 0.8)]
    a, b = fr.p(x, foot + 3), fr.p(x, top)
    items += [line(a[0], a[1], b[0], b[1], INK, 2.8), line(a[0], a[1], b[0], b[1], PANEL_LIGHT, 1.2)]
    c = fr.p(x, top)
    items.append(circle(c[0], c[1], 1.8, PANEL, INK, 0.7))
    # Curled arm holding the lantern.
    arm_u = lu + 8
    s, e = fr.p(x, arm_u), fr.p(lx, arm_u)
    items.append(path("M%s %s C%s %s %s %s %s %s" % (f(s[0]), f(s[1]), f(s[0] + (e[0] - s[0]) * 0.4), f(s[1] - 3),
                                                    f(e[0] - (e[0] - s[0]) * 0.2), f(e[1] - 3), f(e[0]), f(e[1])),
                      None, INK, 1.6))
    items.append(path("M%s %s c%s 3 %s 5 %s 5" % (f(s[0]), f(s[1] + 2.5), f(1.5 * arm_dir), f(3 * arm_dir),
                                                 f(4.5 * arm_dir)), None, INK, 1.0))
    g = fr.p(lx, lu)
    gx, gy = g
    items += [line(e[0], e[1], gx, gy - 6, INK, 0.8),
              poly([(gx - 3.4, gy - 4.2), (gx + 3.4, gy - 4.2), (gx, gy - 7)], PANEL, INK, 0.7),
              rect(gx - 3, gy - 4.4, 6, 8, WARM_LIGHT, INK, 0.8, rx=0.6),
              rect(gx - 1.6, gy - 3.2, 3.2, 5.6, SUN),
              line(gx, gy - 4.2, gx, gy + 3.4, INK, 0.6),
              rect(gx - 3.6, gy + 3.2, 7.2, 1.6, PANEL, INK, 0.6, rx=0.6)]
    svg.add(group(items))


def light_string(svg, fr, ctrl, n, colours):
    pts = [fr.p(x, u) for x, u in bezier(ctrl, 24)]
    svg.add(pline(pts, INK, 0.6))
    bulbs = bezier(ctrl, n)
    for k, (x, u) in enumerate(bulbs[1:-1]):
        c = fr.p(x, u - 1.4)
        svg.add(circle(c[0], c[1], 1.1, colours[k % len(colours)], INK, 0.4))


def draw_lantern_left(svg, i, x0):
    fr = Frame(x0, 142, 78)
    light_string(svg, fr, LEFT_STRING, 8, [WARM_LIGHT, PINK, SUN, SKY_LIGHT])
    lamp_post(svg, fr, LEFT_POST, LEFT_LAMP, 1)


def draw_lantern_right(svg, i, x0):
    fr = Frame(x0, 142, 78)
    lamp_post(svg, fr, RIGHT_POST, RIGHT_LAMP, -1)
    light_string(svg, fr, RIGHT_STRING, 7, [SUN, WARM_LIGHT, PINK])


# Per city: lamp colour, and what else glows at night.
LIGHT_STYLES = [
    dict(lamp="#ffd27a", extra="windows", note="amber lamps, warm windows in the timber houses"),
    dict(lamp="#ffad5c", extra="gas", note="orange gas-lamp light, a lit mill window"),
    dict(lamp="#ffd99a", extra="rose", note="warm lamps and a glowing rose window of the cathedral"),
    dict(lamp="#ffc870", extra="fire", note="a campfire glow on the left and fireflies between the pines"),
    dict(lamp="#d9ecff", extra="beam", note="cool white harbour lamps and a lighthouse beam"),
    dict(lamp="#fff0b0", extra="moon", note="pale lamps under a full moon"),
    dict(lamp="#e6f4ff", extra="aurora", note="cold white lamps and green northern lights"),
    dict(lamp="#ffb870", extra="festoon", note="orange festoons of bulbs over the square and stars"),
    dict(lamp="#f6e49a", extra="fireflies", note="golden lanterns, candles in the windows and fireflies"),
]


def glow(svg, cx, cy, r, colour, a=0.9, sy=1.0):
    g = svg.radial(cx, cy, r, [(0, colour, a), (0.35, colour, a * 0.7), (1, colour, 0)])
    return ellipse(cx, cy, r, r * sy, g) if sy == 1.0 else \
        group([ellipse(cx, cy, r, r, g)], transform="translate(%s %s) scale(1 %s) translate(%s %s)"
              % (f(cx), f(cy), f(sy), f(-cx), f(-cy)))


def draw_lighting(svg, city, x0):
    fr = Frame(x0, 240, 0)
    st = LIGHT_STYLES[city]
    lamp = st["lamp"]
    # Lanterns: a bright core and a wide pool, plus the pool on the ground below them.
    for (lx, lu), (px, pu, _) in ((LEFT_LAMP, LEFT_POST), (RIGHT_LAMP, RIGHT_POST)):
        c = fr.p(lx, lu)
        svg.add(glow(svg, c[0], c[1], 30, lamp, 0.75))
        svg.add(glow(svg, c[0], c[1], 8, WHITE, 0.9))
        g = fr.p(px + 4, pu - 4)
        svg.add(glow(svg, g[0], g[1], 26, lamp, 0.55, 0.5))
    # The serving window and the light it throws on the queue.
    w = fr.p(83, tu(83) + 24)
    svg.add(glow(svg, w[0], w[1], 40, WARM_LIGHT, 0.8, 0.7))
    q = fr.p(70, tu(70) - 6)
    svg.add(glow(svg, q[0], q[1], 36, WARM_LIGHT, 0.5, 0.45))
    # Bulbs on the two strings.
    for ctrl, n in ((LEFT_STRING, 8), (RIGHT_STRING, 7)):
        for x, u in bezier(ctrl, n)[1:-1]:
            c = fr.p(x, u - 1.4)
            svg.add(glow(svg, c[0], c[1], 5, lamp, 0.8))
    ex = st["extra"]
    rnd = random.Random(city * 97 + 5)
    if ex in ("windows", "gas", "fireflies"):
        spots = [(10, 40), (40, 52), (64, 44), (94, 30), (118, 40), (146, 32), (26, 70)]
        for k, (hx, hh) in enumerate(spots):
            if ex == "gas" and k % 3:
                continue
            c = fr.p(hx, ground_u(HOUSES_U, hx) + hh)
            svg.add(glow(svg, c[0], c[1], 7 if ex != "gas" else 12, "#ffcf7a", 0.8))
            svg.add(rect(c[0] - 2.5, c[1] - 4, 5, 8, "#ffe2a0", opacity=0.9))
    if ex == "rose":
        c = fr.p(126, 214)
        svg.add(glow(svg, c[0], c[1], 22, "#e08ad0", 0.7))
        svg.add(circle(c[0], c[1], 6, "#f4b8e6", opacity=0.9))
        for k in range(8):
            a = k * math.pi / 4
            svg.add(line(c[0], c[1], c[0] + 6 * math.cos(a), c[1] + 6 * math.sin(a), "#b05ab0", 0.7, opacity=0.8))
    if ex == "fire":
        c = fr.p(-2, 150)
        svg.add(glow(svg, c[0], c[1], 34, "#ff9a40", 0.7, 0.8))
    if ex in ("fire", "fireflies"):
        for k in range(14):
            c = fr.p(rnd.uniform(-8, 168), rnd.uniform(110, 200))
            svg.add(glow(svg, c[0], c[1], 3.2, "#d8ff7a", 0.9))
    if ex == "beam":
        c = fr.p(172, 206)
        d = fr.p(-10, 236)
        e = fr.p(-10, 204)
        beam = svg.linear([(0, "#eaf6ff", 0.85), (1, "#eaf6ff", 0)], c[0], c[1], d[0], d[1], user=True)
        svg.add(poly([c, d, e], beam))
        svg.add(glow(svg, c[0], c[1], 10, WHITE, 0.9))
    if ex == "moon":
        c = fr.p(34, 222)
        svg.add(glow(svg, c[0], c[1], 26, "#f4f0d0", 0.6))
        svg.add(circle(c[0], c[1], 7, "#fbf6dc"))
        svg.add(circle(c[0] + 2, c[1] - 1.5, 1.4, "#e6dfb8"))
    if ex == "aurora":
        for k, (colour, base, amp) in enumerate([("#7affc4", 214, 8), ("#5ad8e6", 226, 6), ("#b08aff", 236, 4)]):
            pts = []
            for n in range(0, 19):
                x = -10 + n * 10
                pts.append(fr.p(x, base + amp * math.sin(n * 0.7 + k)))
            lower = [(px, py + 9 - k * 2) for px, py in reversed(pts)]
            svg.add(poly(pts + lower, colour, opacity=0.55 - k * 0.12))
    if ex == "festoon":
        for ctrl in ([(-10, 200), (30, 186), (70, 190), (110, 206)], [(60, 214), (100, 200), (140, 198), (175, 210)]):
            for x, u in bezier(ctrl, 10):
                c = fr.p(x, u)
                svg.add(glow(svg, c[0], c[1], 6, "#ffb060", 0.9))
    if ex in ("festoon", "aurora", "moon", "beam"):
        for k in range(16):
            c = fr.p(rnd.uniform(-8, 168), rnd.uniform(200, 238))
            svg.add(circle(c[0], c[1], rnd.choice([0.5, 0.7, 0.9]), WHITE, opacity=0.9))


# ---------------------------------------------------------------- fences: one per city, in front of the walkers

FENCE_U = KERB_U + 1


class FenceKit:
    def __init__(self, svg, fr):
        self.svg, self.fr = svg, fr

    def p(self, x, h):
        return self.fr.p(x, ground_u(FENCE_U, x) + h)

    def seg(self, x1, x2, h1, h2):
        return self.fr.side(FENCE_U, x1, x2, h1, h2)

    def post(self, x, w, h, fill, sw=0.8, h0=0):
        self.svg.add(poly(self.fr.pts([(x - w / 2, ground_u(FENCE_U, x) + h0), (x + w / 2, ground_u(FENCE_U, x) + h0),
                                       (x + w / 2, ground_u(FENCE_U, x) + h), (x - w / 2, ground_u(FENCE_U, x) + h)]),
                          fill, INK, sw))

    def rail(self, x1, x2, h, colour, w=1.2):
        a, b = self.p(x1, h), self.p(x2, h)
        self.svg.add(line(a[0], a[1], b[0], b[1], INK, w + 1.2))
        self.svg.add(line(a[0], a[1], b[0], b[1], colour, w))

    def add(self, item):
        self.svg.add(item)


X_FROM, X_TO = -12, 172


def fence_timber(k):
    for x in range(-6, 172, 16):
        k.add(poly(k.seg(x, x + 16, 2, 16), PAPER, INK, 0.7))
        a, b, c, d = k.p(x + 1, 3), k.p(x + 15, 15), k.p(x + 1, 15), k.p(x + 15, 3)
        k.add(line(a[0], a[1], b[0], b[1], WOOD_DARK, 1.4))
        k.add(line(c[0], c[1], d[0], d[1], WOOD_DARK, 1.4))
    k.rail(X_FROM, X_TO, 2, WOOD_DARK, 1.6)
    k.rail(X_FROM, X_TO, 16, WOOD_DARK, 1.6)
    for x in range(-6, 172, 16):
        k.post(x, 2.6, 19, WOOD_DARK)
    for x in (10, 42):
        k.add(poly(k.seg(x - 5, x + 5, 19, 22), WOOD, INK, 0.6))
        for n in range(4):
            c = k.p(x - 3.6 + n * 2.4, 23)
            k.add(circle(c[0], c[1], 1.3, [GRILL_RED, PINK, GRILL_RED, SUN][n], INK, 0.4))
            k.add(circle(c[0] + 0.8, c[1] + 1.6, 0.8, LEAF))
    # Corner of a timber-framed house at the left edge.
    k.add(poly(k.seg(-12, 8, 0, 76), PAPER, INK, SW_BIG))
    for h in (0, 26, 52, 76):
        k.rail(-12, 8, h, WOOD_DARK, 1.6)
    for x in (-12, 8):
        k.post(x, 2.6, 76, WOOD_DARK)
    for h0 in (0, 26, 52):
        a, b = k.p(-11, h0 + 1), k.p(7, h0 + 25)
        k.add(line(a[0], a[1], b[0], b[1], WOOD_DARK, 1.6))
    k.add(poly(k.seg(-7, 3, 32, 46), GLASS, INK, 0.8))
    k.add(poly(k.seg(-8, 4, 29, 32), WOOD, INK, 0.6))
    for n in range(4):
        c = k.p(-6.5 + n * 3, 33)
        k.add(circle(c[0], c[1], 1.4, GRILL_RED, INK, 0.4))


def fence_brick(k):
    k.add(poly(k.seg(X_FROM, X_TO, 0, 14), BRICK, INK, SW_BIG))
    for n, h in enumerate((3.5, 7, 10.5)):
        a, b = k.p(X_FROM, h), k.p(X_TO, h)
        k.add(line(a[0], a[1], b[0], b[1], BRICK_DARK, 0.6))
    for n, h in enumerate((0, 3.5, 7, 10.5)):
        for x in range(-12 + (n % 2) * 4, 172, 8):
            a, b = k.p(x, h), k.p(x, h + 3.5)
            k.add(line(a[0], a[1], b[0], b[1], BRICK_DARK, 0.5))
    k.add(poly(k.seg(X_FROM, X_TO, 14, 16.5), STONE_LIGHT, INK, 0.8))
    for x in (30, 78, 126):
        k.post(x, 6, 21, BRICK, 0.9)
        k.add(poly(k.seg(x - 3.6, x + 3.6, 21, 23), STONE_LIGHT, INK, 0.7))
        c = k.p(x, 25.6)
        k.add(circle(c[0], c[1], 2.8, STONE_LIGHT, INK, 0.7))
    # A tall brick pillar with a lamp-iron sign at the left edge.
    k.post(0, 14, 52, BRICK, SW_BIG)
    for h in range(4, 52, 4):
        a, b = k.p(-7, h), k.p(7, h)
        k.add(line(a[0], a[1], b[0], b[1], BRICK_DARK, 0.5))
    k.add(poly(k.seg(-8.5, 8.5, 52, 55), STONE_LIGHT, INK, 0.8))
    c = k.p(0, 60)
    k.add(circle(c[0], c[1], 5, STONE_LIGHT, INK, 0.8))
    k.add(poly(k.seg(-4, 4, 30, 38), SEA_DARK, INK, 0.7))
    k.add(poly(k.seg(-3, 3, 31.5, 36.5), None, PAPER, 0.5))


def fence_cathedral(k):
    k.add(poly(k.seg(X_FROM, X_TO, 0, 5), STONE, INK, SW_BIG))
    for x in range(-12, 172, 10):
        a, b = k.p(x, 0), k.p(x, 5)
        k.add(line(a[0], a[1], b[0], b[1], STONE_DARK, 0.5))
    for x10 in range(-110, 1720, 25):
        x = x10 / 10.0
        a, b = k.p(x, 5), k.p(x, 19)
        k.add(line(a[0], a[1], b[0], b[1], INK, 0.9))
        k.add(poly([(b[0] - 0.9, b[1] + 0.4), (b[0] + 0.9, b[1] + 0.4), (b[0], b[1] - 1.8)], INK))
    k.rail(X_FROM, X_TO, 16, INK, 0.6)
    k.rail(X_FROM, X_TO, 8, INK, 0.6)
    for x in range(14, 172, 24):
        k.post(x, 2.4, 22, STONE_DARK, 0.7, h0=5)
        c = k.p(x, 24)
        k.add(path("M%s %s c-2 -1 -2 -3.4 0 -4.6 c2 1.2 2 3.6 0 4.6 Z M%s %s c-1 -2 -3 -2 -3.4 -0.4 "
                   "M%s %s c1 -2 3 -2 3.4 -0.4" % (f(c[0]), f(c[1]), f(c[0]), f(c[1]), f(c[0]), f(c[1])),
                   SUN, INK, 0.4))
    # Gothic stone pillar with a pointed niche and a pinnacle.
    k.post(0, 16, 60, STONE, SW_BIG)
    for h in (14, 30, 46):
        a, b = k.p(-8, h), k.p(8, h)
        k.add(line(a[0], a[1], b[0], b[1], STONE_DARK, 0.6))
    a, b = k.p(-4, 18), k.p(4, 18)
    top = k.p(0, 42)
    k.add(path("M%s %s V%s Q%s %s %s %s Q%s %s %s %s V%s Z"
               % (f(a[0]), f(a[1]), f(a[1] - 16), f(a[0]), f(top[1] + 2), f(top[0]), f(top[1]), f(b[0]),
                  f(top[1] + 2), f(b[0]), f(b[1] - 16), f(b[1])), PLUM_DARK, INK, 0.8))
    c = k.p(0, 27)
    k.add(circle(c[0], c[1], 2.6, "#b68ad0", INK, 0.5))
    k.add(poly(k.seg(-9.5, 9.5, 60, 63), STONE_LIGHT, INK, 0.8))
    l, r = k.p(-7, 63), k.p(7, 63)
    tip = k.p(0, 84)
    k.add(poly([l, r, tip], STONE, INK, SW_BIG))
    k.add(line(tip[0], tip[1], tip[0], tip[1] - 4, INK, 0.8))
    k.add(line(tip[0] - 1.6, tip[1] - 2.6, tip[0] + 1.6, tip[1] - 2.6, INK, 0.8))


def fence_pines(k):
    for x in range(-8, 172, 20):
        k.post(x, 3.4, 17, WOOD, 0.8)
        c = k.p(x, 17)
        k.add(ellipse(c[0], c[1], 1.7, 0.8, WOOD_LIGHT, INK, 0.5))
    k.rail(X_FROM, X_TO, 6, WOOD, 2.0)
    k.rail(X_FROM, X_TO, 12.5, WOOD, 2.0)
    for x in range(-4, 172, 28):
        c = k.p(x + 5, 13.5)
        k.add(ellipse(c[0], c[1], 2.4, 1, LEAF, INK, 0.4))
    for x in (20, 58):
        c = k.p(x, 2)
        k.add(ellipse(c[0], c[1] + 1, 5, 2.2, LEAF_DARK, INK, 0.6))
    # A pine at the left edge, and a mushroom at its foot.
    t1, t2 = k.p(-2.5, 0), k.p(2.5, 12)
    k.add(rect(t1[0], t2[1], t2[0] - t1[0], t1[1] - t2[1], WOOD_DARK, INK, 0.8))
    for n, (h, w) in enumerate([(10, 15), (28, 12.5), (44, 10), (58, 7)]):
        l, r, tip = k.p(-w, h), k.p(w, h), k.p(0, h + 24)
        k.add(poly([(l[0], l[1] - 0), (r[0], l[1]), tip], [LEAF_DARK, "#4a8a3c", LEAF_DARK, "#4a8a3c"][n], INK, SW_BIG))
        k.add(pline([(l[0] + 3, l[1] - 2), (tip[0] - 1, tip[1] + 6)], LEAF_LIGHT, 0.7, opacity=0.7))
    c = k.p(10, 2)
    k.add(rect(c[0] - 1, c[1] - 4, 2, 4, PAPER, INK, 0.5))
    k.add(path("M%s %s a3.4 3 0 0 1 6.8 0 Z" % (f(c[0] - 3.4), f(c[1] - 3.6)), GRILL_RED, INK, 0.6))
    k.add(circle(c[0] - 1, c[1] - 5, 0.6, WHITE))
    k.add(circle(c[0] + 1.4, c[1] - 4.6, 0.5, WHITE))


def fence_harbour(k):
    xs = list(range(-2, 172, 22))
    for a_, b_ in zip(xs[:-1], xs[1:]):
        pts = []
        for n in range(11):
            x = a_ + (b_ - a_) * n / 10
            pts.append(k.p(x, 8.5 - 5 * math.sin(math.pi * n / 10)))
        k.add(pline(pts, INK, 2.8))
        k.add(pline(pts, WOOD_LIGHT, 1.6))
        k.add(pline([(x, y - 0.4) for x, y in pts], "#e9c99a", 0.5))
    for x in xs:
        k.post(x, 5, 10, "#3d4b66", 0.9)
        k.add(poly(k.seg(x - 3.4, x + 3.4, 10, 12), "#55678a", INK, 0.7))
    # Mooring post with a life ring, an anchor beside it.
    k.post(0, 6, 44, WOOD, SW_BIG)
    for h in (12, 30):
        a, b = k.p(-3, h), k.p(3, h)
        k.add(line(a[0], a[1], b[0], b[1], WOOD_DARK, 0.6))
    c = k.p(0, 28)
    k.add(circle(c[0], c[1], 7, PAPER, INK, SW_BIG))
    k.add(circle(c[0], c[1], 3.4, None, INK, SW_BIG))
    for a in (0.4, 2.0, 3.6, 5.2):
        k.add(path("M%s %s A7 7 0 0 1 %s %s L%s %s A3.4 3.4 0 0 0 %s %s Z"
                   % (f(c[0] + 7 * math.cos(a)), f(c[1] + 7 * math.sin(a)), f(c[0] + 7 * math.cos(a + 0.8)),
                      f(c[1] + 7 * math.sin(a + 0.8)), f(c[0] + 3.4 * math.cos(a + 0.8)),
                      f(c[1] + 3.4 * math.sin(a + 0.8)), f(c[0] + 3.4 * math.cos(a)), f(c[1] + 3.4 * math.sin(a))),
                   GRILL_RED, INK, 0.5))
    a = k.p(12, 1)
    k.add(path("M%s %s v-14 M%s %s h5 M%s %s c0 5 8 5 8 0" % (f(a[0] + 4), f(a[1]), f(a[0] + 1.5), f(a[1] - 11),
                                                              f(a[0]), f(a[1] - 3)), None, INK, 2.6))
    k.add(path("M%s %s v-14 M%s %s h5 M%s %s c0 5 8 5 8 0" % (f(a[0] + 4), f(a[1]), f(a[0] + 1.5), f(a[1] - 11),
                                                              f(a[0]), f(a[1] - 3)), None, STEEL, 1.2))
    k.add(circle(a[0] + 4, a[1] - 15.4, 1.6, None, INK, 1.0))


def fence_stone(k):
    rnd = random.Random(55)
    for row, (h1, h2) in enumerate([(0, 5), (5, 10), (10, 15)]):
        x = X_FROM - rnd.uniform(0, 6)
        while x < X_TO:
            w = rnd.uniform(5, 9)
            q = k.seg(x + 0.3, x + w - 0.3, h1 + 0.3, h2 - 0.3)
            shade = [STONE, STONE_LIGHT, "#a9a397", "#c4beb2"][rnd.randrange(4)]
            k.add(poly(q, shade, INK, 0.7))
            x += w
    for x in range(-10, 172, 18):
        c = k.p(x + rnd.uniform(0, 6), 15.3)
        k.add(ellipse(c[0], c[1], 2.6, 1.1, LEAF, INK, 0.4))
    # Stone gate pillar with a cap and a ball.
    k.post(0, 14, 40, STONE, SW_BIG)
    for h in (10, 20, 30):
        a, b = k.p(-7, h), k.p(7, h)
        k.add(line(a[0], a[1], b[0], b[1], STONE_DARK, 0.7))
    for h, dx in ((5, -2), (15, 3), (25, -1), (35, 2)):
        a, b = k.p(dx, h - 5), k.p(dx, h + 5)
        k.add(line(a[0], a[1] - 5, b[0], b[1] + 5, STONE_DARK, 0.6))
    k.add(poly(k.seg(-9, 9, 40, 44), STONE_LIGHT, INK, SW_BIG))
    c = k.p(0, 49)
    k.add(circle(c[0], c[1], 5, STONE_LIGHT, INK, SW_BIG))
    k.add(path("M%s %s l2 3 l-1 3" % (f(c[0] - 1), f(c[1] - 4)), None, STONE_DARK, 0.5))


def fence_snow(k):
    red = "#9c3a34"
    k.rail(X_FROM, X_TO, 4, red, 1.4)
    k.rail(X_FROM, X_TO, 11, red, 1.4)
    for x in range(-11, 172, 4):
        a = k.p(x - 1.2, 0)
        b = k.p(x + 1.2, 0)
        t = k.p(x, 17)
        k.add(poly([a, b, (b[0], b[1] - 15.5), t, (a[0], a[1] - 15.5)], red, INK, 0.6))
        k.add(ellipse(t[0], t[1] + 1.2, 1.8, 1.3, WHITE, INK, 0.4))
    a, b = k.p(X_FROM, 11.6), k.p(X_TO, 11.6)
    k.add(line(a[0], a[1], b[0], b[1], WHITE, 1.0))
    for x in range(-8, 172, 9):
        c = k.p(x, 11)
        k.add(poly([(c[0] - 0.6, c[1] + 1), (c[0] + 0.6, c[1] + 1), (c[0], c[1] + 3)], SKY_LIGHT))
    for x in range(-12, 172, 13):
        c = k.p(x, 0.5)
        k.add(ellipse(c[0], c[1], 8, 3, WHITE, INK, 0.6))
    # A snowman with a scarf.
    for h, r in ((8, 8), (20, 6), (30, 4.4)):
        c = k.p(0, h)
        k.add(circle(c[0], c[1], r, WHITE, INK, SW_BIG))
    c = k.p(0, 30)
    k.add(circle(c[0] + 1.4, c[1] - 1, 0.6, INK))
    k.add(circle(c[0] - 1.4, c[1] - 1, 0.6, INK))
    k.add(poly([(c[0], c[1] + 0.3), (c[0] + 5, c[1] + 1.4), (c[0], c[1] + 1.6)], EMBER, INK, 0.4))
    k.add(rect(c[0] - 3.4, c[1] - 11, 6.8, 6.4, INK))
    k.add(rect(c[0] - 5, c[1] - 5.4, 10, 1.6, INK))
    s = k.p(0, 25.5)
    k.add(rect(s[0] - 5, s[1] - 1.2, 10, 2.4, GRILL_RED, INK, 0.6, rx=1))
    k.add(rect(s[0] + 2, s[1], 2.4, 6, GRILL_RED, INK, 0.6, rx=0.8))
    for h in (17, 21):
        b = k.p(0, h)
        k.add(circle(b[0], b[1], 0.8, INK))


def fence_south(k):
    k.add(poly(k.seg(X_FROM, X_TO, 0, 13), PAPER, INK, SW_BIG))
    k.add(poly(k.seg(X_FROM, X_TO, 5, 9), SEA, INK, 0.6))
    for x in range(-12, 172, 4):
        c = k.p(x + 2, 7)
        k.add(poly([(c[0], c[1] - 1.6), (c[0] + 1.4, c[1]), (c[0], c[1] + 1.6), (c[0] - 1.4, c[1])], PAPER))
        a, b = k.p(x, 5), k.p(x, 9)
        k.add(line(a[0], a[1], b[0], b[1], SEA_DARK, 0.4))
    k.add(poly(k.seg(X_FROM, X_TO, 13, 16), "#c8643c", INK, 0.8))
    for x in range(-12, 172, 5):
        c = k.p(x + 2.5, 16)
        k.add(path("M%s %s a2.5 1.6 0 0 1 5 0" % (f(c[0] - 2.5), f(c[1] + 0.4)), "#e07a4a", INK, 0.5))
    # A terracotta pot with a lemon tree.
    a, b = k.p(-8, 0), k.p(8, 0)
    k.add(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(a[0] - 1), f(a[1] - 14), f(b[0] + 1), f(b[1] - 14),
                                                f(b[0] - 2), f(b[1]), f(a[0] + 2), f(a[1])), "#c8643c", INK, SW_BIG))
    k.add(rect(a[0] - 2, min(a[1], b[1]) - 16 - abs(a[1] - b[1]) / 2, b[0] - a[0] + 4, 3, "#e07a4a", INK, 0.8,
               rx=1))
    t = k.p(0, 14)
    k.add(line(t[0], t[1], t[0], t[1] - 12, WOOD_DARK, 2.2))
    c = (t[0], t[1] - 24)
    for dx, dy, r in [(-6, 2, 7), (6, 2, 7), (0, -4, 8.5), (0, 5, 6.5)]:
        k.add(circle(c[0] + dx, c[1] + dy, r, LEAF, INK, 0.8))
    for dx, dy in [(-5, 4), (4, -3), (7, 5), (-2, -7), (1, 7)]:
        k.add(ellipse(c[0] + dx, c[1] + dy, 1.8, 1.4, SUN, INK, 0.5))


def fence_shire(k):
    hedge = [k.p(X_FROM, 0)]
    for n in range(0, 47):
        x = X_FROM + n * 4
        hedge.append(k.p(x, 17 + 1.2 * math.sin(n * 1.3)))
    hedge.append(k.p(X_TO, 0))
    k.add(poly(hedge, "#3f7a33", INK, SW_BIG))
    rnd = random.Random(8)
    for n in range(60):
        x = rnd.uniform(X_FROM, X_TO)
        c = k.p(x, rnd.uniform(3, 15))
        k.add(ellipse(c[0], c[1], 1.6, 1.0, rnd.choice([LEAF, "#4f9040", LEAF_LIGHT]), opacity=0.9))
    for n in range(14):
        x = rnd.uniform(12, X_TO)
        c = k.p(x, rnd.uniform(8, 16))
        k.add(circle(c[0], c[1], 1.2, rnd.choice([PINK, GRILL_RED, PAPER]), INK, 0.4))
    # A white picket gate in the hedge.
    k.add(poly(k.seg(36, 54, 0, 18), "#2f5f28", INK, 0.8))
    for x in range(37, 54, 3):
        a, b = k.p(x, 1), k.p(x, 14)
        k.add(line(a[0], a[1], b[0], b[1], INK, 2.2))
        k.add(line(a[0], a[1], b[0], b[1], PAPER, 1.0))
    k.rail(36.5, 53.5, 5, PAPER, 0.9)
    k.rail(36.5, 53.5, 11, PAPER, 0.9)
    # Topiary in a stone urn.
    u = k.p(0, 0)
    k.add(path("M%s %s h8 l-2 -8 h3 v-2 h-14 v2 h3 Z" % (f(u[0] - 4), f(u[1])), STONE_LIGHT, INK, SW_BIG))
    k.add(line(u[0], u[1] - 10, u[0], u[1] - 30, WOOD_DARK, 1.6))
    for dy, r in ((-20, 6.4), (-36, 8)):
        k.add(circle(u[0], u[1] + dy, r, "#4a8a3c", INK, SW_BIG))
        k.add(path("M%s %s a%s %s 0 0 1 %s %s" % (f(u[0] - r * 0.6), f(u[1] + dy - r * 0.2), f(r * 0.6), f(r * 0.6),
                                                  f(r * 0.7), f(-r * 0.5)), None, LEAF_LIGHT, 0.8))


FENCES = [(fence_timber, "white plaster and dark timber frames with flower boxes, the corner of a timber house"),
          (fence_brick, "a red brick wall with stone coping and pillars, a tall brick pillar with a blue sign"),
          (fence_cathedral, "an iron railing with gold fleurs-de-lis on a stone plinth, a gothic pillar with a "
                            "pointed niche and a pinnacle"),
          (fence_pines, "a split-rail log fence with moss, a tall pine with a red mushroom at its foot"),
          (fence_harbour, "bollards with thick rope swags, a mooring post with a life ring and an anchor"),
          (fence_stone, "a dry stone wall with moss, a stone gate pillar with a ball"),
          (fence_snow, "a red picket fence under snow with icicles, a snowman with a red scarf"),
          (fence_south, "a whitewashed wall with blue tiles and terracotta coping, a lemon tree in a pot"),
          (fence_shire, "a trimmed hedge with roses and a white gate, a topiary in a stone urn")]


def draw_fence(svg, city, x0):
    fr = Frame(x0, 140, 0)
    FENCES[city][0](FenceKit(svg, fr))


def register_scenery():
    G = "Scenery"
    sprite("sprInGameBackgroundScene", 1, 180, 320, 90, 320,
           "the street at (W/2, H), bottom centre, for views up to 180 x 320: sky, houses across a paved "
           "square, the cobbled walking path (between the lanes) and the kerb and the pavement in front of it",
           draw_background, G)
    sprite("sprInGameBackgroundPlayer", 4, 180, 220, 90, 220,
           "the truck at (W/2, H), frame = vehicle level - 1; its serving side runs on the diagonal just behind "
           "the queue, window from (W/2 - 26, H - 123) to (W/2 + 32, H - 94), cab at the upper left: 0 an old "
           "faded mint truck with rust, a patched canvas awning, a stove pipe and a cardboard sign; 1 repainted "
           "cream with an orange stripe, red and white awning, blackboard menu; 2 sky blue with a roof sign, "
           "string lights, the penguin badge, side mirror; 3 plum and gold with a lit roof sign, beacons, "
           "pennants, stars and gold wheels", draw_truck, G)
    sprite("sprInGameBackgroundFence", 9, 180, 140, 90, 140,
           "at (W/2, H), frame = city, drawn in front of the walkers: a low fence along the kerb on the diagonal "
           "through (W/2, H - 59), hiding the feet of people on the near lane, and a taller city sign-post at "
           "the left edge: " + "; ".join("%d %s" % (k, n) for k, (_, n) in enumerate(FENCES)), draw_fence, G)
    sprite("sprInGameBackgroundLanternLeft", 1, 180, 142, 90, 142,
           "at (W/2, H - 78), drawn before the truck: an iron lamp post behind the cab at (W/2 - 76, H - 134) "
           "with its lantern at (W/2 - 67, H - 180), and a string of bulbs running behind the truck",
           draw_lantern_left, G)
    sprite("sprInGameBackgroundLanternRight", 1, 180, 142, 90, 142,
           "at (W/2, H - 78), drawn after the truck: a lamp post at the truck's back end (foot at "
           "(W/2 + 71, H - 80)) with its lantern at (W/2 + 62, H - 138), and a string of bulbs to the awning",
           draw_lantern_right, G)
    sprite("sprInGameBackgroundLighting", 9, 180, 240, 90, 162,
           "the night light, frame = city, drawn at (W/2, H - 78) onto the dark blue night surface: pools of "
           "light at both lanterns, their bulbs, the serving window and the queue in front of it, plus per city: "
           + "; ".join("%d %s" % (k, s["note"]) for k, s in enumerate(LIGHT_STYLES)),
           draw_lighting, G)


# ---------------------------------------------------------------- in-game phone (origin at the screen centre)

PX, PY = 60, 90  # sheet position of (sx, sy)
APP_COLOURS = [SKY, WOOD_LIGHT, LEAF, SEA, GRILL_RED, STEEL]
APP_NAMES = ["ID card", "inventory", "today's sales", "city", "exit", "settings"]
CASE = "#34405e"


def pr(x0, dx, dy, w, h, fill, stroke=INK, sw=SW, rx=None, **kw):
    return rect(x0 + PX + dx, PY + dy, w, h, fill, stroke, sw, rx=rx, **kw)


def coin(cx, cy, r=3.2):
    return group([circle(cx, cy, r, SUN, INK, 0.7), circle(cx, cy, r * 0.6, None, SUN_DARK, 0.6),
                  line(cx, cy - r * 0.35, cx, cy + r * 0.35, SUN_DARK, 0.7)])


def app_glyph(n, cx, cy, s=1.0, colour=WHITE):
    """White pictogram of app n centred on (cx, cy), about 16 units across at s = 1."""
    it = []
    if n == 0:
        it += [rect(-8, -5.5, 16, 11, colour, INK, 0.8, rx=1.6), circle(-3.8, -0.8, 2.2, SKY, INK, 0.5),
               path("M-7 4.5 C-7 1.6 -0.6 1.6 -0.6 4.5 Z", SKY, INK, 0.5),
               line(1, -2, 6, -2, INK, 0.9), line(1, 1, 6, 1, INK, 0.7), line(1, 3.4, 4.5, 3.4, INK, 0.7)]
    elif n == 1:
        it += [rect(-7, -2, 14, 8, colour, INK, 0.8, rx=1), line(-7, 1, 7, 1, INK, 0.6),
               circle(-3, -3.4, 2.4, GRILL_RED, INK, 0.5), circle(1.4, -4, 2.4, SUN, INK, 0.5),
               circle(4.6, -2.8, 2, LEAF, INK, 0.5)]
    elif n == 2:
        it += [ellipse(-3, 4, 4.6, 1.8, SUN, INK, 0.6), ellipse(-3, 1.6, 4.6, 1.8, SUN, INK, 0.6),
               ellipse(-3, -0.8, 4.6, 1.8, SUN, INK, 0.6),
               pline([(1, 1), (4, -2.4), (5.6, -0.8), (8, -5.6)], colour, 1.6),
               poly([(8.6, -7), (8.4, -3.6), (5.8, -5.2)], colour)]
    elif n == 3:
        it += [poly([(-8, -3), (-3, -5), (3, -3), (8, -5), (8, 5), (3, 7), (-3, 5), (-8, 7)], colour, INK, 0.8),
               line(-3, -5, -3, 5, INK, 0.5), line(3, -3, 3, 7, INK, 0.5),
               path("M0 3.5 C-3.4 -0.4 -3.4 -4.6 0 -4.6 C3.4 -4.6 3.4 -0.4 0 3.5 Z", GRILL_RED, INK, 0.6),
               circle(0, -2, 1, WHITE)]
    elif n == 4:
        it += [rect(-6, -7, 8, 14, colour, INK, 0.8, rx=0.8), circle(0, 0.5, 0.8, INK),
               pline([(2, 0), (8, 0)], colour, 1.8), poly([(8.6, 0), (5.6, -3), (5.6, 3)], colour)]
    else:
        teeth = []
        for k in range(16):
            a = k * math.pi / 8
            r = 7 if k % 2 == 0 else 5.6
            teeth.append((r * math.cos(a), r * math.sin(a)))
        it += [poly(teeth, colour, INK, 0.8), circle(0, 0, 2.4, STEEL, INK, 0.7)]
    return group(it, transform=tr(cx, cy, s))


def draw_phone_screen(svg, i, x0):
    if i == 1:
        svg.add(pr(x0, -56, -82, 112, 152, "#0b0912", None, rx=5))
        return
    svg.add(pr(x0, -59.5, -89.5, 119, 183, CASE, INK, SW_BIG, rx=10))
    svg.add(pr(x0, -58, -88, 2, 170, "#52628a", None, rx=1))
    svg.add(pr(x0, -10, -87, 20, 2, INK, None, rx=1))
    svg.add(circle(x0 + PX + 16, PY - 86, 1.1, INK))
    wall = svg.linear([(0, "#9fdcf6", 1), (0.6, "#d6f0fa", 1), (1, "#fde9c8", 1)])
    svg.add(pr(x0, -56, -82, 112, 152, wall, INK, 0.8, rx=5))
    # A faint skewer pattern on the wallpaper.
    for k in range(6):
        cx, cy = x0 + PX - 44 + k * 18, PY + 10 + (k % 2) * 30
        svg.add(group([line(-4, 8, 4, -8, WHITE, 1.0), circle(-2, 4, 2, WHITE), circle(0, 0, 2, WHITE),
                       circle(2, -4, 2, WHITE)], transform=tr(cx, cy), opacity=0.35))
    # Status strip with the money.
    svg.add(path("M%s %s H%s A5 5 0 0 1 %s %s V%s H%s V%s A5 5 0 0 1 %s %s Z"
                 % (f(x0 + PX - 51), f(PY - 82), f(x0 + PX + 51), f(x0 + PX + 56), f(PY - 77), f(PY - 68),
                    f(x0 + PX - 56), f(PY - 77), f(x0 + PX - 51), f(PY - 82)), PANEL, INK, 0.8))
    svg.add(coin(x0 + PX - 39.5, PY - 74.5, 3))
    for k in range(3):
        svg.add(pr(x0, 38 + k * 2.4, -72 - k * 1.6, 1.6, 2 + k * 1.6, WHITE, None))
    svg.add(pr(x0, 46, -76, 7, 3.6, None, WHITE, 0.6, rx=0.8))
    svg.add(pr(x0, 46.8, -75.2, 4, 2, LEAF_LIGHT, None))
    # Widget card: clock, day, month, city name and reputation are written on it in black.
    svg.add(pr(x0, -49, -67, 98, 52, PAPER, INK, 0.8, rx=4))
    svg.add(pr(x0, -48, -66, 96, 1, WHITE, None, rx=0.5))
    svg.add(line(x0 + PX - 45, PY - 33.5, x0 + PX + 45, PY - 33.5, CREAM_DARK, 0.6))
    # Home button in the chin.
    svg.add(pr(x0, -14, 74, 28, 16, STEEL, INK, 0.8, rx=6))
    svg.add(pr(x0, -12, 75, 24, 1, STEEL_LIGHT, None, rx=0.5))
    svg.add(house(x0 + PX, PY + 82.5))


def house(cx, cy, colour=WHITE):
    return group([poly([(-5, -0.5), (0, -5), (5, -0.5)], colour, INK, 0.6),
                  rect(-3.6, -1, 7.2, 5.4, colour, INK, 0.6), rect(-1, 1.4, 2, 3, STEEL_DARK)], transform=tr(cx, cy))


def draw_app_icon(svg, n, x0):
    svg.add(rect(x0 + 2, 2.2, 25, 26, INK, None, rx=6, opacity=0.3))
    svg.add(rect(x0 + 1.5, 1, 25, 25, APP_COLOURS[n], INK, SW_BIG, rx=6))
    svg.add(rect(x0 + 4, 2, 20, 1.2, WHITE, None, rx=0.6, opacity=0.45))
    svg.add(app_glyph(n, x0 + 14, 13.5))


def panel_base(svg, x0, n):
    svg.add(pr(x0, -56, -68, 112, 138, "#f7efdf", INK, 0.8, rx=4))
    svg.add(path("M%s %s H%s V%s H%s Z" % (f(x0 + PX - 56), f(PY - 68), f(x0 + PX + 56), f(PY - 56),
                                         f(x0 + PX - 56)), APP_COLOURS[n], INK, 0.8))
    svg.add(app_glyph(n, x0 + PX - 47, PY - 62, 0.55))
    svg.add(line(x0 + PX - 38, PY - 62, x0 + PX + 48, PY - 62, WHITE, 0.8, opacity=0.5))


def slot(x0, dx, dy, w, h, fill=CREAM, rx=2):
    return pr(x0, dx, dy, w, h, fill, INK, 0.6, rx=rx)


def draw_app_panel(svg, n, x0):
    if n == 4:  # exit: a dialog over the dimmed home screen
        svg.add(pr(x0, -58, -34, 116, 70, PAPER, INK, SW_BIG, rx=4))
        svg.add(path("M%s %s H%s V%s H%s Z" % (f(x0 + PX - 57.5), f(PY - 33.5), f(x0 + PX + 57.5), f(PY - 25),
                                             f(x0 + PX - 57.5)), GRILL_RED))
        svg.add(app_glyph(4, x0 + PX, PY - 29.5, 0.42))
        svg.add(line(x0 + PX - 50, PY + 11, x0 + PX + 50, PY + 11, CREAM_DARK, 0.6))
        return
    panel_base(svg, x0, n)
    if n == 0:  # ID card: photo, place picture, gender badge, name strip
        svg.add(pr(x0, -50, -52, 100, 72, WHITE, INK, 0.8, rx=3))
        svg.add(path("M%s %s H%s V%s H%s Z" % (f(x0 + PX - 49.6), f(PY - 51.6), f(x0 + PX + 49.6), f(PY - 44),
                                             f(x0 + PX - 49.6)), SKY))
        svg.add(line(x0 + PX - 50, PY - 44, x0 + PX + 50, PY - 44, INK, 0.6))
        svg.add(star(x0 + PX + 44, PY - 48, 2.2, SUN))
        svg.add(slot(x0, -46, -40, 32, 40, "#d8eef8"))
        svg.add(slot(x0, -9, -40, 54, 24, "#d8eef8"))
        svg.add(slot(x0, -9, -12, 14, 14, CREAM, 7))
        for k in range(3):
            svg.add(line(x0 + PX + 9, PY - 9 + 4.5 * k, x0 + PX + 45 - 8 * (k % 2), PY - 9 + 4.5 * k, CREAM_DARK, 0.8))
        svg.add(slot(x0, -46, 5, 92, 13, CREAM))
        for k in range(16):
            svg.add(pr(x0, -46 + k * 3.2 + (k % 3) * 0.6, 26, 1 + (k % 2), 10, INK, None))
        svg.add(circle(x0 + PX + 36, PY + 31, 7, None, GRILL_RED, 1.0, opacity=0.7))
        svg.add(group([path("M-2.6 1 C-4.6 1 -4.6 -2.2 -2.4 -1.8 C-2 -3.8 2 -3.8 2.4 -1.8 C4.6 -2.2 4.6 1 2.6 1 V2.6 "
                            "H-2.6 Z", None, GRILL_RED, 0.7)], transform=tr(x0 + PX + 36, PY + 31), opacity=0.7))
    elif n == 1:  # inventory: weight row and a 3 x 3 grid, kind = row x 3 + column
        svg.add(slot(x0, -48, -54, 96, 10))
        svg.add(group([path("M-3 3 L-2 -1 H2 L3 3 Z", STEEL_DARK, INK, 0.5), circle(0, -1.8, 1, None, INK, 0.6)],
                      transform=tr(x0 + PX - 7, PY - 49.3, 1.2)))
        for r in range(3):
            for c in range(3):
                svg.add(slot(x0, -47 + 32 * c, -40 + 35 * r, 30, 33, WHITE, 3))
                svg.add(pr(x0, -44 + 32 * c, -40 + 35 * r + 22, 24, 9, CREAM, None, rx=2))
    elif n == 2:  # the day's report
        svg.add(slot(x0, -50, -52, 100, 28, WHITE, 3))
        svg.add(slot(x0, -27, -36, 52, 6, CREAM, 2))
        icons = [ticket, box_glyph, star_glyph, coin_glyph, profit_glyph]
        for k in range(5):
            fill = WHITE if k < 3 else ("#fff3c8" if k == 3 else PANEL)
            svg.add(slot(x0, -50, -20 + 16 * k, 100, 14, fill, 3))
            svg.add(icons[k](x0 + PX - 42, PY - 13 + 16 * k))
        svg.add(line(x0 + PX - 47, PY + 45.2, x0 + PX + 47, PY + 45.2, PANEL_LIGHT, 0.8))
    elif n == 3:  # city: map, name and reputation, food and weather, two counts
        svg.add(slot(x0, -48.5, -54.5, 97, 43, "#9fd3f0", 3))
        svg.add(slot(x0, -50, -9, 100, 22, WHITE, 3))
        svg.add(slot(x0, -46, 5, 52, 6, CREAM, 2))
        svg.add(slot(x0, -50, 16, 48, 20, WHITE, 3))
        svg.add(slot(x0, 2, 16, 48, 20, WHITE, 3))
        svg.add(stall_glyph(x0 + PX - 41, PY + 26))
        svg.add(calendar_glyph(x0 + PX + 11, PY + 26))
        for k in range(2):
            svg.add(slot(x0, -50, 40 + 15 * k, 100, 13, WHITE, 3))
        svg.add(person_glyph(x0 + PX - 43, PY + 46.5))
        svg.add(ticket(x0 + PX - 43, PY + 61.5))
    else:  # settings: music and sound rows, developer page, languages
        for k, dy in enumerate((-44, -24)):
            svg.add(slot(x0, -50, dy, 100, 16, WHITE, 3))
            svg.add((note_glyph if k == 0 else speaker_glyph)(x0 + PX - 42, PY + dy + 8))
            for c in range(5):
                svg.add(pr(x0, -10 + 8 * c, dy + 3, 6, 10, "#e4dccb", None, rx=1))
        svg.add(slot(x0, -50, -2, 100, 20, "#eaf4f8", 3))
        svg.add(slot(x0, -50, 24, 100, 34, "#eaf4f8", 3))


def stall_glyph(cx, cy):
    """A market stall: the city's own food is sold here."""
    items = [rect(-4.6, -1, 9.2, 5.4, WOOD_LIGHT, INK, 0.6), rect(-3.2, 0.6, 6.4, 2, PAPER, None),
             path("M-5.6 -1 L-4.4 -5 H4.4 L5.6 -1 Z", PAPER, INK, 0.6)]
    for k in range(3):
        items.append(path("M%s -5 H%s L%s -1 H%s Z" % (f(-4.4 + 3 * k), f(-3 + 3 * k), f(-2 + 3.6 * k),
                                                       f(-3.6 + 3.6 * k)), GRILL_RED))
    return group(items, transform=tr(cx, cy))


def calendar_glyph(cx, cy):
    """A calendar leaf: today's weather."""
    return group([rect(-4.5, -4, 9, 8.6, WHITE, INK, 0.6, rx=1), path("M-4.5 -1.4 V-3 A1 1 0 0 1 -3.5 -4 H3.5 A1 1 0 0 1 "
                                                                   "4.5 -3 V-1.4 Z", GRILL_RED, INK, 0.6),
                  rect(-1.6, 0.2, 3.2, 2.8, SKY, None, rx=0.5), line(-2.4, -5, -2.4, -3, INK, 0.8),
                  line(2.4, -5, 2.4, -3, INK, 0.8)], transform=tr(cx, cy))


def ticket(cx, cy):
    return group([path("M-5 -3 H5 V-1 A1 1 0 0 0 5 1 V3 H-5 V1 A1 1 0 0 0 -5 -1 Z", PAPER, INK, 0.6),
                  line(-2, -1, 3, -1, INK, 0.5), line(-2, 1, 2, 1, INK, 0.5)], transform=tr(cx, cy))


def box_glyph(cx, cy):
    return group([path("M-4.5 -2 H4.5 L3.6 4 H-3.6 Z", "#d9a86a", INK, 0.6),
                  path("M-4.8 -2 L-3.6 -4.4 H3.6 L4.8 -2 Z", "#ecc894", INK, 0.6), circle(0, 0.8, 1.2, GRILL_RED)],
                 transform=tr(cx, cy))


def star_glyph(cx, cy):
    return star(cx, cy, 4.4, SUN)


def coin_glyph(cx, cy):
    return coin(cx, cy, 3.6)


def profit_glyph(cx, cy):
    return group([coin(-1.2, 0.6, 3.2), line(3, -3.6, 3, 0, LEAF_DARK, 1.2), line(1.2, -1.8, 4.8, -1.8, LEAF_DARK, 1.2)],
                 transform=tr(cx, cy))


def person_glyph(cx, cy):
    return group([circle(0, -2, 2, PAPER, INK, 0.6), path("M-4 4 C-4 0 4 0 4 4 Z", SKY, INK, 0.6)],
                 transform=tr(cx, cy))


def note_glyph(cx, cy):
    return group([ellipse(-2, 3, 2, 1.5, INK), line(-0.1, 3, -0.1, -4, INK, 0.9),
                  path("M-0.1 -4 C2 -3.4 3 -2 3 -0.4", None, INK, 0.9)], transform=tr(cx, cy))


def speaker_glyph(cx, cy):
    return group([poly([(-4, -1.6), (-2, -1.6), (1, -4), (1, 4), (-2, 1.6), (-4, 1.6)], INK),
                  path("M2.6 -2 C3.6 -0.8 3.6 0.8 2.6 2", None, INK, 0.8),
                  path("M3.8 -3.6 C5.6 -1.4 5.6 1.4 3.8 3.6", None, INK, 0.8)], transform=tr(cx, cy))


def button(svg, x0, w, h, colour, pressed, glyph=None):
    dy = 1 if pressed else 0
    fill = mix(colour, INK, 0.25) if pressed else colour
    svg.add(rect(x0 + 1, 1.6, w - 2, h - 2, INK, None, rx=3))
    svg.add(rect(x0 + 1, 0.6 + dy, w - 2, h - 2.2, fill, INK, 0.8, rx=3))
    if not pressed:
        svg.add(rect(x0 + 3, 1.4, w - 6, 1, WHITE, None, rx=0.5, opacity=0.5))
    if glyph:
        svg.add(group([glyph], transform=tr(0, dy)))


def check_glyph(cx, cy, s=1.0, colour=WHITE):
    return group([pline([(-3.4, 0), (-1, 2.6), (3.6, -2.8)], INK, 2.8),
                  pline([(-3.4, 0), (-1, 2.6), (3.6, -2.8)], colour, 1.5)], transform=tr(cx, cy, s))


def cross_glyph(cx, cy, s=1.0, colour=WHITE):
    return group([line(-2.6, -2.6, 2.6, 2.6, INK, 2.8), line(2.6, -2.6, -2.6, 2.6, INK, 2.8),
                  line(-2.6, -2.6, 2.6, 2.6, colour, 1.5), line(2.6, -2.6, -2.6, 2.6, colour, 1.5)],
                 transform=tr(cx, cy, s))


def draw_btn_yes_no(svg, i, x0):
    yes = i < 2
    button(svg, x0, 55, 16, LEAF if yes else GRILL_RED, i % 2 == 1,
           check_glyph(x0 + 27.5, 7.6) if yes else cross_glyph(x0 + 27.5, 7.6))


def draw_btn_home(svg, i, x0):
    button(svg, x0, 28, 16, STEEL, i == 1, house(x0 + 14, 8.4))


def draw_btn_volume(svg, i, x0):
    plus = i >= 2
    g = [line(x0 + 2.8, 5.6, x0 + 7.2, 5.6, WHITE, 1.4)]
    if plus:
        g.append(line(x0 + 5, 3.4, x0 + 5, 7.8, WHITE, 1.4))
    button(svg, x0, 10, 12, SEA, i % 2 == 1, group(g))


def draw_volume_cell(svg, i, x0):
    svg.add(rect(x0 + 1, 0.5, 6, 9.5, LEAF, INK, 0.6, rx=1))
    svg.add(rect(x0 + 1.8, 1.2, 4.4, 1.2, LEAF_LIGHT, None, rx=0.5))


def draw_btn_long(svg, i, x0):
    g = [circle(x0 + 12, 7, 4.4, WHITE, INK, 0.7), ellipse(x0 + 12, 7, 1.8, 4.4, None, SEA, 0.6),
         line(x0 + 7.6, 7, x0 + 16.4, 7, SEA, 0.6),
         pline([(x0 + 58, 10), (x0 + 64, 4)], WHITE, 1.4), pline([(x0 + 60.4, 4), (x0 + 64, 4), (x0 + 64, 7.6)], WHITE, 1.4)]
    for k in range(4):
        g.append(circle(x0 + 24 + k * 8, 7, 1.1, WHITE, opacity=0.7))
    button(svg, x0, 72, 14, SEA, i == 1, group(g))


def draw_language_icon(svg, i, x0):
    svg.add(rect(x0 + 1, 1.5, 30, 22, INK, None, rx=4, opacity=0.3))
    svg.add(rect(x0 + 1, 0.5, 30, 21.5, PAPER, INK, 0.8, rx=4))
    col = SEA_DARK if i == 0 else GRILL_RED
    if i == 0:  # "EN"
        svg.add(pline([(x0 + 14, 5.5), (x0 + 8, 5.5), (x0 + 8, 16.5), (x0 + 14, 16.5)], col, 2.0))
        svg.add(line(x0 + 8, 11, x0 + 12.6, 11, col, 2.0))
        svg.add(pline([(x0 + 17.5, 16.5), (x0 + 17.5, 5.5), (x0 + 24, 16.5), (x0 + 24, 5.5)], col, 2.0))
    else:  # the Hangul syllable for Korean
        svg.add(line(x0 + 10, 4.5, x0 + 13, 4.5, col, 1.7))
        svg.add(line(x0 + 7.4, 7, x0 + 15.6, 7, col, 1.7))
        svg.add(ellipse(x0 + 11.5, 11.6, 3.1, 2.6, None, col, 1.7))
        svg.add(line(x0 + 19, 3.8, x0 + 19, 14.6, col, 1.7))
        svg.add(line(x0 + 19, 9, x0 + 22.4, 9, col, 1.7))
        svg.add(pline([(x0 + 9, 15.6), (x0 + 9, 18.6), (x0 + 22, 18.6)], col, 1.7))


def draw_language_outline(svg, i, x0):
    svg.add(rect(x0 + 1.2, 1.2, 33.6, 25.6, None, INK, 2.6, rx=5))
    svg.add(rect(x0 + 1.2, 1.2, 33.6, 25.6, None, SUN, 1.4, rx=5))


def draw_weather_icon(svg, i, x0):
    it = []
    if i == 0:
        for k in range(8):
            a = k * math.pi / 4
            it.append(line(7 + 3.8 * math.cos(a), 6 + 3.8 * math.sin(a), 7 + 5.4 * math.cos(a), 6 + 5.4 * math.sin(a),
                           EMBER, 1.0))
        it.append(circle(7, 6, 3, SUN, INK, 0.7))
    else:
        cloud = "M2.4 8.4 C0.6 8.4 0.6 5.4 2.8 5.4 C3 2.6 6.6 1.8 7.8 4 C9.6 2.8 12.2 4 11.8 6 C13.6 6.2 13.4 8.4 11.6 8.4 Z"
        if i == 1:
            it.append(circle(9.6, 3.6, 2.6, SUN, INK, 0.6))
        it.append(path(cloud, WHITE if i != 2 else "#d6dee8", INK, 0.7))
        if i == 2:
            for dx in (3.6, 6.8, 10):
                it.append(line(dx, 9.4, dx - 1, 11.4, SEA, 0.9))
        if i == 3:
            for dx in (3.8, 7, 10.2):
                it.append(circle(dx, 10.4, 0.9, WHITE, SEA, 0.5))
    svg.add(group(it, transform=tr(x0, 0)))


def draw_rain(svg, i, x0):
    # Falling 4 left for 8 down: the streak points up and right.
    svg.add(line(x0 + 4.6, 0.8 + i * 0.3, x0 + 1.4, 7.2 + i * 0.4, "#6fa8d6", 1.1, opacity=0.8))
    svg.add(line(x0 + 4.4, 1.2 + i * 0.3, x0 + 1.7, 6.6 + i * 0.4, "#eaf7ff", 0.45, opacity=0.9))


def draw_snow(svg, i, x0):
    cx, cy = x0 + 3, 3
    if i == 0:
        svg.add(circle(cx, cy, 1.5, WHITE, "#9fb4cc", 0.4))
    elif i == 1:
        for k in range(3):
            a = k * math.pi / 3
            svg.add(line(cx - 2.2 * math.cos(a), cy - 2.2 * math.sin(a), cx + 2.2 * math.cos(a), cy + 2.2 * math.sin(a),
                         "#9fb4cc", 1.3))
            svg.add(line(cx - 2.2 * math.cos(a), cy - 2.2 * math.sin(a), cx + 2.2 * math.cos(a), cy + 2.2 * math.sin(a),
                         WHITE, 0.7))
    elif i == 2:
        svg.add(circle(cx, cy, 1.0, WHITE, "#9fb4cc", 0.35))
    else:
        for a in (0.8, 2.4):
            svg.add(line(cx - 1.8 * math.cos(a), cy - 1.8 * math.sin(a), cx + 1.8 * math.cos(a), cy + 1.8 * math.sin(a),
                         "#9fb4cc", 1.2))
            svg.add(line(cx - 1.8 * math.cos(a), cy - 1.8 * math.sin(a), cx + 1.8 * math.cos(a), cy + 1.8 * math.sin(a),
                         WHITE, 0.7))
        svg.add(circle(cx, cy, 0.8, WHITE))


# ---------------------------------------------------------------- quest pop-up

def draw_popup_quest(svg, i, x0):
    svg.add(rect(x0 + 1.5, 1.5, 94, 58.5, INK, None, rx=4, opacity=0.3))
    svg.add(rect(x0 + 0.5, 0.5, 95, 59, PAPER, INK, SW_BIG, rx=4))
    svg.add(path("M%s 0.5 H%s A4 4 0 0 1 %s 4.5 V7 H%s V4.5 A4 4 0 0 1 %s 0.5 Z"
                 % (f(x0 + 4.5), f(x0 + 91.5), f(x0 + 95.5), f(x0 + 0.5), f(x0 + 4.5)), PLUM, INK, 0.8))
    for k in range(5):
        svg.add(star(x0 + 36 + k * 6, 3.8, 1.5, SUN))
    svg.add(line(x0 + 4, 21, x0 + 92, 21, CREAM, 0.7))
    svg.add(line(x0 + 4, 31, x0 + 92, 31, CREAM, 0.7))
    svg.add(rect(x0 + 44, 32.5, 50, 10, "#fff1d0", CREAM_DARK, 0.6, rx=3))
    svg.add(coin(x0 + 86, 37.5, 3.4))
    svg.add(rect(x0 + 1.5, 43.5, 93, 15.5, CREAM, None, rx=3))


def draw_popup_btn_long(svg, i, x0):
    accept = i >= 2
    g = [check_glyph(x0 + 40, 7.6, 1.1)] if accept else [check_glyph(x0 + 40, 7.6, 0.9)]
    if accept:
        g.append(group([rect(-4, -3, 8, 6.4, PAPER, INK, 0.5, rx=0.6), line(-2.4, -1, 2.4, -1, INK, 0.4),
                        line(-2.4, 1, 1.6, 1, INK, 0.4)], transform=tr(x0 + 12, 7.6)))
    button(svg, x0, 80, 16, LEAF if accept else SEA, i % 2 == 1, group(g))


def draw_popup_btn_short(svg, i, x0):
    button(svg, x0, 16, 16, GRILL_RED if i >= 2 else STEEL, i % 2 == 1, cross_glyph(x0 + 8, 7.6, 0.9))


# ---------------------------------------------------------------- phone: ID card, markers, city maps, foods

class Shapes:
    """Collects elements with keyword attributes (fill=..., stroke_width=...), for shapes designed
    in their own box and placed with one transform."""

    def __init__(self):
        self.items = []

    def _el(self, tag, geometry, kw):
        kw = dict(kw)
        if tag in ("line", "polyline"):
            kw.setdefault("stroke_linecap", "round")
            kw.setdefault("stroke_linejoin", "round")
        if tag != "line":
            kw.setdefault("fill", "none" if tag == "polyline" else INK)
        geometry.update(kw)
        self.items.append("<%s %s/>" % (tag, attrs(**geometry)))

    def rect(self, x, y, w, h, **kw):
        self._el("rect", {"x": x, "y": y, "width": w, "height": h}, kw)

    def circle(self, cx, cy, r, **kw):
        self._el("circle", {"cx": cx, "cy": cy, "r": r}, kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self._el("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, kw)

    def line(self, x1, y1, x2, y2, **kw):
        self._el("line", {"x1": x1, "y1": y1, "x2": x2, "y2": y2}, kw)

    def path(self, d, **kw):
        self._el("path", {"d": d}, kw)

    def polygon(self, points, **kw):
        self._el("polygon", {"points": " ".join("%s,%s" % (f(x), f(y)) for x, y in points)}, kw)

    def polyline(self, points, **kw):
        self._el("polyline", {"points": " ".join("%s,%s" % (f(x), f(y)) for x, y in points)}, kw)

    def placed(self, transform):
        return group(self.items, transform=transform)


# The player as the other screens show them (title's load card, the lessons): frame 0 "MALE" with
# a brown tuft, frame 1 "FEMALE" with an auburn ponytail and a sun-yellow clip; both in the orange
# cook's jacket. Drawn in a 64 x 72 box, head and shoulders, the shoulders on the box's bottom.
SKIN_LIGHT = "#f6d2b4"
BLUSH = "#f7a3a8"
PLAYER_LOOKS = [dict(hair="tuft", hair_colour="#5b3a29", brow="#5b3a29", collar=True),
                dict(hair="ponytail", hair_colour="#8a4a2c", brow="#8a4a2c", collar=False)]


def player_bust(look, ow=1.6):
    s = Shapes()
    out = dict(stroke=INK, stroke_width=ow, stroke_linejoin="round")
    fine = ow * 0.65
    hair = look["hair_colour"]
    if look["hair"] == "ponytail":
        s.path("M42 22 Q56 24 54 40 Q52 50 46 52 Q50 40 42 32 Z", fill=hair, **out)
        s.circle(44, 23, 2.4, fill=SUN, **out)
    s.path("M5 72 Q5 55 20 51 L44 51 Q59 55 59 72 Z", fill=EMBER, **out)
    s.path("M25 51 L32 72 L39 51 Z", fill=PAPER, **out)
    s.line(32, 60, 32, 72, stroke=INK, stroke_width=fine)
    s.path("M22 51 Q25 58 28 62", fill="none", stroke=INK, stroke_width=fine)
    s.path("M42 51 Q39 58 36 62", fill="none", stroke=INK, stroke_width=fine)
    s.rect(27, 41, 10, 11, fill=SKIN_LIGHT, **out)
    s.path("M27.5 45 Q32 48 36.5 45 L36.5 47 Q32 50 27.5 47 Z", fill="#000000", opacity=0.12)
    if look["collar"]:
        s.polygon([(26, 50), (32, 54), (29, 56)], fill=PAPER, **out)
        s.polygon([(38, 50), (32, 54), (35, 56)], fill=PAPER, **out)
    for x in (19.5, 44.5):
        s.circle(x, 32, 3, fill=SKIN_LIGHT, **out)
    s.ellipse(32, 31, 13, 14, fill=SKIN_LIGHT, **out)
    for x in (27, 37):
        s.ellipse(x, 32.5, 1.8, 2.4, fill=INK)
        s.circle(x + 0.5, 31.5, 0.7, fill=WHITE)
    s.path("M24.5 28 Q27 26.6 29.5 27.6", fill="none", stroke=look["brow"], stroke_width=1.4, stroke_linecap="round")
    s.path("M34.5 27.6 Q37 26.6 39.5 28", fill="none", stroke=look["brow"], stroke_width=1.4, stroke_linecap="round")
    s.path("M31.2 35.8 Q32 36.8 33 35.8", fill="none", stroke="#b0684a", stroke_width=1.0, stroke_linecap="round")
    for x in (23.5, 40.5):
        s.ellipse(x, 36.8, 2.4, 1.4, fill=BLUSH, opacity=0.7)
    s.path("M28.5 38.6 Q32 42 35.5 38.6", fill="#c2554a", stroke=INK, stroke_width=1.0, stroke_linejoin="round")
    if look["hair"] == "tuft":
        s.path("M19 30 Q17 16 31 16 Q38 12 40 15 Q47 18 45 30 Q42 22 35 23 Q27 21 19 30 Z", fill=hair, **out)
    else:
        s.path("M19 31 Q17 16 32 16 Q47 16 45 31 Q43 23 36 22 Q34 25 28 24 Q22 24 19 31 Z", fill=hair, **out)
    return s


def draw_id_portrait(svg, i, x0):
    """32 x 40 photo, top left: the player's bust on a sky card."""
    sky = svg.linear([(0, SKY_LIGHT, 1), (1, SKY, 1)])
    svg.add(rect(x0 + 0.5, 0.5, 31, 39, sky, None, rx=2))
    svg.add(ellipse(x0 + 16, 40, 15, 3, WHITE, opacity=0.35))
    svg.add(player_bust(PLAYER_LOOKS[i]).placed(tr(x0 - 1.6, 0.4, 0.55)))
    svg.add(rect(x0 + 0.5, 0.5, 31, 39, None, INK, SW_BIG, rx=2))


def draw_id_gender(svg, i, x0):
    """14 x 14 badge, top left: the blue male sign or the pink female sign on white."""
    col = SEA if i == 0 else PINK_DARK
    svg.add(circle(x0 + 7, 7, 6.4, WHITE, INK, SW))
    if i == 0:
        ring, stem = (x0 + 5.8, 8.2, 2.6), [(x0 + 7.7, 6.3), (x0 + 10.4, 3.6)]
        head = [(x0 + 7.6, 3.4), (x0 + 10.6, 3.4), (x0 + 10.6, 6.4)]
        for colour, w in ((INK, 2.7), (col, 1.5)):
            svg.add(circle(*ring, fill=None, stroke=colour, sw=w))
            svg.add(pline(stem, colour, w))
            svg.add(pline(head, colour, w))
    else:
        ring = (x0 + 7, 5.6, 2.6)
        for colour, w in ((INK, 2.7), (col, 1.5)):
            svg.add(circle(*ring, fill=None, stroke=colour, sw=w))
            svg.add(line(x0 + 7, 8.2, x0 + 7, 12, colour, w))
            svg.add(line(x0 + 5.2, 10.3, x0 + 8.8, 10.3, colour, w))


def draw_id_place(svg, i, x0):
    """54 x 24 picture, top left: where the card was issued, a sunny little street with the truck."""
    sky = svg.linear([(0, "#9fdcf6", 1), (1, SKY_LIGHT, 1)])
    svg.add(rect(x0 + 0.5, 0.5, 53, 23, sky, None, rx=2))
    svg.add(circle(x0 + 46, 6, 3, SUN, INK, 0.6))
    for k in range(6):
        a = k * math.pi / 3 + 0.3
        svg.add(line(x0 + 46 + 4 * math.cos(a), 6 + 4 * math.sin(a), x0 + 46 + 5.3 * math.cos(a),
                     6 + 5.3 * math.sin(a), EMBER, 0.7))
    svg.add(path("M%s 7 c1 -1.6 3.4 -1.6 4.4 0 c1.6 -0.4 2.6 1.4 1.4 2.2 h-6.6 c-1.2 -0.6 -0.4 -2.4 0.8 -2.2 Z"
                 % f(x0 + 9), WHITE, INK, 0.5))
    houses = [(3, 9, "#f2c9a0", GRILL_RED), (14, 10, "#c9dfe8", SEA_DARK), (25, 9, "#f5e0a0", "#8a4b2d"),
              (36, 10, "#e8b8b0", LEAF_DARK)]
    for hx, w, wall, roof in houses:
        top = 10 if w == 9 else 12
        svg.add(rect(x0 + hx, top, w, 18 - top, wall, INK, 0.6))
        svg.add(poly([(x0 + hx - 1, top + 0.3), (x0 + hx + w / 2, top - 4.5), (x0 + hx + w + 1, top + 0.3)],
                     roof, INK, 0.6))
        for wx in (hx + 1.8, hx + w - 3.8):
            svg.add(rect(x0 + wx, top + 2, 2, 2.2, GLASS, INK, 0.4))
    svg.add(rect(x0 + 0.5, 17.5, 53, 6, STONE_LIGHT, None))
    svg.add(line(x0 + 1, 17.6, x0 + 53, 17.6, STONE_DARK, 0.6))
    # The truck parked in front: mint box, striped awning.
    svg.add(rect(x0 + 19, 12.5, 13, 7.5, "#9fd8c0", INK, 0.6, rx=1))
    svg.add(rect(x0 + 20, 12.5, 8, 1.8, PAPER, None))
    for k in range(4):
        svg.add(rect(x0 + 20 + 2 * k, 12.5, 1, 1.8, GRILL_RED, None))
    svg.add(path("M%s 15.5 h4 l2 2.5 v2 h-6 Z" % f(x0 + 32), "#9fd8c0", INK, 0.6))
    svg.add(path("M%s 16 h2.6 l1.3 1.8 h-3.9 Z" % f(x0 + 32.6), GLASS, None))
    for wx in (22.5, 34):
        svg.add(circle(x0 + wx, 20.2, 1.6, INK))
        svg.add(circle(x0 + wx, 20.2, 0.6, STEEL_LIGHT))
    svg.add(rect(x0 + 0.5, 0.5, 53, 23, None, INK, SW, rx=2))


# The towns' badges, as on the world map: a ring in the town's colour around its emblem.
CITY_RING = ["#a0643c", "#c0553a", "#7a4b8c", "#2f7a4a", "#3b7dd8", "#8d8678", "#6fa9d2", "#f0a020", "#4f9a3c"]
GOLD = "#f2b632"


def emblem(k, ow):
    """Town k's emblem in a 20-unit box centred on (0, 0)."""
    s = Shapes()
    o = ow
    kw = dict(stroke=INK, stroke_width=o, stroke_linejoin="round")
    if k == 0:  # a timber-framed house
        s.polygon([(-7, -1), (7, -1), (7, 8), (-7, 8)], fill="#fbeed2", **kw)
        beam = dict(stroke=WOOD_DARK, stroke_width=1.3)
        for a, b, c, d in ((-7, 3.5, 7, 3.5), (0, -1, 0, 8), (-7, -1, 0, 3.5), (7, -1, 0, 3.5), (-3.5, 3.5, -3.5, 8),
                           (3.5, 3.5, 3.5, 8)):
            s.line(a, b, c, d, **beam)
        s.polygon([(-9, -0.5), (0, -9), (9, -0.5)], fill="#c2502e", **kw)
        s.line(-5, -2.5, 0, -7, stroke="#e07a52", stroke_width=1.1)
        s.rect(-1.6, 4.8, 3.2, 3.2, fill=WOOD_DARK)
    elif k == 1:  # a brick works with a smoking chimney
        s.circle(5.5, -8, 2.2, fill="#e9e4ee", stroke=INK, stroke_width=o * 0.8)
        s.circle(2.8, -6.5, 1.7, fill="#f4f1f6", stroke=INK, stroke_width=o * 0.8)
        s.rect(2.5, -5, 3.4, 7, fill="#a8432c", **kw)
        s.polygon([(-8, 1), (-8, -3), (-4, -1), (-4, -3), (0, -1), (0, -3), (8, 1), (8, 8), (-8, 8)], fill=BRICK, **kw)
        for y in (3, 5.5):
            s.line(-7.5, y, 7.5, y, stroke="#e9a48a", stroke_width=0.6)
        for x, y in ((-4, 1.6), (2, 1.6), (-6, 4.2), (0, 4.2), (5, 4.2), (-3, 6.8), (3, 6.8)):
            s.line(x, y - 1, x, y + 0.8, stroke="#e9a48a", stroke_width=0.6)
        s.rect(-1.5, 4.3, 3, 3.7, fill=WOOD_DARK)
    elif k == 2:  # a cathedral with a spire and a rose window
        s.polygon([(-8.5, 8), (-8.5, -2), (-6.5, -5), (-4.5, -2), (-4.5, 8)], fill="#efe4d2", **kw)
        s.polygon([(8.5, 8), (8.5, -2), (6.5, -5), (4.5, -2), (4.5, 8)], fill="#efe4d2", **kw)
        s.polygon([(-4.5, 8), (-4.5, -1), (0, -4), (4.5, -1), (4.5, 8)], fill="#f7efe2", **kw)
        s.polygon([(-1.6, -3), (0, -10), (1.6, -3)], fill=PLUM, **kw)
        s.polygon([(-7.8, -3.6), (-6.5, -7.5), (-5.2, -3.6)], fill=PLUM, **kw)
        s.polygon([(5.2, -3.6), (6.5, -7.5), (7.8, -3.6)], fill=PLUM, **kw)
        s.circle(0, 1.5, 2.1, fill="#b46ed0", stroke=INK, stroke_width=o * 0.8)
        s.circle(0, 1.5, 0.8, fill=SUN)
        s.path("M-1.4 8V5.6A1.4 1.4 0 0 1 1.4 5.6V8Z", fill=WOOD_DARK)
    elif k == 3:  # pines
        for px, py, sc, col in ((-3.5, 0, 1.0, "#2f7a4a"), (4, 1.5, 0.8, "#3f9458")):
            s.rect(px - 0.9 * sc, py + 5.5 * sc, 1.8 * sc, 2.5 * sc, fill=WOOD_DARK)
            s.polygon([(px, py - 9 * sc), (px + 4 * sc, py - 2.5 * sc), (px + 2.4 * sc, py - 2.5 * sc),
                       (px + 6 * sc, py + 3 * sc), (px + 3.6 * sc, py + 3 * sc), (px + 6.5 * sc, py + 6 * sc),
                       (px - 6.5 * sc, py + 6 * sc), (px - 3.6 * sc, py + 3 * sc), (px - 6 * sc, py + 3 * sc),
                       (px - 2.4 * sc, py - 2.5 * sc), (px - 4 * sc, py - 2.5 * sc)], fill=col, **kw)
        s.path("M-8.5 8.3H8.5", stroke="#5b8f3a", stroke_width=1.2, stroke_linecap="round", fill="none")
    elif k == 4:  # a lighthouse by the sea
        s.path("M-9 6.5Q-6.8 4.8 -4.5 6.5T0 6.5T4.5 6.5T9 6.5V9H-9Z", fill=SEA)
        s.polygon([(-3.5, 7), (-2.4, -4), (2.4, -4), (3.5, 7)], fill=PAPER, **kw)
        s.polygon([(-3.1, 3), (-2.8, 0), (2.8, 0), (3.1, 3)], fill=GRILL_RED)
        s.polygon([(-2.6, -2), (-2.45, -4), (2.45, -4), (2.6, -2)], fill=GRILL_RED)
        s.polygon([(-3.5, 7), (-2.4, -4), (2.4, -4), (3.5, 7)], fill="none", **kw)
        s.rect(-2, -7.5, 4, 3.5, fill=SUN, **kw)
        s.polygon([(-3, -7.5), (0, -10), (3, -7.5)], fill=GRILL_RED, **kw)
        s.polygon([(2, -6.6), (9, -8.5), (9, -4), (2, -5.4)], fill="#fff2a8", opacity=0.85)
        s.polygon([(-2, -6.6), (-9, -8.5), (-9, -4), (-2, -5.4)], fill="#fff2a8", opacity=0.85)
    elif k == 5:  # a stone keep
        s.polygon([(-7, 8), (-7, -5), (-5, -5), (-5, -7), (-2.5, -7), (-2.5, -5), (2.5, -5), (2.5, -7), (5, -7),
                   (5, -5), (7, -5), (7, 8)], fill=STONE, **kw)
        for y in (-2, 1.5, 5):
            s.line(-6.5, y, 6.5, y, stroke="#7c7466", stroke_width=0.6)
        for x, y in ((-3, -3.5), (3, -3.5), (0, 0), (-4.5, 3.3), (4.5, 3.3), (-1.5, 6.6), (2.5, 6.6)):
            s.line(x, y - 1.5, x, y + 1.4, stroke="#7c7466", stroke_width=0.6)
        s.path("M-2 8V4A2 2 0 0 1 2 4V8Z", fill=WOOD_DARK, stroke=INK, stroke_width=o * 0.7)
    elif k == 6:  # snowy peaks of the north
        s.polygon([(-9, 8), (-3, -4), (1, 2), (4, -7), (9.5, 8)], fill="#7d9ab8", **kw)
        s.polygon([(-3, -4), (-5, 0), (-3.8, -0.6), (-2.8, 0.6), (-1.6, -1.2)], fill=WHITE)
        s.polygon([(4, -7), (1.9, -2.2), (3.2, -3.2), (4.2, -1.6), (5.6, -3)], fill=WHITE)
        s.polygon([(-9, 8), (-3, -4), (1, 2), (4, -7), (9.5, 8)], fill="none", **kw)
        s.path("M-9 8Q-3 4.5 2 6.5T9.5 6V8Z", fill=WHITE, stroke=INK, stroke_width=o * 0.7)
        for a in range(3):
            ang = math.radians(a * 60)
            s.line(-6 + 2 * math.cos(ang), -6.5 + 2 * math.sin(ang), -6 - 2 * math.cos(ang), -6.5 - 2 * math.sin(ang),
                   stroke="#5f86b8", stroke_width=0.7)
    elif k == 7:  # the sunny south: sun over a terracotta house
        for a in range(8):
            ang = math.radians(a * 45)
            s.line(3 + 4.6 * math.cos(ang), -4 + 4.6 * math.sin(ang), 3 + 6.4 * math.cos(ang),
                   -4 + 6.4 * math.sin(ang), stroke=EMBER, stroke_width=1.1)
        s.circle(3, -4, 3.4, fill=SUN, stroke=INK, stroke_width=o)
        s.rect(-7.5, 0.5, 10, 7.5, fill="#fbe6c4", **kw)
        s.polygon([(-8.6, 0.8), (-2.5, -3.2), (3.6, 0.8)], fill="#d8643a", **kw)
        s.rect(-5.5, 2.5, 2, 2.2, fill=SEA)
        s.rect(-1.2, 2.5, 2, 2.2, fill=SEA)
        s.rect(3.5, 3, 5, 5, fill="#f3d39a", **kw)
        s.path("M3.5 3Q6 0.8 8.5 3Z", fill="#d8643a", **kw)
        s.path("M-9 8.2H9", stroke="#c9a23c", stroke_width=1.2, stroke_linecap="round", fill="none")
    else:  # a gold-roofed manor on green hills
        s.path("M-9.5 8C-7 2 -2 1 2 4.5C5 1.5 8 2 9.5 5V8Z", fill="#4f9a3c", **kw)
        s.rect(-5, -3, 10, 7, fill="#fbeed2", **kw)
        s.polygon([(-6.5, -2.6), (0, -8), (6.5, -2.6)], fill=GOLD, **kw)
        s.rect(-1.3, 0.8, 2.6, 3.2, fill=WOOD_DARK)
        s.rect(-3.8, -1.2, 1.8, 1.8, fill=SEA)
        s.rect(2, -1.2, 1.8, 1.8, fill=SEA)
        s.path("M-9.5 8C-6 5 -3 5.5 0 8Z", fill="#7cc35a", stroke=INK, stroke_width=o * 0.7)
        s.path("M9.5 8C6 5.5 3 6 1 8Z", fill="#6ab44c", stroke=INK, stroke_width=o * 0.7)
    return s


def city_badge(cx, cy, r, k):
    ring = CITY_RING[k]
    inner = r * 0.74
    items = [ellipse(cx, cy + r * 0.92, r * 0.75, r * 0.22, INK, opacity=0.25),
             circle(cx, cy, r, ring, INK, SW_BIG),
             path("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - r * 0.72), f(cy - r * 0.38), f(r * 0.8), f(r * 0.8),
                                                f(cx + r * 0.72), f(cy - r * 0.38)), None, mix(ring, WHITE, 0.4), 0.9),
             circle(cx, cy, inner, PAPER, mix(ring, INK, 0.3), 0.5)]
    scale = inner * 1.72 / 20
    items.append(emblem(k, 0.55 / scale).placed(tr(cx, cy + 0.2, scale)))
    return "".join(items)


def draw_map_marker(svg, k, x0):
    """20 x 20, centred: town k's badge, as on the world map."""
    svg.add(city_badge(x0 + 10, 9.6, 8.6, k))


# Each town's surroundings for the city app, 96 x 42, the town in the middle where its marker goes.
MAP_W, MAP_H = 96, 42
MAP_CX, MAP_CY = 48, 21
CITY_GROUND = ["#a6d67e", "#b3d67a", "#c2dc8e", "#86bf6c", "#b9dd8a", "#bccb92", "#e9f4fa", "#e6d68a", "#8fcc64"]
# Where the town's roads leave the card (they start at the town).
CITY_ROADS = [[(96, 30), (0, 34)], [(0, 14), (96, 26), (60, 42)], [(96, 12), (30, 42)], [(0, 24), (96, 18), (70, 0)],
              [(0, 16), (58, 0)], [(0, 30), (96, 20), (40, 0)], [(96, 36), (22, 42)], [(0, 10), (96, 8), (74, 0)],
              [(0, 20), (96, 30)]]
SEA_MAP = "#5b9be0"


def pine(cx, cy, s, col="#2f7a4a", snow=False):
    items = [rect(cx - 0.5 * s, cy - 1 * s, 1 * s, 2 * s, WOOD_DARK),
             poly([(cx, cy - 6 * s), (cx + 2.8 * s, cy - 1.6 * s), (cx + 1.6 * s, cy - 1.6 * s), (cx + 3.6 * s, cy + 0.4 * s),
                   (cx - 3.6 * s, cy + 0.4 * s), (cx - 1.6 * s, cy - 1.6 * s), (cx - 2.8 * s, cy - 1.6 * s)],
                  col, INK, 0.5)]
    if snow:
        items.append(poly([(cx, cy - 6 * s), (cx + 1.3 * s, cy - 3.9 * s), (cx - 1.3 * s, cy - 3.9 * s)], WHITE))
    return "".join(items)


def round_tree(cx, cy, s, col="#5a9a48"):
    return rect(cx - 0.45 * s, cy - 1 * s, 0.9 * s, 2.2 * s, WOOD_DARK) + circle(cx, cy - 2.4 * s, 2.4 * s, col, INK, 0.5)


def little_house(cx, cy, wall, roof, beams=False):
    items = [rect(cx - 2.6, cy - 3.4, 5.2, 3.8, wall, INK, 0.5),
             poly([(cx - 3.4, cy - 3.2), (cx, cy - 6.2), (cx + 3.4, cy - 3.2)], roof, INK, 0.5)]
    if beams:
        items += [line(cx - 2.6, cy - 1.6, cx + 2.6, cy - 1.6, WOOD_DARK, 0.5), line(cx, cy - 3.4, cx, cy + 0.4, WOOD_DARK, 0.5)]
    else:
        items.append(rect(cx - 0.6, cy - 1.8, 1.2, 2.2, WOOD_DARK))
    return "".join(items)


def mountain(cx, cy, w, h, rock="#8fa1b3", cap=WHITE):
    # The foot stays open: the range stands on the land, not on a line.
    return (poly([(cx - w / 2, cy), (cx, cy - h), (cx + w / 2, cy)], rock)
            + pline([(cx - w / 2, cy), (cx, cy - h), (cx + w / 2, cy)], INK, 0.6)
            + poly([(cx, cy - h), (cx + w * 0.17, cy - h * 0.66), (cx + w * 0.05, cy - h * 0.72), (cx - w * 0.06, cy - h * 0.6),
                    (cx - w * 0.17, cy - h * 0.66)], cap))


def wave(cx, cy, w=3.4, col=WHITE):
    return path("M%s %s q%s %s %s 0 q%s %s %s 0" % (f(cx - w), f(cy), f(w / 2), f(-1.2), f(w), f(w / 2), f(-1.2), f(w)),
                None, col, 0.6, opacity=0.8)


def road_control(end):
    # Each road leaves the card square to its edge, so its cut end lies along the frame.
    ex, ey = end
    if ex in (0, MAP_W):
        return (MAP_CX + ex) / 2, ey
    return ex, (MAP_CY + ey) / 2


def road_points(end, n=24):
    (cx, cy), (ex, ey) = road_control(end), end
    return [((1 - t) ** 2 * MAP_CX + 2 * (1 - t) * t * cx + t * t * ex,
             (1 - t) ** 2 * MAP_CY + 2 * (1 - t) * t * cy + t * t * ey) for t in (i / n for i in range(n + 1))]


def road_curve(k, end):
    ex, ey = end
    cx, cy = road_control(end)
    return "M%s %sQ%s %s %s %s" % (f(MAP_CX), f(MAP_CY), f(cx), f(cy), f(ex), f(ey))


def draw_city_map(svg, k, x0):
    """96 x 42, top left: town k's surroundings, its roads leaving the card, a clearing in the middle."""
    rnd = random.Random(400 + k)
    ground = CITY_GROUND[k]
    it = [rect(0.5, 0.5, MAP_W - 1, MAP_H - 1, ground, None, rx=3)]

    keep_out = []  # ellipses (x, y, rx, ry) that nothing is scattered on: lakes, mountains

    def free(x, y, margin=3.5, top=8):
        if not (margin < x < MAP_W - margin and top < y < MAP_H - margin + 1):
            return False
        if math.hypot((x - MAP_CX) / 1.3, y - MAP_CY) < 14:
            return False
        if any(math.hypot((x - ox) / rx, (y - oy) / ry) < 1 for ox, oy, rx, ry in keep_out):
            return False
        for end in CITY_ROADS[k]:
            # Things stand on their foot: keep the whole picture above it off the road.
            if any(math.hypot(rx - x, ry - y) < 4.5 or math.hypot(rx - x, ry - (y - 3)) < 4.5
                   for rx, ry in road_points(end)):
                return False
        return True

    def scatter(n, fn, tries=600, **kw):
        placed = []
        for _ in range(tries):
            if len(placed) >= n:
                break
            x, y = rnd.uniform(3, MAP_W - 3), rnd.uniform(5, MAP_H - 2)
            if not free(x, y, **kw) or any(math.hypot(x - px, y - py) < 6 for px, py in placed):
                continue
            placed.append((x, y))
        for x, y in sorted(placed, key=lambda p: p[1]):
            it.append(fn(x, y))

    if k == 0:  # alpine meadows under the mountains, a river, timber houses
        for mx, w, h in ((14, 26, 10), (34, 22, 8), (60, 28, 11), (84, 24, 9)):
            it.append(mountain(mx, 13.5, w, h))
        keep_out.append((48, 6, 70, 16))
        it.append(path("M20 41.5 C26 32 14 26 24 18", None, SEA_MAP, 2.2, stroke_linecap="butt"))
        scatter(4, lambda x, y: little_house(x, y, "#fbeed2", "#c2502e", beams=True), top=10)
        scatter(6, lambda x, y: round_tree(x, y, 1.0, "#4f9a3c"))
    elif k == 1:  # fields in patches and mill chimneys by a canal
        for fx, fy, w, h, col in ((4, 4, 22, 12, "#e2d27a"), (70, 4, 22, 10, "#d9b44a"), (6, 28, 20, 10, "#cfe08a"),
                                  (68, 30, 24, 9, "#e2d27a")):
            it.append(rect(fx, fy, w, h, col, INK, 0.4, rx=1))
            keep_out.append((fx + w / 2, fy + h / 2 + 2, w / 2 + 3, h / 2 + 4))
            for j in range(1, 4):
                it.append(line(fx + 1, fy + h * j / 4, fx + w - 1, fy + h * j / 4, mix(col, INK, 0.2), 0.4))
        it.append(path("M0 38 C30 34 60 40 96 36", None, SEA_MAP, 2.0))
        for cx, cy in ((31, 14), (62, 31)):
            it.append(rect(cx - 3, cy - 3, 6, 4, BRICK, INK, 0.5) + rect(cx + 1, cy - 8, 1.6, 5, BRICK_DARK, INK, 0.4)
                      + circle(cx + 2.8, cy - 10, 1.4, "#e9e4ee", INK, 0.4))
        scatter(4, lambda x, y: round_tree(x, y, 0.9, "#5a9a48"))
    elif k == 2:  # lavender rows around the cathedral town
        for fx, fy, w, h in ((4, 4, 26, 12), (64, 26, 28, 12), (6, 26, 20, 12), (70, 3, 22, 10)):
            it.append(rect(fx, fy, w, h, "#d8c8ea", INK, 0.4, rx=1))
            keep_out.append((fx + w / 2, fy + h / 2 + 2, w / 2 + 3, h / 2 + 4))
            for j in range(int(h // 3)):
                it.append(line(fx + 1.5, fy + 2 + 3 * j, fx + w - 1.5, fy + 2 + 3 * j, "#9a6ac0", 1.2))
        scatter(5, lambda x, y: round_tree(x, y, 0.9, "#5a9a48"))
    elif k == 3:  # deep pine woods and a lake
        it.append(ellipse(80, 31, 10, 5.5, "#7fb6f0", INK, 0.6))
        keep_out.append((80, 33, 15, 8))
        it.append(path("M74 30 q2 -1 4 0", None, WHITE, 0.5))
        scatter(22, lambda x, y: pine(x, y, rnd.uniform(0.85, 1.05), rnd.choice(["#2f7a4a", "#3f9458"])))
        it.append(circle(14, 37, 1.3, GRILL_RED, INK, 0.4) + rect(13.6, 37.6, 0.8, 1.6, PAPER))
    elif k == 4:  # the harbour: sea to the south-east, a jetty, boats, a lighthouse
        it.append(path("M44 42 C50 34 66 36 70 28 C76 18 88 22 96 14 V39 A3 3 0 0 1 93 42 Z", SEA_MAP, INK, 0.6))
        it.append(path("M48 42 C54 36 68 38 72 30 C78 21 89 25 96 18", None, "#e8f4ff", 1.0))
        for wx, wy in ((66, 40), (80, 34), (88, 30), (76, 39)):
            it.append(wave(wx, wy))
        it.append(rect(62, 33, 2, 6, WOOD, INK, 0.4))
        it.append(path("M84 38 h6 l-1.4 2 h-3.2 Z", PAPER, INK, 0.4) + line(87, 38, 87, 34.5, INK, 0.4)
                  + poly([(87.3, 34.6), (89.6, 37.4), (87.3, 37.4)], GRILL_RED))
        it.append(rect(90, 14, 2.4, 6, PAPER, INK, 0.4) + rect(90, 16, 2.4, 1.4, GRILL_RED) + rect(90.2, 12.6, 2, 1.6, SUN, INK, 0.3))
        keep_out += [(84, 34, 24, 16), (62, 44, 18, 9)]
        scatter(2, lambda x, y: little_house(x, y, PAPER, SEA_DARK), top=10)
        scatter(4, lambda x, y: round_tree(x, y, 0.9, "#5a9a48"))
    elif k == 5:  # stone hills with dry walls and rocks
        for d in ("M0 14 C20 8 36 16 50 10", "M50 34 C66 30 80 36 96 30", "M4 32 C14 28 22 34 30 30"):
            it.append(path(d, None, STONE_DARK, 1.6))
            it.append(path(d, None, STONE_LIGHT, 0.7))
        scatter(6, lambda x, y: ellipse(x, y, 2.4, 1.6, STONE, INK, 0.5) + ellipse(x - 0.6, y - 0.6, 1, 0.5, STONE_LIGHT))
        scatter(4, lambda x, y: round_tree(x, y, 0.9, "#5f8f48"))
    elif k == 6:  # snow, snowy peaks, frozen lake, pines
        for mx, w, h in ((12, 22, 10), (30, 18, 7), (72, 26, 11), (88, 18, 8)):
            it.append(mountain(mx, 13.5, w, h, "#7d9ab8"))
        keep_out.append((48, 6, 70, 16))
        it.append(ellipse(18, 31, 10, 5, "#c9e4f4", INK, 0.6))
        keep_out.append((18, 34, 16, 10))
        it.append(path("M13 30 l4 2 M20 29 l3 3", None, WHITE, 0.6))
        scatter(9, lambda x, y: pine(x, y, 0.95, "#3f7f62", snow=True))
    elif k == 7:  # golden south by the sea, olive trees and lemons
        it.append(path("M0 34 C18 30 30 38 48 36 C66 34 80 40 96 34 V39 A3 3 0 0 1 93 42 H3 A3 3 0 0 1 0 39 Z",
                       SEA_MAP, INK, 0.6))
        for wx, wy in ((14, 38), (40, 39.5), (70, 39.5), (88, 38)):
            it.append(wave(wx, wy))
        keep_out.append((48, 42, 80, 10))
        scatter(7, lambda x, y: round_tree(x, y, 0.85, "#8fa86a"))
        scatter(5, lambda x, y: circle(x, y - 1, 1.1, SUN, INK, 0.4))
    else:  # the green shire: rolling hills and hedgerows
        for d, col in (("M0 16 C20 8 40 20 60 12 C74 7 86 12 96 10 V3 A3 3 0 0 0 93 0.5 H3 A3 3 0 0 0 0 3 Z", "#7cc35a"),
                       ("M3 42 A3 3 0 0 1 0 39 V34 C20 28 40 40 60 34 C76 30 86 36 96 32 V39 A3 3 0 0 1 93 42 Z", "#6ab44c")):
            it.append(path(d, col))
        # Hedgerows: rows of little bushes along the fields' edges.
        for (ax, ay), (bx, by) in (((6, 32), (28, 38)), ((62, 8), (86, 12)), ((64, 37), (86, 40)), ((14, 6), (32, 5))):
            for j in range(7):
                t = j / 6
                it.append(circle(ax + (bx - ax) * t, ay + (by - ay) * t, 1.3, "#3f7a33", INK, 0.4))
            keep_out.append(((ax + bx) / 2, (ay + by) / 2 + 3, abs(bx - ax) / 2 + 5, 7))
        scatter(7, lambda x, y: round_tree(x, y, 1.0, "#3f8a34"))
    # Roads to the neighbours, then the town's clearing.
    for end in CITY_ROADS[k]:
        it.append(path(road_curve(k, end), None, INK, 3.4, stroke_linecap="butt"))
    for end in CITY_ROADS[k]:
        it.append(path(road_curve(k, end), None, CREAM, 2.0, stroke_linecap="butt"))
    it.append(ellipse(MAP_CX, MAP_CY + 1, 12, 10, mix(ground, WHITE, 0.45), mix(ground, INK, 0.25), 0.6))
    it.append(rect(0.5, 0.5, MAP_W - 1, MAP_H - 1, None, INK, SW, rx=3))
    svg.add(group(it, transform=tr(x0, 0)))


MARKER_NOTES = ["Aisenfelde, a timber-framed house", "Bradfield, brick works with a chimney", "St.Chauvalis, a cathedral",
                "Chillwood, pines", "Hernovah, a lighthouse by the sea", "Chalestone, a stone keep",
                "Hygenstad, snowy peaks", "Monteverdio, sun over a terracotta house",
                "Richshire, a gold-roofed manor on green hills"]
CITY_MAP_NOTES = ["alpine meadows under snowy mountains, a river, timber houses",
                  "patchwork fields, mill chimneys, a canal", "lavender fields and trees",
                  "deep pine woods, a lake, a red mushroom", "the sea to the south-east with a jetty, boats and a lighthouse",
                  "stone hills with dry walls and rocks", "snow, snowy peaks and pines, a frozen lake",
                  "golden fields, olive trees and lemons by the sea", "rolling green hills, hedgerows and trees"]


def draw_phone_food(svg, i, x0):
    """24 x 20, centred: food k as on its box, a size larger, on a soft shadow."""
    items = [ellipse(0.3, 5.4, 6.5, 1.0, INK, opacity=0.25), food_full(i, Paint())]
    svg.add(group(items, transform=tr(x0 + 12, 10.4, 1.4)))


def register_phone():
    G = "Phone (screen origin at its centre, sx = W/2, sy = H/2 + tempY)"
    sprite("sprInGamePhoneScreen", 2, 120, 184, 60, 90,
           "at (sx, sy). Frame 0: the phone with its home screen: dark status strip at sy - 82 to sy - 68 with "
           "a coin before the money (white, at sx - 33, sy - 77); a paper card from sy - 67 to sy - 15 for the "
           "clock, day, month (black), a line at sy - 33.5 above the city row (city name, weather icon at "
           "sx + 10, reputation); wallpaper behind the app grid (sy + 2 to sy + 66); the home button "
           "(sx - 14, sy + 74, 28 x 16) in the chin. Frame 1: only the glass, near black, to dim or darken "
           "the screen (sx - 56 to sx + 56, sy - 82 to sy + 70)", draw_phone_screen, G)
    sprite("sprInGamePhoneAppIcon", 6, 28, 30, 14, 0,
           "app icon n at (sx + 30 (c - 1), sy + 2 + 32 r), top centre, filling the 30 x 32 touch cell: "
           + ", ".join("%d %s" % (k, n) for k, n in enumerate(APP_NAMES))
           + " (pictograms: card with face, crate with food, coins with a rising arrow, map with a pin, door "
           "with an arrow, gear)", draw_app_icon, G)
    sprite("sprInGamePhoneApp", 6, 120, 184, 60, 90,
           "the open app's panel at (sx, sy), frame = app (`menuState`); it covers the glass below the status "
           "strip (sy - 68 to sy + 70) with a coloured title band (sy - 68 to sy - 56); frame 4 (exit) is only "
           "a dialog card from sy - 34 to sy + 36 over the dimmed home screen; the slots are listed below",
           draw_app_panel, G)
    sprite("sprInGamePhoneBtnYesNo", 4, 55, 16, 0, 0,
           "exit app buttons, top left: 0 yes (green, check) at (sx - 55, sy + 16), 1 yes pressed, 2 no (red, "
           "cross) at (sx, sy + 16), 3 no pressed", draw_btn_yes_no, G)
    sprite("sprInGamePhoneBtnHome", 2, 28, 16, 0, 0,
           "the home button at (sx - 14, sy + 74), top left, the same as the one in the screen picture: "
           "0 up, 1 pressed (optional feedback)", draw_btn_home, G)
    sprite("sprInGamePhoneBtnVolume", 4, 10, 12, 0, 0,
           "volume buttons, top left, 10 x 12 (also their touch size): 0 minus, 1 minus pressed, 2 plus, "
           "3 plus pressed; music down at (sx - 21, sy - 42), up at (sx + 28, sy - 42), sound 20 below",
           draw_btn_volume, G)
    sprite("sprInGamePhoneVolumeCell", 1, 8, 10, 0, 0,
           "one volume step, top left at (sx - 11 + 8 k, sy - 41) for music and (sx - 11 + 8 k, sy - 21) for "
           "sound, k = 0 to volume - 1: a green cell 6 wide", draw_volume_cell, G)
    sprite("sprInGamePhoneBtnLong", 2, 72, 14, 36, 0,
           "the developer-page button, top centre at (sx, sy + 1): blue with a globe and an arrow leading out; "
           "0 up, 1 pressed", draw_btn_long, G)
    sprite("sprInGamePhoneIconLanguage", 2, 32, 24, 16, 0,
           "language choice, top centre at (W/2 - 21, H/2 + 30) for 0 English (\"EN\" in letters drawn as "
           "lines) and (W/2 + 21, H/2 + 30) for 1 Korean (the Hangul syllable han); covers its 32 x 24 touch area",
           draw_language_icon, G)
    sprite("sprInGamePhoneIconLanguageOutline", 1, 36, 28, 18, 2,
           "sun-yellow ring around the selected language icon, drawn under it at the icon's position (only for "
           "the selected one)",
           draw_language_outline, G)
    sprite("sprInGamePhoneIconWeather", 4, 14, 12, 0, 0,
           "weather of the day, top left at (sx + 10, sy - 30) on the home screen and (sx + 24, sy + 20) in the city "
           "app: 0 clear (sun), 1 cloudy (cloud before the sun), "
           "2 rain (grey cloud, drops), 3 snow (cloud, flakes)", draw_weather_icon, G)
    sprite("sprInGamePhoneIDCardPortrait", 2, 32, 40, 0, 0,
           "ID card photo, top left at (sx - 46, sy - 40), filling the photo slot: the player's head and shoulders "
           "on a sky card, as on the title's load card and in the lessons: 0 \"MALE\" (brown tuft, orange cook's "
           "jacket with a white collar), 1 \"FEMALE\" (auburn ponytail with a yellow clip, the same jacket)",
           draw_id_portrait, G)
    sprite("sprInGamePhoneIDCardGender", 2, 14, 14, 0, 0,
           "ID card gender badge, top left at (sx - 9, sy - 12): 0 blue male sign, 1 pink female sign, on a white "
           "disc", draw_id_gender, G)
    sprite("sprInGamePhoneIDCardPlace", 1, 54, 24, 0, 0,
           "ID card place picture, top left at (sx - 9, sy - 40): a sunny little street of four houses with the "
           "old mint truck parked in front", draw_id_place, G)
    sprite("sprInGamePhoneIconMapMarker", 9, 20, 20, 10, 10,
           "town badge, centred, frame = city, the same badges as the world map's markers: at (sx - 39, sy - 38) "
           "in the report's header and (sx, sy - 33), on the town's clearing, in the city app: "
           + ", ".join("%d %s" % (k, n) for k, n in enumerate(MARKER_NOTES)), draw_map_marker, G)
    sprite("sprInGamePhoneCityMap", 9, MAP_W, MAP_H, 0, 0,
           "the city app's map, top left at (sx - 48, sy - 54), frame = city: the town's surroundings with its "
           "roads leaving the card and a pale clearing in the middle (48, 21 of the frame) for the marker: "
           + ", ".join("%d %s" % (k, n) for k, n in enumerate(CITY_MAP_NOTES)), draw_city_map, G)
    sprite("sprInGamePhoneIconFood", 9, 24, 20, 12, 10,
           "food icon, centred, frame = food kind (0 Meat to 8 Shrimp), the box icons' shapes a size larger: in "
           "the inventory grid at the cell's picture centre (sx - 32 + 32 c, sy - 29 + 35 r), in the city app at "
           "(sx - 20, sy + 26) for the city's own food", draw_phone_food, G)

    G = "Weather"
    sprite("sprInGameWeatherRain", 4, 6, 10, 3, 5,
           "a raindrop, centred: four streaks of different lengths along the fall (4 left for 8 down)",
           draw_rain, G)
    sprite("sprInGameWeatherSnow", 4, 6, 6, 3, 3,
           "a snowflake, centred: 0 a round flake, 1 a six-armed star, 2 a small dot, 3 a cross with a dot",
           draw_snow, G)

    G = "Quest pop-up (x0 = 4, y0 = H - 72)"
    sprite("sprInGamePopUpQuest", 1, 96, 60, 0, 60,
           "the offer panel at (x0, y0), bottom left: paper with a plum title band and stars (y0 - 60 to "
           "y0 - 53), two ruled lines for the description (upper part at x0 + 2, y0 - 52; lower part right-"
           "aligned at x0 + 93, y0 - 39), a reward field with a coin at x0 + 82 to x0 + 90 after the \"+200\" "
           "(right-aligned at x0 + 78, y0 - 27), and the tray under the buttons (y0 - 16 to y0)",
           draw_popup_quest, G)
    sprite("sprInGamePopUpQuestBtnLong", 4, 80, 16, 0, 0,
           "long button at (x0, y0 - 16), top left, 80 x 16: 0 plain (blue, check), 1 pressed; 2 accept (green, "
           "a scroll and a check) used in the business day as frame 2 + press flag, 3 accept pressed",
           draw_popup_btn_long, G)
    sprite("sprInGamePopUpQuestBtnShort", 4, 16, 16, 0, 0,
           "short button at (x0 + 80, y0 - 16), top left, 16 x 16: 0 close (steel, cross), 1 pressed; "
           "2 decline (red, cross) used as frame 2 + press flag, 3 decline pressed", draw_popup_btn_short, G)


def register_lesson_figures():
    G = "Lesson figures"
    figures = [("sprTutorialPlayer%d", "player", 0, "the player, \"MALE\": short brown hair, orange cook's jacket"),
               ("sprTutorialPlayer%d", "player", 1, "the player, \"FEMALE\": auburn ponytail with a yellow clip, "
                                                    "orange cook's jacket"),
               ("sprTutorialSausageMaker%d", "sausage", 0, "the sausage maker of St.Chauvalis: moustache, white "
                                                          "paper cap, red bow tie, cream apron")]
    for name, who, gender, look in figures:
        for direction in range(2):
            n = (gender * 2 if who == "player" else 0) + direction
            way = ("walks right and down, seen from the front, turned right" if direction == 0 else
                   "walks left and up, seen from behind, turned left")
            sprite(name % n, 4, 16, 34, 8, 32,
                   "%s, %s; origin at the feet, figure 16 wide; frames 0-3 walk as the street's people; the "
                   "lessons mirror it for the other two diagonals" % (look, way),
                   make_person_draw(who, gender, direction), G)


def main():
    register_counter()
    register_balloons()
    register_people()
    register_lesson_figures()
    register_scenery()
    register_phone()
    write_all()


if __name__ == "__main__":
    main()
