"""The splash screen."""

from art_common import EMBER, INK, SUN, WHITE, WOOD_DARK, f
from .lettering import letters
from .mentor import penguin
from .people import Local
from .title import skewer_row


def draw_splash(svg, i, x0):
    W, H = 160, 240
    sky = svg.linear([(0, "#ffd98a"), (0.5, "#ffb98a"), (1, "#f59ab0")], 0, 0, 0, H)
    svg.rect(x0, 0, W, H, fill=sky)
    # Sun and soft rays behind the mentor.
    svg.circle(x0 + 80, 150, 62, fill="#ffe7a8", opacity=0.55)
    svg.circle(x0 + 80, 150, 44, fill="#fff0c4", opacity=0.7)
    # Far hills and a town line.
    svg.path("M%s 176 Q%s 150 %s 168 Q%s 152 %s 170 L%s 200 L%s 200 Z" % (f(x0), f(x0 + 40), f(x0 + 80), f(x0 + 125), f(x0 + 160), f(x0 + 160), f(x0)),
             fill="#e48aa0", opacity=0.7)
    for bx, bw, bh in ((6, 14, 22), (22, 10, 30), (34, 16, 18), (118, 12, 26), (132, 18, 20), (148, 10, 32)):
        svg.rect(x0 + bx, 182 - bh, bw, bh + 20, fill="#c97a98", opacity=0.75)
    # Road with a dashed centre line.
    svg.rect(x0, 196, W, 44, fill="#5a4a66")
    svg.rect(x0, 194, W, 3, fill="#3d3147")
    for k in range(6):
        svg.rect(x0 + 6 + k * 28, 216, 14, 2.5, rx=1, fill=SUN)
    svg.rect(x0, 236, W, 4, fill="#3d3147")
    # Title.
    svg.ellipse(x0 + 80, 58, 74, 44, fill=WHITE, opacity=0.35)
    letters(svg, "SKEWER", x0 + 80, 20, 3.2, 3.2, SUN, outline_w=6.4, gap=1.5, slant=0.08, shade=WOOD_DARK)
    letters(svg, "ROAD", x0 + 80, 56, 4.2, 4.0, EMBER, outline_w=7.6, gap=1.4, slant=0.08, shade=WOOD_DARK)
    # The skewer underlining the title, pierced through a row of food.
    svg.group("rotate(-4 %s 95)" % f(x0 + 80))
    skewer_row(Local(svg, x0, 0), 14, 142, 95, ["meat", "paprika", "sausage", "mushroom", "onion", "shrimp"], 6.2)
    svg.end()
    # Shadow and the mentor.
    svg.ellipse(x0 + 80, 198, 34, 5, fill=INK, opacity=0.25)
    penguin(svg, x0 + 80, 162, 32, mood="happy", wave=True)
    # Little sparkles.
    for sx, sy, sr in ((26, 120, 2.2), (136, 124, 2.6), (120, 106, 1.6), (40, 142, 1.6)):
        svg.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0 + sx), f(sy - sr * 2), f(x0 + sx + sr * 0.6), f(sy), f(x0 + sx), f(sy + sr * 2), f(x0 + sx - sr * 0.6), f(sy)),
                 fill=WHITE)
        svg.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0 + sx - sr * 2), f(sy), f(x0 + sx), f(sy - sr * 0.6), f(x0 + sx + sr * 2), f(sy), f(x0 + sx), f(sy + sr * 0.6)),
                 fill=WHITE)
