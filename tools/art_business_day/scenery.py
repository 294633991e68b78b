"""Registers the scenery: background, truck, fences, lanterns and night light."""

from .registry import sprite
from .street import draw_background
from .truck import draw_truck
from .lanterns import LIGHT_STYLES, draw_lantern_left, draw_lantern_right, draw_lighting
from .fences import FENCES, draw_fence


def register_scenery():
    G = "Scenery"
    sprite("sprInGameBackgroundScene", 1, 180, 320, 90, 320,
           "the street at (W/2, H), bottom centre, for views up to 180 x 320: sky, houses across a paved "
           "square, the cobbled walking path (between the lanes) and the kerb and the pavement in front of it",
           draw_background, G)
    sprite("sprInGameBackgroundPlayer", 4, 180, 220, 90, 220,
           "the truck at (W/2, H), frame = vehicle level - 1; its serving side runs on the diagonal just behind "
           "the queue, window from (W/2 - 26, H - 123) to (W/2 + 32, H - 94), cab at the upper left: 0 an old "
           "faded mint truck with rust, a patched canvas awning, a stove pipe and a cardboard sign; 1 repainted "
           "cream with an orange stripe, red and white awning, blackboard menu; 2 sky blue with a roof sign, "
           "string lights, the penguin badge, side mirror; 3 plum and gold with a lit roof sign, beacons, "
           "pennants, stars and gold wheels", draw_truck, G)
    sprite("sprInGameBackgroundFence", 9, 180, 140, 90, 140,
           "at (W/2, H), frame = city, drawn in front of the walkers: a low fence along the kerb on the diagonal "
           "through (W/2, H - 59), hiding the feet of people on the near lane, and a taller city sign-post at "
           "the left edge: " + "; ".join("%d %s" % (k, n) for k, (_, n) in enumerate(FENCES)), draw_fence, G)
    sprite("sprInGameBackgroundLanternLeft", 1, 180, 142, 90, 142,
           "at (W/2, H - 78), drawn before the truck: an iron lamp post behind the cab at (W/2 - 76, H - 134) "
           "with its lantern at (W/2 - 67, H - 180), and a string of bulbs running behind the truck",
           draw_lantern_left, G)
    sprite("sprInGameBackgroundLanternRight", 1, 180, 142, 90, 142,
           "at (W/2, H - 78), drawn after the truck: a lamp post at the truck's back end (foot at "
           "(W/2 + 71, H - 80)) with its lantern at (W/2 + 62, H - 138), and a string of bulbs to the awning",
           draw_lantern_right, G)
    sprite("sprInGameBackgroundLighting", 9, 180, 240, 90, 162,
           "the night light, frame = city, drawn at (W/2, H - 78) onto the dark blue night surface: pools of "
           "light at both lanterns, their bulbs, the serving window and the queue in front of it, plus per city: "
           + "; ".join("%d %s" % (k, s["note"]) for k, s in enumerate(LIGHT_STYLES)),
           draw_lighting, G)
