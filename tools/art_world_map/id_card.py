"""The ID card."""

import random

from art_common import EMBER, GRILL_RED, INK, PAPER, PINK, PLUM, SEA, SKY, SUN, WHITE, WOOD, WOOD_DARK, f
from .svg import GRASS_DARK, PANEL, PANEL_LIGHT, PAPER_EDGE, SKIN, darker, lighter
from .geometry import rrect_d
from .registry import sprite
from .markers import truck_side
from .widgets import button
from .hud import chef_hat, star
from .destination import cloud, icon_close


# ID card

def draw_id_card(svg, i):
    ox, oy = 50, 48
    svg.path(rrect_d(0.5, 1.5, 100, 112, 5), fill=INK, opacity=0.3)
    svg.path(rrect_d(0, 0, 100, 112, 5), fill=PAPER_EDGE)
    svg.path(rrect_d(1, 1, 98, 110, 4), fill=PAPER)
    svg.path("M5 1.5H95", stroke=WHITE, stroke_width=1, stroke_linecap="round")
    # header band with the truck's emblem
    svg.path("M1 5A4 4 0 0 1 5 1H95A4 4 0 0 1 99 5V14H1Z", fill=SEA)
    svg.line(1, 14.3, 99, 14.3, stroke=darker(SEA, 0.35), stroke_width=0.8)
    svg.line(5, 2.6, 95, 2.6, stroke=lighter(SEA, 0.4), stroke_width=0.8)
    truck_side(svg, 14, 12.5, 12, EMBER, ow=0.5)
    for j, w in enumerate((40, 28)):
        svg.line(28, 5.5 + j * 4, 28 + w, 5.5 + j * 4, stroke=lighter(SEA, 0.45), stroke_width=1.4)
    star(svg, 90, 7.5, 3.3, SUN, 0.5)
    # the photo: the place as backdrop, a floor under the portrait
    svg.rect(ox - 12, oy - 35, 54, 54, rx=2, fill=PAPER_EDGE)
    svg.rect(ox - 11, oy + 6, 52, 12, fill="#d9c49a")
    svg.line(ox - 11, oy + 6.3, ox + 41, oy + 6.3, stroke="#b79f72", stroke_width=0.6)
    # left column: fields and the mentor's stamp
    for j in range(4):
        y = oy - 28 + j * 8
        svg.line(ox - 45, y, ox - 35 + (j % 2) * 3, y, stroke="#c9b58a", stroke_width=0.9)
        svg.line(ox - 45, y + 3, ox - 16, y + 3, stroke=PAPER_EDGE, stroke_width=0.6)
    svg.circle(ox - 30, oy + 8, 8.5, fill="none", stroke=GRILL_RED, stroke_width=0.9, opacity=0.8)
    svg.circle(ox - 30, oy + 8, 6.6, fill="none", stroke=GRILL_RED, stroke_width=0.5, opacity=0.8)
    svg.group(None, opacity=0.8)
    chef_hat(svg, ox - 30, oy + 8.5, 0.55)
    svg.end()
    # the name strip
    svg.rect(ox - 46, oy + 19.5, 92, 12, rx=2.5, fill=PANEL)
    svg.line(ox - 43, oy + 20.3, ox + 43, oy + 20.3, stroke=PANEL_LIGHT, stroke_width=0.8)
    for x in (ox - 41, ox + 41):
        svg.circle(x, oy + 25.5, 1.3, fill=SUN, stroke=INK, stroke_width=0.4)
    # barcode along the bottom
    rnd = random.Random(5)
    x = ox - 44
    while x < ox + 44:
        w = rnd.choice((0.5, 0.5, 1.0))
        svg.rect(x, oy + 35, w, 5, fill=INK, opacity=0.6)
        x += w + rnd.choice((0.5, 1.0))


sprite("sprMainPopUpIDCard", "menus", 1, 100, 112, (50, 48),
       ["a paper driver's card: blue header with the truck and a star, a photo frame at the right "
        "(the place picture and the portrait go in it), ruled fields and the mentor's red chef-hat stamp at "
        "the left, a dark strip for the name, a barcode"],
       "drawn at (W/2, H/2); spans c-50..c+50, m-48..m+64")(draw_id_card)

sprite("sprMainPopUpIDCardBtn", "menus", 2, 84, 16, (42, 0),
       ["close: red with a white cross", "pressed"],
       "drawn at (c, m+45): the origin is its top centre; press area c-42..c+42")(
    lambda svg, i: button(svg, 0, 0, 84, 16, GRILL_RED, i == 1, icon=icon_close))


def bust(svg, x, y, female, s=1.0):
    """Head and shoulders of the player, bottom centre at (x, y)."""
    def P(px, py):
        return (x + px * s, y + py * s)
    shirt = SEA if not female else PINK
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(P(-13, 0)[0]), f(P(0, 0)[1]), f(P(-13, -9)[0]), f(P(0, -10)[1]), f(P(-6, -11)[0]), f(P(0, -11.5)[1]),
        f(P(0, 0)[0]), f(P(0, -11.5)[1]), f(P(6, 0)[0]), f(P(0, -11.5)[1]), f(P(13, 0)[0]), f(P(0, -10)[1]),
        f(P(13, 0)[0]), f(P(0, 0)[1])), fill=shirt, stroke=INK, stroke_width=0.8)
    svg.path("M%s %sL%s %sL%s %sZ" % (f(P(-3.5, 0)[0]), f(P(0, -11)[1]), f(P(0, 0)[0]), f(P(0, -6.5)[1]),
                                     f(P(3.5, 0)[0]), f(P(0, -11)[1])), fill=WHITE, stroke=INK, stroke_width=0.6)
    svg.path(rrect_d(P(-4, 0)[0], P(0, -6)[1], 8 * s, 6 * s, 1 * s), fill=PAPER, stroke=INK, stroke_width=0.6)
    svg.rect(P(-2.2, 0)[0], P(0, -14)[1], 4.4 * s, 4 * s, fill=darker(SKIN, 0.1))
    hx, hy = P(0, -19.5)
    hair = WOOD_DARK
    if female:
        svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            f(hx - 7.2 * s), f(hy + 7 * s), f(hx - 8.5 * s), f(hy - 4 * s), f(hx - 5 * s), f(hy - 8.2 * s),
            f(hx), f(hy - 8.2 * s), f(hx + 5 * s), f(hy - 8.2 * s), f(hx + 8.5 * s), f(hy - 4 * s), f(hx + 7.2 * s),
            f(hy + 7 * s)), fill=hair, stroke=INK, stroke_width=0.8)
    svg.circle(hx, hy, 6.3 * s, fill=SKIN, stroke=INK, stroke_width=0.8)
    for ex in (-2.3, 2.3):
        svg.circle(hx + ex * s, hy + 0.3 * s, 0.75 * s, fill=INK)
    svg.circle(hx - 3.7 * s, hy + 2.2 * s, 1.1 * s, fill=PINK, opacity=0.7)
    svg.circle(hx + 3.7 * s, hy + 2.2 * s, 1.1 * s, fill=PINK, opacity=0.7)
    svg.path("M%s %sQ%s %s %s %s" % (f(hx - 1.5 * s), f(hy + 3 * s), f(hx), f(hy + 4.3 * s), f(hx + 1.5 * s),
                                     f(hy + 3 * s)), fill="none", stroke=INK, stroke_width=0.6,
             stroke_linecap="round")
    if female:
        svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            f(hx - 6.6 * s), f(hy - 0.5 * s), f(hx - 6.6 * s), f(hy - 6.5 * s), f(hx + 6.6 * s), f(hy - 7.5 * s),
            f(hx + 6.6 * s), f(hy - 0.8 * s), f(hx + 4 * s), f(hy - 3.5 * s), f(hx), f(hy - 3.2 * s), f(hx - 2 * s),
            f(hy - 4.5 * s), f(hx - 3.5 * s), f(hy - 2.5 * s), f(hx - 5.5 * s), f(hy - 2 * s), f(hx - 6.6 * s),
            f(hy - 0.5 * s)), fill=hair, stroke=INK, stroke_width=0.7, stroke_linejoin="round")
        bx, by = hx + 4.6 * s, hy - 5.4 * s
        svg.polygon([(bx, by), (bx - 2.4 * s, by - 1.8 * s), (bx - 2.4 * s, by + 1.6 * s)], fill=PINK, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round")
        svg.polygon([(bx, by), (bx + 2.4 * s, by - 1.8 * s), (bx + 2.4 * s, by + 1.6 * s)], fill=PINK, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round")
        svg.circle(bx, by, 0.8 * s, fill=lighter(PINK, 0.3), stroke=INK, stroke_width=0.4)
    else:
        svg.path("M%s %sC%s %s %s %s %s %sZ" % (f(hx - 6.6 * s), f(hy - 1.5 * s), f(hx - 6.4 * s),
                                               f(hy - 8.8 * s), f(hx + 6.4 * s), f(hy - 8.8 * s), f(hx + 6.6 * s),
                                               f(hy - 1.5 * s)), fill=SEA, stroke=INK, stroke_width=0.7)
        svg.path("M%s %sH%sA%s %s 0 0 1 %s %sH%sZ" % (f(hx - 6.9 * s), f(hy - 2.6 * s), f(hx + 9.4 * s),
                                                    f(1 * s), f(1 * s), f(hx + 9.4 * s), f(hy - 0.9 * s),
                                                    f(hx - 6.9 * s)), fill=darker(SEA, 0.2), stroke=INK,
                 stroke_width=0.6)
        svg.circle(hx, hy - 8.2 * s, 0.9 * s, fill=SUN, stroke=INK, stroke_width=0.4)
        svg.path("M%s %sq%s %s %s %s" % (f(hx - 6.4 * s), f(hy - 1 * s), f(0.3 * s), f(2 * s), f(1.6 * s),
                                         f(2.4 * s)), fill="none", stroke=hair, stroke_width=1.3)


sprite("sprMainPopUpIDCardPortrait", "menus", 2, 30, 30, (15, 30),
       ["the young man: blue cap, blue shirt, cook's apron", "the young woman: brown hair with a pink bow, pink "
        "shirt, cook's apron"],
       "drawn at (c+9, m+18): the origin is the bottom centre, the bust stands on the photo's floor")(
    lambda svg, i: bust(svg, 15, 29.6, i == 1, 1.02))


def draw_gender(svg, i):
    col = SEA if i == 0 else PINK
    svg.circle(4.5, 4.5, 4, fill=col, stroke=INK, stroke_width=0.7)
    if i == 0:
        svg.circle(3.8, 5.2, 1.7, fill="none", stroke=WHITE, stroke_width=0.8)
        svg.polyline([(5, 4), (6.6, 2.4)], stroke=WHITE, stroke_width=0.8)
        svg.polyline([(5.1, 2.3), (6.7, 2.3), (6.7, 3.9)], stroke=WHITE, stroke_width=0.8)
    else:
        svg.circle(4.5, 3.7, 1.7, fill="none", stroke=WHITE, stroke_width=0.8)
        svg.line(4.5, 5.4, 4.5, 7.5, stroke=WHITE, stroke_width=0.8)
        svg.line(3.5, 6.6, 5.5, 6.6, stroke=WHITE, stroke_width=0.8)


sprite("sprMainPopUpIDCardGender", "menus", 2, 9, 9, (0, 9),
       ["blue disc with the male sign", "pink disc with the female sign"],
       "drawn at (c+13, m+18): the origin is the bottom left, the mark sits in the photo's lower right "
       "corner")(draw_gender)


def draw_place(svg, i):
    sky = svg.linear([(0, "#8ed1f0"), (1, "#d6f0fb")], 0, 0, 0, 26)
    svg.rect(0, 0, 52, 40, fill=sky)
    svg.circle(41, 9, 4.5, fill=SUN)
    svg.circle(41, 9, 6.5, fill=SUN, opacity=0.3)
    cloud(svg, 12, 9, 0.55, WHITE, 0.5)
    svg.path("M0 26C10 19 20 21 28 25C36 20 46 19 52 23V40H0Z", fill="#9fcf72")
    svg.path("M0 30C12 26 30 27 52 30V40H0Z", fill=GRASS_DARK)
    for x, h, col, roof in ((6, 10, "#fbeed2", "#c2502e"), (16, 14, "#f0d9b0", WOOD), (30, 12, "#fbeed2", PLUM),
                            (41, 9, "#efe4d2", "#c2502e")):
        svg.rect(x, 30 - h, 8, h, fill=col, stroke=INK, stroke_width=0.5)
        svg.polygon([(x - 1, 30 - h), (x + 4, 30 - h - 4), (x + 9, 30 - h)], fill=roof, stroke=INK,
                    stroke_width=0.5, stroke_linejoin="round")
        svg.rect(x + 2.5, 30 - h + 3, 3, 2.5, fill=SKY, stroke=INK, stroke_width=0.3)
    svg.rect(0, 30, 52, 10, fill="#cbb48a")
    svg.rect(0, 0, 52, 40, fill="none", stroke=INK, stroke_width=1)


sprite("sprMainPopUpIDCardPlace", "menus", 1, 52, 40, (26, 20),
       ["the photo's backdrop: a sunny little street of four houses under a blue sky"],
       "drawn at (c+15, m-14), centred; fills the photo frame c-11..c+41, m-34..m+6")(draw_place)
