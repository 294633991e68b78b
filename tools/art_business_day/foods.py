"""The nine foods: faces, thickness, box icons and the masks of the cooking tint."""

import math
import re

from art_common import CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, SUN, WHITE, f
from .svg import (
    CREAM_DARK, EMBER_DARK, LEAF_DARK, RED_DARK, STEEL_LIGHT, SUN_DARK, SW, circle, ellipse, group, path,
    rect, tr,
)


FOOD_NAMES = ["Meat", "Paprika", "Sausage", "Mushroom", "Onion", "Potato", "Cheese", "Salmon", "Shrimp"]
# Main colour of each food, used for its thickness layer and for the box label.
FOOD_MAIN = ["#8a4b2d", GRILL_RED, "#c0705e", CREAM, "#8a4b9c", "#d9a55b", SUN, "#ff8a4c", "#ff7f6a"]
FOOD_DEEP = ["#5e2f1b", RED_DARK, "#8f4a3c", CREAM_DARK, "#5e2f70", "#a8773a", SUN_DARK, EMBER_DARK, "#c9554a"]


class Paint:
    """Colour source: the real colours, or plain white for a tint mask."""

    def __init__(self, mask=False, shine=True):
        self.mask = mask
        self.shine = shine

    def __call__(self, colour):
        return WHITE if self.mask else colour

    @property
    def ink(self):
        return WHITE if self.mask else INK

    def detail(self, item):
        """Inner detail that a tint mask leaves out (the silhouette already covers it)."""
        return "" if self.mask else item


# The outlines of the foods' main shapes, centred on (0, 0): the face draws them and the cooking-tint
# mask follows them.
MEAT_BODY = (-5.5, -4, 11, 8.2, 1.2)  # x, y, width, height, corner radius
PAPRIKA_BODY = ("M-5.2 -2.6 C-5.4 -4.4 -2.2 -4.4 0 -3.4 C2.2 -4.4 5.4 -4.4 5.2 -2.6 "
                "C5.8 0 5.6 3.2 3.4 4.1 C2.2 4.6 1.2 3.6 0 4.2 C-1.2 3.6 -2.2 4.6 -3.4 4.1 "
                "C-5.6 3.2 -5.8 0 -5.2 -2.6 Z")
PAPRIKA_STEM = "M-0.3 -3.3 C-0.5 -4.8 0.8 -5.6 2.2 -5.4"
SAUSAGE_BODY = (-6, -3.2, 12, 6.8, 3.2)
MUSHROOM_STEM = (-2, -0.5, 4, 5, 1.2)
MUSHROOM_CAP = "M-6 0.6 C-6 -3.4 -3 -4.8 0 -4.8 C3 -4.8 6 -3.4 6 0.6 C3 1.6 -3 1.6 -6 0.6 Z"
ONION_BODY = (0, 0, 6, 4.3)  # centre and radii
POTATO_BODY = ("M-5.6 -0.6 C-5.8 -3.6 -2.4 -4.6 0.6 -4.2 C4 -3.8 6 -2 5.8 0.6 C5.6 3.4 2.4 4.6 -0.8 4.3 "
               "C-4 4 -5.4 2.4 -5.6 -0.6 Z")
CHEESE_BODY = "M-6 3.8 L-6 -0.6 L5.6 -4.4 L6 -2.8 L6 3.8 Z"
SALMON_BODY = (-6, -3.8, 12, 7.8, 2.2)
SHRIMP_CURL = ("M-1 -4.4 C3.6 -4.6 6 -2 5.6 1 C5.2 3.6 2.6 4.8 0.2 4 L0.6 1.8 "
               "C2.2 2.2 3.4 1.4 3.4 0 C3.4 -1.8 1.6 -2.4 -0.6 -2.2 Z")
SHRIMP_TAIL = "M-1 -4.4 L-5.6 -5 L-4.4 -3.2 L-6 -1.6 L-0.6 -2.2 Z"
STEM_WIDTH = 1.9

# Each food's silhouette as ("rect", x, y, w, h, r), ("ellipse", cx, cy, rx, ry), ("path", d) or
# ("stroke", d, width), in drawing order.
FOOD_SHAPES = [
    [("rect",) + MEAT_BODY],
    [("path", PAPRIKA_BODY), ("stroke", PAPRIKA_STEM, STEM_WIDTH)],
    [("rect",) + SAUSAGE_BODY],
    [("rect",) + MUSHROOM_STEM, ("path", MUSHROOM_CAP)],
    [("ellipse",) + ONION_BODY],
    [("path", POTATO_BODY)],
    [("path", CHEESE_BODY)],
    [("rect",) + SALMON_BODY],
    [("path", SHRIMP_TAIL), ("path", SHRIMP_CURL)],
]
# The shine of each food, where light catches its upper side: (cx, cy, rx, ry, angle). The tint
# leaves it out, so a cooked piece keeps its highlight.
FOOD_SHINE = [
    (-2.6, -2.7, 1.9, 0.7, -6),
    (-3.1, -2.1, 1.2, 0.6, -40),
    (-1.2, -2.0, 2.6, 0.55, 0),
    (-2.4, -3.0, 2.0, 0.7, -18),
    (-2.6, -2.6, 1.5, 0.55, -22),
    (-1.8, -2.7, 1.8, 0.65, -10),
    (0.2, -1.7, 2.2, 0.5, -18),
    (3.4, -2.5, 1.0, 0.55, -30),
    (2.0, -3.4, 1.4, 0.5, 8),
]
SHINE_OPACITY = 1


def shine(kind):
    cx, cy, rx, ry, a = FOOD_SHINE[kind]
    return ellipse(cx, cy, rx, ry, WHITE, opacity=SHINE_OPACITY,
                   transform="rotate(%d %s %s)" % (a, f(cx), f(cy)))


def food_face(kind, p, with_shine=True):
    """Front face of a food piece, centred on (0, 0), about 12 x 9 units. A tiny decal leaves the
    shine out (with_shine=False): at that size it would be finer than half a unit."""
    if not with_shine:
        p = Paint(p.mask, shine=False)
    k = INK if not p.mask else WHITE
    sw = SW
    if kind == 0:  # Meat: brown cube with a fat stripe
        return "".join([
            rect(*MEAT_BODY[:4], p("#8a4b2d"), k, sw, rx=MEAT_BODY[4]),
            p.detail(rect(-5, -3.5, 10, 2, "#b0643a", rx=0.8)),
            p.detail(path("M-5 0.6 C-2 -0.4 1 1.6 5 0.4 L5 1.9 C1 3 -2 1.2 -5 2.1 Z", PAPER)),
            p.detail(path("M-2.5 -0.8 C-1.5 -1.3 -0.5 -0.9 0 -1.4", None, "#f2c9a0", 0.5)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 1:  # Paprika: red bell slice with a green stem
        return "".join([
            path(PAPRIKA_BODY, p(GRILL_RED), k, sw),
            p.detail(path("M-3.6 -1.8 C-4 0 -3.8 1.8 -3 3", None, "#ff8a6a", 0.9)),
            p.detail(path("M1.5 -1.5 C2.4 0 2.3 1.6 1.6 3", None, RED_DARK, 0.6)),
            p.detail(shine(kind) if p.shine else ""),
            path(PAPRIKA_STEM, None, p(LEAF_DARK), STEM_WIDTH),
            path(PAPRIKA_STEM, None, p(LEAF), 0.9),
        ])
    if kind == 2:  # Sausage: pink-brown tube with a shine
        return "".join([
            rect(*SAUSAGE_BODY[:4], p("#c0705e"), k, sw, rx=SAUSAGE_BODY[4]),
            p.detail(ellipse(-4.2, 0.2, 1.2, 2.6, "#e39a86")),
            p.detail(path("M-1 2.2 H2.5", None, "#8f4a3c", 0.6)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 3:  # Mushroom: cream cap, pale stem
        return "".join([
            rect(*MUSHROOM_STEM[:4], p(PAPER), k, sw, rx=MUSHROOM_STEM[4]),
            path(MUSHROOM_CAP, p(CREAM), k, sw),
            p.detail(path("M-5.2 0.5 C-2.5 1.2 2.5 1.2 5.2 0.5", None, CREAM_DARK, 0.7)),
            p.detail(path("M-1.2 2 V3.8", None, CREAM, 0.5)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 4:  # Onion: purple-white ring
        return "".join([
            ellipse(*ONION_BODY, p("#8a4b9c"), k, sw),
            p.detail(ellipse(0, 0, 4.4, 3.0, None, PAPER, 0.9)),
            p.detail(ellipse(0, 0, 2.7, 1.8, None, "#e8d2f0", 0.8)),
            p.detail(ellipse(0, 0, 1.1, 0.7, PAPER)),
            p.detail(path("M-4.8 -1.9 C-4 -3 -2.6 -3.6 -1.2 -3.8", None, "#c79ad8", 0.7)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 5:  # Potato: tan, two eyes
        return "".join([
            path(POTATO_BODY, p("#d9a55b"), k, sw),
            p.detail(path("M-3.8 -2 C-2.6 -3.2 -0.8 -3.4 0.6 -3.2", None, "#f0c987", 0.8)),
            p.detail(circle(-2.2, 0.6, 0.7, "#7a5228")),
            p.detail(circle(2.4, -0.6, 0.7, "#7a5228")),
            p.detail(circle(0.8, 2.4, 0.35, "#b3803f")),
            p.detail(circle(-3.4, 2.4, 0.3, "#b3803f")),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 6:  # Cheese: yellow wedge with holes
        return "".join([
            path(CHEESE_BODY, p(SUN), k, sw),
            p.detail(path("M-5.4 -0.5 L5.3 -3.9", None, "#fff0a6", 0.9)),
            p.detail(ellipse(-3, 1.6, 1.2, 1.0, SUN_DARK)),
            p.detail(ellipse(1.2, 0.2, 1.0, 0.9, SUN_DARK)),
            p.detail(ellipse(3.8, 2.4, 0.8, 0.7, SUN_DARK)),
            p.detail(ellipse(0.2, 2.9, 0.5, 0.45, SUN_DARK)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 7:  # Salmon: orange with white stripes
        return "".join([
            rect(*SALMON_BODY[:4], p("#ff8a4c"), k, sw, rx=SALMON_BODY[4]),
            p.detail(path("M-4.6 -3.6 C-5.6 -1 -4.6 1.6 -3 3.8", None, PAPER, 0.9)),
            p.detail(path("M-1.4 -3.7 C-2.4 -1 -1.4 1.6 0.2 3.9", None, PAPER, 0.9)),
            p.detail(path("M1.8 -3.7 C0.8 -1 1.8 1.6 3.4 3.9", None, PAPER, 0.9)),
            p.detail(path("M4.4 -3.2 C3.8 -1 4.4 1 5.4 2.6", None, "#ffc09a", 0.6)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    if kind == 8:  # Shrimp: coral curl with a tail
        return "".join([
            path(SHRIMP_TAIL, p(EMBER), k, sw),
            path(SHRIMP_CURL, p("#ff7f6a"), k, sw),
            p.detail(path("M2.2 -3.9 L1.6 -2.2 M4.4 -2.4 L3.1 -1.2 M5.4 0.6 L3.4 0.4 M4.4 3.2 L2.6 1.9",
                          None, "#c9554a", 0.6)),
            p.detail(path("M-4.6 -4.2 L-2 -3.4", None, "#ffb07a", 0.5)),
            p.detail(shine(kind) if p.shine else ""),
        ])
    # 9: locked (a padlock)
    return "".join([
        path("M-2.8 -0.6 V-2.6 C-2.8 -5.6 2.8 -5.6 2.8 -2.6 V-0.6", None, p(INK), 2.8),
        path("M-2.8 -0.6 V-2.6 C-2.8 -5.6 2.8 -5.6 2.8 -2.6 V-0.6", None, p(STEEL_LIGHT), 1.0),
        rect(-4.6, -1, 9.2, 6, p(SUN), k, sw, rx=1.2),
        p.detail(rect(-3.8, -0.3, 7.6, 1, "#ffe27a", rx=0.5)),
        p.detail(circle(0, 1.5, 0.9, INK)),
        p.detail(rect(-0.35, 1.6, 0.7, 1.9, INK)),
    ])


# Thickness of a food piece: its silhouette shifted up and to the right.
BACK_DX, BACK_DY = 0.9, -1.5


def food_back(kind, p):
    """The far side of a food piece: the face's outline, shifted and shaded darker."""
    deep = FOOD_DEEP[kind] if kind < 9 else SUN_DARK
    face = food_face(kind, Paint(mask=True))
    # Recolour the white silhouette: fill with the deep tone, outline in ink.
    face = face.replace('fill="%s"' % WHITE, 'fill="%s"' % p(deep))
    face = face.replace('stroke="%s"' % WHITE, 'stroke="%s"' % p.ink)
    return group([face], transform=tr(BACK_DX, BACK_DY))


def food_full(kind, p):
    if kind == 9:
        return food_face(kind, p)
    return food_back(kind, p) + food_face(kind, p)


def draw_food_front(svg, i, x0):
    svg.add(group([food_face(i, Paint())], transform=tr(x0 + 8, 7)))


def draw_food_back(svg, i, x0):
    svg.add(group([food_back(i, Paint())], transform=tr(x0 + 8, 7)))


# ---------------------------------------------------------------- cooking-tint masks
#
# The game lays every piece's tint over the whole skewer after all the pieces, so a mask that
# covered a piece's full silhouette would tint the ink outlines and the bottom of the piece above
# it a second time. The mask therefore stops half an outline inside the silhouette, is faint
# where the piece above overlaps (above TINT_BAND_Y), and leaves out the shine.

TINT_BAND_Y = -1.0       # below this (y down) the piece is its own; above, the next one may cover it
TINT_BAND_OPACITY = 0.25
TINT_INSET = SW / 2 + 0.2  # a little more than half an outline, so no edge pixel is tinted


def path_points(d, step=0.3):
    """Polygons sampled along an absolute M/L/H/V/C/Z path."""
    tokens = re.findall(r"[MLHVCZ]|-?\d*\.?\d+", d)
    polys, cur, pos, i, cmd = [], [], (0.0, 0.0), 0, None
    num = lambda: float(tokens[i])
    while i < len(tokens):
        if tokens[i] in "MLHVCZ":
            cmd = tokens[i]
            i += 1
            if cmd == "Z":
                if cur:
                    polys.append(cur)
                cur = []
                continue
        if cmd == "M":
            if cur:
                polys.append(cur)
            pos = (num(), float(tokens[i + 1]))
            cur = [pos]
            i += 2
            cmd = "L"
        elif cmd == "L":
            pos = (num(), float(tokens[i + 1]))
            cur.append(pos)
            i += 2
        elif cmd == "H":
            pos = (num(), pos[1])
            cur.append(pos)
            i += 1
        elif cmd == "V":
            pos = (pos[0], num())
            cur.append(pos)
            i += 1
        elif cmd == "C":
            c = [float(t) for t in tokens[i:i + 6]]
            p0, p1, p2, p3 = pos, (c[0], c[1]), (c[2], c[3]), (c[4], c[5])
            n = max(3, int(math.dist(p0, p3) / step) + 2)
            for k in range(1, n + 1):
                t = k / n
                u = 1 - t
                cur.append(tuple(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c_ + t * t * t * e
                                 for a, b, c_, e in zip(p0, p1, p2, p3)))
            pos = p3
            i += 6
    if cur:
        polys.append(cur)
    return polys


def ellipse_points(cx, cy, rx, ry, angle=0, n=32):
    a = math.radians(angle)
    return [(cx + rx * math.cos(t) * math.cos(a) - ry * math.sin(t) * math.sin(a),
             cy + rx * math.cos(t) * math.sin(a) + ry * math.sin(t) * math.cos(a))
            for t in (2 * math.pi * k / n for k in range(n))]


def rect_points(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    pts = []
    for cx, cy, start in [(x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90),
                          (x + r, y + r, 180)]:
        for k in range(7):
            t = math.radians(start + 15 * k)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def area(poly):
    return sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1])) / 2


def oriented(poly, positive=True):
    return poly if (area(poly) > 0) == positive else poly[::-1]


def inset(poly, d):
    """Moves every point of a positively oriented polygon d inwards."""
    out, n = [], len(poly)
    for k in range(n):
        (ax, ay), (bx, by), (cx, cy) = poly[k - 1], poly[k], poly[(k + 1) % n]
        normals = []
        for (px, py), (qx, qy) in [((ax, ay), (bx, by)), ((bx, by), (cx, cy))]:
            length = math.hypot(qx - px, qy - py) or 1
            normals.append((-(qy - py) / length, (qx - px) / length))
        mx, my = normals[0][0] + normals[1][0], normals[0][1] + normals[1][1]
        m = math.hypot(mx, my) or 1
        mx, my = mx / m, my / m
        cos = max(0.5, mx * normals[1][0] + my * normals[1][1])
        out.append((bx + mx * d / cos, by + my * d / cos))
    return out


def stroke_points(d, width):
    """The outline of a stroked open path, as one polygon."""
    line_pts = path_points(d)[0]
    left, right = [], []
    for k, (x, y) in enumerate(line_pts):
        (px, py), (qx, qy) = line_pts[max(0, k - 1)], line_pts[min(len(line_pts) - 1, k + 1)]
        length = math.hypot(qx - px, qy - py) or 1
        nx, ny = -(qy - py) / length * width / 2, (qx - px) / length * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]


def shape_polygons(shape, dx=0.0, dy=0.0):
    """The inset outline of one silhouette shape, positively oriented."""
    kind = shape[0]
    if kind == "rect":
        polys = [rect_points(*shape[1:])]
    elif kind == "ellipse":
        polys = [ellipse_points(*shape[1:])]
    elif kind == "path":
        polys = path_points(shape[1])
    else:  # a stroke: its own dark edge stays untinted, so it is narrowed rather than inset
        polys = [stroke_points(shape[1], shape[2] - 2 * TINT_INSET)]
    out = []
    for poly in polys:
        poly = oriented([(x + dx, y + dy) for x, y in poly])
        out.append(poly if kind == "stroke" else inset(poly, TINT_INSET))
    return out


def clip_y(poly, y0, keep_below):
    """The part of a polygon below (greater y) or above a horizontal line."""
    inside = (lambda p: p[1] >= y0) if keep_below else (lambda p: p[1] <= y0)
    out = []
    for k in range(len(poly)):
        a, b = poly[k - 1], poly[k]
        if inside(b):
            if not inside(a):
                out.append(crossing(a, b, y0))
            out.append(b)
        elif inside(a):
            out.append(crossing(a, b, y0))
    return out


def crossing(a, b, y0):
    t = (y0 - a[1]) / (b[1] - a[1])
    return (a[0] + (b[0] - a[0]) * t, y0)


def contains(poly, pt):
    x, y, hit = pt[0], pt[1], False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def polys_d(polys):
    return "".join("M" + " L".join("%s %s" % (f(x), f(y)) for x, y in poly) + " Z" for poly in polys if len(poly) > 2)


def convex_hull(points):
    pts = sorted(set(points))
    if len(pts) < 3:
        return pts
    cross = lambda o, a, b: (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return oriented(lower[:-1] + upper[:-1])


def clip_side(poly, a, b, left):
    """The part of a polygon on one side of the line through a and b."""
    side = lambda p: ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) * (1 if left else -1) >= 0
    out = []
    for k in range(len(poly)):
        p, q = poly[k - 1], poly[k]
        if side(q) != side(p):
            dx, dy = q[0] - p[0], q[1] - p[1]
            ex, ey = b[0] - a[0], b[1] - a[1]
            t = ((a[0] - p[0]) * ey - (a[1] - p[1]) * ex) / (dx * ey - dy * ex)
            out.append((p[0] + dx * t, p[1] + dy * t))
        if side(q):
            out.append(q)
    return out


def minus_convex(poly, hull):
    """A polygon less a convex one, as disjoint pieces."""
    pieces, rest = [], poly
    for k in range(len(hull)):
        a, b = hull[k - 1], hull[k]
        outside = clip_side(rest, a, b, left=False)
        if len(outside) > 2:
            pieces.append(outside)
        rest = clip_side(rest, a, b, left=True)
        if len(rest) < 3:
            break
    return pieces


def draw_food_mask(svg, i, x0):
    face = [q for shape in FOOD_SHAPES[i] for q in shape_polygons(shape)]
    # The far side shows only round the face: the face with its whole outline is taken out of it.
    covers = [convex_hull(inset(oriented(q), -2 * TINT_INSET)) for q in face]
    back = [q for shape in FOOD_SHAPES[i] for q in shape_polygons(shape, BACK_DX, BACK_DY)]
    for hull in covers:
        back = [piece for q in back for piece in minus_convex(q, hull)]
    polys = face + back
    own = [q for q in (clip_y(p, TINT_BAND_Y, True) for p in polys) if len(q) > 2]
    shared = [q for q in (clip_y(p, TINT_BAND_Y, False) for p in polys) if len(q) > 2]
    # The shine is cut out of the faint band: wound the other way once for every outline around it,
    # so the non-zero rule leaves it empty.
    cx, cy, rx, ry, a = FOOD_SHINE[i]
    hole = oriented(ellipse_points(cx, cy, rx + 0.25, ry + 0.25, a), positive=False)
    shared += [hole] * sum(contains(q, (cx, cy)) for q in shared)
    svg.add(group([path(polys_d(own), WHITE), path(polys_d(shared), WHITE, opacity=TINT_BAND_OPACITY)],
                  transform=tr(x0 + 8, 7)))


def draw_box_icon(svg, i, x0):
    p = Paint()
    items = [ellipse(0.3, 6.4, 6.5, 1.3, INK, opacity=0.25)] if i < 9 else []
    items.append(food_full(i, p))
    svg.add(group(items, transform=tr(x0 + 9, 8.8, 1.22)))
