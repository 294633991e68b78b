"""Every front-end sprite in manifest order, and the writing of the SVGs, manifests and table."""

import os

from art_common import SPRITES, f
from .svg import Svg
from .people import CITY_MOTIFS, CITY_NAMES, KEEPER_LOOKS, KEEPER_NAMES
from .widgets import with_plain_frames
from .title import (
    draw_intro_building, draw_intro_fence, draw_intro_ground, draw_intro_message, draw_intro_skewer,
    draw_intro_sky, draw_intro_title, draw_intro_vehicle,
)
from .load_panel import (
    draw_load_btn_delete, draw_load_btn_exit, draw_load_btn_load, draw_load_btn_new_game,
    draw_load_icon_gender, draw_load_icon_position, draw_load_layout, draw_load_phone, draw_load_portrait,
    draw_load_tab, draw_popup_delete, draw_popup_exit, draw_setting_btn_long, draw_setting_gauge_base,
    draw_setting_gauge_btn, draw_setting_gauge_cell, draw_setting_gauge_shadow, draw_setting_icon_volume,
    draw_yes_no,
)
from .new_game import (
    draw_keyboard, draw_new_game_button24, draw_new_game_gender, draw_new_game_preview,
    draw_new_game_selected, draw_new_game_top_bar, draw_person_f, draw_person_m,
)
from .tutorials import (
    GUI_H, GUI_W, draw_in_game_bottom_gui, draw_story_bottom_gui, draw_tutorial_btn_skip,
    draw_tutorial_pointer,
)
from .registry import Sprite
from .splash import draw_splash
from .dialogue import (
    BOX_H, BOX_W, PORTRAIT_FOOT, PORTRAIT_H, PORTRAIT_W, draw_box_left, draw_box_right, draw_keeper_portrait,
    draw_penguin_portrait, draw_player_portrait,
)


SPRITES_LIST = [
    Sprite("sprSplashScreen", "front_end", "front_end", 1, 160, 240, (80, 120), draw_splash,
           ["the \"Skewer Road\" title over a sunset street, a loaded skewer under it and Tarrowmere waving"],
           cached=True),
    Sprite("sprIntroSky", "front_end", "front_end", 1, 180, 320, (90, 0), draw_intro_sky,
           ["a day sky, blue at the top to pale near the ground, with soft clouds; drawn at the top centre"]),
    Sprite("sprIntroGround", "front_end", "front_end", 9, 180, 64, (90, 64), draw_intro_ground,
           ["the pavement (0 to 22) and road of %s: %s" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["beige cobbles, grey cobbled road", "brick paving, asphalt", "stone slabs, dark cobbles", "a boardwalk and a dirt road",
                "pier planks and a blue-grey quay", "flagstones and a stone road", "snow over pavement and road",
                "terracotta tiles, warm asphalt", "a grass verge and a gravel road"])]),
    Sprite("sprIntroBuilding", "front_end", "front_end", 9, 180, 120, (90, 120), draw_intro_building,
           ["the street behind the truck in %s: %s" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["timber-framed gables", "brick terraces with chimneys", "a cathedral front with a rose window between two houses",
                "pines and log cabins", "the harbour with a sailboat, sheds and a lighthouse", "grey stone houses",
                "snow-roofed gables in falling snow", "pastel houses with terracotta roofs and a palm",
                "thatched cottages, an oak and a hedge"])]),
    Sprite("sprIntroVehicle", "front_end", "front_end", 1, 92, 56, (46, 56), draw_intro_vehicle,
           ["the mentor's old food truck facing left: cream body, striped awning over the serving hatch, skewer sign on the roof"]),
    Sprite("sprIntroFence", "front_end", "front_end", 9, 180, 16, (90, 16), draw_intro_fence,
           ["the low fence in front of the pavement in %s: %s" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["wooden pickets", "a low brick wall", "wrought-iron railings with gilt tips", "split-rail logs", "bollards and rope",
                "a dry stone wall", "a wooden fence with snow caps", "a white balustrade", "a trimmed hedge"])]),
    Sprite("sprIntroTitle", "front_end", "front_end", 1, 150, 46, (75, 0), draw_intro_title,
           ["the \"SKEWER ROAD\" logo in two lines, yellow and orange lettering with a dark outline"]),
    Sprite("sprIntroSkewer", "front_end", "front_end", 1, 120, 22, (60, 0), draw_intro_skewer,
           ["the emblem: a level skewer with meat, paprika, sausage, mushroom, onion and shrimp"]),
    Sprite("sprIntroMessage", "front_end", "front_end", 2, 112, 14, (56, 7), with_plain_frames(draw_intro_message, 1),
           ["\"TOUCH TO START\" in white on a dim rounded band", "the band alone, for the label written in Korean"]),
    Sprite("sprLoadPhone", "front_end", "front_end", 1, 108, 188, (54, 84), draw_load_phone,
           ["the phone: dark body, blue screen from (cx - 48, cy - 74) to (cx + 48, cy + 76) with a status band for the date, a tab bar at the bottom and the home button at cy + 82 to cy + 98"]),
    Sprite("sprLoadLayout", "front_end", "front_end", 4, 96, 86, (48, 0), with_plain_frames(draw_load_layout, 2),
           ["no save: a dashed empty card with a grey silhouette, a green plus and \"NO SAVE DATA\"",
            "save: a card with the portrait slot (left), an info box with a little mentor stamp, rows for the gender and city icons and the money with a coin, and a name plate at cy + 10 to cy + 24",
            "frame 0 without its lettering, for the label written in Korean at cy + 74", "frame 1 again"]),
    Sprite("sprLoadBtnNewGame", "front_end", "front_end", 4, 80, 18, (40, 0), with_plain_frames(draw_load_btn_new_game, 2),
           ["green \"NEW GAME\" button with a plus", "the same, pressed", "frame 0 without its lettering, for a Korean label centred at (43, 8)", "frame 1 without its lettering"]),
    Sprite("sprLoadBtnLoad", "front_end", "front_end", 4, 68, 18, (68, 0), with_plain_frames(draw_load_btn_load, 2),
           ["blue \"LOAD\" button with a play arrow (its right edge is the origin)", "the same, pressed", "frame 0 without its lettering, for a Korean label centred at (39, 8)", "frame 1 without its lettering"]),
    Sprite("sprLoadBtnDelete", "front_end", "front_end", 2, 20, 18, (0, 0), draw_load_btn_delete,
           ["red button with a trash can", "the same, pressed"]),
    Sprite("sprLoadPortrait", "front_end", "front_end", 2, 36, 44, (36, 44), draw_load_portrait,
           ["the player, \"MALE\", on a sky card (origin at the bottom right)", "the player, \"FEMALE\""]),
    Sprite("sprLoadIconGender", "front_end", "front_end", 2, 10, 10, (0, 10), draw_load_icon_gender,
           ["blue male symbol on a white badge (origin at the bottom left)", "pink female symbol"]),
    Sprite("sprLoadIconPosition", "front_end", "front_end", 9, 16, 16, (0, 16), draw_load_icon_position,
           ["round badge of %s: %s (origin at the bottom left)" % (CITY_NAMES[k], d) for k, d in enumerate(
               ["a timber-framed gable", "a brick wall", "a cathedral front", "a pine", "an anchor over the sea", "stacked stones",
                "a snowflake", "a sun", "green hills and a tree"])]),
    Sprite("sprLoadTab", "front_end", "front_end", 4, 36, 24, (0, 0), draw_load_tab,
           ["save tab, active: cream with a save card icon (drawn in x 0 to 34)", "save tab, inactive: dim blue",
            "settings tab, active: cream with a gear (drawn in x 2 to 36)", "settings tab, inactive"]),
    Sprite("sprLoadBtnExit", "front_end", "front_end", 2, 24, 24, (0, 0), draw_load_btn_exit,
           ["red button with a power symbol", "the same, pressed"]),
    Sprite("sprIntroSettingGaugeShadow", "front_end", "front_end", 1, 96, 72, (48, 72), draw_setting_gauge_shadow,
           ["the settings page backing: a dark rounded panel with two row plates for music and sound and a dashed line above the developer-page button (origin at the bottom centre, cy + 11)"]),
    Sprite("sprIntroSettingIconVolume", "front_end", "front_end", 2, 16, 16, (0, 0), draw_setting_icon_volume,
           ["music: a note on a yellow badge", "sound: a speaker on a yellow badge"]),
    Sprite("sprIntroSettingGaugeBase", "front_end", "front_end", 1, 59, 12, (0, 0), draw_setting_gauge_base,
           ["a dark trough with five empty cell slots at x 10 + 8 i; the buttons cover its ends"]),
    Sprite("sprIntroSettingGaugeBtn", "front_end", "front_end", 4, 10, 12, (0, 0), draw_setting_gauge_btn,
           ["down: blue minus", "down, pressed", "up: yellow plus", "up, pressed"]),
    Sprite("sprIntroSettingGaugeCell", "front_end", "front_end", 1, 7, 10, (0, 0), draw_setting_gauge_cell,
           ["one lit green volume cell"]),
    Sprite("sprIntroSettingBtnLong", "front_end", "front_end", 2, 80, 16, (40, 0), draw_setting_btn_long,
           ["sky-blue developer-page button: a speech bubble and \"@TARROWMERE\"", "the same, pressed"]),
    Sprite("sprIntroPopUpExit", "front_end", "front_end", 1, 96, 76, (48, 38), draw_popup_exit,
           ["light confirmation panel with an orange power badge on top; room for two dark text lines at cy - 14 and cy"]),
    Sprite("sprIntroPopUpExitBtn", "front_end", "front_end", 4, 39, 16, (0, 0), lambda svg, i, x0: draw_yes_no(svg, i, x0, 39),
           ["Yes: green with a check", "Yes, pressed", "No: red with a cross", "No, pressed"]),
    Sprite("sprLoadPopUpDelete", "front_end", "front_end", 1, 128, 76, (64, 38), draw_popup_delete,
           ["the wider light confirmation panel with an orange trash badge on top"]),
    Sprite("sprLoadPopUpDeleteBtn", "front_end", "front_end", 4, 55, 16, (0, 0), lambda svg, i, x0: draw_yes_no(svg, i, x0, 55),
           ["Yes: green with a check", "Yes, pressed", "No: red with a cross", "No, pressed"]),
    Sprite("sprNewGameTopBar", "front_end", "front_end", 2, 180, 320, (0, 0), with_plain_frames(draw_new_game_top_bar, 1),
           ["the whole new-game backdrop: a striped yellow top bar (0 to 56, scalloped lower edge) with \"NEW GAME\" above the gender buttons and Tarrowmere waving on the right, and a dotted plum background below",
            "the same without its lettering, for a Korean title centred at (105, 14)"]),
    Sprite("sprNewGamePreview", "front_end", "front_end", 1, 28, 44, (0, 0), draw_new_game_preview,
           ["a window on a sky with a strip of grass; the figure stands at (14, 38) inside it"]),
    Sprite("sprNewGamePersonM", "front_end", "front_end", 4, 20, 32, (10, 32), draw_person_m,
           ["the male player walking towards the viewer: frame %d of the walk cycle (%s)" % (k, d) for k, d in enumerate(
               ["left foot forward", "passing, body up", "right foot forward", "passing, body up"])]),
    Sprite("sprNewGamePersonF", "front_end", "front_end", 4, 20, 32, (10, 32), draw_person_f,
           ["the female player (auburn ponytail) walking: frame %d of the walk cycle (%s)" % (k, d) for k, d in enumerate(
               ["left foot forward", "passing, body up", "right foot forward", "passing, body up"])]),
    Sprite("sprNewGameGender", "front_end", "front_end", 3, 24, 32, (0, 0), draw_new_game_gender,
           ["Male: blue button with the male symbol", "Female: pink button with the female symbol",
            "selection mark: a white ring round the button and a green check badge"]),
    Sprite("sprNewGameKeyboard", "front_end", "front_end", 3, 144, 118, (0, 0), draw_keyboard,
           ["the board: the dark name field (58 to 74 on screen) and blank cream key caps in the layout of the keyboard; Shift (blue) and Backspace (pink) are L-shaped",
            "labels with capitals A to Z, \".\", \"'\", the space bracket, a filled Shift arrow and the Backspace sign",
            "labels with small letters a to z, the same signs and an outlined Shift arrow"]),
    Sprite("sprNewGameSelected", "front_end", "front_end", 4, 38, 38, (0, 0), draw_new_game_selected,
           ["highlight of one key cap (18 x 18)", "highlight of the space bar (38 x 18)", "L-shaped highlight of Shift",
            "L-shaped highlight of Backspace"]),
    Sprite("sprNewGameButton24", "front_end", "front_end", 4, 24, 24, (0, 0), draw_new_game_button24,
           ["Return: grey button with a curved back arrow", "Return, pressed", "Finish: green button with a check", "Finish, pressed"]),
    Sprite("sprTutorialBtnSkip", "tutorials", "tutorials", 4, 44, 14, (44, 0), with_plain_frames(draw_tutorial_btn_skip, 2),
           ["a dark tab hanging from the right edge with \"SKIP\" and two yellow chevrons (origin at the top right)", "the same, held down",
            "frame 0 without its lettering, for a Korean label centred at (19, 7)", "frame 1 without its lettering"]),
    Sprite("sprTutorialPointer", "tutorials", "tutorials", 8, 16, 16, (8, 8), draw_tutorial_pointer,
           ["yellow arrow pointing up (centred on the origin)", "arrow pointing down", "arrow pointing left", "arrow pointing right",
            "top-left corner mark (its corner one unit up and left of the origin)", "top-right corner mark", "bottom-left corner mark",
            "bottom-right corner mark"]),
    Sprite("sprTutorialStoryBottomGUI", "tutorials", "tutorials", 1, GUI_W, GUI_H, (90, 84), draw_story_bottom_gui,
           ["the mentor's counter: the cutting board (c - 78 to c - 58), the shelf for the trash can and packing box, four lit grills centred on c + 1 + 22 k (rims at H - 53), the steel worktop and the rack of nine crates (c - 77 + 17 k) with every food and a plate for its count; transparent above"]),
    Sprite("sprTutorialInGameBottomGUI", "tutorials", "tutorials", 1, GUI_W, GUI_H, (90, 84), draw_in_game_bottom_gui,
           ["the first-day counter: the same layout with Meat, Paprika, Sausage and Mushroom open, padlocks on the other five crates, grill 0 lit and grills 1 to 3 locked"]),
    Sprite("sprMainDialogueBoxRight", "text", "text", 1, BOX_W, BOX_H, (BOX_W, BOX_H), draw_box_right,
           ["dark text strip along the bottom (full width, no side edges) with a plum name tag on the right, for the other speaker; drawn at (W, H)"]),
    Sprite("sprMainDialogueBoxLeft", "text", "text", 1, BOX_W, BOX_H, (0, BOX_H), draw_box_left,
           ["the same strip with a blue name tag on the left, for the player; drawn at (0, H)"]),
    Sprite("sprMainDialoguePortraitStore", "text", "text", 9, PORTRAIT_W, PORTRAIT_H, (PORTRAIT_W, PORTRAIT_FOOT),
           draw_keeper_portrait,
           ["%s of %s (%s): %s, card showing %s" % (KEEPER_NAMES[k], CITY_NAMES[k], "city %d" % k, KEEPER_LOOKS[k], CITY_MOTIFS[k]) for k in range(9)]),
    Sprite("sprTutorialPortraitPenguin", "tutorials", "tutorials", 2, PORTRAIT_W, PORTRAIT_H, (PORTRAIT_W, PORTRAIT_FOOT),
           draw_penguin_portrait,
           ["Tarrowmere, smiling, on a warm sunny card", "the same (the first-day lessons pass the player's gender frame)"]),
    Sprite("sprTutorialPortraitPlayer", "tutorials", "tutorials", 2, PORTRAIT_W, PORTRAIT_H, (0, PORTRAIT_FOOT),
           draw_player_portrait,
           ["the player, \"MALE\": short brown hair, orange jacket, sky card", "the player, \"FEMALE\": auburn ponytail, orange jacket, sky card"]),
]


def write_all():
    by_manifest = {}
    for sp in SPRITES_LIST:
        svg = Svg(sp.width * sp.frames, sp.height)
        for i in range(sp.frames):
            sp.draw(svg, i, i * sp.width)
        folder = os.path.join(SPRITES, sp.folder)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, sp.name + ".svg"), "w") as out:
            out.write(svg.text())
        by_manifest.setdefault(sp.manifest, []).append(sp)
    for manifest, sprites in by_manifest.items():
        lines = ["; Written by tools/gen_front_end.py; edit the script, not this file.", ""]
        for sp in sprites:
            lines += [
                "[%s]" % sp.name,
                "file = %s/%s.svg" % (sp.folder, sp.name),
                "frames = %d" % sp.frames,
                "width = %s" % f(sp.width),
                "height = %s" % f(sp.height),
                "originX = %s" % f(sp.origin[0]),
                "originY = %s" % f(sp.origin[1]),
            ] + (["cached = 1"] if sp.cached else []) + [""]
        with open(os.path.join(SPRITES, manifest + ".ini"), "w") as out:
            out.write("\n".join(lines))
    write_table()


def write_table():
    lines = [
        "# Front-end, dialogue and tutorial sprites",
        "",
        "Written by `tools/gen_front_end.py` (run `python3 tools/gen_front_end.py`); the SVGs and the",
        "manifests `front_end.ini`, `text.ini` and `tutorials.ini` are its committed output.",
        "Sizes and origins are in view units; the origin is measured from a frame's top left.",
        "",
        "| Sprite | Manifest | Frames | Size | Origin | Frames show |",
        "|---|---|---|---|---|---|",
    ]
    for sp in SPRITES_LIST:
        if len(sp.shows) == 1 and sp.frames > 1:
            shows = sp.shows[0]
        else:
            shows = "<br>".join("%d: %s" % (i, s) for i, s in enumerate(sp.shows)) if sp.frames > 1 else sp.shows[0]
        lines.append(
            "| `%s` | %s.ini | %d | %s x %s | (%s, %s) | %s |"
            % (sp.name, sp.manifest, sp.frames, f(sp.width), f(sp.height), f(sp.origin[0]), f(sp.origin[1]), shows)
        )
    lines += [
        "",
        "## Placement notes",
        "",
        "- Full-width pieces (`sprIntroSky`, `sprIntroGround`, `sprIntroBuilding`, `sprIntroFence`, the dialogue",
        "  boxes and the two tutorial counters) are 180 wide so they cover both view widths; on a 160-wide view",
        "  their outer 10 units (20 for the boxes, which are anchored at a room edge) fall off screen.",
        "- Title scene, bottom up: ground from H - 64, building and truck standing on H - 52, fence from",
        "  H - 60 to H - 44 in front of the truck's wheels and the passers-by's feet, message centred on H - 32.",
        "- Dialogue: the strip's top edge is at H - 56 and the name tag spans H - 70 to H - 54 (88 wide, room",
        "  for names of about 80 units); text from (5, H - 48) stays inside. Portraits stand with their",
        "  anchor 6 units above their bottom edge, so the card's foot hides behind the strip; the tag covers",
        "  the portrait's chest, and head and shoulders (H - 126 to H - 70) stay visible.",
        "- Load panel: the layout's save card leaves the portrait slot at cx - 39 to cx + 3, the gender and",
        "  city icons above the money row (cy - 9), a coin right of the money at cx + 29, and the name plate",
        "  at cy + 10 to cy + 24. Tabs are 36 wide; the save tab is drawn in its left 34 units and the",
        "  settings tab in its right 34, matching their touch areas.",
        "- New game: `sprNewGameTopBar` is the whole backdrop (180 x 320) with the bar at its top, so the",
        "  screen needs no clear colour; the keyboard's frame 0 holds the key caps and frames 1 and 2 only",
        "  the labels, drawn on top.",
        "- Tutorial counters: crates at c - 77 + 17 k (food icon at H - 37, a dark plate for the count at",
        "  H - 18 to H - 6), the board behind the stick at c - 78 to c - 58, a shelf at H - 61 for the trash",
        "  can and packing box, grills centred on c + 1 + 22 k; everything above the worktop (H - 42) that is",
        "  not one of these is transparent.",
        "- Not drawn here: the title's passers-by (`getSpriteIndexIntroPerson`, 18 images) and the language",
        "  icons `sprMainPopUpSettingIconLanguage` and `sprMainPopUpSettingIconLanguageOutline` used on the",
        "  load panel's settings tab; they belong to the people family and the main-screen settings panel.",
    ]
    with open(os.path.join(SPRITES, "front_end.md"), "w") as out:
        out.write("\n".join(lines) + "\n")
