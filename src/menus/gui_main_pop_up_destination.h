#pragma once

#include <array>
#include <string>

#include "menus/gui_main_pop_up.h"

// What the main button does for the city shown.
enum class DestinationMode { Business, Licence, Travel };

// Business for the truck's own city (no days away), else Licence for a locked city and Travel
// for a licensed one.
DestinationMode getDestinationMode(int cityLicensed, int arrivalTime);
// The main button's frames, up and pressed, in sprMainPopUpDestinationBtn.
struct ButtonFrames {
    int up, pressed;
};
ButtonFrames getDestinationButtonFrames(DestinationMode mode);
// The journey's length as shown: "2 days", "1 day"; in Korean "2일".
std::string getArrivalDaysText(int days);
std::string getArrivalDaysText(int language, int days);

// A city's card, opened from its marker: name, marker, food, the weather on arrival, the days
// of the journey and the reputation. Its main button buys the licence, travels, or opens for
// business; the shop button opens the city's market while the truck stands there.
class guiMainPopUpDestination : public guiMainPopUp {
  public:
    guiMainPopUpDestination();
    bool isBuilt() const override { return true; }

    // The mode of the city now shown.
    DestinationMode mode() const;
    // Whether the truck stands in the city shown, which makes the shop button live.
    bool truckIsHere() const;

    int cityNumber = -1;
    int arrivalTime = 0;
    // 0 main button, 1 close button, 2 shop button.
    std::array<int, 3> btnState{};

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    bool coveredByPanelAbove() const;
    void pressMainButton();
    void travel();
    void openForBusiness();

    platform::SpriteId panel_, button_, shopButton_, iconWeather_, iconFood_, iconDelay_;
};
