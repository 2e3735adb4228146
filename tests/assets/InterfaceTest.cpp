// What the game's placing arithmetic takes for granted of the interface's pictures and fonts.

#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/text/Label.h"
#include "tests/support/engine/EngineHarness.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

/// Runs once for each resolution's folder.
class Interface : public testing::TestWithParam<const char*> {
protected:
    // The folder under test comes last in the search path, after the shared ones, and the sheet is
    // added once the path is set because it is looked up there.
    Interface() {
        harness.startEmpty();
        harness.engine().files().setSearchPaths({"json", "common", GetParam()});
        harness.engine().assets().addSpriteSheet("s2.plist");
    }
    ~Interface() override { EXPECT_THAT(harness.log().takeWarnings(), testing::IsEmpty()); }

    static Size sizeOf(std::string_view picture) {
        return create<Sprite>(picture)->getContentSize();
    }

    static Label& label(std::string_view font, std::string_view text) {
        return *create<Label>(loadBitmapFont(font), text);
    }

    support::EngineHarness harness;
};

// The folder's name becomes the end of the test's name, so a failure tells at which resolution it
// happened.
INSTANTIATE_TEST_SUITE_P(, Interface, testing::Values("ipadhd", "sixplus", "hd", "sd"),
                         [](const auto& folder) { return std::string(folder.param); });

TEST_P(Interface, EveryButtonIsAsWideAsItsShadowBeforeAndAfterAShot) {
    const std::vector<std::string> names = support::bakedButtons();
    // Without this, an empty list would let the test pass with nothing checked.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const SkeletonDataPtr data = loadSkeletonData(name + ".json", "s3.atlas", 1);
        ASSERT_TRUE(data) << name;
        // Each animation but "shot" is taken as a state of rest that a shot can interrupt.
        for (const Animation& idle : data->animations) {
            if (idle.name == "shot")
                continue;
            SCOPED_TRACE(name + ' ' + idle.name);
            // A new button for each animation, since the slots cleared below would otherwise stay
            // empty for the next.
            Skeleton& button = *create<Skeleton>(data);
            const Rect atRest = button.getBoundingBox();
            // Nothing may reach out beyond the shadow, so the shadow's width can stand for the
            // button's.
            EXPECT_FLOAT_EQ(atRest.width, button.getAttachment("shadow").value().size.width);
            EXPECT_NEAR(atRest.height / atRest.width, 1, 0.05);
            EXPECT_NEAR(atRest.centre().x, 0, 0.01);

            for (const char* slot : {"icon", "text", "text2"})
                button.clearAttachment(slot);
            // The shot plays on track 1, over whatever track 0 holds. After 0.05 seconds the
            // button must have shrunk: one 200 wide at rest has to measure less than 180.
            button.setAnimation(1, "shot", false);
            button.update(0.05f);
            EXPECT_LT(button.getBoundingBox().width, 0.9f * atRest.width);
            // Dropping the shot and setting the idle animation again has to bring back the full
            // width, but not the icon that was cleared.
            button.clearTracks();
            button.setAnimation(0, idle.name, true);
            EXPECT_NEAR(button.getBoundingBox().width, atRest.width, 0.1);
            EXPECT_FALSE(button.getAttachment("icon"));
        }
    }
}

TEST_P(Interface, TheMovingLogoTakesThePlaceOfTheStillOne) {
    Skeleton& logo = *create<Skeleton>("logo.json", "s1.atlas", 1.f);
    logo.setAnimation(0, "animation", true);
    const Rect box = logo.getBoundingBox();
    const Size still = sizeOf("logo.png");
    EXPECT_NEAR(box.width / box.height, still.width / still.height, 0.01);
    EXPECT_NEAR(box.centre().x, 0, 1);
}

TEST_P(Interface, PicturesThatStandInForEachOtherShareACanvas) {
    const std::vector<std::vector<const char*>> families{
        {"panel/corner.png", "panel/cornerWithBacking.png", "panel/straight.png",
         "panel/straightWithBacking.png", "panel/backing.png"},
        {"iconBorder.png", "iconBacking.png", "itemEquipped.png", "itemSelected.png"},
        {"face/ICONFACEfangs.png", "IAP/ICONIAPfacebook.png", "IAP/ICONIAPtwitter.png",
         "freeGiftIcon.png", "bonusRoundIcon.png"},
        {"miss.png", "missHousing.png", "missHousingHalloween.png"},
        {"pauseButton.png", "pauseButtonHalloween.png"},
        {"DAILYtick.png", "DAILYtickEmpty.png", "DAILYstar.png", "DAILYstarEmpty.png"},
        {"GAMEOVERrewardCoins.png", "GAMEOVERrewardItem.png"},
    };
    // The first picture of a family sets the side, and the others must match it in both
    // directions, so each canvas is square as well.
    for (const auto& family : families) {
        const float side = sizeOf(family.front()).width;
        for (const char* picture : family)
            EXPECT_EQ(sizeOf(picture), (Size{side, side})) << picture;
    }
    // This pair has to agree in width alone.
    EXPECT_EQ(sizeOf("bgTileXmasGradient.png").width, sizeOf("bgTileXmas.png").width);
}

TEST_P(Interface, TheOverlayLiesOnItsOutlineAndACoinHidesTheC) {
    // Covers the 95 printable ASCII characters. The added word sets letters such as A and V side
    // by side, where kerning would show if only one of the two fonts had it.
    std::string printable;
    for (char letter = ' '; letter <= '~'; ++letter)
        printable += letter;
    const Label& outline = label("mainFont.fnt", printable + "AVATAR");
    const Label& overlay = label("mainFontOverlay.fnt", outline.getString());
    // Comparing box by box also catches a shift that builds up along the line, which a comparison
    // of the total widths could miss.
    for (int index = 0; index < outline.letterCount(); ++index)
        EXPECT_EQ(overlay.letterBox(index), outline.letterBox(index)) << index;

    // The smallest coin is 0.725 of a line tall; a letter's box is rounded out to whole pixels.
    const Label& coin = label("mainFont.fnt", "C");
    EXPECT_LE(coin.letterBox(0).height, 0.725f * coin.getContentSize().height + 1);
}

} // namespace
