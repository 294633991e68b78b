#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "menus/panel_switch.h"
#include "platform/instance.h"
#include "world_map/map_geometry.h"

class sysMain;

// What every main-screen panel shares: it is created once with the room, closed, and shown
// while `enabled` is 1. A closed panel neither draws nor hears any touch; the base makes that
// test once, so each panel only writes what it does while open. The base also keeps presses
// honest: every opening or closing clears every press flag the panel has named, and a release
// reaches the panel only when its touch was pressed on this same opening.
class guiMainPopUp : public platform::Instance {
  public:
    guiMainPopUp();

    // False while a panel is still only its fields: the main screen then refuses to open it, so
    // the player never meets an empty panel.
    virtual bool isBuilt() const { return false; }
    // The store, licence and upgrade panels open over another panel and leave popUpState alone.
    virtual bool isSecondLevel() const { return false; }

    void onTouchPressed(double x, double y) final;
    void onTouchHeld(double x, double y) final;
    void onTouchReleased(double x, double y) final;
    void draw() final;

    // enabled 0; a first-level panel also gives the map back (popUpState 0).
    void closePanel();

    PanelSwitch enabled{[this] { clearPressFlags(); }};
    platform::Handle<sysMain> parentsSystem;

  protected:
    // Names the panel's press flags, for the base to clear.
    void keepPressFlags(std::initializer_list<std::span<int>> flags);
    void clearPressFlags();

    virtual void pressWhileOpen(double, double) {}
    virtual void holdWhileOpen(double, double) {}
    virtual void releaseWhileOpen(double, double) {}
    virtual void drawWhileOpen() {}

    // The room's rounded centre, which the panels lay themselves out around.
    MapPoint centre() const { return getMapCentre(); }

  private:
    bool pressBeganOnThisOpening() const;

    std::vector<std::span<int>> pressFlags_;
    // The opening the touch now held was pressed on, if it was pressed on an open panel.
    bool pressed_ = false;
    unsigned pressOpening_ = 0;
};
