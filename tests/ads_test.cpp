/*
 * Runs the game headless on simulated banner and video services and checks what the ad
 * controllers, the main screen and the saved record make of their answers. A test sets the device,
 * clock and service switches first, then starts a room, then runs a counted number of frames,
 * because the services answer some frames after a request. A tap on the video icon leads to a
 * request, a finished video and then a payment that writes money and the time of the reward into
 * the record. That time decides when the icon asks for a video again. The last test compares drawn
 * pixels instead of state.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ads/ad_banner_manager.h"
#include "ads/ad_settings.h"
#include "ads/ad_video_manager.h"
#include "ads/advertising.h"
#include "ads/banner_height.h"
#include "ads/banner_rooms.h"
#include "ads/original_banner.h"
#include "ads/rewarded_video.h"
#include "front_end/room_names.h"
#include "headless_fixture.h"
#include "platform/simulated_ads.h"
#include "progress/quests/gui_main_pop_up_reward.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "world_map/gui_main.h"
#include "world_map/map_geometry.h"
#include "world_map/sys_main.h"

namespace {

using platform::SimulatedBannerService;
using platform::SimulatedVideoService;

constexpr const char* kAllRooms[] = {kRoomSplash,        kRoomIntro,        kRoomNewGame,
                                     kRoomTutorialStory, kRoomTutorialMain, kRoomMain,
                                     kRoomInGame};

// A phone: the services are initialised on Android only.
struct Phone {
    int width, height;
    // Dots per inch; divided by 160 it gives the density, so 420 becomes 2.625 and a 1920 pixel
    // screen is about 731 dp high.
    double dpi;
};
constexpr Phone kFullHdPhone{1080, 1920, 420};

// A headless game with its device set up but no room started, so a test can still change the
// services or register other rooms before the ad controllers meet them.
class AdsGame {
  public:
    // The platform type and screen have to be in place before a room starts, since service set-up
    // and the height of the banner strip depend on them.
    explicit AdsGame(platform::PlatformType type = platform::PlatformType::Android,
                     Phone phone = kFullHdPhone) {
        auto& d = game.device();
        d.platformType = type;
        d.displayW = phone.width;
        d.displayH = phone.height;
        d.densityValue = phone.dpi / 160;
        data = &ensureDataManager();
    }
    SimulatedBannerService& banner() {
        // Casting to a reference throws std::bad_cast if the runtime holds some other service, so
        // a wrong set-up ends the test instead of passing unnoticed.
        return dynamic_cast<SimulatedBannerService&>(game.rt->bannerAds());
    }
    SimulatedVideoService& video() {
        return dynamic_cast<SimulatedVideoService&>(game.rt->videoAds());
    }
    adBannerManager* bannerManager() { return game.rt->find<adBannerManager>(); }
    adVideoManager* videoManager() { return game.rt->find<adVideoManager>(); }
    // Goes to a room and lets the banner controller's next check see it.
    void enter(const std::string& room) {
        game.rt->gotoRoom(room);
        game.run(1);
        game.run(8);
    }
    // Stand-ins for the rooms: the controllers react to the room's name alone.
    void useEmptyRooms() {
        // Call this before startRoom. The replacements create only the advertising objects, so
        // there is no sysMain in them and videoIcon() can't be used there.
        for (const char* room : kAllRooms)
            game.rt->registerRoom(room, [](platform::Runtime&) { ensureAdvertising(); });
    }
    // The time of day and the moment agree: a minute of the first day of 2027 (UTC).
    void setClock(int minuteOfDay) {
        // Both clocks must move together because a reward stores both: dateGetRewards takes the
        // minute of the day and timeGetRewards the moment. Minute 1267 gives 21:07 and 76,020
        // seconds after midnight.
        game.device().clockTime = {minuteOfDay / 60, minuteOfDay % 60};
        game.device().epochSeconds = 1'798'761'600 + minuteOfDay * 60;
    }
    // Opens the main screen and gives the video service time to load its placements.
    void openMainScreen() {
        game.rt->startRoom(kRoomMain);
        game.run(SimulatedVideoService::kLoadFrames + 2);
    }
    bool videoReady() { return video().ready(std::string(kRewardedPlacement)); }
    MapPoint videoIcon() {
        // Measured from the right edge and from the lower edge of the banner strip, so the place
        // moves with the phone: a strip of 35 puts the icon's centre at y 53. Needs the main
        // screen's sysMain to exist.
        return {game.rt->roomWidth() - 11, game.rt->find<sysMain>()->bannerHeight + 18.0};
    }
    void tapVideoIcon() { game.tap(videoIcon().x, videoIcon().y); }
    // Frames from the tap to the payment: the service's delay before the video starts, the length
    // of the video, and one to spare.
    int videoFrames() { return SimulatedVideoService::kStartFrames + video().videoFrames + 1; }

    HeadlessGame game;
    dataManager* data = nullptr;
};

// ---- The wait after a reward ----------------------------------------------------------------

TEST(RewardedVideoWait, FifteenRealMinutesFromTheLastReward) {
    // Seconds throughout, like the device's epochSeconds.
    constexpr std::int64_t kMinute = 60, kDay = 24 * 60 * kMinute;
    // A reward at 16:40 of some day.
    constexpr std::int64_t t = 1'798'761'600 + 16 * 60 * kMinute + 40 * kMinute;
    struct Case {
        const char* what;
        std::int64_t last, now;
        int wait;
    };
    // The wait covers 900 seconds: a gap of 899 still waits and 900 does not. The next-day case is
    // only five minutes apart by time of day but 1445 minutes in truth, so it must not wait. The
    // midnight case runs from 23:50 to 00:04, 14 minutes, and must. A last reward that lies in the
    // future gives no wait, so putting the clock back can't lock the icon.
    const Case cases[] = {
        {"at once", t, t, 1},
        {"14 minutes 59 later", t, t + 15 * kMinute - 1, 1},
        {"15 minutes later", t, t + 15 * kMinute, 0},
        {"16:45 the next day", t, t + kDay + 5 * kMinute, 0},
        {"across midnight", t + 7 * 60 * kMinute + 10 * kMinute,
         t + 7 * 60 * kMinute + 24 * kMinute, 1},
        {"clock put back an hour", t, t - 60 * kMinute, 0},
        {"a fresh record", 0, t, 0},
        {"a new game after a deleted save", -1, t, 0},
    };
    AdsGame ads(platform::PlatformType::Desktop);
    for (const Case& c : cases) {
        ads.data->timeGetRewards = c.last;
        ads.game.device().epochSeconds = c.now;
        EXPECT_EQ(checkGetRewarded(), c.wait) << c.what;
    }
}

TEST(RewardedVideoWait, AnOlderFileWithOnlyTheMinuteMeansNoWait) {
    AdsGame ads(platform::PlatformType::Desktop);
    // Minute 1005, five minutes after the 1000 in the file. A check that went by the minute alone
    // would still make the player wait.
    ads.setClock(16 * 60 + 45);
    ads.game.storage->writeAtomic(kSaveFileName, "[RewardedAds]\ndateGetRewards = 1000\n");
    ASSERT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(ads.data->dateGetRewards, 1000);
    EXPECT_EQ(checkGetRewarded(), 0);
    // The moment of a reward survives saving and loading, beside the old minute.
    ads.data->timeGetRewards = ads.game.device().epochSeconds;
    ASSERT_TRUE(saveDataManagerIni());
    // Cleared so that the value compared below can only have come from the file.
    ads.data->timeGetRewards = 0;
    ASSERT_EQ(loadDataManagerIni(), 0);
    EXPECT_EQ(ads.data->timeGetRewards, ads.game.device().epochSeconds);
    EXPECT_EQ(checkGetRewarded(), 1);
}

// ---- The reward --------------------------------------------------------------------------

TEST(RewardedVideoReward, PaysOncePerFinishedVideoWhateverItsFinishState) {
    for (const char* state : {"COMPLETED", "SKIPPED"}) {
        SCOPED_TRACE(state);
        AdsGame ads;
        // Set before the video is shown, since the service reports this state when the video ends.
        // A skipped video pays the same 200 as a completed one.
        ads.video().finishState = state;
        ads.setClock(21 * 60 + 7);
        ads.openMainScreen();
        ASSERT_TRUE(ads.videoReady());
        const int before = ads.data->currency;

        ads.tapVideoIcon();
        ads.game.run(ads.videoFrames());
        EXPECT_EQ(ads.data->currency, before + 200);
        EXPECT_EQ(ads.data->dateGetRewards, 21 * 60 + 7);
        EXPECT_EQ(ads.data->timeGetRewards, ads.game.device().epochSeconds);
        const sysMain& s = *ads.game.rt->find<sysMain>();
        EXPECT_EQ(s.popUpState, 1);
        EXPECT_EQ(s.childPopUpReward->enabled, 1);
        EXPECT_EQ(s.childPopUpReward->reward, 200);
        EXPECT_EQ(ads.videoManager()->finishState, state);

        // The placement loads again, but the wait keeps the icon from asking for it.
        ads.game.run(SimulatedVideoService::kLoadFrames + 2);
        EXPECT_TRUE(ads.video().ready(std::string(kRewardedPlacement)));
        EXPECT_EQ(checkGetRewarded(), 1);
        // Closes the pop-up by hand, so that the next tap is held back by the wait and not by an
        // open pop-up.
        s.childPopUpReward->enabled = 0;
        ads.game.rt->find<sysMain>()->popUpState = 0;
        ads.tapVideoIcon();
        ads.game.run(ads.videoFrames());
        EXPECT_EQ(ads.video().videosShown, 1);
        EXPECT_EQ(ads.data->currency, before + 200);
        // Fifteen minutes later the icon asks for a video again.
        ads.setClock(21 * 60 + 22);
        ads.tapVideoIcon();
        ads.game.run(ads.videoFrames());
        EXPECT_EQ(ads.video().videosShown, 2);
        EXPECT_EQ(ads.data->currency, before + 400);
    }
}

TEST(RewardedVideoReward, AVideoFinishingAwayFromTheMainScreenStillPays) {
    AdsGame ads;
    ads.setClock(8 * 60 + 30);
    ads.openMainScreen();
    ASSERT_TRUE(ads.videoReady());
    const int before = ads.data->currency;
    // The tap comes before the room change because the icon's place is worked out from sysMain.
    // The payment itself has to come from something that outlives the room.
    ads.tapVideoIcon();
    ads.enter(kRoomInGame);
    ads.game.run(ads.videoFrames());
    EXPECT_EQ(ads.data->currency, before + 200);
    EXPECT_EQ(ads.data->dateGetRewards, 8 * 60 + 30);
}

TEST(RewardedVideoReward, AnErrorIsShownInAMessageBoxAndPaysNothing) {
    AdsGame ads;
    // Must precede the opening of the main screen, so that the placement never gets the chance to
    // load.
    ads.video().connected = false;
    ads.openMainScreen();
    ASSERT_FALSE(ads.videoReady());
    const int before = ads.data->currency;
    ads.tapVideoIcon();
    ads.game.run(2);
    ASSERT_EQ(ads.game.device().messages.size(), 1u);
    EXPECT_EQ(ads.game.device().messages[0],
              "Skewer Road: Did Error [SHOW_ERROR] Placement rewardedVideo is not ready");
    // Runs on for the length of a whole video to catch a late payment. The minute staying 0 shows
    // that an error starts no wait either.
    ads.game.run(ads.videoFrames());
    EXPECT_EQ(ads.data->currency, before);
    EXPECT_EQ(ads.data->dateGetRewards, 0);
}

// ---- The banner strip -----------------------------------------------------------------------

TEST(BannerStrip, EachBannerRoomKeepsTheStripThePhonesHeightGives) {
    struct Case {
        Phone phone;
        int height;
    };
    // Density is dpi / 160. The expected heights equal the banner's pixels divided by a 160th of
    // the screen width, rounded: on the first phone 90 dp * 2.625 = 236.25 pixels, over 6.75 gives
    // 35; on the last 50 dp * 5 = 250 pixels, over 9 gives 27.8, so 28. The third and fourth agree
    // at 25 because 90 * 2.5 and 50 * 4.5 are both 225 pixels.
    const Case cases[] = {
        {{1080, 1920, 420}, 35},  // 731 dp high: 90 dp
        {{720, 1280, 320}, 22},   // 640 dp high: 50 dp
        {{1440, 2560, 400}, 25},  // 1024 dp high: 90 dp
        {{1440, 2560, 720}, 25},  // 569 dp high: 50 dp
        {{1440, 2560, 800}, 28},  // 512 dp high: 50 dp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone.dpi);
        AdsGame ads(platform::PlatformType::Android, c.phone);
        ads.game.rt->startRoom(kRoomMain);
        ads.game.run(1);
        EXPECT_EQ(getSmartBannerHeight(), c.height);
        // The two objects keep their own copies of the height. If they differed, parts of the main
        // screen would be laid out for different strips.
        EXPECT_EQ(ads.game.rt->find<sysMain>()->bannerHeight, c.height);
        EXPECT_EQ(ads.game.rt->find<guiMain>()->bannerHeight, c.height);
    }
}

TEST(AdBanner, ShownOnTheFourBannerRoomsAndKeptBetweenThem) {
    AdsGame ads;
    ads.useEmptyRooms();
    ads.game.rt->startRoom(kRoomSplash);
    ads.game.run(SimulatedBannerService::kLoadFrames + 2);
    EXPECT_TRUE(ads.banner().bannerLoaded());
    EXPECT_FALSE(ads.banner().bannerVisible());

    struct Step {
        const char* room;
        bool banner;
    };
    const Step walk[] = {
        {kRoomIntro, true},        {kRoomNewGame, true}, {kRoomTutorialStory, false},
        {kRoomTutorialMain, true}, {kRoomMain, true},    {kRoomInGame, false},
        {kRoomMain, true},         {kRoomSplash, false}, {kRoomIntro, true},
    };
    // The walk starts from the splash room, where the banner is hidden, so the first step is
    // judged only after its ten frames and not on each of them.
    bool before = false;
    for (const Step& step : walk) {
        SCOPED_TRACE(step.room);
        EXPECT_EQ(checkRoomAdBanner(step.room), step.banner ? 1 : 0);
        ads.game.rt->gotoRoom(step.room);
        for (int frame = 0; frame < 10; ++frame) {
            ads.game.run(1);
            // From one banner room to another the banner never goes away.
            if (before && step.banner) {
                ASSERT_TRUE(ads.banner().bannerVisible()) << frame;
            }
        }
        EXPECT_EQ(ads.banner().bannerVisible(), step.banner);
        EXPECT_EQ(ads.bannerManager()->currentRoom, step.room);
        before = step.banner;
    }
}

TEST(AdControllers, ExistOnceAndSurviveEveryRoomChange) {
    AdsGame ads(platform::PlatformType::Desktop);
    ads.game.rt->startRoom(kRoomMain);
    ads.game.run(1);
    const auto banner = ads.bannerManager()->id();
    const auto video = ads.videoManager()->id();
    const auto house = ads.game.rt->find<originalBanner>()->id();
    for (const char* room : {kRoomInGame, kRoomMain, kRoomSplash, kRoomMain}) {
        SCOPED_TRACE(room);
        ads.enter(room);
        ASSERT_EQ(ads.game.rt->roomName(), room);
        ASSERT_EQ(ads.game.rt->all<adBannerManager>().size(), 1u);
        ASSERT_EQ(ads.game.rt->all<adVideoManager>().size(), 1u);
        ASSERT_EQ(ads.game.rt->all<originalBanner>().size(), 1u);
        // A count of one would also hold if a controller were destroyed and built anew; the same
        // id rules that out.
        EXPECT_EQ(ads.bannerManager()->id(), banner);
        EXPECT_EQ(ads.videoManager()->id(), video);
        EXPECT_EQ(ads.game.rt->find<originalBanner>()->id(), house);
    }
}

// ---- The services ---------------------------------------------------------------------------

TEST(AdServices, InitialisedWithTheBuildSettingsOnAndroidOnly) {
    for (auto type : {platform::PlatformType::Android, platform::PlatformType::Desktop}) {
        const bool android = type == platform::PlatformType::Android;
        SCOPED_TRACE(android ? "Android" : "desktop");
        AdsGame ads(type);
        ads.game.rt->startRoom(kRoomMain);
        ads.game.run(SimulatedVideoService::kLoadFrames + 2);
        // The test device and the consent are set on both platforms, while the ids below reach the
        // services on Android alone.
        EXPECT_EQ(ads.banner().testDevices, std::vector<std::string>{std::string(kAdTestDeviceId)});
        EXPECT_TRUE(ads.banner().consent);
        EXPECT_EQ(ads.banner().applicationId, android ? kAdBannerApplicationId : "");
        EXPECT_EQ(ads.banner().bannerUnitId, android ? kAdBannerUnitId : "");
        EXPECT_EQ(ads.video().gameId, android ? kAdVideoGameId : "");
        EXPECT_EQ(ads.banner().bannerVisible(), android);
        // Off Android a press on the icon asks a service that is not there: nothing happens.
        ads.tapVideoIcon();
        ads.game.run(ads.videoFrames());
        EXPECT_EQ(ads.video().videosShown, android ? 1 : 0);
    }
}

TEST(AdServices, ReportsArriveFramesAfterTheRequests) {
    AdsGame ads;
    ads.game.rt->startRoom(kRoomMain);
    ads.game.run(1);
    adBannerManager& banner = *ads.bannerManager();
    adVideoManager& video = *ads.videoManager();
    EXPECT_EQ(banner.lastBannerEvent, "");
    EXPECT_EQ(video.placementId, "");

    ads.game.run(SimulatedBannerService::kLoadFrames);
    EXPECT_EQ(banner.lastBannerEvent, platform::bannerEvent::kBannerDisplayed);
    // Tops up the frames already run to kLoadFrames + 2 of the video service, the same total as
    // openMainScreen() uses. The sum relies on the video service not loading faster than the
    // banner service.
    ads.game.run(SimulatedVideoService::kLoadFrames - SimulatedBannerService::kLoadFrames + 1);
    EXPECT_EQ(video.placementId, kRewardedPlacement);
    // Every ready placement has the consent declared again.
    EXPECT_EQ(ads.video().consentDeclarations, 2);

    // The request goes out on the press; the service answers on frames of its own.
    video.placementId.clear();
    const int money = ads.data->currency;
    ads.game.frame(HeadlessGame::press(ads.videoIcon().x, ads.videoIcon().y));
    EXPECT_EQ(video.placementId, "");
    int frames = 0;
    // The limit ends the loop if the report never comes; the comparison after it then fails with
    // 100.
    while (video.placementId.empty() && frames < 100) {
        ads.game.run(1);
        ++frames;
    }
    EXPECT_EQ(frames, SimulatedVideoService::kStartFrames);
    EXPECT_EQ(video.placementId, kRewardedPlacement);
    EXPECT_EQ(ads.data->currency, money);
    // No spare frame here: the money must be unchanged when the start is reported and paid exactly
    // one video length later.
    ads.game.run(ads.video().videoFrames);
    EXPECT_EQ(ads.data->currency, money + 200);
}

TEST(AdServices, ABannerThatCannotLoadLeavesTheHouseBannerAndTheLayout) {
    AdsGame ads;
    ads.banner().connected = false;
    ads.game.rt->startRoom(kRoomMain);
    ads.game.run(SimulatedBannerService::kLoadFrames + 1);
    EXPECT_EQ(ads.bannerManager()->lastBannerEvent, platform::bannerEvent::kBannerFailed);
    EXPECT_EQ(ads.bannerManager()->lastBannerError, SimulatedBannerService::kErrorNetwork);
    EXPECT_FALSE(ads.banner().bannerVisible());
    EXPECT_TRUE(ads.game.rt->exists<originalBanner>());
    // The strip stays reserved although no banner loaded, so the main screen's layout does not
    // depend on the network.
    EXPECT_EQ(ads.game.rt->find<sysMain>()->bannerHeight, getSmartBannerHeight());
}

}  // namespace

namespace {

// The pixels of the video icon's place in a frame drawn as the screen shows it.
std::vector<std::uint32_t> videoIconPixels(AdsGame& ads) {
    // The capture has to be asked for before the frame is drawn; the screenshot below then saves
    // that frame.
    ads.game.host->captureNextFrame();
    ads.game.frame({}, true);
    const std::string shot = (ads.game.folder / "frame.png").string();
    EXPECT_TRUE(ads.game.host->graphics().screenshot(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    EXPECT_NE(loaded, nullptr);
    // ASSERT can't be used in a function that returns a value, so the failure is recorded above
    // and the function leaves by hand before the null surface is used.
    if (!loaded) return {};
    // A fixed format of four bytes per pixel, which the reading below relies on whatever format
    // the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const double scale = rgba->w / ads.game.rt->roomWidth();
    const MapPoint icon = ads.videoIcon();
    std::vector<std::uint32_t> pixels;
    // A square of 16 room units around the icon's centre, scaled to picture pixels. Rows are found
    // by the pitch, which counts bytes and may include padding, hence the division by 4.
    for (int py = static_cast<int>((icon.y - 8) * scale); py < (icon.y + 8) * scale; ++py)
        for (int px = static_cast<int>((icon.x - 8) * scale); px < (icon.x + 8) * scale; ++px)
            pixels.push_back(
                static_cast<const std::uint32_t*>(rgba->pixels)[py * rgba->pitch / 4 + px]);
    SDL_FreeSurface(rgba);
    return pixels;
}

// Without a video service (every desktop build) the icon could never show a video: it is not
// drawn, so the map shows through, and its place takes no touch.
// The icon shows whether a video may be watched; where it is drawn, its place changes when the
// wait after a reward begins.
TEST(RewardedVideoIcon, DrawnOnlyWhereAVideoServiceExists) {
    for (const bool android : {false, true}) {
        SCOPED_TRACE(android ? "Android" : "desktop");
        AdsGame ads(android ? platform::PlatformType::Android : platform::PlatformType::Desktop);
        ads.setClock(600);
        // The wait runs from the moment of the last reward.
        ads.data->timeGetRewards = -1;
        ads.openMainScreen();
        const auto available = videoIconPixels(ads);
        // Starts the wait at the current moment. Nothing else is changed between the two pictures,
        // so a difference in them comes from the icon.
        ads.data->timeGetRewards = ads.game.device().epochSeconds;
        const auto waiting = videoIconPixels(ads);
        EXPECT_EQ(available != waiting, android);
        // Ends the wait again, so that on desktop the tap below fails for want of a service and
        // not because of the wait.
        ads.data->timeGetRewards = -1;
        ads.data->mainQuestNumber = 0;
        const int money = ads.data->currency;
        ads.tapVideoIcon();
        ads.game.run(ads.videoFrames());
        EXPECT_EQ(ads.video().videosShown, android ? 1 : 0);
        EXPECT_EQ(ads.data->currency, android ? money + 200 : money);
    }
}

}  // namespace
