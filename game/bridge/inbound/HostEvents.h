#pragma once

#include "game/bridge/GameCenterVantrel.h"

#include <cstdint>
#include <string>

/// What the host tells the game. The library's exported entry points (jni/Exports.cpp) are shells
/// over these.
///
/// Any thread may call them at any time. Unless a comment says "at once", the work is queued for
/// the game thread, and dropped there if the layer that it needs is not on screen.
namespace quorrin::host_events {

// The application
void quit();
void pauseBGM();
void resumeBGM();
void openQuestsClosed();
/// At once.
void passEventInt(int event);

// Reward clocks
void compareInternetTime(std::int64_t seconds);
/// At once.
void saveInternetTime(std::int64_t seconds);
/// At once: the seconds until the reward is ready, or `noReminder`.
std::int64_t checkNotifsFreeGift();
std::int64_t checkNotifsDailyStreak();
inline constexpr std::int64_t noReminder = 99'999'999;

// Videos and adverts. A paused engine works off no queue, so these three resume it at once.
void RVfailed();
void watchedVideoExtraLife();
void didDismissAd();

void watchedVideo();
void watchedVideoExp();
void watchedVideoGift();
void didDismissAdmobAd();

// The games service and the network
void signInSucceededGameoverCheck();
void hasConnection();
void doesNotHaveConnection();

// The online room
void beginMultiScene();
void multiplayerInviteHandling();
void multiCancelled();
void multiConnected();
void passAvatar(const MatchAvatar& avatar, std::string displayName, std::string playerId);
void beginMultiplayer();
void passScore(int score, bool alive, std::string playerId);

} // namespace quorrin::host_events
