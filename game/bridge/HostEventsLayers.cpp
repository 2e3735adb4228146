#include "game/bridge/HostEvents.h"

// The layers that take these events do not exist as yet, so each is dropped.
namespace quorrin::host_events {

void watchedVideo() {}
void watchedVideoGift() {}
void didDismissAdmobAd() {}
void signInSucceededGameoverCheck() {}
void openQuestsClosed() {}

} // namespace quorrin::host_events
