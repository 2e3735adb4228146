#include "game/bridge/inbound/HostEvents.h"

#include "engine/core/Log.h"
#include "game/app/Tags.h"
#include "game/bridge/inbound/HandOff.h"
#include "game/matches/BRScene.h"
#include "game/matches/MultiScene.h"

namespace quorrin::host_events {
namespace {

void startOnlineMatch() {
    engine::Engine::get().replaceScene(MultiScene::createScene());
}

template <class Work>
void handOffToOnlineMatch(Work work) {
    handOffTo<MultiScene>(Tag::gameSceneTag, std::move(work));
}

/// For a report of which only the latest matters.
template <class Work>
void handOffLatestToOnlineMatch(const std::string& key, Work work) {
    handOffLatest(key, forLayer<MultiScene>(Tag::gameSceneTag, std::move(work)));
}

} // namespace

void hasConnection() {
    handOffTo<BRScene>(Tag::gameSceneTag, [](BRScene& match) { match.hasConnection(); });
}

void doesNotHaveConnection() {
    handOffTo<BRScene>(Tag::gameSceneTag, [](BRScene& match) { match.doesNotHaveConnection(); });
}

void beginMultiScene() {
    handOff(startOnlineMatch);
}

void multiplayerInviteHandling() {
    handOff([] {
        engine::log("multiplayer invite handling entered");
        startOnlineMatch();
    });
}

void multiCancelled() {
    handOffToOnlineMatch([](MultiScene& match) {
        match.scheduleOnce(&MultiScene::matchmakingCancelled, settleDelay);
    });
}

void multiConnected() {
    handOffToOnlineMatch([](MultiScene& match) { match.roomConnected(); });
}

void passAvatar(const MatchAvatar& avatar, std::string displayName, std::string playerId) {
    const std::string key = "avatar of " + playerId;
    handOffLatestToOnlineMatch(
        key, [avatar, name = std::move(displayName), id = std::move(playerId)](MultiScene& match) {
            const EquippedItems outfit{.shoes = avatar.shoes,
                                       .glasses = avatar.glasses,
                                       .face = avatar.face,
                                       .hair = avatar.hair,
                                       .hat = avatar.hat,
                                       .torso = avatar.torso,
                                       .weapon = static_cast<WeaponId>(avatar.weapon)};
            match.receivedOpponentAvatar(outfit, name, id, avatar.wins);
        });
}

void beginMultiplayer() {
    handOffToOnlineMatch([](MultiScene& match) { match.beginMatchCountdown(0); });
}

void passScore(int score, bool alive, std::string playerId) {
    // A fall is never taken back by a later score.
    const std::string key = (alive ? "score of " : "fall of ") + playerId;
    handOffLatestToOnlineMatch(key, [score, alive, id = std::move(playerId)](MultiScene& match) {
        match.receivedOpponentScore(score, alive, id);
    });
}

} // namespace quorrin::host_events
