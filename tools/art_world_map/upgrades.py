"""Upgrades: the upgrade panel and the journal's upgrade tab pieces."""

from art_common import CREAM, EMBER, INK, LEAF, PAPER, PINK, SEA, STEEL, SUN, WHITE, WOOD, WOOD_DARK, f
from .svg import PANEL_DARK, PANEL_LIGHT, darker, lighter
from .geometry import rrect_d, star_pts
from .lettering import word
from .foods import food
from .registry import sprite
from .markers import truck_side
from .widgets import arrow_shape, button, coin, inset, panel
from .hud import heart, star
from .button_faces import icon_back


# Upgrades: the upgrade panel and the journal's upgrade tab pieces

LEVEL_COLORS = ["#ffffff", "#00c018", "#ffd800", "#ff2000", "#a800ff"]
PART_NAMES = ["the vehicle", "the storage", "the grill", "the counter", "the reputation"]


def grill_icon(svg, x, y, s):
    for dx in (-3, 0, 3):
        svg.path("M%s %sq%s %s 0 %sq%s %s %s 0q%s %s %s %sZ" % (
            f(x + dx * s), f(y - 1.5 * s), f(1.8 * s), f(-2.4 * s), f(-5 * s), f(-0.6 * s), f(1.8 * s),
            f(-1.6 * s), f(-1.4 * s), f(2.4 * s), f(1.6 * s), f(5 * s)),
                 fill=EMBER, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.path(rrect_d(x - 5.5 * s, y - 1.5 * s, 11 * s, 3.2 * s, 0.8 * s), fill=INK)
    for dx in (-4, -2, 0, 2, 4):
        svg.line(x + dx * s, y - 1 * s, x + dx * s, y + 1.2 * s, stroke=STEEL, stroke_width=0.5)
    svg.line(x - 3.5 * s, y + 1.7 * s, x - 4.5 * s, y + 5 * s, stroke=INK, stroke_width=0.9 * s)
    svg.line(x + 3.5 * s, y + 1.7 * s, x + 4.5 * s, y + 5 * s, stroke=INK, stroke_width=0.9 * s)
    svg.path("M%s %sA%s %s 0 0 0 %s %sZ" % (f(x - 5 * s), f(y + 1.6 * s), f(5 * s), f(3.2 * s), f(x + 5 * s),
                                           f(y + 1.6 * s)), fill=STEEL, stroke=INK, stroke_width=0.6)


def crates_icon(svg, x, y, s):
    for cx, cy, w in ((-3, 2.5, 6), (3.2, 2.5, 6), (0, -3.2, 6)):
        svg.path(rrect_d(x + (cx - w / 2) * s, y + (cy - 2.8) * s, w * s, 5.6 * s, 0.6 * s), fill=WOOD,
                 stroke=INK, stroke_width=0.6)
        svg.line(x + (cx - w / 2 + 0.6) * s, y + cy * s, x + (cx + w / 2 - 0.6) * s, y + cy * s, stroke=WOOD_DARK,
                 stroke_width=0.5)
    food(svg, 1, x - 3 * s, y - 4.6 * s, 4 * s, ow=0.35)


def counter_icon(svg, x, y, s):
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 6 * s), f(y - 0.5 * s), f(x + 6 * s), f(x + 6 * s), f(y + 5 * s),
                                      f(x - 6 * s)), fill=WOOD, stroke=INK, stroke_width=0.6)
    svg.rect(x - 6.8 * s, y - 1.6 * s, 13.6 * s, 1.6 * s, rx=0.5 * s, fill=CREAM, stroke=INK, stroke_width=0.5)
    svg.line(x - 5 * s, y + 2.2 * s, x + 5 * s, y + 2.2 * s, stroke=WOOD_DARK, stroke_width=0.5)
    svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(x - 2.6 * s), f(y - 1.6 * s), f(2.6 * s), f(2.6 * s), f(x + 2.6 * s),
                                           f(y - 1.6 * s)), fill=SUN, stroke=INK, stroke_width=0.5)
    svg.circle(x, y - 4.6 * s, 0.7 * s, fill=SUN, stroke=INK, stroke_width=0.4)


def fame_icon(svg, x, y, s):
    heart(svg, x - 0.5 * s, y + 0.8 * s, 0.95 * s, PINK)
    star(svg, x + 4.3 * s, y - 3.6 * s, 2.3 * s, SUN, 0.45)


PART_ICONS = [None, crates_icon, grill_icon, counter_icon, fame_icon]


def vehicle_icon(svg, level, x, y, s):
    """The truck at a vehicle level, wheels on y; level 0 is a handcart."""
    if level == 0:
        svg.ellipse(x, y, 7 * s, 1 * s, fill=INK, opacity=0.25)
        svg.path(rrect_d(x - 6 * s, y - 7 * s, 10 * s, 5 * s, 0.6 * s), fill=WOOD, stroke=INK, stroke_width=0.6)
        svg.line(x + 4 * s, y - 5 * s, x + 8 * s, y - 8 * s, stroke=INK, stroke_width=1.1)
        svg.line(x + 4 * s, y - 5 * s, x + 8 * s, y - 8 * s, stroke=WOOD_DARK, stroke_width=0.5)
        svg.circle(x - 1 * s, y - 1.8 * s, 1.8 * s, fill=INK)
        svg.circle(x - 1 * s, y - 1.8 * s, 0.7 * s, fill=STEEL)
        food(svg, 3, x - 3 * s, y - 8 * s, 4 * s, ow=0.35)
        return
    body = ["#c98a5a", EMBER, EMBER, "#e8503a"][level - 1]
    truck_side(svg, x, y, 16 * s, body, level=level, ow=0.6)
    if level == 1:
        svg.circle(x - 5 * s, y - 7 * s, 0.7 * s, fill=WOOD_DARK)
        svg.circle(x + 1.5 * s, y - 4.5 * s, 0.6 * s, fill=WOOD_DARK)


def draw_upgrade_shadow(svg, i):
    svg.rect(0, 0, 180, 320, fill=INK, opacity=0.3)
    svg.path(rrect_d(90 - 38 + 1, 160 - 32 + 2.5, 76, 63, 4), fill=INK, opacity=0.35)


sprite("sprMainPopUpUpgradeListShadow", "menus", 1, 180, 320, (90, 160),
       ["a dark veil over the whole screen (dimming the journal) with a deeper shadow under the upgrade panel"],
       "drawn at (c, m) before the panel; larger than any view")(draw_upgrade_shadow)


def draw_upgrade_base(svg, i):
    ox, oy = 38, 32
    panel(svg, 0, 0, 76, 63, 4)
    # header with the part's picture
    svg.path(rrect_d(3, 3, 70, 17, 3), fill=PANEL_LIGHT)
    svg.path(rrect_d(ox - 11, 4, 22, 15, 3), fill=PAPER, stroke=INK, stroke_width=0.7)
    if i == 0:
        vehicle_icon(svg, 2, ox, 17.5, 1.0)
    else:
        PART_ICONS[i](svg, ox, 11.5, 0.95)
    for sx in (-1, 1):
        star(svg, ox + sx * 22, 11.5, 2.4, SUN, 0.45)
    # level now -> level next
    inset(svg, 4, oy - 12, 68, 11, 2.5)
    svg.polygon([(ox - 4, oy - 8), (ox + 1, oy - 8), (ox + 1, oy - 10), (ox + 4.5, oy - 6.5), (ox + 1, oy - 3),
                 (ox + 1, oy - 5), (ox - 4, oy - 5)], fill=SUN, stroke=INK, stroke_width=0.5,
                stroke_linejoin="round")
    # cost
    inset(svg, ox - 24, oy + 0.5, 52, 10, 2.5)
    coin(svg, ox + 22.5, oy + 5.5, 3.1)


sprite("sprMainPopUpUpgradeListBase", "menus", 5, 76, 63, (38, 32),
       ["upgrade panel for %s: its picture in the header, an arrow between the two level labels, a sunken "
        "cost field with a coin" % p for p in PART_NAMES],
       "drawn at (c, m), frame = the slot; spans c-38..c+38, m-32..m+31")(draw_upgrade_base)


def icon_upgrade(svg, x, y, sh):
    for dx in (-4, 4):
        arrow_shape(svg, x + dx, y + 0.3, 1.05, "up", WHITE, sh)
    svg.circle(x, y + 0.5, 0.8, fill=WHITE)


sprite("sprMainPopUpUpgradeListBtnUpgrade", "menus", 2, 48, 16, (0, 0),
       ["upgrade: green with two white up arrows", "upgrade, pressed"],
       "drawn at (c-35, m+12); press area is its size")(
    lambda svg, i: button(svg, 0, 0, 48, 16, LEAF, i == 1, icon=icon_upgrade))
sprite("sprMainPopUpUpgradeListBtnReturn", "menus", 2, 16, 16, (0, 0),
       ["return: blue with a white turn-back arrow", "return, pressed"],
       "drawn at (c+19, m+12); press area is its size")(
    lambda svg, i: button(svg, 0, 0, 16, 16, SEA, i == 1, icon=icon_back))


def draw_upgrade_gauge(svg, i):
    if i == 0:
        svg.rect(0.5, 0.5, 4, 4, rx=0.8, fill=PANEL_DARK, stroke=INK, stroke_width=0.5)
        return
    col = LEVEL_COLORS[i]
    svg.rect(0.5, 0.5, 4, 4, rx=0.8, fill=col, stroke=INK, stroke_width=0.6)
    svg.line(1.3, 1.4, 3.4, 1.4, stroke=lighter(col, 0.55), stroke_width=0.6)


sprite("sprMainPopUpUpgradeGauge", "menus", 5, 5, 5, (0, 0),
       ["an empty cell", "level 1 cell, green", "level 2 cell, yellow", "level 3 cell, red", "level 4 cell, purple"],
       "cell i of a slot's gauge is frame i+1 at (x + 5i, y)")(draw_upgrade_gauge)


def icon_small_up(svg, x, y, sh):
    arrow_shape(svg, x - 5, y + 0.4, 0.85, "up", WHITE, sh)
    svg.polygon(star_pts(x + 1, y + 0.4, 2.2, 1.0), fill=SUN, stroke=sh, stroke_width=0.5)
    arrow_shape(svg, x + 7, y + 0.4, 0.85, "up", WHITE, sh)


def slim_button(svg, w, pressed, base=EMBER):
    h = 9
    dy = button(svg, 0, 0, w, h, base, pressed, r=2.5)
    icon_small_up(svg, w / 2, 4 + dy, darker(base, 0.5))


sprite("sprMainPopUpUpgradeBtnSmall", "menus", 2, 38, 9, (0, 0),
       ["part upgrade button: orange, two up arrows around a star", "pressed"],
       "drawn at the part anchors (c-39, m+9), (c+1, m+9), (c-39, m+34), (c+1, m+34)")(
    lambda svg, i: slim_button(svg, 38, i == 1))
sprite("sprMainPopUpUpgradeBtnMedium", "menus", 2, 58, 9, (0, 0),
       ["vehicle upgrade button: orange, two up arrows around a star", "pressed"],
       "drawn at (c-19, m-18)")(lambda svg, i: slim_button(svg, 58, i == 1))


def draw_vehicle_icon(svg, i):
    svg.path(rrect_d(0.5, 0.5, 17, 17, 3), fill=PAPER, stroke=INK, stroke_width=0.8)
    vehicle_icon(svg, i, 9, 14.5, 1.0)


sprite("sprMainPopUpUpgradeIconVehicle", "menus", 5, 18, 18, (0, 0),
       ["level 0, a handcart", "level 1, a small rusty van", "level 2, the orange food truck",
        "level 3, the truck with a star on its roof", "level 4, a red truck with gold trim and a star"],
       "drawn at (c-38, m-27), frame = the vehicle level")(draw_vehicle_icon)


def draw_vehicle_level(svg, i):
    svg.path(rrect_d(0, 0, 22, 8, 3), fill=PANEL_DARK, stroke=INK, stroke_width=0.6)
    # Frames 5 to 9 are the bare pill, for the level written in Korean over it.
    if i < 5:
        word(svg, "LV." + str(i), 11, 1.6, 0.95, LEVEL_COLORS[i], 0.8, align="center")


sprite("sprMainPopUpUpgradeTextVehicleLevel", "menus", 10, 22, 8, (0, 0),
       ["\"LV.%d\" on a dark pill, in %s" % (k, c) for k, c in
        enumerate(["white", "green", "yellow", "red", "purple"])] + ["the bare pill"] * 5,
       "drawn at (c+18, m-26), frame = the vehicle level (in Korean 5 + the level, with the level "
       "written over it); colours follow the level colours")(draw_vehicle_level)


def draw_part_icon(svg, i):
    svg.path(rrect_d(0.5, 0.5, 15, 14, 2.5), fill=PAPER, stroke=INK, stroke_width=0.8)
    PART_ICONS[i + 1](svg, 8, 7.6, 0.9)


sprite("sprMainPopUpUpgradeIconUpgrade", "menus", 4, 16, 15, (0, 0),
       ["storage: stacked crates", "grill: a grill over flames", "counter: a counter with a service bell",
        "reputation: a heart and a star"],
       "drawn at (c-39, m-6), (c+1, m-6), (c-39, m+19), (c+1, m+19); frames 0..3 are slots 1..4")(draw_part_icon)
