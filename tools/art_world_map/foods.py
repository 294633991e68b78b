"""The nine foods, drawn in a 20 x 20 design space centred on (0, 0) and scaled into place."""

import math

from art_common import GRILL_RED, INK, LEAF, PAPER, WOOD_DARK, f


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
