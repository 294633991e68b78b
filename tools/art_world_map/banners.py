"""The notification banners."""

from art_common import EMBER, GRILL_RED, INK, LEAF, PAPER, SUN, WHITE, f
from .svg import GOLD, darker, lighter
from .geometry import rrect_d
from .foods import food
from .registry import sprite
from .markers import truck_side
from .widgets import arrow_shape, coin
from .hud import star, trophy
from .journal import TROPHY_COLS


# Notification banners

BANNER_W, BANNER_H, BANNER_O = 78, 21, (39, 5)


def banner_plate(svg, rim):
    svg.path(rrect_d(0.5, 1.5, 77, 19, 4), fill=INK, opacity=0.3)
    svg.path(rrect_d(0, 0, 77, 19.5, 4), fill=darker(rim, 0.35))
    svg.path(rrect_d(1, 1, 75, 17.5, 3), fill=rim)
    svg.path("M4 1.6H73", stroke=lighter(rim, 0.45), stroke_width=0.8, stroke_linecap="round")
    svg.path(rrect_d(16, 2, 59, 16, 2.5), fill=PAPER)
    svg.circle(9, 10, 6.6, fill=PAPER, stroke=darker(rim, 0.35), stroke_width=0.7)


def draw_alarm_achievement(svg, i):
    banner_plate(svg, GOLD)
    if i == 0:
        svg.group(None, opacity=0.5)
        trophy(svg, 9, 9.6, 0.85, "#d9c9a6", 0.5)
        svg.end()
    else:
        trophy(svg, 9, 9.4, 0.85, TROPHY_COLS[min(i, 3)], 0.55)
    if i == 4:
        for sx in (-1, 1):
            svg.path("M%s %sQ%s %s %s %s" % (f(9 + sx * 5.6), f(13.3), f(9 + sx * 6.8), f(6.8), f(9 + sx * 3.6),
                                             f(3.6)), fill="none", stroke=LEAF, stroke_width=1.3,
                     stroke_linecap="round")
        star(svg, 9, 3.2, 2, SUN, 0.4)


sprite("sprGlobalAlarmAchievement", "progress", 5, BANNER_W, BANNER_H, BANNER_O,
       ["gold-rimmed banner, an empty cup in its badge (a goal not yet earned)", "the same with a bronze cup",
        "with a silver cup", "with a gold cup", "with a gold cup in a green laurel under a star: completed"],
       "drawn at (W/2, row), origin at the plate's horizontal centre, 5 units below its top; the two text lines "
       "(x-21, y-1) and (x+34, y+5) fall on its paper field")(draw_alarm_achievement)


def draw_alarm_warning(svg, i):
    banner_plate(svg, GRILL_RED)
    if i == 0:
        coin(svg, 8.6, 10.4, 4)
    elif i == 1:
        food(svg, 1, 7.6, 10.4, 7, ow=0.5)
        food(svg, 3, 10.8, 12, 6, ow=0.5)
    else:
        truck_side(svg, 8.6, 14.4, 10, EMBER, ow=0.45)
        arrow_shape(svg, 12.4, 6, 0.65, "up", LEAF, INK)
    svg.circle(13.4, 5.2, 2.4, fill=SUN, stroke=INK, stroke_width=0.5)
    svg.line(13.4, 3.9, 13.4, 5.4, stroke=INK, stroke_width=0.8)
    svg.circle(13.4, 6.5, 0.45, fill=INK)


sprite("sprGlobalAlarmWarning", "progress", 3, BANNER_W, BANNER_H, BANNER_O,
       ["red-rimmed banner, a coin with a yellow ! badge: more money needed",
        "paprika and mushroom with the ! badge: more food needed",
        "the truck with an up arrow and the ! badge: upgrade the vehicle first"],
       "drawn at (W/2, row), same frame as the achievement banner")(draw_alarm_warning)


def draw_alarm_highlight(svg, i):
    svg.path(rrect_d(16, 2, 59, 16, 2.5), fill=WHITE)
    svg.circle(9, 10, 6.2, fill=WHITE)


sprite("sprGlobalAlarmHighlight", "progress", 1, BANNER_W, BANNER_H, BANNER_O,
       ["white over the banner's paper field and badge, drawn translucent to brighten them"],
       "drawn at the banner's position, at the opacity the banner asks for")(draw_alarm_highlight)


def draw_alarm_glazier(svg, i):
    for x0, w in ((10, 7), (21, 3), (48, 6), (58, 2.5)):
        svg.polygon([(x0 + 6, 0.8), (x0 + 6 + w, 0.8), (x0 + w, 18.7), (x0, 18.7)], fill=WHITE, opacity=0.75)
    svg.path(rrect_d(0.6, 0.6, 75.8, 18.3, 3.6), fill="none", stroke=WHITE, stroke_width=1.2, opacity=0.9)


sprite("sprGlobalAlarmGlazier", "progress", 1, BANNER_W, BANNER_H, BANNER_O,
       ["the shine: white slanted streaks across the banner and a white rim"],
       "drawn at the banner's position over everything, fading in and out")(draw_alarm_glazier)
