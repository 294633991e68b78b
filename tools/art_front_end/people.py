"""People: a shared bust for the portraits, the keepers' cards, the keepers and the player."""

import math

from art_common import EMBER, GRILL_RED, INK, LEAF, PAPER, PINK, SEA, SKY, STEEL, SUN, WHITE, WOOD_DARK, f
from .svg import BLUSH, pts


# People: a shared bust for the portraits, built from a few parts.

SKIN = {"light": "#f6d2b4", "fair": "#fbe0c8", "tan": "#e0a77c", "brown": "#b97a55", "deep": "#8c5a3c"}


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
