"""The quest pop-up of the business day."""

from art_common import CREAM, GRILL_RED, INK, LEAF, PAPER, PLUM, SEA, STEEL, SUN, f
from .svg import CREAM_DARK, SW_BIG, group, line, path, rect, tr
from .truck import star
from .phone_parts import button, check_glyph, coin, cross_glyph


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
