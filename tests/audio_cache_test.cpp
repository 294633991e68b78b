/*
 * Checks how the SDL audio player renders sounds into a cache folder, reads them back on a later
 * start and behaves before its device opens or without one. The player renders on a worker thread,
 * so a test waits until it is ready and then calls update(), which starts music asked for earlier.
 * SDL's dummy driver stands in for sound hardware.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/sdl_audio.h"
#include "platform/sound_cache.h"

namespace {

namespace fs = std::filesystem;

const std::string kSounds = std::string(SKEWER_ASSET_DIR) + "/sounds";

class AudioCache : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("skewer-audio-" + std::to_string(::getpid()));
        // Removed but not created, so a test can tell from the folder's mere existence whether
        // anything was rendered.
        fs::remove_all(folder);
    }
    void TearDown() override {
        // SDL reads the driver's name when its audio starts, so it has to be shut down for the
        // next test's choice to count.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        fs::remove_all(folder);
    }
    static void waitUntilReady(platform::SdlAudio& audio) {
        while (!audio.ready()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Being ready only means that the worker is done; the waiting music starts in this call.
        audio.update();
    }
    fs::path folder;
};

TEST_F(AudioCache, RenderingsAreKeptAndReadBackUnchanged) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::map<std::string, fs::file_time_type> written;
    {
        // The block closes the first player before the folder is examined and a second one is
        // opened on it.
        platform::SdlAudio audio(kSounds, folder.string());
        ASSERT_TRUE(audio.deviceOpen());
        // Music asked for while the worker still renders starts once it is ready.
        audio.loop("bgmIntro");
        // isPlaying() tells which music is wanted, even while it is still being rendered;
        // Mix_PlayingMusic() tells whether the mixer really plays.
        EXPECT_TRUE(audio.isPlaying("bgmIntro"));
        waitUntilReady(audio);
        EXPECT_TRUE(Mix_PlayingMusic());
        audio.stop("bgmIntro");
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_FALSE(audio.isPlaying("bgmIntro"));
    }
    for (const auto& f : fs::directory_iterator(folder)) {
        EXPECT_TRUE(platform::SoundCache::holdsWav(f.path().string())) << f.path();
        written[f.path().filename().string()] = f.last_write_time();
    }
    // One file for each sound in the manifest.
    EXPECT_EQ(written.size(), platform::readSoundManifest(kSounds).size());
    {
        platform::SdlAudio audio(kSounds, folder.string());
        waitUntilReady(audio);
        audio.loop("bgmMain");
        EXPECT_TRUE(Mix_PlayingMusic());
    }
    // The second start read every file back and wrote none.
    std::size_t files = 0;
    for (const auto& f : fs::directory_iterator(folder)) {
        ++files;
        // An unchanged write time shows that the file was not rendered again, and at() throws for
        // a name the first start did not write. The count below finds files that went missing.
        EXPECT_EQ(written.at(f.path().filename().string()), f.last_write_time());
    }
    EXPECT_EQ(files, written.size());
}

// The window opens its device once the first frame is on screen; what the game asked for before
// is not lost.
TEST_F(AudioCache, OpenedLaterItPlaysTheMusicAskedForBefore) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::SdlAudio audio(kSounds, folder.string(), platform::SdlAudio::Opening::Later);
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_FALSE(audio.ready());
    // The names of the sounds are known before the device opens, so requests can already be
    // accepted.
    EXPECT_TRUE(audio.hasSound("bgmIntro"));
    audio.loop("bgmIntro");
    audio.play("sfxTab");
    audio.update();
    EXPECT_TRUE(audio.isPlaying("bgmIntro"));
    EXPECT_FALSE(fs::exists(folder)) << "nothing rendered before the device opens";
    audio.open();
    ASSERT_TRUE(audio.deviceOpen());
    waitUntilReady(audio);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(audio.isPlaying("bgmIntro"));
}

TEST_F(AudioCache, ADamagedOrChangedRenderingIsNotPlayed) {
    platform::SoundCache cache(folder.string());
    const std::string path = cache.pathFor("sfxTab", "tempo 120\n");
    // The path depends on the sound's text as well as its name, so an edited sound gets a new file
    // and its old rendering is not picked up.
    EXPECT_NE(path, cache.pathFor("sfxTab", "tempo 121\n"));
    ASSERT_TRUE(cache.store(path, platform::wavBytes({1, 2, 3, 4}, 44100)));
    EXPECT_TRUE(platform::SoundCache::holdsWav(path));
    // Cut short, as a crash in mid-write without the rename would leave it.
    fs::resize_file(path, fs::file_size(path) - 2);
    EXPECT_FALSE(platform::SoundCache::holdsWav(path));
}

TEST_F(AudioCache, WithoutADeviceItSaysOnceThatItRunsSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The message comes from the constructor, so capturing must begin before it. Comparing the
    // whole output also shows that it is said once.
    testing::internal::CaptureStderr();
    platform::SdlAudio audio(kSounds, folder.string());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_EQ(said, "Skewer Road: no sound device found; running silent.\n");
    // Ready at once although nothing was rendered, so code that waits for the audio does not wait
    // for ever on a silent machine.
    EXPECT_TRUE(audio.ready());
    // The game's requests still count: the history and the wanted music.
    audio.play("sfxTab");
    audio.loop("bgmMain");
    EXPECT_TRUE(audio.isPlaying("bgmMain"));
    EXPECT_EQ(audio.history().size(), 2u);
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
