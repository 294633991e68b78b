/*
 * Draws the pieces that lessons have in common: pointers, darkening, walking figures, the
 * conversation box and the skip tab. It keeps no state of its own; calls fetch the graphics from
 * the current runtime and paint at once, so their order decides what lies on top. A conversation
 * takes drawConversationCover first, then the portrait, then drawConversationBox.
 */
#include "tutorials/tutorial_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "text/art_labels.h"
#include "text/dialogue/dialogue_box.h"

namespace {

platform::Graphics& graphics() {
    return platform::Runtime::current().gfx();
}

platform::Rect wholeRoom() {
    const auto& g = graphics();
    return {0, 0, g.viewWidth(), g.viewHeight()};
}

struct ArrowPlace {
    std::string_view direction;
    int frame;
    // Where the arrow stands, as fractions of the rectangle plus a distance outside it.
    double fx, fy, dx, dy;
};

constexpr double kArrowGap = 12;

// Each name tells where the arrow points, so an outside arrow stands on the opposite side. For a
// rectangle at (10, 20), 40 wide and 30 high, "Up" lands at (10 + 20, 20 + 30 + 12) = (30, 62),
// below it.
constexpr std::array<ArrowPlace, 8> kArrows{{
    {"Up", 0, 0.5, 1, 0, kArrowGap},
    {"Down", 1, 0.5, 0, 0, -kArrowGap},
    {"Left", 2, 1, 0.5, kArrowGap, 0},
    {"Right", 3, 0, 0.5, -kArrowGap, 0},
    {"CenterUp", 0, 0.5, 0.5, 0, 0},
    {"CenterDown", 1, 0.5, 0.5, 0, 0},
    {"CenterLeft", 2, 0.5, 0.5, 0, 0},
    {"CenterRight", 3, 0.5, 0.5, 0, 0},
}};

// The corner marks' frames: top left, top right, bottom left, bottom right.
constexpr int kCornerFrame = 4;

// The player's two walking figures per gender: from the front, then from behind.
constexpr std::array<std::array<const char*, 2>, 2> kPlayerFigures{{
    {"sprTutorialPlayer0", "sprTutorialPlayer1"},
    {"sprTutorialPlayer2", "sprTutorialPlayer3"},
}};

}  // namespace

void drawTutorialPoint(std::string_view direction, double x, double y, double width,
                       double height) {
    auto& g = graphics();
    const platform::SpriteId pointer = g.sprite("sprTutorialPointer");
    g.drawSprite(pointer, kCornerFrame, x, y);
    g.drawSprite(pointer, kCornerFrame + 1, x + width, y);
    g.drawSprite(pointer, kCornerFrame + 2, x, y + height);
    g.drawSprite(pointer, kCornerFrame + 3, x + width, y + height);
    // Names are compared exactly, and as they all differ, at most one arrow is drawn.
    for (const ArrowPlace& a : kArrows)
        if (a.direction == direction)
            g.drawSprite(pointer, a.frame, x + width * a.fx + a.dx, y + height * a.fy + a.dy);
}

// The loop runs to the end because one key may have several entries, such as the two ends of a
// drag. An entry's direction must not be null, since it is turned into a string_view.
void drawLessonPointers(std::span<const LessonPointer> pointers, int key, const LessonGeometry& g) {
    for (const LessonPointer& p : pointers) {
        if (p.step != key) continue;
        const platform::Rect r = p.box.in(g);
        drawTutorialPoint(p.direction, r.left, r.top, r.width(), r.height());
    }
}

void drawShadowRectangle(double percent) {
    graphics().fillRect(wholeRoom(), platform::kBlack, percent / 100);
}

// Capped because fadeOut lets the cover run past 100: 105 is drawn as 1.0.
void drawBlackCover(double percent) {
    if (percent <= 0) return;
    graphics().fillRect(wholeRoom(), platform::kBlack, std::min(percent, 100.0) / 100);
}

// The frame's fraction is cut off, so 2.8 shows picture 2, while the position is rounded to whole
// pixels.
void drawWalkingFigure(platform::SpriteId front, platform::SpriteId back, int direction,
                       double frame, double x, double y) {
    const bool up = direction == 0 || direction == 2;
    const bool mirrored = direction == 0 || direction == 1;
    graphics().drawSprite(up ? back : front, static_cast<int>(frame), std::round(x), std::round(y),
                          {.xscale = mirrored ? -1.0 : 1.0});
}

// The result indexes kPlayerFigures, so it must stay 0 or 1; a missing record or any other gender
// text falls back to 0.
int genderFrame() {
    const dataManager* data = findDataManager();
    return data && data->gender == "FEMALE" ? 1 : 0;
}

void drawPlayerSpriteIndex(int direction, double frame, double x, double y) {
    const auto& figure = kPlayerFigures[genderFrame()];
    auto& g = graphics();
    drawWalkingFigure(g.sprite(figure[0]), g.sprite(figure[1]), direction, frame, x, y);
}

void drawTutorialStorySpeakerSprite(int speaker, int gender) {
    auto& g = graphics();
    if (speaker == 1) {
        drawDialoguePortrait(g.sprite("sprTutorialPortraitPlayer"), gender, kDialogueSidePlayer);
    } else {
        // The mentor has one picture here, so gender is ignored and the frame is fixed at 0.
        drawDialoguePortrait(g.sprite("sprTutorialPortraitPenguin"), 0, kDialogueSideOther);
    }
}

void drawConversationCover() {
    drawShadowRectangle(25);
}

void drawConversationBox(int side, int speaker, std::string_view line, int shownCharacters) {
    drawDialogueBox(side, speaker);
    drawDialogueText(line, shownCharacters);
}

platform::SpriteId skipButtonSprite() {
    return graphics().sprite("sprTutorialBtnSkip");
}

void drawSkipButton(double x, double y, bool pressed) {
    // Two lettered frames (up, held), then the same without letters for the Korean word.
    drawLabelledSprite(skipButtonSprite(), pressed ? 1 : 0, 2, x, y, ArtLabel::Skip, pressed);
}
