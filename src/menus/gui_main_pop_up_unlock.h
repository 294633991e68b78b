#pragma once

#include <array>
#include <string>

#include "menus/gui_main_pop_up.h"
#include "platform/geometry.h"
#include "world_map/main_depths.h"

// The price as drawn: "-250".
std::string getUnlockCostText(int price);

// A city's licence, offered over the destination panel. Buying it licenses the city and its
// food and closes both panels; lacking the money closes only this one.
class guiMainPopUpUnlock : public guiMainPopUp {
  public:
    guiMainPopUpUnlock();
    bool isBuilt() const override { return true; }
    bool isSecondLevel() const override { return true; }

    // Touch rectangles; the two buttons meet at an anchor right of the room's exact middle.
    platform::Rect buyButtonRect() const;
    platform::Rect cancelButtonRect() const;

    // The city offered; -1 until set.
    int cityNumber = -1;
    // 0 buy, 1 cancel.
    std::array<int, 2> btnState{};

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    void buy();

    platform::SpriteId shadow_, panel_, buyButton_, cancelButton_, marker_;
};
