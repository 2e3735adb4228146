#include "game/app/UpCalls.h"

// There is no game layer yet for these to act on.
namespace quorrin::upcall {

void interruptRound() {}
void attemptSceneChange() {}
void continueRewardBar() {}
void grantExtraLife() {}

} // namespace quorrin::upcall
