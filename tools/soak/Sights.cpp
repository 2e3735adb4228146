/*
 * Puts the state of the running scene into words, for the diary and for messages. A round takes
 * precedence over the menu, and a popup is named beside either. describeScreen gives one line,
 * which the game loop compares with the previous one; when it differs, recordSights enters the
 * details by topic. Scores and results are therefore sampled when that line changes, not in each
 * frame.
 */
#include "tools/soak/Sights.h"

#include "game/app/ZalvoPopup2.h"
#include "game/frontend/FrontEndScene.h"
#include "game/matches/BRScene.h"

namespace soak {

using namespace quorrin;

namespace {

// In the order of the enumerations
// clang-format off
constexpr std::array pageNames{
    "Title", "Mode", "WeaponSelectSingle", "WeaponSelectMulti", "StoreHome", "StoreHair",
    "StoreHats", "StoreTorso", "StoreShoes", "StoreGlasses", "StoreFace", "Coins", "Settings",
    "StartRound", "StartOnlineMatch", "Credits", "Stats", "MatchTypes", "WeaponSelectBattleRoyale",
    "StartBattleRoyale"};
constexpr std::array popupNames{
    "Notice", "YesNo", "CarryOn", "Waiting", "TwoChoices", "Buttonless", "IconNotice",
    "IconChoices", "SignIn", "MatchWarning", "Share", "Reward", "RewardOffer", "RewardDoubled",
    "VideoOffer"};
constexpr std::array modeNames{"single-player", "online", "battle-royale"};
// clang-format on

template <class Names, class Enum>
std::string nameIn(const Names& names, Enum value) {
    // `at` throws when a value lies beyond the table, which fails the game. A value inserted in
    // the middle of an enumeration would instead shift the names silently, so tables and
    // enumerations must change together.
    return names.at(static_cast<std::size_t>(value));
}

const char* phaseOf(const GameScene& round) {
    const auto* match = dynamic_cast<const MatchScene*>(&round);
    // The first match wins: a paused lobby is a "pause", and a lobby is named before the state of
    // the round is looked at. A round that is over counts as "defeat" until its results are
    // complete.
    if (round.isPaused())
        return "pause";
    if (match && match->lobbyLayer)
        return "lobby";
    if (round.roundOver)
        return round.resultsComplete ? "results" : "defeat";
    return round.tutorialActive ? "tutorial" : "waves";
}

std::string describeRound(const GameScene& round) {
    return nameIn(modeNames, round.gameMode) + ' ' + phaseOf(round);
}

/// Empty when there is none.
std::string describePopup(const GameApp& app) {
    // The panel is asked about first, so it hides the name of a popup that is open at the same
    // time.
    if (app.openPanel)
        return "StreakPanel";
    return app.getTopPopup() ? nameIn(popupNames, app.getTopPopup()->buttonConfig) : "";
}

std::string describeResult(const MatchScene& match) {
    const auto* royale = dynamic_cast<const BRScene*>(&match);
    if (!royale) {
        // `place` counts from 0: place 0 with three entries in `opponentScores` reads "online
        // 1/3".
        return "online " + std::to_string(match.place + 1) + '/' +
               std::to_string(match.opponentScores.size());
    }
    // The number of players remaining serves as the place: 1 is a win, 2 to 10 the top ten, and 11
    // or more a loss.
    const int place = royale->playersRemaining;
    return place == 1    ? "battle-royale won"
           : place <= 10 ? "battle-royale top ten"
                         : "battle-royale lost";
}

void recordRound(const GameScene& round, Diary& diary) {
    diary.sight("rounds", describeRound(round));
    if (round.kills > 0)
        diary.sight("weapons", weaponName(round.weaponId));
    // The marks add up: a score of 1200 enters 100, 500 and 1000.
    for (const int score : {100, 500, 1000, 2000}) {
        if (round.score >= score)
            diary.sight("scores passed", std::to_string(score));
    }
    if (const auto* match = dynamic_cast<const MatchScene*>(&round); match && match->resultShown)
        diary.sight("match results", describeResult(*match));
}

} // namespace

void recordSights(const Stage& stage) {
    if (const GameScene* round = GameScene::running())
        recordRound(*round, stage.diary);
    else if (const FrontEndScene* menu = FrontEndScene::running())
        stage.diary.sight("pages", nameIn(pageNames, menu->currentState));

    if (const std::string popup = describePopup(stage.game.app()); !popup.empty())
        stage.diary.sight("popups", popup);
}

// Leave out values that change from frame to frame, such as the score: the caller writes a note
// and records sights whenever this text differs. A full line might read "online lobby under
// Waiting, the engine paused".
std::string describeScreen(GameHarness& game) {
    std::string screen = "no layer";
    if (const GameScene* round = GameScene::running())
        screen = describeRound(*round);
    else if (const FrontEndScene* menu = FrontEndScene::running())
        screen = nameIn(pageNames, menu->currentState);

    if (const std::string popup = describePopup(game.app()); !popup.empty())
        screen += " under " + popup;
    if (game.engine().isPaused())
        screen += ", the engine paused";
    if (!game.engine().isFrameLoopRunning())
        screen += ", in the background";
    return screen;
}

} // namespace soak
