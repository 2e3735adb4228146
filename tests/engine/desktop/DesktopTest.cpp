/*
 * Draws through OpenGL and runs the whole desktop loop. The Drawing tests run once for each
 * profile, put nodes in a scene and compare pixels read back from the picture, while the death
 * tests run the loop in a child process and judge it by its exit status and its standard error.
 * For the host screens, a second thread plays the user: it pushes SDL events while the loop runs
 * and takes the answers from a locked queue. The environment is set before the loop starts, as the
 * drivers are chosen by it.
 */
#include "engine/desktop/Desktop.h"
#include "engine/core/Errors.h"
#include "engine/render/gl/PageBand.h"

#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LineDrawing.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/engine/FullDisk.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using namespace testing;

constexpr Premultiplied red{255, 0, 0, 255};
constexpr Premultiplied nothing{};

/// Draws through OpenGL of each profile.
class Drawing : public EngineTest, public WithParamInterface<gl::Profile> {
protected:
    Drawing() : EngineTest(true, GetParam()) {}

    /// In the game's coordinates.
    Premultiplied pixelAt(int x, int y) {
        // The picture's rows run from the top and the game's y from the bottom: in a picture of
        // 100 rows, y 10 is row 89.
        Image image = harness.picture();
        return image.at(x, image.size.height - 1 - y);
    }
};

TEST_P(Drawing, TintAndOpacityBlendAndDoNotPassToChildren) {
    writeImage("square.png", {20, 20}, {255, 255, 255, 255});
    add<ColorLayer>(Color{0, 0, 255}, opaque);
    Sprite& parent = add<Sprite>("square.png");
    parent.setPosition({10, 10});
    parent.setColor({255, 0, 0});
    // 51 is a fifth of 255, so the red is premultiplied to 51 and the blue behind keeps four
    // fifths, 204. The child must show neither the tint nor the opacity.
    parent.setOpacity(51);
    auto* child = create<Sprite>("square.png");
    // Counted from the parent's lower left corner, which is at (0, 0), as the parent is 20 wide
    // and centred on (10, 10). The child so stands clear of it, at (50, 50) of the scene.
    child->setPosition({50, 50});
    parent.addChild(child);

    EXPECT_EQ(pixelAt(10, 10), (Premultiplied{51, 0, 204, 255}));
    EXPECT_EQ(pixelAt(50, 50), (Premultiplied{255, 255, 255, 255}));
    // One batch for the layer and one for both sprites, which share a texture though their colours
    // differ.
    EXPECT_EQ(harness.engine().drawList().batches().size(), 2U);
}

TEST_P(Drawing, ARenderTargetSavesUprightAndShowsUprightOnceFlipped) {
    LineDrawing& floor = add<LineDrawing>();
    floor.drawSegment({0, 5}, {40, 5}, 5, {255, 0, 0});
    const RenderTarget target({40, 40}, {&floor});
    // Out of the scene, the line can reach the later pictures only through the target.
    floor.removeFromParent();

    target.saveToFile("picture.png");
    Image saved = readPng(harness.dataFolder() / "picture.png");
    // The line runs along y 5 of 40, which is about row 35 when the rows are counted from the top.
    EXPECT_EQ(saved.at(20, 35), red);
    EXPECT_EQ(saved.at(20, 5), nothing);

    Sprite& preview = add<Sprite>(target.makeFrame());
    preview.setFlippedY(true);
    preview.setScale(2);
    // At twice its size around (40, 40), the preview covers 0 to 80 both ways: the line at y 5
    // shows at 10, and the empty y 35 at 70.
    preview.setPosition({40, 40});
    EXPECT_EQ(pixelAt(40, 10), red);
    EXPECT_EQ(pixelAt(40, 70), nothing);
}

TEST_P(Drawing, APictureFilledAheadOrReadAgainDrawsAsItIsAndTakesPatches) {
    // As wide as a page, and not square: a texture filled with rows of another length would show.
    Image stripes({2048, 300});
    // Red holds the row and green the column, both modulo 256, so that a picture shifted either
    // way differs.
    for (int y = 0; y < stripes.size.height; ++y) {
        for (int x = 0; x < stripes.size.width; ++x)
            stripes.at(x, y) = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), 0, 255};
    }
    writePng(stripes, assets / "stripes.png");
    // Counts the pixels that are not those of the expected image. The sprite is 2048 by 300 around
    // (100, 50), so its left edge is at 100 - 1024 = -924 and the picture's column 0 shows column
    // 924. Its top is at 50 + 150 = 200, 100 above the picture's, so row 0 shows row 100.
    const auto differencesFrom = [&](const Image& expected) {
        Image picture = harness.picture();
        int wrong = 0;
        for (int y = 0; y < picture.size.height; ++y) {
            for (int x = 0; x < picture.size.width; ++x)
                wrong += !(picture.at(x, y) == expected.pixels[(y + 100) * 2048 + x + 924]);
        }
        return wrong;
    };
    Sprite& sprite = add<Sprite>("stripes.png");
    sprite.setPosition({100, 50});
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // For the loader to fill it.
    harness.step();
    EXPECT_EQ(differencesFrom(stripes), 0);

    Image patch({20, 10});
    patch.pixels.assign(patch.pixels.size(), red);
    // Changes the texture and not the file. Column 954 and row 140 show at column 30 and row 40 of
    // the picture, where the patched copy has its red.
    Engine::get().assets().texture("stripes.png")->write(924 + 30, 100 + 40, patch);
    Image patched = stripes;
    for (int y = 40; y < 50; ++y) {
        for (int x = 30; x < 50; ++x)
            patched.at(x + 924, y + 100) = red;
    }
    EXPECT_EQ(differencesFrom(patched), 0);

    // Let go of, it comes back from its file.
    sprite.setVisible(false);
    // Hidden for one frame more than the idle ones allowed, the texture is let go, and the patch
    // with it, so the plain stripes are expected again.
    harness.step(static_cast<int>(Assets::idleFrames) + 1);
    sprite.setVisible(true);
    harness.step();
    EXPECT_EQ(differencesFrom(stripes), 0);
}

TEST_P(Drawing, APageDrawnInPartDrawsTheSameFromTheBandsOfColumnsThatItHolds) {
    // Each column of its own, as large as a page, and of a width that takes bands.
    Image page({2048, 512});
    // Red tells the column within a stretch of 256 and green adds 30 for each stretch before it,
    // so that columns taken from the wrong place show.
    for (int y = 0; y < page.size.height; ++y) {
        for (int x = 0; x < page.size.width; ++x)
            page.at(x, y) = {static_cast<std::uint8_t>(x),
                             static_cast<std::uint8_t>(x / 256 * 30 + y),
                             static_cast<std::uint8_t>(y * 3), 255};
    }
    writePng(page, assets / "wide.png");
    // Its top rows, which are held whole: an eighth as high, they are sampled at the same pixels.
    Image top({2048, 64});
    // Pixels lie row by row and both images are 2048 wide, so the first 2048 * 64 of them are the
    // first 64 rows.
    std::copy_n(page.pixels.begin(), top.pixels.size(), top.pixels.begin());
    writePng(top, assets / "top.png");
    const auto frame = [](const std::string& name, int page, int x) {
        const auto number = [](int value) {
            return "<integer>" + std::to_string(value) + "</integer>";
        };
        return "<key>" + name + "</key><dict><key>page</key>" + number(page) + "<key>x</key>" +
               number(x) + "<key>y</key>" + number(10) + "<key>width</key>" + number(40) +
               "<key>height</key>" + number(30) + "<key>left</key>" + number(0) + "<key>top</key>" +
               number(0) + "<key>fullWidth</key>" + number(40) + "<key>fullHeight</key>" +
               number(30) + "</dict>";
    };
    // The same two frames on both pages. They take rows 10 to 39, which the lower page has as
    // well, so a frame and its "whole" twin must give equal pictures.
    assets.write("wide.plist", "<plist><dict><key>pages</key><array><string>wide.png</string>"
                               "<string>top.png</string></array><key>frames</key><dict>" +
                                   frame("right", 0, 1900) + frame("left", 0, 100) +
                                   frame("whole right", 1, 1900) + frame("whole left", 1, 100) +
                                   "</dict></dict></plist>");
    Engine::get().assets().addSpriteSheet("wide.plist");
    // Smoothed, between pixels, at an angle.
    const auto pictureOf = [&](const std::string& frameName) {
        Sprite& sprite = add<Sprite>(frameName);
        sprite.setPosition({100.3F, 50.6F});
        sprite.setScale(1.7F);
        sprite.setRotation(23);
        harness.step();
        Image picture = harness.picture();
        // Left in the scene, it would show in the next picture too, and the comparisons would
        // fail.
        sprite.removeFromParent();
        return picture;
    };

    Image fromBand = pictureOf("right");
    // Its middle, give or take a pixel.
    const Premultiplied middle = fromBand.at(100, fromBand.size.height - 1 - 51);
    // The frame begins at column 1900 and row 10 and is 40 by 30, so its middle is column 1920 and
    // row 25. That makes red 1920 - 7 * 256 = 128 and green 7 * 30 + 25 = 235; the 3 allow for the
    // smoothing and the angle.
    EXPECT_NEAR(middle.r, 1920 % 256, 3);
    EXPECT_NEAR(middle.g, 1920 / 256 * 30 + 25, 3);
    EXPECT_TRUE(fromBand.pixels == pictureOf("whole right").pixels);
    // The other end comes in a band of its own.
    EXPECT_TRUE(pictureOf("left").pixels == pictureOf("whole left").pixels);
}

TEST_P(Drawing, APictureIsReadAsSoonAsItIsKnown) {
    writeImage("early.png", {64, 64}, red);
    // Asking for the texture is enough to have it read, though nothing draws it yet.
    ASSERT_NE(Engine::get().assets().texture("early.png"), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // Its file is gone by the time it is first drawn.
    std::filesystem::remove(assets / "early.png");
    add<Sprite>("early.png").setPosition({50, 50});
    EXPECT_EQ(pixelAt(50, 50), red);
}

TEST_P(Drawing, ManyThreadsLoadPicturesWhoseTexturesComeAndGo) {
    writeImage("page.png", {1024, 1024}, red);
    writeImage("bad.png", {1, 1}, red);
    // The 40 bytes kept reach just past the signature and the header, which take 33, and the
    // ending is that of a PNG. The file so begins and ends like a picture, with its pixels
    // missing.
    assets.write("bad.png", assets.read("bad.png").substr(0, 40) + "IEND\xae\x42\x60\x82");
    Renderer& renderer = Engine::get().renderer();
    for (int round = 0; round < 20; ++round) {
        // Destroyed at the end of each round, after a pause of 0 to 19 ms, whatever the loader has
        // done by then. Eight of the twelve are also released right after they were asked for.
        std::vector<std::unique_ptr<Texture>> textures;
        for (int count = 0; count < 4; ++count) {
            textures.push_back(renderer.loadTexture(assets / "page.png"));
            textures.push_back(renderer.loadTexture(assets / "bad.png"));
            textures.back()->release();
            textures.push_back(renderer.loadTexture(assets / "page.png"));
            textures.back()->release();
        }
        // Each round catches them at other stages.
        std::this_thread::sleep_for(std::chrono::milliseconds(round));
    }
    // After all these dropped loads, a picture must still be loaded and drawn.
    add<Sprite>("page.png").setPosition({50, 50});
    EXPECT_EQ(pixelAt(50, 50), red);
}

TEST_P(Drawing, ABadImageIsLoggedOnceAndDrawsNothing) {
    writeImage("good.png", {64, 64}, red);
    const std::string good = assets.read("good.png");
    assets.write("empty.png", "");
    assets.write("text.png", "This is no picture, though it is long enough for a header.");
    assets.write("cut.png", good.substr(0, good.size() / 2));
    // Byte 16 is the highest of the header's four for the width, so the 64 becomes 0x7f000040,
    // over two thousand million pixels.
    assets.write("huge.png", good.substr(0, 16) + "\x7f" + good.substr(17));
    std::string garbled = good; // Shows only when the pixels are decoded.
    // Past the chunk's four letters, this is the seventh byte of the compressed data; the header
    // before it stays good.
    garbled.at(garbled.find("IDAT") + 10) ^= 0x55;
    assets.write("garbled.png", garbled);

    // Larger than any page of the baker's, though well-formed.
    writeImage("wide.png", {2049, 1}, red);
    writeImage("tall.png", {1, 2049}, red);

    for (const char* name : {"absent.png", "empty.png", "text.png", "cut.png", "huge.png",
                             "garbled.png", "wide.png", "tall.png"}) {
        // Two sprites of each name but one warning: the failure is remembered. The sprites of
        // earlier names stay in the scene, and must not warn again either.
        add<Sprite>(name);
        add<Sprite>(name);
        EXPECT_EQ(pixelAt(5, 5), nothing) << name;
        EXPECT_THAT(harness.log().takeWarnings(), ElementsAre(HasSubstr(name)));
    }
}

TEST_P(Drawing, ThePicturesInMemoryHaveABudget) {
    writeImage("page.png", {2048, 2048}, red);
    const std::string page = assets / "page.png";
    EXPECT_EQ(readPng(page).size.width, 2048);
    {
        // 512 MiB hold 65536 rows of 2048 pixels at four bytes each. An image of one row less
        // leaves 8 KiB, while the page needs 16 MiB.
        const int rows = static_cast<int>(decodedPictureBudget / sizeof(Premultiplied) / 2048);
        const Image nearlyAll({2048, rows - 1});
        EXPECT_THAT([&] { readPng(page); },
                    ThrowsMessage<AssetError>(HasSubstr("would take more than 512 MiB")));
    }
    // With the large image destroyed, its share of the budget is free again and the same page can
    // be read.
    EXPECT_EQ(readPng(page).size.width, 2048);
}

INSTANTIATE_TEST_SUITE_P(Profiles, Drawing, Values(gl::Profile::Desktop, gl::Profile::Es2),
                         [](const TestParamInfo<gl::Profile>& profile) {
                             return profile.param == gl::Profile::Es2 ? "Es2" : "Desktop";
                         });

/// Plays one sound as it launches, and ends at once.
class Jukebox : public Application {
    bool launch() override {
        // Each file is played at least twice, and noise.mp3 four times, so that a warning given
        // for every play would show as a repeated line.
        for (const bool loop : {false, true})
            for (const char* file :
                 {"noise.mp3", "noise.mp3", "empty.mp3", "damaged.mp3", "cut.mp3"})
                Engine::get().audio().play(file, loop, 1);
        Engine::get().end();
        return true;
    }
};

/// Saves a change as it launches, on a disk that is full from then on, and ends at once.
class Saver : public Application {
    bool launch() override {
        // Only kept in memory at this point: it is to be written later, when the disk is full, and
        // so never reaches the file.
        Engine::get().store().setInt("coins", 1);
        static support::FullDisk full; // To the end of the process.
        Engine::get().end();
        return true;
    }
};

// Ends the process with the loop's status, for the child of a death test. std::_Exit runs no
// destructors of static objects, so what a game keeps in a static lasts to the very end.
template <class Game = Jukebox>
[[noreturn]] void exitAsTheDesktopDoes(const support::TemporaryFolder& folder) {
    DesktopSettings settings;
    settings.engine = {folder.path(), folder.path(), {}};
    settings.title = "Game";
    std::_Exit(runOnDesktop(settings, [] { return std::make_unique<Game>(); }));
}

/// A game that counts the touches and keys that reach it.
class Listening : public Application {
public:
    // Static, as the game is made inside the loop where the test cannot reach it, and atomic, as
    // the game thread counts while the test's thread reads.
    static inline std::atomic<int> heard = 0;

    bool launch() override {
        auto* scene = create<Scene>();
        scene->addTouchListener([](Vec2) {
            ++heard;
            return true;
        });
        scene->addKeyListener([](Key) { ++heard; });
        Engine::get().replaceScene(scene);
        return true;
    }
};

/// What the back end tells, in order, from the game thread.
class Told {
public:
    void add(std::string what) {
        const std::scoped_lock held(lock);
        seen.push_back(std::move(what));
        changed.notify_all();
    }

    // Takes the oldest entry, waiting up to 20 seconds for one. After that it gives "nothing",
    // which no expectation matches, so the test fails instead of hanging.
    std::string next() {
        std::unique_lock held(lock);
        if (!changed.wait_for(held, std::chrono::seconds(20), [&] { return !seen.empty(); }))
            return "nothing";
        std::string first = seen.front();
        seen.pop_front();
        return first;
    }

    /// Whether anything more comes within a few frames.
    bool quiet() {
        // The pause comes before the lock: held meanwhile, the lock would keep add() from entering
        // the very thing that is looked for.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::scoped_lock held(lock);
        return seen.empty();
    }

private:
    // Guards the queue, which one thread fills and another empties.
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::string> seen;
};

void push(SDL_Event event) {
    // SDL copies the event into its queue, so the address of a parameter will do. Its result is 1
    // only when the event was queued; 0 means that it was filtered out, and less an error.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void click(int x, int y) {
    // Zeroed, so that the fields not set below have no chance values. Only the press is sent,
    // never a release.
    SDL_Event press{};
    press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = x;
    press.button.y = y;
    push(press);
}

void releaseKey(SDL_Keycode key) {
    SDL_Event release{};
    release.key.type = SDL_KEYUP;
    release.key.keysym.sym = key;
    push(release);
}

// Runs the loop on the calling thread and the user's part on another. That thread must end the
// engine at last, or the loop would not return and the thread never be joined. Expectations
// failing here count in this process only, so the caller has to pass them on.
void answerHostScreensInAWindow() {
    // Without the game's pictures and fonts, the screen shows only its veil, and works as ever.
    const support::TemporaryFolder folder;
    // These drivers of SDL need neither a display nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Told told;
    DesktopSettings settings;
    settings.engine = {folder.path(), folder.path(), {}};
    settings.title = "Game";
    settings.onFirstFrame = [&] { told.add("shown"); };
    settings.onHostScreenEnd = [&](int screen, HostScreenEnd end) {
        told.add(std::to_string(screen) +
                 (end == HostScreenEnd::Dismissed ? " dismissed" : " counted down"));
    };
    const HostScreenTexts texts{"Video", "Watch to the end.", "Skip"};
    EXPECT_FALSE(showHostScreen(1, texts, {})) << "no game runs";

    // In a frame of 1280 by 720, as large as the window, the button stands at (640, 576).
    const auto heardBy = [](int count) {
        // Waits up to 2000 times 10 ms, 20 seconds in all, and then returns the count as it is, so
        // that one too low or too high fails the comparison.
        for (int wait = 0; wait < 2000 && Listening::heard < count; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Listening::heard.load();
    };
    // No callback tells that a screen has come up, only that it has ended, so it is given a
    // quarter of a second before it is touched.
    const auto upByNow = [] { std::this_thread::sleep_for(std::chrono::milliseconds(250)); };
    std::thread player([&] {
        // Nothing is pushed before the first frame is out, when the window and the game's scene
        // are there to take it.
        EXPECT_EQ(told.next(), "shown");
        click(640, 576);
        EXPECT_EQ(heardBy(1), 1) << "without a screen, the game hears it";

        EXPECT_TRUE(showHostScreen(1, texts, {}));
        upByNow();
        // Beside the button, and then a key that is not Escape. That the game does not hear them
        // either is checked below, where the count is still 1.
        click(640, 100);
        releaseKey(SDLK_TAB);
        EXPECT_TRUE(told.quiet()) << "only the button answers";
        // The very place where the game heard the first click; now the button takes it.
        click(640, 576);
        EXPECT_EQ(told.next(), "1 dismissed");

        EXPECT_TRUE(showHostScreen(2, texts, {}));
        upByNow();
        releaseKey(SDLK_ESCAPE);
        EXPECT_EQ(told.next(), "2 dismissed");

        // One that is replaced or hidden has no answer.
        EXPECT_TRUE(showHostScreen(3, texts, std::chrono::seconds(10)));
        upByNow();
        // Takes the place of screen 3 long before its ten seconds are over. An answer for 3 would
        // be first in the queue, and the next line would get it instead.
        EXPECT_TRUE(showHostScreen(4, texts, std::chrono::milliseconds(300)));
        EXPECT_EQ(told.next(), "4 counted down");
        EXPECT_TRUE(showHostScreen(5, texts, {}));
        upByNow();
        hideHostScreen();
        upByNow();
        EXPECT_TRUE(told.quiet());
        EXPECT_EQ(heardBy(1), 1) << "nothing passed a screen";
        click(640, 576);
        EXPECT_EQ(heardBy(2), 2);
        // Lets the loop on the other thread return, and with it the join that follows.
        Engine::ifAlive([](Engine& running) { running.end(); });
    });
    EXPECT_EQ(runOnDesktop(settings, [] { return std::make_unique<Listening>(); }), EXIT_SUCCESS);
    player.join();
    EXPECT_FALSE(showHostScreen(6, texts, {})) << "the game has ended";
}

// In a process of its own, as the driver's own allocations outlive the window.
TEST(DesktopDeathTest,
     AHostScreenIsAnsweredByItsButtonByEscAndByItsEndAndKeepsAllInputFromTheGame) {
    // A failed expectation in the child does not reach the parent's result, so the child turns it
    // into its exit status.
    EXPECT_EXIT(
        {
            answerHostScreensInAWindow();
            std::_Exit(Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(Desktop, ABandOfAPageHoldsWhatIsDrawnAndTheColumnOnEitherSide) {
    struct Case {
        int width;
        Columns drawn;
        Columns band;
    };
    // A band takes one column more on either side, grows to a power of two and is moved back if it
    // would pass the page's end. Columns 1879 to 1972 need 1878 to 1973, which is 95, so 128 are
    // held, up to 2006. Columns 1990 to 2040 need 52, so 64, which from 1989 would end at 2053 and
    // therefore begin at 1984. Where no smaller band will do, the whole page is held.
    for (const auto& [width, drawn, band] : {
             Case{2048, {1879, 1972}, {1878, 2006}},
             Case{2048, {1000, 1100}, {999, 1127}},  // Across the middle.
             Case{2048, {1990, 2040}, {1984, 2048}}, // Up to the page's edge.
             Case{2048, {1, 3}, {0, 4}},
             Case{2048, {0, 10}, {0, 2048}}, // The page repeats its own edge, a band the other.
             Case{2048, {2000, 2048}, {0, 2048}},
             Case{2048, {100, 1500}, {0, 2048}},
             Case{2043, {100, 200}, {0, 2043}}, // No power of two.
             Case{2048, {}, {0, 2048}},
         }) {
        EXPECT_EQ(bandFor(width, drawn), band) << drawn.first << " to " << drawn.end;
        EXPECT_TRUE(drawsAsPage(band, width, drawn));
    }
    // This one begins at the band's first column, so its neighbour 1877 is not held; the next lies
    // outside the band altogether.
    EXPECT_FALSE(drawsAsPage({1878, 2006}, 2048, {1878, 1972}));
    EXPECT_FALSE(drawsAsPage({1878, 2006}, 2048, {100, 200}));
}

TEST(DesktopDeathTest, SaysInOneLineThatThereIsNoDisplay) {
    const support::TemporaryFolder folder;
    // Unset in this process, as the child takes over its environment.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_EXIT(exitAsTheDesktopDoes(folder), ExitedWithCode(EXIT_FAILURE),
                "^Game: there is no display[^\n]*\n$");

    // Nor is there one behind a name, which the window's preparation tries first.
    setenv("DISPLAY", ":4095", 1);
    // The pattern runs from the start of the output to its end and allows a single line, so the
    // failed preparation must not print one of its own.
    EXPECT_EXIT(
        {
            prepareWindow();
            exitAsTheDesktopDoes(folder);
        },
        ExitedWithCode(EXIT_FAILURE), "^Game: there is no display[^\n]*\n$");
    // Otherwise the tests that follow would inherit a display that is not there.
    unsetenv("DISPLAY");
}

TEST(DesktopDeathTest, LogsEachMalformedSoundOnceAndGoesOn) {
    const support::TemporaryFolder folder;
    folder.write("noise.mp3", std::string(5000, 'x'));
    folder.write("empty.mp3", "");
    // The decoder goes over such damage and talks of it, at length, where the log goes.
    std::ifstream baked(support::bakedAssets() + "/sfx/DMR1.mp3", std::ios::binary);
    std::string sound{std::istreambuf_iterator<char>(baked), {}};
    // A file that cannot be opened reads as an empty string, and stops the test here rather than
    // passing for a damaged sound.
    ASSERT_GT(sound.size(), 1000u);
    // Cut before the bytes are changed below, so that this file lacks only its second half.
    folder.write("cut.mp3", sound.substr(0, sound.size() / 2));
    // Changes every seventh byte of the middle half and leaves the first and the last quarter as
    // they are. The values follow from the position, so each run has the same damage.
    for (std::size_t at = sound.size() / 4; at < sound.size() * 3 / 4; at += 7)
        sound[at] = static_cast<char>(at * 31);
    folder.write("damaged.mp3", sound);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The lines stand in the order in which Jukebox first plays the files. Anything that the
    // decoder printed itself would break the pattern, which has room for these four only.
    EXPECT_EXIT(exitAsTheDesktopDoes(folder), ExitedWithCode(EXIT_SUCCESS),
                "^warning: noise.mp3: [^\n]*\nwarning: empty.mp3: [^\n]*\n"
                "warning: damaged.mp3: damaged: [^\n]*\nwarning: cut.mp3: damaged: [^\n]*\n$");
}

TEST(DesktopDeathTest, SaysInItsStatusThatTheLastSaveFailed) {
    const support::TemporaryFolder folder;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Its warning cannot be seen, as the standard error is a file here.
    EXPECT_EXIT(exitAsTheDesktopDoes<Saver>(folder), ExitedWithCode(unsavedExitStatus), "");
    // Read by the parent from the folder that the child used: the default of -1 comes back, so the
    // coin was not saved.
    EXPECT_EQ(KeyValueStore(folder.path()).getInt("coins", -1), -1);
}

} // namespace
} // namespace engine
