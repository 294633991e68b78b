#include "front_end/title/obj_intro_person.h"

#include <cmath>
#include <string>

#include "front_end/title/intro_depths.h"
#include "front_end/title/intro_layout.h"
#include "platform/graphics.h"
#include "platform/runtime.h"
#include "state/game_types.h"

namespace {

constexpr int kFigureCount = kCityCount * 2;

// The title street is seen from the side, so each figure is the street crowd's walker that
// faces right; mirrored, it walks to the left.
std::string figureName(int index) {
    return "sprInGamePerson" + std::to_string(index * 2);
}

}  // namespace

platform::SpriteId getSpriteIndexIntroPerson(int index) {
    if (index < 0 || index >= kFigureCount) return platform::kNoSprite;
    return platform::Runtime::current().gfx().sprite(figureName(index));
}

objIntroPerson::objIntroPerson(int gender, int direction) : gender(gender), direction(direction) {
    depth = introDepth::kPerson;
    sprite = getSpriteIndexIntroPerson(introCity() * 2 + gender);
}

void objIntroPerson::step() {
    // Looked up every frame, so the crowd follows a change of city at once.
    sprite = getSpriteIndexIntroPerson(introCity() * 2 + gender);
    x += direction == 0 ? -1 : 1;
    imageIndex += kImageSpeed;
    // Once past the far edge it is never seen again; letting it go keeps a long wait light.
    const double width = gfx().spriteWidth(sprite);
    if ((direction == 0 && x < -width) || (direction == 1 && x > runtime().roomWidth() + width))
        destroy();
}

void objIntroPerson::draw() {
    gfx().drawSprite(sprite, static_cast<int>(std::floor(imageIndex)), x, y,
                     {.xscale = direction == 0 ? -1.0 : 1.0});
}
