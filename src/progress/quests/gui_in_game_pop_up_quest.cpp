/*
 * Runs a quest offer from first touch to answer. While enabled is 1 it draws the panel and takes
 * touches: the press marks a button, and the release hands the answer to close, which sends the
 * customer off, stores an accepted quest in the record and resets the offer. The shade is a
 * separate instance because one instance has a single depth and cannot lie both behind and in
 * front of the portrait.
 */
#include "progress/quests/gui_in_game_pop_up_quest.h"

#include "business_day/customers/obj_in_game_balloon.h"
#include "business_day/customers/obj_in_game_person.h"
#include "business_day/depths.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/quests/quest_panel_layout.h"
#include "state/data_manager.h"
#include "text/dialogue/gui_in_game_dialogue_quest.h"
#include "text/dialogue/gui_main_dialogue.h"

namespace {

// The pop-up's shade over the street stays behind the keeper's dialogue box, while the panel
// itself stands in front of the keeper's portrait.
class PopUpQuestShade : public platform::Instance {
  public:
    explicit PopUpQuestShade(guiInGamePopUpQuest& popUp) : popUp_(&popUp) { depth = depth::kPopUp; }
    void draw() override {
        const guiInGamePopUpQuest* popUp = popUp_.get();
        if (!popUp || popUp->enabled != 1) return;
        const double w = runtime().roomWidth(), h = runtime().roomHeight();
        gfx().fillRect(platform::Rect{0, 0, w, h}, platform::kBlack, 0.25);
    }

  private:
    platform::Handle<guiInGamePopUpQuest> popUp_;
};

}  // namespace

guiInGamePopUpQuest::guiInGamePopUpQuest()
    : panel_(gfx().sprite("sprInGamePopUpQuest")),
      longButton_(gfx().sprite("sprInGamePopUpQuestBtnLong")),
      shortButton_(gfx().sprite("sprInGamePopUpQuestBtnShort")) {
    depth = kQuestPanelDepth;
    // The shade keeps a handle to this pop-up and reads enabled each time it draws, so opening and
    // closing need no extra call.
    runtime().create<PopUpQuestShade>(*this);
    childDialogue = &runtime().create<guiInGameDialogueQuest>();
    childDialogue->parentsSystem = platform::Handle<platform::Instance>(this);
}

void guiInGamePopUpQuest::draw() {
    if (enabled != 1) return;
    const double x0 = kQuestPanelX0, y0 = getQuestPanelBottom();
    gfx().drawSprite(panel_, 0, x0, y0);
    // Frame 2 is the button at rest, frame 3 the pressed one.
    gfx().drawSprite(longButton_, 2 + isPressedLong, x0, y0 - 16);
    gfx().drawSprite(shortButton_, 2 + isPressedShort, x0 + 80, y0 - 16);
    const dataManager* data = findDataManager();
    drawQuestPanelWords(data ? data->language : 0, questType, questNumber);
}

void guiInGamePopUpQuest::onTouchPressed(double x, double y) {
    if (enabled != 1) return;
    const QuestPanelButton button = getQuestPanelButtonAt(x, y);
    if (button == QuestPanelButton::Long) isPressedLong = 1;
    if (button == QuestPanelButton::Short) isPressedShort = 1;
}

void guiInGamePopUpQuest::onTouchReleased(double, double) {
    if (enabled != 1) return;
    // Where the finger lifts does not matter; if both buttons were marked, the long one wins and
    // the offer is accepted.
    if (isPressedLong) {
        close(true);
    } else if (isPressedShort) {
        close(false);
    }
}

void guiInGamePopUpQuest::close(bool accepted) {
    isPressedLong = isPressedShort = 0;
    enabled = 0;
    if (objInGamePerson* person = targetPerson.get()) {
        person->showBalloon(accepted ? BalloonPicture::Green : BalloonPicture::Blue, 1);
        person->leaveQueuePlace();
        person->finishOrder();
    }
    if (dataManager* data = findDataManager(); data && accepted) {
        for (int slot = 0; slot < 2; ++slot)
            if (data->subQuestNumber[slot] < 0) {
                // The lowest free slot is taken, so slot 0 fills before slot 1, and the break
                // keeps the quest from filling both. questNumber has to be read here, before the
                // reset below.
                data->subQuestNumber[slot] = questNumber;
                data->subQuestCurrentValue[slot] = 0;
                break;
            }
    }
    questType = 0;
    questNumber = 0;
    if (guiInGameDialogueQuest* dialogue = childDialogue.get()) dialogue->resetDialogue();
    audio().play("sfxTab");
}
