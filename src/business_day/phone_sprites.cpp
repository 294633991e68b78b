/*
 * Turns sprite names into the ids that the phone's drawing code shares, gathered in one returned
 * struct. The names appear only here, so a renamed picture needs a change in this table alone.
 */
#include "business_day/phone_sprites.h"

#include "platform/graphics.h"

PhoneSprites PhoneSprites::load(const platform::Graphics& g) {
    // Each line ties a field to its picture by text, which the compiler can't check: a mistyped
    // name shows up only when the program runs. A new field needs its line at the same place as in
    // the struct.
    return PhoneSprites{
        .screen = g.sprite("sprInGameGUIPhoneScreen"),
        .appIcon = g.sprite("sprInGameGUIPhoneIconApp"),
        .appPanel = g.sprite("sprInGameGUIPhoneApp"),
        .weather = g.sprite("sprInGameGUIPhoneIconWeather"),
        .exitButton = g.sprite("sprInGameGUIPhoneExitBtn"),
        .gaugeButton = g.sprite("sprInGameGUIPhoneSettingGaugeBtn"),
        .gaugeCell = g.sprite("sprInGameGUIPhoneSettingGaugeCell"),
        .longButton = g.sprite("sprInGameGUIPhoneSettingBtnLong"),
        .language = g.sprite("sprInGameGUIPhoneSettingIconLanguage"),
        .languageOutline = g.sprite("sprInGameGUIPhoneSettingIconLanguageOutline"),
        .portrait = g.sprite("sprInGameGUIPhoneIDCardPortrait"),
        .gender = g.sprite("sprInGameGUIPhoneIDCardGender"),
        .place = g.sprite("sprInGameGUIPhoneIDCardPlace"),
        .mapMarker = g.sprite("sprInGameGUIPhoneIconMapMarker"),
        .cityMap = g.sprite("sprInGameGUIPhoneCityMap"),
        .foodIcon = g.sprite("sprInGameGUIPhoneIconFood"),
    };
}
