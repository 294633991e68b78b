"""Button faces shared by the panels."""

from art_common import WHITE, f
from .registry import sprite
from .widgets import button, check_mark


# Shared button faces for the panels

def icon_plus(svg, x, y, sh):
    for a, b in (((x - 3.2, y + 0.3), (x + 3.2, y + 0.3)), ((x, y - 2.9), (x, y + 3.5))):
        svg.line(a[0], a[1], b[0], b[1], stroke=sh, stroke_width=3)
        svg.line(a[0], a[1], b[0], b[1], stroke=WHITE, stroke_width=1.8)


def icon_minus(svg, x, y, sh):
    svg.line(x - 3.2, y + 0.3, x + 3.2, y + 0.3, stroke=sh, stroke_width=3)
    svg.line(x - 3.2, y + 0.3, x + 3.2, y + 0.3, stroke=WHITE, stroke_width=1.8)


def icon_check(svg, x, y, sh):
    check_mark(svg, x, y + 0.4, 1.15, WHITE, sh, 1.8)


def icon_back(svg, x, y, sh):
    tail = "M%s %sV%sA%s %s 0 0 0 %s %sH%s" % (f(x + 3), f(y + 3.6), f(y - 0.2), f(2.6), f(2.6), f(x + 0.4),
                                              f(y - 2.8), f(x - 2.2))
    head = [(x - 0.6, y - 5.2), (x - 3.2, y - 2.8), (x - 0.6, y - 0.4)]
    for col, w in ((sh, 2.9), (WHITE, 1.7)):
        svg.path(tail, fill="none", stroke=col, stroke_width=w, stroke_linecap="round")
        svg.polyline(head, stroke=col, stroke_width=w)
    svg.path(tail, fill="none", stroke=WHITE, stroke_width=1.7, stroke_linecap="round")


def wide_button(base, icon):
    def draw(svg, i, w, h):
        button(svg, 0, 0, w, h, base, pressed=i % 2 == 1, icon=icon)
    return draw


def register_buttons(name, folder, w, h, origin, faces, anchor):
    """faces: list of (base colour, icon, what it shows); each face gets an up and a pressed frame."""
    def draw(svg, i):
        base, icon, _ = faces[i // 2]
        button(svg, 0, 0, w, h, base, pressed=i % 2 == 1, icon=icon)
    shows = []
    for _, _, what in faces:
        shows += [what, what + ", pressed"]
    sprite(name, folder, 2 * len(faces), w, h, origin, shows, anchor)(draw)
