"""The journal: achievements, upgrades and reputation tabs."""

from art_common import EMBER, GRILL_RED, INK, LEAF, PAPER, PINK, PLUM, SUN, WHITE, f
from .svg import BRONZE, GOLD, PANEL_DARK, PAPER_EDGE, SILVER, darker, desat, lighter
from .cities import CITY_NAMES, CITY_RING
from .geometry import rrect_d, star_pts
from .lettering import word
from .registry import sprite
from .markers import CITY_SHOWS, city_badge, truck_side
from .widgets import arrow_shape, button, panel
from .hud import heart, star, trophy
from .destination import icon_close


# Journal: achievements, upgrades and reputation tabs

JOURNAL_COVER = "#8a4a5c"
TROPHY_COLS = [None, BRONZE, SILVER, GOLD]


def draw_journal(svg, i):
    panel(svg, 0, 0, 92, 114, 5, fill=JOURNAL_COVER)
    svg.path(rrect_d(2.5, 2.5, 87, 109, 3.5), fill="none", stroke=lighter(JOURNAL_COVER, 0.35),
             stroke_width=0.5, stroke_dasharray="1.5 1.2")
    for x, y in ((4, 4), (88, 4), (4, 110), (88, 110)):
        svg.circle(x, y, 1.1, fill=GOLD, stroke=INK, stroke_width=0.4)


sprite("sprMainPopUpJournal", "menus", 1, 92, 114, (46, 50),
       ["the journal's cover: a rose-brown leather panel with stitching and gold studs; the tab buttons, the "
        "tab page and the close button lie on it"],
       "drawn at (c, m); spans c-46..c+46, m-50..m+64")(draw_journal)

sprite("sprMainPopUpJournalBtn", "menus", 2, 84, 16, (42, 0),
       ["close: red with a white cross", "pressed"],
       "drawn at (c, m+45), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 84, 16, GRILL_RED, i == 1, icon=icon_close))


def tab_icon(svg, k, x, y, tone):
    if k == 0:
        trophy(svg, x, y, 0.8, tone(GOLD), 0.5)
    elif k == 1:
        svg.group(None)
        truck_side(svg, x - 1.5, y + 4, 10, tone(EMBER), ow=0.5)
        svg.end()
        arrow_shape(svg, x + 5, y - 1.5, 0.75, "up", tone(LEAF), INK)
    else:
        heart(svg, x - 0.6, y + 0.8, 0.85, tone(PINK))
        star(svg, x + 3.6, y - 2.6, 2, tone(SUN), 0.4)


def draw_journal_tabs(svg, i):
    for k in range(3):
        x = k * 28
        sel = k == i
        fill = PAPER if sel else "#b89aa4"
        if sel:
            svg.path("M%s 14V3A2.5 2.5 0 0 1 %s 0.5H%sA2.5 2.5 0 0 1 %s 3V14Z" % (
                f(x + 0.5), f(x + 3), f(x + 25), f(x + 27.5)), fill=fill, stroke=INK, stroke_width=0.8)
            svg.line(x + 1, 14, x + 27, 14, stroke=PAPER, stroke_width=1.4, stroke_linecap="butt")
            tab_icon(svg, k, x + 14, 7, lambda c: c)
        else:
            svg.path("M%s 14V5A2.5 2.5 0 0 1 %s 2.5H%sA2.5 2.5 0 0 1 %s 5V14Z" % (
                f(x + 1), f(x + 3.5), f(x + 24.5), f(x + 27)), fill=fill, stroke=INK, stroke_width=0.7)
            tab_icon(svg, k, x + 14, 8.4, lambda c: desat(c, 0.55, 0.1))


sprite("sprMainPopUpJournalTabBtn", "menus", 3, 84, 14, (42, 0),
       ["three tabs, the trophy tab raised and joined to the page", "the upgrade tab (truck and arrow) raised",
        "the reputation tab (heart and star) raised"],
       "drawn at (c, m-45), frame = the current tab; tab i covers c-42+28i..c-14+28i")(draw_journal_tabs)


def draw_journal_page(svg, i):
    px = 42  # page x of the journal's centre line c
    svg.path(rrect_d(0.5, 0, 83, 74.5, 2.5), fill=PAPER, stroke=INK, stroke_width=0.8)
    svg.line(1, 0.6, 83, 0.6, stroke=PAPER, stroke_width=1.2, stroke_linecap="butt")
    if i == 0:
        svg.rect(1.5, 1, 81, 6.5, fill="#f1e4c4")
        svg.line(1.5, 7.5, 82.5, 7.5, stroke=PAPER_EDGE, stroke_width=0.6)
        # An entry's two lines fill its row, so the rules run only under the trophies.
        for k in range(1, 4):
            y = 6 + 16 * k + 0.5
            svg.line(3, y, px - 22, y, stroke=PAPER_EDGE, stroke_width=0.5, stroke_dasharray="1.2 1")
        track(svg, px + 31, 19, 46)
    elif i == 1:
        svg.path(rrect_d(2, 2, 80, 19.5, 2.5), fill="#f1e4c4", stroke=PAPER_EDGE, stroke_width=0.6)
        for row in range(2):
            for col in range(2):
                x0 = px - 40.5 + col * 40
                y0 = 23 + row * 25
                svg.path(rrect_d(x0, y0, 39, 24, 2.5), fill="#f1e4c4", stroke=PAPER_EDGE, stroke_width=0.6)
                gx = px - 22 + col * 40
                for j in range(4):
                    svg.rect(gx + 5 * j + 0.5, y0 + 10.5, 4, 4, rx=0.8, fill="#d9c9a6")
    else:
        svg.path(rrect_d(2, 2, 80, 10, 2.5), fill="#f1e4c4", stroke=PAPER_EDGE, stroke_width=0.6)
        for k in range(1, 3):
            y = 14 + 20 * k - 0.5
            svg.line(3, y, px + 28, y, stroke=PAPER_EDGE, stroke_width=0.5, stroke_dasharray="1.2 1")
        track(svg, px + 31, 22, 42)


def track(svg, x, y, h):
    svg.path(rrect_d(x + 2, y, 5, h, 2.5), fill="#d9c9a6")
    svg.line(x + 4.5, y + 2, x + 4.5, y + h - 2, stroke=PAPER_EDGE, stroke_width=0.8)


sprite("sprMainPopUpJournalTab", "menus", 3, 84, 75, (42, 0),
       ["achievements page: a shelf for the ten small trophies, four ruled rows, a scroll track at the right",
        "upgrades page: a box for the vehicle row and four boxes for the parts, each with four empty "
        "gauge sockets", "reputation page: a shelf for the nine gems, three ruled rows, a scroll track"],
       "drawn at (c, m-30), frame = the current tab; spans c-42..c+42, m-30..m+45")(draw_journal_page)


def draw_slide_btn(svg, i):
    down = i % 2 == 1
    dy = button(svg, 0, 0, 9, 9, PLUM, i >= 2, r=2)
    if down:
        svg.polygon([(2.3, 3 + dy), (6.7, 3 + dy), (4.5, 5.8 + dy)], fill=WHITE, stroke_linejoin="round")
    else:
        svg.polygon([(2.3, 5.6 + dy), (6.7, 5.6 + dy), (4.5, 2.8 + dy)], fill=WHITE, stroke_linejoin="round")


sprite("sprMainPopUpJournalBtnSlide", "menus", 4, 9, 9, (0, 0),
       ["up arrow", "down arrow", "up arrow, pressed", "down arrow, pressed"],
       "up at (c+31, m-20) and down at (c+31, m+35) on the achievements tab; (c+31, m-17) and (c+31, m+34) "
       "on the reputation tab")(draw_slide_btn)


def knob(svg, h):
    svg.path(rrect_d(1, 0.5, 7, h - 1, 2.5), fill=SUN, stroke=INK, stroke_width=0.8)
    svg.line(2.8, 1.6, 6.2, 1.6, stroke=lighter(SUN, 0.5), stroke_width=0.7)
    for j in (-1.6, 0, 1.6):
        svg.line(3, h / 2 + j, 6, h / 2 + j, stroke="#c9961a", stroke_width=0.6)


sprite("sprMainPopUpAchievementSlideBar", "menus", 1, 9, 16, (0, 0),
       ["the achievements scroll knob: a yellow grip"],
       "drawn at (c+31, m-11 + 5 x position)")(lambda svg, i: knob(svg, 16))
sprite("sprMainPopUpReputationSlideBar", "menus", 1, 9, 12, (0, 0),
       ["the reputation scroll knob: a yellow grip"],
       "drawn at (c+31, m-8 + 5 x position)")(lambda svg, i: knob(svg, 12))


def trophy_slot(svg, i, x, y, s):
    if i == 0:
        svg.group(None, opacity=0.45)
        trophy(svg, x, y, s, "#d9c9a6", 0.45)
        svg.end()
    else:
        trophy(svg, x, y, s, TROPHY_COLS[i], 0.5 if s < 0.8 else 0.6)


sprite("sprMainPopUpAchievementIconTrophySmall", "menus", 4, 7, 6, (0, 2),
       ["no trophy yet: a faint cup", "bronze cup", "silver cup", "gold cup"],
       "drawn at (c-40 + 8i, m-28), frame = the achievement's stage")(
    lambda svg, i: trophy_slot(svg, i, 3.5, 2.6, 0.55))
sprite("sprMainPopUpAchievementIconTrophyMedium", "menus", 4, 12, 13, (0, 6),
       ["no trophy yet: a faint cup", "bronze cup", "silver cup", "gold cup"],
       "drawn at (c-38, m-18 + 16k); the origin is the middle of its left edge, level with the two text "
       "lines")(lambda svg, i: trophy_slot(svg, i, 6, 6.2, 1.05))

sprite("sprMainPopUpReputationIconMapMarker", "menus", 9, 14, 14, (0, 0),
       ["small badge of " + s for s in CITY_SHOWS],
       "drawn at (c-38, m-15 + 20k), frame = the city; locked towns are shown the same")(
    lambda svg, i: city_badge(svg, i, 7, 6.8, 6.2))


def draw_city_name(svg, i):
    word(svg, CITY_NAMES[i], 0.6, 1.3, 1.07, INK, 0.85)


sprite("sprMainPopUpReputationStringDestination", "menus", 9, 52, 8, (0, 0),
       ["the name \"%s\" in ink capitals" % n for n in CITY_NAMES],
       "drawn at (c-22, m-15 + 20k), frame = the city")(draw_city_name)


def draw_gauge_base(svg, i):
    ring = CITY_RING[i]
    svg.path(rrect_d(0, 0, 50, 6, 2), fill=ring)
    svg.path(rrect_d(0.9, 0.9, 48.2, 4.2, 1.4), fill=PANEL_DARK)
    svg.line(2, 5.3, 48, 5.3, stroke=lighter(ring, 0.35), stroke_width=0.4)


sprite("sprMainPopUpReputationGaugeBase", "menus", 9, 50, 6, (0, 0),
       ["a dark gauge track rimmed in the colour of " + n.title() for n in CITY_NAMES],
       "drawn at (c-20, m-5 + 20k); the narrow gauge is drawn 1 unit inside it")(draw_gauge_base)


def draw_gauge_bar(svg, i):
    col = "#ffb02e"
    svg.rect(0, 0, 1, 4, fill=col if i == 1 else (darker(col, 0.15) if i == 0 else lighter(col, 0.25)))
    svg.rect(0, 0, 1, 1, fill=lighter(col, 0.55))
    svg.rect(0, 3, 1, 1, fill=darker(col, 0.25))


sprite("sprMainPopUpReputationGaugeBar", "menus", 3, 1, 4, (0, 0),
       ["left end of the reputation bar (a shade darker)", "middle, stretched to the bar's length",
        "right end (a shade lighter)"],
       "drawn by drawReputationGauge: left at (x, y), middle at (x+1, y) stretched by l-1, right at (x+l, y)")(
    draw_gauge_bar)

GEM_COLS = ["#6a5a76", BRONZE, "#d6e6f5", GOLD, "#ff5f8a"]


def draw_gem(svg, i):
    col = GEM_COLS[i]
    pts_ = [(4, 7.4), (0.8, 3.4), (2, 1.2), (6, 1.2), (7.2, 3.4)]
    svg.polygon(pts_, fill=col, stroke=INK, stroke_width=0.6, stroke_linejoin="round")
    svg.polygon([(2, 1.2), (6, 1.2), (5.2, 3.4), (2.8, 3.4)], fill=lighter(col, 0.4))
    svg.polygon([(0.8, 3.4), (7.2, 3.4), (4, 7.4)], fill=darker(col, 0.12))
    svg.polygon([(2.8, 3.4), (5.2, 3.4), (4, 7.4)], fill=col)
    svg.polygon(pts_, fill="none", stroke=INK, stroke_width=0.6, stroke_linejoin="round")
    if i == 4:
        for x, y, r in ((7, 0.9, 1.0), (1, 6.2, 0.7)):
            svg.polygon(star_pts(x, y, r, r * 0.35, 4, -90), fill=WHITE)


sprite("sprMainPopUpReputationGaugeGem", "menus", 5, 8, 8, (0, 0),
       ["a dull dark gem (below 40 reputation)", "bronze gem (40)", "silver gem (60)", "gold gem (80)",
        "a sparkling pink gem (100)"],
       "drawReputationGem: G = 5 stages; city i's gem at (x-40 + 9i, y-27)")(draw_gem)
