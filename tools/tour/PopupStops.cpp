/*
 * Adds the stops that photograph popups and the daily streak panel. Some popups are built here and
 * queued, from a table or from long texts, while others are raised by calling the application's
 * own methods. Either way `shootPopup` takes the picture and closes the popup, so that the next
 * one has the screen to itself. The streak panel is not closed that way: `showStreakDay` opens and
 * closes it by separate calls.
 */
#include "tools/tour/Tour.h"

#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Texts.h"

namespace tour {

using namespace quorrin;

namespace {

/// Shoots the popup on show, and takes it away.
void shootPopup(const Visit& visit, std::string_view name) {
    // Gives a queued popup a frame to come up in before the picture is taken.
    visit.game.step();
    visit.shoot("popup-" + std::string(name));
    visit.game.app().popupClosed(&visit.game.popup());
}

// One row of the table below. The keys are looked up when the popup is queued, so the same row
// serves every language. The title needs a real key, since it is looked up without the check for
// an empty one that the body and the item get.
struct Sample {
    const char* name;
    ButtonConfig layout;
    const char* titleKey;
    const char* bodyKey;
    const char* picture;
    const char* itemKey; ///< Null when the popup shows no item; empty when its item has no name.
};

using enum ZalvoPopup2::ButtonConfig;

// clang-format off
constexpr auto samples = std::to_array<Sample>({
    {"notice",        Notice,       "GOT_COINS_TITLE",         "FB_COINS_BODY",               "",                          nullptr},
    {"yes-no",        YesNo,        "BUY_ITEM_TITLE",          "PURCHASING",                  "hats/ICONHATpirate.png",    "HAT_PIRATE"},
    {"carry-on",      CarryOn,      "ERROR_TITLE",             "COULD_NOT_CREATE_MATCH_BODY", "",                          nullptr},
    {"waiting",       Waiting,      "WORKING_TITLE",           "",                            "",                          nullptr},
    {"two-choices",   TwoChoices,   "CAST_VOTE_TITLE",         "CAST_VOTE_BODY",              "",                          nullptr},
    {"buttonless",    Buttonless,   "THANKS_FOR_VOTING_TITLE", "THANKS_FOR_VOTING_BODY",      "",                          nullptr},
    {"icon-notice",   IconNotice,   "ROUND_COMPLETE_TITLE",    "PLAY_AGAIN_BODY",             "playAgainIcon.png",         nullptr},
    {"share-hint",    IconNotice,   "NICE_SCORE_TITLE",        "USE_SHARE_BODY",              "shareDroidicon.png",        nullptr},
    {"match-warning", MatchWarning, "QUIT_EARLY_TITLE",        "QUIT_EARLY_BODY",             "",                          nullptr},
    {"video-offer",   VideoOffer,   "EXTRA_LIFE_TITLE",        "",                            "secondChanceIcon.png",      ""},
});
// clang-format on

std::string textOrNothing(const char* key) {
    // The null test has to come first, as the second test reads through the pointer. An empty key
    // yields an empty text and is not looked up.
    return key && *key ? localised(key) : "";
}

void showLayouts(const Visit& visit) {
    for (const Sample& sample : samples) {
        // Whether an item shows depends on the key being null, not on its text: "yes-no" shows a
        // named item, "video-offer" shows one with an empty text, and "notice" shows none.
        queuePopup({.layout = sample.layout,
                    .title = localised(sample.titleKey),
                    .body = textOrNothing(sample.bodyKey),
                    .showItem = sample.itemKey != nullptr,
                    .itemFrame = sample.picture,
                    .itemText = textOrNothing(sample.itemKey)});
        shootPopup(visit, sample.name);
    }
    // Stands apart from the table because its body joins two texts, and a row holds a single key
    // for the body.
    queuePopup({.layout = SignIn,
                .title = localised("NOT_LOGGED_IN_TITLE"),
                .body = localised("LOG_IN_TO_BODY") + '\n' + localised("PLAY_GAMES") + '?'});
    shootPopup(visit, "sign-in");
}

/// The layouts that the application builds itself.
void showRewards(const Visit& visit) {
    // Every call here raises one popup, and the picture that follows closes it, so each call must
    // stay paired with its own shot.
    GameApp& app = visit.game.app();
    app.achievements.checkFreeItem(WeaponId::Lazorz, AchievementManager::Tier::TwoInARow);
    shootPopup(visit, "item-award");
    app.achievements.checkBRResult(50);
    shootPopup(visit, "royale-prize");
    app.showSetAlertsPopup();
    shootPopup(visit, "icon-choices");
    app.claimFreeGift();
    shootPopup(visit, "reward");
    // Set before the reward popup is made, so that a video is there for it to offer.
    visit.game.host.videoReady = true;
    app.showKillRewardCoinPopup(100);
    shootPopup(visit, "reward-offer");
    // Follows on from the reward of 100 just shown, so it must stay after that call.
    app.watchedExpRV();
    shootPopup(visit, "reward-doubled");
    app.saveCannotBeWritten();
    shootPopup(visit, "save-failed");
}

void showLongTexts(const Visit& visit) {
    const std::string sentence = localised("QUIT_EARLY_BODY");
    const std::string title = localised("DAILY_STREAK_REWARD");
    // Two copies with a space between them make a body that is too long but can still be wrapped
    // at spaces.
    std::string body = sentence + ' ' + sentence;
    queuePopup({.title = title + ' ' + title, .body = body});
    shootPopup(visit, "long-body");

    body = sentence;
    // Leaves no space or line break to wrap at. The test looks at single bytes, which does no harm
    // to Japanese text: in UTF-8 the bytes of a longer character are all above the ASCII range.
    std::erase_if(body, [](char letter) { return letter == ' ' || letter == '\n'; });
    queuePopup({.title = title, .body = body});
    shootPopup(visit, "long-body-without-spaces");
}

// Shoots directly and not through `shootPopup`, so these names go without the "popup-" prefix. The
// panel is closed at the end so that it does not cover what comes next.
void showStreakDay(const Visit& visit, int day, std::string_view name) {
    GameApp& app = visit.game.app();
    app.showStreakPanel(*app.currentLayer(), day, true);
    visit.game.wait(2);
    visit.shoot(name);
    app.closeStreakPanel();
}

void showStreak(const Visit& visit) {
    showStreakDay(visit, 1, "streak-day-1");
    showStreakDay(visit, 5, "streak-day-5-gun");
    // The gun of day 5 also brings up a popup, which is on show once the panel has closed.
    shootPopup(visit, "streak-gun");
    // `~0` sets every bit of the owned weapons. With no gun left to give, the same day 5 pays
    // coins instead.
    visit.game.restart({{SaveKey::owned(ItemBitType::Weapon), ~0}});
    showStreakDay(visit, 5, "streak-day-5-coins");
}

} // namespace

void addPopupStops(Stops& stops) {
    stops.push_back({"popup-layouts", showLayouts});
    stops.push_back({"popup-rewards", showRewards});
    stops.push_back({"popup-long-texts", showLongTexts});
    stops.push_back({"streak", showStreak});
}

} // namespace tour
