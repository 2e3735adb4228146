// What the game's placing arithmetic takes for granted of the baked figures.

#include "engine/files/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/engine/EngineHarness.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace engine;

// Loads baked figures into an engine started empty. The destructor checks the log, so a figure
// that loads with a warning fails its test even when the measurements hold.
class Figures : public testing::Test {
protected:
    Figures() {
        harness.startEmpty();
        harness.engine().files().setSearchPaths({"json", "sd"});
    }
    ~Figures() override { EXPECT_THAT(harness.log().takeWarnings(), testing::IsEmpty()); }

    // Sets the animation to play once on track 0 and does not advance it, so a caller that wants a
    // later moment has to call update() itself.
    static Skeleton& posed(const std::string& name, const std::string& animation) {
        const char* atlas = name.starts_with("stickman") ? "s1.atlas" : "s3.atlas";
        Skeleton& skeleton = *create<Skeleton>(name + ".json", atlas, 1.f);
        skeleton.setAnimation(0, animation, false);
        return skeleton;
    }

    support::EngineHarness harness;
};

TEST_F(Figures, EveryGunStartsItsShotPointingAtTheTappedPanel) {
    const std::vector<std::string> words = support::bakedSkeletonsAfter("stickman");
    // A fixed count, so that a figure missing from the bake fails here instead of quietly
    // shortening the loop.
    ASSERT_EQ(words.size(), 26u);
    const Size screen = harness.engine().visibleSize();

    for (const std::string& word : words)
        for (int panel = 0; panel < 6; ++panel) {
            const std::string letter(1, static_cast<char>('A' + panel));
            // Panel 3 is D, so a word "Magnum" plays "DMagnum", while the words ending in
            // "Pistols" play plain "D".
            Skeleton& player =
                posed("stickman" + word, word.ends_with("Pistols") ? letter : letter + word);
            const std::string hand = player.getAttachment("left flash") ? "left" : "right";
            // The barrel's direction, from breech to muzzle; value() throws if the figure lacks
            // either bone.
            const Vec2 way = player.boneWorldPosition(hand + " muzzleflash").value() -
                             player.boneWorldPosition(hand + " breech").value();

            // Where that line crosses the middle of the panels, from the centre of the screen.
            const float height = way.y / std::abs(way.x) * 0.275f * screen.width;
            EXPECT_EQ(way.x > 0, panel >= 3) << word << letter;
            // Panels 0 to 2 are the left column and 3 to 5 the right, each from top to bottom at
            // 1/3, 0 and -1/3 of the screen's height from the middle. The tolerance of 1/6 is half
            // that spacing, so the shot has to point nearer to its own panel than to a neighbour.
            EXPECT_NEAR(height / screen.height, (1 - panel % 3) / 3.f, 1 / 6.f) << word << letter;
        }
}

TEST_F(Figures, TheMenuFigureLeavesRoomForTheStore) {
    Skeleton& player = posed("stickmanPistols", "ready");
    // Measures the figure one second into its animation instead of at the start.
    player.update(1);
    const Rect box = player.getBoundingBox();
    EXPECT_LE(box.width, box.height / 2);
    EXPECT_NEAR(box.y + box.height / 2, 0, 0.03f * box.height);
}

TEST_F(Figures, NoHatOrGunChangesWhatAnEnemyMeasures) {
    for (const std::string row : {"top", "side", "bottom"})
        for (const std::string& kindAndWord : support::bakedSkeletonsAfter(row)) {
            const bool measuredFiring = row == "side" && kindAndWord.ends_with("Magnum");
            Skeleton& enemy = posed(row + kindAndWord, measuredFiring ? "fire" : "entry");
            // Taken before the slots are emptied, to be compared with the same figure in the same
            // pose without them.
            const float measured = enemy.getBoundingBox().height;
            for (const char* slot : {"head", "left gun", "left flash", "loot"})
                if (enemy.getAttachment(slot))
                    enemy.clearAttachment(slot);
            EXPECT_NEAR(measured / enemy.getBoundingBox().height, 1, 0.03) << row << kindAndWord;
        }
}

} // namespace
