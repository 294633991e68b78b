"""The city licence panel."""

import math

from art_common import GRILL_RED, INK, SUN, WHITE
from .svg import GOLD, PANEL_LIGHT
from .registry import sprite
from .widgets import button, coin, cross_mark, inset, panel
from .hud import key_icon
from .destination import scroll_icon


# City licence panel

def draw_unlock_panel(svg, i):
    ox, oy = 46, 24
    panel(svg, 0, 0, 92, 56, 4)
    # a gold ribbon behind the town badge: this is a trading licence
    svg.polygon([(ox - 36, oy + 8), (ox - 38, oy + 16), (ox - 33, oy + 13), (ox - 30, oy + 17), (ox - 29, oy + 9)],
                fill=GRILL_RED, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.polygon([(ox - 22, oy + 8), (ox - 20, oy + 16), (ox - 25, oy + 13), (ox - 28, oy + 17), (ox - 29, oy + 9)],
                fill=GRILL_RED, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.circle(ox - 29, oy, 11.2, fill=GOLD, stroke=INK, stroke_width=0.8)
    for a in range(16):
        ang = math.radians(a * 22.5)
        svg.circle(ox - 29 + 10.6 * math.cos(ang), oy + 10.6 * math.sin(ang), 1.1, fill=GOLD, stroke=INK,
                   stroke_width=0.4)
    svg.circle(ox - 29, oy, 10.2, fill=GOLD)
    svg.line(ox - 14, oy - 1.5, ox + 40, oy - 1.5, stroke=PANEL_LIGHT, stroke_width=0.6)
    inset(svg, ox - 12, oy + 0.5, 48, 10.5, 2.5)
    coin(svg, ox + 30.5, oy + 5.7, 3.1)


sprite("sprMainPopUpUnlock", "menus", 1, 92, 56, (46, 24),
       ["dark panel: a gold seal with red ribbons where the town badge goes (c-29, m), a rule under the "
        "name, a sunken price field with a coin"],
       "drawn at (c, m); spans c-46..c+46, m-24..m+32")(draw_unlock_panel)


def icon_buy_licence(svg, x, y, sh):
    scroll_icon(svg, x - 7, y + 0.3, 1.1)
    key_icon(svg, x + 2, y + 0.4, 0.8, WHITE)
    coin(svg, x + 11, y + 1, 3.2)


sprite("sprMainPopUpUnlockBtnLong", "menus", 2, 68, 16, (68, 0),
       ["buy the licence: yellow with a licence scroll, a key and a coin", "pressed"],
       "drawn at (c+26, m+12): the origin is its top right corner; press area c-42..c+26, m+12..m+28")(
    lambda svg, i: button(svg, 0, 0, 68, 16, SUN, i == 1, icon=icon_buy_licence))
sprite("sprMainPopUpUnlockBtnShort", "menus", 2, 16, 16, (0, 0),
       ["cancel: red with a white cross", "pressed"],
       "drawn at (c+26, m+12); press area c+26..c+42, m+12..m+28")(
    lambda svg, i: button(svg, 0, 0, 16, 16, GRILL_RED, i == 1,
                          icon=lambda s, x, y, sh: cross_mark(s, x, y + 0.3, 0.95, WHITE, sh, 1.8)))
