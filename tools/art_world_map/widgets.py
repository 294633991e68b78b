"""Panels, buttons and small icons shared by the main screen."""

import math

from art_common import INK, PAPER, WHITE, f
from .svg import COIN, PANEL, PANEL_DARK, darker, desat, lighter
from .geometry import rrect_d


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
