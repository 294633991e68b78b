"""The folders and the base palette that every sprite generator of the game shares."""

import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

# Base palette of the whole game; each generator adds its own tones sparingly.
INK = "#2b2230"
PAPER = "#fff6e3"
WOOD = "#a0643c"
WOOD_DARK = "#6b3e26"
STEEL = "#8a94a6"
EMBER = "#ff7a2e"
GRILL_RED = "#d8432f"
LEAF = "#5fa84a"
SKY = "#8ed1f0"
SEA = "#3b7dd8"
SUN = "#ffcb3d"
PLUM = "#7a4b8c"
PINK = "#f59ab0"
CREAM = "#f3e2b3"
GREY = "#808080"
WHITE = "#ffffff"
NIGHT = "#003366"
