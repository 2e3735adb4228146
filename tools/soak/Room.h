#pragma once

#include "tools/soak/Errands.h"

namespace soak {

/// The host's side of an online match. It cancels a room or fills it, and in the end reports every
/// opponent dead. What is under way when the player leaves may still arrive in the next match.
class Room {
public:
    Room(const Stage& shared, Errands& hostErrands);

private:
    enum class Phase { Closed, Cancelling, Connecting, Ready };

    void open();
    /// An answer that comes before the match's scene is running is dropped, so it is repeated.
    void repeatAnswer(int match);
    void gatherOpponents();
    void playOpponent(int match, int opponent, int score, int reportsLeft);

    Stage stage;
    Errands& errands;
    Phase phase = Phase::Closed;
    int currentMatch = 0;
};

} // namespace soak
