"""The truck at its four vehicle levels."""

import math

from art_common import (
    CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, PINK, PLUM, SEA, SKY, STEEL, SUN, WHITE, WOOD, WOOD_DARK, f,
)
from .svg import (
    GLASS, PANEL_DARK, PLUM_DARK, PLUM_LIGHT, SEA_DARK, STEEL_LIGHT, STONE, STONE_DARK, SW_BIG, WARM_LIGHT,
    WOOD_LIGHT, circle, ellipse, group, line, path, pline, poly, rect,
)
from .foods import FOOD_MAIN
from .street import TRUCK_U, Frame, ground_u, mix


TRUCK_LEVELS = [
    dict(body="#9fc9b4", shade="#7fa896", roof="#c2dccd", trim="#a0643c", awning=("#c9b79a", "#c9b79a"),
         hub=STONE_DARK),
    dict(body="#f3e6cc", shade="#d6c19c", roof="#fbf3e2", trim=EMBER, awning=(GRILL_RED, PAPER), hub=STEEL),
    dict(body="#6fbbe6", shade="#4f98c6", roof="#b8e3f7", trim=PAPER, awning=(SEA, PAPER), hub=STEEL_LIGHT),
    dict(body=PLUM, shade=PLUM_DARK, roof=PLUM_LIGHT, trim=SUN, awning=(SUN, EMBER), hub=SUN),
]

BOX_X0, BOX_X1, CAB_X0 = 38, 118, 14
BOX_H, CAB_H = 54, 34
DEPTH = (28, 14)
WIN_X0, WIN_X1, WIN_H0, WIN_H1 = 54, 112, 12, 36


def tu(x):
    return ground_u(TRUCK_U, x)


def face_pts(fr, x1, x2, h1, h2):
    return fr.side(TRUCK_U, x1, x2, h1, h2)


def end_pts(fr, t1, t2, h1, h2):
    """The truck's back end (the face turned towards the bottom right)."""
    bx, bu = BOX_X1, tu(BOX_X1)
    return fr.pts([(bx + DEPTH[0] * t1, bu + DEPTH[1] * t1 + h1), (bx + DEPTH[0] * t2, bu + DEPTH[1] * t2 + h1),
                   (bx + DEPTH[0] * t2, bu + DEPTH[1] * t2 + h2), (bx + DEPTH[0] * t1, bu + DEPTH[1] * t1 + h2)])


def top_pts(fr, x1, x2, h, t1=0.0, t2=1.0):
    return fr.pts([(x1 + DEPTH[0] * t1, tu(x1) + h + DEPTH[1] * t1), (x2 + DEPTH[0] * t1, tu(x2) + h + DEPTH[1] * t1),
                   (x2 + DEPTH[0] * t2, tu(x2) + h + DEPTH[1] * t2), (x1 + DEPTH[0] * t2, tu(x1) + h + DEPTH[1] * t2)])


def on_face(fr, x, h):
    return fr.p(x, tu(x) + h)


def wheel(fr, x, lv, st):
    cx, cy = on_face(fr, x, 0.5)
    items = [ellipse(cx, cy - 1.5, 7.4, 6.6, INK),
             ellipse(cx, cy, 5.4, 6.2, "#3a3340", INK, SW_BIG),
             ellipse(cx, cy, 2.8, 3.2, st["hub"], INK, 0.6)]
    if lv == 0:
        items.append(path("M%s %s L%s %s" % (f(cx - 1.6), f(cy - 1), f(cx + 1), f(cy + 1.6)), None, WOOD, 0.6))
    if lv >= 2:
        items.append(circle(cx, cy, 0.9, INK))
    if lv == 3:
        items.append(ellipse(cx, cy, 4.2, 4.8, None, SUN, 0.6))
    return items


def draw_truck(svg, lv, x0):
    st = TRUCK_LEVELS[lv]
    fr = Frame(x0, 220)
    body, shade, roof, trim = st["body"], st["shade"], st["roof"], st["trim"]
    # Shadow on the ground, towards the viewer.
    svg.add(poly(fr.pts([(CAB_X0 - 4, tu(CAB_X0) - 2), (BOX_X1 - 2, tu(BOX_X1) - 2),
                         (BOX_X1 + DEPTH[0], tu(BOX_X1) + DEPTH[1]), (CAB_X0 + DEPTH[0], tu(CAB_X0) + DEPTH[1])]),
                 INK, opacity=0.25))
    # Cab: roof, then its side with the door window.
    svg.add(poly(top_pts(fr, CAB_X0 + 4, BOX_X0, CAB_H), roof, INK, SW_BIG))
    cab = fr.pts([(CAB_X0, tu(CAB_X0) + 2), (BOX_X0, tu(BOX_X0) + 2), (BOX_X0, tu(BOX_X0) + CAB_H),
                  (CAB_X0 + 4, tu(CAB_X0 + 4) + CAB_H), (CAB_X0, tu(CAB_X0) + CAB_H - 10)])
    svg.add(poly(cab, body, INK, SW_BIG))
    svg.add(poly(fr.pts([(CAB_X0 + 3, tu(CAB_X0 + 3) + 17), (BOX_X0 - 3, tu(BOX_X0 - 3) + 17),
                         (BOX_X0 - 3, tu(BOX_X0 - 3) + 30), (CAB_X0 + 6, tu(CAB_X0 + 6) + 30),
                         (CAB_X0 + 3, tu(CAB_X0 + 3) + 24)]), GLASS, INK, 0.8))
    svg.add(pline(fr.pts([(CAB_X0 + 8, tu(CAB_X0 + 8) + 28), (CAB_X0 + 13, tu(CAB_X0 + 13) + 19)]), WHITE, 1.0,
                  opacity=0.8))
    svg.add(pline(fr.pts([(BOX_X0 - 4, tu(BOX_X0 - 4) + 15), (BOX_X0 - 4, tu(BOX_X0 - 4) + 3)]), shade, 0.7))
    hx, hy = on_face(fr, BOX_X0 - 8, 13)
    svg.add(rect(hx - 2, hy - 0.6, 4, 1.2, INK, rx=0.6))
    svg.add(poly(face_pts(fr, CAB_X0, BOX_X0, 2, 6), trim if lv else shade, INK, 0.6))
    mx, my = on_face(fr, CAB_X0 + 1, 7)
    svg.add(circle(mx, my, 1.1, EMBER, INK, 0.5))
    if lv >= 2:  # side mirror
        mx, my = on_face(fr, CAB_X0 + 3, 26)
        svg.add(rect(mx - 4, my - 2, 3, 4, INK, rx=0.8))
    # Kitchen box: roof, back end, serving side.
    svg.add(poly(top_pts(fr, BOX_X0, BOX_X1, BOX_H), roof, INK, SW_BIG))
    svg.add(poly(end_pts(fr, 0, 1, 2, BOX_H), shade, INK, SW_BIG))
    svg.add(poly(end_pts(fr, 0.16, 0.84, 7, 46), mix(shade, INK, 0.15), INK, 0.7))
    svg.add(pline([end_pts(fr, 0.5, 0.5, 7, 46)[0], end_pts(fr, 0.5, 0.5, 7, 46)[3]], INK, 0.6))
    for t in (0.06, 0.94):
        q = end_pts(fr, t - 0.04, t + 0.04, 5, 10)
        svg.add(poly(q, GRILL_RED, INK, 0.5))
    svg.add(poly(end_pts(fr, 0.36, 0.64, 2.5, 5.5), PAPER, INK, 0.5))
    svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 2, BOX_H), body, INK, SW_BIG))
    svg.add(poly(face_pts(fr, BOX_X0 + 1, BOX_X1 - 1, BOX_H - 2.2, BOX_H - 1.2), mix(body, WHITE, 0.35)))
    # Trim along the bottom.
    svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 2, 7), trim if lv else shade, INK, 0.6))
    if lv == 2:
        svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 7, 8.4), SEA_DARK))
    if lv == 3:
        svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 49, 50.6), SUN))
        svg.add(poly(face_pts(fr, BOX_X0, BOX_X1, 8, 9), SUN))
    # Serving window: warm inside, shelf with jars, a lamp.
    svg.add(poly(face_pts(fr, WIN_X0 - 2, WIN_X1 + 2, WIN_H0 - 2, WIN_H1 + 2), STEEL_LIGHT if lv >= 2 else STONE,
                 INK, 0.8))
    svg.add(poly(face_pts(fr, WIN_X0, WIN_X1, WIN_H0, WIN_H1), "#6e4a36", INK, 0.7))
    svg.add(poly(face_pts(fr, WIN_X0, WIN_X1, WIN_H1 - 5, WIN_H1), "#4e3326"))
    svg.add(poly(face_pts(fr, WIN_X0, WIN_X1, 22, 23.4), WOOD_LIGHT))
    jars = [(58, SUN), (62, GRILL_RED), (66, LEAF), (79, CREAM), (83, EMBER), (98, SKY), (102, PINK), (106, LEAF)]
    for jx, jc in jars:
        svg.add(poly(face_pts(fr, jx, jx + 2.6, 23.4, 27.5), jc, INK, 0.4))
    for lx in (70, 92):
        a = on_face(fr, lx, WIN_H1)
        b = on_face(fr, lx, WIN_H1 - 5)
        svg.add(line(a[0], a[1], b[0], b[1], INK, 0.5))
        svg.add(path("M%s %s h5 l-1.2 -2.4 h-2.6 Z" % (f(b[0] - 2.5), f(b[1] + 1.8)), SUN, INK, 0.4))
        svg.add(circle(b[0], b[1] + 2.6, 1.2, WARM_LIGHT))
    # Counter ledge under the window, sticking out towards the street.
    ledge = fr.pts([(WIN_X0 - 3, tu(WIN_X0 - 3) + WIN_H0), (WIN_X1 + 3, tu(WIN_X1 + 3) + WIN_H0),
                    (WIN_X1 + 3 - 6, tu(WIN_X1 + 3) + WIN_H0 - 3), (WIN_X0 - 3 - 6, tu(WIN_X0 - 3) + WIN_H0 - 3)])
    svg.add(poly(ledge, WOOD_LIGHT if lv else "#b59a7a", INK, 0.8))
    svg.add(poly(fr.pts([(WIN_X0 - 9, tu(WIN_X0 - 3) + WIN_H0 - 3), (WIN_X1 - 3, tu(WIN_X1 + 3) + WIN_H0 - 3),
                         (WIN_X1 - 3, tu(WIN_X1 + 3) + WIN_H0 - 5), (WIN_X0 - 9, tu(WIN_X0 - 3) + WIN_H0 - 5)]),
                 WOOD_DARK, INK, 0.6))
    # Wheels.
    for wx in (CAB_X0 + 11, BOX_X1 - 20):
        for it in wheel(fr, wx, lv, st):
            svg.add(it)
    # Awning over the window: slopes out towards the street, stripes and scallops.
    a1, a2 = WIN_X0 - 4, WIN_X1 + 4
    out = (-4.5, -2.25 - 3.5)
    n = 10
    for k in range(n):
        xa = a1 + (a2 - a1) * k / n
        xb = a1 + (a2 - a1) * (k + 1) / n
        colour = st["awning"][k % 2]
        q = fr.pts([(xa, tu(xa) + WIN_H1 + 4), (xb, tu(xb) + WIN_H1 + 4),
                    (xb + out[0], tu(xb) + WIN_H1 + 4 + out[1]), (xa + out[0], tu(xa) + WIN_H1 + 4 + out[1])])
        svg.add(poly(q, colour))
        cx, cy = fr.p((xa + xb) / 2 + out[0], tu((xa + xb) / 2) + WIN_H1 + 4 + out[1])
        r = (xb - xa) / 2 + 0.1
        svg.add(path("M%s %s A%s %s 0 0 0 %s %s Z" % (f(cx - r), f(cy + r * 0.5), f(r), f(r), f(cx + r), f(cy - r * 0.5)),
                     colour, INK, 0.6))
    svg.add(poly(fr.pts([(a1, tu(a1) + WIN_H1 + 4), (a2, tu(a2) + WIN_H1 + 4), (a2 + out[0], tu(a2) + WIN_H1 + 4 + out[1]),
                         (a1 + out[0], tu(a1) + WIN_H1 + 4 + out[1])]), None, INK, 0.8))
    if lv == 0:
        # Faded canvas with a patch, rust, dents and a crooked stove pipe.
        q = fr.pts([(80, tu(80) + WIN_H1 + 1), (88, tu(88) + WIN_H1 + 1), (86, tu(88) + WIN_H1 - 2),
                    (78, tu(80) + WIN_H1 - 2)])
        svg.add(poly(q, "#a8987a", INK, 0.5))
        for rx_, rh, rs in [(44, 14, 3), (114, 30, 2.4), (24, 10, 2.2), (100, 46, 2), (48, 40, 1.6)]:
            cx, cy = on_face(fr, rx_, rh)
            svg.add(ellipse(cx, cy, rs, rs * 0.7, "#b37a4a", opacity=0.8))
            svg.add(ellipse(cx + 0.6, cy + 0.3, rs * 0.5, rs * 0.35, "#8a5530", opacity=0.8))
        for dx_, dh in [(46, 26), (108, 18)]:
            a = on_face(fr, dx_, dh)
            svg.add(path("M%s %s q2 -1.5 4 0" % (f(a[0]), f(a[1])), None, mix(body, INK, 0.4), 0.6))
        px_, py_ = fr.p(70, tu(70) + BOX_H + 8)
        svg.add(rect(px_ - 1.6, py_ - 14, 3.2, 16, STONE_DARK, INK, 0.7))
        svg.add(path("M%s %s l5 -3 l1.2 2 l-5 3 Z" % (f(px_ - 1.6), f(py_ - 14)), STONE_DARK, INK, 0.7))
        # Cardboard sign in the window.
        q = face_pts(fr, 86, 100, 14, 21)
        svg.add(poly(q, "#c8a272", INK, 0.5))
        a, b = on_face(fr, 88, 17.5), on_face(fr, 98, 17.5)
        svg.add(line(a[0], a[1], b[0], b[1], INK, 0.6))
        for k in range(3):
            c = on_face(fr, 90 + k * 3, 17.5)
            svg.add(circle(c[0], c[1], 1.1, [GRILL_RED, WOOD_DARK, SUN][k]))
    if lv == 1:
        # A small blackboard menu beside the window and a roof vent.
        svg.add(poly(face_pts(fr, 41, 51, 13, 32), PANEL_DARK, INK, 0.7))
        for k, hh in enumerate((28, 24, 20, 16)):
            a, b = on_face(fr, 42.5, hh), on_face(fr, 49.5 - k % 2 * 2, hh)
            svg.add(line(a[0], a[1], b[0], b[1], PAPER, 0.6))
        svg.add(poly(top_pts(fr, 86, 98, BOX_H, 0.3, 0.7), STEEL_LIGHT, INK, 0.6))
        svg.add(poly(top_pts(fr, 88, 96, BOX_H + 2, 0.35, 0.65), STEEL, INK, 0.6))
    if lv >= 2:
        penguin_decal(svg, fr, 45, 26, 1.0 if lv == 2 else 1.15)
        # String of bulbs along the awning's edge.
        for k in range(12):
            x = a1 + 2 + k * (a2 - a1 - 4) / 11 + out[0]
            cx, cy = fr.p(x, tu(x - out[0]) + WIN_H1 + 4 + out[1] - 2.6 - 0.8 * math.sin(k * 0.9))
            svg.add(circle(cx, cy, 0.9, [SUN, WARM_LIGHT, PINK][k % 3], INK, 0.35))
        # Roof sign with a skewer on it.
        sign_h0, sign_h1 = BOX_H + 1, BOX_H + (16 if lv == 2 else 22)
        for post in (60, 96):
            a, b = on_face(fr, post, BOX_H), on_face(fr, post, sign_h0 + 1)
            svg.add(line(a[0], a[1] - 0.5, b[0], b[1], INK, 1.4))
        svg.add(poly(face_pts(fr, 52, 104, sign_h0, sign_h1), WOOD if lv == 2 else SUN, INK, SW_BIG))
        svg.add(poly(face_pts(fr, 54, 102, sign_h0 + 2, sign_h1 - 2), PAPER if lv == 2 else "#fff0b0", INK, 0.6))
        mid = (sign_h0 + sign_h1) / 2
        a, b = on_face(fr, 60, mid), on_face(fr, 97, mid)
        svg.add(line(a[0], a[1], b[0], b[1], WOOD_DARK, 1.0))
        for k, col in enumerate([FOOD_MAIN[0], GRILL_RED, SUN, FOOD_MAIN[7]]):
            c = on_face(fr, 66 + k * 7.5, mid)
            svg.add(rect(c[0] - 2.8, c[1] - 2.6 - (1 if lv == 3 else 0), 5.6, 5.2 + (2 if lv == 3 else 0), col,
                         INK, 0.6, rx=1.4))
        if lv == 3:
            # Bulbs round the sign, beacons and pennants.
            for k in range(14):
                x = 53 + k * 50 / 13.0
                for hh in (sign_h0 + 1, sign_h1 - 1):
                    c = on_face(fr, x, hh)
                    svg.add(circle(c[0], c[1], 0.7, WARM_LIGHT, INK, 0.3))
            for bx in (40, 112):
                c = on_face(fr, bx, BOX_H + 3)
                svg.add(rect(c[0] - 1.6, c[1] - 1.5, 3.2, 3.5, EMBER, INK, 0.6, rx=1))
                svg.add(circle(c[0], c[1] - 1.6, 1.4, SUN, INK, 0.5))
            pts = [on_face(fr, x, BOX_H + 4 - 2 * math.sin((x - 22) / 14 * math.pi)) for x in range(22, 37)]
            a, b = on_face(fr, 22, CAB_H), on_face(fr, 22, BOX_H + 8)
            svg.add(line(a[0], a[1], b[0], b[1], INK, 0.8))
            for k, x in enumerate(range(24, 37, 4)):
                c = on_face(fr, x, BOX_H + 7 - (x - 22) * 0.2)
                svg.add(poly([(c[0], c[1]), (c[0] + 3, c[1]), (c[0] + 1.5, c[1] + 3.4)], [GRILL_RED, SUN, LEAF, SEA][k],
                             INK, 0.4))
            a, b = on_face(fr, 22, BOX_H + 7.4), on_face(fr, 38, BOX_H + 4)
            svg.add(line(a[0], a[1], b[0], b[1], INK, 0.4))
            # Gold stars on the side.
            for sx_, sh in [(116, 44), (40, 44), (114, 14)]:
                c = on_face(fr, sx_, sh)
                svg.add(star(c[0], c[1], 2.2, SUN))


def star(cx, cy, r, colour):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, colour, INK, 0.4)


def penguin_decal(svg, fr, x, h, s):
    """Tarrowmere on the truck: round penguin with a cook's cap."""
    cx, cy = on_face(fr, x, h)
    items = [circle(0, 0, 6, PAPER, INK, 0.8), ellipse(0, 0.8, 4.4, 4.6, "#34405e", INK, 0.6),
             ellipse(0, 1.8, 2.8, 3.2, WHITE), circle(-1.1, -0.6, 0.5, INK), circle(1.1, -0.6, 0.5, INK),
             path("M-0.9 0.4 L0 1.4 L0.9 0.4 Z", SUN, INK, 0.3),
             rect(-2.6, -6.4, 5.2, 2.4, WHITE, INK, 0.5, rx=1), circle(-1.4, -6.6, 1.3, WHITE, INK, 0.4),
             circle(1.4, -6.6, 1.3, WHITE, INK, 0.4), rect(-2.8, 2.6, 5.6, 1.1, GRILL_RED)]
    svg.add(group(items, transform="translate(%s %s) scale(%s) skewY(-26.57)" % (f(cx), f(cy), f(s))))
