/*
 * Drives a whole engine through its life: changes of scene, trips to the background, queued work,
 * sounds and seeded random numbers. Work and scene changes asked for between steps take effect in
 * a later step, so the tests compare the state before and after stepping the harness. The pacing
 * test needs no engine and hands the pacer its times directly.
 */
#include "engine/core/FramePacer.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using EngineLife = EngineTest;

// Stops the frame loop itself on the way out and starts it again on return, noting each call. The
// string belongs to the test and must outlive the application, which holds only a reference.
class StoppingApplication : public Application {
public:
    explicit StoppingApplication(std::string& record) : calls(record) {}

private:
    bool launch() override { return true; }
    void enterBackground() override {
        calls += "background ";
        Engine::get().stopFrameLoop();
    }
    void enterForeground() override {
        calls += "foreground ";
        Engine::get().startFrameLoop();
    }
    std::string& calls;
};

TEST_F(EngineLife, TheLastRequestedSceneStartsWithTheNextStep) {
    const Weak<Scene> old = &scene;
    const Weak<Scene> overruled = create<Scene>();
    auto* wanted = create<Scene>();
    harness.engine().replaceScene(overruled.get());
    harness.engine().replaceScene(wanted);
    EXPECT_EQ(harness.engine().runningScene(), old.get());

    bool oldWasGone = false;
    // Runs within the same step as the change, and finds both the old scene and the overruled one
    // already destroyed.
    harness.engine().runOnGameThread([&] { oldWasGone = !old && !overruled; });
    harness.step();
    EXPECT_EQ(harness.engine().runningScene(), wanted);
    EXPECT_TRUE(oldWasGone);
}

TEST_F(EngineLife, TheBackgroundLastsWhileAnythingCoversTheGameAndHoldsTheQueue) {
    std::string calls;
    harness.start([&] { return std::make_unique<StoppingApplication>(calls); });
    harness.engine().runOnGameThread([&] { calls += "queue "; });
    harness.engine().setCovered(Cover::Minimised, true);
    harness.goToBackground();
    // Lifts only the cover that the harness laid. The minimised one remains, so no foreground call
    // comes, and the second cover brought no second background call either.
    harness.comeToForeground();
    EXPECT_EQ(calls, "background ");

    harness.engine().setCovered(Cover::Minimised, false);
    harness.step();
    EXPECT_EQ(calls, "background foreground queue ");

    harness.stop();
    // With the engine stopped, the function is not called and the answer is false.
    EXPECT_FALSE(Engine::ifAlive([](Engine&) { FAIL(); }));
}

TEST_F(EngineLife, QueuedWorkAllRunsInOrderAndALongQueueJoinsOnlyWorkOfOneKind) {
    Engine& engine = harness.engine();
    std::string ran;
    engine.runOnGameThread(
        "score", [&] { ran += "old score "; }, WorkQueue::keepLatest);
    engine.runOnGameThread([&] { ran += "report "; });
    engine.runOnGameThread(
        "score", [&] { ran += "new score "; }, WorkQueue::keepLatest);
    harness.step();
    EXPECT_EQ(ran, "old score report new score ") << "a short queue runs everything";

    engine.stopFrameLoop();
    // Each round queues two pieces, so the queue reaches its limit after half that many rounds and
    // the remaining rounds meet a long queue.
    constexpr int calls = 3 * static_cast<int>(Engine::mostWaitingWork);
    int reports = 0;
    int scoreRuns = 0;
    int lastScore = 0;
    std::string avatars;
    for (int call = 1; call <= calls; ++call) {
        engine.runOnGameThread([&] { ++reports; });
        engine.runOnGameThread(
            "score",
            [&, call] {
                ++scoreRuns;
                lastScore = call;
            },
            WorkQueue::keepLatest);
    }
    // The first finds no work of its kind waiting and is queued even though the queue is long; the
    // second is dropped in its favour.
    for (const char* avatar : {"first ", "second "})
        engine.runOnGameThread(
            "avatar", [&, avatar] { avatars += avatar; }, WorkQueue::keepFirst);
    engine.runOnGameThread([&] { avatars += "then "; });
    engine.runOnGameThread(
        "avatar of another", [&] { avatars += "another "; }, WorkQueue::keepFirst);
    harness.step();
    // A step runs no queued work while the frame loop is stopped.
    EXPECT_EQ(reports, 0);

    engine.startFrameLoop();
    harness.step();
    EXPECT_EQ(reports, calls) << "work without a kind is never given up";
    EXPECT_EQ(lastScore, calls);
    // One score from each round before the limit. Later ones replace the last waiting score, which
    // adds no run but leaves the final round's value.
    EXPECT_EQ(scoreRuns, Engine::mostWaitingWork / 2);
    EXPECT_EQ(avatars, "first then another ");
    // Thousands of joins or a few, one warning covers the whole backlog.
    EXPECT_THAT(harness.log().takeWarnings(), ElementsAre(HasSubstr("its kind")));

    engine.runOnGameThread(
        "score", [&] { ++scoreRuns; }, WorkQueue::keepLatest);
    engine.runOnGameThread(
        "score", [&] { ++scoreRuns; }, WorkQueue::keepLatest);
    harness.step();
    // The queue has been emptied, so it is short again and two scores of one kind both run.
    EXPECT_EQ(scoreRuns, Engine::mostWaitingWork / 2 + 2);
}

TEST_F(EngineLife, AMissingSoundIsLoggedOnceAndPauseAllHoldsOnlyWhatPlays) {
    assets.write("sfx/bang.mp3", "");
    harness.engine().files().setSearchPaths({"music", "sfx"});
    AudioEngine& audio = harness.engine().audio();
    audio.preload("nothing.mp3");
    EXPECT_EQ(audio.play("nothing.mp3", false, 1), noSound);
    // Preloading and playing both miss the file, yet a single warning is logged.
    EXPECT_THAT(harness.log().takeWarnings(), ElementsAre(HasSubstr("nothing.mp3")));

    audio.play("bang.mp3", false, 1);
    audio.pauseAll();
    audio.play("bang.mp3", false, 1);
    using Sound = RecordingSoundDevice::Sound;
    // The sound started after the pause plays on: pausing leaves no lasting state behind for later
    // sounds.
    EXPECT_THAT(harness.sounds().played,
                ElementsAre(Field(&Sound::paused, true), Field(&Sound::paused, false)));
}

TEST(EngineSeed, RepeatsARun) {
    // Each call builds its own engine, so no draws carry over between runs. The braces fix the
    // order of the two draws, and the real number is asked for with its bounds reversed.
    const auto draws = [](std::uint32_t seed) {
        support::EngineHarness harness({.seed = seed});
        harness.startEmpty();
        return std::pair{randomInt(0, 1000000), randomReal(1, 0)};
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(FramePacing, CatchesUpByAtMostFiveStepsAndDropsTheRestOfAStall) {
    FramePacer pacer(0ms, 0.010);
    // The first step is due at the start time itself, the next at 10 ms.
    EXPECT_EQ(pacer.takeSteps(0ms), 1);
    EXPECT_EQ(pacer.takeSteps(4ms), 0);
    EXPECT_EQ(pacer.untilNextStep(4ms), 6ms);
    // Steps were due at 10, 20 and 30 ms, which leaves the next for 40 ms.
    EXPECT_EQ(pacer.takeSteps(31ms), 3);
    // Nearly two hundred steps are due, but five are given and the rest forgotten, so 10 ms later
    // just one is due.
    EXPECT_EQ(pacer.takeSteps(2000ms), 5);
    EXPECT_EQ(pacer.takeSteps(2010ms), 1);
}

} // namespace
} // namespace engine
