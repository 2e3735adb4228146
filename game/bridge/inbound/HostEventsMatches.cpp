/*
 * Carries the events of online rooms and matches from the host to the scene that plays them. Each
 * event becomes work under a key, and the key decides which waiting reports are merged or
 * replaced: one key for a new match, one for each kind of room event, and one for each player's
 * avatar or score. The connection events alone go to the battle royale scene and carry no key.
 * Scenes are looked up when the work runs, so reports without a matching scene have no effect.
 */
#include "game/bridge/inbound/HostEvents.h"

#include "engine/core/Log.h"
#include "game/app/Tags.h"
#include "game/bridge/inbound/HandOff.h"
#include "game/matches/BRScene.h"
#include "game/matches/MultiScene.h"

#include <algorithm>

namespace quorrin::host_events {
namespace {

void startOnlineMatch() {
    engine::Engine::get().replaceScene(MultiScene::createScene());
}

/// For the room's events, which say that something has happened: once it has, saying so again
/// changes nothing.
template <class Work>
void handOffToOnlineMatch(const std::string& key, Work work) {
    // The battle royale hand-offs use the same tag, so the layer type has to be named as well.
    handOffLatestTo<MultiScene>(key, Tag::gameSceneTag, std::move(work));
}

/// An opponent's report. Of two, the higher score is the best so far, and a fall is final.
struct ScoreReport {
    int score;
    bool alive;
    std::string playerId;

    void operator()() const {
        // The match is looked up at delivery, as it may have ended while the report waited.
        if (auto* match = runningLayer<MultiScene>(Tag::gameSceneTag))
            match->receivedOpponentScore(score, alive, playerId);
    }

    // Merges into the waiting report. If 300 and alive waits and 250 and not alive follows, 300
    // and not alive is delivered. The player's id needs no merging, as it is part of the key.
    static void join(Work& waiting, Work&& later) {
        // The targets are used untested, so work under a score key must be a ScoreReport.
        auto& kept = *waiting.target<ScoreReport>();
        const auto& news = *later.target<ScoreReport>();
        kept.score = std::max(kept.score, news.score);
        kept.alive = kept.alive && news.alive;
    }
};

} // namespace

void hasConnection() {
    handOffTo<BRScene>(Tag::gameSceneTag, [](BRScene& match) { match.hasConnection(); });
}

void doesNotHaveConnection() {
    handOffTo<BRScene>(Tag::gameSceneTag, [](BRScene& match) { match.doesNotHaveConnection(); });
}

// Of several new matches, the last is the one that is played.

void beginMultiScene() {
    // Shares its key with the invite below, so that either one replaces the other while it waits.
    handOff("new match", startOnlineMatch, WorkQueue::keepLatest);
}

void multiplayerInviteHandling() {
    handOff(
        "new match",
        [] {
            engine::log("multiplayer invite handling entered");
            startOnlineMatch();
        },
        WorkQueue::keepLatest);
}

void multiCancelled() {
    handOffToOnlineMatch("room cancelled", [](MultiScene& match) {
        match.scheduleOnce(&MultiScene::matchmakingCancelled, settleDelay);
    });
}

void multiConnected() {
    handOffToOnlineMatch("room connected", [](MultiScene& match) { match.roomConnected(); });
}

// Only the first avatar of a player is shown.
void passAvatar(const MatchAvatar& avatar, std::string displayName, std::string playerId) {
    // Built before the id is moved into the work below.
    const std::string key = "avatar of " + playerId;
    handOff(
        key,
        forLayer<MultiScene>(
            Tag::gameSceneTag,
            [avatar, name = std::move(displayName), id = std::move(playerId)](MultiScene& match) {
                // Fields are matched by name because the outfit lists them in another order than
                // the avatar does.
                const EquippedItems outfit{.shoes = avatar.shoes,
                                           .glasses = avatar.glasses,
                                           .face = avatar.face,
                                           .hair = avatar.hair,
                                           .hat = avatar.hat,
                                           .torso = avatar.torso,
                                           .weapon = static_cast<WeaponId>(avatar.weapon)};
                match.receivedOpponentAvatar(outfit, name, id, avatar.wins);
            }),
        WorkQueue::keepFirst);
}

void beginMultiplayer() {
    handOffToOnlineMatch("room full", [](MultiScene& match) { match.beginMatchCountdown(0); });
}

void passScore(int score, bool alive, std::string playerId) {
    // Must come before the move of the id. Each player has a separate key, so scores of two
    // opponents are never merged.
    const std::string key = "score of " + playerId;
    handOff(key, ScoreReport{score, alive, std::move(playerId)}, ScoreReport::join);
}

} // namespace quorrin::host_events
