"""Every main-screen family. Each registers its sprites when imported, so the imports below keep
the order of the manifests and the sprite table."""

from . import world_map, markers, hud, destination, button_faces, store  # noqa: F401
from . import upgrades, licences, id_card, inventory, journal, settings_panels  # noqa: F401
from . import quest_panels, banners, house_banner  # noqa: F401
from .registry import SPRITES_LIST, write_all, write_sprite  # noqa: F401


def main():
    write_all()
