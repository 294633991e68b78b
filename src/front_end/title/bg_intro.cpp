/*
 * Paints the title street's backdrop through a cached layer keyed by the city, placing the sprites
 * from the centre line and the view's bottom edge.
 */
#include "front_end/title/bg_intro.h"

#include "front_end/title/intro_depths.h"
#include "front_end/title/intro_layout.h"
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
    const int city = introCity();
    // The street stands still; only the city (a development key) changes it.
    layer_.draw(gfx(), static_cast<std::uint64_t>(city), 1, [&](platform::Graphics& g) {
        const double c = introCentreX(), h = g.viewHeight();
        g.drawSprite(sky_, 0, c, 0);
        g.drawSprite(ground_, city, c, h);
        // Buildings and truck share a base 52 units above the bottom; the truck comes later, so it
        // covers the buildings.
        g.drawSprite(building_, city, c, h - 52);
        g.drawSprite(vehicle_, 0, c, h - 52);
    });
}
