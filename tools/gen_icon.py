#!/usr/bin/env python3
"""Writes the program's icon, data/skewer-road.svg: Tarrowmere behind a skewer on a warm tile.

Run from anywhere: python3 tools/gen_icon.py
The icon reuses the front-end generator's penguin and foods, so it matches the game's art.
The build rasterises it to the menu's PNG sizes with the game's own SVG loader.
Standard library only.
"""

import os

from art_common import ROOT, INK, EMBER, SUN, CREAM
from gen_front_end import Svg, food_meat, food_paprika, food_mushroom, food_onion, penguin

SIZE = 64
OUT = os.path.join(ROOT, "data", "skewer-road.svg")


def icon():
    svg = Svg(SIZE, SIZE)
    # A rounded tile with a sunset glow: the colour reads at 16 pixels when the details do not.
    glow = svg.linear([(0, SUN), (1, EMBER)], 0, 4, 0, 60)
    svg.rect(2, 2, 60, 60, rx=12, fill=glow, stroke=INK, stroke_width=2)
    svg.circle(32, 30, 20, fill=CREAM, fill_opacity=0.45)
    penguin(svg, 32, 30, 14, feet=False)
    # The skewer across the front, slightly tilted, with four foods big enough to tell apart.
    svg.group("rotate(-12 32 48)")
    svg.line(6, 48, 58, 48, stroke=INK, stroke_width=2.6, stroke_linecap="round")
    svg.line(6, 48, 58, 48, stroke="#d9a66b", stroke_width=1.3, stroke_linecap="round")
    for draw, x in ((food_meat, 15), (food_paprika, 26), (food_mushroom, 37.5), (food_onion, 48.5)):
        draw(svg, x, 48, 4.6)
    svg.end()
    return svg.text()


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8") as out:
        out.write(icon())
    print("wrote", os.path.relpath(OUT, ROOT))
