/*
 * Calls one of the host's inbound events with random arguments. The table pairs each name with a
 * wrapper of one signature, taking the Dice, so that events with different parameters can be drawn
 * from one array. callStrayEntryPoint picks an entry, may drop it according to its likelihood, and
 * records it before the call.
 */
#include "tools/soak/EntryPoints.h"

#include "game/bridge/inbound/HostEvents.h"
#include "game/catalogue/Weapons.h"

#include <array>

namespace soak {

namespace events = quorrin::host_events;

namespace {

struct EntryPoint {
    const char* name;
    void (*call)(Dice&);
    /// Those that end whatever is going on are let through less often, or no game would get far.
    double likelihood = 1;
};

// Fits an event without parameters to the table's signature. The event is a template argument, so
// each one gets a function of its own and a plain function pointer suffices.
template <auto event>
void plain(Dice&) {
    event();
}

template <auto event>
void withTime(Dice& dice) {
    event(dice.hostileLong());
}

std::string drawPlayerId(Dice& dice) {
    // Six times in ten an id from opponent0 to opponent4, otherwise hostile text.
    return dice.chance(0.6) ? opponentId(dice.between(0, 4)) : dice.hostileText();
}

void passEventInt(Dice& dice) {
    events::passEventInt(dice.hostileInt());
}

void passAvatar(Dice& dice) {
    // Drawn into named values first: the order in which call arguments are evaluated is
    // unspecified, and with several draws among them one seed could give different calls.
    const quorrin::MatchAvatar avatar = drawAvatar(dice);
    const std::string name = dice.hostileText();
    events::passAvatar(avatar, name, drawPlayerId(dice));
}

void passScore(Dice& dice) {
    const int score = dice.hostileInt();
    const bool alive = dice.chance(0.5);
    events::passScore(score, alive, drawPlayerId(dice));
}

// clang-format off
constexpr auto entryPoints = std::to_array<EntryPoint>({
    {"quit",                         plain<events::quit>,                      0.03},
    {"pauseBGM",                     plain<events::pauseBGM>},
    {"resumeBGM",                    plain<events::resumeBGM>},
    {"openQuestsClosed",             plain<events::openQuestsClosed>},
    {"passEventInt",                 passEventInt},
    {"compareInternetTime",          withTime<events::compareInternetTime>},
    {"saveInternetTime",             withTime<events::saveInternetTime>},
    {"checkNotifsFreeGift",          plain<events::checkNotifsFreeGift>},
    {"checkNotifsDailyStreak",       plain<events::checkNotifsDailyStreak>},
    {"RVfailed",                     plain<events::RVfailed>},
    {"watchedVideoExtraLife",        plain<events::watchedVideoExtraLife>,     0.3},
    {"didDismissAd",                 plain<events::didDismissAd>},
    {"watchedVideo",                 plain<events::watchedVideo>},
    {"watchedVideoExp",              plain<events::watchedVideoExp>},
    {"watchedVideoGift",             plain<events::watchedVideoGift>},
    {"didDismissAdmobAd",            plain<events::didDismissAdmobAd>},
    {"signInSucceededGameoverCheck", plain<events::signInSucceededGameoverCheck>},
    {"hasConnection",                plain<events::hasConnection>},
    {"doesNotHaveConnection",        plain<events::doesNotHaveConnection>,     0.3},
    {"beginMultiScene",              plain<events::beginMultiScene>,           0.1},
    {"multiplayerInviteHandling",    plain<events::multiplayerInviteHandling>, 0.1},
    {"multiCancelled",               plain<events::multiCancelled>,            0.3},
    {"multiConnected",               plain<events::multiConnected>},
    {"passAvatar",                   passAvatar},
    {"beginMultiplayer",             plain<events::beginMultiplayer>},
    {"passScore",                    passScore},
});
// clang-format on

} // namespace

void callStrayEntryPoint(Dice& dice, Diary& diary) {
    // The pick is even over the 26 entries and the likelihood thins it afterwards, so a call may
    // do nothing. quit gets through with a chance of 0.03 / 26, about one call in 870.
    const EntryPoint entry = dice.oneOf(entryPoints);
    if (!dice.chance(entry.likelihood))
        return;
    // Written before the call, so that if the entry point crashes the diary already names it.
    diary.note(std::string("stray ") + entry.name);
    diary.sight("stray entry points", entry.name);
    entry.call(dice);
}

quorrin::MatchAvatar drawAvatar(Dice& dice) {
    const auto number = [&] {
        // between includes weaponCount itself, so the draw runs one past weaponCount - 1 even
        // before hostile numbers are mixed in.
        return dice.chance(0.7) ? dice.between(0, quorrin::weaponCount) : dice.hostileInt();
    };
    return {number(), number(), number(), number(), number(), number(), number(), number()};
}

std::string opponentId(int number) {
    return "opponent" + std::to_string(number);
}

} // namespace soak
