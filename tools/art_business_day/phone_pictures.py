"""The phone's pictures: ID-card portrait, gender and place, city markers, city maps and foods."""

import math
import random

from art_common import (
    CREAM, EMBER, GRILL_RED, INK, PAPER, PLUM, SEA, SKY, SUN, WHITE, WOOD, WOOD_DARK, attrs, f,
)
from .svg import (
    BRICK, BRICK_DARK, GLASS, LEAF_DARK, PINK_DARK, SEA_DARK, SKY_LIGHT, STEEL_LIGHT, STONE, STONE_DARK,
    STONE_LIGHT, SW, SW_BIG, circle, ellipse, group, line, path, pline, poly, rect, tr,
)
from .foods import food_full, Paint
from .street import mix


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
