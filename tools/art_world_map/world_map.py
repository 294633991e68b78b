"""The world map: land, sea, roads and the cities' places."""

import math
import random

from art_common import CREAM, GRILL_RED, INK, PAPER, SEA, SUN, WHITE, WOOD, WOOD_DARK, f
from .svg import GRASS, ICE, PINE, SEA_DEEP, SEA_LIGHT, darker, lighter
from .cities import CITY_POS, ROADS
from .geometry import dist_to_poly, offset_poly, point_in_poly, poly_d, sample_closed, smooth_closed_d
from .registry import sprite


# The world map

MAP_W, MAP_H = 180, 320
MAP_CX, MAP_CY = 90, 160

COAST = [
    (98, 92), (114, 90), (131, 96), (146, 106), (153, 121), (149, 136), (160, 146), (171, 162),
    (169, 182), (174, 200), (171, 218), (162, 233), (149, 243), (135, 240), (124, 231), (110, 229),
    (97, 226), (88, 228), (82, 236), (72, 238), (63, 232), (52, 223), (45, 211), (40, 199),
    (30, 190), (17, 178), (11, 163), (14, 148), (23, 137), (36, 130), (50, 126), (62, 118),
    (74, 106), (86, 96),
]


def city_abs(i):
    return (MAP_CX + CITY_POS[i][0], MAP_CY + CITY_POS[i][1])


def road_abs(a, b):
    cx, cy = ROADS[(a, b)]
    return city_abs(a), (MAP_CX + cx, MAP_CY + cy), city_abs(b)


def bezier(p0, c, p1, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * t * u * c[0] + t * t * p1[0], u * u * p0[1] + 2 * t * u * c[1] + t * t * p1[1])


def road_samples():
    out = []
    for (a, b) in ROADS:
        p0, c, p1 = road_abs(a, b)
        out += [bezier(p0, c, p1, k / 40) for k in range(41)]
    return out


def wave(svg, x, y, w, col, sw=0.7):
    svg.path("M%s %sq%s %s %s 0q%s %s %s 0" % (f(x - w), f(y), f(w / 2), f(-w / 2.4), f(w), f(w / 2),
                                               f(w / 2.4), f(w)),
             fill="none", stroke=col, stroke_width=sw, stroke_linecap="round")


def tree_round(svg, x, y, s, col="#4f9a3c"):
    svg.ellipse(x, y + 2.2 * s, 2.2 * s, 0.7 * s, fill=INK, opacity=0.18)
    svg.rect(x - 0.45 * s, y + 0.4 * s, 0.9 * s, 1.8 * s, fill=WOOD_DARK)
    svg.circle(x, y - 0.6 * s, 2.1 * s, fill=col, stroke=INK, stroke_width=0.5)
    svg.circle(x - 0.7 * s, y - 1.3 * s, 0.7 * s, fill=lighter(col, 0.3))


def tree_pine(svg, x, y, s, col=PINE, snow=False):
    svg.ellipse(x, y + 2.4 * s, 2 * s, 0.6 * s, fill=INK, opacity=0.18)
    svg.rect(x - 0.4 * s, y + 1.2 * s, 0.8 * s, 1.2 * s, fill=WOOD_DARK)
    svg.polygon([(x, y - 3.6 * s), (x + 1.7 * s, y - 0.9 * s), (x + 1.0 * s, y - 0.9 * s),
                 (x + 2.3 * s, y + 1.4 * s), (x - 2.3 * s, y + 1.4 * s), (x - 1.0 * s, y - 0.9 * s),
                 (x - 1.7 * s, y - 0.9 * s)], fill=col, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    if snow:
        svg.polygon([(x, y - 3.6 * s), (x + 0.9 * s, y - 2.2 * s), (x - 0.9 * s, y - 2.2 * s)], fill=WHITE)


def tree_olive(svg, x, y, s):
    svg.ellipse(x, y + 2 * s, 2 * s, 0.6 * s, fill=INK, opacity=0.18)
    svg.rect(x - 0.4 * s, y, 0.8 * s, 2 * s, fill=WOOD_DARK)
    svg.ellipse(x, y - 0.6 * s, 2.3 * s, 1.6 * s, fill="#8aa24a", stroke=INK, stroke_width=0.5)
    svg.circle(x + 0.8 * s, y - 0.8 * s, 0.35 * s, fill="#4a5a2a")


def mountain(svg, x, y, w, h, snowy=True, col="#8ea3bd"):
    """A peak standing on (x, y), w wide and h high."""
    svg.polygon([(x - w / 2, y), (x, y - h), (x + w / 2, y)], fill=col, stroke=INK, stroke_width=0.6,
                stroke_linejoin="round")
    svg.polygon([(x, y - h), (x + w / 2, y), (x + w * 0.12, y)], fill=darker(col, 0.18))
    if snowy:
        k = 0.38
        svg.polygon([(x, y - h), (x + w / 2 * k, y - h * (1 - k)), (x + w * 0.06, y - h * (1 - k) + h * 0.08),
                     (x - w * 0.08, y - h * (1 - k) - h * 0.02), (x - w / 2 * k, y - h * (1 - k))],
                    fill=WHITE, stroke=INK, stroke_width=0.4, stroke_linejoin="round")
    svg.polygon([(x - w / 2, y), (x, y - h), (x + w / 2, y)], fill="none", stroke=INK, stroke_width=0.6,
                stroke_linejoin="round")


def rock(svg, x, y, s):
    svg.path("M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (f(x - 2 * s), f(y), f(x - 1.4 * s), f(y - 1.6 * s),
                                                  f(x + 0.2 * s), f(y - 2.2 * s), f(x + 1.8 * s), f(y - 1),
                                                  f(x + 2 * s), f(y)),
             fill="#b7b0a0", stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    svg.line(x - 1.1 * s, y - 1.2 * s, x + 0.1 * s, y - 1.7 * s, stroke="#e0dacb", stroke_width=0.5)


def boat(svg, x, y, s=1.0, sail=PAPER):
    svg.path("M%s %sH%sL%s %sH%sZ" % (f(x - 4 * s), f(y), f(x + 4 * s), f(x + 2.8 * s), f(y + 1.8 * s),
                                      f(x - 2.8 * s)), fill=WOOD, stroke=INK, stroke_width=0.5,
             stroke_linejoin="round")
    svg.line(x, y, x, y - 5.5 * s, stroke=INK, stroke_width=0.5)
    svg.polygon([(x + 0.3 * s, y - 5.2 * s), (x + 3.6 * s, y - 0.8 * s), (x + 0.3 * s, y - 0.8 * s)],
                fill=sail, stroke=INK, stroke_width=0.45, stroke_linejoin="round")
    svg.polygon([(x - 0.3 * s, y - 4 * s), (x - 2.6 * s, y - 0.8 * s), (x - 0.3 * s, y - 0.8 * s)],
                fill=lighter(sail, 0.2), stroke=INK, stroke_width=0.45, stroke_linejoin="round")
    svg.path("M%s %sq%s %s %s 0" % (f(x - 5 * s), f(y + 2.4 * s), f(5 * s), f(1.2 * s), f(10 * s)),
             fill="none", stroke=WHITE, stroke_width=0.5, opacity=0.7)


def compass(svg, x, y, r):
    svg.circle(x, y, r, fill=SEA_DEEP, stroke=lighter(SEA, 0.45), stroke_width=0.6)
    svg.circle(x, y, r * 0.72, fill="none", stroke=lighter(SEA, 0.45), stroke_width=0.4)
    for a, long_ in ((0, True), (90, False), (180, True), (270, False)):
        ra = math.radians(a - 90)
        ln = r * (1.05 if long_ else 0.75)
        tip = (x + ln * math.cos(ra), y + ln * math.sin(ra))
        side1 = (x + r * 0.2 * math.cos(ra + math.pi / 2), y + r * 0.2 * math.sin(ra + math.pi / 2))
        side2 = (x - r * 0.2 * math.cos(ra + math.pi / 2), y - r * 0.2 * math.sin(ra + math.pi / 2))
        col = GRILL_RED if a == 0 else PAPER
        svg.polygon([tip, side1, (x, y), side2], fill=col, stroke=INK, stroke_width=0.4,
                    stroke_linejoin="round")
    svg.circle(x, y, 0.7, fill=SUN, stroke=INK, stroke_width=0.3)


def draw_world_map(svg, i):
    rnd = random.Random(1724)
    coast = sample_closed(COAST, 10)
    coast_d = poly_d(coast)
    roads = road_samples()
    cities = [city_abs(k) for k in range(9)]

    def nearest_city(x, y):
        return min(range(9), key=lambda k: math.hypot(cities[k][0] - x, cities[k][1] - y))

    def clear(x, y, r_city=14.5, r_road=4.0, r_coast=3.5):
        if not point_in_poly(x, y, coast) or dist_to_poly(x, y, coast) < r_coast:
            return False
        if any(math.hypot(cx - x, cy - y) < r_city for cx, cy in cities):
            return False
        return all(math.hypot(rx - x, ry - y) >= r_road for rx, ry in roads)

    # Land and the broad colour of each region; the sea drawn next trims whatever spills past the coast.
    svg.rect(0, 0, MAP_W, MAP_H, fill=GRASS)
    svg.path(smooth_closed_d([(0, 0), (180, 0), (180, 136), (150, 140), (128, 146), (112, 142),
                              (98, 134), (84, 128), (64, 129), (40, 134), (0, 132)]), fill=ICE)
    svg.path(smooth_closed_d([(56, 128), (84, 130), (100, 138), (100, 160), (76, 166), (58, 160),
                              (46, 146)]), fill="#74b257")
    svg.path(smooth_closed_d([(106, 190), (124, 186), (140, 196), (134, 222), (116, 230), (102, 218)]),
             fill="#cbd36a")
    svg.path(smooth_closed_d([(138, 196), (160, 190), (178, 204), (176, 240), (150, 246), (136, 224)]),
             fill="#6fbf52")
    svg.path(smooth_closed_d([(4, 146), (28, 142), (42, 156), (36, 178), (14, 184), (2, 168)]),
             fill="#9fcf72")

    # Sea with its shallows, foam and outline.
    sea = svg.linear([(0, SEA_LIGHT), (0.5, SEA), (1, SEA_DEEP)], 0, 0, 0, MAP_H)
    svg.path("M0 0H%sV%sH0Z " % (MAP_W, MAP_H) + coast_d, fill=sea, fill_rule="evenodd")
    shallow = offset_poly(coast, 5.5)
    svg.path(poly_d(shallow) + " " + coast_d, fill="#7fb6f0", fill_rule="evenodd", opacity=0.75)
    foam = offset_poly(coast, 1.3)
    svg.path(poly_d(foam) + " " + coast_d, fill="#e8f4ff", fill_rule="evenodd")
    svg.path(coast_d, fill="none", stroke="#3a6a3a", stroke_width=0.8, stroke_linejoin="round")

    # The sea: waves, boats, floes and a compass, kept off the coast.
    for k in range(70):
        x, y = rnd.uniform(4, MAP_W - 4), rnd.uniform(6, MAP_H - 6)
        if point_in_poly(x, y, shallow) or dist_to_poly(x, y, shallow) < 4:
            continue
        wave(svg, x, y, rnd.uniform(2.2, 3.4), lighter(SEA, 0.45), 0.6)
    for x, y in ((150, 80), (164, 68), (132, 72), (24, 104), (40, 90), (60, 82)):
        svg.path(smooth_closed_d([(x - 5, y), (x - 2, y - 2.6), (x + 4, y - 2), (x + 5.5, y + 0.6),
                                  (x + 1, y + 2.4), (x - 4, y + 2)]), fill=ICE, stroke=INK,
                 stroke_width=0.5)
    boat(svg, 64, 247, 1.1, PAPER)
    boat(svg, 158, 256, 0.9, "#f4b0a0")
    boat(svg, 20, 216, 0.9, CREAM)
    compass(svg, 24, 264, 8)

    # Hernovah's harbour: a jetty into the bay below the town, a boat moored at its end.
    svg.path("M73 224.5H77V233H83V236H73Z", fill=WOOD, stroke=INK, stroke_width=0.5, stroke_linejoin="round")
    for px in (74, 76, 79, 82):
        svg.line(px, 236, px, 237.6, stroke=WOOD_DARK, stroke_width=0.6)
    for py in (227, 230):
        svg.line(73.4, py, 76.6, py, stroke=WOOD_DARK, stroke_width=0.4)
    boat(svg, 87, 238.5, 0.75, "#f4b0a0")

    # A lake in the middle lands, between the roads to Monteverdio.
    lake = [(112, 176), (117, 174.5), (122, 177), (121.5, 182), (116, 184), (111.5, 181)]
    svg.path(smooth_closed_d(lake), fill=SEA_LIGHT, stroke=INK, stroke_width=0.55)
    svg.path("M113.5 178.5q2 -1 4 0", fill="none", stroke=WHITE, stroke_width=0.5, opacity=0.8)

    # Mountains of the snowy north.
    for x, y, w, h in ((100, 112, 14, 11), (112, 108, 16, 14), (125, 110, 14, 11), (136, 118, 11, 9),
                       (88, 114, 11, 8), (78, 118, 9, 6)):
        if clear(x, y - 2, r_city=10, r_road=3, r_coast=1):
            mountain(svg, x, y, w, h, True)

    # Scattered trees, fields and rocks, each region with its own kind.
    items = []
    for gy in range(96, 246, 5):
        for gx in range(8, 176, 5):
            x, y = gx + rnd.uniform(-2, 2), gy + rnd.uniform(-2, 2)
            if not clear(x, y):
                continue
            items.append((y, x, nearest_city(x, y), rnd.random()))
    items.sort()
    for y, x, k, r in items:
        if k == 6 or y < 128:
            if r < 0.55:
                tree_pine(svg, x, y, 0.9, "#3f7f62", snow=True)
        elif k == 3:
            if r < 0.8:
                tree_pine(svg, x, y, rnd.uniform(0.85, 1.05))
        elif k == 2:
            if r < 0.35:
                for j in range(3):
                    svg.line(x - 2, y - 1 + j * 1.2, x + 2, y - 1 + j * 1.2, stroke="#9a6ac0", stroke_width=0.7)
            elif r < 0.5:
                tree_round(svg, x, y, 0.8, "#5a9a48")
        elif k == 0:
            if r < 0.35:
                tree_round(svg, x, y, 0.9)
            elif r < 0.45:
                svg.rect(x - 2.2, y - 1.4, 4.4, 2.8, fill="#e2d27a", stroke=INK, stroke_width=0.4)
        elif k == 1:
            if r < 0.3:
                svg.rect(x - 2.2, y - 1.4, 4.4, 2.8, fill="#d9b44a", stroke=INK, stroke_width=0.4)
                svg.line(x - 1.6, y, x + 1.6, y, stroke="#b8902e", stroke_width=0.4)
            elif r < 0.5:
                tree_round(svg, x, y, 0.85, "#5a9a48")
        elif k == 5:
            if r < 0.35:
                rock(svg, x, y, 0.9)
            elif r < 0.5:
                tree_round(svg, x, y, 0.8)
        elif k == 7:
            if r < 0.4:
                tree_olive(svg, x, y, 0.85)
            elif r < 0.55:
                svg.circle(x, y, 0.9, fill=SUN, stroke=INK, stroke_width=0.35)
        elif k == 8:
            if r < 0.3:
                svg.rect(x - 2.3, y - 1.5, 4.6, 3, rx=0.6, fill="#4f9a3c", stroke="#2f6a2a", stroke_width=0.5)
            elif r < 0.6:
                tree_round(svg, x, y, 0.95, "#3f8a34")
        elif k == 4:
            if r < 0.3:
                tree_round(svg, x, y, 0.8)

    # Roads along the exact curves the truck drives.
    for (a, b) in ROADS:
        p0, c, p1 = road_abs(a, b)
        d = "M%s %sQ%s %s %s %s" % (f(p0[0]), f(p0[1]), f(c[0]), f(c[1]), f(p1[0]), f(p1[1]))
        svg.path(d, fill="none", stroke=INK, stroke_width=3.6, stroke_linecap="round")
    for (a, b) in ROADS:
        p0, c, p1 = road_abs(a, b)
        d = "M%s %sQ%s %s %s %s" % (f(p0[0]), f(p0[1]), f(c[0]), f(c[1]), f(p1[0]), f(p1[1]))
        svg.path(d, fill="none", stroke=CREAM, stroke_width=2.2, stroke_linecap="round")
        svg.path(d, fill="none", stroke="#d9bf86", stroke_width=0.5, stroke_dasharray="1.6 1.6")
    # A clearing under each town, so the markers sit on their own ground.
    for k in range(9):
        x, y = cities[k]
        svg.ellipse(x, y + 1, 9.5, 8.5, fill=INK, opacity=0.12)


sprite("sprMainWorldMap", "world_map", 1, MAP_W, MAP_H, (MAP_CX, MAP_CY),
       ["the continent: nine towns' grounds at their map positions, the eleven roads along their curves, "
        "snowy north, pine woods, lavender west, golden south, green shire, sea with boats and a compass"],
       "drawn at (c, m); wider and taller than any view so no edge shows")(draw_world_map)
