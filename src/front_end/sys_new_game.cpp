/*
 * Runs the new-game screen, where the player picks a gender and types a name by touch, hardware
 * keyboard or input method. Every addition to the name passes one width check. Return and Finish
 * only set flags; step then fades to black and changes room once the screen is covered, storing
 * name and gender only on the Finish path. Drawing and touch tests share one vertical offset that
 * makes way for the banner.
 */
#include "front_end/sys_new_game.h"

#include <algorithm>
#include <cmath>

#include "ads/banner_height.h"
#include "front_end/new_game_keyboard.h"
#include "front_end/room_names.h"
#include "front_end/screen_setup.h"
#include "menus/volume_control.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "platform/utf8.h"
#include "state/data_manager.h"
#include "text/art_labels.h"
#include "text/korean_particles.h"

namespace {

// In percent per step, so a full fade takes 20 steps.
constexpr double kFadeStep = 5;
// The composition's underline, from the bottom of the name's line.
constexpr double kUnderlineLift = 2;
constexpr double kUnderlineThickness = 0.8;

// The screen's controls, before the layout offset.
struct Button {
    platform::Rect area;
    int frame;  // pressed is the next one
};
constexpr Button kReturn{{8, 180, 32, 204}, 0};
constexpr Button kFinish{{128, 180, 152, 204}, 2};

struct GenderButton {
    const char* gender;
    platform::Rect area;
    int frame;
};
constexpr GenderButton kGenders[] = {
    {"MALE", {78, 22, 102, 54}, 0},
    {"FEMALE", {108, 22, 132, 54}, 1},
};
// Drawn over the chosen gender's button as its selection mark.
constexpr int kGenderMarkFrame = 2;

// The lowest control's bottom edge, and the margin kept below it on a short screen.
constexpr double kLayoutBottom = 204;
constexpr double kBottomMargin = 4;

constexpr double kPreviewX = 27, kPreviewY = 8;
constexpr double kPersonX = 41, kPersonY = 46;
constexpr double kKeyboardX = 8, kKeyboardY = 58;
constexpr double kNameX = 80, kNameY = 60;

// Moves an area down by the layout offset, so that touches are tested where the control is drawn.
platform::Rect shifted(const platform::Rect& r, double dy) {
    return {r.left, r.top + dy, r.right, r.bottom + dy};
}

}  // namespace

sysNewGame::sysNewGame() {
    setScreenResolution();
    bannerHeight = getSmartBannerHeight();
    auto& g = gfx();
    topBar_ = g.sprite("sprNewGameTopBar");
    preview_ = g.sprite("sprNewGamePreview");
    personM_ = g.sprite("sprNewGamePersonM");
    personF_ = g.sprite("sprNewGamePersonF");
    gender_ = g.sprite("sprNewGameGender");
    keyboard_ = g.sprite("sprNewGameKeyboard");
    selected_ = g.sprite("sprNewGameSelected");
    button24_ = g.sprite("sprNewGameButton24");
    changeBackgroundMusicVolume();
    changeSoundEffectVolume();
    audio().loop("bgmNewGame");
}

// Gives the banner its height only as far as the controls still fit. A room 240 high leaves 240 -
// 204 - 4 = 32, so a banner of 50 shifts the layout by 32. The inner max keeps the upper bound
// from falling below 0, which clamp does not allow.
double sysNewGame::layoutOffset() const {
    const double room = runtime().roomHeight() - kLayoutBottom - kBottomMargin;
    return std::clamp(static_cast<double>(bannerHeight), 0.0, std::max(0.0, room));
}

void sysNewGame::step() {
    imageIndex += kImageSpeed;
    // Tested before the fade advances, so the room changes one step after black reaches 100.
    // Return wins if both flags are set, and then the record is not written.
    if (isReturning && alphaBlack >= 100) {
        leave(kRoomIntro);
    } else if (isFinished && alphaBlack >= 100) {
        if (dataManager* data = findDataManager()) {
            data->stringName = stringName;
            data->gender = gender;
        }
        // The story follows once it is part of the game; until then the map, with the
        // new-game values the record already holds.
        leave(runtime().hasRoom(kRoomTutorialStory) ? kRoomTutorialStory : kRoomMain);
    }
    if (isReturning || isFinished)
        alphaBlack = std::min(100.0, alphaBlack + kFadeStep);
    else
        alphaBlack = std::max(0.0, alphaBlack - kFadeStep);
}

void sysNewGame::leave(const char* room) {
    // Step can ask again while a change is pending; this keeps the first request and stops the
    // music once.
    if (runtime().pendingRoom()) return;
    audio().stop("bgmNewGame");
    runtime().gotoRoom(room);
}

// Any remaining black counts, so typing is held during the fade-in too.
bool sysNewGame::inputOnHold() const {
    return alphaBlack > 0 || leaving();
}

// A close request becomes a return to the title. Repeating it during the fade gets the same answer
// but does not restart anything.
platform::CloseAnswer sysNewGame::onCloseRequested() {
    if (!leaving()) {
        isReturning = 1;
        audio().play("sfxTab");
    }
    return platform::CloseAnswer::Later;
}

void sysNewGame::onKeyPressed(platform::Key key) {
    // While a syllable is being composed, Backspace must not also delete a committed character.
    if (key == platform::Key::Backspace && !inputOnHold() && composition.empty()) {
        backspace();
        return;
    }
    if (key != platform::Key::Back || leaving()) return;
    isReturning = 1;
    audio().play("sfxTab");
}

void sysNewGame::onTouchPressed(double x, double y) {
    if (leaving()) return;
    const double dy = layoutOffset();
    // A press only arms the button; the action waits for the release.
    if (platform::strictlyInside(shifted(kReturn.area, dy), x, y)) isPressedReturn = 1;
    if (platform::strictlyInside(shifted(kFinish.area, dy), x, y)) isPressedFinish = 1;
}

void sysNewGame::onTouchReleased(double x, double y) {
    // Once Finish is accepted the name is the record's; nothing may change it any more.
    if (leaving()) return;
    const double dy = layoutOffset();
    for (const GenderButton& b : kGenders) {
        if (!platform::strictlyInside(shifted(b.area, dy), x, y)) continue;
        gender = b.gender;
        audio().play("sfxTab");
    }
    if (isPressedReturn) {
        isReturning = 1;
        audio().play("sfxTab");
    }
    if (isPressedFinish) {
        // An empty name is refused here, so the Finish path is not entered without one.
        if (!stringName.empty()) {
            isFinished = 1;
            audio().play("sfxTab");
        } else {
            audio().play("sfxDisabled");
        }
    }
    // The buttons act on their flags, wherever the finger was lifted.
    isPressedReturn = 0;
    isPressedFinish = 0;
    // The keyboard's table knows nothing of the offset, so it is taken off the point instead of
    // being added to the areas.
    const int key = getKeyboardKeyAt(x, y - dy);
    if (key != kNoKey) pressKey(key);
}

void sysNewGame::pressKey(int key) {
    // Also selects which key draw highlights, including Shift and Backspace.
    character = key;
    if (key == kKeyShift) {
        isLarge = isLarge ? 0 : 1;
        audio().play("sfxTab");
    } else if (key == kKeyBackspace) {
        backspace();
    } else {
        typeCharacter(key, keyToString(keyCode(key, isLarge == 1)));
    }
}

// Shared by touch and hardware keys. The candidate arrives in its final case, so a hardware letter
// keeps the case it was typed in whatever isLarge says.
void sysNewGame::typeCharacter(int key, const std::string& candidate) {
    character = key;
    const bool appended = tryAppend(candidate);
    // Any letter ends capital mode, even one refused for width; a new word starts with one.
    if (key < kKeyLetterCount) isLarge = 0;
    // A refused space leaves the mode as it was, since no new word has begun.
    if (key == kKeySpace && appended) isLarge = 1;
}

// Measures the whole joined text rather than counting characters. A text exactly kNameWidth wide
// is still accepted, and a refusal leaves the name unchanged.
bool sysNewGame::tryAppend(const std::string& candidate) {
    if (gfx().textWidth(platform::Font::General, stringName + candidate) > kNameWidth) {
        audio().play("sfxDisabled");
        return false;
    }
    stringName += candidate;
    audio().play("sfxTab");
    return true;
}

void sysNewGame::backspace() {
    if (stringName.empty()) {
        audio().play("sfxDisabled");
    } else {
        // Removes a whole code point, not a byte: "A" with one Hangul syllable is four bytes but
        // two points, so keeping one leaves "A". The empty case is handled above because size() -
        // 1 would wrap around.
        const auto points = platform::decodeUtf8(stringName);
        stringName = platform::utf8Prefix(stringName, points.size() - 1);
        audio().play("sfxTab");
    }
    // Works out the mode afresh from what is left: capital at the start of the name or after a
    // space, small otherwise.
    isLarge = stringName.empty() || stringName.back() == ' ' ? 1 : 0;
}

void sysNewGame::onTextInput(std::string_view text) {
    // Cleared even on hold, so a finished composition does not stay on screen.
    composition.clear();
    // A hardware keyboard waits for the fade-in like every touch, and stops with Finish.
    if (inputOnHold()) return;
    for (const char32_t c : platform::decodeUtf8(text)) {
        // Hangul has no key here, so it goes straight to the width check and leaves the highlight
        // and capital mode alone.
        if (isHangulSyllable(c)) {
            tryAppend(platform::encodeUtf8(c));
            continue;
        }
        // The range check must come before the cast: U+0141 cut to one byte would pass as "A".
        // Characters without a key are skipped silently.
        const int key = c < 0x80 ? keyForCharacter(static_cast<char>(c)) : kNoKey;
        if (key != kNoKey) typeCharacter(key, std::string(1, static_cast<char>(c)));
    }
}

// Keeps the unfinished text apart from stringName, so it is shown but cannot be stored with the
// name.
void sysNewGame::onTextEditing(std::string_view composing) {
    composition = inputOnHold() ? std::string() : std::string(composing);
}

void sysNewGame::drawName(double dy) const {
    auto& g = gfx();
    const platform::TextStyle centred{.halign = platform::HAlign::Center};
    const std::string shown = stringName + composition;
    // A syllable that would not fit is not shown: committing it would be refused the same way.
    if (composition.empty() || g.textWidth(platform::Font::General, shown) > kNameWidth) {
        g.drawText(platform::Font::General, kNameX, kNameY + dy, stringName, centred);
        return;
    }
    g.drawText(platform::Font::General, kNameX, kNameY + dy, shown, centred);
    // The syllable being composed is underlined, as input methods mark it.
    const double left = kNameX - g.textWidth(platform::Font::General, shown) / 2 +
                        g.textWidth(platform::Font::General, stringName);
    // With a name 30 wide and a composition of 10, the centred text starts at 80 - 20 = 60, so the
    // line runs from 90 to 100.
    const double right = left + g.textWidth(platform::Font::General, composition);
    const double base = kNameY + dy + g.lineHeight(platform::Font::General) - kUnderlineLift;
    g.fillRect({left, base, right, base + kUnderlineThickness}, platform::kWhite);
}

// Paints in layers, with the black fade last so that it covers every control.
void sysNewGame::draw() {
    const double dy = layoutOffset();
    auto& g = gfx();
    drawLabelledSprite(topBar_, 0, 1, 0, dy, ArtLabel::NewGameTitle);
    g.drawSprite(preview_, 0, kPreviewX, kPreviewY + dy);
    g.drawSprite(gender == "FEMALE" ? personF_ : personM_, static_cast<int>(std::floor(imageIndex)),
                 kPersonX, kPersonY + dy);
    for (const GenderButton& b : kGenders)
        g.drawSprite(gender_, b.frame, b.area.left, b.area.top + dy);
    for (const GenderButton& b : kGenders)
        if (gender == b.gender)
            g.drawSprite(gender_, kGenderMarkFrame, b.area.left, b.area.top + dy);
    g.drawSprite(keyboard_, 0, kKeyboardX, kKeyboardY + dy);
    // The caps lie over the keyboard's base frame: frame 1 in capital mode, frame 2 otherwise.
    g.drawSprite(keyboard_, isLarge ? 1 : 2, kKeyboardX, kKeyboardY + dy);
    drawName(dy);
    // With no key selected there is no highlight to place.
    if (const auto mark = getKeyHighlight(character))
        g.drawSprite(selected_, mark->frame, mark->x, mark->y + dy);
    // The flag is 0 or 1 and is added to the frame, so a pressed Finish shows 2 + 1 = 3.
    g.drawSprite(button24_, kReturn.frame + isPressedReturn, kReturn.area.left,
                 kReturn.area.top + dy);
    g.drawSprite(button24_, kFinish.frame + isPressedFinish, kFinish.area.left,
                 kFinish.area.top + dy);
    if (alphaBlack > 0)
        g.fillRect(platform::Rect{0, 0, runtime().roomWidth(), runtime().roomHeight()},
                   platform::kBlack, alphaBlack / 100);
}
