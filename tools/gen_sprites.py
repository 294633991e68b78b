#!/usr/bin/env python3
"""Writes every generated sprite of Skewer Road: the business day's, the main screen's and the
front end's (with the dialogue and lesson pieces).

Run from anywhere: python3 tools/gen_sprites.py [--out FOLDER]
Without --out it rewrites assets/sprites, whose content is committed; with it, the same files go
into FOLDER instead (the sprite check compares them with the committed ones).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_common  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", help="folder to write into instead of assets/sprites")
    args = parser.parse_args()
    if args.out:
        # Set before the families are imported: they take the folder when they load.
        art_common.SPRITES = os.path.abspath(args.out)
    from art_business_day import all_sprites as business_day
    from art_world_map import all_sprites as world_map
    from art_front_end import all_sprites as front_end
    business_day.main()
    world_map.main()
    front_end.write_all()


if __name__ == "__main__":
    main()
