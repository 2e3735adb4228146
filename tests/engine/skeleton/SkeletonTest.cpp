/*
 * Loads a small figure of three bones and two slots, plays its animations and compares bone
 * positions, boxes, colours and log lines with values worked out by hand. The fixture writes the
 * atlas and the figure to the test's assets and adds one skeleton, which the tests then move on by
 * update with a time in seconds, or by the harness in steps of a sixtieth. Most positions are
 * those of the hand bone, which sums up what happened to the arm above it.
 */
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// In the setup pose the hand lies at x = 10 + 100 = 110, and the gun, 40 wide and centred 20
// further on, spans 110 to 150. The hat slot starts without an attachment.
constexpr std::string_view figure = R"({
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 10},
            {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "gun", "bone": "hand", "attachment": "big gun"},
            {"name": "hat", "bone": "root"}],
  "skins": {
    "1": {"hat": {"cap": {"region": "hat", "width": 50, "height": 50}}},
    "default": {"gun": {"big gun": {"width": 40, "height": 20, "x": 20}},
                "hat": {"cap": {"region": "hat", "width": 10, "height": 10}}}},
  "animations": {
    "slide": {"bones": {"arm": {"translate": [[0, 0, 0], [1, 60, 0]]}}},
    "jump": {"bones": {"arm": {"translate": [[0, 0, 5, "stepped"], [1, 0, 50]]}}},
    "ease": {"bones": {"arm": {"translate": [[0, 0, 0, [1, 0, 0, 1.5]], [1, 0, 100]]}}},
    "raise": {"bones": {"arm": {"rotate": [[0, 90]], "scale": [[0, 2, 1]]}}},
    "vanish": {"slots": {"gun": {"color": [[0, "ffffffff"], [1, "ffffff00"]],
                                 "attachment": [[0, "big gun"], [0.75, null]]}}}}
})";

class Skeletons : public DrawingTest {
protected:
    Skeleton& addFigure(float scale = 1) {
        assets.write("a.atlas", figureAtlas);
        assets.write("figure.json", figure);
        return add<Skeleton>("figure.json", "a.atlas", scale);
    }

    Vec2 hand() { return skeleton.boneWorldPosition("hand").value(); }

    // Initialised after the base class, whose assets addFigure writes to.
    Skeleton& skeleton = addFigure();
};

TEST_F(Skeletons, IsMeasuredByWholeAttachmentsAndDrawnTrimmed) {
    EXPECT_EQ(skeleton.getContentSize(), Size{});
    EXPECT_THAT(skeleton.getBoundingBox(), IsBox(110, -10, 40, 20));
    EXPECT_THAT(draw().at(0).box, IsBox(130, 0, 20, 10));
    EXPECT_THAT(draw().at(0).textureCorner, IsAt(0, 4.f / 64));

    skeleton.setPosition({500, 300});
    skeleton.setScaleXY({-2, 2});
    // The negative scale mirrors the box: its edges 110 and 150 land at 500 - 220 = 280 and 500 -
    // 300 = 200, so the left edge comes from the right one.
    EXPECT_THAT(skeleton.getBoundingBox(), IsBox(200, 280, 80, 40));
    EXPECT_THAT(hand(), IsAt(280, 300));
}

TEST_F(Skeletons, LoadScaleAppliesToBonesAttachmentsAndKeys) {
    Skeleton& half = addFigure(0.5f);
    half.setAnimation(0, "slide", false);
    half.update(1);
    // Halved, the arm is at 5 + 30 after the slide and the hand at 85. The gun's centre is 10
    // further on and its width 20, so its box starts at 85 too.
    EXPECT_THAT(half.getBoundingBox(), IsBox(85, -5, 20, 10));
    EXPECT_EQ(half.getAttachment("gun")->size, (Size{20, 10}));
    EXPECT_EQ(loadSkeletonData("figure.json", "a.atlas", 0.5f),
              loadSkeletonData("figure.json", "a.atlas", 0.5f));
}

TEST_F(Skeletons, FollowsItsCurves) {
    // Slide at 0.25 s has moved the arm by 15, giving 125. At 7.25 s it rests on its last key
    // unless it loops, when it is back at 0.25 s. Raise turns the hand's doubled distance of 200
    // upwards from the arm at x = 10.
    const struct {
        const char* animation;
        bool loop;
        float time;
        Vec2 hand;
    } cases[]{
        {"raise", false, 0, {10, 200}},
        {"slide", false, 0.25f, {125, 0}},
        {"slide", false, 7.25f, {170, 0}},
        {"slide", true, 7.25f, {125, 0}},
        {"jump", false, 0.99f, {110, 5}},
        {"jump", false, 1, {110, 50}},
        // The curve's points at the parameters 0.25 and 0.9; the second overshoots.
        {"ease", false, 0.4375f, {110, 22.656f}},
        {"ease", false, 0.756f, {110, 109.35f}},
    };
    for (const auto& expected : cases) {
        // Without this the turn and scale left by raise would carry over into slide, which keys
        // neither.
        skeleton.setToSetupPose();
        skeleton.setAnimation(0, expected.animation, expected.loop);
        skeleton.update(expected.time);
        EXPECT_THAT(hand(), IsAt(expected.hand.x, expected.hand.y)) << expected.animation;
    }
}

TEST_F(Skeletons, AdvancesItselfUnlessPaused) {
    skeleton.setAnimation(0, "slide", false);
    skeleton.setTimeScale(2);
    harness.step(10);
    skeleton.pause();
    harness.step(10);
    // Ten steps at double speed are a third of a second, so the arm has moved 60 / 3 = 20; the ten
    // paused steps add nothing.
    EXPECT_THAT(hand(), IsAt(130, 0));
}

TEST_F(Skeletons, AnAnimationChangesOnlyWhatItKeys) {
    skeleton.setVisible(false); // Never drawn, and so never posed on the way.
    skeleton.setAttachment("hat", "cap");
    skeleton.setAnimation(0, "slide", false);
    harness.wait(0.5);
    skeleton.setAnimation(0, "raise", false);
    // Raise keys no translation, so the arm stays where slide had brought it after half a second,
    // at 10 + 30, although that pose was never drawn.
    EXPECT_THAT(hand(), IsAt(40, 200));
    EXPECT_EQ(skeleton.getAttachment("hat")->name, "cap");

    skeleton.setToSetupPose();
    // Raise has already ended, and this step must not bring its pose back.
    harness.step();
    EXPECT_THAT(hand(), IsAt(110, 0));
    EXPECT_FALSE(skeleton.getAttachment("hat"));
}

TEST_F(Skeletons, HigherTracksWinAndClearingKeepsThePose) {
    // The higher track is set first, so it is the number and not the order of the calls that
    // decides. Both animations key the arm's translation, and jump's (0, 50) replaces slide's (30,
    // 0) outright.
    skeleton.setAnimation(1, "jump", false);
    skeleton.setAnimation(0, "slide", true);
    skeleton.update(1.5f);
    skeleton.clearTracks();
    skeleton.update(1);
    EXPECT_THAT(hand(), IsAt(110, 50));
    EXPECT_EQ(skeleton.getAnimation(1), "");
}

TEST_F(Skeletons, QueuedAnimationsStartOnTheirStep) {
    // A delay above zero counts from the call that queues: half a second is 30 steps even 80 steps
    // in. A delay of zero waits for the end of the current pass of 60 steps: 60 - 20 = 40, or 120
    // - 80 = 40 in the second loop.
    const struct {
        bool loop;
        int stepsBefore;
        float delay;
        int stepsUntilStart;
    } cases[]{{false, 0, 0.5f, 30}, {false, 20, 0, 40}, {true, 80, 0, 40}, {false, 80, 0.5f, 30}};
    for (const auto& expected : cases) {
        skeleton.setAnimation(0, "slide", expected.loop);
        harness.step(expected.stepsBefore);
        skeleton.queueAnimation(0, "jump", false, expected.delay);
        harness.step(expected.stepsUntilStart - 1);
        EXPECT_EQ(skeleton.getAnimation(0), "slide");
        harness.step();
        EXPECT_EQ(skeleton.getAnimation(0), "jump");
    }
}

TEST_F(Skeletons, AQueueRunsInOrderAndIsDroppedByANewAnimation) {
    skeleton.queueAnimation(0, "slide", false);
    skeleton.queueAnimation(0, "vanish", false);
    skeleton.queueAnimation(0, "raise", false);
    // One long update passes through the whole queue: slide ends at 1 s and vanish at 2 s, where
    // raise starts. What the first two did must still show, the arm moved by 60 and the gun gone.
    skeleton.update(2);
    EXPECT_THAT(hand(), IsAt(70, 200));
    EXPECT_FALSE(skeleton.getAttachment("gun"));

    skeleton.setAnimation(0, "slide", false);
    skeleton.queueAnimation(0, "vanish", false);
    skeleton.setAnimation(0, "jump", false);
    skeleton.update(5);
    EXPECT_EQ(skeleton.getAnimation(0), "jump");
}

TEST_F(Skeletons, ASkinReplacesWhatItHas) {
    skeleton.setAttachment("hat", "cap");
    skeleton.setSkin("1");
    // The skin swaps the hat's cap for one of 50 by 50 around the root, but has no gun, so the old
    // one stays and stretches the box to 150.
    EXPECT_THAT(skeleton.getBoundingBox(), IsBox(-25, -25, 175, 50));
    skeleton.clearAttachment("gun");
    EXPECT_THAT(skeleton.getBoundingBox(), IsBox(-25, -25, 50, 50));
}

TEST_F(Skeletons, NodeColourMultipliesTheSlots) {
    skeleton.setAnimation(0, "vanish", false);
    skeleton.update(0.5f);
    skeleton.setSlotColor("gun", {255, 255, 0});
    skeleton.setColor({0, 255, 255});
    skeleton.setOpacity(102);
    // Halfway through vanish the slot's alpha is a half, and setSlotColor leaves it alone. With
    // the node's 102 / 255 = 0.4 that makes 0.2, or 51; only green survives both colours.
    EXPECT_EQ(draw().at(0).color, (Premultiplied{0, 51, 0, 51}));
}

TEST_F(Skeletons, UnknownNamesAreLoggedOnceAndSkipped) {
    skeleton.setAnimation(0, "slide", true);
    for (int time = 0; time < 2; ++time) {
        skeleton.setAnimation(0, "dance", false);
        skeleton.setSkin("fur");
        skeleton.clearAttachment("pocket");
        skeleton.setAttachment("gun", "spoon");
        EXPECT_FALSE(skeleton.boneWorldPosition("tail"));
    }
    EXPECT_THAT(warnings(),
                testing::ElementsAre(HasSubstr("dance"), HasSubstr("fur"), HasSubstr("pocket"),
                                     HasSubstr("spoon"), HasSubstr("tail")));
    EXPECT_EQ(skeleton.getAnimation(0), "slide");
    EXPECT_EQ(skeleton.getAttachment("gun")->name, "big gun");
}

TEST_F(Skeletons, ADamagedCompactFileIsLoggedOnceByNameAndGivesAnEmptyFigure) {
    using namespace std::string_literals;
    const std::string signature = "skel\x01"s;
    const std::string zero = "\0\0\0\0"s;
    // The s suffix keeps the zero bytes, at which a plain literal would end. Five counts of zero
    // make the smallest file that loads.
    const std::string empty = signature + zero + zero + zero + zero + zero;
    const std::pair<std::string, std::string> cases[]{
        {"{}", "this is not a compact skeleton"},
        {signature + "\x01\0"s, "the file ends early"},
        {signature + "\xff\xff\xff\x7f"s, "a count runs past the end of the file"},
        // One text, "root", then a bone named by it whose parent would be the sixth bone.
        {signature + "\x01\0\0\0\x04\0\0\0root\x01\0\0\0"s + zero + "\x05\0\0\0"s,
         "a bone is out of range"},
        {empty + "!", "the file goes on after its end"},
    };
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const auto& [bytes, reason] = cases[number];
        // A fresh name for each case, since a damaged file is logged once however often it is
        // loaded.
        const std::string name = "broken" + std::to_string(number);
        assets.write(name + ".skel", bytes);
        EXPECT_EQ(loadSkeletonData(name + ".json", "a.atlas", 1), nullptr) << reason;
        EXPECT_EQ(add<Skeleton>(name + ".json", "a.atlas", 1).getBoundingBox(), Rect{});
        EXPECT_THAT(warnings(), testing::ElementsAre(name + ".json: " + name + ".skel: " + reason));
    }
    assets.write("empty.skel", empty);
    // Shows that the cases above fail by their damage and not for being empty.
    EXPECT_NE(loadSkeletonData("empty.json", "a.atlas", 1), nullptr);
}

} // namespace
} // namespace engine
