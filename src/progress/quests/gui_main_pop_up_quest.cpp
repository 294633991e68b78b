#include "progress/quests/gui_main_pop_up_quest.h"

#include <cmath>
#include <string>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "progress/achievement_checks.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "progress/quests/main_quest_checks.h"
#include "progress/quests/quest_panel_layout.h"
#include "progress/quests/quest_targets.h"
#include "state/data_manager.h"
#include "state/saturating.h"
#include "text/dialogue/gui_main_dialogue.h"
#include "text/dialogue/gui_main_dialogue_quest.h"
#include "world_map/sys_main.h"

namespace {

constexpr platform::Color kYellow{255, 202, 0};
// The long button's frames: 0/1 short of the target, 4/5 ready to cash in.
constexpr int kLongButtonReady = 4;
// Main quest 2 counts the sub quests cashed in.
constexpr int kMainQuestSubQuest = 2;
// Quests from 4 on are read off the record, so the next one shows its progress at once.
constexpr int kLastCounterQuest = 3;

}  // namespace

guiMainPopUpQuest::guiMainPopUpQuest()
    : panel_(gfx().sprite("sprMainPopUpQuest")),
      longButton_(gfx().sprite("sprMainPopUpQuestBtnLong")),
      shortButton_(gfx().sprite("sprMainPopUpQuestBtnShort")) {
    depth = kQuestPanelDepth;
    keepPressFlags({btnState});
    auto& dialogue = runtime().create<guiMainDialogueQuest>();
    dialogue.parentsSystem = platform::Handle<platform::Instance>(this);
    childDialogue = &dialogue;
}

double guiMainPopUpQuest::progress() const {
    const dataManager* data = findDataManager();
    if (!data) return 0;
    if (questType == kQuestMain) return data->mainQuestCurrentValue;
    return data->subQuestCurrentValue[subQuestType == 1 ? 1 : 0];
}

bool guiMainPopUpQuest::targetReached() const {
    return progress() >= getTargetValueQuest(questType, questNumber);
}

void guiMainPopUpQuest::pressWhileOpen(double x, double y) {
    const QuestPanelButton button = getQuestPanelButtonAt(x, y);
    if (button == QuestPanelButton::Long) btnState[0] = 1;
    if (button == QuestPanelButton::Short) btnState[1] = 1;
}

void guiMainPopUpQuest::releaseWhileOpen(double, double) {
    if (btnState[0] == 1) {
        // A quest short of its target, and the finished chain, only close the panel.
        if (!cashIn()) closePanel();
    } else if (btnState[1] == 1) {
        closePanel();
    } else {
        return;
    }
    btnState = {0, 0};
    enabled = 0;
    resetQuest();
    audio().play("sfxTab");
}

bool guiMainPopUpQuest::cashIn() {
    dataManager* data = findDataManager();
    if (!data || !targetReached()) return false;
    if (questType == kQuestMain) {
        if (data->mainQuestNumber >= kMainQuestFinished) return false;
        data->mainQuestNumber += 1;
        data->mainQuestCurrentValue = 0;
        checkAchievementAccomplished(achievement::kMainQuests);
        if (data->mainQuestNumber > kLastCounterQuest)
            checkMainQuestAccomplished(data->mainQuestNumber);
    } else {
        // Slot 1 is only filled while slot 0 is, so cashing in slot 0 moves slot 1 down.
        if (subQuestType == 0) {
            data->subQuestNumber[0] = data->subQuestNumber[1];
            data->subQuestCurrentValue[0] = data->subQuestCurrentValue[1];
        }
        data->subQuestNumber[1] = -1;
        data->subQuestCurrentValue[1] = 0;
        addSaturating(data->subQuestCleared, 1);
        checkAchievementAccomplished(achievement::kSubQuests);
        checkMainQuestAccomplished(kMainQuestSubQuest);
    }
    payReward();
    return true;
}

void guiMainPopUpQuest::payReward() {
    const int reward = getRewardCurrency();
    if (sysMain* system = parentsSystem.get())
        if (guiMainPopUpReward* panel = system->childPopUpReward.get()) panel->showReward(reward);
    if (dataManager* data = findDataManager()) addCurrency(data->currency, reward);
}

void guiMainPopUpQuest::resetQuest() {
    questType = 0;
    questNumber = 0;
    if (guiMainDialogueQuest* dialogue = childDialogue.get()) dialogue->resetDialogue();
}

void guiMainPopUpQuest::onKeyPressed(platform::Key key) {
    // The main screen closes the panels on the back key; the quest and its dialogue start
    // afresh at the next opening, whether or not this panel was open.
    if (key != platform::Key::Back) return;
    btnState = {0, 0};
    resetQuest();
}

void guiMainPopUpQuest::drawWhileOpen() {
    const dataManager* data = findDataManager();
    auto& g = gfx();
    const double x0 = kQuestPanelX0, y0 = getQuestPanelBottom();
    g.drawSprite(panel_, 0, x0, y0);
    g.drawSprite(longButton_, btnState[0], x0, y0 - 16);
    g.drawSprite(shortButton_, btnState[1], x0 + 80, y0 - 16);
    if (!(questType == kQuestMain && questNumber == kMainQuestFinished)) {
        const int target = getTargetValueQuest(questType, questNumber);
        g.drawText(platform::Font::General, x0 + 92, y0 - 64,
                   std::to_string(std::lround(progress())) + "/" + std::to_string(target),
                   {.halign = platform::HAlign::Right, .color = kYellow});
        if (targetReached()) g.drawSprite(longButton_, kLongButtonReady + btnState[0], x0, y0 - 16);
    }
    drawQuestPanelWords(data ? data->language : kLanguageEnglish, questType, questNumber);
}
