"""City emblems: one motif per city, in a 20 x 20 design space centred on (0, 0)."""

import math

from art_common import EMBER, GRILL_RED, INK, PAPER, PLUM, SEA, SUN, WHITE, WOOD_DARK, f
from .svg import BRICK, GOLD, STONE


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
