/*
 * Shows a quest offer during the business day and carries out the player's answer. While enabled
 * is 1 it dims the room and draws the offer; a press marks a button, and the release closes the
 * panel as accepted or declined. Closing sends the customer off, records an accepted quest and
 * resets the dialogue.
 */
#include "progress/gui_in_game_pop_up_quest.h"

#include "business_day/depths.h"
#include "business_day/obj_in_game_balloon.h"
#include "business_day/obj_in_game_person.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quest_targets.h"
#include "state/data_manager.h"
#include "text/gui_in_game_dialogue_quest.h"
#include "text/quest_texts.h"
#include "text/text_markers.h"

namespace {

constexpr double kX0 = 4;
constexpr platform::Color kGrey{128, 128, 128};
constexpr platform::Color kOrange{255, 160, 64};

double panelBottom() {
    return platform::Runtime::current().roomHeight() - 72;
}

}  // namespace

guiInGamePopUpQuest::guiInGamePopUpQuest()
    : panel_(gfx().sprite("sprInGamePopUpQuest")),
      longButton_(gfx().sprite("sprInGamePopUpQuestBtnLong")),
      shortButton_(gfx().sprite("sprInGamePopUpQuestBtnShort")) {
    depth = depth::kPopUp;
    // The dialogue is a separate instance that gets a handle back to this panel; close() looks it
    // up again through its own handle, in case it is gone.
    childDialogue = &runtime().create<guiInGameDialogueQuest>();
    childDialogue->parentsSystem = platform::Handle<platform::Instance>(this);
}

void guiInGamePopUpQuest::draw() {
    if (enabled != 1) return;
    const double w = runtime().roomWidth(), h = runtime().roomHeight(), y0 = panelBottom();
    gfx().fillRect(platform::Rect{0, 0, w, h}, platform::kBlack, 0.25);
    gfx().drawSprite(panel_, 0, kX0, y0);
    // Frame 2 is the button at rest and frame 3 the pressed one.
    gfx().drawSprite(longButton_, 2 + isPressedLong, kX0, y0 - 16);
    gfx().drawSprite(shortButton_, 2 + isPressedShort, kX0 + 80, y0 - 16);
    const dataManager* data = findDataManager();
    const int language = data ? data->language : 0;
    const std::string text = getPopUpStringQuest(language, questType, questNumber,
                                                 getTargetValueQuest(questType, questNumber));
    const TextLines lines = splitTextLines(text, kQuestLineMarker);
    gfx().drawText(platform::Font::General, kX0 + 2, y0 - 52, lines.upper, {.color = kGrey});
    gfx().drawText(platform::Font::General, kX0 + 93, y0 - 39, lines.lower,
                   {.halign = platform::HAlign::Right, .color = kGrey});
    gfx().drawText(platform::Font::General, kX0 + 78, y0 - 27,
                   "+" + std::to_string(getRewardCurrency()),
                   {.halign = platform::HAlign::Right, .color = kOrange});
}

void guiInGamePopUpQuest::onTouchPressed(double x, double y) {
    if (enabled != 1) return;
    const double y0 = panelBottom();
    // Both buttons lie in the 16 units above the panel. The long one spans x 4 to 84 and the short
    // one 84 to 100; the edges are exclusive, so a touch at exactly 84 presses neither.
    if (!(y > y0 - 16 && y < y0)) return;
    if (x > kX0 && x < kX0 + 80) isPressedLong = 1;
    if (x > kX0 + 80 && x < kX0 + 96) isPressedShort = 1;
}

void guiInGamePopUpQuest::onTouchReleased(double, double) {
    if (enabled != 1) return;
    // The release position is ignored, so sliding off a button does not cancel it. If both are
    // marked, accepting wins.
    if (isPressedLong) {
        close(true);
    } else if (isPressedShort) {
        close(false);
    }
}

void guiInGamePopUpQuest::close(bool accepted) {
    isPressedLong = isPressedShort = 0;
    enabled = 0;
    // The customer may already be gone, in which case the answer still counts and only the balloon
    // and the departure are skipped.
    if (objInGamePerson* person = targetPerson.get()) {
        person->showBalloon(accepted ? BalloonPicture::Green : BalloonPicture::Blue, 1);
        person->leaveQueuePlace();
        person->finishOrder();
    }
    if (dataManager* data = findDataManager(); data && accepted) {
        // A negative number marks a free slot. The quest takes the first one with its progress at
        // 0, and the break keeps it from filling both.
        for (int slot = 0; slot < 2; ++slot)
            if (data->subQuestNumber[slot] < 0) {
                data->subQuestNumber[slot] = questNumber;
                data->subQuestCurrentValue[slot] = 0;
                break;
            }
    }
    // Cleared only after the slot has been filled, because questNumber is what gets stored there.
    questType = 0;
    questNumber = 0;
    if (guiInGameDialogueQuest* dialogue = childDialogue.get()) dialogue->resetDialogue();
    audio().play("sfxTab");
}
