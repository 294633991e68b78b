"""The cities' map markers and the truck on the map."""

from art_common import CREAM, EMBER, GRILL_RED, INK, PAPER, PINK, SEA, SKY, STEEL, SUN, WOOD_DARK, f
from .svg import GOLD, SKIN, darker, desat, lighter
from .cities import CITY_RING
from .geometry import rrect_d
from .emblems import emblem
from .registry import sprite


# Map markers and the truck

def city_badge(svg, k, cx, cy, r, enabled=True):
    """A round town badge: a ring in the town's colour around its emblem."""
    tone = (lambda c: c) if enabled else desat
    ring = tone(CITY_RING[k])
    svg.ellipse(cx, cy + r * 0.9, r * 0.75, r * 0.22, fill=INK, opacity=0.25)
    svg.circle(cx, cy, r, fill=ring, stroke=INK, stroke_width=1)
    svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(cx - r * 0.72), f(cy - r * 0.38), f(r * 0.8), f(r * 0.8),
                                            f(cx + r * 0.72), f(cy - r * 0.38)),
             fill="none", stroke=lighter(ring, 0.4), stroke_width=0.9, stroke_linecap="round")
    inner = r * 0.74
    svg.circle(cx, cy, inner, fill=tone(PAPER) if enabled else "#e6e3e8", stroke=darker(ring, 0.3),
               stroke_width=0.5)
    emblem(svg, k, cx, cy + 0.2, inner * 1.72, ow=0.55, tone=tone)


def padlock(svg, x, y, s=1.0):
    svg.path("M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (f(x - 1.5 * s), f(y), f(y - 1.3 * s), f(1.5 * s),
                                                 f(1.5 * s), f(x + 1.5 * s), f(y - 1.3 * s), f(y)),
             fill="none", stroke=INK, stroke_width=1.6 * s)
    svg.path("M%s %sV%sA%s %s 0 0 1 %s %sV%s" % (f(x - 1.5 * s), f(y), f(y - 1.3 * s), f(1.5 * s),
                                                 f(1.5 * s), f(x + 1.5 * s), f(y - 1.3 * s), f(y)),
             fill="none", stroke=STEEL, stroke_width=0.8 * s)
    svg.rect(x - 2.4 * s, y - 0.4 * s, 4.8 * s, 3.8 * s, rx=0.7 * s, fill=SUN, stroke=INK, stroke_width=0.6)
    svg.circle(x, y + 1.2 * s, 0.55 * s, fill=INK)


def draw_marker(enabled):
    def draw(svg, i):
        city_badge(svg, i, 12, 11.5, 9.4, enabled)
        if not enabled:
            padlock(svg, 18.6, 17.6, 1.0)
    return draw


CITY_SHOWS = ["Aisenfelde, timber-framed house", "Bradfield, brick works with a chimney",
              "St.Chauvalis, cathedral", "Chillwood, pines", "Hernovah, lighthouse by the sea",
              "Chalestone, stone keep", "Hygenstad, snowy peaks", "Monteverdio, sun over a terracotta house",
              "Richshire, gold-roofed manor on green hills"]

sprite("sprMainMapMarkersEnabled", "world_map", 9, 24, 24, (12, 12),
       ["badge of " + s for s in CITY_SHOWS],
       "drawn at the city's map position; the press area is the whole 24 x 24 frame")(draw_marker(True))
sprite("sprMainMapMarkersDisabled", "world_map", 9, 24, 24, (12, 12),
       ["washed-out badge of " + s + ", with a padlock" for s in CITY_SHOWS],
       "as the enabled set, for cities without a licence")(draw_marker(False))


def truck_side(svg, x, y, s, body=EMBER, trim=PAPER, driver=None, level=1, ow=0.7):
    """A food truck facing right, its wheels resting on y, x its middle; s scales a 20-unit design."""
    k = s / 20.0 * 1.0
    def P(px, py):
        return (x + px * k, y + py * k)
    o = ow
    svg.ellipse(x, y, 9.5 * k, 1.4 * k, fill=INK, opacity=0.25)
    # box body
    bx0, bx1, by0, by1 = -9.5, 3.5, -13, -2.5
    svg.path(rrect_d(P(bx0, by0)[0], P(bx0, by0)[1], (bx1 - bx0) * k, (by1 - by0) * k, 1.2 * k),
             fill=body, stroke=INK, stroke_width=o)
    # awning stripes over the serving hatch
    svg.rect(P(-8, -12)[0], P(-8, -12)[1], 9.5 * k, 2.2 * k, fill=trim)
    for j in range(4):
        svg.rect(P(-8 + j * 2.4, -12)[0], P(0, -12)[1], 1.2 * k, 2.2 * k, fill=GRILL_RED)
    svg.rect(P(-7.5, -9.2)[0], P(0, -9.2)[1], 8.5 * k, 3.6 * k, rx=0.5 * k, fill="#5b3a2a")
    svg.rect(P(-7.5, -6.4)[0], P(0, -6.4)[1], 8.5 * k, 0.9 * k, fill=CREAM)
    # cab
    cab = "M%s %sH%sL%s %sL%s %sV%sH%sZ" % (f(P(3.5, 0)[0]), f(P(0, -9.5)[1]), f(P(7.2, 0)[0]),
                                            f(P(9.8, 0)[0]), f(P(0, -6)[1]), f(P(10, 0)[0]), f(P(0, -4.5)[1]),
                                            f(P(0, -2.5)[1]), f(P(3.5, 0)[0]))
    svg.path(cab, fill=body, stroke=INK, stroke_width=o, stroke_linejoin="round")
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(P(4.6, 0)[0]), f(P(0, -8.6)[1]), f(P(6.9, 0)[0]), f(P(8.9, 0)[0]),
                                     f(P(0, -6)[1]), f(P(4.6, 0)[0])), fill=SKY, stroke=INK,
             stroke_width=o * 0.6, stroke_linejoin="round")
    if driver is not None:
        hx, hy = P(5.9, -6.6)
        svg.circle(hx, hy, 1.05 * k, fill=SKIN)
        if driver == 0:
            svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(hx - 1.15 * k), f(hy - 0.2 * k), f(1.15 * k),
                                                     f(1.15 * k), f(hx + 1.15 * k), f(hy - 0.2 * k)),
                     fill=SEA)
            svg.rect(hx, hy - 0.5 * k, 1.6 * k, 0.5 * k, fill=SEA)
        else:
            svg.path("M%s %sA%s %s 0 0 1 %s %sZ" % (f(hx - 1.2 * k), f(hy + 0.4 * k), f(1.2 * k),
                                                     f(1.2 * k), f(hx + 1.2 * k), f(hy - 0.1 * k)),
                     fill=WOOD_DARK)
            svg.circle(hx - 1.3 * k, hy + 0.2 * k, 0.7 * k, fill=WOOD_DARK)
            svg.circle(hx - 0.9 * k, hy - 0.9 * k, 0.5 * k, fill=PINK)
    svg.rect(P(9, -4.2)[0], P(0, -4.2)[1], 1.2 * k, 0.9 * k, fill=SUN)
    svg.rect(P(-10.2, -3.6)[0], P(0, -3.6)[1], 21 * k, 1.4 * k, rx=0.7 * k, fill=STEEL, stroke=INK,
             stroke_width=o * 0.7)
    if level >= 3:
        svg.polygon([P(-6, -13), P(-4.6, -15.2), P(-3.2, -13)], fill=SUN, stroke=INK, stroke_width=o * 0.6)
    if level >= 4:
        svg.path("M%s %sH%s" % (f(P(-9, 0)[0]), f(P(0, -10.3)[1]), f(P(3, 0)[0])), stroke=GOLD,
                 stroke_width=0.8 * k)
    for wx in (-5.5, 5.8):
        cx, cy = P(wx, -1.9)
        svg.circle(cx, cy, 2.4 * k, fill=INK)
        svg.circle(cx, cy, 1.1 * k, fill=STEEL)


def draw_player(svg, i):
    # a pennant on the roof repeats the driver's colour, so the two frames differ at a glance
    col = SEA if i == 0 else PINK
    svg.line(2.2, 2.8, 2.2, 0.4, stroke=INK, stroke_width=0.5)
    svg.polygon([(2.4, 0.3), (5.6, 1.1), (2.4, 1.9)], fill=col, stroke=INK, stroke_width=0.35,
                stroke_linejoin="round")
    truck_side(svg, 8, 12.4, 15.5, EMBER, driver=i, ow=0.6)


sprite("sprMainPlayer", "world_map", 2, 16, 13, (8, 12),
       ["the food truck, facing right, a driver in a blue cap at the wheel and a blue pennant on the roof",
        "the same truck, a driver with a bun and a pink bow at the wheel and a pink pennant"],
       "the origin is where the wheels touch the road: the truck stands on the city point")(draw_player)
