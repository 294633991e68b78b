/*
 * Draws sprites whose art has English words painted in, and puts Korean words over them when the
 * display language asks for it. In Korean a second set of frames, stored after the lettered ones,
 * is drawn first and the word from the table is set on top, shrunk to fit. In English, or for a
 * label without a row, the sprite is drawn as it is.
 */
#include "text/art_labels.h"

#include <array>
#include <string_view>

#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/display_language.h"
#include "text/language.h"

namespace {

constexpr platform::Color kInk{0x2b, 0x22, 0x30};
constexpr platform::Color kCream{0xf3, 0xe2, 0xb3};

struct ArtLabelText {
    ArtLabel label;
    std::string_view korean;
    // Where the art's letters are centred, from the frame's top left corner, and how wide the
    // word may grow there.
    double centreX, centreY, maxWidth;
    platform::Color colour;
    // How far a pressed frame's face, and so its word, sinks.
    double pressedDrop = 0;
};

constexpr std::array<ArtLabelText, 6> kArtLabels{{
    {ArtLabel::TouchToStart, "화면을 터치하세요", 56, 7, 100, platform::kWhite},
    {ArtLabel::NoSaveData, "저장된 게임 없음", 48, 74, 80, kCream},
    {ArtLabel::NewGameButton, "새 게임", 43, 8, 56, platform::kWhite, 2},
    {ArtLabel::LoadButton, "불러오기", 39, 8, 44, platform::kWhite, 2},
    {ArtLabel::Skip, "건너뛰기", 18, 7, 26, platform::kWhite, 1},
    {ArtLabel::NewGameTitle, "새 게임", 105, 14, 60, platform::kWhite},
}};

// Searches by label rather than by position, so the table's order need not follow the enum.
const ArtLabelText* find(ArtLabel label) {
    for (const ArtLabelText& row : kArtLabels)
        if (row.label == label) return &row;
    return nullptr;
}

}  // namespace

void drawLabelledSprite(platform::SpriteId sprite, int frame, int letteredFrames, double x,
                        double y, ArtLabel label, bool pressed) {
    auto& g = platform::Runtime::current().gfx();
    const ArtLabelText* text = find(label);
    if (!isKorean(displayLanguage()) || !text) {
        g.drawSprite(sprite, frame, x, y);
        return;
    }
    // With 2 lettered frames, frame 1 becomes frame 3, so the sprite needs its frames in the same
    // order in both sets.
    g.drawSprite(sprite, frame + letteredFrames, x, y);
    const platform::SpriteInfo& info = g.info(sprite);
    // The sprite is placed by its origin while the table measures from the top left corner, hence
    // the subtraction: x 100 with origin 50 and centreX 43 gives 93.
    const double cx = x - info.originX + text->centreX;
    const double cy = y - info.originY + text->centreY + (pressed ? text->pressedDrop : 0);
    const double width = g.textWidth(platform::Font::General, text->korean);
    // The word only ever shrinks: one 55 wide with a limit of 44 is drawn at 0.8, a narrower one
    // at 1.
    platform::TextStyle style{.halign = platform::HAlign::Center,
                              .valign = platform::VAlign::Middle,
                              .color = kInk,
                              .scale = width > text->maxWidth ? text->maxWidth / width : 1};
    // A dark outline, as the art's own letters have.
    constexpr double kOutline[4][2] = {{-0.7, 0}, {0.7, 0}, {0, -0.7}, {0, 0.7}};
    // The ink copies must come before the coloured word, or they would cover its edges.
    for (const auto& o : kOutline)
        g.drawText(platform::Font::General, cx + o[0], cy + o[1], text->korean, style);
    style.color = text->colour;
    g.drawText(platform::Font::General, cx, cy, text->korean, style);
}
