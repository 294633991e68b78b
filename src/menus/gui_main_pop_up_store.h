#pragma once

#include <array>
#include <string>

#include "menus/gui_main_pop_up.h"
#include "text/dialogue/dialogue_owner.h"
#include "world_map/main_depths.h"

// The store's numbers as written on the panel.
struct StoreTexts {
    std::string load;    // load and limit, "12/32"
    std::string name;    // the food sold, in English in both languages
    std::string amount;  // pieces chosen
    std::string price;   // per piece, negated: "-8"
    std::string total;   // for the pieces chosen, negated
};

// A city's market, opened over the destination panel while the truck stands in that city. The
// player picks an amount with plus and minus (held, they repeat), within the weight limit and
// the money at hand, and buys it; the keeper greets the player in the box below.
class guiMainPopUpStore : public guiMainPopUp, public DialogueOwner {
  public:
    guiMainPopUpStore();
    bool isBuilt() const override { return true; }
    bool isSecondLevel() const override { return true; }
    void step() override;

    int dialogueOwnerEnabled() const override { return enabled; }
    int dialogueCityNumber() const override { return cityNumber; }

    // The price per piece here, and whether one more piece may be chosen.
    int pricePerPiece() const;
    bool mayAddPiece() const;
    StoreTexts texts() const;

    // The city whose market this is, which is also the food kind sold; -1 until set.
    int cityNumber = -1;
    // Pieces chosen but not yet bought.
    int resourceAmmount = 0;
    // Frames for which plus or minus has been held.
    int resourceTimer = 0;
    // 0 plus, 1 minus, 2 close, 3 purchase.
    std::array<int, 4> btnState{};
    // The shopkeeper's dialogue box.
    platform::Handle<platform::Instance> childDialogue;
    // The dimming beneath the store, drawn further back than the store itself.
    platform::Handle<platform::Instance> childShadow;

  protected:
    void pressWhileOpen(double x, double y) override;
    void releaseWhileOpen(double x, double y) override;
    void drawWhileOpen() override;

  private:
    // A change of amount by one piece; false (and nothing changes) when it is not allowed.
    bool addPiece();
    bool removePiece();
    void purchase();
    // Closes the store and forgets the amount, so the next visit starts at 0 with the
    // greeting typed afresh.
    void leave();
    void forgetVisit();

    bool wasOpen_ = false;
    platform::SpriteId panel_, button_, purchaseButton_, iconResource_;
};
