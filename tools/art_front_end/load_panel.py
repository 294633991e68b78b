"""The load panel: a phone that slides up over the title, with a save tab and a settings tab."""

from art_common import CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, SEA, SKY, SUN, WHITE, WOOD_DARK, f
from .svg import PENGUIN, pts
from .mentor import penguin
from .people import PLAYER_LOOKS, bust, Local
from .widgets import (
    button, dashes, icon_card, icon_check, icon_city, icon_coin, icon_cross, icon_gear, icon_gender,
    icon_note, icon_plus_minus, icon_power, icon_speaker, icon_trash, label, panel,
)


# The load panel: a phone that slides up over the title, with a save tab and a settings tab.

SCREEN = "#33416e"
SCREEN_DARK = "#24305a"
SCREEN_LIGHT = "#4a5a90"


def draw_load_phone(svg, i, x0):
    L = Local(svg, x0, 0)
    # Body (centre at (54, 84)); the screen spans cx - 48 to cx + 48, cy - 74 to cy + 76.
    L.r(0.5, 0.5, 107, 187, rx=13, fill="#2e2638", stroke=INK, stroke_width=1)
    L.r(2, 2, 104, 184, rx=12, fill="none", stroke="#5a4a66", stroke_width=1)
    L.r(3, 3.5, 102, 1, fill="#6a5a78")
    L.r(44, 5, 20, 2, rx=1, fill="#141018")
    L.c(70, 6, 1.3, fill="#141018")
    L.r(6, 10, 96, 150, rx=3, fill=L.lin([(0, SCREEN_LIGHT), (1, SCREEN)], 0, 10, 0, 160))
    # Status band for the date, and a battery and signal on its right.
    L.r(6, 10, 96, 14, rx=3, fill=SCREEN_DARK)
    L.r(6, 20, 96, 4, fill=SCREEN_DARK)
    L.r(88, 14.5, 9, 5, rx=1, fill="none", stroke=WHITE, stroke_width=0.8)
    L.r(89.2, 15.7, 5.5, 2.6, fill=LEAF)
    L.r(97, 16, 1, 2, fill=WHITE)
    for k in range(3):
        L.r(78 + k * 2.6, 19 - k * 1.6, 1.6, 1 + k * 1.6, fill=WHITE)
    # Tab bar at the bottom of the screen.
    L.r(6, 132, 96, 28, fill=SCREEN_DARK)
    L.r(6, 132, 96, 1, fill="#5a6aa0")
    L.r(6, 10, 96, 150, rx=3, fill="none", stroke=INK, stroke_width=1)
    # Home button.
    L.r(40, 166, 28, 16, rx=8, fill="#3d3147", stroke=INK, stroke_width=1)
    L.r(42, 167.5, 24, 1, rx=0.5, fill="#6a5a78")
    L.r(48, 172, 12, 4, rx=2, fill="none", stroke="#a99ab8", stroke_width=1)


def draw_load_layout(svg, i, x0):
    L = Local(svg, x0, 0)
    # The card (cy - 48 to cy + 26).
    panel(L, 2, 10, 92, 74, SCREEN_LIGHT, rx=4)
    if i == 0:
        L.r(10, 16, 76, 48, rx=4, fill=SCREEN_DARK)
        dashes(L, [(14, 16.5), (82, 16.5)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        dashes(L, [(14, 63.5), (82, 63.5)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        dashes(L, [(10.5, 20), (10.5, 60)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        dashes(L, [(85.5, 20), (85.5, 60)], 3, 2, stroke="#8a9ad0", stroke_width=1)
        # An empty silhouette where a player would stand.
        L.c(48, 32, 8, fill="#5a6aa0")
        L.p(pts(0, 0, "M34 60 Q34 44 48 44 Q62 44 62 60 Z"), fill="#5a6aa0")
        L.c(66, 24, 6, fill=LEAF, stroke=INK, stroke_width=0.8)
        icon_plus_minus(L, 66, 24, 7, True)
        label(L, "NO SAVE DATA", 48, 74, 1.0, fill=CREAM, weight=1.0)
    else:
        # Portrait slot (the portrait stands at cx + 2, cy + 2).
        L.r(9, 13, 42, 51, rx=2, fill=SCREEN_DARK, stroke=INK, stroke_width=0.8)
        # Info box: gender icon, city icon, money with a coin.
        L.r(53, 13, 39, 51, rx=2, fill=SCREEN_DARK, stroke=INK, stroke_width=0.8)
        penguin(svg, x0 + 72.5, 22.5, 6, mood="smile", feet=False, flippers=False)
        L.l(55, 31, 90, 31, stroke="#5a6aa0", stroke_width=0.8)
        L.l(55, 50, 90, 50, stroke="#5a6aa0", stroke_width=0.8)
        icon_coin(L, 82, 54.5, 8)
        # Name plate (the name is centred at cx, cy + 13).
        L.r(8, 68, 80, 14, rx=3, fill=SCREEN_DARK, stroke=INK, stroke_width=0.8)
        L.r(10, 69.5, 76, 1, fill="#5a6aa0")


def draw_load_btn_new_game(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 79, 17, LEAF, i == 1)
    icon_plus_minus(L, 10, 8 + dy, 8, True)
    label(L, "NEW GAME", 43, 8 + dy, 1.25)


def draw_load_btn_load(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 66.5, 17, SEA, i == 1)
    L.poly([(8, 4 + dy), (15, 8 + dy), (8, 12 + dy)], fill=WHITE, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    label(L, "LOAD", 39, 8 + dy, 1.3)


def draw_load_btn_delete(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 1.5, 0.5, 18, 17, GRILL_RED, i == 1)
    icon_trash(L, 10.5, 8.5 + dy, 11)


def draw_load_portrait(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 35, 43, rx=1.5, fill=L.lin([(0, "#bfe8f7"), (1, SKY)], 0, 0, 0, 44))
    k = 36 / 64
    svg.group("translate(%s 3) scale(%s)" % (f(x0), f(k)))
    bust(svg, 0, 0, PLAYER_LOOKS[i])
    svg.end()
    L.r(0.5, 0.5, 35, 43, rx=1.5, fill="none", stroke=INK, stroke_width=1)


def draw_load_icon_gender(svg, i, x0):
    L = Local(svg, x0, 0)
    L.c(5, 5, 4.6, fill=WHITE, stroke=INK, stroke_width=0.8)
    icon_gender(L, 5, 5, 7.5, i == 1, SEA if i == 0 else "#e0607e")


def draw_load_icon_position(svg, i, x0):
    icon_city(Local(svg, x0, 0), i, 0, 0, 16)


def draw_load_tab(svg, i, x0):
    L = Local(svg, x0, 0)
    x = 0 if i < 2 else 2
    active = i in (0, 2)
    fill = CREAM if active else "#3d4a7a"
    L.p(pts(x, 0, "M0.5 24 L0.5 4 Q0.5 1 3.5 1 L30.5 1 Q33.5 1 33.5 4 L33.5 24 Z"), fill=fill, stroke=INK, stroke_width=1)
    if active:
        L.r(x + 3, 2, 28, 1, fill=WHITE)
    colour = WOOD_DARK if active else "#8a9ad0"
    if i < 2:
        icon_card(L, x + 17, 12.5, 15, colour if active else "#8a9ad0")
    else:
        icon_gear(L, x + 17, 12.5, 14, colour if active else "#8a9ad0")
    if active:
        L.r(x + 9, 20.5, 16, 1.5, rx=0.75, fill=EMBER)


def draw_load_btn_exit(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 2, 1, 20, 21, GRILL_RED, i == 1, rx=5)
    icon_power(L, 12, 10.5 + dy, 12)


def draw_setting_gauge_shadow(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(1, 1, 94, 70, rx=5, fill=SCREEN_DARK, opacity=0.75)
    L.r(1, 1, 94, 70, rx=5, fill="none", stroke="#5a6aa0", stroke_width=0.8)
    for y in (5, 25):
        L.r(4, y, 88, 20, rx=3, fill=SCREEN, opacity=0.9)
    dashes(L, [(8, 47.5), (88, 47.5)], 2, 2, stroke="#5a6aa0", stroke_width=0.8)


def draw_setting_icon_volume(svg, i, x0):
    L = Local(svg, x0, 0)
    L.c(8, 8, 7.4, fill=SUN, stroke=INK, stroke_width=0.8)
    L.r(4, 2, 8, 1, rx=0.5, fill="#ffe89a")
    if i == 0:
        icon_note(L, 7.6, 8.2, 10, WHITE)
    else:
        icon_speaker(L, 8.4, 8, 10, WHITE)


def draw_setting_gauge_base(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 58, 11, rx=3, fill="#1a2244", stroke=INK, stroke_width=1)
    for k in range(5):
        L.r(10.5 + 8 * k, 1.5, 6, 9, rx=1, fill="#2e3a66", stroke="#46568a", stroke_width=0.6)


def draw_setting_gauge_btn(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 9, 11, SKY if i < 2 else SUN, i % 2 == 1, rx=2.5)
    icon_plus_minus(L, 5, 5 + dy, 6.5, i >= 2)


def draw_setting_gauge_cell(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 6, 9, rx=1, fill=LEAF, stroke=INK, stroke_width=0.6)
    L.r(1.5, 1.4, 4, 1.4, rx=0.5, fill="#a6e08e")
    L.r(1, 7, 5, 2, fill="#4a8a3a")


def draw_setting_btn_long(svg, i, x0):
    L = Local(svg, x0, 0)
    dy = button(L, 0.5, 0.5, 79, 15, SKY, i == 1)
    # A speech bubble: the developer's page.
    L.r(4.5, 3 + dy, 11, 7.5, rx=2.5, fill=WHITE, stroke=INK, stroke_width=0.7)
    L.poly([(7, 10 + dy), (7, 13 + dy), (10, 10 + dy)], fill=WHITE, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    L.c(10, 6.7 + dy, 1.8, fill=PENGUIN)
    label(L, "@TARROWMERE", 47, 7 + dy, 0.95, weight=0.95, gap=1.45)


def draw_popup(L, w, h, icon):
    panel(L, 0.5, 0.5, w - 1, h - 1, PAPER, rx=5, edge="#c9b48a", light=WHITE)
    L.r(0.5, 0.5, w - 1, h - 1, rx=5, fill="none", stroke=INK, stroke_width=1)
    L.c(w / 2, 11, 8, fill=EMBER, stroke=INK, stroke_width=1)
    L.r(w / 2 - 4.5, 4.5, 9, 1, rx=0.5, fill="#ffb07e")
    icon(L, w / 2, 11)
    L.l(12, 50.5, w - 12, 50.5, stroke="#e0cfa8", stroke_width=0.8)


def draw_popup_exit(svg, i, x0):
    draw_popup(Local(svg, x0, 0), 96, 76, lambda L, x, y: icon_power(L, x, y, 10))


def draw_popup_delete(svg, i, x0):
    draw_popup(Local(svg, x0, 0), 128, 76, lambda L, x, y: icon_trash(L, x, y + 0.5, 10))


def draw_yes_no(svg, i, x0, w):
    L = Local(svg, x0, 0)
    yes = i < 2
    x = 0.5 if yes else 1.5
    dy = button(L, x, 0.5, w - 2, 15, LEAF if yes else GRILL_RED, i % 2 == 1)
    if yes:
        icon_check(L, x + (w - 2) / 2, 7 + dy, 10)
    else:
        icon_cross(L, x + (w - 2) / 2, 7 + dy, 10)
