/*
 * Filters the touch and draw events of a panel and passes those that count to its WhileOpen hooks.
 */
#include "menus/gui_main_pop_up.h"

#include "world_map/main_depths.h"
#include "world_map/sys_main.h"

guiMainPopUp::guiMainPopUp() {
    depth = mainDepth::kPanel;
}

// Keeps views, not copies, so the arrays named here must live as long as the panel and stay in
// place.
void guiMainPopUp::keepPressFlags(std::initializer_list<std::span<int>> flags) {
    pressFlags_.insert(pressFlags_.end(), flags.begin(), flags.end());
}

void guiMainPopUp::clearPressFlags() {
    for (std::span<int> flags : pressFlags_)
        for (int& flag : flags) flag = 0;
}

// A panel closed and reopened under a held touch gives a different changes() value, so that
// touch's hold and release are dropped.
bool guiMainPopUp::pressBeganOnThisOpening() const {
    return enabled == 1 && pressed_ && pressOpening_ == enabled.changes();
}

void guiMainPopUp::onTouchPressed(double x, double y) {
    pressed_ = enabled == 1;
    pressOpening_ = enabled.changes();
    if (enabled == 1) pressWhileOpen(x, y);
}

void guiMainPopUp::onTouchHeld(double x, double y) {
    if (pressBeganOnThisOpening()) holdWhileOpen(x, y);
}

// A release whose press began elsewhere (closed, or on an earlier opening) only clears flags.
void guiMainPopUp::onTouchReleased(double x, double y) {
    if (pressBeganOnThisOpening()) releaseWhileOpen(x, y);
    pressed_ = false;
    // Comes after the hook, which still has to read the flags.
    clearPressFlags();
}

void guiMainPopUp::draw() {
    if (enabled == 1) drawWhileOpen();
}

void guiMainPopUp::closePanel() {
    enabled = 0;
    if (isSecondLevel()) return;
    if (sysMain* system = parentsSystem.get()) system->popUpState = 0;
}
