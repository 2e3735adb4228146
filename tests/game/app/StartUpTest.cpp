/*
 * Checks what the game settles while starting, from the picture folders, interface scale and
 * language flags to the sound device, and then the services that a running application offers for
 * music, skeletons and backgrounds. The start-up cases are tables, with a new game per row where
 * the frame or language must be known at launch. Real sound decoding runs in a child process that
 * writes its output to a file, which the parent then reads. The other sound tests look at the
 * sounds recorded by the harness instead.
 */
#include "engine/desktop/SdlSoundDevice.h"
#include "game/app/BgLayerColor.h"
#include "game/app/ScreenProfile.h"
#include "tests/game/GameTest.h"
#include "tests/support/engine/TemporaryFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace quorrin {
namespace {

using testing::ElementsAre;

// The rows sit on both sides of each switch: 1500 wide still gets sixplus and 1499 gets hd, 651
// gets hd and 650 gets sd. Width alone does not decide, as 1801 by 1000 is hd again. The scale
// follows the width within a picture set: for hd, 1280 gives 0.375 * 1280 / 960 = 0.5.
TEST(ScreenProfile, FrameSizePicksThePicturesAndTheScale) {
    struct Case {
        float width, height;
        std::vector<std::string> folders;
        float uiScale;
    };
    const Case cases[]{
        {1920, 1080, {"sixplus"}, 0.75f * 1920 / 2208},
        {1500, 844, {"sixplus"}, 0.75f * 1500 / 2208},
        {1499, 844, {"hd"}, 0.375f * 1499 / 960},
        {1280, 720, {"hd"}, 0.5f},
        {640, 360, {"hd"}, 0.25f},
        {2048, 1536, {"ipadhd"}, 1},
        {1024, 768, {"ipad", "hd"}, 0.5f},
        {2160, 1080, {"hd"}, 0.84375f},
        {1801, 1000, {"hd"}, 0.375f * 1801 / 960},
        {651, 430, {"hd"}, 0.375f * 651 / 960},
        {650, 430, {"sd"}, 0.1875f * 650 / 480},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.width);
        const ScreenProfile profile = chooseScreenProfile(expected.width, expected.height);
        // The vectors are compared in order, so the shared folders must come first and the picture
        // folders last, with ipad ahead of hd where both are used.
        std::vector<std::string> paths{"json", "common", "Defaults", "music", "sfx", "particles"};
        paths.insert(paths.end(), expected.folders.begin(), expected.folders.end());
        EXPECT_EQ(profile.searchPaths, paths);
        EXPECT_FLOAT_EQ(profile.uiScale, expected.uiScale);
        EXPECT_EQ(profile.sixPlusAssets, expected.folders[0] == "sixplus");
    }
}

// Several queries may be true for one frame: 800 by 480 counts as 16:9 and also as 16:9 with a
// status bar, 2160 by 1080 as both 2:1 and X, and 480 by 320 as none. Joining the names of the
// true ones lets one comparison check all five answers, including those that must be false.
TEST(StartUp, AspectQueriesOverlapAsTheLayoutsExpect) {
    const std::pair<engine::Size, std::string> cases[]{
        {{1024, 768}, "tablet "}, {{1280, 720}, "16:9 "}, {{800, 480}, "16:9 bar "},
        {{2160, 1080}, "2:1 x "}, {{2340, 1080}, "x "},   {{480, 320}, ""},
    };
    for (const auto& [frame, expected] : cases) {
        TestGame game({.frame = frame});
        const GameApp& app = game.app();
        std::string answers;
        answers += app.isiPadAspect() ? "tablet " : "";
        answers += app.is169Aspect() ? "16:9 " : "";
        answers += app.is169AspectWithStatusBar() ? "bar " : "";
        answers += app.isWideScreenButNotXAspect() ? "2:1 " : "";
        answers += app.isXAspect() ? "x " : "";
        EXPECT_EQ(answers, expected) << frame.width;
    }
}

// A region suffix is not cut off, so "ja-JP" is not taken for Japanese, and "zh_HK" counts only
// with its underscore. Chinese does not switch on the TrueType font here, while Korean does.
TEST(StartUp, OnlyExactLanguageCodesCount) {
    struct Case {
        const char* code;
        bool trueType, japanese, chinese;
    };
    const Case cases[]{{"ja", true, true, false},      {"ko", true, false, false},
                       {"ja-JP", false, false, false}, {"", false, false, false},
                       {"zh_HK", false, false, true},  {"zh-HK", false, false, false}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.code);
        TestGame game({.language = expected.code});
        EXPECT_EQ(game.app().useTtfFont, expected.trueType);
        EXPECT_EQ(game.app().isJapanese, expected.japanese);
        EXPECT_EQ(game.app().isChinese(), expected.chinese);
    }
}

using Application = GameTest;

/// Preloads the interface sounds as the launch does, and plays the last of them at once, while the
/// desktop's device decodes them. Meanwhile, silent sounds are held and resumed, and music starts
/// and stops before it has been heard through. The sound card is a file. A device that waits to be
/// asked to open is asked by the effect.
[[noreturn]] void playWhileDecoding(const std::string& heardFile,
                                    engine::SdlSoundDevice::Opening opening) {
    using namespace std::chrono_literals;
    // SDL reads these variables when the audio device is opened, so they must be set first. The
    // disk driver writes the mixed samples to the named file, and a delay of 0 keeps it from
    // pausing between buffers. As this runs in the child of a death test, the parent's environment
    // stays as it was.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heardFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const auto heard = [&] {
        std::error_code absent;
        return std::filesystem::file_size(heardFile, absent);
    };
    {
        // The device lives in a block of its own so that its destructor has run before the process
        // ends below.
        engine::SdlSoundDevice device;
        device.open(opening);
        const std::string assets = support::bakedAssets();
        for (const char* name : {"coinsAwarded", "clothesSelect1", "weaponSelect1", "buttonShoot",
                                 "buttonClick", "thiefCoins", "thiefItem", "itemPopup"})
            device.preload(assets + "/sfx/" + name + ".mp3");
        // This is the last of the preloaded files and the only sound played at a volume above 0,
        // so whatever is not silence in the file comes from it.
        device.play(1, assets + "/sfx/itemPopup.mp3", false, 1);
        device.play(2, assets + "/music/title.mp3", true, 0);
        device.pauseAll();
        device.play(3, assets + "/sfx/buttonClick.mp3", false, 0);
        device.stop(2);
        device.resumeAll();
        device.play(4, assets + "/music/store.mp3", true, 0);
        // The card runs far faster than time, and held the effect for a while.
        const std::uintmax_t twoSecondsOn = heard() + 2 * 4 * 44100;
        // The goal is 2 * 4 * 44100 = 352,800 bytes beyond what was written when it was set: two
        // seconds of frames with two 16-bit samples each. If the file stops growing, the loop
        // gives up after 60,000 sleeps of a millisecond.
        for (auto waited = 0ms; waited < 60s && heard() < twoSecondsOn; waited += 1ms)
            std::this_thread::sleep_for(1ms);
    }
    // Ends the child at once with the code that the parent expects, without running exit handlers
    // or the destructors of static objects, and so never returns into the test.
    std::_Exit(EXIT_SUCCESS);
}

// GoogleTest runs suites whose names end in DeathTest before the others. The child's error output
// is checked as well as its exit code, so a warning from the device fails the test even if the
// sound was heard.
TEST(StartUpDeathTest, SoundsDecodeOnManyThreadsAndOnePlayedBeforeItsTurnStillSounds) {
    using Opening = engine::SdlSoundDevice::Opening;
    for (const Opening opening : {Opening::Now, Opening::WhenAsked}) {
        SCOPED_TRACE(opening == Opening::Now ? "opened at once" : "opened when asked");
        const support::TemporaryFolder folder;
        EXPECT_EXIT(playWhileDecoding(folder / "heard.raw", opening),
                    testing::ExitedWithCode(EXIT_SUCCESS),
                    testing::Not(testing::HasSubstr("warning")));
        std::ifstream heard(folder / "heard.raw", std::ios::binary);
        std::size_t sounding = 0; // samples, of the 127,000 of the effect's left and right
        // Reads one 16-bit sample at a time until a read comes up short. Only samples other than
        // zero are counted, so silence before and after the effect does not matter, however long
        // it lasted.
        for (std::int16_t sample = 0; heard.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            sounding += sample != 0;
        EXPECT_GT(sounding, 100'000u);
    }
}

TEST_F(Application, TheBackgroundHoldsTheFramesAndTheSound) {
    game.goToBackground();
    EXPECT_FALSE(game.engine().isFrameLoopRunning());
    EXPECT_TRUE(game.sounds().allPaused);
    game.comeToForeground();
    EXPECT_TRUE(game.engine().isFrameLoopRunning());
    EXPECT_FALSE(game.sounds().allPaused);
}

// Five requests lead to three sounds. The repeated "title" and "store" change nothing, the first
// "store" stops "title", and after stopBGM the same tune has to start afresh.
TEST_F(Application, ATunePlaysOnUntilAnotherIsAskedFor) {
    app().stopBGM();
    game.sounds().clear();
    for (const char* tune : {"title", "title", "store", "store"})
        app().playBGM(tune, true);
    app().stopBGM();
    app().playBGM("store", true);

    std::vector<std::string> heard;
    for (const auto& sound : game.sounds().played)
        heard.push_back(sound.name + (sound.stopped ? " stopped" : ""));
    EXPECT_THAT(heard, ElementsAre("title stopped", "store stopped", "store"));
}

// Sound that is off is still started, at volume 0. Switching music on can then raise the tune
// already playing, which is why "store" is counted once and not twice.
TEST_F(Application, SoundThatIsSwitchedOffPlaysSilently) {
    game.restart({{"music", false}, {"sfx", false}});
    app().playSfx("buttonClick");
    EXPECT_EQ(game.sounds().played.back().volume, 0);
    app().playBGM("store", true);
    EXPECT_EQ(game.sounds().played.back().volume, 0);

    app().turnBGMOn();
    EXPECT_EQ(game.sounds().played.back().volume, 1);
    EXPECT_EQ(game.sounds().count("store"), 1);
}

// The holder counts show what the cache keeps. Purging must drop just the cache's own hold on the
// enemy, while the pointer held here keeps the data alive.
TEST_F(Application, SkeletonsAreCachedByFileUntilEnemiesArePurged) {
    const auto button = app().getSkeletonData("playButton.json", "s3.atlas");
    const auto enemy = app().getSkeletonData("topEnemyAK47.json", "s3.atlas");
    ASSERT_TRUE(button && enemy);
    const auto buttonHolders = button.use_count();
    const auto enemyHolders = enemy.use_count();

    app().purgeEnemySkeletonData();
    EXPECT_EQ(button.use_count(), buttonHolders);
    EXPECT_EQ(enemy.use_count(), enemyHolders - 1);
    // The same data comes back although another atlas is named, as the skeleton file alone is the
    // key.
    EXPECT_EQ(app().getSkeletonData("playButton.json", "s1.atlas"), button);
}

TEST_F(Application, BackgroundTilesJustCoverTheScreenAndFadeTogether) {
    BgLayerColor* background = app().createTiledBgSprite("bgTile.png");
    background->setOpacity(40);
    const engine::Rect tile = background->getChildren().front()->getBoundingBox();
    engine::Rect covered = tile;
    for (const auto& child : background->getChildren()) {
        covered = covered.merged(child->getBoundingBox());
        EXPECT_EQ(child->getOpacity(), 40);
    }
    EXPECT_EQ(covered.centre(), app().winSize.centre());
    // At 0 or below, the tiles reach the screen's edge; above minus one tile, no whole row or
    // column lies outside it.
    EXPECT_THAT(covered.x, testing::AllOf(testing::Le(0), testing::Gt(-tile.width)));
    EXPECT_THAT(covered.y, testing::AllOf(testing::Le(0), testing::Gt(-tile.height)));
    // Equal areas mean that the tiles fill their enclosing rectangle: a gap would make their sum
    // smaller, an overlap larger.
    EXPECT_EQ(background->getChildren().size() * tile.width * tile.height,
              covered.width * covered.height);
}

} // namespace
} // namespace quorrin
