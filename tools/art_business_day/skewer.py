"""The skewer's stick, the four sauces on it and the grilling gauge."""

from art_common import INK, LEAF, PAPER, WOOD, f
from .svg import LEAF_DARK, LEAF_LIGHT, PANEL_DARK, circle, ellipse, group, line, path, pline, rect


STICK_TOP = 34  # tip height above the foot


def draw_stick_back(svg, i, x0):
    cx, fy = x0 + 2.5, 38
    svg.add(path("M%s %s V%s L%s %s L%s %s V%s Z" % (f(cx - 1.8), f(fy + 0.7), f(fy - STICK_TOP + 2.2), f(cx),
                                                  f(fy - STICK_TOP - 1.4), f(cx + 1.8), f(fy - STICK_TOP + 2.2),
                                                  f(fy + 0.7)), INK))


def draw_stick(svg, i, x0):
    cx, fy = x0 + 2.5, 38
    svg.add(path("M%s %s V%s L%s %s L%s %s V%s Z" % (f(cx - 0.85), f(fy - 0.2), f(fy - STICK_TOP + 2), f(cx),
                                                  f(fy - STICK_TOP - 0.3), f(cx + 0.85), f(fy - STICK_TOP + 2),
                                                  f(fy - 0.2)), "#e0b47a"))
    svg.add(line(cx - 0.35, fy - 1, cx - 0.35, fy - STICK_TOP + 2, "#f6d9a8", 0.5))
    # A darker grip at the foot, so the stick reads even when it is bare.
    svg.add(rect(cx - 0.85, fy - 4.2, 1.7, 4, WOOD))


SAUCE_COL = ["#c8281e", "#7a3f1d", "#f2c21b", "#4f9a3a"]
SAUCE_DEEP = ["#8e1710", "#4f2810", "#c4940c", "#2f6b22"]
SAUCE_NAMES = ["chilli (red)", "teriyaki (brown)", "mustard (yellow)", "herb (green)"]

# The sauce sprite is centred 18 units above the stick foot; foods sit at 9, 15, 21, 27 above it.
FOOD_CENTRES = [9, 15, 21, 27]


def sauce_y(h):
    """Sprite y (relative to the sauce origin) of a height h above the stick foot."""
    return 18 - h


# Where the pieces meet: each piece shows from 1.5 above its centre down to its bottom edge, so a
# mark on a seam or a piece's edge hides little of any food.
SEAMS = [h + 1.5 for h in FOOD_CENTRES[:3]]
SAUCE_LINE = 0.7        # the sauce's own colour
SAUCE_EDGE = 1.3        # with its dark outline
SAUCE_LIGHT = ["#ff8a7a", "#c98a5a", "#fff3a0", "#b8e68a"]


def sauce_stroke(pts, i, light=True):
    """A thin sauce line with a dark outline and, where there is room, a glint."""
    items = [pline(pts, INK, SAUCE_EDGE), pline(pts, SAUCE_COL[i], SAUCE_LINE)]
    return items


def drop(x, y, r, i):
    return [circle(x, y, r, SAUCE_COL[i], INK, 0.5), circle(x - r * 0.35, y - r * 0.35, r * 0.35, SAUCE_LIGHT[i])]


def leaf(x, y, a, i, length=2.0, width=0.85):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
         % (f(x - length), f(y), f(x - length * 0.4), f(y - width * 1.3), f(x + length * 0.4), f(y - width * 1.3),
            f(x + length), f(y), f(x + length * 0.4), f(y + width * 1.3), f(x - length * 0.4), f(y + width * 1.3),
            f(x - length), f(y)))
    rot = "rotate(%d %s %s)" % (a, f(x), f(y))
    return [path(d, SAUCE_COL[i], INK, 0.45, transform=rot),
            path("M%s %s H%s" % (f(x - length * 0.6), f(y), f(x + length * 0.6)), None, SAUCE_LIGHT[i], 0.5,
                 transform=rot)]


def draw_sauce_front(svg, i, x0):
    """Sauce over the foods: four shapes that tell the sauces apart without colour, kept thin and to
    the seams and edges of the pieces so every food stays recognisable under them."""
    cx, cy = x0 + 8, 16
    Y = lambda h: cy + sauce_y(h)
    items = []
    if i == 0:  # chilli: round red drops on the pieces' edges
        for n, h in enumerate(FOOD_CENTRES):
            side = -1 if n % 2 == 0 else 1
            # Half out over the edge, so a drop shows against the card even on a red food.
            items += drop(cx + side * 6.1, Y(h + 0.6), 1.2, i)
            items += drop(cx - side * 5.6, Y(h - 2.4), 0.9, i)
    elif i == 1:  # teriyaki: a straight glossy bar of glaze across every seam, out over both edges,
        # with sesame seeds, so it reads on dark foods too
        for n, h in enumerate([s + 0.6 for s in SEAMS] + [FOOD_CENTRES[-1] + 3.4]):
            items += sauce_stroke([(cx - 7, Y(h)), (cx + 7, Y(h))], i)
            for dx in ([-3.2] if n % 2 == 0 else [3.2]):
                items.append(ellipse(cx + dx, Y(h), 0.75, 0.45, PAPER, INK, 0.25))
    elif i == 2:  # mustard: a thin zigzag, one stroke across each piece
        pts = [(cx + (4 if n % 2 == 0 else -4), Y(h)) for n, h in enumerate([6.5] + [c + 4.5 for c in FOOD_CENTRES])]
        items += sauce_stroke(pts, i)
    else:  # herb: chopped leaves on the seams, tilted
        for n, h in enumerate(SEAMS + [FOOD_CENTRES[-1] + 2.6]):
            side = 1 if n % 2 == 0 else -1
            items += leaf(cx + side * 2.6, Y(h), 25 * side, i, 2.3, 0.95)
        items += leaf(cx - 4.4, Y(FOOD_CENTRES[0] - 1.2), -30, i, 1.6, 0.7)
    svg.add(group(items))


def draw_sauce_back(svg, i, x0):
    """The same sauce on the far side, where it shows beside the pieces."""
    cx, cy = x0 + 8, 16
    Y = lambda h: cy + sauce_y(h)
    items = []
    if i == 0:  # a drop hanging below the far side of every other piece
        for n, h in enumerate(FOOD_CENTRES):
            side = 1 if n % 2 == 0 else -1
            items.append(circle(cx + side * 5.8, Y(h - 3.4), 0.8, SAUCE_DEEP[i], INK, 0.45))
    elif i == 1:  # glaze running down the far side
        for h in SEAMS:
            items.append(pline([(cx + 5.4, Y(h + 0.6)), (cx + 6.4, Y(h - 1.4))], INK, SAUCE_EDGE))
            items.append(pline([(cx + 5.4, Y(h + 0.6)), (cx + 6.4, Y(h - 1.4))], SAUCE_DEEP[i], SAUCE_LINE))
    elif i == 2:  # the drizzle's turns behind the pieces
        for n, h in enumerate([c + 4.5 for c in FOOD_CENTRES]):
            side = -1 if n % 2 == 0 else 1
            pts = [(cx + side * 4.4, Y(h)), (cx + side * 6.2, Y(h - 0.6)), (cx + side * 5.6, Y(h - 2.2))]
            items.append(pline(pts, INK, SAUCE_EDGE))
            items.append(pline(pts, SAUCE_DEEP[i], SAUCE_LINE))
    else:  # a few leaves fallen on the far side
        for n, h in enumerate(FOOD_CENTRES[:3]):
            side = -1 if n % 2 == 0 else 1
            items.append(ellipse(cx + side * 6, Y(h - 1), 1.3, 0.6, SAUCE_DEEP[i], INK, 0.4,
                                 transform="rotate(%d %s %s)" % (40 * side, f(cx + side * 6), f(Y(h - 1)))))
    svg.add(group(items))


# The track's x of gauge value g (0 to 16), from the frame's left edge.
def gauge_x(x0, g):
    return x0 + 1 + g


GAUGE_OK = "#4a3f2a"     # above 8, up to 14: acceptable
GAUGE_GOOD = "#7a5f2c"   # above 9, up to 13: good
GAUGE_BEST = "#ffe45c"   # above 10, up to 12: the best point, bright enough to aim at
GAUGE_BEST_LIGHT = "#fff8c8"


def draw_gauge_base(svg, i, x0):
    svg.add(rect(x0 + 0.3, 1.1, 17.4, 5.8, INK, rx=1.6))
    svg.add(rect(x0 + 1, 2, 16, 4, PANEL_DARK))
    for lo, hi, colour in [(8, 14, GAUGE_OK), (9, 13, GAUGE_GOOD)]:
        svg.add(rect(gauge_x(x0, lo), 2, hi - lo, 4, colour))
    # The best zone covers exactly its range and stands out of the frame above and below the
    # track, so it still shows once the green bar has filled past it; ink edges keep it apart
    # from the good band.
    lo, hi = gauge_x(x0, 10), gauge_x(x0, 12)
    svg.add(rect(lo - 0.5, 0, hi - lo + 1, 8, INK, rx=0.5))
    svg.add(rect(lo, 0.4, hi - lo, 7.2, GAUGE_BEST))
    svg.add(rect(lo, 0.4, hi - lo, 0.7, GAUGE_BEST_LIGHT))


def draw_gauge_green(svg, i, x0):
    svg.add(rect(x0, 0, 1, 4, LEAF))
    svg.add(rect(x0, 0, 1, 1, LEAF_LIGHT))
    svg.add(rect(x0, 3.2, 1, 0.8, LEAF_DARK))
