#!/usr/bin/env python3
"""Writes the front-end, dialogue and tutorial sprites of Skewer Road as SVG files.

Run from anywhere: python3 tools/gen_front_end.py (or tools/gen_sprites.py for every family)
It rewrites assets/sprites/{front_end,text,tutorials}/*.svg, the three manifests
front_end.ini, text.ini and tutorials.ini, and the sprite table front_end.md.
The output is committed, so the game build never needs this script.
Standard library only. The families live in art_front_end/, one module each.
"""

from art_front_end.all_sprites import write_all

if __name__ == "__main__":
    write_all()
