#include "front_end/title/sys_intro.h"

#include "ads/banner_height.h"
#include "front_end/screen_setup.h"
#include "front_end/title/bg_intro.h"
#include "front_end/title/gui_intro_pop_up_delete.h"
#include "front_end/title/gui_intro_pop_up_exit.h"
#include "front_end/title/intro_depths.h"
#include "front_end/title/intro_layout.h"
#include "front_end/title/obj_intro_person.h"
#include "front_end/title/sys_load.h"
#include "menus/volume_control.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "text/art_labels.h"
#include "text/system_messages.h"

namespace {

constexpr int kFirstSpawn = 32;
constexpr int kSpawnMin = 32, kSpawnMax = 64;
// The pavement line the passers-by walk on, above the room's bottom edge.
constexpr double kWalkLine = 50;

template <class Child>
platform::Handle<Child> makeChild(sysIntro& system) {
    Child& child = system.runtime().create<Child>();
    child.parentsSystem = &system;
    return &child;
}

}  // namespace

sysIntro::sysIntro() {
    depth = introDepth::kTitle;
    // A record that already exists (back from the new-game screen, or after leaving on
    // Android) stays in use; either way the files on disk are read again on every visit.
    ensureDataManager();
    isEmpty = loadDataManagerIni();
    loadSettingManagerIni(systemLanguage());
    // A save that cannot be loaded is said so here; the panel then offers a new game.
    if (saveFileDamaged())
        device().messageBox("Skewer Road", std::string(getSystemMessage(
                                               ensureDataManager().language, "SAVEDAMAGED")));
    setScreenResolution();
    loadState = 0;
    popUpState = 0;
    randomSpawnCount = kFirstSpawn;

    childBg = makeChild<bgIntro>(*this);
    childLoad = makeChild<sysLoad>(*this);
    childPopUpExit = makeChild<guiIntroPopUpExit>(*this);
    childPopUpDelete = makeChild<guiIntroPopUpDelete>(*this);

    alphaBlack = 100;
    bannerHeight = getSmartBannerHeight();

    auto& g = gfx();
    fence_ = g.sprite("sprIntroFence");
    title_ = g.sprite("sprIntroTitle");
    skewer_ = g.sprite("sprIntroSkewer");
    message_ = g.sprite("sprIntroMessage");

    changeBackgroundMusicVolume();
    changeSoundEffectVolume();
    audio().loop("bgmIntro");
}

void sysIntro::step() {
    if (randomSpawnCount <= 0)
        spawnPerson();
    else
        --randomSpawnCount;
    if (backPressed_) {
        backPressed_ = false;
        backKey();
    }
    if (alphaBlack > 0) alphaBlack -= 5;
}

void sysIntro::spawnPerson() {
    auto& rng = random();
    const int gender = rng.range(0, 1);
    const int direction = rng.range(0, 1);
    // Each starts just out of sight on the side it comes from.
    const double width = gfx().spriteWidth(getSpriteIndexIntroPerson(introCity() * 2 + gender));
    const double startX = direction == 0 ? runtime().roomWidth() + width : -width;
    runtime().createAt<objIntroPerson>(startX, runtime().roomHeight() - kWalkLine, gender,
                                       direction);
    randomSpawnCount = rng.range(kSpawnMin, kSpawnMax);
}

void sysIntro::onKeyPressed(platform::Key key) {
    if (key == platform::Key::Back) backPressed_ = true;
    // Development aid: flip between the two layouts of the save tab and their destinations.
    const dataManager* data = findDataManager();
    if (key == platform::Key::Space && data && data->devKeysEnabled) isEmpty = isEmpty ? 0 : 1;
}

void sysIntro::backKey() {
    if (popUpState == 0 && loadState == 0)
        openPopUpExit();
    else if (popUpState == 1)
        closePopUps();
    audio().play("sfxTab");
}

bool sysIntro::inputOnHold() const {
    const sysLoad* load = childLoad.get();
    return alphaBlack > 0 || (load && load->newGameLoading == 1);
}

platform::CloseAnswer sysIntro::onCloseRequested() {
    const sysLoad* load = childLoad.get();
    if (load && load->newGameLoading == 1) return platform::CloseAnswer::Later;
    guiIntroPopUpExit* exit = childPopUpExit.get();
    if (!exit) return platform::CloseAnswer::NotMine;
    if (exit->enabled == 1) {
        exit->hide();
        exit->leaveGame();
        return platform::CloseAnswer::Asked;
    }
    closePopUps();
    openPopUpExit();
    audio().play("sfxTab");
    return platform::CloseAnswer::Asked;
}

void sysIntro::onTouchPressed(double, double) {
    touchBeganOnTitle_ = popUpState == 0 && loadState == 0;
}

// Only a touch that began on the bare title opens the panel: the release that answers a
// confirmation must not open it behind the closing question.
void sysIntro::onTouchReleased(double, double) {
    if (!touchBeganOnTitle_ || popUpState != 0 || loadState != 0) return;
    loadState = 1;
    if (sysLoad* load = childLoad.get()) load->enabled = 1;
    audio().play("sfxTab");
}

void sysIntro::openPopUpExit() {
    if (guiIntroPopUpExit* popUp = childPopUpExit.get()) popUp->enabled = 1;
    popUpState = 1;
}

void sysIntro::openPopUpDelete() {
    if (guiIntroPopUpDelete* popUp = childPopUpDelete.get()) popUp->enabled = 1;
    popUpState = 1;
}

void sysIntro::closePopUps() {
    if (guiIntroPopUpExit* popUp = childPopUpExit.get()) popUp->hide();
    if (guiIntroPopUpDelete* popUp = childPopUpDelete.get()) popUp->hide();
    popUpState = 0;
}

void sysIntro::draw() {
    const double c = introCentreX();
    const double h = runtime().roomHeight(), b = bannerHeight;
    auto& g = gfx();
    g.drawSprite(fence_, introCity(), c, h - 44);
    g.drawSprite(title_, 0, c, 8 + b);
    g.drawSprite(skewer_, 0, c, 56 + b);
    drawLabelledSprite(message_, 0, 1, c, h - 32, ArtLabel::TouchToStart);
    if (alphaBlack > 0)
        g.fillRect(platform::Rect{0, 0, runtime().roomWidth(), h}, platform::kBlack,
                   alphaBlack / 100);
}

sysIntro* findSysIntro() {
    return platform::Runtime::hasCurrent() ? platform::Runtime::current().find<sysIntro>()
                                           : nullptr;
}
