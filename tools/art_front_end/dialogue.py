"""The dialogue boxes and the portraits that stand on them."""

from art_common import EMBER, INK, PLUM, SEA, WHITE, f
from .svg import PANEL, PANEL_DARK, PANEL_LIGHT
from .mentor import penguin
from .people import KEEPERS, PLAYER_LOOKS, bust, card_background, framed_card, Local


# Dialogue: the boxes span the room (160 or 180 wide) along the bottom; portraits stand on them.
BOX_W, BOX_H = 180, 70
BOX_TOP = 14  # the strip's top edge; the name tag sits above it, from 0 to 16
TAG_W = 88
PORTRAIT_W, PORTRAIT_H = 64, 72
PORTRAIT_FOOT = 66  # the anchor line: the part below it stands behind the box


def draw_dialogue_box(svg, x0, side):
    L = Local(svg, x0, 0)
    # Strip: full width, no side edges, so it fits both room widths.
    L.r(0, BOX_TOP, BOX_W, BOX_H - BOX_TOP, fill=PANEL)
    L.r(0, BOX_TOP + 1, BOX_W, 1, fill=PANEL_LIGHT)
    L.r(0, BOX_TOP, BOX_W, 1, fill=PANEL_DARK)
    L.r(0, BOX_H - 3, BOX_W, 3, fill=PANEL_DARK)
    # A faint inner line frames the text area.
    L.r(2, BOX_TOP + 4, BOX_W - 4, BOX_H - BOX_TOP - 8, rx=2, fill="none", stroke=PANEL_LIGHT, stroke_width=0.6)
    # Name tag: on the right for the other speaker, on the left for the player.
    colour = PLUM if side == 0 else SEA
    light = "#9a6aae" if side == 0 else "#6aa0ea"
    dark = "#55335f" if side == 0 else "#2a5aa8"
    if side == 0:
        tx = BOX_W - TAG_W
        L.p("M%s 17 L%s 3 Q%s 0 %s 0 L%s 0 L%s 17 Z" % (f(tx), f(tx), f(tx), f(tx + 4), f(BOX_W), f(BOX_W)), fill=colour, stroke=INK, stroke_width=1)
        L.r(tx + 2, 1, TAG_W - 2, 1, fill=light)
        L.r(tx + 1, 14, TAG_W - 1, 2, fill=dark)
        for k in range(3):
            L.c(tx - 4 - k * 4, BOX_TOP - 2.5, 1, fill=colour, opacity=0.8 - k * 0.25)
    else:
        L.p("M0 17 L0 0 L%s 0 Q%s 0 %s 3 L%s 17 Z" % (f(TAG_W - 4), f(TAG_W), f(TAG_W), f(TAG_W)), fill=colour, stroke=INK, stroke_width=1)
        L.r(0, 1, TAG_W - 2, 1, fill=light)
        L.r(0, 14, TAG_W - 1, 2, fill=dark)
        for k in range(3):
            L.c(TAG_W + 4 + k * 4, BOX_TOP - 2.5, 1, fill=colour, opacity=0.8 - k * 0.25)


def draw_box_right(svg, i, x0):
    draw_dialogue_box(svg, x0, 0)


def draw_box_left(svg, i, x0):
    draw_dialogue_box(svg, x0, 1)


RIMS = ["#8a5a32", "#7a2e20", "#d9c7a3", "#3f7f5a", "#233a6b", "#5f5a52", "#c9dff2", "#e08a2a", "#3f7f3a"]


def draw_keeper_portrait(svg, i, x0):
    framed_card(svg, x0, 0, PORTRAIT_W, PORTRAIT_H, lambda L: card_background(L, i), RIMS[i])
    bust(svg, x0, 2, KEEPERS[i])
    L = Local(svg, x0, 0)
    L.r(0.5, 0.5, PORTRAIT_W - 1, PORTRAIT_H - 1, rx=1.5, fill="none", stroke=INK, stroke_width=1)


def paint_sky_card(L, top="#bfe8f7", bottom="#8ed1f0"):
    L.r(0, 0, PORTRAIT_W, PORTRAIT_H, fill=L.lin([(0, top), (1, bottom)], 0, 0, 0, PORTRAIT_H))
    L.c(12, 14, 5, fill=WHITE, opacity=0.7)
    L.c(18, 12, 6, fill=WHITE, opacity=0.7)
    L.c(50, 20, 4, fill=WHITE, opacity=0.6)


def draw_player_portrait(svg, i, x0):
    framed_card(svg, x0, 0, PORTRAIT_W, PORTRAIT_H, paint_sky_card, "#4f9fd8")
    bust(svg, x0, 2, PLAYER_LOOKS[i])
    Local(svg, x0, 0).r(0.5, 0.5, PORTRAIT_W - 1, PORTRAIT_H - 1, rx=1.5, fill="none", stroke=INK, stroke_width=1)


def paint_sun_card(L):
    L.r(0, 0, PORTRAIT_W, PORTRAIT_H, fill=L.lin([(0, "#ffe3a0"), (1, "#ffb27a")], 0, 0, 0, PORTRAIT_H))
    L.c(32, 40, 26, fill="#fff0c4", opacity=0.7)


def draw_penguin_portrait(svg, i, x0):
    framed_card(svg, x0, 0, PORTRAIT_W, PORTRAIT_H, paint_sun_card, EMBER)
    penguin(svg, x0 + 32, 50, 21, mood="smile", feet=False)
    Local(svg, x0, 0).r(0.5, 0.5, PORTRAIT_W - 1, PORTRAIT_H - 1, rx=1.5, fill="none", stroke=INK, stroke_width=1)
