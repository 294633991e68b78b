#include "menus/gui_main_pop_up_store.h"

#include <algorithm>

#include "menus/held_button_repeat.h"
#include "menus/market_prices.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/achievement_checks.h"
#include "state/data_manager.h"
#include "state/saturating.h"
#include "text/dialogue/gui_main_dialogue_store.h"
#include "text/food_names.h"

namespace {

enum StoreButton { kPlus = 0, kMinus, kClose, kPurchase };
constexpr int kAchievementFoodPurchased = 5;

// The panel's corner sits this far from the bottom left of the screen.
constexpr double kX0 = 4;
constexpr double kY0FromBottom = 120;

// Touch rectangles from the corner, and the up frame of each button (pressed is one more).
struct StoreControl {
    StoreButton button;
    double left, top, right, bottom;
    int upFrame;
};
constexpr std::array<StoreControl, 4> kControls{{
    {kPlus, 0, 26, 16, 42, 0},
    {kMinus, 68, 26, 84, 42, 2},
    {kClose, 68, 42, 84, 58, 4},
    {kPurchase, 0, 42, 68, 58, 0},
}};

// The store stands in front of the keeper's box, whose name tag would otherwise hide the close
// button; its dimming stays behind the box, so the keeper is not dimmed with the map.
constexpr int kStoreDepth = -915;
static_assert(kStoreDepth < mainDepth::kPanelOver);

class StoreShadow : public platform::Instance {
  public:
    explicit StoreShadow(guiMainPopUpStore& store)
        : store_(&store), shadow_(gfx().sprite("sprMainPopUpDestinationShadow")) {
        depth = mainDepth::kPanelOver;
    }
    void draw() override {
        const guiMainPopUpStore* store = store_.get();
        if (!store || store->enabled != 1 || store->cityNumber < 0) return;
        gfx().drawSprite(shadow_, 0, runtime().roomWidth() / 2, runtime().roomHeight() / 2);
    }

  private:
    platform::Handle<guiMainPopUpStore> store_;
    platform::SpriteId shadow_;
};

struct Corner {
    double x, y;
};
Corner corner() {
    return {kX0, platform::Runtime::current().roomHeight() - kY0FromBottom};
}

// The strip along the panel's top: the crate icon ends, the load and the total end, in units
// from the corner.
constexpr double kTopRowY = -2;
constexpr double kCrateRight = 11;
constexpr double kLoadRight = 48;
constexpr double kTotalRight = 68;
constexpr double kLoadTotalGap = 3;

void drawLoadAndTotal(platform::Graphics& g, const Corner& o, const StoreTexts& t) {
    // The load and the total share the strip between the crate and the coin. The load keeps
    // its place while there is room; a long total pushes it left, and once both would reach the
    // crate they are drawn smaller together, so no digit is ever covered.
    using platform::Font;
    const double loadWidth = g.textWidth(Font::Tiny, t.load);
    const double totalWidth = g.textWidth(Font::Tiny, t.total);
    const double totalRight = o.x + kTotalRight;
    double scale = 1;
    double loadRight = std::min(o.x + kLoadRight, totalRight - totalWidth - kLoadTotalGap);
    if (loadRight - loadWidth < o.x + kCrateRight) {
        scale = (kTotalRight - kCrateRight - kLoadTotalGap) / (loadWidth + totalWidth);
        loadRight = totalRight - totalWidth * scale - kLoadTotalGap;
    }
    // Smaller figures keep the middle of the row.
    const double middle = o.y + kTopRowY + g.lineHeight(Font::Tiny) / 2;
    const platform::TextStyle style{
        .halign = platform::HAlign::Right, .valign = platform::VAlign::Middle, .scale = scale};
    g.drawText(Font::Tiny, loadRight, middle, t.load, style);
    g.drawText(Font::Tiny, totalRight, middle, t.total, style);
}

}  // namespace

guiMainPopUpStore::guiMainPopUpStore() {
    keepPressFlags({btnState, std::span<int>(&resourceTimer, 1)});
    depth = kStoreDepth;
    auto& g = gfx();
    panel_ = g.sprite("sprMainPopUpStore");
    button_ = g.sprite("sprMainPopUpStoreBtn");
    purchaseButton_ = g.sprite("sprMainPopUpStoreBtnPurchase");
    iconResource_ = g.sprite("sprMainPopUpStoreIconResource");
    auto& dialogue = runtime().create<guiMainDialogueStore>();
    dialogue.parentsSystem = platform::Handle<platform::Instance>(this);
    childDialogue = &dialogue;
    childShadow = &runtime().create<StoreShadow>(*this);
}

int guiMainPopUpStore::pricePerPiece() const {
    return getPriceFood(cityNumber);
}

bool guiMainPopUpStore::mayAddPiece() const {
    const dataManager* data = findDataManager();
    return data && canAddResource(*data, resourceAmmount, pricePerPiece());
}

StoreTexts guiMainPopUpStore::texts() const {
    const dataManager* data = findDataManager();
    if (!data) return {};
    const int price = pricePerPiece();
    return {
        .load = std::to_string(getFoodLoad(*data)) + "/" + std::to_string(data->maxWeight),
        .name = std::string(getResourceName(data->language, cityNumber)),
        .amount = std::to_string(resourceAmmount),
        .price = std::to_string(-price),
        .total = std::to_string(-price * resourceAmmount),
    };
}

bool guiMainPopUpStore::addPiece() {
    if (!mayAddPiece()) return false;
    ++resourceAmmount;
    return true;
}

bool guiMainPopUpStore::removePiece() {
    if (resourceAmmount <= 0) return false;
    --resourceAmmount;
    return true;
}

void guiMainPopUpStore::step() {
    if (enabled != 1) {
        // However the store was closed (its buttons or the back key), the visit ends here.
        if (wasOpen_) forgetVisit();
        wasOpen_ = false;
        return;
    }
    wasOpen_ = true;
    if (btnState[kPlus] == 1 || btnState[kMinus] == 1) {
        ++resourceTimer;
        // Repeats are silent; only the taps themselves are heard.
        if (isHeldRepeatFrame(resourceTimer)) btnState[kPlus] == 1 ? addPiece() : removePiece();
    } else {
        resourceTimer = 0;
    }
}

void guiMainPopUpStore::pressWhileOpen(double x, double y) {
    const Corner o = corner();
    for (const StoreControl& c : kControls)
        if (platform::strictlyInside({o.x + c.left, o.y + c.top, o.x + c.right, o.y + c.bottom}, x,
                                     y))
            btnState[c.button] = 1;
}

void guiMainPopUpStore::releaseWhileOpen(double, double) {
    if (btnState[kPlus] == 1) audio().play(addPiece() ? "sfxTab" : "sfxDisabled");
    if (btnState[kMinus] == 1) audio().play(removePiece() ? "sfxTab" : "sfxDisabled");
    if (btnState[kClose] == 1) {
        leave();
        audio().play("sfxTab");
    }
    if (btnState[kPurchase] == 1) purchase();
    btnState.fill(0);
    resourceTimer = 0;
}

void guiMainPopUpStore::purchase() {
    dataManager* data = findDataManager();
    if (!data || cityNumber < 0 || cityNumber >= kFoodKindCount) return;
    const long long total = static_cast<long long>(pricePerPiece()) * resourceAmmount;
    if (data->currency < total) {
        audio().play("sfxDisabled");
        return;
    }
    // The market of a city sells the food kind with the city's number.
    addSaturating(data->foodSupply[cityNumber], resourceAmmount, kMaxFoodStock);
    addSaturating(data->foodPurchased, resourceAmmount);
    addCurrency(data->currency, -total);
    checkAchievementAccomplished(kAchievementFoodPurchased);
    leave();
    audio().play("sfxTab");
}

void guiMainPopUpStore::leave() {
    closePanel();
    forgetVisit();
}

void guiMainPopUpStore::forgetVisit() {
    resourceAmmount = 0;
    resourceTimer = 0;
    if (auto* dialogue = dynamic_cast<guiMainDialogue*>(childDialogue.get()))
        dialogue->resetDialogue();
}

void guiMainPopUpStore::drawWhileOpen() {
    const dataManager* data = findDataManager();
    if (!data || cityNumber < 0 || cityNumber >= kFoodKindCount) return;
    auto& g = gfx();
    const Corner o = corner();
    g.drawSprite(panel_, 0, o.x, o.y);
    for (const StoreControl& c : kControls)
        g.drawSprite(c.button == kPurchase ? purchaseButton_ : button_,
                     c.upFrame + btnState[c.button], o.x + c.left, o.y + c.top);
    g.drawSprite(iconResource_, cityNumber, o.x + 1, o.y + 10);

    using platform::Font;
    const StoreTexts t = texts();
    const platform::TextStyle right{.halign = platform::HAlign::Right};
    drawLoadAndTotal(g, o, t);
    g.drawText(Font::General, o.x + 20, o.y + 13, t.name);
    g.drawText(Font::General, o.x + 64, o.y + 29, t.amount, right);
    g.drawText(Font::Tiny, o.x + 81, o.y + 7, t.price, right);
}
