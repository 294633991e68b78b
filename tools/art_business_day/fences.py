"""The fence in front of the walkers, one per city."""

import math
import random

from art_common import EMBER, GRILL_RED, INK, LEAF, PAPER, PINK, SEA, STEEL, SUN, WHITE, WOOD, WOOD_DARK, f
from .svg import (
    BRICK, BRICK_DARK, GLASS, LEAF_DARK, LEAF_LIGHT, PLUM_DARK, SEA_DARK, SKY_LIGHT, STONE, STONE_DARK,
    STONE_LIGHT, SW_BIG, WOOD_LIGHT, circle, ellipse, line, path, pline, poly, rect,
)
from .street import KERB_U, Frame, ground_u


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
