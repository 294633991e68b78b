"""The title screen's scenery: sky, a street per city, the mentor's truck."""

import math

from art_common import CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, SEA, STEEL, SUN, WHITE, WOOD, WOOD_DARK, f
from .svg import pts, shade
from .lettering import letters
from .foods import FOOD_DRAW
from .people import Local
from .widgets import label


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
