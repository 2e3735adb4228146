#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {
class Scene;
}

/// The few calls that go from a lower folder of the game to a higher one. Each is defined in the
/// folder named above it.
namespace quorrin::upcall {

// frontend/

/// A new menu, which opens on the application's `frontEndStartState`.
engine::Scene* createFrontEndScene();

// gameplay/. These act on the running scene's game layer, and do nothing when it has none.

/// The application has left the screen: a round pauses, a battle royale is given up, and an online
/// match goes on.
void interruptRound();
/// Goes on leaving the results, which waited for the daily streak.
void attemptSceneChange();
/// Goes on filling the kill-reward bar, which waited for a prize's popup.
void continueRewardBar();
/// Restarts the round with its score carried over.
void grantExtraLife();
/// The middle of the panel while the round takes taps there; none at other times.
std::optional<engine::Vec2> panelPointForKey(int panel);

// app/, for the bridge

/// Offers the two social networks for the score picture. Does nothing outside a round.
void queueSharePopup();
/// A rewarded video ended without its reward, or could not be shown. Game thread only.
void rewardedVideoFailed();

} // namespace quorrin::upcall
