/*
 * Hands the controller's phone manager and quest offer to the objects at the counter. It has to
 * run after the controller has created its GUI manager and phone manager, because it returns
 * without wiring anything when either is missing.
 */
#include "business_day/scene_wiring.h"

#include "business_day/counter/gui_in_game_box.h"
#include "business_day/counter/gui_in_game_box_manager.h"
#include "business_day/counter/gui_in_game_manager.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/gui_in_game_sauce.h"
#include "business_day/counter/gui_in_game_trash_can.h"
#include "business_day/phone/gui_in_game_phone.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game.h"

void wireBusinessScene(sysInGame& c) {
    guiInGameManager* gui = c.childGUIManager.get();
    sysInGamePhoneManager* phone = c.childPhoneManager.get();
    if (!gui || !phone) return;
    // Works for unrelated types, as long as each has both fields; a null object is skipped.
    auto wire = [&](auto* object) {
        if (!object) return;
        object->phoneManager = phone;
        object->popUpQuest = c.childPopUpQuest;
    };
    // This link goes both ways, since the controller's openReport reaches the icon through
    // childPhone.
    if (guiInGamePhone* icon = gui->childGUIPhone.get()) {
        wire(icon);
        phone->childPhone = icon;
    }
    if (guiInGameBoxManager* boxes = gui->childGUIBoxManager.get())
        for (auto& box : boxes->foodBox) wire(box.get());
    for (auto& sauce : gui->childGUISauce) wire(sauce.get());
    wire(gui->childGUITrashCan.get());
    wire(gui->childGUIPacking.get());
}
