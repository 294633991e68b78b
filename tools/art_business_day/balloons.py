"""The customers' thought balloons."""

from art_common import CREAM, GRILL_RED, INK, LEAF, PAPER, PINK, PLUM, SEA, SUN, WHITE, WOOD_DARK, f
from .svg import PINK_DARK, SW_BIG, circle, group, line, path, rect
from .registry import sprite


BALLOON_SCALE = [0.15, 0.35, 0.6, 0.85, 1.08, 1.2, 1.16, 1.06, 0.97, 0.94, 0.97, 1.0, 1.0]


def balloon_round(fill, edge=INK):
    d = ("M10 21.4 L7.2 15.6 C3.4 15 1.4 12.4 1.4 8.8 C1.4 4.6 5.2 1.4 10 1.4 C14.8 1.4 18.6 4.6 18.6 8.8 "
         "C18.6 12.6 16 15.2 12.8 15.6 Z")
    return [path(d, fill, edge, SW_BIG), path("M4.4 6.6 C5.2 4.6 7 3.6 8.8 3.4", None, WHITE, 0.9, opacity=0.6)]


def balloon_icon(kind):
    if kind == "Find":
        return balloon_round(PAPER) + [line(10, 4.4, 10, 9.8, GRILL_RED, 2.6), circle(10, 12.6, 1.4, GRILL_RED)]
    if kind == "Green":
        return balloon_round(LEAF) + [
            line(5, 12.6, 15.2, 4.4, WOOD_DARK, 1.0),
            circle(7.2, 10.8, 1.9, "#8a4b2d", INK, 0.5), circle(10, 8.6, 1.9, GRILL_RED, INK, 0.5),
            circle(12.8, 6.4, 1.9, SUN, INK, 0.5)]
    if kind == "Yellow":
        return balloon_round(SUN) + [circle(10, 8.6, 4.6, PAPER, INK, 0.8), line(10, 8.6, 10, 5.6, INK, 0.9),
                                     line(10, 8.6, 12.2, 9.8, INK, 0.9), circle(10, 8.6, 0.6, INK)]
    if kind == "Red":
        return balloon_round(GRILL_RED) + [
            line(5.4, 5.4, 8.4, 6.8, INK, 1.1), line(14.6, 5.4, 11.6, 6.8, INK, 1.1),
            circle(7.4, 8.6, 0.9, INK), circle(12.6, 8.6, 0.9, INK),
            path("M6.8 12.8 C8.4 10.8 11.6 10.8 13.2 12.8", None, INK, 1.1)]
    if kind == "Annoying":
        cloud = ("M10 21.4 L8.4 16.2 C6 16.8 3.8 16 3.2 14.2 C0.8 14 0.2 10.6 2.4 9.4 C1.2 6.8 3.4 4.4 6 5.2 "
                 "C6.8 2.2 11 1.2 12.8 3.8 C15.4 2.8 18.2 4.8 17.6 7.8 C20 8.8 19.8 12.6 17.4 13.4 "
                 "C17 15.6 14.2 16.8 11.8 16 Z")
        return [path(cloud, "#5b4d66", INK, SW_BIG),
                path("M11.6 4.6 L7.8 10 H10.6 L8.6 14.6 L13.4 8.4 H10.6 Z", SUN, INK, 0.5),
                path("M4.2 9.6 C4.6 8.2 5.6 7.4 7 7.2", None, "#8a7a96", 0.8)]
    if kind == "Heart":
        d = ("M10 21.4 L9.2 17.4 C5.6 14.8 1.4 11.6 1.4 7.4 C1.4 4.2 3.8 2.2 6.4 2.2 C8 2.2 9.4 3.2 10 4.6 "
             "C10.6 3.2 12 2.2 13.6 2.2 C16.2 2.2 18.6 4.2 18.6 7.4 C18.6 11.6 14.4 14.8 10.8 17.4 Z")
        return [path(d, PINK, INK, SW_BIG), path("M4.2 7 C4.2 5.4 5.2 4.4 6.6 4.4", None, WHITE, 1.1, opacity=0.8),
                path("M10 13 C8 11.6 6.6 10.4 6.6 8.8 C6.6 7.6 8.6 7 10 8.8 C11.4 7 13.4 7.6 13.4 8.8 "
                     "C13.4 10.4 12 11.6 10 13 Z", PINK_DARK)]
    if kind == "Quest":
        return balloon_round(PLUM) + [
            rect(5.6, 4.2, 8.8, 9.4, PAPER, INK, 0.7, rx=0.6),
            rect(4.6, 3.2, 10.8, 2.2, CREAM, INK, 0.6, rx=1.1), rect(4.6, 12.6, 10.8, 2.2, CREAM, INK, 0.6, rx=1.1),
            line(10, 6.6, 10, 9.6, GRILL_RED, 1.4), circle(10, 11.2, 0.7, GRILL_RED)]
    if kind == "Blue":
        return balloon_round(SEA) + [circle(6.4, 9, 1.3, WHITE), circle(10, 9, 1.3, WHITE), circle(13.6, 9, 1.3, WHITE)]
    return []


BALLOONS = [("Find", "a white balloon with a red \"!\": the customer has spotted the truck"),
            ("Green", "green balloon with a little skewer: order placed, happy to wait"),
            ("Yellow", "yellow balloon with a clock: waited past W1"),
            ("Red", "red balloon with an angry face: waited past W2"),
            ("Annoying", "dark storm cloud with a lightning bolt: gave up at W3"),
            ("Heart", "pink heart: served"),
            ("Quest", "plum balloon with a scroll and \"!\": brings a sub quest"),
            ("Blue", "blue balloon with three dots: the quest was declined"),
            ("None", "nothing (13 empty frames)")]


def make_balloon_draw(kind):
    def draw(svg, i, x0):
        items = balloon_icon(kind)
        if not items:
            return
        s = BALLOON_SCALE[i]
        dx = 0
        if kind == "Annoying" and 6 <= i <= 10:
            dx = [0.8, -0.8, 0.6, -0.5, 0.3][i - 6]
        if kind == "Heart" and i >= 8:
            s *= [1.0, 1.05, 1.08, 1.03, 1.0][i - 8]
        svg.add(group([group(items, transform="translate(%s 28) scale(%s) translate(-10 -22)" % (f(x0 + 13 + dx), f(s)))]))
    return draw


def register_balloons():
    G = "Balloons (28 units above a person, in front of everyone)"
    for kind, shows in BALLOONS:
        sprite("sprInGameBalloon" + kind, 13, 26, 28, 13, 28,
               "%s; origin at the tail's tip, bottom centre; frames 0-12 pop it open (growing, overshooting, "
               "settling), frame 12 is the resting picture" % shows if kind != "None" else
               "nothing: 13 empty frames, origin at the bottom centre like the others",
               make_balloon_draw(kind), G)
