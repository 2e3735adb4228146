#include "game/bridge/inbound/HostEvents.h"

#include "engine/core/Log.h"
#include "game/app/GameApp.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/inbound/HandOff.h"

#include <algorithm>

namespace quorrin::host_events {
namespace {

using engine::Engine;

void resumeEngine() {
    Engine::ifAlive([](Engine& engine) { engine.resume(); });
}

/// `secondsLeft` answers zero or less for a reward that needs no reminder.
template <class Query>
std::int64_t reminderDelay(Query secondsLeft) {
    std::int64_t seconds = 0;
    Engine::ifAlive([&](Engine& engine) {
        if (engine.hasLaunched() && engine.store().getBool(SaveKey::alerts))
            seconds = secondsLeft(GameApp::get());
    });
    return seconds > 0 ? seconds : noReminder;
}

} // namespace

// Neither the background nor the work that waits may hold the player's wish to leave, and ending
// is safe from any thread.
void quit() {
    Engine::ifAlive([](Engine& engine) {
        engine::log("Quitting");
        engine.end();
    });
}

void pauseBGM() {
    handOff(
        "background music", [] { Engine::get().simpleMusic().pauseBackgroundMusic(); },
        WorkQueue::keepLatest);
}

void resumeBGM() {
    handOff(
        "background music", [] { Engine::get().simpleMusic().resumeBackgroundMusic(); },
        WorkQueue::keepLatest);
}

void passEventInt(int event) {
    if (event < 0) {
        engine::log("couldn't get value");
        return;
    }
    Engine::ifAlive([event](Engine& engine) {
        engine.store().setInt(SaveKey::specialEvent, event);
        engine.store().flush();
    });
}

namespace {

/// The clock only moves on, so of two answers the later time makes the earlier moot.
struct InternetTimeAnswer {
    std::int64_t seconds;
    void operator()() const { GameApp::get().compareInternetTime(seconds); }

    static void join(Work& waiting, Work&& later) {
        std::int64_t& kept = waiting.target<InternetTimeAnswer>()->seconds;
        kept = std::max(kept, later.target<InternetTimeAnswer>()->seconds);
    }
};

} // namespace

void compareInternetTime(std::int64_t seconds) {
    handOff("internet time", InternetTimeAnswer{seconds}, InternetTimeAnswer::join);
}

void saveInternetTime(std::int64_t seconds) {
    Engine::ifAlive([text = std::to_string(seconds)](Engine& engine) {
        engine.store().setString(SaveKey::streakInternetTime, text);
        engine.store().flush();
        // A host may answer many times over for one request.
        static engine::RepeatedLines saved(engine::LogLevel::Debug, std::chrono::minutes(1));
        saved.write({}, "saved internet time %s", text.c_str());
    });
}

std::int64_t checkNotifsFreeGift() {
    return reminderDelay(
        [](GameApp& app) { return app.hasFreeGift() ? 0 : app.freeGiftSecondsLeft.load(); });
}

std::int64_t checkNotifsDailyStreak() {
    return reminderDelay(
        [](GameApp& app) { return app.hasDailyStreak() ? 0 : app.streakSecondsLeft.load(); });
}

void RVfailed() {
    CrossPlat::videoFailed();
}

void watchedVideoExtraLife() {
    resumeEngine();
    handOffEach("extra life video", [] { GameApp::get().watchedExtraLifeRV(); });
}

void didDismissAd() {
    resumeEngine();
}

} // namespace quorrin::host_events
