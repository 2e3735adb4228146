/*
 * Answers the game's match calls with host events that arrive late and out of order. Opening a
 * match schedules an answer that repeats until the game reports itself ready or the match number
 * changes; being ready brings avatars, scores and the start. The reactions capture `this`, so the
 * Room must stay where it is while the host can call them.
 */
#include "tools/soak/Room.h"

#include "game/bridge/inbound/HostEvents.h"
#include "tools/soak/EntryPoints.h"

namespace soak {

namespace events = quorrin::host_events;

Room::Room(const Stage& shared, Errands& hostErrands) : stage(shared), errands(hostErrands) {
    auto& reactions = stage.game.host.reactions;
    reactions["hostMatch"] = [this] { open(); };
    reactions["sendMatchReady"] = [this] {
        if (phase == Phase::Connecting)
            gatherOpponents();
    };
    reactions["disconnectMatch"] = [this] {
        phase = Phase::Closed;
        // The new number makes a pending repeatAnswer give up, and stops playOpponent from
        // scheduling further scores.
        ++currentMatch;
    };
}

void Room::open() {
    // The phase is set before the errand is added, because `add` may run it on the spot.
    phase = stage.dice.chance(0.15) ? Phase::Cancelling : Phase::Connecting;
    errands.add(3, "the room answers", [this, match = ++currentMatch] { repeatAnswer(match); });
}

void Room::repeatAnswer(int match) {
    if (match != currentMatch || phase == Phase::Ready)
        return;
    if (phase == Phase::Cancelling)
        events::multiCancelled();
    else
        events::multiConnected();
    errands.addAfter(0.5, 0.5, "the room answers again", [this, match] { repeatAnswer(match); });
}

void Room::gatherOpponents() {
    constexpr double arrivalSeconds = 2;
    Dice& dice = stage.dice;
    phase = Phase::Ready;

    for (int opponent = dice.oneOf({0, 1, 1, 2, 2, 3, 3, 4}); opponent > 0; --opponent) {
        const std::string name = dice.chance(0.5) ? "Rival" : dice.hostileText();
        errands.add(arrivalSeconds, "an avatar", [avatar = drawAvatar(dice), name, opponent] {
            events::passAvatar(avatar, name, opponentId(opponent));
        });
        playOpponent(currentMatch, opponent, 0, dice.between(1, 8));
    }
    errands.addAfter(dice.chance(0.8) ? arrivalSeconds : 0, 1, "beginMultiplayer",
                     events::beginMultiplayer);
}

void Room::playOpponent(int match, int opponent, int score, int reportsLeft) {
    errands.addAfter(2, 8, "a score", [=, this] {
        events::passScore(score, reportsLeft > 0, opponentId(opponent));
        // With 2 reports left, three scores go out, and the last has the flag false. A score
        // already scheduled is still delivered after the match has changed, but nothing follows
        // it.
        if (match == currentMatch && reportsLeft > 0)
            playOpponent(match, opponent, score + stage.dice.between(0, 60), reportsLeft - 1);
    });
}

} // namespace soak
