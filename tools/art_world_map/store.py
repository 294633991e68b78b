"""The market store (bottom left, above the shopkeeper's words)."""

from art_common import EMBER, GRILL_RED, INK, LEAF, PAPER, SUN, WHITE, WOOD, WOOD_DARK, f
from .svg import PANEL_DARK, PANEL_LIGHT, darker, lighter
from .geometry import rrect_d
from .foods import FOOD_NAMES, food
from .registry import sprite
from .widgets import button, coin, cross_mark, inset, panel
from .button_faces import icon_minus, icon_plus, register_buttons


# Market store (bottom left, above the shopkeeper's words)

def icon_crate_small(svg, x, y, s=1.0):
    svg.path(rrect_d(x - 4.5 * s, y - 3.2 * s, 9 * s, 6.4 * s, 0.8 * s), fill=WOOD, stroke=INK, stroke_width=0.6)
    svg.line(x - 4 * s, y, x + 4 * s, y, stroke=WOOD_DARK, stroke_width=0.6)
    svg.line(x - 4 * s, y - 3.2 * s, x + 4 * s, y + 3.2 * s, stroke=WOOD_DARK, stroke_width=0.5)


def draw_store_panel(svg, i):
    ox, oy = 3, 5
    panel(svg, 0, 0, 90, 66, 4, fill=WOOD, edge=WOOD_DARK, hi=lighter(WOOD, 0.35))
    for y in range(16, 64, 7):
        svg.line(3, y, 87, y, stroke=darker(WOOD, 0.12), stroke_width=0.5)
    # header: the load of the truck and the price of the chosen amount
    inset(svg, 1.5, 1.5, 87, 10, 2.5)
    icon_crate_small(svg, ox + 6, oy + 1.5, 0.95)
    svg.line(ox + 50.5, oy - 2.5, ox + 50.5, oy + 5.5, stroke=PANEL_LIGHT, stroke_width=0.6)
    coin(svg, ox + 74, oy + 1.5, 3)
    # price per piece, a little tag at the right
    inset(svg, ox + 68, oy + 6.5, 17, 8.5, 2)
    # the food slot and the amount field
    svg.path(rrect_d(ox, oy + 9, 18, 18, 2.5), fill=PANEL_DARK)
    inset(svg, ox + 17, oy + 26, 51, 16, 2.5)


sprite("sprMainPopUpStore", "menus", 1, 90, 66, (3, 5),
       ["wooden market panel: a header strip with a crate (load / limit) and a coin (total price), a small tag for "
        "the price per piece, a dark slot for the food icon and a sunken field between plus and minus "
        "for the amount"],
       "drawn at (x0, y0) = (4, H-120); spans x0-3..x0+87, y0-5..y0+61")(draw_store_panel)

register_buttons("sprMainPopUpStoreBtn", "menus", 16, 16, (0, 0),
                 [(LEAF, icon_plus, "plus: green with a white +"), (EMBER, icon_minus, "minus: orange with a white -"),
                  (GRILL_RED, lambda svg, x, y, sh: cross_mark(svg, x, y + 0.3, 0.95, WHITE, sh, 1.8),
                   "close: red with a white cross")],
                 "plus at (x0, y0+26), minus at (x0+68, y0+26), close at (x0+68, y0+42)")


def icon_basket(svg, x, y, sh):
    coin(svg, x + 9, y - 0.5, 3.2)
    coin(svg, x + 12.5, y + 1.5, 3.2)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x - 8), f(y - 1), f(5), f(4.5), f(x + 2), f(y - 1)), fill="none",
             stroke=INK, stroke_width=1.8)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x - 8), f(y - 1), f(5), f(4.5), f(x + 2), f(y - 1)), fill="none",
             stroke=WOOD, stroke_width=0.9)
    food(svg, 3, x - 5.5, y - 1.5, 5.5, ow=0.45)
    food(svg, 1, x - 1.2, y - 1.8, 5.5, ow=0.45)
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 9.5), f(y - 1), f(x + 3.5), f(x + 1.8), f(y + 4.5), f(x - 7.8)),
             fill=WOOD, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    svg.line(x - 8, y + 1.6, x + 2, y + 1.6, stroke=WOOD_DARK, stroke_width=0.6)


sprite("sprMainPopUpStoreBtnPurchase", "menus", 2, 68, 16, (0, 0),
       ["buy: yellow with a basket of food and two coins", "buy, pressed"],
       "drawn at (x0, y0+42)")(lambda svg, i: button(svg, 0, 0, 68, 16, SUN, i == 1, icon=icon_basket))


def draw_store_food(svg, i):
    svg.path(rrect_d(0.5, 0.5, 15, 15, 2.5), fill=PAPER, stroke=INK, stroke_width=0.8)
    food(svg, i, 8, 8.2, 12.5, ow=0.7)


sprite("sprMainPopUpStoreIconResource", "menus", 9, 16, 16, (0, 0),
       ["%s on a paper tile" % n.lower() for n in FOOD_NAMES],
       "drawn at (x0+1, y0+10), frame = the city's number")(draw_store_food)
