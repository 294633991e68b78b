"""The quest and reward panels of the main screen."""

from art_common import GRILL_RED, INK, LEAF, PAPER, SEA, SUN, WHITE, f
from .svg import COIN, GOLD, PANEL, PANEL_LIGHT, PAPER_EDGE
from .geometry import rrect_d, star_pts
from .registry import sprite
from .widgets import button, check_mark, coin, cross_mark, inset, panel
from .hud import chef_hat, star
from .button_faces import icon_check, register_buttons


# Quest and reward panels of the main screen

def draw_quest_panel(svg, i):
    ox, oy = 2, 70
    panel(svg, 0, 0, 100, 71, 4, fill=PAPER, edge=PAPER_EDGE, hi=WHITE)
    # dark head strip for the yellow progress counter, with the mentor's hat
    svg.path("M1 5A4 4 0 0 1 5 1H95A4 4 0 0 1 99 5V16H1Z", fill=PANEL)
    svg.line(5, 1.8, 95, 1.8, stroke=PANEL_LIGHT, stroke_width=0.8)
    chef_hat(svg, ox + 8, oy - 62, 0.62)
    svg.path("M%s %sH%s" % (f(ox + 16), f(oy - 60.5), f(ox + 56)), stroke=GOLD, stroke_width=1.2,
             stroke_linecap="round")
    star(svg, ox + 60, oy - 60.5, 2.4, SUN, 0.45)
    # the reward pill
    svg.path(rrect_d(ox + 54, oy - 29.5, 38, 11.5, 3), fill=PANEL)
    coin(svg, ox + 85, oy - 23.7, 3.3)


sprite("sprMainPopUpQuest", "progress", 1, 100, 71, (2, 70),
       ["a paper panel with a dark head strip (the mentor's chef hat, a gold rule; the yellow progress goes "
        "at its right), room for the two lines of the quest, a dark reward pill with a coin; the two "
        "buttons fill its lower edge"],
       "drawn at (x0, y0) = (4, H-72): the origin is near the bottom left; spans x0-2..x0+98, y0-70..y0+1")(
    draw_quest_panel)


def icon_claim(svg, x, y, sh):
    coin(svg, x - 4, y + 0.5, 3.6)
    coin(svg, x + 1, y - 0.5, 3.6)
    check_mark(svg, x + 8.5, y + 0.3, 0.85, WHITE, sh, 1.6)
    for sx, sy in ((-10, -3), (12.5, -3.5)):
        svg.polygon(star_pts(x + sx, y + sy, 1.8, 0.6, 4, -90), fill=WHITE)


register_buttons("sprMainPopUpQuestBtnLong", "progress", 80, 16, (0, 0),
                 [(SEA, icon_check, "not yet done: blue with a white tick (closes the panel)"),
                  (LEAF, icon_check, "accept: green with a white tick"),
                  (SUN, icon_claim, "done, cash in: yellow with coins, a tick and sparkles")],
                 "drawn at (x0, y0-16): frames 0/1 while the quest is short of its target, 4/5 once it "
                 "can be cashed in")
register_buttons("sprMainPopUpQuestBtnShort", "progress", 16, 16, (0, 0),
                 [(GRILL_RED, lambda svg, x, y, sh: cross_mark(svg, x, y + 0.3, 0.95, WHITE, sh, 1.8),
                   "close: red with a white cross"),
                  (GRILL_RED, lambda svg, x, y, sh: cross_mark(svg, x, y + 0.3, 0.95, WHITE, sh, 1.8),
                   "decline: the same red cross")],
                 "drawn at (x0+80, y0-16), frame = its press flag")


def coin_stack(svg, x, y, n, r=5):
    for j in range(n):
        yy = y - j * 2.2
        svg.ellipse(x, yy + 1, r, r * 0.45, fill="#e09a1a", stroke=INK, stroke_width=0.6)
        svg.ellipse(x, yy, r, r * 0.45, fill=COIN, stroke=INK, stroke_width=0.6)
    svg.ellipse(x, y - (n - 1) * 2.2, r * 0.6, r * 0.25, fill="none", stroke="#e09a1a", stroke_width=0.5)


def draw_reward_panel(svg, i):
    cx, cy = 40, 26
    panel(svg, 0, 0, 80, 52, 4)
    rays = svg.radial([(0, SUN, 0.55), (1, SUN, 0)], cx - 18, cy - 8, 17)
    svg.circle(cx - 18, cy - 8, 17, fill=rays)
    coin_stack(svg, cx - 24, cy - 1, 3, 4.6)
    coin_stack(svg, cx - 13, cy + 1, 4, 4.6)
    coin(svg, cx - 19, cy - 15, 4.2)
    for sx, sy, r in ((-31, -17, 2), (-6, -19, 1.6), (-4, -6, 1.3)):
        svg.polygon(star_pts(cx + sx, cy + sy, r, r * 0.35, 4, -90), fill=WHITE)
    inset(svg, cx + 3, cy - 8, 34, 13, 3)


sprite("sprMainPopUpReward", "progress", 1, 80, 52, (40, 26),
       ["dark panel: piles of gold coins in a warm glow at the left, a sunken field for the orange \"+200\" "
        "at the right"],
       "drawn at (cx, cy), centred; spans cx-40..cx+40, cy-26..cy+26")(draw_reward_panel)

sprite("sprMainPopUpRewardBtn", "progress", 2, 64, 16, (32, 0),
       ["OK: green with a white tick", "pressed"],
       "drawn at (cx, cy+6), origin top centre")(
    lambda svg, i: button(svg, 0, 0, 64, 16, LEAF, i == 1, icon=icon_check))
