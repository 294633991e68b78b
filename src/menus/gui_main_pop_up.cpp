#include "menus/gui_main_pop_up.h"

#include "world_map/main_depths.h"
#include "world_map/sys_main.h"

guiMainPopUp::guiMainPopUp() {
    depth = mainDepth::kPanel;
}

void guiMainPopUp::onTouchPressed(double x, double y) {
    if (enabled == 1) pressWhileOpen(x, y);
}

void guiMainPopUp::onTouchHeld(double x, double y) {
    if (enabled == 1) holdWhileOpen(x, y);
}

void guiMainPopUp::onTouchReleased(double x, double y) {
    if (enabled == 1) releaseWhileOpen(x, y);
}

void guiMainPopUp::draw() {
    if (enabled == 1) drawWhileOpen();
}

void guiMainPopUp::closePanel() {
    enabled = 0;
    if (isSecondLevel()) return;
    if (sysMain* system = parentsSystem.get()) system->popUpState = 0;
}
