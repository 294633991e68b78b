"""The destination panel, opened from a city marker."""

import math

from art_common import EMBER, GRILL_RED, INK, LEAF, PAPER, SEA, STEEL, SUN, WHITE, f
from .svg import PANEL_LIGHT, lighter
from .geometry import rrect_d
from .foods import FOOD_NAMES, food
from .registry import sprite
from .markers import truck_side
from .widgets import button, cross_mark, inset, panel
from .hud import key_icon, stall_icon


# Destination panel (opened from a city marker)

def draw_dest_panel(svg, i):
    ox, oy = 74, 31
    panel(svg, 0, 0, 148, 70, 4)
    # the reputation track and the arrival row, sunk into the panel
    inset(svg, ox - 9, oy - 4, 52, 6, 1.5)
    inset(svg, ox - 36, oy + 5, 105, 13, 2.5)
    # a thin rule under the title
    svg.line(ox - 8, oy - 7, ox + 43, oy - 7, stroke=PANEL_LIGHT, stroke_width=0.6)
    # gold corner studs
    for x, y in ((3.5, 3.5), (144.5, 3.5)):
        svg.circle(x, y, 1, fill=SUN, stroke=INK, stroke_width=0.4)


sprite("sprMainPopUpDestination", "menus", 1, 148, 70, (74, 31),
       ["dark panel with a sunken reputation track (c-9..c+43, m-4..m+2) and a sunken arrival row "
        "(c-36..c+69, m+5..m+18); the buttons sit along its lower edge"],
       "drawn at (c, m); spans c-74..c+74, m-31..m+39")(draw_dest_panel)


def icon_business(svg, x, y, sh):
    stall_icon(svg, x - 8, y + 0.6, 0.78)
    for j, dx in enumerate((4, 8, 12)):
        svg.path("M%s %sq1.6 -2 0 -4q-0.6 1.6 -1.6 0q-1 2 1.6 4Z" % (f(x + dx), f(y + 4)), fill=EMBER,
                 stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.rect(x + 1.5, y + 3.6, 13, 2, rx=0.6, fill=STEEL, stroke=INK, stroke_width=0.5)


def icon_travel(svg, x, y, sh):
    truck_side(svg, x - 6, y + 5.5, 13, EMBER, ow=0.55)
    svg.polyline([(x + 4, y + 0.5), (x + 13, y + 0.5)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 10, y - 2.5), (x + 13.5, y + 0.5), (x + 10, y + 3.5)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 4, y + 0.5), (x + 13, y + 0.5)], stroke=WHITE, stroke_width=1.4)
    svg.polyline([(x + 10, y - 2.5), (x + 13.5, y + 0.5), (x + 10, y + 3.5)], stroke=WHITE, stroke_width=1.4)


def scroll_icon(svg, x, y, s):
    svg.path(rrect_d(x - 4 * s, y - 4.5 * s, 8 * s, 9 * s, 0.8 * s), fill=PAPER, stroke=INK, stroke_width=0.6)
    for j in range(3):
        svg.line(x - 2.6 * s, y - 2.5 * s + j * 1.8 * s, x + 2.6 * s, y - 2.5 * s + j * 1.8 * s, stroke=STEEL,
                 stroke_width=0.6)
    svg.circle(x + 2 * s, y + 3 * s, 1.6 * s, fill=GRILL_RED, stroke=INK, stroke_width=0.5)


def icon_licence(svg, x, y, sh):
    scroll_icon(svg, x - 5, y + 0.2, 1.15)
    key_icon(svg, x + 6, y + 0.4, 0.85, WHITE)


def icon_close(svg, x, y, sh):
    cross_mark(svg, x, y + 0.3, 1.25, WHITE, sh, 2.0)


DEST_BTN = [(LEAF, icon_business), (SEA, icon_travel), (SUN, icon_licence), (GRILL_RED, icon_close)]


def draw_dest_btn(svg, i):
    base, icon = DEST_BTN[i // 2]
    button(svg, 0, 0, 70, 16, base, pressed=i % 2 == 1, icon=icon)


sprite("sprMainPopUpDestinationBtn", "menus", 8, 70, 16, (0, 0),
       ["open for business: green, a stall over a grill", "open for business, pressed",
        "travel: blue, the truck and an arrow", "travel, pressed",
        "buy the licence: yellow, a licence scroll and a key", "licence, pressed",
        "close: red with a white cross", "close, pressed"],
       "main button drawn at (c-70, m+20), close button at (c, m+20)")(draw_dest_btn)


def draw_dest_shop(svg, i):
    base = "#3fa890"
    if i == 2:
        button(svg, 0, 0, 20, 20, base, False, r=4, disabled=True)
        svg.group(None, opacity=0.55)
        stall_icon(svg, 10, 10.2, 0.78)
        svg.end()
        svg.line(4.5, 15.5, 15.5, 4.5, stroke=INK, stroke_width=2.2)
        svg.line(4.5, 15.5, 15.5, 4.5, stroke=GRILL_RED, stroke_width=1.2)
    else:
        dy = button(svg, 0, 0, 20, 20, base, i == 1, r=4)
        stall_icon(svg, 10, 10.2 + dy, 0.78)


sprite("sprMainPopUpDestinationBtnShop", "menus", 3, 20, 20, (0, 0),
       ["market: teal button with a street stall", "market, pressed",
        "market unavailable (the truck is elsewhere): washed out, struck through in red"],
       "drawn at (c+47, m-17)")(draw_dest_shop)


WEATHER_PAGE = ["#bfe6fa", "#d5dde8", "#b3c2d6", "#eef5fb"]


def cloud(svg, x, y, s, col=WHITE, ow=0.7):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 6 * s), f(y + 3 * s), f(x - 9 * s), f(y + 3 * s), f(x - 8.6 * s), f(y - 2 * s), f(x - 5 * s),
        f(y - 1.2 * s), f(x - 4.4 * s), f(y - 5.6 * s), f(x + 2 * s), f(y - 6 * s), f(x + 2.6 * s),
        f(y - 2 * s), f(x + 6.8 * s), f(y - 3.8 * s), f(x + 9.4 * s), f(y + 1.6 * s), f(x + 6 * s),
        f(y + 3 * s), f(x + 3 * s), f(y + 3.3 * s), f(x - 3 * s), f(y + 3.3 * s), f(x - 6 * s), f(y + 3 * s)),
             fill=col, stroke=INK, stroke_width=ow, stroke_linejoin="round")


def sun_icon(svg, x, y, r):
    for a in range(8):
        ang = math.radians(a * 45 + 22.5)
        svg.line(x + (r + 1.2) * math.cos(ang), y + (r + 1.2) * math.sin(ang), x + (r + 3.4) * math.cos(ang),
                 y + (r + 3.4) * math.sin(ang), stroke=EMBER, stroke_width=1.4)
    svg.circle(x, y, r, fill=SUN, stroke=INK, stroke_width=0.8)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x - r * 0.6), f(y - r * 0.2), f(r * 0.65), f(r * 0.65),
                                            f(x - r * 0.05), f(y - r * 0.62)),
             fill="none", stroke="#fff2b0", stroke_width=1, stroke_linecap="round")


def snowflake(svg, x, y, r, col=WHITE):
    for a in range(3):
        ang = math.radians(a * 60 + 90)
        svg.line(x + r * math.cos(ang), y + r * math.sin(ang), x - r * math.cos(ang), y - r * math.sin(ang),
                 stroke=INK, stroke_width=1.6)
    for a in range(3):
        ang = math.radians(a * 60 + 90)
        svg.line(x + r * math.cos(ang), y + r * math.sin(ang), x - r * math.cos(ang), y - r * math.sin(ang),
                 stroke=col, stroke_width=0.8)


def weather_symbol(svg, code, x, y, s=1.0):
    if code == 0:
        sun_icon(svg, x, y, 5 * s)
    elif code == 1:
        sun_icon(svg, x + 3.5 * s, y - 3 * s, 3.2 * s)
        cloud(svg, x - 0.5 * s, y + 1.5 * s, 1.0 * s, WHITE)
    elif code == 2:
        for dx in (-4, 0, 4):
            svg.line(x + dx * s, y + 3.5 * s, x + (dx - 1.2) * s, y + 7.5 * s, stroke=INK, stroke_width=1.9 * s)
            svg.line(x + dx * s, y + 3.5 * s, x + (dx - 1.2) * s, y + 7.5 * s, stroke=SEA, stroke_width=1.1 * s)
        cloud(svg, x, y - 1 * s, 1.0 * s, "#c5cfdc")
    elif code == 3:
        cloud(svg, x, y - 2 * s, 1.0 * s, "#eef3f8")
        for dx, dy in ((-4, 5), (0.5, 6.5), (4.8, 4.6)):
            snowflake(svg, x + dx * s, y + dy * s, 1.7 * s)


def draw_dest_weather(svg, i):
    svg.path(rrect_d(0.5, 0.5, 29, 33, 2.5), fill=WEATHER_PAGE[i], stroke=INK, stroke_width=1)
    svg.path("M1 3A2.5 2.5 0 0 1 3 1H27A2.5 2.5 0 0 1 29 3V8H1Z", fill=GRILL_RED)
    svg.line(1, 8.2, 29, 8.2, stroke=INK, stroke_width=0.6)
    for x in (8, 22):
        svg.rect(x - 1, -0.5, 2, 4.5, rx=1, fill=STEEL, stroke=INK, stroke_width=0.5)
    svg.line(3.5, 2.2, 26.5, 2.2, stroke=lighter(GRILL_RED, 0.4), stroke_width=0.7)
    weather_symbol(svg, i, 15, 20, 1.05)


sprite("sprMainPopUpDestinationIconWeather", "menus", 4, 30, 34, (30, 17),
       ["calendar page of the arrival day: clear, a sun", "cloudy, a cloud before the sun",
        "rain, a grey cloud with falling drops", "snow, a pale cloud with snowflakes"],
       "drawn at (c-35, m); the origin is the middle of its right edge, so it stands at c-65..c-35")(
    draw_dest_weather)


def draw_dest_food(svg, i):
    svg.circle(6, 6, 5.5, fill=PAPER, stroke=INK, stroke_width=0.9)
    food(svg, i, 6, 6.1, 8.4, ow=0.55)


sprite("sprMainPopUpDestinationIconFood", "menus", 9, 12, 12, (6, 6),
       ["round tag with the food the market sells: " + FOOD_NAMES[k].lower() for k in range(9)],
       "drawn at (c+54, m-19), centred: a tag pinned on the top of the market button")(draw_dest_food)


def clock_icon(svg, x, y, r):
    svg.circle(x, y, r, fill=PAPER, stroke=INK, stroke_width=0.8)
    svg.polyline([(x, y - r * 0.6), (x, y), (x + r * 0.5, y + r * 0.3)], stroke=INK, stroke_width=0.8)
    svg.circle(x, y, 0.5, fill=GRILL_RED)


def draw_dest_delay(svg, i):
    clock_icon(svg, 5, 5.5, 4.2)


sprite("sprMainPopUpDestinationIconDelay", "menus", 1, 10, 10, (0, 1),
       ["a little clock: the journey's length"],
       "drawn at (c-34, m+7), left of \"Arrival :\"")(draw_dest_delay)


def draw_fullscreen_shadow(svg, i):
    svg.rect(0, 0, 180, 320, fill=INK, opacity=0.3)


sprite("sprMainPopUpDestinationShadow", "menus", 1, 180, 320, (90, 160),
       ["a plain dark veil (ink at 30 %) over the whole screen, dimming the panel beneath a second panel"],
       "drawn at (W/2, H/2) by the store and the licence panel; larger than any view")(draw_fullscreen_shadow)
