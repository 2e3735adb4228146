#pragma once

#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/MissDisplay.h"
#include "game/gameplay/PlayerCharacter.h"
#include "tests/game/GameTest.h"

#include <algorithm>

namespace quorrin {

class RoundTest : public GameTest {
protected:
    using GameTest::GameTest;

    GameScene& round() { return game.round(); }
    int misses() { return round().missDisplay->missCount; }
    std::string_view playerAnimation() { return round().player->skeleton->getAnimation(0); }

    /// A round in which only the test brings enemies.
    void startQuietRound(WeaponId weapon = WeaponId::Pistols) {
        game.startRound(weapon);
        game.stopWaves();
        game.sounds().clear();
    }

    BasicEnemy& shootNewEnemy(int panel, bool thief = false) {
        BasicEnemy& enemy = game.bringEnemy(panel, thief);
        game.wait(0.25);
        game.tapPanel(panel);
        return enemy;
    }

    /// Ends the running round as if the player had got that far.
    void loseWith(int score, int kills = 0) {
        round().score = score;
        round().kills = kills;
        game.loseRound();
    }

    /// How many frames pass until `done` holds.
    int framesUntil(const std::function<bool()>& done) {
        int frames = 0;
        for (; !done(); ++frames) {
            require(frames < 3600, "something to happen within a minute");
            game.step();
        }
        return frames;
    }

    bool isAtMenu() { return !GameScene::running() && app().currentLayer(); }
};

template <class T>
std::vector<T*> childrenOf(const engine::Node& parent) {
    std::vector<T*> found;
    for (const auto& child : parent.getChildren()) {
        if (auto* wanted = dynamic_cast<T*>(child.get()))
            found.push_back(wanted);
    }
    return found;
}

/// What each costume slot shows, with a space before each and "-" for nothing.
inline std::string costumeOf(const engine::Skeleton& figure) {
    std::string worn;
    for (const char* slot : {"hat", "hair", "face", "glasses", "torso front", "torso back",
                             "left foot", "right foot"}) {
        const auto shown = figure.getAttachment(slot);
        worn += ' ' + std::string(shown ? shown->name : "-");
    }
    return worn;
}

} // namespace quorrin
