/*
 * Keeps a balloon above its person and ends each picture by a rule table. Every step follows the
 * person, advances the counter and applies the current rule. The link back is inInterruption:
 * while it is 1 the person stands still, and the rules here clear it. A picture that has played
 * out gives way to None, which draws nothing.
 */
#include "business_day/customers/obj_in_game_balloon.h"

#include <array>
#include <cmath>
#include <string_view>

#include "business_day/customers/obj_in_game_person.h"
#include "business_day/depths.h"
#include "business_day/scene_pause.h"
#include "platform/graphics.h"

namespace {

// How a picture ends: some free the person at once, some vanish after 24 frames, and the
// heart also frees the queue place so that the next customer can step up.
struct BalloonRule {
    BalloonPicture picture;
    std::string_view spriteName;
    bool releasesAtOnce;
    bool endsAfterPlaying;
    bool releasesAtEnd;
    bool emptiesPlaceAtEnd;
};

constexpr std::array<BalloonRule, 9> kRules{{
    {BalloonPicture::None, "sprInGameBalloonNone", false, false, false, false},
    {BalloonPicture::Find, "sprInGameBalloonFind", false, true, true, false},
    {BalloonPicture::Green, "sprInGameBalloonGreen", false, false, false, false},
    {BalloonPicture::Yellow, "sprInGameBalloonYellow", false, false, false, false},
    {BalloonPicture::Red, "sprInGameBalloonRed", false, false, false, false},
    {BalloonPicture::Annoying, "sprInGameBalloonAnnoying", true, true, false, false},
    {BalloonPicture::Heart, "sprInGameBalloonHeart", false, true, true, true},
    {BalloonPicture::Quest, "sprInGameBalloonQuest", false, false, false, false},
    {BalloonPicture::Blue, "sprInGameBalloonBlue", true, true, false, false},
}};

// A quest person's green balloon is the accepted quest: it lets the person go at once.
constexpr BalloonRule kAcceptedQuestRule{
    BalloonPicture::Green, "sprInGameBalloonGreen", true, true, false, false};

// ruleFor uses the enum value as an index, so a table entry out of order must stop the build.
constexpr bool rulesFollowEnumOrder() {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (static_cast<std::size_t>(kRules[i].picture) != i) return false;
    return true;
}
static_assert(rulesFollowEnumOrder());

// The counter grows by one per step, so a timed picture plays frames 0 to 12 and then holds the
// last one until step 24.
constexpr double kPlayLength = 24;
constexpr int kLastFrame = 12;

const BalloonRule& ruleFor(BalloonPicture picture, const objInGamePerson* person) {
    if (picture == BalloonPicture::Green && person && person->hasQuest == 1)
        return kAcceptedQuestRule;
    return kRules[static_cast<int>(picture)];
}

}  // namespace

objInGameBalloon::objInGameBalloon() {
    depth = depth::kBalloon;
    sprite = gfx().sprite(kRules[0].spriteName);
}

// The counter must restart here, or a timed picture could end early on its predecessor's count.
void objInGameBalloon::setPicture(BalloonPicture next) {
    picture_ = next;
    animIndex = 0;
    sprite = gfx().sprite(ruleFor(next, parentsPerson.get()).spriteName);
}

void objInGameBalloon::step() {
    objInGamePerson* person = parentsPerson.get();
    // A balloon does not outlive its person.
    if (!person) {
        destroy();
        return;
    }
    // An open phone stops the position, the counter and the endings alike, so a timed picture
    // resumes where it stood.
    showRawCounter_ = isPhoneOpen(person->phoneManager.get());
    if (showRawCounter_) return;

    x = person->x;
    y = person->y - kHeightAbovePerson;
    animIndex += 1;
    const BalloonRule& rule = ruleFor(picture_, person);
    if (rule.releasesAtOnce) inInterruption = 0;
    // The ending runs once per picture: None has no flags set, so the growing counter triggers
    // nothing more.
    if (rule.endsAfterPlaying && animIndex >= kPlayLength) {
        if (rule.emptiesPlaceAtEnd) person->leaveQueuePlace();
        if (rule.releasesAtEnd) inInterruption = 0;
        setPicture(BalloonPicture::None);
    }
}

void objInGameBalloon::draw() {
    if (picture_ == BalloonPicture::None) return;
    const int counter = static_cast<int>(std::floor(animIndex));
    // At count 18 the frame is 12, but 18 while the phone is open.
    const int frame = showRawCounter_ ? counter : std::min(counter, kLastFrame);
    gfx().drawSprite(sprite, frame, std::lround(x), std::lround(y));
}
