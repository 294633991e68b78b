#pragma once

#include "platform/instance.h"

class guiInGameManager;

// The bar along the top edge with the date and the money, which counts up after a sale.
class guiInGameStatusBar : public platform::Instance {
  public:
    guiInGameStatusBar();
    void step() override;
    void draw() override;

    double tempCurrency = 0;
    double postCurrency = 0;
    platform::Handle<guiInGameManager> parentsManager;
};
