/*
 * Builds the table of picture ids the phone draws with, by asking the graphics object for each
 * sprite by its name. Drawing code then uses the ids and frame numbers and needs no names.
 */
#include "business_day/phone/phone_sprites.h"

#include "platform/graphics.h"

PhoneSprites PhoneSprites::load(const platform::Graphics& g) {
    // The initializers must keep the order in which the struct declares its fields. A field left
    // out here would still compile but hold a default id.
    return PhoneSprites{
        .screen = g.sprite("sprInGamePhoneScreen"),
        .appIcon = g.sprite("sprInGamePhoneAppIcon"),
        .appPanel = g.sprite("sprInGamePhoneApp"),
        .weather = g.sprite("sprInGamePhoneIconWeather"),
        .exitButton = g.sprite("sprInGamePhoneBtnYesNo"),
        .gaugeButton = g.sprite("sprInGamePhoneBtnVolume"),
        .gaugeCell = g.sprite("sprInGamePhoneVolumeCell"),
        .longButton = g.sprite("sprInGamePhoneBtnLong"),
        .language = g.sprite("sprInGamePhoneIconLanguage"),
        .languageOutline = g.sprite("sprInGamePhoneIconLanguageOutline"),
        .portrait = g.sprite("sprInGamePhoneIDCardPortrait"),
        .gender = g.sprite("sprInGamePhoneIDCardGender"),
        .place = g.sprite("sprInGamePhoneIDCardPlace"),
        .mapMarker = g.sprite("sprInGamePhoneIconMapMarker"),
        .cityMap = g.sprite("sprInGamePhoneCityMap"),
        .foodIcon = g.sprite("sprInGamePhoneIconFood"),
    };
}
