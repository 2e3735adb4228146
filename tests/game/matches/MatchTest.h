#pragma once

#include "game/app/Tags.h"
#include "game/gameplay/GameScene.h"
#include "tests/game/GameTest.h"

namespace quorrin {

/// A player who is past the first round, and so past its popup.
class MatchTest : public GameTest {
protected:
    MatchTest() : GameTest({.save = {{SaveKey::singlePlayerRounds, 1}}}) {}

    bool isInMenu() { return app().currentLayer()->hasTag(Tag::frontEndSceneTag); }
    /// The menu's page or the kind of round, as last reported.
    std::string screen() { return game.host.calls("setScreenName").back(); }
    int saved(std::string_view key) { return game.store().getInt(key); }

    /// Taps a button of the results, and waits for what it does.
    void leaveResultsBy(RoundTag button) {
        game.waitForResults();
        game.tapButton(button);
        game.wait(0.3);
        settleStreak();
    }
    /// The day's first way out of a results panel leads through the daily streak.
    void settleStreak() {
        if (!app().openPanel)
            return;
        game.dismissStreakPanel();
        game.step(2);
    }
};

} // namespace quorrin
