#pragma once

#include "platform/instance.h"
#include "world_map/map_geometry.h"

class sysMain;

// What every main-screen panel shares: it is created once with the room, closed, and shown
// while `enabled` is 1. A closed panel neither draws nor hears any touch; the base makes that
// test once, so each panel only writes what it does while open.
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

    int enabled = 0;
    platform::Handle<sysMain> parentsSystem;

  protected:
    virtual void pressWhileOpen(double, double) {}
    virtual void holdWhileOpen(double, double) {}
    virtual void releaseWhileOpen(double, double) {}
    virtual void drawWhileOpen() {}

    // The room's rounded centre, which the panels lay themselves out around.
    MapPoint centre() const { return getMapCentre(); }
};
