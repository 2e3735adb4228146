// The screens through OpenGL ES 2, as a phone draws them, and through desktop OpenGL.

#include "game/frontend/FrontEndScene.h"
#include "tests/support/GameHarness.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <functional>

namespace quorrin {
namespace {

using engine::gl::Profile;

/// The most that a channel of a pixel may differ by between the two, of 255 (about 1 %): the
/// rasteriser samples textures and blends in other steps for either, and rounds otherwise.
constexpr int tolerance = 3;

struct Screen {
    const char* name;
    std::function<void(GameHarness&)> reach;
};

TEST(OpenGlProfiles, TheScreensDrawAlikeThroughOpenGlEs2AndDesktopOpenGl) {
    constexpr double settleSeconds = 0.7;
    const std::array<Screen, 4> screens{{
        {"the title", [](GameHarness& game) { game.wait(settleSeconds); }},
        // The desktop holds a band of this page, and OpenGL ES the whole of it.
        {"the store's glasses",
         [](GameHarness& game) {
             game.openPage(FrontEndStates::StoreGlasses);
             game.wait(settleSeconds);
         }},
        {"a round",
         [](GameHarness& game) {
             game.startRound();
             game.waitForWaves();
             game.bringEnemy(2);
             game.wait(settleSeconds);
         }},
        {"a popup",
         [](GameHarness& game) {
             game.app().showSetAlertsPopup();
             game.step();
         }},
    }};
    for (const auto& [name, reach] : screens) {
        std::array<engine::Image, 2> pictures;
        for (const Profile profile : {Profile::Desktop, Profile::Es2}) {
            GameHarness game({.pictures = true, .profile = profile});
            reach(game);
            pictures.at(profile == Profile::Es2) = game.picture();
            EXPECT_THAT(game.takeProblems(), testing::IsEmpty()) << name;
        }
        const auto& [desktop, es2] = pictures;
        ASSERT_EQ(desktop.size.width, es2.size.width);
        ASSERT_EQ(desktop.size.height, es2.size.height);
        int largest = 0;
        std::size_t beyond = 0;
        std::size_t drawn = 0;
        for (std::size_t pixel = 0; pixel < desktop.pixels.size(); ++pixel) {
            const engine::Premultiplied& one = desktop.pixels[pixel];
            const engine::Premultiplied& other = es2.pixels[pixel];
            const int difference = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                                             std::abs(one.b - other.b), std::abs(one.a - other.a)});
            largest = std::max(largest, difference);
            beyond += difference > tolerance ? 1 : 0;
            drawn += one.a > 0 ? 1 : 0;
        }
        EXPECT_EQ(beyond, 0U) << name << ": the largest difference is " << largest;
        EXPECT_GT(drawn, desktop.pixels.size() / 2) << name << " is blank";
    }
}

} // namespace
} // namespace quorrin
