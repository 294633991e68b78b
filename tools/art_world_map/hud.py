"""The HUD: top bar, bottom bar, quest icons, rewarded-video icon."""

import math

from art_common import (
    EMBER, GRILL_RED, INK, LEAF, PAPER, PINK, PLUM, SEA, SKY, STEEL, SUN, WHITE, WOOD, WOOD_DARK, f,
)
from .svg import COIN, GOLD, PANEL, PANEL_DARK, PANEL_LIGHT, SILVER, SKIN, darker, desat, lighter
from .cities import CITY_NAMES
from .geometry import rrect_d, star_pts
from .lettering import word
from .foods import FOOD_NAMES, food
from .registry import sprite
from .markers import city_badge, truck_side
from .widgets import arrow_shape, check_mark, coin, tile


# The HUD: top bar, bottom bar, quest icons, rewarded-video icon

def draw_top_bar(svg, i):
    svg.rect(0, 0, 160, 11, fill=PANEL_DARK)
    svg.rect(0, 0, 160, 10, fill=PANEL)
    svg.line(0, 0.5, 160, 0.5, stroke=PANEL_LIGHT, stroke_width=1, stroke_linecap="butt")
    svg.rect(0, 10.2, 160, 0.8, fill=INK, opacity=0.35)
    coin(svg, 152.5, 5, 3.4)


sprite("sprMainTopBar", "world_map", 1, 160, 11, (0, 2),
       ["dark strip across the top of the map with a coin at its right end (the money is written left of "
        "it, the date at the left)"],
       "drawn at (0, b); it spans b-2 to b+9, so the 7-unit texts whose tops are at b-3 sit inside it")(
    draw_top_bar)


def icon_id_card(svg, x, y, s=1.0):
    svg.path(rrect_d(x - 8 * s, y - 5.5 * s, 16 * s, 11 * s, 1.5 * s), fill=PAPER, stroke=INK, stroke_width=0.9)
    svg.rect(x - 8 * s + 0.5, y - 5.5 * s + 0.5, 16 * s - 1, 2.6 * s, fill=SEA)
    svg.rect(x - 6.3 * s, y - 1.6 * s, 5.2 * s, 5.6 * s, rx=0.8, fill=SKY, stroke=INK, stroke_width=0.5)
    svg.circle(x - 3.7 * s, y + 0.5 * s, 1.3 * s, fill=SKIN)
    svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(x - 5.9 * s), f(y + 4 * s), f(2.2 * s), f(2 * s),
                                           f(x - 1.5 * s), f(y + 4 * s)), fill=EMBER)
    for j, w in enumerate((6, 4.5, 5.5)):
        svg.line(x + 0.8 * s, y - 0.8 * s + j * 1.9 * s, x + (0.8 + w) * s, y - 0.8 * s + j * 1.9 * s,
                 stroke=STEEL, stroke_width=0.9)


def icon_crate(svg, x, y, s=1.0):
    food(svg, 1, x - 3.2 * s, y - 3.2 * s, 8 * s, ow=0.6)
    food(svg, 3, x + 3.4 * s, y - 3.6 * s, 7.5 * s, ow=0.6)
    svg.path(rrect_d(x - 8 * s, y - 1.5 * s, 16 * s, 8 * s, 1 * s), fill=WOOD, stroke=INK, stroke_width=0.9)
    svg.line(x - 7.2 * s, y + 2.5 * s, x + 7.2 * s, y + 2.5 * s, stroke=WOOD_DARK, stroke_width=0.8)
    svg.line(x - 7.2 * s, y + 0.2 * s, x + 7.2 * s, y + 0.2 * s, stroke="#c88a5a", stroke_width=0.7)
    svg.rect(x - 2.2 * s, y + 0.9 * s, 4.4 * s, 2.6 * s, rx=0.5, fill=WOOD_DARK)


def icon_book(svg, x, y, s=1.0):
    svg.path(rrect_d(x - 6.5 * s, y - 7 * s, 13 * s, 14 * s, 1.2 * s), fill=PAPER, stroke=INK, stroke_width=0.9)
    svg.path(rrect_d(x - 7.5 * s, y - 7.5 * s, 12.5 * s, 14 * s, 1.2 * s), fill=PLUM, stroke=INK, stroke_width=0.9)
    svg.line(x - 5.4 * s, y - 6.6 * s, x - 5.4 * s, y + 5.6 * s, stroke=darker(PLUM, 0.3), stroke_width=0.8)
    svg.polygon(star_pts(x - 0.6 * s, y - 1.2 * s, 3.2 * s, 1.35 * s), fill=SUN, stroke=INK, stroke_width=0.5,
                stroke_linejoin="round")
    svg.polygon([(x + 2 * s, y + 6.3 * s), (x + 2 * s, y + 9 * s), (x + 3 * s, y + 8.2 * s), (x + 4 * s, y + 9 * s),
                 (x + 4 * s, y + 6.3 * s)], fill=GRILL_RED, stroke=INK, stroke_width=0.5, stroke_linejoin="round")


def icon_gear(svg, x, y, s=1.0, col=STEEL):
    p = []
    for j in range(32):
        a = math.radians(j * 360 / 32)
        r = (7.2 if (j // 2) % 2 == 0 else 5.4) * s
        p.append((x + r * math.cos(a + math.radians(5.6)), y + r * math.sin(a + math.radians(5.6))))
    svg.polygon(p, fill=col, stroke=INK, stroke_width=0.9, stroke_linejoin="round")
    svg.circle(x, y, 3.6 * s, fill=lighter(col, 0.35), stroke=darker(col, 0.3), stroke_width=0.6)
    svg.circle(x, y, 1.8 * s, fill=PANEL, stroke=INK, stroke_width=0.7)


def icon_floppy(svg, x, y, s=1.0):
    svg.path("M%s %sH%sL%s %sV%sH%sZ" % (f(x - 7 * s), f(y - 7 * s), f(x + 4.8 * s), f(x + 7 * s),
                                         f(y - 4.8 * s), f(y + 7 * s), f(x - 7 * s)),
             fill=SEA, stroke=INK, stroke_width=0.9, stroke_linejoin="round")
    svg.rect(x - 4 * s, y - 7 * s + 0.5, 7.5 * s, 4.6 * s, fill=STEEL, stroke=INK, stroke_width=0.5)
    svg.rect(x + 0.8 * s, y - 6.2 * s, 1.8 * s, 3 * s, fill=PANEL_DARK)
    svg.rect(x - 5 * s, y + 0.6 * s, 10 * s, 6.4 * s - 0.5, rx=0.6, fill=PAPER, stroke=INK, stroke_width=0.5)
    svg.line(x - 3.4 * s, y + 2.8 * s, x + 3.4 * s, y + 2.8 * s, stroke=GRILL_RED, stroke_width=0.7)
    svg.line(x - 3.4 * s, y + 4.8 * s, x + 2 * s, y + 4.8 * s, stroke=STEEL, stroke_width=0.6)


BAR_ICONS = [icon_id_card, icon_crate, icon_book, icon_gear]


def draw_btn32(svg, i):
    svg.rect(0, 0, 32, 28, fill=PANEL_DARK)
    svg.rect(0.5, 1, 31, 27, fill=PANEL)
    svg.line(0.5, 1.5, 31.5, 1.5, stroke=PANEL_LIGHT, stroke_width=1, stroke_linecap="butt")
    svg.path(rrect_d(4, 4, 24, 20, 4), fill=darker(PANEL, 0.2))
    svg.path("M7 23.6H25", stroke=lighter(PANEL, 0.15), stroke_width=0.8, stroke_linecap="round")
    BAR_ICONS[i](svg, 16, 14, 1.0)


sprite("sprMainBtn32", "world_map", 4, 32, 28, (0, 28),
       ["ID card button: a card with a portrait", "inventory button: a crate of paprika and mushroom",
        "journal button: a plum book with a star", "settings button: a steel gear"],
       "drawn at (x, H) with x = c-80, c-48, c+16, c+48; together with the save button they fill the bottom "
       "edge")(draw_btn32)


def draw_btn_save(svg, i):
    pressed = i == 1
    svg.rect(0, 4, 32, 28, fill=PANEL_DARK)
    svg.rect(0.5, 5, 31, 27, fill=PANEL)
    base = EMBER
    top = 1 if pressed else 0
    svg.path(rrect_d(1, top, 30, 32 - top, 5), fill=darker(base, 0.45))
    svg.path(rrect_d(2, top + 1, 28, 31 - top, 4), fill=darker(base, 0.15) if not pressed else darker(base, 0.2))
    if not pressed:
        svg.path(rrect_d(2, 1, 28, 28, 4), fill=base)
        svg.path("M6 2.5H26", stroke=lighter(base, 0.45), stroke_width=1, stroke_linecap="round")
    icon_floppy(svg, 16, 15 + (1.5 if pressed else 0), 1.05)


sprite("sprMainBtnSave", "world_map", 2, 32, 32, (0, 32),
       ["save button: an orange key standing 4 units above the bar, with a floppy disk",
        "the same, pressed in (darker, the disk 1.5 units lower)"],
       "drawn at (c-16, H)")(draw_btn_save)


def quest_digits(svg, text, x, y, s=0.72):
    """A small number in the corner of a quest icon, ink on a paper halo."""
    word(svg, text, x, y, s, INK, 0.75, outline=PAPER, outline_w=1.5, align="right")


def skewer_stick(svg, x0, y0, x1, y1, foods=(0, 1, 3), r=2.4):
    svg.line(x0, y0, x1, y1, stroke=INK, stroke_width=1.5)
    svg.line(x0, y0, x1, y1, stroke="#d9a86a", stroke_width=0.8)
    n = len(foods)
    for j, k in enumerate(foods):
        t = 0.25 + 0.55 * j / max(1, n - 1)
        food(svg, k, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r * 2.2, ow=0.5)


def trophy(svg, x, y, s, col, ow=0.6):
    """A cup trophy centred on (x, y), about 10 units tall at s = 1."""
    dk = darker(col, 0.3)
    svg.path("M%s %sA%s %s 0 0 0 %s %sA%s %s 0 0 0 %s %s" % (
        f(x - 3.6 * s), f(y - 2.5 * s), f(2 * s), f(2 * s), f(x - 3.4 * s), f(y + 0.8 * s), f(2 * s), f(2 * s),
        f(x - 3.6 * s), f(y - 2.5 * s)), fill="none", stroke=INK, stroke_width=1.8 * s + ow)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x + 3.6 * s), f(y - 2.5 * s), f(2 * s), f(2 * s), f(x + 3.4 * s),
                                            f(y + 0.8 * s)), fill="none", stroke=INK, stroke_width=1.8 * s + ow)
    for sx in (-1, 1):
        svg.path("M%s %sA%s %s 0 0 %d %s %s" % (f(x + sx * 3.6 * s), f(y - 2.5 * s), f(2 * s), f(2 * s),
                                                 0 if sx < 0 else 1, f(x + sx * 3.4 * s), f(y + 0.8 * s)),
                 fill="none", stroke=col, stroke_width=1.1 * s)
    svg.path("M%s %sH%sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 4 * s), f(y - 4.5 * s), f(x + 4 * s), f(x + 4 * s), f(y + 0.5 * s), f(x + 2 * s), f(y + 2 * s),
        f(x), f(y + 2 * s), f(x - 2 * s), f(y + 2 * s), f(x - 4 * s), f(y + 0.5 * s), f(x - 4 * s),
        f(y - 4.5 * s)), fill=col, stroke=INK, stroke_width=ow, stroke_linejoin="round")
    svg.path("M%s %sC%s %s %s %s %s %s" % (f(x - 2.4 * s), f(y - 3.6 * s), f(x - 2.6 * s), f(y - 1 * s),
                                           f(x - 1.8 * s), f(y + 0.2 * s), f(x - 1 * s), f(y + 0.8 * s)),
             fill="none", stroke=lighter(col, 0.55), stroke_width=0.8 * s, stroke_linecap="round")
    svg.rect(x - 0.8 * s, y + 2 * s, 1.6 * s, 1.6 * s, fill=dk, stroke=INK, stroke_width=ow * 0.8)
    svg.path(rrect_d(x - 3 * s, y + 3.4 * s, 6 * s, 1.8 * s, 0.5 * s), fill=col, stroke=INK, stroke_width=ow)


def key_icon(svg, x, y, s, col=GOLD):
    svg.circle(x - 3 * s, y - 2.5 * s, 2.8 * s, fill=col, stroke=INK, stroke_width=0.7)
    svg.circle(x - 3 * s, y - 2.5 * s, 1.1 * s, fill=PAPER, stroke=INK, stroke_width=0.5)
    svg.polygon([(x - 1.2 * s, y - 1.2 * s), (x + 4.6 * s, y + 4.4 * s), (x + 3.6 * s, y + 5.4 * s),
                 (x + 2.8 * s, y + 4.6 * s), (x + 2 * s, y + 5.4 * s), (x + 1.2 * s, y + 4.6 * s),
                 (x + 1.9 * s, y + 3.9 * s), (x - 2.4 * s, y + 0.1 * s)], fill=col, stroke=INK, stroke_width=0.7,
                stroke_linejoin="round")


def chef_hat(svg, x, y, s):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 4 * s), f(y + 2 * s), f(x - 7.5 * s), f(y + 0.5 * s), f(x - 6 * s), f(y - 5 * s), f(x - 2.5 * s),
        f(y - 3.8 * s), f(x - 1.5 * s), f(y - 7.5 * s), f(x + 3 * s), f(y - 7 * s), f(x + 3 * s), f(y - 3.6 * s),
        f(x + 6.5 * s), f(y - 5 * s), f(x + 7.5 * s), f(y + 0.5 * s), f(x + 4 * s), f(y + 2 * s)),
             fill=WHITE, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    svg.rect(x - 4 * s, y + 1.6 * s, 8 * s, 3.2 * s, rx=0.6 * s, fill=WHITE, stroke=INK, stroke_width=0.7)
    svg.line(x - 1.3 * s, y - 2 * s, x - 1.2 * s, y + 1 * s, stroke="#d8d2c8", stroke_width=0.6)
    svg.line(x + 1.6 * s, y - 2.2 * s, x + 1.4 * s, y + 1 * s, stroke="#d8d2c8", stroke_width=0.6)


def stall_icon(svg, x, y, s):
    svg.rect(x - 5.5 * s, y - 1 * s, 11 * s, 6 * s, fill=WOOD, stroke=INK, stroke_width=0.7)
    svg.rect(x - 4 * s, y - 0.2 * s, 8 * s, 2.2 * s, fill="#5b3a2a")
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 6.5 * s), f(y - 2.5 * s), f(x + 6.5 * s), f(x + 5.5 * s),
                                      f(y - 6 * s), f(x - 5.5 * s)), fill=PAPER, stroke=INK, stroke_width=0.7,
             stroke_linejoin="round")
    for j in range(3):
        xx = x - 4.3 * s + j * 3.5 * s
        svg.polygon([(xx - 0.9 * s, y - 6 * s), (xx + 0.9 * s, y - 6 * s), (xx + 1.1 * s, y - 2.5 * s),
                     (xx - 1.1 * s, y - 2.5 * s)], fill=GRILL_RED)
    for j in range(3):
        xx = x - 6.5 * s + j * 13 * s / 3
        svg.path("M%s %sa%s %s 0 0 0 %s 0" % (f(xx), f(y - 2.5 * s), f(13 * s / 6), f(1.3 * s), f(13 * s / 3)),
                 fill=GRILL_RED if j % 2 == 0 else PAPER, stroke=INK, stroke_width=0.6)
    skewer_stick(svg, x - 3 * s, y + 1.2 * s, x + 3.5 * s, y - 1.5 * s, foods=(0, 3), r=1.2 * s)


def speech_bubble(svg, x, y, s, col=WHITE, mark="!"):
    svg.path("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sL%s %sL%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
             % (f(x - 4 * s), f(y - 6 * s), f(x + 4 * s), f(2 * s), f(2 * s), f(x + 6 * s), f(y - 4 * s),
                f(y + 1 * s), f(2 * s), f(2 * s), f(x + 4 * s), f(y + 3 * s), f(x - 0.5 * s), f(x - 3.5 * s),
                f(y + 6 * s), f(x - 3 * s), f(y + 3 * s), f(x - 4 * s), f(2 * s), f(2 * s), f(x - 6 * s),
                f(y + 1 * s), f(y - 4 * s), f(2 * s), f(2 * s), f(x - 4 * s), f(y - 6 * s)),
             fill=col, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    if mark == "!":
        svg.line(x, y - 4 * s, x, y - 0.6 * s, stroke=GRILL_RED, stroke_width=1.6 * s)
        svg.circle(x, y + 1.4 * s, 0.85 * s, fill=GRILL_RED)


def heart(svg, x, y, s, col=PINK):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x), f(y + 3.6 * s), f(x - 6 * s), f(y - 0.5 * s), f(x - 3 * s), f(y - 5.5 * s), f(x), f(y - 2.2 * s),
        f(x + 3 * s), f(y - 5.5 * s), f(x + 6 * s), f(y - 0.5 * s), f(x), f(y + 3.6 * s)),
             fill=col, stroke=INK, stroke_width=0.7, stroke_linejoin="round")


def crown(svg, x, y, s):
    svg.polygon([(x - 6 * s, y + 3.5 * s), (x - 6.5 * s, y - 3 * s), (x - 3 * s, y), (x, y - 5 * s), (x + 3 * s, y),
                 (x + 6.5 * s, y - 3 * s), (x + 6 * s, y + 3.5 * s)], fill=GOLD, stroke=INK, stroke_width=0.7,
                stroke_linejoin="round")
    svg.rect(x - 6 * s, y + 2.4 * s, 12 * s, 2.4 * s, fill="#e0a020", stroke=INK, stroke_width=0.6)
    for xx, col in ((-3, GRILL_RED), (0, SEA), (3, LEAF)):
        svg.circle(x + xx * s, y + 3.6 * s, 0.8 * s, fill=col)
    for xx, yy in ((-6.5, -3), (0, -5), (6.5, -3)):
        svg.circle(x + xx * s, y + yy * s, 0.9 * s, fill=PAPER, stroke=INK, stroke_width=0.4)


def star(svg, x, y, r, col=SUN, ow=0.6):
    svg.polygon(star_pts(x, y, r, r * 0.45), fill=col, stroke=INK, stroke_width=ow, stroke_linejoin="round")


def draw_main_quest_icon(svg, i):
    tile(svg, 0, 0, 18, 18, GOLD, PAPER)
    cx, cy = 9, 9
    if i == 0:
        chef_hat(svg, cx, cy + 0.8, 0.85)
    elif i == 1:
        stall_icon(svg, cx, cy + 0.8, 0.95)
    elif i == 2:
        speech_bubble(svg, cx, cy, 0.95)
    elif i == 3:
        skewer_stick(svg, 3.5, 14, 14.5, 3.5, foods=(0, 1, 3), r=2.0)
        quest_digits(svg, "50", 16, 10.2)
    elif i == 4:
        icon_gear(svg, cx - 1, cy - 0.5, 0.75, STEEL)
        quest_digits(svg, "4", 15.6, 10.2)
    elif i == 5:
        truck_side(svg, cx - 0.8, cy + 5, 12, EMBER)
        arrow_shape(svg, 13, 5.2, 1.0, "up", LEAF, INK)
    elif i == 6:
        key_icon(svg, cx - 1, cy - 0.5, 1.0)
        quest_digits(svg, "6", 15.6, 10.2)
    elif i == 7:
        trophy(svg, cx - 1.4, cy - 0.6, 1.0, SILVER)
        quest_digits(svg, "3", 15.6, 10.2)
    elif i == 8:
        star(svg, cx - 1, cy - 0.5, 5.6)
        quest_digits(svg, "1", 15.6, 10.2)
    elif i == 9:
        truck_side(svg, cx, cy + 5, 12, GOLD, level=4)
        for xx in (4, 9, 14):
            star(svg, xx, 4.2, 1.9, SUN, 0.4)
    elif i == 10:
        key_icon(svg, cx - 3, cy - 1.5, 0.8, SILVER)
        key_icon(svg, cx + 0.5, cy + 0.5, 0.9, GOLD)
        quest_digits(svg, "9", 15.6, 10.2)
    elif i == 11:
        star(svg, cx - 2.6, cy - 1, 3.4)
        star(svg, cx + 2.6, cy - 2.6, 2.6)
        star(svg, cx + 1.5, cy + 2.8, 2.4)
        quest_digits(svg, "6", 15.6, 10.2)
    elif i == 12:
        crown(svg, cx, cy + 0.5, 0.95)


MAIN_QUEST_SHOWS = [
    "tutorial: the mentor's chef hat", "first business day: a street stall with a skewer",
    "clear a sub quest: a speech bubble with !", "sell 50 skewers: a skewer and 50",
    "upgrade every part: a gear and 4", "upgrade the vehicle: the truck with a green up arrow",
    "unlock 6 cities: a gold key and 6", "three silver trophies: a silver cup and 3",
    "famed in 1 city: a star and 1", "vehicle in full: the gold truck under three stars",
    "unlock every city: two keys and 9", "famed in 6 cities: three stars and 6",
    "every main quest cleared: a crown"]

sprite("sprMainIconMainQuest", "world_map", 13, 18, 18, (0, 0), MAIN_QUEST_SHOWS,
       "drawn at (2, b+9); gold frame marks the mentor's chain")(draw_main_quest_icon)


def draw_sub_quest_icon(svg, i):
    tile(svg, 0, 0, 18, 18, "#3fa890", PAPER)
    svg.line(4, 15, 14.5, 4.5, stroke=INK, stroke_width=1.6)
    svg.line(4, 15, 14.5, 4.5, stroke="#d9a86a", stroke_width=0.8)
    if i < 9:
        city_badge(svg, i, 9, 9, 5.6)
    else:
        food(svg, i - 9, 9, 9, 11.5, ow=0.7)


sprite("sprMainIconSubQuest", "world_map", 18, 18, 18, (0, 0),
       ["sell skewers in %s: that town's badge on a skewer stick" % CITY_NAMES[k].title() for k in range(9)]
       + ["skewers with %s: the food on a skewer stick" % FOOD_NAMES[k].lower() for k in range(9)],
       "drawn at (2, b+33) and (2, b+53); teal frame marks a customer's quest")(draw_sub_quest_icon)


def draw_quest_completed(svg, i):
    svg.circle(5, 5, 4.4, fill=LEAF, stroke=INK, stroke_width=0.9)
    svg.path("M2 3.6A3.6 3.6 0 0 1 7.6 2.4", fill="none", stroke=lighter(LEAF, 0.5), stroke_width=0.7,
             stroke_linecap="round")
    check_mark(svg, 5.1, 5.1, 0.85, WHITE, w=1.3)


sprite("sprMainIconQuestCompleted", "world_map", 1, 10, 10, (8, 8),
       ["green disc with a white tick: the quest can be cashed in"],
       "drawn at the quest icon's lower right corner, (20, b+27), (20, b+51), (20, b+71)")(draw_quest_completed)


def draw_bar_quest(svg, i):
    svg.path(rrect_d(0, 0.4, 18, 2.2, 1.1), fill=PANEL, stroke=INK, stroke_width=0.6)
    for x in (4, 9, 14):
        svg.circle(x, 1.5, 0.55, fill=SUN)


sprite("sprMainBarQuest", "world_map", 1, 18, 3, (0, 0),
       ["a short dark rule with three gold dots between the main quest and the sub quests"],
       "drawn at (2, b+29)")(draw_bar_quest)


def draw_rewarded_ads(svg, i):
    waiting = i == 1
    tone = desat if waiting else (lambda c: c)
    tile(svg, 0, 0, 18, 18, tone(PLUM), tone(PAPER))
    svg.path(rrect_d(3, 3.5, 12, 9, 1.5), fill=tone(STEEL), stroke=INK, stroke_width=0.8)
    svg.path(rrect_d(4.3, 4.8, 9.4, 6.4, 1), fill=tone(SKY))
    svg.line(6.5, 12.4, 5.5, 14.2, stroke=INK, stroke_width=0.8)
    svg.line(11.5, 12.4, 12.5, 14.2, stroke=INK, stroke_width=0.8)
    if not waiting:
        svg.polygon([(7.6, 6), (11.4, 8), (7.6, 10)], fill=WHITE, stroke=INK, stroke_width=0.6,
                    stroke_linejoin="round")
        coin(svg, 13.4, 13.2, 3, 0.7)
    else:
        svg.circle(9, 8, 2.6, fill=WHITE, stroke=INK, stroke_width=0.6)
        svg.polyline([(9, 6.4), (9, 8), (10.3, 8.7)], stroke=INK, stroke_width=0.6)
        svg.circle(13.4, 13.2, 3, fill=desat(COIN), stroke=INK, stroke_width=0.7)


sprite("sprMainIconRewardedAds", "world_map", 2, 18, 18, (18, 0),
       ["a little TV with a play button and a coin: a video can be watched for money",
        "the same, washed out, a clock on the screen: wait before the next video"],
       "drawn at (W-2, b+9): the origin is the top right corner")(draw_rewarded_ads)
