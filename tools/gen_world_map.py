#!/usr/bin/env python3
"""Writes the main-screen sprites of Skewer Road as SVG files.

Run from anywhere: python3 tools/gen_world_map.py (or tools/gen_sprites.py for every family)
It rewrites assets/sprites/{world_map,menus,progress}/*.svg, the manifests
world_map.ini, menus.ini and progress.ini, and the sprite table world_map.md.
The output is committed, so the game build never needs this script.
Standard library only; the output is the same on every run. The families live in
art_world_map/, one module each. ONLY=sprName,... rewrites just those SVGs.
"""

import os

from art_world_map.all_sprites import SPRITES_LIST, write_all, write_sprite

if __name__ == "__main__":
    only = os.environ.get("ONLY")
    if only:
        for sp in SPRITES_LIST:
            if sp.name in only.split(","):
                print(write_sprite(sp))
    else:
        write_all()
