/*
 * Runs actions on nodes of a live scene and checks what each node looks like after measured game
 * time. The harness moves time on, so an expectation holds for the moment that the waits before it
 * add up to. Callbacks count runs or take nodes away while their action is still running.
 */
#include "engine/actions/Actions.h"

#include "tests/engine/EngineTest.h"

namespace engine::action {
namespace {

using Actions = EngineTest;

TEST_F(Actions, EachStepStartsFromWhatTheNodeHasByThen) {
    Node& node = add();
    node.runAction(sequence(delay(1), together(moveTo(1, {100, 0}), fadeOut(0.5f)), scaleTo(0, 3)));
    harness.wait(0.5);
    node.setPosition({50, 0});
    node.setOpacity(100);
    harness.wait(0.75);
    // At 1.25 seconds the move is a quarter through, from 50 towards 100, and the fade halfway
    // down from 100.
    EXPECT_NEAR(node.getPositionX(), 62.5, 1e-3);
    EXPECT_EQ(node.getOpacity(), 50);
    EXPECT_EQ(node.getScaleX(), 1);

    harness.wait(0.75);
    EXPECT_EQ(node.getPosition(), (Vec2{100, 0}));
    EXPECT_EQ(node.getScaleXY(), (Vec2{3, 3}));
}

TEST_F(Actions, EaseOutTakesTheRootOfTime) {
    Node& node = add();
    node.runAction(easeOut(moveBy(1, {100, 0}), 2));
    harness.wait(0.25);
    // A quarter of the time to the power 1/2 is half the way.
    EXPECT_NEAR(node.getPositionX(), 50, 1e-3);
}

TEST_F(Actions, ABlinkBlinksAndLeavesVisibilityAsItFoundIt) {
    for (const bool visible : {true, false}) {
        Node& node = add();
        node.setVisible(visible);
        node.runAction(blink(2, 2));
        for (const bool expected : {false, true, false, true}) {
            harness.wait(0.25);
            EXPECT_EQ(node.isVisible(), expected);
            // Each look falls mid-phase, away from the moments when visibility flips.
            harness.wait(0.25);
        }
        EXPECT_EQ(node.isVisible(), visible);
    }
}

TEST_F(Actions, ARepeatKeepsTimeAndOneOfNoLengthDoesNotSpin) {
    int slow = 0;
    int instant = 0;
    Node& node = add();
    node.runAction(repeatForever(after(0.075f, [&] { ++slow; })));
    node.runAction(repeatForever(call([&] { ++instant; })));
    harness.wait(3);
    // At 60 steps a second 0.075 seconds is 4.5 steps, so the remainder must carry over; rounding
    // up to 5 steps would give 36.
    EXPECT_EQ(slow, 40);
    EXPECT_EQ(instant, 180);
}

TEST_F(Actions, ACallbackThatRemovesItsParentEndsTheRestOfItsSequence) {
    Node& parent = add();
    Node* child = create<Node>();
    parent.addChild(child);
    const Weak<Node> watched = child;
    bool wentOn = false;
    child->runAction(
        sequence(call([&] { parent.removeFromParent(); }), call([&] { wentOn = true; })));
    harness.step();
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(watched);
}

} // namespace
} // namespace engine::action
