/*
 * Scripts how the host behaves toward the game during a soak. The constructor installs reactions
 * on the scripted host, and when the game calls one of those methods, the reaction may queue an
 * errand instead of answering on the spot. `act` runs the errands that are due, and these call the
 * host events or uncover the game. The shared dice settle which answers come, while `changeMood`
 * redraws the values that the host holds between calls. The reactions capture `this`, so the
 * object has to stay in place while the game can still call the host.
 */
#include "tools/soak/UnrulyHost.h"

#include "game/bridge/inbound/HostEvents.h"

namespace soak {

namespace events = quorrin::host_events;
using engine::Cover;
using quorrin::RankData;

UnrulyHost::UnrulyHost(const Stage& shared) : stage(shared) {
    answerVideos();
    answerServices();
}

// Every draw advances the shared dice, so adding or reordering draws changes the game that a given
// seed leads to.
void UnrulyHost::changeMood() {
    Dice& dice = stage.dice;
    quorrin::ScriptedHost& host = stage.game.host;
    host.signedIn = dice.chance(0.85);
    host.online = dice.chance(0.9);
    host.videoReady = dice.chance(0.7);
    host.displayName = dice.chance(0.6) ? "Tester" : dice.hostileText();
    // The list is built before an entry is chosen, so `hostileInt` is drawn even when another
    // entry wins.
    host.loadedRank = dice.oneOf({RankData::notLoaded, RankData::unranked, dice.hostileInt()});
    host.answers["isParvenkoOut"] = dice.chance(0.5);

    // Clearing first means that a missing method comes back at the next change of mood.
    host.missing.clear();
    if (dice.chance(0.1)) {
        const char* lacking = dice.oneOf({"getLocalisedString", "isGoogle", "showRVExtraLife",
                                          "showRVExp", "showRVStreak", "Quorrin2Activity"});
        stage.diary.note(std::string("the host lacks ") + lacking);
        host.missing.insert(lacking);
    }
}

void UnrulyHost::minimise() {
    coverForAWhile(Cover::Minimised);
}

void UnrulyHost::forgetErrands() {
    errands.clear();
}

void UnrulyHost::answerVideos() {
    const std::pair<const char*, void (*)()> videos[]{
        {"showRV", events::watchedVideo},
        {"showRVExtraLife", events::watchedVideoExtraLife},
        {"showRVExp", events::watchedVideoExp},
        {"showRVGift", events::watchedVideoGift},
        {"showRVStreak", events::watchedVideoGift},
    };
    for (const auto& video : videos) {
        // `video` is captured by value, because the array and the loop variable are gone by the
        // time the game calls.
        stage.game.host.reactions[video.first] = [this, video] {
            stage.diary.sight("videos", video.first);
            showVideo(video.second);
        };
    }
}

// The two draws are independent, so a video that never covers the game can still be watched.
// Covered and watched together has a chance of 0.7 * 0.65 = 0.455. One result is queued in either
// case.
void UnrulyHost::showVideo(void (*watched)()) {
    if (stage.dice.chance(0.7))
        errands.add(0.5, "the video opens", [this] { coverForAWhile(Cover::Host); });
    if (stage.dice.chance(0.65))
        errands.add(3, "the video was watched", watched);
    else
        errands.add(3, "the video failed", events::RVfailed);
}

void UnrulyHost::coverForAWhile(Cover cover) {
    engine::Engine::get().setCovered(cover, true);
    // Uncovering is itself an errand, so `forgetErrands` drops it too.
    errands.add(3, "uncovers the game",
                [cover] { engine::Engine::get().setCovered(cover, false); });
}

void UnrulyHost::answerServices() {
    quorrin::ScriptedHost& host = stage.game.host;
    const auto answer = [&](const char* method, double likelihood,
                            const std::function<void()>& work) {
        // Copies the arguments of `answer`, which end with the call. The dice are rolled at each
        // request, so the same method may be answered once and ignored the next time.
        host.reactions[method] = [=, this] {
            if (stage.dice.chance(likelihood))
                errands.add(2, std::string("answers ") + method, work);
        };
    };
    answer("checkInternetTime", 0.8, [this] { events::compareInternetTime(internetTime()); });
    answer("saveInternetTime", 0.8, [this] { events::saveInternetTime(internetTime()); });
    answer("showQuitAlert", 0.05, events::quit);
    // `online` is read when the errand runs, so a change of mood since the request counts.
    answer("connectionCheck", 1, [&host] {
        if (host.online)
            events::hasConnection();
        else
            events::doesNotHaveConnection();
    });
    answer("beginManualSignIn", 0.7, [&host] {
        host.signedIn = true;
        events::signInSucceededGameoverCheck();
    });
}

// Builds the time from a fixed start and the game's own clock, so the real date has no part in it.
// At 90.7 seconds the cast drops the fraction and the result is 1800000090.
std::int64_t UnrulyHost::internetTime() {
    constexpr std::chrono::seconds atBoot{1'800'000'000};
    const auto sinceBoot = stage.game.backend().monotonicTime();
    return (atBoot + std::chrono::duration_cast<std::chrono::seconds>(sinceBoot)).count();
}

} // namespace soak
