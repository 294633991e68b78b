"""The house banner shown in the advertising strip."""

from art_common import EMBER, INK, SUN
from .lettering import word
from .registry import sprite
from .markers import truck_side
from .hud import skewer_stick


# The house banner shown in the advertising strip

def draw_ad_banner(svg, i):
    sky = svg.linear([(0, "#ffb56b"), (1, "#ff7a6b")], 0, 0, 0, 25)
    svg.rect(0, 0, 160, 25, fill=sky)
    svg.circle(22, 25, 15, fill="#ffd58a", opacity=0.6)
    for x, h in ((48, 9), (56, 13), (66, 7), (118, 11), (128, 6), (138, 14), (150, 9)):
        svg.rect(x, 25 - h, 8, h, fill="#e0706a", opacity=0.6)
    svg.rect(0, 21, 160, 4, fill="#4a3d55")
    for x in range(4, 154, 14):
        svg.rect(x, 22.6, 6, 0.8, fill=SUN)
    truck_side(svg, 22, 22.2, 22, EMBER, ow=0.7)
    word(svg, "SKEWER ROAD", 98, 2.6, 2.0, SUN, 1.6, outline=INK, outline_w=1.4, gap=0.9, align="center")
    skewer_stick(svg, 74, 17.2, 122, 17.2, foods=(0, 1, 3, 2), r=2.5)
    svg.rect(0, 0, 160, 25, fill="none", stroke=INK, stroke_width=0.8)


sprite("sprAdBannerEx", "world_map", 1, 160, 25, (0, 0),
       ["the game's own banner: \"SKEWER ROAD\" in yellow over a sunset street, the truck at the left and a "
        "loaded skewer under the title"],
       "drawn at (0, 0) stretched to 160 x b")(draw_ad_banner)
