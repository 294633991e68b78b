#pragma once

#include "menus/gui_main_pop_up.h"
#include "world_map/map_geometry.h"

// The food in stock, kind by kind in rows of three, and the weight limit.
class guiMainPopUpInventory : public guiMainPopUp {
  public:
    guiMainPopUpInventory();
    bool isBuilt() const override { return true; }

    // The close button.
    int btnState = 0;

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    platform::SpriteId panel_, button_;
};

// Where the stock of a food kind is written: kind 3 * row + column, centred on the slot.
MapPoint getInventorySlotPoint(int food, MapPoint centre);
