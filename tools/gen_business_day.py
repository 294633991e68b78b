#!/usr/bin/env python3
"""Writes every business-day sprite of Skewer Road as SVG files.

Run from anywhere: python3 tools/gen_business_day.py (or tools/gen_sprites.py for every family)
It rewrites assets/sprites/business_day/*.svg, the manifest business_day.ini and the
sprite table business_day.md. The output is committed, so the game build never needs
this script. Standard library only. The families live in art_business_day/, one module each.

Geometry notes (view units, y down, W the view width, H its height). The counter sits
along the bottom: nine food boxes 17 apart standing on y = H, the board, bottles and
grills standing on y = H - 39, trash can and packing box above them at y = H - 77.
Behind it the street runs on the 2:1 diagonal (x + 1, y + 0.5): walkers use the lanes
through (W/2, H - 69) and (W/2, H - 81), the queue stands on the line through
(W/2 - 30, H - 108), and the truck's serving side runs parallel just behind the queue.
"""

from art_business_day.all_sprites import main

if __name__ == "__main__":
    main()
