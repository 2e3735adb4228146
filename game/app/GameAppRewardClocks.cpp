#include "game/app/GameApp.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"

#include <algorithm>
#include <charconv>

namespace quorrin {
namespace {

constexpr int minute = 60;
constexpr int hour = 60 * minute;

constexpr int roundsBeforeFirstGift = 3;
/// After the first gift, the second, and so on; the last wait stays.
constexpr std::array giftWaits{3 * minute, 6 * minute, 30 * minute, 1 * hour,
                               2 * hour,   4 * hour,   8 * hour};

/// In coins, which come in steps.
struct GiftSize {
    int least;
    int most;
};

constexpr GiftSize usualGift{40, 60};
constexpr GiftSize smallGift{5, 10};
constexpr int giftStep = 5;

constexpr int streakWait = 20 * hour;
/// How long a day that is due may go unclaimed before the cycle starts again.
constexpr int streakGrace = 24 * hour;

// The wait and the days claimed are stored in disguise, so that a naive edit gains nothing.
constexpr int giftWaitFactor = 7919;
constexpr std::array streakDayCodes{52361, 18947, 73019, 40583, 96731};

/// Despite its name, the monotonic clock: whole seconds since the device started.
std::int64_t current_utc_time() {
    const auto time = engine::Engine::get().monotonicTime();
    return std::chrono::duration_cast<std::chrono::seconds>(time).count();
}

/// Only the seconds of the claim's `lastClockReading` are kept, in the store.
void stampClaim(engine::KeyValueStore& store, std::string_view key) {
    store.setString(key, std::to_string(current_utc_time()));
}

/// Nothing for "n", which stands for never, or for any other text that is not a number.
std::optional<std::int64_t> storedTime(const engine::KeyValueStore& store, std::string_view key) {
    const std::string text = store.getString(key);
    const char* const end = text.data() + text.size();
    std::int64_t seconds = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return seconds;
}

/// Times come from the save and from the host, so they are first brought within a safe range.
std::int64_t secondsBetween(std::int64_t from, std::int64_t to) {
    constexpr std::int64_t limit = std::int64_t{1} << 60;
    return std::clamp(to, -limit, limit) - std::clamp(from, -limit, limit);
}

/// The clock restarts when the device does: a reading before the claim is time since the restart.
std::int64_t secondsSince(std::int64_t claim) {
    const std::int64_t now = current_utc_time();
    return now < claim ? now : secondsBetween(claim, now);
}

int streakDaysClaimed(const engine::KeyValueStore& store) {
    const auto* code = std::ranges::find(streakDayCodes, store.getInt(SaveKey::streakDays));
    return code == streakDayCodes.end() ? 0 : static_cast<int>(code - streakDayCodes.begin());
}

std::string roundedUp(std::int64_t seconds, int unit, std::string_view unitKey) {
    return std::to_string((seconds + unit - 1) / unit) + localised(unitKey);
}

} // namespace

bool GameApp::hasFreeGift() {
    const bool playedEnough = getLifetimeCombinedRounds() >= roundsBeforeFirstGift;
    const auto claim = storedTime(store, SaveKey::giftClaimTime);
    if (!playedEnough || !claim) {
        freeGiftSecondsLeft = noTimeKnown;
        return playedEnough;
    }
    const std::int64_t left = getWaitTimeFreeGift() - secondsSince(*claim);
    freeGiftSecondsLeft = left;
    return left <= 0;
}

void GameApp::claimFreeGift() {
    addToStoredCount(SaveKey::giftsClaimed);
    stampClaim(store, SaveKey::giftClaimTime);
    incrementWaitTimeFreeGift();

    const GiftSize size = store.getBool(SaveKey::smallGifts) ? smallGift : usualGift;
    const int gift =
        size.least + giftStep * engine::randomInt(0, (size.most - size.least) / giftStep);
    pendingRewardCoins = gift;
    addToCoins(gift);
    if (currentLayer())
        showGiftPopup(gift, false);
}

int GameApp::getWaitTimeFreeGift() const {
    if (store.getInt(SaveKey::giftsClaimed) <= 0)
        return 0;
    const int stored = store.getInt(SaveKey::giftWait, giftWaits.front() * giftWaitFactor);
    const int wait = stored / giftWaitFactor;
    return wait < giftWaits.front() || wait > giftWaits.back() ? giftWaits.back() : wait;
}

bool GameApp::hasClaimedOnlyFirstGift() const {
    return getWaitTimeFreeGift() == giftWaits.front();
}

void GameApp::incrementWaitTimeFreeGift() {
    const auto* current = std::ranges::find(giftWaits, getWaitTimeFreeGift());
    if (store.getInt(SaveKey::giftsClaimed) <= 1)
        store.setInt(SaveKey::giftWait, giftWaits.front() * giftWaitFactor);
    else if (current < &giftWaits.back())
        store.setInt(SaveKey::giftWait, *std::next(current) * giftWaitFactor);
    store.flush();
}

std::string GameApp::getFreeGiftTimeString() const {
    const std::int64_t left = freeGiftSecondsLeft;
    if (left < minute)
        return "1M";
    return left < hour ? roundedUp(left, minute, "MIN_ABBREV")
                       : roundedUp(left, hour, "HOUR_ABBREV");
}

void GameApp::checkDailyStreak() {
    streakSecondsLeft = noTimeKnown;
    const auto claim = storedTime(store, SaveKey::streakClaimTime);
    if (!claim) {
        dailyStreakAvailable = true;
        return;
    }
    CrossPlat::getInternetTimeAsynch();
    applyStreakWait(streakWait - secondsSince(*claim));
}

void GameApp::compareInternetTime(std::int64_t internetSeconds) {
    const std::int64_t claim = getSavedInternetTime();
    if (internetSeconds != 0 && claim != 0)
        applyStreakWait(streakWait - secondsBetween(claim, internetSeconds));
}

std::int64_t GameApp::getSavedInternetTime() const {
    return storedTime(store, SaveKey::streakInternetTime).value_or(0);
}

void GameApp::applyStreakWait(std::int64_t secondsLeft) {
    if (secondsLeft < -streakGrace && streakDaysClaimed(store) != 0) {
        store.setInt(SaveKey::streakDays, streakDayCodes.front());
        store.flush();
    }
    streakSecondsLeft = secondsLeft;
    if (secondsLeft <= 0)
        dailyStreakAvailable = true;
}

void GameApp::claimStreak() {
    dailyStreakAvailable = false;
    const int day = streakDaysClaimed(store) + 1;
    store.setInt(SaveKey::streakDays, streakDayCodes[day % streakDayCodes.size()]);
    stampClaim(store, SaveKey::streakClaimTime);
    // The host may never answer, and the last claim's time would then make today due again.
    store.setString(SaveKey::streakInternetTime, "0");
    store.flush();
    CrossPlat::saveInternetTimeAsynch();

    if (engine::Node* layer = currentLayer())
        showStreakPanel(*layer, day, true);
}

} // namespace quorrin
