/*
 * Looks up four title-screen sprites once, then paints them back to front, so the vehicle overlaps
 * the building and both cover the ground.
 */
#include "front_end/bg_intro.h"

#include "front_end/intro_depths.h"
#include "front_end/intro_layout.h"
#include "platform/graphics.h"
#include "platform/runtime.h"

bgIntro::bgIntro() {
    depth = introDepth::kScenery;
    auto& g = gfx();
    sky_ = g.sprite("sprIntroSky");
    ground_ = g.sprite("sprIntroGround");
    building_ = g.sprite("sprIntroBuilding");
    vehicle_ = g.sprite("sprIntroVehicle");
}

void bgIntro::draw() {
    const double c = introCentreX(), h = runtime().roomHeight();
    // One city index picks the frame of both ground and building, keeping them matched.
    const int city = introCity();
    auto& g = gfx();
    g.drawSprite(sky_, 0, c, 0);
    g.drawSprite(ground_, city, c, h);
    g.drawSprite(building_, city, c, h - 52);
    g.drawSprite(vehicle_, 0, c, h - 52);
}
