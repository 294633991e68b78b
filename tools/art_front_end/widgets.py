"""Panels, buttons and icons, and the food icons of the box racks."""

import math

from art_common import CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, SEA, SKY, STEEL, SUN, WHITE, WOOD_DARK, f
from .svg import shade
from .lettering import GLYPH_H, letters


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
