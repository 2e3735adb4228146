#include "game/bridge/inbound/HostEvents.h"

#include "engine/core/Log.h"
#include "game/app/GameApp.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/inbound/HandOff.h"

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

void quit() {
    handOff([] {
        engine::log("Quitting");
        Engine::get().end();
    });
}

void pauseBGM() {
    handOff([] { Engine::get().simpleMusic().pauseBackgroundMusic(); });
}

void resumeBGM() {
    handOff([] { Engine::get().simpleMusic().resumeBackgroundMusic(); });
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

void compareInternetTime(std::int64_t seconds) {
    handOff([seconds] { GameApp::get().compareInternetTime(seconds); });
}

void saveInternetTime(std::int64_t seconds) {
    Engine::ifAlive([text = std::to_string(seconds)](Engine& engine) {
        engine.store().setString(SaveKey::streakInternetTime, text);
        engine.store().flush();
        engine::log("saved internet time %s", text.c_str());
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
    handOff([] { GameApp::get().watchedExtraLifeRV(); });
}

void didDismissAd() {
    resumeEngine();
}

} // namespace quorrin::host_events
