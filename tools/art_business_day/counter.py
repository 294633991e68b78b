"""The counter: rack, boxes, board, grills, bottles, trash can, packing box, order cards, bars."""

from art_common import (
    CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, SEA, SKY, STEEL, SUN, WHITE, WOOD, WOOD_DARK, f,
)
from .svg import (
    CREAM_DARK, LEAF_DARK, LEAF_LIGHT, PANEL, PANEL_DARK, PANEL_LIGHT, SEA_DARK, STEEL_DARK, STEEL_LIGHT,
    STONE_DARK, STONE_LIGHT, SW, SW_BIG, WOOD_LIGHT, circle, ellipse, group, line, path, pline, poly, rect,
    rrect_path, tr,
)
from .registry import sprite
from .foods import (
    FOOD_DEEP, FOOD_MAIN, FOOD_NAMES, draw_box_icon, draw_food_back, draw_food_front, draw_food_mask,
    food_face, Paint,
)
from .skewer import (
    SAUCE_COL, SAUCE_DEEP, draw_gauge_base, draw_gauge_green, draw_sauce_back, draw_sauce_front, draw_stick,
    draw_stick_back,
)


DIGITS = {
    1: [[(1, 1), (2, 0), (2, 5)], [(1, 5), (3, 5)]],
    2: [[(0, 1), (1, 0), (2.5, 0), (3, 1), (3, 1.8), (0, 5), (3, 5)]],
    3: [[(0, 0.3), (3, 0.3), (1.5, 2.2), (2.6, 2.6), (3, 3.6), (2.2, 5), (0.6, 5), (0, 4.4)]],
    4: [[(2.4, 5), (2.4, 0), (0, 3.6), (3.2, 3.6)]],
}


def digit(n, x, y, s=1.0, colour=INK, sw=0.8):
    return "".join(pline([(x + px * s, y + py * s) for px, py in stroke], colour, sw) for stroke in DIGITS[n])


# ---------------------------------------------------------------- counter

def draw_rack(svg, i, x0):
    w = 180
    top = svg.linear([(0, "#d7b28a", 1), (1, "#c49566", 1)])
    svg.add(rect(x0, 0, w, 9.5, top))
    svg.add(rect(x0, 0, w, 1, INK))
    svg.add(rect(x0, 7.6, w, 1.4, "#e9cba4"))
    svg.add(rect(x0, 9, w, 39, WOOD_DARK))
    svg.add(rect(x0, 9, w, 1, INK))
    for n in range(0, 19):
        x = x0 + 4 + n * 10
        svg.add(line(x, 11, x, 48, "#5a331f", 0.6))
    # Darker toe at the bottom.
    svg.add(rect(x0, 44, w, 4, "#4f2d1b"))
    # Steel corner guards at the ends of a 180-wide counter.
    for x in (x0, x0 + w - 4):
        svg.add(rect(x, 9, 4, 39, STEEL_DARK))


def draw_box(svg, k, x0):
    main, deep = FOOD_MAIN[k], FOOD_DEEP[k]
    svg.add(rect(x0 + 0.5, 0.5, 17, 38.2, WOOD, INK, SW_BIG, rx=1.2))
    # Coloured rim: the food's colour, so a box can be found by colour alone.
    svg.add(rect(x0 + 0.5, 0.5, 17, 3, main, INK, SW_BIG, rx=1.2))
    svg.add(rect(x0 + 1.5, 1.2, 15, 0.8, WHITE, opacity=0.35))
    # Window where the food icon sits.
    svg.add(rect(x0 + 2, 4.5, 14, 15.5, PAPER, INK, 0.7, rx=1.5))
    svg.add(rect(x0 + 2.4, 4.9, 13.2, 2.2, CREAM, rx=1))
    # Count plate (the stock is written here in white).
    svg.add(rect(x0 + 2.5, 21, 13, 10, PANEL_DARK, INK, 0.7, rx=2))
    svg.add(rect(x0 + 3.3, 21.7, 11.4, 1, PANEL_LIGHT, rx=0.5))
    # Base with a finger grip and the colour tag.
    svg.add(rect(x0 + 0.5, 32.5, 17, 6.2, WOOD_DARK, INK, 0.7))
    svg.add(rect(x0 + 6, 34.6, 6, 1.8, "#4f2d1b", rx=0.9))
    svg.add(circle(x0 + 3.4, 35.5, 1.1, main, INK, 0.5))


def draw_board(svg, i, x0):
    svg.add(ellipse(x0 + 10.5, 9.2, 9.5, 1, INK, opacity=0.3))
    svg.add(rect(x0 + 0.5, 4.5, 19, 4.6, "#b77a4a", INK, SW_BIG, rx=1.2))
    svg.add(path("M%s 4.8 L%s 0.8 H%s L%s 4.8 Z" % (f(x0 + 0.7), f(x0 + 2.7), f(x0 + 19.3), f(x0 + 19.3)),
                 "#e2b27e", INK, SW_BIG))
    svg.add(line(x0 + 4, 2.2, x0 + 17.5, 2.2, "#f3cfa2", 0.6))
    svg.add(line(x0 + 5, 3.6, x0 + 14, 3.6, "#cf9a66", 0.5))
    svg.add(ellipse(x0 + 4.2, 6.8, 1.6, 0.9, INK))


def grill_body(x0, locked):
    items = [rect(x0 + 1, 16.2, 3, 1.6, INK), rect(x0 + 18, 16.2, 3, 1.6, INK),
             rect(x0 + 0.5, 5.5, 21, 11.5, STEEL_DARK if not locked else "#6f7789", INK, SW_BIG, rx=1.2),
             rect(x0 + 1.5, 6.3, 19, 1, STEEL_LIGHT, opacity=0.6)]
    # Vents either side of the number plate.
    for vx in (x0 + 3, x0 + 15.5):
        for vy in (9, 11.2, 13.4):
            items.append(rect(vx, vy, 3.5, 1, INK, opacity=0.7, rx=0.5))
    return items


def draw_grill_unlocked(svg, i, x0):
    items = grill_body(x0, False)
    # Glowing coal bed under the grate.
    glow = svg.linear([(0, SUN, 1), (0.55, EMBER, 1), (1, GRILL_RED, 1)])
    items.append(path("M%s 6 L%s 1.6 H%s L%s 6 Z" % (f(x0 + 0.8), f(x0 + 2.6), f(x0 + 19.4), f(x0 + 21.2)),
                      glow, INK, SW_BIG))
    for cx, cy, r in [(5, 4.2, 1.2), (9.5, 3.6, 1.1), (13.6, 4.4, 1.3), (17.4, 3.6, 1.0), (7.4, 5.2, 0.8)]:
        items.append(circle(x0 + cx, cy, r, "#fff1a0", opacity=0.85))
    for gx in (4.5, 8, 11.5, 15, 18.5):
        items.append(line(x0 + gx - 0.6, 5.8, x0 + gx + 0.6, 1.8, INK, 0.7))
    items.append(line(x0 + 1.6, 3.7, x0 + 20.4, 3.7, STEEL_LIGHT, 0.6))
    # Number plate.
    items.append(rect(x0 + 8, 8.2, 6, 7, PAPER, INK, 0.6, rx=1))
    items.append(digit(i + 1, x0 + 9.4, 9.3, 0.95, INK, 0.75))
    svg.add(group(items))


def draw_grill_locked(svg, i, x0):
    items = grill_body(x0, True)
    # Closed shutter with ribs, and a padlock.
    items.append(path("M%s 6 L%s 1.6 H%s L%s 6 Z" % (f(x0 + 0.8), f(x0 + 2.6), f(x0 + 19.4), f(x0 + 21.2)),
                      STEEL, INK, SW_BIG))
    for y in (2.9, 4.4):
        items.append(line(x0 + 2.4, y, x0 + 19.8, y, STEEL_DARK, 0.5))
    items.append(rect(x0 + 8, 8.2, 6, 7, STONE_LIGHT, INK, 0.6, rx=1))
    items.append(digit(i + 1, x0 + 9.4, 9.3, 0.95, STONE_DARK, 0.75))
    items.append(group([food_face(9, Paint())], transform=tr(x0 + 17.2, 3.8, 0.62)))
    svg.add(group(items))


# Sauce bottles: 10 x 24, standing on their bottom edge. Four clearly different shapes.
def bottle_silhouette(i, x0):
    """Outline-able pieces of bottle i: list of path data."""
    if i == 0:  # chilli: tall slim bottle with a pointed cap
        return ["M%s 23.5 V9.5 C%s 7.5 %s 7 %s 5.5 H%s C%s 7 %s 7.5 %s 9.5 V23.5 Z"
                % (f(x0 + 2), f(x0 + 2), f(x0 + 3.6), f(x0 + 3.6), f(x0 + 6.4), f(x0 + 6.4), f(x0 + 8), f(x0 + 8)),
                "M%s 5.8 L%s 0.8 L%s 5.8 Z" % (f(x0 + 3.3), f(x0 + 5), f(x0 + 6.7))]
    if i == 1:  # teriyaki: round-bellied flask with a long neck
        return ["M%s 12.5 V5 H%s V12.5 C%s 14 %s 16 %s 18.5 C%s 22.5 %s 23.5 %s 23.5 C%s 23.5 %s 22.5 %s 18.5 C%s 16 %s 14 %s 12.5 Z"
                % (f(x0 + 3.8), f(x0 + 6.2), f(x0 + 8.2), f(x0 + 9.5), f(x0 + 9.5), f(x0 + 9.5), f(x0 + 7.5), f(x0 + 5),
                   f(x0 + 2.5), f(x0 + 0.5), f(x0 + 0.5), f(x0 + 0.5), f(x0 + 1.8), f(x0 + 3.8)),
                rrect_path(x0 + 3.2, 1.5, 3.6, 4, 0.8)]
    if i == 2:  # mustard: squeeze bottle with a cone nozzle
        return [rrect_path(x0 + 1.2, 9, 7.6, 14.5, 1.4),
                "M%s 9.4 L%s 5 L%s 1 H%s L%s 5 L%s 9.4 Z"
                % (f(x0 + 2), f(x0 + 3.8), f(x0 + 4.5), f(x0 + 5.5), f(x0 + 6.2), f(x0 + 8))]
    # herb: square jar with a wide screw cap
    return [rrect_path(x0 + 0.6, 7.5, 8.8, 16, 1.8), rrect_path(x0 + 1.4, 3, 7.2, 5, 0.8)]


def draw_sauce_bottle(svg, i, x0):
    sil = bottle_silhouette(i, x0)
    col, deep = SAUCE_COL[i], SAUCE_DEEP[i]
    items = []
    if i == 0:
        items += [path(sil[0], col, INK, SW), path(sil[1], LEAF, INK, SW),
                  rect(x0 + 3.4, 5.2, 3.2, 1.3, LEAF_DARK, INK, 0.5),
                  rect(x0 + 2.6, 13, 4.8, 6.5, PAPER, INK, 0.5, rx=0.8),
                  path("M%s 18 C%s 16.6 %s 15 %s 14.2" % (f(x0 + 3.6), f(x0 + 5), f(x0 + 5.8), f(x0 + 6.4)),
                       None, GRILL_RED, 1.2),
                  line(x0 + 6.4, 14.2, x0 + 6.8, 13.6, LEAF_DARK, 0.6),
                  line(x0 + 3, 9.8, x0 + 3, 12, "#ff8a7a", 0.7)]
    elif i == 1:
        items += [path(sil[0], col, INK, SW), path(sil[1], INK, INK, SW),
                  rect(x0 + 3.6, 2.1, 2.8, 0.8, STONE_DARK),
                  ellipse(x0 + 5, 18.6, 3.2, 2.4, CREAM, INK, 0.5),
                  ellipse(x0 + 5, 18.6, 1.4, 1.0, deep),
                  path("M%s 14.5 C%s 15.3 %s 16.2 %s 17.2" % (f(x0 + 2.2), f(x0 + 1.8), f(x0 + 1.6), f(x0 + 1.6)),
                       None, "#c58a5a", 0.8)]
    elif i == 2:
        items += [path(sil[0], col, INK, SW), path(sil[1], GRILL_RED, INK, SW),
                  rect(x0 + 1.6, 12.5, 6.8, 6.5, WHITE, INK, 0.5, rx=0.6),
                  circle(x0 + 5, 15.75, 1.9, col, INK, 0.5),
                  circle(x0 + 4.4, 15.2, 0.5, "#fff0a0"),
                  line(x0 + 2.2, 20.4, x0 + 2.2, 22.4, "#fff0a0", 0.7)]
    else:
        items += [path(sil[0], col, INK, SW), path(sil[1], STEEL_LIGHT, INK, SW),
                  line(x0 + 2.2, 4.6, x0 + 7.8, 4.6, STEEL, 0.5), line(x0 + 2.2, 6.2, x0 + 7.8, 6.2, STEEL, 0.5),
                  rect(x0 + 1.8, 12, 6.4, 7.5, PAPER, INK, 0.5, rx=0.8),
                  path("M%s 18 C%s 15.5 %s 14 %s 13.4 C%s 15 %s 17 %s 18 Z"
                       % (f(x0 + 5), f(x0 + 3.3), f(x0 + 3.6), f(x0 + 5), f(x0 + 6.4), f(x0 + 6.7), f(x0 + 5)),
                       LEAF, INK, 0.4),
                  line(x0 + 5, 18, x0 + 5, 14.4, LEAF_DARK, 0.4),
                  line(x0 + 1.8, 9.6, x0 + 1.8, 11.2, LEAF_LIGHT, 0.8)]
    svg.add(group(items))


def draw_sauce_outline(svg, i, x0):
    # One unit of ink all round the bottle: the bottle's own pieces, filled and stroked 2 wide.
    for d in bottle_silhouette(i, x0 + 1):
        svg.add(group([path(d, INK, INK, 2.0)], transform=tr(0, 1)))


def draw_sauce_shelf(svg, i, x0):
    # Art between 11 and 30 units above the origin: the origin row sits 11 units below the bottles.
    items = [rect(x0 + 0.5, 24.5, 49, 4.5, WOOD, INK, SW_BIG, rx=1),
             rect(x0 + 1.5, 25.2, 47, 1, WOOD_LIGHT)]
    for px in (x0 + 0.2, x0 + 47.3):
        items += [rect(px, 11.5, 2.5, 17, WOOD_DARK, INK, 0.8, rx=0.6),
                  circle(px + 1.25, 11, 1.6, WOOD_LIGHT, INK, 0.8)]
    svg.add(group(items))


def draw_trash_can(svg, i, x0):
    items = [ellipse(x0 + 10, 33.2, 9, 1, INK, opacity=0.3)]
    body = "M%s 16.5 H%s L%s 32.5 C%s 33.4 %s 33.4 %s 32.5 Z" % (
        f(x0 + 2), f(x0 + 18), f(x0 + 16.6), f(x0 + 13), f(x0 + 7), f(x0 + 3.4))
    items.append(path(body, STEEL, INK, SW_BIG))
    for rx in (6, 10, 14):
        items.append(line(x0 + rx, 18.5, x0 + rx + (rx - 10) * 0.12, 31, STEEL_DARK, 0.7))
    items.append(line(x0 + 3.6, 18, x0 + 4.4, 30.5, STEEL_LIGHT, 0.7))
    if i == 0:
        items += [rect(x0 + 1, 13.8, 18, 3.6, LEAF, INK, SW_BIG, rx=1.4),
                  rect(x0 + 7.5, 11.4, 5, 2.6, LEAF_DARK, INK, 0.8, rx=1),
                  line(x0 + 2.4, 14.8, x0 + 17.6, 14.8, LEAF_LIGHT, 0.6)]
    else:
        # Open: dark mouth with scraps, the lid swung up on its back hinge.
        items += [path("M%s 16 L%s 5.2 C%s 3.6 %s 3.6 %s 5.2 L%s 16 Z"
                       % (f(x0 + 1.6), f(x0 + 3.6), f(x0 + 7), f(x0 + 13), f(x0 + 16.4), f(x0 + 18.4)),
                       LEAF_DARK, INK, SW_BIG),
                  rect(x0 + 7.5, 1.6, 5, 2.6, LEAF, INK, 0.8, rx=1),
                  line(x0 + 4.6, 7, x0 + 15.4, 7, LEAF, 0.6),
                  ellipse(x0 + 10, 16.6, 8.2, 1.8, PANEL_DARK, INK, SW_BIG),
                  path("M%s 16 L%s 13.2 L%s 14 Z" % (f(x0 + 6), f(x0 + 7.5), f(x0 + 9)), PAPER, INK, 0.5),
                  line(x0 + 11.5, 16.2, x0 + 14.5, 13.4, "#e0b47a", 0.9),
                  line(x0 + 12.3, 14.9, x0 + 13.6, 15.4, "#e0b47a", 0.5)]
    svg.add(group(items))


def draw_packing(svg, i, x0):
    kraft, kraft_dark, kraft_light = "#d9a86a", "#b07e45", "#ecc894"
    items = []
    if i == 0:  # open box: flaps up, the inside showing
        items += [path("M%s 7 L%s 2 L%s 2 L%s 7 Z" % (f(x0 + 2), f(x0 + 4), f(x0 + 14), f(x0 + 16)),
                       "#6e4a2a", INK, SW),
                  poly([(x0 + 2, 7), (x0 + 0.4, 1.2), (x0 + 4, 2)], kraft_light, INK, SW),
                  poly([(x0 + 16, 7), (x0 + 17.6, 1.2), (x0 + 14, 2)], kraft_light, INK, SW),
                  path("M%s 7 H%s L%s 19.5 H%s Z" % (f(x0 + 1.5), f(x0 + 16.5), f(x0 + 15.2), f(x0 + 2.8)),
                       kraft, INK, SW_BIG),
                  line(x0 + 2.6, 8.2, x0 + 15.4, 8.2, kraft_light, 0.7),
                  rect(x0 + 5.5, 10.5, 7, 5, PAPER, INK, 0.5, rx=1),
                  group([food_face(0, Paint(), with_shine=False)], transform=tr(x0 + 7.6, 13, 0.3)),
                  line(x0 + 9.6, 11.6, x0 + 9.6, 14.6, WOOD, 0.5),
                  circle(x0 + 11, 12.4, 0.6, GRILL_RED)]
    else:  # lid: the same box closed, flaps folded down with a sticker
        items += [path("M%s 7 H%s L%s 19.5 H%s Z" % (f(x0 + 1.5), f(x0 + 16.5), f(x0 + 15.2), f(x0 + 2.8)),
                       kraft, INK, SW_BIG),
                  path("M%s 7.4 L%s 2.4 H%s L%s 7.4 Z" % (f(x0 + 1.2), f(x0 + 3.2), f(x0 + 14.8), f(x0 + 16.8)),
                       kraft_light, INK, SW_BIG),
                  line(x0 + 9, 2.6, x0 + 9, 7.2, kraft_dark, 0.6),
                  circle(x0 + 9, 5, 2.1, GRILL_RED, INK, 0.6),
                  path("M%s 5.8 C%s 4.6 %s 3.9 %s 4.7 C%s 3.9 %s 4.6 %s 5.8 Z"
                       % (f(x0 + 9), f(x0 + 7.6), f(x0 + 8.4), f(x0 + 9), f(x0 + 9.6), f(x0 + 10.4), f(x0 + 9)),
                       PAPER),
                  rect(x0 + 5.5, 10.5, 7, 5, PAPER, INK, 0.5, rx=1),
                  group([food_face(0, Paint(), with_shine=False)], transform=tr(x0 + 7.6, 13, 0.3)),
                  line(x0 + 9.6, 11.6, x0 + 9.6, 14.6, WOOD, 0.5),
                  circle(x0 + 11, 12.4, 0.6, GRILL_RED)]
    svg.add(group(items))


def draw_packing_refused(svg, i, x0):
    # A bold cross over the whole box, in ink-edged red so it reads on the kraft and the street.
    cx, cy, r = x0 + 9, 11.5, 6.6
    arms = "M%s %s L%s %s M%s %s L%s %s" % (f(cx - r), f(cy - r), f(cx + r), f(cy + r),
                                            f(cx + r), f(cy - r), f(cx - r), f(cy + r))
    svg.add(path(arms, None, INK, 4.4))
    svg.add(path(arms, None, GRILL_RED, 2.6))
    svg.add(path("M%s %s L%s %s" % (f(cx - r + 0.8), f(cy - r + 0.3), f(cx - 0.8), f(cy - 1.3)),
                 None, "#ff9a8a", 0.6))


def draw_under_outline(svg, i, x0):
    shade = svg.linear([(0, INK, 0), (1, INK, 0.35)])
    svg.add(rect(x0, 0, 180, 4.2, shade))
    svg.add(rect(x0, 4, 180, 1.6, INK))


def draw_list_card(svg, i, x0):
    svg.add(path("M%s 1.5 H%s V41 L%s 43.4 L%s 41.6 L%s 43.4 L%s 41.6 L%s 43.4 L%s 41 Z"
                 % (f(x0 + 0.5), f(x0 + 17.5), f(x0 + 14.6), f(x0 + 11.8), f(x0 + 9), f(x0 + 6.2), f(x0 + 3.4),
                    f(x0 + 0.5)), PAPER, INK, SW))
    svg.add(rect(x0 + 1.3, 5.5, 15.4, 1, CREAM))
    svg.add(rect(x0 + 1.3, 39.6, 15.4, 0.6, CREAM))
    # Steel clip holding the card on the rail.
    svg.add(rect(x0 + 5.5, 0, 7, 4, STEEL, INK, 0.7, rx=1))
    svg.add(rect(x0 + 6.5, 0.7, 5, 0.8, STEEL_LIGHT))


def draw_list_outline(svg, i, x0):
    svg.add(rect(x0 + 2, 2.5, 19, 45, INK, rx=2, opacity=0.3))
    svg.add(rect(x0 + 0, 1.6, 20, 45, INK, rx=1.6))


def draw_top_bar(svg, i, x0):
    shade = svg.linear([(0, INK, 0.35), (1, INK, 0)])
    svg.add(rect(x0, 3.6, 180, 2.4, shade))
    svg.add(rect(x0, 0, 180, 3.8, STEEL, INK, 0.8))
    svg.add(rect(x0, 0.6, 180, 0.8, STEEL_LIGHT))


def draw_status_bar(svg, i, x0):
    svg.add(rect(x0, 0, 180, 8, PANEL))
    svg.add(rect(x0, 0, 180, 1, PANEL_LIGHT))
    svg.add(rect(x0, 7, 180, 1, INK))


def draw_phone_icon(svg, i, x0):
    items = [rect(x0 + 1, -4, 34, 49.5, SEA, INK, SW_BIG, rx=5),
             rect(x0 + 2, -3, 1, 44, "#6aa0e8", rx=0.5),
             rect(x0 + 3.5, 2.5, 29, 36, PAPER, INK, 0.8, rx=2),
             rect(x0 + 3.9, 2.9, 28.2, 3.6, PANEL, rx=1.6),
             rect(x0 + 4.5, 4.1, 4, 1.2, SUN, rx=0.5),
             rect(x0 + 27.5, 4.0, 3.4, 1.4, LEAF_LIGHT, rx=0.4),
             rect(x0 + 4.5, 11.5, 24, 10, WHITE, None, rx=2),
             line(x0 + 5.5, 23.2, x0 + 27, 23.2, CREAM_DARK, 0.6)]
    cols = [SKY, WOOD_LIGHT, LEAF, SEA, GRILL_RED, STEEL]
    for n in range(6):
        cx = x0 + 8 + (n % 3) * 10
        cy = 27 + (n // 3) * 6.5
        items.append(rect(cx - 2.5, cy - 2.2, 5, 4.6, cols[n], INK, 0.5, rx=1.2))
    items += [rect(x0 + 13.5, 40.2, 9, 2.6, SEA_DARK, INK, 0.6, rx=1.3)]
    svg.add(group(items))


# ---------------------------------------------------------------- the list

def register_counter():
    G = "Counter"
    food_list = ", ".join("%d %s" % (k, n) for k, n in enumerate(FOOD_NAMES))
    sprite("sprInGameGUIBoxRack", 1, 180, 48, 90, 48,
           "the counter at (W/2, H): wooden front behind the nine boxes (bottom 39 units) and the counter "
           "top on which board, bottles and grills stand (y = H - 39 to H - 48); 180 wide for both view widths",
           draw_rack, G)
    sprite("sprInGameGUIBox", 9, 18, 39, 0, 39,
           "food box k at (W/2 - 77 + 17 k, H), frame = food kind (%s): crate with a rim in the food's colour, "
           "a window for the food icon (drawn 37 above) and a dark plate where `drawFoodCount` writes the stock "
           "at (x + 9, y - 13); boxes overlap by one unit so they share an outline" % food_list,
           draw_box, G)
    sprite("sprInGameGUIBoxIcon", 10, 18, 17, 0, 0,
           "the icon of box k at (box x, H - 37), top left at that point so it sits in the box window; "
           "frames 0-8 the foods (large), frame 9 a padlock for a box whose city is not licensed",
           draw_box_icon, G)
    sprite("sprInGameGUIBoard", 1, 20, 10, 0, 10,
           "cutting board at (2, H - 39), bottom left; the skewer lying on it stands at (12, H - 39)",
           draw_board, G)
    sprite("sprInGameGUIGrillUnlocked", 4, 22, 18, 22, 18,
           "grill i at (W - 68 + 22 i, H - 39), origin at its bottom right, so the skewer on it (x - 11, "
           "half the width) stands in the middle; frame i: glowing coals under the grate, plate with number i + 1",
           draw_grill_unlocked, G)
    sprite("sprInGameGUIGrillLocked", 4, 22, 18, 22, 18,
           "a grill not yet bought, same place and size: steel shutter with a padlock, plate with number i + 1 "
           "greyed", draw_grill_locked, G)
    sprite("sprInGameGUISauce", 4, 10, 24, 0, 24,
           "sauce bottle i at (23 + 12 i, H - 39), bottom left (4 higher while picked up): 0 chilli, red, tall "
           "and slim with a pointed green cap; 1 teriyaki, brown, round belly and long neck with a black cap; "
           "2 mustard, yellow, squeeze bottle with a red cone nozzle; 3 herb, green, square jar with a wide "
           "steel lid", draw_sauce_bottle, G)
    sprite("sprInGameGUISauceOutline", 4, 12, 26, 1, 25,
           "one unit of ink around bottle i (frame = bottle), drawn beneath the bottle at the bottle's position",
           draw_sauce_outline, G)
    sprite("sprInGameGUISauceShelf", 1, 50, 40, 0, 40,
           "the bottles' caddy at (22, H - 28): a tray under the bottles and a post at each end; its art lies "
           "11 to 30 units above the origin (the bottles stand 11 above it), the lower 11 units are empty, so it "
           "never covers the box icons; reads right drawn before or after the bottles", draw_sauce_shelf, G)
    sprite("sprInGameGUITrashCan", 2, 20, 34, 0, 16,
           "trash can at (25, H - 77): can from 16 below to 5 above the origin; frame 0 closed, frame 1 open "
           "with the lid swung up and scraps inside", draw_trash_can, G)
    sprite("sprInGameGUIPacking", 2, 18, 20, 17, 6,
           "packing box at (W - 93, H - 77); the box is centred 8 left of the origin (the packed skewer's foot "
           "is at x - 8), from 6 above to 14 below it; frame 0 the open takeaway box, flaps up; frame 1 its lid: "
           "the same box closed with a sticker, drawn over frame 0 to close it", draw_packing, G)
    sprite("sprInGameGUIPackingRefused", 1, 18, 20, 17, 6,
           "a red cross over the packing box, the same frame and origin as `sprInGameGUIPacking`, drawn at the "
           "box's position for half a second when the box turns a skewer away (raw, not ordered, or the box "
           "still packing)", draw_packing_refused, G)
    sprite("sprInGameGUIUnderOutline", 1, 180, 54, 90, 54,
           "at (W/2, H), the dark contour along the counter's back edge (48 units above the bottom) with a "
           "soft shadow just above it; the rest of the frame is empty, so it is safe above or below the "
           "counter pieces",
           draw_under_outline, G)

    G = "Skewer"
    sprite("sprInGameSkewerStickBack", 1, 5, 40, 2.5, 38,
           "the stick's ink outline, drawn first; origin at the foot of the stick, tip 35 units above",
           draw_stick_back, G)
    sprite("sprInGameSkewerStick", 1, 5, 40, 2.5, 38,
           "the bare wooden stick with a darker grip at the foot, drawn over the food backs; origin at the foot",
           draw_stick, G)
    sprite("sprInGameSkewerFoodBack", 9, 16, 14, 8, 7,
           "the far side of food k (its silhouette shifted up and right in a deeper tone), drawn behind the "
           "stick; origin at the piece's centre (9 + 6 i above the foot for position i)", draw_food_back, G)
    sprite("sprInGameSkewerFood", 10, 16, 14, 8, 7,
           "food k threaded on the stick (%s), centred on its origin; frame 9 a padlock, the same as "
           "`sprInGameGUIBoxIcon` frame 9 but small" % food_list, draw_food_front, G)
    sprite("sprInGameSkewerFoodMultiply", 9, 16, 14, 8, 7,
           "white tint mask of food k (front and far side together), blended with the cooking colour; it stops "
           "half an outline inside the silhouette so the ink edges stay dark, is faint (25 %%) above 1 unit "
           "over the piece's centre, where the piece above overlaps and the upper side catches the light, "
           "and leaves out the shine",
           draw_food_mask, G)
    sprite("sprInGameSkewerSauceBack", 4, 16, 32, 8, 16,
           "the part of sauce s behind the stick, centred 18 above the foot, showing beside the pieces: 0 red "
           "drops hanging on the far side, 1 teriyaki glaze running down the far side, 2 the turns of the "
           "mustard zigzag, 3 fallen herb leaves",
           draw_sauce_back, G)
    sprite("sprInGameSkewerSauce", 4, 16, 32, 8, 16,
           "sauce s over the foods, centred 18 above the foot, thin ink-edged marks kept to the seams and "
           "edges of the pieces so the foods stay readable, in shapes that differ without colour: 0 chilli, "
           "round red drops on the edges; 1 teriyaki, a straight brown bar across every seam; 2 mustard, a "
           "thin yellow zigzag, one stroke per piece; 3 herb, tilted green leaves on the seams", draw_sauce_front, G)
    sprite("sprInGameSkewerGaugeBase", 1, 18, 8, 1, 2,
           "grill gauge, origin at the inner track's top left (x - 8, y - 44 from the foot): 16 x 4 dark track "
           "in an ink frame with the acceptable (above 8 to 14) and good (above 9 to 13) bands in dim amber; "
           "the best zone (above 10 to 12, exactly 2 units) bright yellow in an ink edge, standing out of "
           "the frame above and below the track so it still shows under a full bar", draw_gauge_base, G)
    sprite("sprInGameSkewerGaugeGreen", 1, 1, 4, 0, 0,
           "1 x 4 green bar at the same point, stretched horizontally by `gaugeCount` (0 to 16 fills the track)",
           draw_gauge_green, G)

    G = "Order list, bars and phone icon"
    sprite("sprInGameGUIList", 1, 18, 44, 0, 0,
           "order card at (4 + 19 i, y), top left: paper ticket with a steel clip and a torn bottom edge; its "
           "skewer's foot goes at (x + 9, y + 38)", draw_list_card, G)
    sprite("sprInGameGUIListOutline", 1, 22, 48, 1, 1,
           "ink edge one unit around the card plus a soft shadow, drawn beneath it at the card's position",
           draw_list_outline, G)
    sprite("sprInGameGUITopBar", 1, 180, 6, 90, 0,
           "the steel ticket rail at (W/2, 8), top centre, 180 wide; the cards hang in front of it",
           draw_top_bar, G)
    sprite("sprInGameGUIStatusBar", 1, 180, 8, 0, 0,
           "the dark strip along the top (0 to 8), plain so that drawing it at (0, 0) and again at "
           "(W - 90, 0) shows one bar; white text goes on it", draw_status_bar, G)
    sprite("sprInGameGUIPhone", 1, 36, 46, 36, 0,
           "the phone icon at (W, 8), top right, reaching 46 below: blue phone whose light screen has a white "
           "clock field where the clock is written in black at (130, y + 13) (x 6 to 28 of the sprite in a "
           "160-wide view), six app dots below", draw_phone_icon, G)
