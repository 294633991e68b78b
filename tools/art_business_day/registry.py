"""The list of business-day sprites and the writing of their SVGs, manifest and sprite table."""

import os

from art_common import SPRITES, f
from .svg import Svg


OUT_DIR = os.path.join(SPRITES, "business_day")

SPRITE_LIST = []


def sprite(name, frames, w, h, ox, oy, shows, draw, group_name):
    """Registers a sprite; draw(svg, frame, x0) adds frame `frame` with its left edge at x0."""
    SPRITE_LIST.append(dict(name=name, frames=frames, w=w, h=h, ox=ox, oy=oy, shows=shows,
                            draw=draw, group=group_name))


def write_all():
    os.makedirs(OUT_DIR, exist_ok=True)
    for old in os.listdir(OUT_DIR):
        if old.endswith(".svg"):
            os.remove(os.path.join(OUT_DIR, old))
    ini = ["; Business-day sprites, written by tools/gen_business_day.py. Do not edit by hand.", ""]
    for s in SPRITE_LIST:
        svg = Svg(s["w"] * s["frames"], s["h"])
        for i in range(s["frames"]):
            s["draw"](svg, i, i * s["w"])
        with open(os.path.join(OUT_DIR, s["name"] + ".svg"), "w") as fh:
            fh.write(svg.text())
        ini += ["[%s]" % s["name"],
                "file = business_day/%s.svg" % s["name"],
                "frames = %d" % s["frames"],
                "width = %s" % f(s["w"]),
                "height = %s" % f(s["h"]),
                "originX = %s" % f(s["ox"]),
                "originY = %s" % f(s["oy"]),
                ""]
    with open(os.path.join(SPRITES, "business_day.ini"), "w") as fh:
        fh.write("\n".join(ini))
    write_table()


def write_table():
    out = ["# Business-day sprites", "",
           "Written by `tools/gen_business_day.py` (run `python3 tools/gen_business_day.py`); the SVGs in",
           "`business_day/` and the manifest `business_day.ini` are its committed output. Sizes and origins",
           "are in view units, the origin measured from a frame's top left; \"at (x, y)\" is where the",
           "game draws the sprite, so the origin lands there. W and H are the view's width and height.",
           ""]
    out += LAYOUT_NOTES
    groups = []
    for s in SPRITE_LIST:
        if s["group"] not in groups:
            groups.append(s["group"])
    for g in groups:
        out += ["", "## " + g, "",
                "| Sprite | Frames | Size | Origin | Frames show |",
                "|---|---|---|---|---|"]
        for s in SPRITE_LIST:
            if s["group"] == g:
                out.append("| `%s` | %d | %s x %s | (%s, %s) | %s |"
                           % (s["name"], s["frames"], f(s["w"]), f(s["h"]), f(s["ox"]), f(s["oy"]),
                              s["shows"]))
    out += [""] + APP_NOTES + [""]
    with open(os.path.join(SPRITES, "business_day.md"), "w") as fh:
        fh.write("\n".join(out))


LAYOUT_NOTES = [
    "## How the pieces fit",
    "",
    "- Scene, back to front: `sprInGameBackgroundScene`, `sprInGameBackgroundLanternLeft`, "
    "`sprInGameBackgroundPlayer`, `sprInGameBackgroundLanternRight`, the people (lower first) and their "
    "balloons, `sprInGameBackgroundFence`, the night surface with `sprInGameBackgroundLighting`, the weather, "
    "then the counter and the rest of the GUI. All scenery is 180 wide and centred on W/2, so it fills both "
    "view widths; the background is 320 tall and anchored at the bottom.",
    "- The street runs on the 2:1 diagonal. Walkers of direction 0 follow the line through (W/2, H - 69), "
    "direction 1 the line through (W/2, H - 81); the queue places (W/2 - 30 + 12 i, H - 108 + 6 i) stand in "
    "front of the truck's serving window; the fence runs through (W/2, H - 59) and hides the feet of the "
    "near lane.",
    "- Counter, back to front: `sprInGameGUIUnderOutline`, `sprInGameGUIBoxRack`, the boxes with their icons "
    "and counts, board, `sprInGameGUISauceShelf`, bottle outlines and bottles, grills, trash can, packing box, "
    "skewers. The list outlines go under the top bar, the cards over it (as in the story lesson).",
    "- A skewer at foot (x, y): `sprInGameSkewerStickBack` at (x, y); each `sprInGameSkewerFoodBack` at "
    "(x, y - 9 - 6 i); `sprInGameSkewerSauceBack` at (x, y - 18); `sprInGameSkewerStick`; each "
    "`sprInGameSkewerFood`; each `sprInGameSkewerFoodMultiply` tinted; `sprInGameSkewerSauce` at (x, y - 18); "
    "on a grill `sprInGameSkewerGaugeBase` and `sprInGameSkewerGaugeGreen` at (x - 8, y - 44). The stick shows "
    "between the pieces and where it enters each piece's far side.",
    "- A box's food icon is `sprInGameGUIBoxIcon` (top left at (box x, H - 37), so it sits in the box); "
    "`sprInGameSkewerFood` is centred for the stick and would sit 9 units too far left on a box.",
    "- Balloons are drawn with their tail tip at (person x, person y - 28); people are 16 wide with their "
    "feet on the origin; the heads reach about 25 above the feet.",
]

APP_NOTES = [
    "## Phone app panels (`sprInGamePhoneApp`, offsets from (sx, sy))",
    "",
    "All panels but exit share a title band from sy - 68 to sy - 56 with the app's pictogram at sx - 47. "
    "The light slots below are where the content goes; their rectangles are x, y, width, height:",
    "",
    "| Frame | App | Slots |",
    "|---|---|---|",
    "| 0 | ID card | white card -50, -52, 100, 72 with a sky band (-52 to -44); photo slot -46, -40, 32, 40 for "
    "`sprInGamePhoneIDCardPortrait`; place slot -9, -40, 54, 24 for `sprInGamePhoneIDCardPlace`; gender circle "
    "-9, -12, 14, 14 for `sprInGamePhoneIDCardGender`, ruled lines beside it; name strip -46, 5, 92, 13, the name "
    "(general font, black, at most 64 wide) centred on (0, 11.5); a barcode and the mentor's stamp below |",
    "| 1 | inventory | weight row -48, -54, 96, 10 with the weight pictogram at -7, the limit right-aligned at "
    "x 15, centred on y -49 (black, tiny); nine cells 30 x 33, column c, row r at (-47 + 32 c, -40 + 35 r) "
    "(kind = r x 3 + c): the food icon centred 15 right of and 11 below the cell's corner, the count (black, "
    "tiny) centred on the light strip along the cell's bottom (22 to 31 below the corner) |",
    "| 2 | today's sales | header -50, -52, 100, 28: the marker centred at (-39, -38), the city name (general, "
    "black) with its top left at (-26, -48) and the reputation gauge 13 below it on the track -27, -36, 52, 6; "
    "five rows 100 x 14 from (-50, -20), 16 apart, icons at x -42, each figure (tiny) right-aligned at x 44 "
    "and centred on the row (y -13 + 16 k): orders received (ticket), served (box), served well (star), the "
    "money (coin, on a yellowish row), and today's profit, \"+\" and the figure in yellow on the dark last row "
    "(coin with a plus) |",
    "| 3 | city | map slot -48, -54, 96, 42 for `sprInGamePhoneCityMap`, the marker centred at (0, -33); name "
    "row -50, -9, 100, 22: the name's top left at (-45, -7), the gauge 13 below it on the track -46, 5, 52, 6; "
    "food field -50, 16, 48, 20 (market-stall pictogram, food icon centred at (-20, 26)) and weather field "
    "2, 16, 48, 20 (calendar pictogram, weather icon's top left at (24, 20)); rows for people seen (person icon) "
    "at (-50, 40) and orders (ticket) at (-50, 55), 100 x 13, figures right-aligned at x 44, centred on y 46.5 "
    "and 61.5 |",
    "| 4 | exit | dialog -58, -34, 116, 70 with a red band and the door pictogram; the two lines of the "
    "question (general, black) are centred on (0, -13) and (0, 0), above the rule at y 11; yes and no buttons "
    "go at y 16 |",
    "| 5 | settings | music row -50, -44, 100, 16 (note), sound row -50, -24, 100, 16 (speaker), each with "
    "five empty cells where `sprInGamePhoneVolumeCell` lands; developer-page field -50, -2, 100, 20 for "
    "`sprInGamePhoneBtnLong`; language field -50, 24, 100, 34 for the two language icons |",
    "",
    "## Notes",
    "",
    "- The phone icon's clock is written 30 units left of the icon's right edge (x = 130 in a 160-wide view), "
    "so it stays in the icon's clock field in the 180-wide view too.",
    "- Home screen: the city's row is shared by the name (from sx - 37), the weather icon (sx + 10 to sx + 24, "
    "its picture from about sx + 11.5 to sx + 22.5) and the reputation (right-aligned at sx + 42); a name wider "
    "than 47 units or a reputation wider than 19 (\"100%\") is drawn a little smaller to keep clear of the icon.",
    "- The packing animation draws the served skewer with its foot at (x - 8, y + 16) while the open box is "
    "20 units higher: the skewer stands just under the lifted box and the lid (frame 1, a closed box) "
    "closes over the box before both fly away.",
    "- `sprInGameSkewerFood` frame 9 (padlock) exists only for symmetry with the box icons; no skewer "
    "uses it.",
]
