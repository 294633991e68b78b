"""The two lamp posts and the night light of each city."""

import math
import random

from art_common import INK, PINK, SUN, WHITE, f
from .svg import (
    PANEL, PANEL_LIGHT, SKY_LIGHT, WARM_LIGHT, circle, ellipse, group, line, path, pline, poly, rect,
)
from .street import HOUSES_U, Frame, ground_u
from .truck import tu


LEFT_POST = (4, 134, 194)     # x, foot u, top u: behind the truck, at its far end
RIGHT_POST = (151, 80, 152)   # in front of the truck's back end
LEFT_LAMP = (13, 180)
RIGHT_LAMP = (142, 138)
LEFT_STRING = [(13, 190), (36, 183), (60, 186), (78, 194)]
RIGHT_STRING = [(150, 150), (138, 139), (126, 135), (114, 136)]


def bezier(pts, n):
    """Points along a cubic through four control points."""
    out = []
    for k in range(n + 1):
        t = k / n
        a = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3]
        out.append((sum(a[i] * pts[i][0] for i in range(4)), sum(a[i] * pts[i][1] for i in range(4))))
    return out


def lamp_post(svg, fr, post, lamp, arm_dir):
    x, foot, top = post
    lx, lu = lamp
    items = [poly(fr.pts([(x - 3, foot + 1.5), (x + 3, foot - 1.5), (x + 3, foot + 3.5), (x - 3, foot + 6.5)]),
                  PANEL, INK, 0.8)]
    a, b = fr.p(x, foot + 3), fr.p(x, top)
    items += [line(a[0], a[1], b[0], b[1], INK, 2.8), line(a[0], a[1], b[0], b[1], PANEL_LIGHT, 1.2)]
    c = fr.p(x, top)
    items.append(circle(c[0], c[1], 1.8, PANEL, INK, 0.7))
    # Curled arm holding the lantern.
    arm_u = lu + 8
    s, e = fr.p(x, arm_u), fr.p(lx, arm_u)
    items.append(path("M%s %s C%s %s %s %s %s %s" % (f(s[0]), f(s[1]), f(s[0] + (e[0] - s[0]) * 0.4), f(s[1] - 3),
                                                    f(e[0] - (e[0] - s[0]) * 0.2), f(e[1] - 3), f(e[0]), f(e[1])),
                      None, INK, 1.6))
    items.append(path("M%s %s c%s 3 %s 5 %s 5" % (f(s[0]), f(s[1] + 2.5), f(1.5 * arm_dir), f(3 * arm_dir),
                                                 f(4.5 * arm_dir)), None, INK, 1.0))
    g = fr.p(lx, lu)
    gx, gy = g
    items += [line(e[0], e[1], gx, gy - 6, INK, 0.8),
              poly([(gx - 3.4, gy - 4.2), (gx + 3.4, gy - 4.2), (gx, gy - 7)], PANEL, INK, 0.7),
              rect(gx - 3, gy - 4.4, 6, 8, WARM_LIGHT, INK, 0.8, rx=0.6),
              rect(gx - 1.6, gy - 3.2, 3.2, 5.6, SUN),
              line(gx, gy - 4.2, gx, gy + 3.4, INK, 0.6),
              rect(gx - 3.6, gy + 3.2, 7.2, 1.6, PANEL, INK, 0.6, rx=0.6)]
    svg.add(group(items))


def light_string(svg, fr, ctrl, n, colours):
    pts = [fr.p(x, u) for x, u in bezier(ctrl, 24)]
    svg.add(pline(pts, INK, 0.6))
    bulbs = bezier(ctrl, n)
    for k, (x, u) in enumerate(bulbs[1:-1]):
        c = fr.p(x, u - 1.4)
        svg.add(circle(c[0], c[1], 1.1, colours[k % len(colours)], INK, 0.4))


def draw_lantern_left(svg, i, x0):
    fr = Frame(x0, 142, 78)
    light_string(svg, fr, LEFT_STRING, 8, [WARM_LIGHT, PINK, SUN, SKY_LIGHT])
    lamp_post(svg, fr, LEFT_POST, LEFT_LAMP, 1)


def draw_lantern_right(svg, i, x0):
    fr = Frame(x0, 142, 78)
    lamp_post(svg, fr, RIGHT_POST, RIGHT_LAMP, -1)
    light_string(svg, fr, RIGHT_STRING, 7, [SUN, WARM_LIGHT, PINK])


# Per city: lamp colour, and what else glows at night.
LIGHT_STYLES = [
    dict(lamp="#ffd27a", extra="windows", note="amber lamps, warm windows in the timber houses"),
    dict(lamp="#ffad5c", extra="gas", note="orange gas-lamp light, a lit mill window"),
    dict(lamp="#ffd99a", extra="rose", note="warm lamps and a glowing rose window of the cathedral"),
    dict(lamp="#ffc870", extra="fire", note="a campfire glow on the left and fireflies between the pines"),
    dict(lamp="#d9ecff", extra="beam", note="cool white harbour lamps and a lighthouse beam"),
    dict(lamp="#fff0b0", extra="moon", note="pale lamps under a full moon"),
    dict(lamp="#e6f4ff", extra="aurora", note="cold white lamps and green northern lights"),
    dict(lamp="#ffb870", extra="festoon", note="orange festoons of bulbs over the square and stars"),
    dict(lamp="#f6e49a", extra="fireflies", note="golden lanterns, candles in the windows and fireflies"),
]


def glow(svg, cx, cy, r, colour, a=0.9, sy=1.0):
    g = svg.radial(cx, cy, r, [(0, colour, a), (0.35, colour, a * 0.7), (1, colour, 0)])
    return ellipse(cx, cy, r, r * sy, g) if sy == 1.0 else \
        group([ellipse(cx, cy, r, r, g)], transform="translate(%s %s) scale(1 %s) translate(%s %s)"
              % (f(cx), f(cy), f(sy), f(-cx), f(-cy)))


def draw_lighting(svg, city, x0):
    fr = Frame(x0, 240, 0)
    st = LIGHT_STYLES[city]
    lamp = st["lamp"]
    # Lanterns: a bright core and a wide pool, plus the pool on the ground below them.
    for (lx, lu), (px, pu, _) in ((LEFT_LAMP, LEFT_POST), (RIGHT_LAMP, RIGHT_POST)):
        c = fr.p(lx, lu)
        svg.add(glow(svg, c[0], c[1], 30, lamp, 0.75))
        svg.add(glow(svg, c[0], c[1], 8, WHITE, 0.9))
        g = fr.p(px + 4, pu - 4)
        svg.add(glow(svg, g[0], g[1], 26, lamp, 0.55, 0.5))
    # The serving window and the light it throws on the queue.
    w = fr.p(83, tu(83) + 24)
    svg.add(glow(svg, w[0], w[1], 40, WARM_LIGHT, 0.8, 0.7))
    q = fr.p(70, tu(70) - 6)
    svg.add(glow(svg, q[0], q[1], 36, WARM_LIGHT, 0.5, 0.45))
    # Bulbs on the two strings.
    for ctrl, n in ((LEFT_STRING, 8), (RIGHT_STRING, 7)):
        for x, u in bezier(ctrl, n)[1:-1]:
            c = fr.p(x, u - 1.4)
            svg.add(glow(svg, c[0], c[1], 5, lamp, 0.8))
    ex = st["extra"]
    rnd = random.Random(city * 97 + 5)
    if ex in ("windows", "gas", "fireflies"):
        spots = [(10, 40), (40, 52), (64, 44), (94, 30), (118, 40), (146, 32), (26, 70)]
        for k, (hx, hh) in enumerate(spots):
            if ex == "gas" and k % 3:
                continue
            c = fr.p(hx, ground_u(HOUSES_U, hx) + hh)
            svg.add(glow(svg, c[0], c[1], 7 if ex != "gas" else 12, "#ffcf7a", 0.8))
            svg.add(rect(c[0] - 2.5, c[1] - 4, 5, 8, "#ffe2a0", opacity=0.9))
    if ex == "rose":
        c = fr.p(126, 214)
        svg.add(glow(svg, c[0], c[1], 22, "#e08ad0", 0.7))
        svg.add(circle(c[0], c[1], 6, "#f4b8e6", opacity=0.9))
        for k in range(8):
            a = k * math.pi / 4
            svg.add(line(c[0], c[1], c[0] + 6 * math.cos(a), c[1] + 6 * math.sin(a), "#b05ab0", 0.7, opacity=0.8))
    if ex == "fire":
        c = fr.p(-2, 150)
        svg.add(glow(svg, c[0], c[1], 34, "#ff9a40", 0.7, 0.8))
    if ex in ("fire", "fireflies"):
        for k in range(14):
            c = fr.p(rnd.uniform(-8, 168), rnd.uniform(110, 200))
            svg.add(glow(svg, c[0], c[1], 3.2, "#d8ff7a", 0.9))
    if ex == "beam":
        c = fr.p(172, 206)
        d = fr.p(-10, 236)
        e = fr.p(-10, 204)
        beam = svg.linear([(0, "#eaf6ff", 0.85), (1, "#eaf6ff", 0)], c[0], c[1], d[0], d[1], user=True)
        svg.add(poly([c, d, e], beam))
        svg.add(glow(svg, c[0], c[1], 10, WHITE, 0.9))
    if ex == "moon":
        c = fr.p(34, 222)
        svg.add(glow(svg, c[0], c[1], 26, "#f4f0d0", 0.6))
        svg.add(circle(c[0], c[1], 7, "#fbf6dc"))
        svg.add(circle(c[0] + 2, c[1] - 1.5, 1.4, "#e6dfb8"))
    if ex == "aurora":
        for k, (colour, base, amp) in enumerate([("#7affc4", 214, 8), ("#5ad8e6", 226, 6), ("#b08aff", 236, 4)]):
            pts = []
            for n in range(0, 19):
                x = -10 + n * 10
                pts.append(fr.p(x, base + amp * math.sin(n * 0.7 + k)))
            lower = [(px, py + 9 - k * 2) for px, py in reversed(pts)]
            svg.add(poly(pts + lower, colour, opacity=0.55 - k * 0.12))
    if ex == "festoon":
        for ctrl in ([(-10, 200), (30, 186), (70, 190), (110, 206)], [(60, 214), (100, 200), (140, 198), (175, 210)]):
            for x, u in bezier(ctrl, 10):
                c = fr.p(x, u)
                svg.add(glow(svg, c[0], c[1], 6, "#ffb060", 0.9))
    if ex in ("festoon", "aurora", "moon", "beam"):
        for k in range(16):
            c = fr.p(rnd.uniform(-8, 168), rnd.uniform(200, 238))
            svg.add(circle(c[0], c[1], rnd.choice([0.5, 0.7, 0.9]), WHITE, opacity=0.9))
