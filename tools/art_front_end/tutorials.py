"""Tutorials: the skip button, the pointer and the lessons' counters."""

from art_common import EMBER, GRILL_RED, INK, STEEL, SUN, WHITE, WOOD, WOOD_DARK, f
from .people import Local
from .widgets import food_icon, icon_arrow, icon_lock, label


# Tutorials: the skip button, the pointer and the lessons' counters.


def draw_tutorial_btn_skip(svg, i, x0):
    L = Local(svg, x0, 0)
    pressed = i == 1
    fill = "#3d3147" if not pressed else "#241c2b"
    dy = 1 if pressed else 0
    # A tab that hangs from the right edge.
    L.p("M44 0.5 L6 0.5 Q0.5 0.5 0.5 6 L0.5 8 Q0.5 13.5 6 13.5 L44 13.5 Z", fill=fill)
    L.p("M44 0.5 L6 0.5 Q0.5 0.5 0.5 6 L0.5 8 Q0.5 13.5 6 13.5 L44 13.5", fill="none", stroke=INK, stroke_width=1)
    if not pressed:
        L.r(5, 1.6, 38, 0.9, fill="#6a5a78")
    label(L, "SKIP", 19, 7 + dy, 1.1, fill=WHITE, weight=1.1)
    for k in range(2):
        x = 33 + k * 4.2
        L.p("M%s %s L%s %s L%s %s" % (f(x), f(4 + dy), f(x + 2.6), f(7 + dy), f(x), f(10 + dy)), fill="none", stroke=SUN, stroke_width=1.3,
            stroke_linecap="round", stroke_linejoin="round")


def draw_tutorial_pointer(svg, i, x0):
    L = Local(svg, x0, 0)
    if i < 4:
        direction = ("up", "down", "left", "right")[i]
        icon_arrow(L, 8, 8, 14, direction, SUN)
        # A white gleam on the arrow's head.
        gx, gy = {"up": (6.2, 5), "down": (6.2, 10), "left": (5, 6.4), "right": (10, 6.4)}[direction]
        L.c(gx, gy, 0.9, fill=WHITE)
        return
    # Corner marks: the corner point sits one unit outside the marked rectangle.
    sx, sy = ((1, 1), (-1, 1), (1, -1), (-1, -1))[i - 4]
    vx, vy = 8 - sx, 8 - sy
    d = "M%s %s L%s %s L%s %s" % (f(vx + sx * 5), f(vy), f(vx), f(vy), f(vx), f(vy + sy * 5))
    L.p(d, fill="none", stroke=INK, stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
    L.p(d, fill="none", stroke=SUN, stroke_width=1.6, stroke_linecap="round", stroke_linejoin="round")


# Counter geometry, as offsets from the centre c and the bottom H of the screen; the panel's
# origin is (c, H), so local u = x - c + 90 and v = y - H + 84.
GUI_W, GUI_H = 180, 84


def grill_unit(L, cx, v, lit):
    """A small charcoal brazier, 20 wide, centred on cx, with its rim at v."""
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    if lit:
        L.e(cx, v - 1, 9, 4, fill=EMBER, opacity=0.35)
    L.poly([(cx - 10, v), (cx + 10, v), (cx + 8, v + 12), (cx - 8, v + 12)], fill=STEEL if lit else "#6a7080", **o)
    L.r(cx - 10.5, v - 1, 21, 3, rx=1, fill="#b8c0cc" if lit else "#8a90a0", **o)
    if lit:
        for k in range(5):
            L.c(cx - 7 + k * 3.5, v - 1.6, 1.8, fill=(GRILL_RED if k % 2 else EMBER), stroke=INK, stroke_width=0.4)
            L.c(cx - 7 + k * 3.5, v - 2, 0.7, fill=SUN)
    for k in range(4):
        L.l(cx - 7.5 + k * 5, v + 0.5, cx - 7.5 + k * 5, v - 3, stroke="#5a6070", stroke_width=0.7)
    L.l(cx - 10, v - 3.2, cx + 10, v - 3.2, stroke="#5a6070", stroke_width=0.9)
    L.r(cx - 5, v + 5, 10, 2.4, rx=1.2, fill="#3d3147")
    if not lit:
        L.r(cx - 10.5, v - 4, 21, 16, rx=2, fill="#2b2230", opacity=0.35)
        icon_lock(L, cx, v + 4, 9)


def draw_counter(svg, x0, foods_open, grills_lit):
    L = Local(svg, x0, 0)
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    # Cutting board, upright behind the stick (c - 78 to c - 58).
    L.r(12, 6, 20, 38, rx=3, fill="#d9a66b", **o)
    L.r(13, 7, 18, 1, fill="#f0c890")
    L.c(22, 11, 2, fill="#8a5a32", stroke=INK, stroke_width=0.6)
    for y in (20, 28, 36):
        L.l(15, y, 29, y - 1, stroke="#c08850", stroke_width=0.6)
    # The shelf under the trash can and the packing box.
    L.r(31, 22.5, 52, 3, rx=1, fill=WOOD, **o)
    for x in (36, 78):
        L.poly([(x - 1.5, 25.5), (x + 1.5, 25.5), (x, 31)], fill=WOOD_DARK, **o)
    # Grills from c - 10 to c + 78.
    for k in range(4):
        grill_unit(L, 91 + 22 * k, 31, k < grills_lit)
    # Worktop edge.
    L.r(0, 41.5, GUI_W, 4, fill="#b8c0cc")
    L.r(0, 41.5, GUI_W, 1, fill=WHITE, opacity=0.8)
    L.r(0, 44.5, GUI_W, 1.5, fill=STEEL)
    L.l(0, 41.5, GUI_W, 41.5, stroke=INK, stroke_width=0.8)
    # The box rack: nine crates, c - 77 + 17 k.
    L.r(0, 46, GUI_W, 38, fill="#5a3a2a")
    L.r(0, 46, GUI_W, 1, fill="#3d2418")
    for k in range(9):
        u = 13 + 17 * k
        L.r(u + 0.4, 47, 16.2, 35, rx=2, fill=WOOD, **o)
        L.r(u + 1.4, 47.6, 14.2, 17.2, rx=1.5, fill="#f3e2b3" if foods_open[k] else "#9a8a7a")
        food_icon(L, k if foods_open[k] else 9, u, 47.5)
        # Plate for the stock count, drawn over by the game.
        L.r(u + 2, 66, 13, 12, rx=2, fill="#3d2418", **o)
        L.r(u + 3, 80, 11, 1, rx=0.5, fill="#7a4b2a")
    L.l(0, 83.5, GUI_W, 83.5, stroke=INK, stroke_width=1)


def draw_story_bottom_gui(svg, i, x0):
    draw_counter(svg, x0, [True] * 9, 4)


def draw_in_game_bottom_gui(svg, i, x0):
    draw_counter(svg, x0, [k <= 3 for k in range(9)], 1)
