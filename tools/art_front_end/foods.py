"""The foods and the skewer."""

from art_common import CREAM, GRILL_RED, INK, LEAF, f


# Food and the skewer.


def food_meat(svg, x, y, r):
    svg.rect(x - r, y - r, 2 * r, 2 * r, rx=r * 0.25, fill="#8a4a2c", stroke=INK, stroke_width=0.8)
    svg.rect(x - r + 0.6, y - r * 0.25, 2 * r - 1.2, r * 0.45, fill="#f3d7c0")
    svg.rect(x - r + 0.8, y - r + 0.6, 2 * r - 1.6, r * 0.35, fill="#a95f3a")


def food_paprika(svg, x, y, r):
    svg.path(
        "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
        % (
            f(x - r), f(y - r * 0.7), f(x), f(y - r * 1.1), f(x + r), f(y - r * 0.7),
            f(x + r * 1.1), f(y + r), f(x), f(y + r),
            f(x - r * 1.1), f(y + r), f(x - r), f(y - r * 0.7),
        ),
        fill=GRILL_RED, stroke=INK, stroke_width=0.8,
    )
    svg.ellipse(x - r * 0.4, y - r * 0.1, r * 0.22, r * 0.5, fill="#ff8a7a")
    svg.rect(x - 0.6, y - r * 1.3, 1.2, r * 0.5, fill=LEAF, stroke=INK, stroke_width=0.5)


def food_mushroom(svg, x, y, r):
    svg.rect(x - r * 0.45, y - r * 0.1, r * 0.9, r * 1.1, rx=0.5, fill="#f6ecd8", stroke=INK, stroke_width=0.8)
    svg.path(
        "M%s %s Q%s %s %s %s Z" % (f(x - r * 1.1), f(y + r * 0.1), f(x), f(y - r * 1.9), f(x + r * 1.1), f(y + r * 0.1)),
        fill=CREAM, stroke=INK, stroke_width=0.8,
    )
    svg.circle(x - r * 0.35, y - r * 0.45, r * 0.15, fill="#fffaf0")


def food_onion(svg, x, y, r):
    svg.circle(x, y, r, fill="#b58ac9", stroke=INK, stroke_width=0.8)
    svg.circle(x, y, r * 0.65, fill="#f4ecf7", stroke="#9a6fb0", stroke_width=0.6)
    svg.circle(x, y, r * 0.3, fill="#d8c2e3")


def food_sausage(svg, x, y, r):
    svg.rect(x - r * 0.7, y - r * 1.1, r * 1.4, r * 2.2, rx=r * 0.7, fill="#c0645a", stroke=INK, stroke_width=0.8)
    svg.rect(x - r * 0.35, y - r * 0.7, r * 0.3, r * 1.0, rx=0.2, fill="#f0a49a")


def food_shrimp(svg, x, y, r):
    k = r * 0.62
    d = "M%s %s A%s %s 0 1 1 %s %s" % (f(x - k), f(y - k * 0.3), f(k), f(k), f(x + k * 0.3), f(y + k))
    svg.path(d, fill="none", stroke=INK, stroke_width=k * 1.1 + 1.2, stroke_linecap="round")
    svg.path(d, fill="none", stroke="#ff8f6b", stroke_width=k * 1.1, stroke_linecap="round")
    svg.polygon([(x - k, y - k * 0.3), (x - k * 1.9, y - k * 1.2), (x - k * 0.5, y - k * 1.4)], fill=GRILL_RED, stroke=INK, stroke_width=0.5)


FOOD_DRAW = {
    "meat": food_meat,
    "paprika": food_paprika,
    "mushroom": food_mushroom,
    "onion": food_onion,
    "sausage": food_sausage,
    "shrimp": food_shrimp,
}
