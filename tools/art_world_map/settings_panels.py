"""The settings, save and exit panels (paper panels: their texts are black)."""

from art_common import GRILL_RED, INK, LEAF, PAPER, PLUM, SEA, SUN, WHITE, WOOD, f
from .svg import PANEL_DARK, PANEL_LIGHT, PAPER_EDGE, lighter
from .geometry import rrect_d
from .registry import sprite
from .widgets import button, check_mark, cross_mark, panel
from .hud import icon_floppy
from .destination import icon_close
from .button_faces import icon_back, icon_check, icon_minus, icon_plus, register_buttons


# Settings, save and exit panels (paper panels: their texts are black)

def paper_panel(svg, x, y, w, h, r=4):
    panel(svg, x, y, w, h, r, fill=PAPER, edge=PAPER_EDGE, hi=WHITE)


def draw_setting_panel(svg, i):
    ox, oy = 46, 58
    paper_panel(svg, 0, 0, 92, 134)
    svg.path("M1 5A4 4 0 0 1 5 1H87A4 4 0 0 1 91 5V6H1Z", fill=PLUM)
    for y in (oy - 54, oy - 34):
        svg.path(rrect_d(ox - 43, y, 86, 19, 3), fill="#f1e4c4")
    svg.line(ox - 40, oy + 16, ox + 40, oy + 16, stroke=PAPER_EDGE, stroke_width=0.6, stroke_dasharray="1.2 1")
    svg.line(ox - 40, oy + 52, ox + 40, oy + 52, stroke=PAPER_EDGE, stroke_width=0.6, stroke_dasharray="1.2 1")


sprite("sprMainPopUpSetting", "menus", 1, 92, 134, (46, 58),
       ["a paper panel with a plum top edge, two cream rows for the music and sound gauges, dotted rules above "
        "the flags and above the bottom buttons"],
       "drawn at (c, m); spans c-46..c+46, m-58..m+76")(draw_setting_panel)

register_buttons("sprMainPopUpSettingBtn", "menus", 46, 16, (46, 0),
                 [(LEAF, icon_check, "left: green with a white tick"),
                  (GRILL_RED, icon_close, "right: red with a white cross")],
                 "left drawn at (c, m+57), right at (c+46, m+57): the origin is the top right corner; both close")


def music_note(svg, x, y, s, col=PLUM):
    svg.path("M%s %sV%sL%s %sV%s" % (f(x - 2 * s), f(y + 3 * s), f(y - 4 * s), f(x + 4 * s), f(y - 5.5 * s),
                                     f(y + 1.5 * s)), fill="none", stroke=INK, stroke_width=1.1 * s)
    svg.polygon([(x - 2 * s, y - 4 * s), (x + 4 * s, y - 5.5 * s), (x + 4 * s, y - 3.6 * s), (x - 2 * s, y - 2 * s)],
                fill=INK)
    svg.ellipse(x - 3.4 * s, y + 3.2 * s, 1.9 * s, 1.5 * s, fill=col, stroke=INK, stroke_width=0.6)
    svg.ellipse(x + 2.6 * s, y + 1.7 * s, 1.9 * s, 1.5 * s, fill=col, stroke=INK, stroke_width=0.6)


def speaker(svg, x, y, s, col=PLUM):
    svg.polygon([(x - 5 * s, y - 1.8 * s), (x - 2.6 * s, y - 1.8 * s), (x + 0.8 * s, y - 4.6 * s),
                 (x + 0.8 * s, y + 4.6 * s), (x - 2.6 * s, y + 1.8 * s), (x - 5 * s, y + 1.8 * s)], fill=col,
                stroke=INK, stroke_width=0.7, stroke_linejoin="round")
    for r in (2.4, 4.4):
        svg.path("M%s %sA%s %s 0 0 1 %s %s" % (f(x + 1.6 * s + r * 0.55 * s), f(y - r * 0.8 * s), f(r * s),
                                                f(r * s), f(x + 1.6 * s + r * 0.55 * s), f(y + r * 0.8 * s)),
                 fill="none", stroke=INK, stroke_width=0.9 * s, stroke_linecap="round")


def draw_volume_icon(svg, i):
    svg.circle(7, 7, 6.3, fill=WHITE, stroke=INK, stroke_width=0.7)
    if i == 0:
        music_note(svg, 7, 7, 0.85)
    else:
        speaker(svg, 6.6, 7, 0.85)


sprite("sprMainPopUpSettingIconVolume", "menus", 2, 14, 14, (0, 0),
       ["music: two plum notes on a white disc", "sound: a plum loudspeaker on a white disc"],
       "frame 0 at (c-40, m-51), frame 1 at (c-40, m-31)")(draw_volume_icon)


def draw_gauge_base_setting(svg, i):
    svg.path(rrect_d(0, 0, 59, 10, 3), fill=PANEL_DARK)
    svg.path("M3 9.5H56", stroke=PANEL_LIGHT, stroke_width=0.8, stroke_linecap="round")
    for j in range(5):
        svg.rect(10 + 8 * j + 0.2, 1.2, 6.6, 7.6, rx=1, fill="#1a141f")


sprite("sprMainPopUpSettingGaugeBase", "menus", 1, 59, 10, (0, 0),
       ["a dark volume track with five empty sockets, 8 units apart from x = 10"],
       "drawn at (c-21, m-49) and (c-21, m-29); the two buttons sit on its ends")(draw_gauge_base_setting)

register_buttons("sprMainPopUpSettingGaugeBtn", "menus", 10, 10, (0, 0),
                 [(PLUM, lambda svg, x, y, sh: icon_minus(svg, x, y, sh), "down: plum with a white -"),
                  (PLUM, lambda svg, x, y, sh: icon_plus(svg, x, y, sh), "up: plum with a white +")],
                 "down at (c-21, m-49) / (c-21, m-29), up at (c+28, m-49) / (c+28, m-29); press area is its size")


def draw_gauge_cell(svg, i):
    svg.rect(0.2, 0.2, 6.6, 7.6, rx=1, fill=SUN, stroke=INK, stroke_width=0.4)
    svg.line(1.2, 1.2, 5.8, 1.2, stroke=lighter(SUN, 0.55), stroke_width=0.7)
    svg.line(1.2, 6.9, 5.8, 6.9, stroke="#d99a1e", stroke_width=0.7)


sprite("sprMainPopUpSettingGaugeCell", "menus", 1, 7, 8, (0, 0),
       ["one lit volume step: a yellow cell"],
       "step i at (c-11 + 8i, m-48) for music and (c-11 + 8i, m-28) for sound")(draw_gauge_cell)


def icon_bird(svg, x, y, sh):
    svg.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        f(x - 6), f(y + 2.5), f(x - 2), f(y + 4.5), f(x + 4), f(y + 2.5), f(x + 4.5), f(y - 2.5), f(x + 6),
        f(y - 3), f(x + 6.5), f(y - 4), f(x + 5.2), f(y - 4.2), f(x + 3.5), f(y - 6), f(x + 0.5), f(y - 5),
        f(x + 0.8), f(y - 1.8), f(x - 2.5), f(y - 2), f(x - 4.5), f(y - 4), f(x - 5), f(y - 1.5)),
             fill=WHITE, stroke=sh, stroke_width=0.7, stroke_linejoin="round")
    svg.circle(x + 3.2, y - 3.6, 0.5, fill=sh)


def icon_pad(svg, x, y, sh):
    svg.path(rrect_d(x - 7, y - 3.5, 14, 7, 3.5), fill=WHITE, stroke=sh, stroke_width=0.7)
    svg.line(x - 5, y, x - 2, y, stroke=sh, stroke_width=1)
    svg.line(x - 3.5, y - 1.5, x - 3.5, y + 1.5, stroke=sh, stroke_width=1)
    svg.circle(x + 3, y - 0.8, 0.9, fill=GRILL_RED)
    svg.circle(x + 4.6, y + 0.8, 0.9, fill=SEA)


sprite("sprMainPopUpSettingBtnLong", "menus", 4, 84, 16, (42, 0),
       ["developer's page: sky blue with a white bird", "developer's page, pressed",
        "sign in: green with a white game pad", "sign in, pressed"],
       "drawn centred on c from m-6 (the tutorial also draws frame 2 at (c, m+34))")(
    lambda svg, i: button(svg, 0, 0, 84, 16, "#3fa0e0" if i < 2 else LEAF, i % 2 == 1,
                          icon=icon_bird if i < 2 else icon_pad))


def flag_uk(svg, x, y, w, h):
    svg.rect(x, y, w, h, fill="#1f3f8f")
    for a, b in (((x, y), (x + w, y + h)), ((x + w, y), (x, y + h))):
        svg.line(a[0], a[1], b[0], b[1], stroke=WHITE, stroke_width=4.2, stroke_linecap="butt")
    for a, b in (((x, y), (x + w, y + h)), ((x + w, y), (x, y + h))):
        svg.line(a[0], a[1], b[0], b[1], stroke=GRILL_RED, stroke_width=1.4, stroke_linecap="butt")
    svg.rect(x + w / 2 - 3.5, y, 7, h, fill=WHITE)
    svg.rect(x, y + h / 2 - 3.5, w, 7, fill=WHITE)
    svg.rect(x + w / 2 - 2, y, 4, h, fill=GRILL_RED)
    svg.rect(x, y + h / 2 - 2, w, 4, fill=GRILL_RED)


def flag_kr(svg, x, y, w, h):
    svg.rect(x, y, w, h, fill=WHITE)
    cx, cy, r = x + w / 2, y + h / 2, h * 0.24
    svg.group("rotate(33.7 %s %s)" % (f(cx), f(cy)))
    svg.path("M%s %sA%s %s 0 0 1 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 0 %s %sZ" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r / 2), f(r / 2), f(cx), f(cy), f(r / 2), f(r / 2),
        f(cx - r), f(cy)), fill="#cd2e3a")
    svg.path("M%s %sA%s %s 0 0 0 %s %sA%s %s 0 0 1 %s %sA%s %s 0 0 0 %s %sZ" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r / 2), f(r / 2), f(cx), f(cy), f(r / 2), f(r / 2),
        f(cx - r), f(cy)), fill="#0047a0")
    svg.end()
    # the four trigrams, drawn as short bars
    for ang, breaks in ((-33.7 - 180, (0, 0, 0)), (33.7, (1, 1, 1)), (-33.7, (1, 0, 1)), (33.7 + 180, (0, 1, 0))):
        svg.group("rotate(%s %s %s)" % (f(ang + 90), f(cx), f(cy)))
        for j, br in enumerate(breaks):
            yy = cy - r * 1.55 - j * 1.25
            if br:
                svg.rect(cx - 2.6, yy, 2.1, 0.8, fill=INK)
                svg.rect(cx + 0.5, yy, 2.1, 0.8, fill=INK)
            else:
                svg.rect(cx - 2.6, yy, 5.2, 0.8, fill=INK)
        svg.end()


def draw_language_flag(svg, i):
    (flag_uk if i == 0 else flag_kr)(svg, 0.5, 0.5, 31, 23)
    svg.rect(0.5, 0.5, 31, 23, rx=1.5, fill="none", stroke=INK, stroke_width=1)


sprite("sprMainPopUpSettingIconLanguage", "menus", 2, 32, 24, (16, 0),
       ["English: the Union flag", "Korean: the Taegukgi"],
       "frame 0 at (c-21, m+23), frame 1 at (c+21, m+23); origin top centre, so each covers its press area")(
    draw_language_flag)


def draw_language_outline(svg, i):
    if i == 0:
        svg.path(rrect_d(1.5, 1.5, 33, 25, 2.5), fill="none", stroke=PAPER_EDGE, stroke_width=1)
    else:
        svg.path(rrect_d(0.8, 0.8, 34.4, 26.4, 3), fill="none", stroke=SUN, stroke_width=1.6)
        svg.path(rrect_d(0.2, 0.2, 35.6, 27.6, 3.4), fill="none", stroke=INK, stroke_width=0.5)
        check_mark(svg, 31.5, 24, 0.55, WHITE, INK, 1)
        svg.circle(31.5, 24, 2.6, fill=LEAF, stroke=INK, stroke_width=0.6)
        check_mark(svg, 31.6, 24.1, 0.55, WHITE, None, 0.9)


sprite("sprMainPopUpSettingIconLanguageOutline", "menus", 2, 36, 28, (18, 2),
       ["not selected: a thin tan frame", "selected: a thick yellow frame with a green tick in its corner"],
       "drawn at the flag's position (c-21, m+23) or (c+21, m+23), 2 units around the flag")(draw_language_outline)


def draw_save_panel(svg, i):
    paper_panel(svg, 0, 0, 96, 52)
    svg.path("M1 5A4 4 0 0 1 5 1H91A4 4 0 0 1 95 5V6H1Z", fill=SEA)
    icon_floppy(svg, 9, 16, 0.55)
    if i == 0:
        check_mark(svg, 87, 16, 0.8, LEAF, INK, 1.5)
    else:
        # a failed save must not look like a saved one
        cross_mark(svg, 87, 16, 0.75, GRILL_RED, INK, 1.5)


sprite("sprMainPopUpSave", "menus", 2, 96, 52, (48, 22),
       ["saved: a paper panel with a blue top edge, a little floppy disk at the top left and a green tick "
        "at the top right; the message goes in the middle",
        "not saved: the same panel with a red cross instead of the tick"],
       "drawn at (c, m); spans c-48..c+48, m-22..m+30; frame 1 when the save could not be written")(
    draw_save_panel)

sprite("sprMainPopUpSaveBtn", "menus", 2, 84, 16, (42, 0),
       ["OK: green with a white tick", "pressed"],
       "drawn at (c, m+10), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 84, 16, LEAF, i == 1, icon=icon_check))


def draw_exit_panel(svg, i):
    paper_panel(svg, 0, 0, 116, 62)
    svg.path("M1 5A4 4 0 0 1 5 1H111A4 4 0 0 1 115 5V6H1Z", fill=GRILL_RED)


sprite("sprMainPopUpExit", "menus", 1, 116, 62, (58, 26),
       ["a paper panel with a red top edge; the two lines of the question go on it"],
       "drawn at (c, m); spans c-58..c+58, m-26..m+36")(draw_exit_panel)


def icon_door(svg, x, y, sh):
    svg.path(rrect_d(x - 6, y - 5, 7, 10.5, 0.8), fill=WOOD, stroke=INK, stroke_width=0.7)
    svg.circle(x - 0.8, y + 0.5, 0.6, fill=SUN)
    svg.polyline([(x + 1.5, y + 0.2), (x + 8, y + 0.2)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 5.2, y - 2.6), (x + 8, y + 0.2), (x + 5.2, y + 3)], stroke=sh, stroke_width=2.6)
    svg.polyline([(x + 1.5, y + 0.2), (x + 8, y + 0.2)], stroke=WHITE, stroke_width=1.4)
    svg.polyline([(x + 5.2, y - 2.6), (x + 8, y + 0.2), (x + 5.2, y + 3)], stroke=WHITE, stroke_width=1.4)


register_buttons("sprMainPopUpExitBtn", "menus", 55, 16, (0, 0),
                 [(GRILL_RED, icon_door, "exit: red with a door and an arrow going out"),
                  (LEAF, icon_back, "cancel: green with a turn-back arrow")],
                 "exit at (c-55, m+16) with frames 0/1, cancel at (c, m+16) with frames 2/3")
