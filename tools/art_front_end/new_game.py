"""New game: a backdrop with a top bar, the preview, gender buttons and the keyboard."""

from art_common import EMBER, INK, LEAF, PAPER, SEA, SKY, STEEL, SUN, WHITE, WOOD_DARK, f
from .svg import BLUSH, pts, shade
from .lettering import GLYPH_H, GLYPH_W, glyph_path
from .mentor import penguin
from .people import PLAYER_LOOKS, SKIN, Local
from .widgets import button, icon_check, icon_gender, label


# New game: a backdrop with a top bar, the preview, gender buttons and the keyboard.

KEY_FACE = PAPER
KEY_LIP = "#d9c7a3"


def draw_new_game_top_bar(svg, i, x0):
    L = Local(svg, x0, 0)
    # Backdrop below the bar, so the screen never shows bare clear colour.
    L.r(0, 0, 180, 320, fill=L.lin([(0, "#4a3a5c"), (1, "#2e2440")], 0, 58, 0, 320))
    for y in range(70, 320, 24):
        for x in range(-6 + (y // 24 % 2) * 12, 180, 24):
            L.c(x, y, 1.2, fill="#5a4a6e")
    # The bar itself: warm stripes and a scalloped lower edge.
    L.r(0, 0, 180, 56, fill=SUN)
    for x in range(-20, 180, 16):
        L.poly([(x, 0), (x + 8, 0), (x + 8 + 20, 56), (x + 20, 56)], fill="#ffd866")
    for x in range(0, 180, 10):
        L.c(x + 5, 56, 5, fill=SUN)
    L.p(" ".join("M%s 56 A5 5 0 0 0 %s 56" % (f(x), f(x + 10)) for x in range(0, 180, 10)), fill="none", stroke="#e0a020", stroke_width=1)
    label(L, "NEW GAME", 105, 14, 1.15, fill=WHITE, weight=1.15)
    # Tarrowmere peeks in from the right.
    penguin(svg, x0 + 147, 39, 9.5, mood="happy", wave=True, feet=False)


def draw_new_game_preview(svg, i, x0):
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, 27, 43, rx=3, fill=L.lin([(0, "#bfe8f7"), (1, SKY)], 0, 0, 0, 38))
    L.c(8, 9, 3, fill=WHITE, opacity=0.8)
    L.c(12, 8, 3.5, fill=WHITE, opacity=0.8)
    L.r(1, 36, 26, 7.5, fill="#7cc46a")
    L.r(1, 36, 26, 1.2, fill="#5fa84a")
    L.e(14, 38.2, 7, 1.6, fill=INK, opacity=0.25)
    L.r(0.5, 0.5, 27, 43, rx=3, fill="none", stroke=INK, stroke_width=1)
    L.r(2, 2, 24, 40, rx=2, fill="none", stroke=WHITE, stroke_width=0.8, opacity=0.8)


def walker(L, x, look, phase, female):
    """A small walking player, 20 x 32 with the feet at (x + 10, 32); phase 0 to 3."""
    skin = SKIN["light"]
    hair = look["hair_color"]
    bob = (0, -1, 0, -1)[phase]
    swing = (2.5, 0, -2.5, 0)[phase]
    o = dict(stroke=INK, stroke_width=0.8, stroke_linejoin="round", stroke_linecap="round")
    cx = x + 10
    # Legs.
    for side, off in ((-1, swing), (1, -swing)):
        lx = cx + side * 2.2
        L.p("M%s %s L%s %s" % (f(lx), f(24 + bob), f(lx + off * 0.6), f(30.2)), fill="none", stroke=INK, stroke_width=3.6, stroke_linecap="round")
        L.p("M%s %s L%s %s" % (f(lx), f(24 + bob), f(lx + off * 0.6), f(30.2)), fill="none", stroke="#3f5f9a", stroke_width=2.2, stroke_linecap="round")
        L.e(lx + off * 0.6 + 0.8, 30.9, 2.1, 1.2, fill=WOOD_DARK, stroke=INK, stroke_width=0.6)
    # Back arm, body, front arm.
    L.p("M%s %s L%s %s" % (f(cx + 4.6), f(15.5 + bob), f(cx + 5.6 - swing * 0.6), f(21.5 + bob)), fill="none", stroke=INK, stroke_width=3.2, stroke_linecap="round")
    L.p("M%s %s L%s %s" % (f(cx + 4.6), f(15.5 + bob), f(cx + 5.6 - swing * 0.6), f(21.5 + bob)), fill="none", stroke=EMBER, stroke_width=1.8, stroke_linecap="round")
    L.p(pts(0, bob, "M%s 14.5 Q%s 13.5 %s 13.5 Q%s 13.5 %s 14.5 L%s 25 L%s 25 Z" % (
        f(cx - 5), f(cx - 4), f(cx), f(cx + 4), f(cx + 5), f(cx + 5.4), f(cx - 5.4))), fill=EMBER, **o)
    L.p(pts(0, bob, "M%s 13.8 L%s 18 L%s 13.8 Z" % (f(cx - 1.6), f(cx), f(cx + 1.6))), fill=PAPER, stroke=INK, stroke_width=0.5)
    L.l(cx, 18 + bob, cx, 25 + bob, stroke=INK, stroke_width=0.5)
    L.p("M%s %s L%s %s" % (f(cx - 4.6), f(15.5 + bob), f(cx - 5.6 + swing * 0.6), f(21.5 + bob)), fill="none", stroke=INK, stroke_width=3.2, stroke_linecap="round")
    L.p("M%s %s L%s %s" % (f(cx - 4.6), f(15.5 + bob), f(cx - 5.6 + swing * 0.6), f(21.5 + bob)), fill="none", stroke=EMBER, stroke_width=1.8, stroke_linecap="round")
    L.c(cx - 5.6 + swing * 0.6, 22.3 + bob, 1.2, fill=skin, stroke=INK, stroke_width=0.5)
    # Head.
    hy = 9.6 + bob
    if female:
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s" % (f(cx + 4), f(hy - 2), f(cx + 9.5), f(hy), f(cx + 8), f(hy + 6), f(cx + 7), f(hy + 3), f(cx + 4), f(hy + 1)),
            fill=hair, stroke=INK, stroke_width=0.7)
    L.c(cx, hy, 6, fill=skin, stroke=INK, stroke_width=0.8)
    if female:
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 6), f(hy + 1), f(cx - 6.5), f(hy - 6.5), f(cx), f(hy - 6.3),
                                                              f(cx + 6.5), f(hy - 6.5), f(cx + 6), f(hy + 1), f(cx + 2), f(hy - 4), f(cx - 6), f(hy + 1)), fill=hair, stroke=INK, stroke_width=0.7)
        L.c(cx + 4.5, hy - 3.5, 1.1, fill=SUN, stroke=INK, stroke_width=0.4)
    else:
        L.p("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 6), f(hy + 0.5), f(cx - 6.5), f(hy - 6.5), f(cx), f(hy - 6.3),
                                                                           f(cx + 3), f(hy - 8.5), f(cx + 4), f(hy - 5.8), f(cx + 6.5), f(hy - 4), f(cx + 6), f(hy + 0.5),
                                                                           f(cx + 1), f(hy - 3.5), f(cx - 6), f(hy + 0.5)), fill=hair, stroke=INK, stroke_width=0.7)
    for ex in (cx - 1.2, cx + 2.8):
        L.e(ex, hy + 0.8, 0.75, 1.05, fill=INK)
    L.p("M%s %s Q%s %s %s %s" % (f(cx - 0.2), f(hy + 3), f(cx + 0.9), f(hy + 4), f(cx + 2), f(hy + 3)), fill="none", stroke=INK, stroke_width=0.6, stroke_linecap="round")
    L.e(cx - 3, hy + 2.6, 1.2, 0.7, fill=BLUSH, opacity=0.8)
    L.e(cx + 4.8, hy + 2.6, 1.0, 0.7, fill=BLUSH, opacity=0.8)


def draw_person_m(svg, i, x0):
    walker(Local(svg, x0, 0), 0, PLAYER_LOOKS[0], i, False)


def draw_person_f(svg, i, x0):
    walker(Local(svg, x0, 0), 0, PLAYER_LOOKS[1], i, True)


def draw_new_game_gender(svg, i, x0):
    L = Local(svg, x0, 0)
    if i == 2:
        # The selection mark: a bright ring round the chosen button and a check badge.
        L.r(1.4, 1.4, 21.2, 29.2, rx=4, fill="none", stroke=INK, stroke_width=2.6)
        L.r(1.4, 1.4, 21.2, 29.2, rx=4, fill="none", stroke=WHITE, stroke_width=1.4)
        L.c(19.5, 4.5, 4, fill=LEAF, stroke=INK, stroke_width=0.8)
        icon_check(L, 19.5, 4.6, 5, outline=None)
        return
    colour = SEA if i == 0 else "#e0607e"
    button(L, 1.5, 1.5, 21, 29, colour, False, rx=3.5)
    L.c(12, 13, 7.4, fill=WHITE, opacity=0.25)
    icon_gender(L, 12, 13, 12, i == 1, WHITE)
    L.r(6, 23, 12, 2.4, rx=1.2, fill=shade(colour, 0.72))


# Keys: (label id, x, y, w) in screen units; rows as laid out on the new-game screen.
KEYBOARD_X, KEYBOARD_Y = 8, 58


def letter_keys():
    for i in range(26):
        if i < 21:
            yield i, 10 + 20 * (i % 7), 74 + 20 * (i // 7)
        else:
            yield i, 30 + 20 * (i - 21), 134


SHIFT_SHAPE = [(0, 0), (18, 0), (18, 20), (28, 20), (28, 38), (0, 38)]
BACK_SHAPE = [(10, 0), (28, 0), (28, 38), (0, 38), (0, 20), (10, 20)]


def keycap(L, pts_, fill):
    """A key face with a lip, for a polygon outline in local units."""
    L.poly(pts_, fill=shade(fill, 0.78), stroke=INK, stroke_width=0.8, stroke_linejoin="round")
    top = min(y for _, y in pts_)
    face = [(x + (0.6 if x == min(p[0] for p in pts_) else -0.6 if x == max(p[0] for p in pts_) else 0),
             y if y != max(p[1] for p in pts_) else y - 2.2) for x, y in pts_]
    L.poly(face, fill=fill, stroke=None)
    xs = sorted(x for x, y in pts_ if y == top)
    L.r(xs[0] + 2, top + 1, xs[-1] - xs[0] - 4, 0.9, rx=0.45, fill=WHITE, opacity=0.9)


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def draw_keyboard(svg, i, x0):
    L = Local(svg, x0 - KEYBOARD_X, -KEYBOARD_Y)  # draw in screen coordinates
    if i == 0:
        L.r(KEYBOARD_X + 0.5, KEYBOARD_Y + 0.5, 143, 117, rx=5, fill="#5a4a6e", stroke=INK, stroke_width=1)
        L.r(KEYBOARD_X + 3, KEYBOARD_Y + 1.5, 138, 1, fill="#7a6a8e")
        # Name field: the name is written in white, centred at (80, 60).
        L.r(KEYBOARD_X + 2, KEYBOARD_Y + 1.5, 140, 14, rx=3, fill="#241c2b", stroke=INK, stroke_width=0.8)
        L.r(KEYBOARD_X + 4, KEYBOARD_Y + 13.2, 136, 0.8, fill="#5a4a6e")
        L.r(KEYBOARD_X + 6, KEYBOARD_Y + 4.5, 6, 8, rx=1, fill="none", stroke="#7a6a8e", stroke_width=0.8)
        L.l(KEYBOARD_X + 7.5, KEYBOARD_Y + 7, KEYBOARD_X + 10.5, KEYBOARD_Y + 7, stroke="#7a6a8e", stroke_width=0.7)
        L.l(KEYBOARD_X + 7.5, KEYBOARD_Y + 9.5, KEYBOARD_X + 10.5, KEYBOARD_Y + 9.5, stroke="#7a6a8e", stroke_width=0.7)
        for _, x, y in letter_keys():
            keycap(L, rect_pts(x + 1, y + 1, 18, 18), KEY_FACE)
        keycap(L, rect_pts(41, 155, 18, 18), KEY_FACE)
        keycap(L, rect_pts(101, 155, 18, 18), KEY_FACE)
        keycap(L, rect_pts(61, 155, 38, 18), KEY_FACE)
        keycap(L, [(11 + x, 135 + y) for x, y in SHIFT_SHAPE], "#bfe3f5")
        keycap(L, [(121 + x, 135 + y) for x, y in BACK_SHAPE], "#f7c6cf")
        return
    caps = i == 1
    s = 1.35
    for k, x, y in letter_keys():
        ch = chr(ord("A" if caps else "a") + k)
        gx = x + 10 - GLYPH_W * s / 2
        # Capitals are centred; small letters share their baseline.
        gy = y + 9 - GLYPH_H * s / 2 if caps else y + 9 - 4 * s
        svg.path(glyph_path(ch, gx + L.ox, gy + L.oy, s), fill="none", stroke=INK, stroke_width=1.35, stroke_linecap="round", stroke_linejoin="round")
    # "." and "'"
    L.c(50, 167, 1.3, fill=INK)
    L.p("M110 158.5 L109.4 162.5", fill="none", stroke=INK, stroke_width=1.6, stroke_linecap="round")
    # Space: a bracket under the bar.
    L.p("M70 161 L70 165 L90 165 L90 161", fill="none", stroke=INK, stroke_width=1.3, stroke_linecap="round", stroke_linejoin="round")
    # Shift: an arrow, filled while capitals are on.
    L.poly([(20, 139), (26, 145.5), (22.6, 145.5), (22.6, 150), (17.4, 150), (17.4, 145.5), (14, 145.5)],
           fill=(INK if caps else "none"), stroke=INK, stroke_width=1.1, stroke_linejoin="round")
    # Backspace: a tag shape with a cross.
    L.poly([(129.5, 145), (133.5, 140.5), (143.5, 140.5), (143.5, 149.5), (133.5, 149.5)], fill="none", stroke=INK, stroke_width=1.1, stroke_linejoin="round")
    L.p("M136 142.8 L140.5 147.2 M140.5 142.8 L136 147.2", fill="none", stroke=INK, stroke_width=1.1, stroke_linecap="round")


def draw_new_game_selected(svg, i, x0):
    L = Local(svg, x0, 0)
    shape = [rect_pts(0, 0, 18, 18), rect_pts(0, 0, 38, 18), SHIFT_SHAPE, BACK_SHAPE][i]
    L.poly(shape, fill=SUN, opacity=0.45)
    inset = [(min(max(x, 0.8), 37.2), min(max(y, 0.8), 37.2)) for x, y in shape]
    L.poly(inset, fill="none", stroke=EMBER, stroke_width=1.6, stroke_linejoin="round")


def draw_new_game_button24(svg, i, x0):
    L = Local(svg, x0, 0)
    finish = i >= 2
    dy = button(L, 0.5, 0.5, 23, 23, LEAF if finish else STEEL, i % 2 == 1, rx=5)
    if finish:
        icon_check(L, 12, 11 + dy, 13)
    else:
        L.p("M17 %s Q17.5 %s 12 %s L8.5 %s" % (f(15 + dy), f(7 + dy), f(7 + dy), f(7 + dy)), fill="none", stroke=INK, stroke_width=4.2, stroke_linecap="round")
        L.p("M17 %s Q17.5 %s 12 %s L8.5 %s" % (f(15 + dy), f(7 + dy), f(7 + dy), f(7 + dy)), fill="none", stroke=WHITE, stroke_width=2.6, stroke_linecap="round")
        L.poly([(4.5, 7 + dy), (10, 2.5 + dy), (10, 11.5 + dy)], fill=WHITE, stroke=INK, stroke_width=0.8, stroke_linejoin="round")
