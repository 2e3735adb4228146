#include "game/bridge/HostEvents.h"

// The layers that take these events do not exist as yet, so each is dropped.
namespace quorrin::host_events {

void hasConnection() {}
void doesNotHaveConnection() {}
void beginMultiScene() {}
void multiplayerInviteHandling() {}
void multiCancelled() {}
void multiConnected() {}
void passAvatar(const MatchAvatar&, std::string, std::string) {}
void beginMultiplayer() {}
void passScore(int, bool, std::string) {}

} // namespace quorrin::host_events
