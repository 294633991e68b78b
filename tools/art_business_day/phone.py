"""Registers the phone's sprites and the quest pop-up's."""

from .registry import sprite
from .phone_parts import (
    APP_NAMES, draw_app_icon, draw_app_panel, draw_btn_home, draw_btn_long, draw_btn_volume, draw_btn_yes_no,
    draw_language_icon, draw_language_outline, draw_phone_screen, draw_rain, draw_snow, draw_volume_cell,
    draw_weather_icon,
)
from .quest_popup import draw_popup_btn_long, draw_popup_btn_short, draw_popup_quest
from .phone_pictures import (
    CITY_MAP_NOTES, MAP_H, MAP_W, MARKER_NOTES, draw_city_map, draw_id_gender, draw_id_place,
    draw_id_portrait, draw_map_marker, draw_phone_food,
)


def register_phone():
    G = "Phone (screen origin at its centre, sx = W/2, sy = H/2 + tempY)"
    sprite("sprInGamePhoneScreen", 2, 120, 184, 60, 90,
           "at (sx, sy). Frame 0: the phone with its home screen: dark status strip at sy - 82 to sy - 68 with "
           "a coin before the money (white, at sx - 33, sy - 77); a paper card from sy - 67 to sy - 15 for the "
           "clock, day, month (black), a line at sy - 33.5 above the city row (city name, weather icon at "
           "sx + 10, reputation); wallpaper behind the app grid (sy + 2 to sy + 66); the home button "
           "(sx - 14, sy + 74, 28 x 16) in the chin. Frame 1: only the glass, near black, to dim or darken "
           "the screen (sx - 56 to sx + 56, sy - 82 to sy + 70)", draw_phone_screen, G)
    sprite("sprInGamePhoneAppIcon", 6, 28, 30, 14, 0,
           "app icon n at (sx + 30 (c - 1), sy + 2 + 32 r), top centre, filling the 30 x 32 touch cell: "
           + ", ".join("%d %s" % (k, n) for k, n in enumerate(APP_NAMES))
           + " (pictograms: card with face, crate with food, coins with a rising arrow, map with a pin, door "
           "with an arrow, gear)", draw_app_icon, G)
    sprite("sprInGamePhoneApp", 6, 120, 184, 60, 90,
           "the open app's panel at (sx, sy), frame = app (`menuState`); it covers the glass below the status "
           "strip (sy - 68 to sy + 70) with a coloured title band (sy - 68 to sy - 56); frame 4 (exit) is only "
           "a dialog card from sy - 34 to sy + 36 over the dimmed home screen; the slots are listed below",
           draw_app_panel, G)
    sprite("sprInGamePhoneBtnYesNo", 4, 55, 16, 0, 0,
           "exit app buttons, top left: 0 yes (green, check) at (sx - 55, sy + 16), 1 yes pressed, 2 no (red, "
           "cross) at (sx, sy + 16), 3 no pressed", draw_btn_yes_no, G)
    sprite("sprInGamePhoneBtnHome", 2, 28, 16, 0, 0,
           "the home button at (sx - 14, sy + 74), top left, the same as the one in the screen picture: "
           "0 up, 1 pressed (optional feedback)", draw_btn_home, G)
    sprite("sprInGamePhoneBtnVolume", 4, 10, 12, 0, 0,
           "volume buttons, top left, 10 x 12 (also their touch size): 0 minus, 1 minus pressed, 2 plus, "
           "3 plus pressed; music down at (sx - 21, sy - 42), up at (sx + 28, sy - 42), sound 20 below",
           draw_btn_volume, G)
    sprite("sprInGamePhoneVolumeCell", 1, 8, 10, 0, 0,
           "one volume step, top left at (sx - 11 + 8 k, sy - 41) for music and (sx - 11 + 8 k, sy - 21) for "
           "sound, k = 0 to volume - 1: a green cell 6 wide", draw_volume_cell, G)
    sprite("sprInGamePhoneBtnLong", 2, 72, 14, 36, 0,
           "the developer-page button, top centre at (sx, sy + 1): blue with a globe and an arrow leading out; "
           "0 up, 1 pressed", draw_btn_long, G)
    sprite("sprInGamePhoneIconLanguage", 2, 32, 24, 16, 0,
           "language choice, top centre at (W/2 - 21, H/2 + 30) for 0 English (\"EN\" in letters drawn as "
           "lines) and (W/2 + 21, H/2 + 30) for 1 Korean (the Hangul syllable han); covers its 32 x 24 touch area",
           draw_language_icon, G)
    sprite("sprInGamePhoneIconLanguageOutline", 1, 36, 28, 18, 2,
           "sun-yellow ring around the selected language icon, drawn under it at the icon's position (only for "
           "the selected one)",
           draw_language_outline, G)
    sprite("sprInGamePhoneIconWeather", 4, 14, 12, 0, 0,
           "weather of the day, top left at (sx + 10, sy - 30) on the home screen and (sx + 24, sy + 20) in the city "
           "app: 0 clear (sun), 1 cloudy (cloud before the sun), "
           "2 rain (grey cloud, drops), 3 snow (cloud, flakes)", draw_weather_icon, G)
    sprite("sprInGamePhoneIDCardPortrait", 2, 32, 40, 0, 0,
           "ID card photo, top left at (sx - 46, sy - 40), filling the photo slot: the player's head and shoulders "
           "on a sky card, as on the title's load card and in the lessons: 0 \"MALE\" (brown tuft, orange cook's "
           "jacket with a white collar), 1 \"FEMALE\" (auburn ponytail with a yellow clip, the same jacket)",
           draw_id_portrait, G)
    sprite("sprInGamePhoneIDCardGender", 2, 14, 14, 0, 0,
           "ID card gender badge, top left at (sx - 9, sy - 12): 0 blue male sign, 1 pink female sign, on a white "
           "disc", draw_id_gender, G)
    sprite("sprInGamePhoneIDCardPlace", 1, 54, 24, 0, 0,
           "ID card place picture, top left at (sx - 9, sy - 40): a sunny little street of four houses with the "
           "old mint truck parked in front", draw_id_place, G)
    sprite("sprInGamePhoneIconMapMarker", 9, 20, 20, 10, 10,
           "town badge, centred, frame = city, the same badges as the world map's markers: at (sx - 39, sy - 38) "
           "in the report's header and (sx, sy - 33), on the town's clearing, in the city app: "
           + ", ".join("%d %s" % (k, n) for k, n in enumerate(MARKER_NOTES)), draw_map_marker, G)
    sprite("sprInGamePhoneCityMap", 9, MAP_W, MAP_H, 0, 0,
           "the city app's map, top left at (sx - 48, sy - 54), frame = city: the town's surroundings with its "
           "roads leaving the card and a pale clearing in the middle (48, 21 of the frame) for the marker: "
           + ", ".join("%d %s" % (k, n) for k, n in enumerate(CITY_MAP_NOTES)), draw_city_map, G)
    sprite("sprInGamePhoneIconFood", 9, 24, 20, 12, 10,
           "food icon, centred, frame = food kind (0 Meat to 8 Shrimp), the box icons' shapes a size larger: in "
           "the inventory grid at the cell's picture centre (sx - 32 + 32 c, sy - 29 + 35 r), in the city app at "
           "(sx - 20, sy + 26) for the city's own food", draw_phone_food, G)

    G = "Weather"
    sprite("sprInGameWeatherRain", 4, 6, 10, 3, 5,
           "a raindrop, centred: four streaks of different lengths along the fall (4 left for 8 down)",
           draw_rain, G)
    sprite("sprInGameWeatherSnow", 4, 6, 6, 3, 3,
           "a snowflake, centred: 0 a round flake, 1 a six-armed star, 2 a small dot, 3 a cross with a dot",
           draw_snow, G)

    G = "Quest pop-up (x0 = 4, y0 = H - 72)"
    sprite("sprInGamePopUpQuest", 1, 96, 60, 0, 60,
           "the offer panel at (x0, y0), bottom left: paper with a plum title band and stars (y0 - 60 to "
           "y0 - 53), two ruled lines for the description (upper part at x0 + 2, y0 - 52; lower part right-"
           "aligned at x0 + 93, y0 - 39), a reward field with a coin at x0 + 82 to x0 + 90 after the \"+200\" "
           "(right-aligned at x0 + 78, y0 - 27), and the tray under the buttons (y0 - 16 to y0)",
           draw_popup_quest, G)
    sprite("sprInGamePopUpQuestBtnLong", 4, 80, 16, 0, 0,
           "long button at (x0, y0 - 16), top left, 80 x 16: 0 plain (blue, check), 1 pressed; 2 accept (green, "
           "a scroll and a check) used in the business day as frame 2 + press flag, 3 accept pressed",
           draw_popup_btn_long, G)
    sprite("sprInGamePopUpQuestBtnShort", 4, 16, 16, 0, 0,
           "short button at (x0 + 80, y0 - 16), top left, 16 x 16: 0 close (steel, cross), 1 pressed; "
           "2 decline (red, cross) used as frame 2 + press flag, 3 decline pressed", draw_popup_btn_short, G)
