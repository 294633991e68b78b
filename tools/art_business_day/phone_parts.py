"""The in-game phone: its screen, app icons and panels, buttons and weather icons."""

import math

from art_common import CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, SEA, SKY, STEEL, SUN, WHITE, f
from .svg import (
    CREAM_DARK, LEAF_DARK, LEAF_LIGHT, PANEL, PANEL_LIGHT, SEA_DARK, STEEL_DARK, STEEL_LIGHT, SUN_DARK, SW,
    SW_BIG, WOOD_LIGHT, circle, ellipse, group, line, path, pline, poly, rect, tr,
)
from .street import mix
from .truck import star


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
