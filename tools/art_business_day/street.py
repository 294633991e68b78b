"""The street's geometry on the 2:1 diagonal and the background scene behind the truck."""

from art_common import INK, SKY, WHITE, WOOD_DARK, f
from .svg import GLASS, SKY_LIGHT, STONE_LIGHT, ellipse, group, path, pline, poly, rect, tr


# Scenery sprites are 180 wide, centred on W/2, so a 160-wide view shows x = 10 to 170 of them.
# Below, x is measured in a 160-wide view (sprite x = x + 10) and u is the height above the
# view's bottom edge. Ground lines run on the 2:1 diagonal: u = U0 - 0.5 (x - 80).

def ground_u(u_at_centre, x):
    return u_at_centre - 0.5 * (x - 80)


KERB_U = 58      # the fence's foot
LANE0_U = 69     # walkers entering top left
LANE1_U = 81     # walkers entering bottom right
QUEUE_U = 93     # the queue in front of the window
TRUCK_U = 103    # foot of the truck's serving side
HOUSES_U = 150   # foot of the houses across the square


class Frame:
    """Maps (x, u) to sheet coordinates for one scenery frame."""

    def __init__(self, x0, bottom_y, u_bottom=0):
        self.x0, self.bottom_y, self.u_bottom = x0, bottom_y, u_bottom

    def p(self, x, u):
        return (self.x0 + x + 10, self.bottom_y - (u - self.u_bottom))

    def pts(self, xus):
        return [self.p(x, u) for x, u in xus]

    def side(self, base, x1, x2, h1, h2):
        """A face on the diagonal: x from x1 to x2, h1 to h2 above the line base (u at x = 80)."""
        return self.pts([(x1, ground_u(base, x1) + h1), (x2, ground_u(base, x2) + h1),
                         (x2, ground_u(base, x2) + h2), (x1, ground_u(base, x1) + h2)])


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# ---------------------------------------------------------------- street background

HOUSE_COLOURS = [("#f2c9a0", "#d9a878"), ("#c9dfe8", "#a3c1cf"), ("#f5e0a0", "#dcc078"), ("#e8b8b0", "#cf958c"),
                 ("#d8e4c0", "#b5c698"), ("#f0d8c8", "#d4b6a2")]


def draw_background(svg, i, x0):
    fr = Frame(x0, 320)
    sky = svg.linear([(0, "#7cc6ee", 1), (0.55, SKY, 1), (1, SKY_LIGHT, 1)])
    svg.add(rect(x0, 0, 180, 320, sky))
    # Soft clouds.
    for cx, cy, s in [(40, 40, 1.0), (140, 78, 0.8), (95, 20, 0.6)]:
        svg.add(group([ellipse(0, 0, 14, 5, WHITE, opacity=0.85), ellipse(-8, 2, 9, 4, WHITE, opacity=0.85),
                       ellipse(9, 1.5, 10, 4.5, WHITE, opacity=0.85)], transform=tr(x0 + cx, cy, s)))
    # Far hills, then the houses across the square.
    svg.add(path("M%s 150 C%s 120 %s 110 %s 128 C%s 110 %s 104 %s 118 V320 H%s Z"
                 % (f(x0), f(x0 + 40), f(x0 + 70), f(x0 + 100), f(x0 + 130), f(x0 + 160), f(x0 + 180), f(x0)),
                 "#a8d49a"))
    houses = [(-14, 18, 92), (4, 30, 70), (34, 24, 86), (58, 30, 64), (88, 22, 80), (110, 30, 60), (140, 26, 74),
              (166, 30, 58)]
    for n, (xa, wdt, h) in enumerate(houses):
        xb = xa + wdt
        wall, shade = HOUSE_COLOURS[n % len(HOUSE_COLOURS)]
        top = h
        svg.add(poly(fr.side(HOUSES_U, xa, xb, 0, top), wall, INK, 0.8))
        # Roof: a band going back along the diagonal (x + 1, u + 0.5).
        ra = (xa, ground_u(HOUSES_U, xa) + top)
        rb = (xb, ground_u(HOUSES_U, xb) + top)
        roof = [ra, rb, (rb[0] + 12, rb[1] + 6 + 9), (ra[0] + 12, ra[1] + 6 + 9)]
        rc = ["#b5523b", "#6d7f9c", "#a0643c", "#7a4b8c"][n % 4]
        svg.add(poly(fr.pts(roof), rc, INK, 0.8))
        svg.add(pline(fr.pts([(ra[0] + 1, ra[1] + 1.5), (rb[0] - 1, rb[1] + 1.5)]), mix(rc, WHITE, 0.3), 0.6))
        # Windows in rows.
        for row in range(1, 4):
            hy = 10 + row * 20
            if hy + 10 > top:
                continue
            for wx in range(int(xa) + 4, int(xb) - 5, 9):
                svg.add(poly(fr.side(HOUSES_U, wx, wx + 5, hy, hy + 8), GLASS, INK, 0.6))
                svg.add(poly(fr.side(HOUSES_U, wx, wx + 5, hy - 1, hy), shade))
        # A door on the wider houses.
        if wdt >= 26:
            dx = xa + wdt * 0.5 - 3
            svg.add(poly(fr.side(HOUSES_U, dx, dx + 6, 0, 12), WOOD_DARK, INK, 0.6))
    # The square: paving up to the houses.
    ground = fr.pts([(-10, ground_u(HOUSES_U, -10)), (170, ground_u(HOUSES_U, 170)), (170, 0), (-10, 0)])
    svg.add(poly(ground, "#d9cdb5"))
    svg.add(pline(fr.pts([(-10, ground_u(HOUSES_U, -10)), (170, ground_u(HOUSES_U, 170))]), INK, 0.8))
    svg.add(poly(fr.pts([(-10, ground_u(HOUSES_U, -10)), (170, ground_u(HOUSES_U, 170)),
                         (170, ground_u(HOUSES_U - 5, 170)), (-10, ground_u(HOUSES_U - 5, -10))]), "#c4b69c"))
    # Paving joints on both diagonals.
    band_joints(svg, fr, KERB_U, HOUSES_U - 5, 9, 14, "#c9bb9f")
    # The walking path between the queue and the kerb: darker cobbles.
    svg.add(poly(fr.pts([(-10, ground_u(QUEUE_U - 6, -10)), (170, ground_u(QUEUE_U - 6, 170)),
                         (170, ground_u(KERB_U + 2, 170)), (-10, ground_u(KERB_U + 2, -10))]), "#c2b197"))
    band_joints(svg, fr, KERB_U + 2, QUEUE_U - 6, 5.5, 8, "#ae9d83")
    # Kerb stones and the pavement in front of them.
    svg.add(poly(fr.pts([(-10, ground_u(KERB_U + 2, -10)), (170, ground_u(KERB_U + 2, 170)),
                         (170, ground_u(KERB_U - 1, 170)), (-10, ground_u(KERB_U - 1, -10))]), STONE_LIGHT, INK, 0.6))
    svg.add(poly(fr.pts([(-10, ground_u(KERB_U - 1, -10)), (170, ground_u(KERB_U - 1, 170)), (170, 0), (-10, 0)]),
                 "#cbbfa8"))
    band_joints(svg, fr, -60, KERB_U - 1, 7, 12, "#b9ac93")


def band_joints(svg, fr, a_lo, a_hi, step_a, step_b, colour):
    """Joint lines of paving between two diagonal ground lines (u at x = 80 of a_lo and a_hi)."""
    k = a_lo + step_a
    while k < a_hi:
        svg.add(pline(fr.pts([(-10, ground_u(k, -10)), (170, ground_u(k, 170))]), colour, 0.5))
        k += step_a
    # Lines along (x + 1, u + 0.5): u = c + 0.5 x, cut at both ground lines.
    c = -200.0
    while c < 260:
        x1 = a_lo + 40 - c
        x2 = a_hi + 40 - c
        if x2 > -40 and x1 < 200:
            svg.add(pline(fr.pts([(x1, c + 0.5 * x1), (x2, c + 0.5 * x2)]), colour, 0.4))
        c += step_b
