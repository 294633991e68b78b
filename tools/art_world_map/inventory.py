"""The inventory."""

from art_common import GRILL_RED, INK, PAPER, STEEL, WOOD, WOOD_DARK, f
from .svg import PANEL, PANEL_DARK, darker, lighter
from .geometry import rrect_d
from .foods import food
from .registry import sprite
from .widgets import button, inset, panel
from .destination import icon_close
from .store import icon_crate_small


# Inventory

def weight_icon(svg, x, y, s=1.0):
    svg.path("M%s %sA%s %s 0 1 1 %s %s" % (f(x - 1.6 * s), f(y - 2.8 * s), f(1.8 * s), f(1.8 * s),
                                            f(x + 1.6 * s), f(y - 2.8 * s)), fill="none", stroke=INK,
             stroke_width=1.6 * s)
    svg.path("M%s %sA%s %s 0 1 1 %s %s" % (f(x - 1.6 * s), f(y - 2.8 * s), f(1.8 * s), f(1.8 * s),
                                            f(x + 1.6 * s), f(y - 2.8 * s)), fill="none", stroke=STEEL,
             stroke_width=0.7 * s)
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 2.6 * s), f(y - 2.6 * s), f(x + 2.6 * s), f(x + 4 * s),
                                      f(y + 3 * s), f(x - 4 * s)), fill=STEEL, stroke=INK, stroke_width=0.6,
             stroke_linejoin="round")
    svg.line(x - 2.6 * s, y - 1.5 * s, x + 0.4 * s, y - 1.5 * s, stroke=lighter(STEEL, 0.5), stroke_width=0.5)


def draw_inventory(svg, i):
    ox, oy = 44, 68
    panel(svg, 0, 0, 88, 152, 4, fill=WOOD, edge=WOOD_DARK, hi=lighter(WOOD, 0.35))
    for y in range(20, 148, 8):
        svg.line(3, y, 85, y, stroke=darker(WOOD, 0.12), stroke_width=0.5)
    # header: the weight limit
    inset(svg, ox - 40, oy - 66, 80, 14, 3, fill=PANEL_DARK)
    icon_crate_small(svg, ox - 30, oy - 59, 1.1)
    weight_icon(svg, ox + 23, oy - 58.5, 0.9)
    for row in range(3):
        for col in range(3):
            k = row * 3 + col
            cx = ox + 25 * (col - 1)
            ny = oy + 8 + 37 * (row - 1)
            svg.path(rrect_d(cx - 11.5, ny - 22, 23, 31, 3), fill=darker(WOOD, 0.45))
            svg.path(rrect_d(cx - 11.5, ny - 22, 23, 30, 3), fill=PAPER)
            svg.path(rrect_d(cx - 10, ny - 0.5, 20, 8, 2), fill=PANEL)
            food(svg, k, cx, ny - 11, 15, ow=0.8)


sprite("sprMainPopUpInventory", "menus", 1, 88, 152, (44, 68),
       ["a wooden crate panel: a dark header with a crate and a weight (the limit goes between), then "
        "nine paper cells in rows of three, meat, paprika, sausage / mushroom, onion, potato / cheese, "
        "salmon, shrimp, each with a dark strip for its count"],
       "drawn at (c, m); spans c-44..c+44, m-68..m+84")(draw_inventory)

sprite("sprMainPopUpInventoryBtn", "menus", 2, 82, 16, (41, 0),
       ["close: red with a white cross", "pressed"],
       "drawn at (c, m+64), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 82, 16, GRILL_RED, i == 1, icon=icon_close))
