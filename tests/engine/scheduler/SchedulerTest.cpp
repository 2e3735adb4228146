/*
 * Checks when a node's updates, timers and actions run, counted in steps of a sixtieth of a
 * second. Ticker nodes write a letter into a string when they are updated or beaten, so one
 * comparison shows both how often and in which order things ran. Time moves only when a test
 * steps, waits or presses a key through the harness, which makes the counts exact.
 */
#include "engine/actions/Actions.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using Timers = EngineTest;

class Ticker : public Node {
public:
    void update(float) override { calls += 'u'; }
    void beat(float) {
        calls += 'b';
        onBeat();
    }
    void restartBeat(float) {
        unschedule(&Ticker::beat);
        schedule(&Ticker::beat, 0.5f);
    }

    std::string calls;
    // Runs after the letter is written, so a test can change timers from inside a timer's own
    // call.
    std::function<void()> onBeat = [] {};
};

TEST_F(Timers, FireOnTheFirstStepAtOrAfterTheirTime) {
    // A delay is rounded up to whole steps: 0.02 s is 1.2 steps and fires on the second. Zero and
    // negative delays still wait for the next step.
    for (const auto& [delay, step] : std::initializer_list<std::pair<float, int>>{{-1.f, 1},
                                                                                  {0.f, 1},
                                                                                  {0.02f, 2},
                                                                                  {0.1f, 6},
                                                                                  {0.5f, 30},
                                                                                  {1.1666666f, 70},
                                                                                  {5.f, 300}}) {
        Ticker& node = add<Ticker>();
        node.scheduleOnce(&Ticker::beat, delay);
        harness.step(step - 1);
        EXPECT_EQ(node.calls, "") << delay;
        harness.step();
        EXPECT_EQ(node.calls, "b") << delay;
        // As many steps again would show a second beat if the timer repeated.
        harness.step(step);
        EXPECT_EQ(node.calls, "b") << delay;
    }
}

TEST_F(Timers, ARepeatingOneKeepsItsRemainderAndItsPhaseWhenScheduledAgain) {
    Ticker& node = add<Ticker>();
    // The 46 seconds hold 100 periods of 0.46 s, or 27.6 steps each. A timer that dropped its
    // remainder would beat every 28 steps and reach only 98.
    node.schedule(&Ticker::beat, 0.46f);
    harness.wait(23);
    node.schedule(&Ticker::beat, 0.46f);
    harness.wait(23);
    EXPECT_EQ(node.calls.size(), 100U);
}

TEST_F(Timers, ABeatRestartedEverySecondStillBeatsTwiceASecond) {
    Ticker& node = add<Ticker>();
    node.schedule(&Ticker::restartBeat, 1);
    // From here on a beat and its restart fall due together at whole seconds, and that beat may be
    // neither lost nor doubled.
    node.restartBeat(0);
    harness.wait(10);
    EXPECT_EQ(node.calls.size(), 20U);
}

TEST_F(Timers, OfTwoDueTogetherTheFirstCanStopTheSecond) {
    Ticker& first = add<Ticker>();
    Ticker& second = add<Ticker>();
    first.onBeat = [&] { second.unscheduleAll(); };
    first.scheduleOnce(&Ticker::beat, 1);
    second.scheduleOnce(&Ticker::beat, 1);
    harness.wait(2);
    EXPECT_EQ(first.calls + second.calls, "b");
}

TEST_F(Timers, AOneShotCanScheduleItselfAgain) {
    Ticker& node = add<Ticker>();
    node.onBeat = [&] { node.scheduleOnce(&Ticker::beat, 0); };
    // Called by hand, this schedules the first beat without writing a letter. A delay of 0 set
    // during a beat waits for the next step, hence one beat a step.
    node.onBeat();
    harness.step(3);
    EXPECT_EQ(node.calls, "bbb");
}

TEST_F(Timers, AStepRunsInputActionsUpdatesTimersAndTheQueueInThatOrder) {
    Ticker& node = add<Ticker>();
    harness.engine().runOnGameThread([&] { node.calls += 'q'; });
    node.schedule(&Ticker::beat);
    node.scheduleUpdate();
    node.scheduleUpdate();
    node.runAction(action::call([&] { node.calls += 'a'; }));
    node.addKeyListener([&](Key) { node.calls += 'i'; });

    harness.engine().pause();
    harness.pressKey(Key::Menu);
    // The queued call waits through the pause as well; its letter comes only after the resume.
    EXPECT_EQ(std::exchange(node.calls, ""), "i");

    harness.engine().resume();
    harness.pressKey(Key::Menu);
    EXPECT_EQ(node.calls, "iaubq");
}

TEST_F(Timers, WaitForTheSceneAndForAPauseButNotForAPausedParentAndEndOnRemoval) {
    const Ref<Ticker> node = retain(create<Ticker>());
    node->scheduleUpdate();
    harness.step();
    EXPECT_EQ(node->calls, "");

    Node& parent = add();
    parent.addChild(node.get());
    parent.pause();
    parent.setVisible(false);
    harness.step();
    EXPECT_EQ(node->calls, "u");

    node->pause();
    harness.step();
    node->resume();
    harness.step();
    EXPECT_EQ(node->calls, "uu");

    parent.removeFromParent();
    // Back in the scene the node stays still, because the removal ended its updates for good.
    scene.addChild(&parent);
    harness.step();
    EXPECT_EQ(node->calls, "uu");
}

} // namespace
} // namespace engine
