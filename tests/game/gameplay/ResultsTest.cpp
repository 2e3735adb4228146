/*
 * Plays rounds to their end and checks what follows: the timing and contents of the results, what
 * is saved and reported to the host, the popups, the extra life, the reward bar and sharing.
 * begin() restarts the game on a chosen save and starts a round; finishRound() or loseWith() then
 * sets score and kills by hand and loses it, after which a test reads the screen, the store and
 * the recorded host calls. Saved values that begin() is not given outlive its restart, which some
 * tests rely on and others must guard against.
 */
#include "tests/game/gameplay/RoundTest.h"

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/app/ShootButton.h"
#include "game/app/Text.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Configuration.h"
#include "game/bridge/inbound/HostEvents.h"
#include "game/frontend/FrontEndScene.h"
#include "game/gameplay/KillRewardBar.h"

namespace quorrin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A player with one round behind them, who has had today's streak.
class Results : public RoundTest {
protected:
    Results() { begin({}); }

    void begin(SaveValues save, WeaponId weapon = WeaponId::Pistols) {
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(game.backend().monotonicTime());
        // try_emplace fills in a key only where the caller gave none, so a test that passes
        // singlePlayerRounds as 0 really does start before the first round.
        save.try_emplace(SaveKey::singlePlayerRounds, 1);
        save.try_emplace(SaveKey::streakClaimTime, std::to_string(now.count()));
        game.restart(save);
        game.startRound(weapon);
        // Drops what the host recorded during the restart and the start of the round. Without
        // this, exact counts such as one "requestBackup" would depend on the calls made while
        // starting.
        game.host.forgetCalls();
    }

    // Sets the totals directly instead of playing for them, so no coins are earned on the way.
    // Tests that need coins call addToScore() first.
    void finishRound(int score = 0, int kills = 0) {
        loseWith(score, kills);
        game.waitForResults();
    }

    // Needs the results on screen, since it taps their Restart button. It goes on in the same game
    // without a restart, so coins, the store and the host's settings carry over to the next round.
    void playAgain() {
        game.tapButton(RoundTag::Restart);
        game.wait(0.3);
        game.waitForWaves();
    }

    // Reads the label without a check for null, so the results must already have put it there.
    std::string rank() {
        return round().getChildByTag<DoubleLabel>(RoundTag::RankLabel)->getString();
    }
    // Searches the whole screen for the title, not just the popup. The check for a top popup comes
    // first, so that the same words elsewhere do not count when no popup is up.
    bool showsPopup(std::string_view titleKey) {
        return app().getTopPopup() && game.showsText(text(titleKey));
    }
    int saved(const char* key) { return game.store().getInt(key); }
};

TEST_F(Results, ComeStepByStep) {
    begin({}, WeaponId::Uzi);
    // These 100 points earn the 10 coins that the results show. loseWith() then overwrites the
    // score with 120 and pays nothing more.
    round().addToScore(100);
    // The times are in hundredths of a second: (40 + 55 + 61) / 3 = 52, shown as 0.52.
    round().reactionTimes = {40, 55, 61};
    // 150 kills are half of the first reward target of 300, which is why the bar below fills by
    // half.
    loseWith(120, 150);
    EXPECT_THAT(game.host.calls("reportScore"),
                ElementsAre(std::string(configuration::leaderboardId(4)) + ", 120"));
    EXPECT_THAT(game.host.calls("sendEvent"), ElementsAre("Gameplay, PostGame, CoinsEarned, 5",
                                                          "Gameplay, PostGame, Score, 120"));

    // Adds up the frames of successive waits, so each time is measured from the loss and not from
    // the event before. The events must therefore be asked for in the order in which they happen.
    int frame = 0;
    const auto secondsAt = [&](const std::function<bool()>& event) {
        return (frame += framesUntil(event)) / 60.0;
    };
    EXPECT_EQ(secondsAt([&] { return saved(SaveKey::lifetimeKills) == 150; }), 1);
    EXPECT_EQ(saved("s5"), 120);
    EXPECT_EQ(secondsAt([&] { return game.host.count("checkInternetTime") > 0; }), 3);
    // The tolerance of 0.02 s leaves room for one frame, which lasts about 0.017 s.
    EXPECT_NEAR(secondsAt([&] { return game.showsText(text("GAMEOVER_TITLE")); }), 4, 0.02);
    EXPECT_TRUE(game.showsText("0.52 " + text("SECS")));
    EXPECT_TRUE(game.showsText("10  C"));

    // The bar starts at 3.5 s, waits 1 s, takes 1 s to fill by half and rests 0.5 s.
    EXPECT_EQ(secondsAt([&] { return game.findButton(RoundTag::Restart); }), 6);
    EXPECT_EQ(game.host.count("loadPlayerRank"), 1);
    // This is frame 387. 387 / 60.0 rounds to the same double as the literal 6.45, so an exact
    // comparison works.
    EXPECT_EQ(secondsAt([&] { return round().resultsComplete; }), 6.45);
    EXPECT_EQ(app().consecutiveGames, 1);
}

TEST_F(Results, TheFingerKeysShootInTheRoundAndPressNothingElsewhere) {
    // Presses the keys one after another and then waits a second, so that a scene change or popup
    // set off by one of them has time to show.
    const auto pressEveryFingerKey = [this] {
        for (int finger = 0; finger < engine::fingerKeyCount; ++finger)
            game.pressFingerKey(finger);
        game.wait(1);
    };
    game.stopWaves();
    game.bringEnemy(1);
    game.bringEnemy(5);
    game.wait(0.25);
    // Key 5 shoots at panel 5 and key 1 at panel 1, where the two enemies stand. Two kills without
    // a miss prove that both keys reached the right panels.
    game.pressFingerKey(5); // M
    game.wait(0.1);
    game.pressFingerKey(1); // A
    game.wait(0.1);
    EXPECT_EQ(round().kills, 2);
    EXPECT_EQ(misses(), 0);

    // Under the panel points lie the pause menu's buttons, and then those of the results.
    round().localpause();
    pressEveryFingerKey();
    EXPECT_TRUE(round().isPaused());
    round().unpause();
    game.wait(4);
    game.bringEnemy(0);
    finishRound();
    // Compares the scene by address: a press that restarted the round or left for the menu would
    // put another scene in its place.
    const engine::Scene* results = game.engine().runningScene();
    pressEveryFingerKey();
    EXPECT_EQ(game.engine().runningScene(), results);
    EXPECT_FALSE(app().getTopPopup());

    // The menu takes no keys at all.
    game.pressBack();
    require(game.waitUntil([this] { return isAtMenu(); }, 5), "the menu");
    const engine::Scene* menu = game.engine().runningScene();
    // The page is compared as well as the scene, because a press might turn the page while the
    // same scene keeps running.
    const FrontEndStates page = game.menu().currentState;
    pressEveryFingerKey();
    EXPECT_EQ(game.engine().runningScene(), menu);
    EXPECT_EQ(game.menu().currentState, page);
}

TEST_F(Results, TheCoinComesOverTheLastLetterOfTheRoundsCoins) {
    finishRound();
    const auto& parts = round().getChildren();
    const auto place = [&](const engine::Node* part) {
        // Gives the position among the round's children. The projection unwraps each reference so
        // that it can be compared with a plain pointer.
        return std::ranges::find(parts, part, &engine::Ref<engine::Node>::get) - parts.begin();
    };
    const engine::Node* sum = round().getChildByTag(RoundTag::RoundCoins);
    // At equal depth the order among the children decides which is drawn on top, so the coin has
    // to come after the sum.
    EXPECT_EQ(round().coinSprite->getDepth(), sum->getDepth());
    EXPECT_GT(place(round().coinSprite), place(sum));
}

TEST_F(Results, OnlyAHigherScoreIsANewBest) {
    // A lower and an equal score leave the best at 90 and ask for no backup; 91 replaces it and
    // asks for one. The saved 90 is written again for each case, as the 91 would otherwise stay in
    // the store.
    for (const auto& [score, best] : {std::pair{40, 90}, {90, 90}, {91, 91}}) {
        begin({{"s1", 90}});
        finishRound(score);
        EXPECT_EQ(saved("s1"), best);
        EXPECT_THAT(game.visibleTexts(), testing::IsSupersetOf({std::to_string(best), text("NA")}));
        EXPECT_EQ(game.host.count("requestBackup"), score > 90 ? 1 : 0);
    }
}

TEST_F(Results, TheRankIsPolledAndOffersToSignIn) {
    game.host.signedIn = false;
    finishRound(77);
    game.wait(2);
    EXPECT_EQ(rank(), text("SIGN_IN"));
    game.tapOn(*round().getChildByTag(RoundTag::RankLabel));
    EXPECT_EQ(game.host.count("beginManualSignIn"), 1);

    game.host.signedIn = true;
    round().lateCheckRank();
    // One report came at the end of the round, and the late check sends the score once more now
    // that the player is signed in.
    EXPECT_EQ(game.host.count("reportScore"), 2);
    game.wait(8);
    EXPECT_EQ(rank(), text("SEARCHING"));
    // The first answer must not end the polling: -100 shows as not available, and the real rank
    // 1207 still takes its place within a second.
    for (const auto& [loaded, shown] : {std::pair{-100, text("NA")}, {1207, "1207"}}) {
        game.host.loadedRank = loaded;
        game.wait(1);
        EXPECT_EQ(rank(), shown);
    }
}

// Walks through one chain of rounds in which each reward depends on the rounds before, so the
// order of the steps matters. With no video ready there is no reward and Share stands alone in the
// middle; then come the gift, a video, the clock for two rounds, and a video again.
TEST_F(Results, TheRewardButtonIsTheGiftElseAVideoElseTheClock) {
    begin({{SaveKey::singlePlayerRounds, 2}});
    finishRound();
    EXPECT_EQ(game.findButton(RoundTag::Share)->getPositionX(), 640); // No reward beside it.

    game.host.videoReady = true;
    playAgain();
    finishRound();
    game.tapButton(RoundTag::FreeGift);
    EXPECT_GE(app().coins, 40);
    EXPECT_FALSE(game.findButton(RoundTag::FreeGift));
    game.waitForResults();

    playAgain();
    finishRound();
    const int coins = app().coins;
    game.tapButton(RoundTag::EarnCoins);
    EXPECT_EQ(game.host.count("showRV"), 1);
    // The two reports belong to a single viewing and must pay 50 coins once between them.
    round().watchedVideo(true);
    round().didWatchVideoWithoutSkipping(0);
    EXPECT_EQ(app().coins, coins + 50);
    EXPECT_TRUE(game.showsText("50  C"));
    EXPECT_FALSE(game.findButton(RoundTag::EarnCoins));

    // The video stays ready throughout, so it is the clock's turn that holds it back for two
    // rounds.
    for (const char* expected : {"freeGiftTimer", "freeGiftTimer", "earnCoins"}) {
        playAgain();
        finishRound();
        EXPECT_TRUE(game.findButton(expected)) << expected;
    }
}

TEST_F(Results, AVideoReportedBeforeThereIsAPanelStillPays) {
    round().didWatchVideoWithoutSkipping(0);
    // The coins are paid at once, although there is no panel yet to show them. The results must
    // still count them in the round's sum later.
    EXPECT_EQ(app().coins, 50);
    finishRound();
    EXPECT_TRUE(game.showsText("50  C"));
}

TEST_F(Results, OneOffPopupsComeOnce) {
    struct Case {
        int roundsBefore;
        int score;
        const char* popup;
    };
    // The first popup belongs to the very first round. The second needs exactly ten rounds before
    // this one and a score above 1000, so 1000 itself, and the rounds on either side of the
    // eleventh, bring nothing.
    for (const Case& play : {Case{0, 1200, "ROUND_COMPLETE_TITLE"},
                             {9, 1200, nullptr},
                             {10, 1000, nullptr},
                             {10, 1001, "NICE_SCORE_TITLE"},
                             {11, 1200, nullptr}}) {
        begin({{SaveKey::singlePlayerRounds, play.roundsBefore}});
        loseWith(play.score);
        // Stops in the frame in which the results are complete, when a popup that is due must
        // already be up and is still unanswered.
        framesUntil([&] { return round().resultsComplete; });
        EXPECT_TRUE(play.popup ? showsPopup(play.popup) : !app().isShowingPopup())
            << play.roundsBefore << ", " << play.score;
    }
}

TEST_F(Results, ItemsDroppedByThievesAreHandedOutAtTheEnd) {
    game.stopWaves();
    game.bringEnemy(0).thiefItemSfx3(0);
    EXPECT_EQ(game.countSprites("thiefItemIconRare.png"), 1);
    // One ordinary and one rare drop, so that two popups are due. Answering the first must bring
    // up the second.
    round().thiefItemDrops = round().rareThiefItemDrops = 1;
    game.loseRound();
    game.waitForPopup();
    EXPECT_TRUE(showsPopup("THIEF_ITEM_TITLE"));
    game.answerYes();
    EXPECT_TRUE(showsPopup("RARE_THIEF_ITEM_TITLE"));
    EXPECT_TRUE(app().areThereNewClothingItems());
}

TEST_F(Results, TheBackKeyLeavesOnlyOnceTheyAreComplete) {
    loseWith(0);
    game.wait(4.5);
    // The title is up by now but the results are not complete, so this press must do nothing. If
    // it left the round, the wait for the results below could not succeed.
    game.pressBack();
    game.waitForResults();
    game.pressBack();
    game.step();
    EXPECT_TRUE(isAtMenu());
}

TEST_F(Results, ADoubleTapOnCustomiseKeepsTheStreakPanelAndItsGun) {
    // Claims four days by hand and removes each panel, so that the next claim is the fifth, the
    // one that brings a gun.
    for (int day = 1; day < 5; ++day) {
        app().claimStreak();
        app().openPanel->removeFromParent();
        game.step();
    }
    // Lets enough time pass for the next streak to be due when the player leaves the round.
    game.skipTime(21h);
    finishRound();
    game.tapButton(RoundTag::Customise);
    // Five frames between the taps put the second one right behind the first, while the first is
    // still being carried out.
    game.step(5);
    game.tapButton(RoundTag::Customise);
    game.wait(1);
    game.dismissStreakPanel();
    EXPECT_NE(app().getEquipmentInt(ItemBitType::Weapon), 0);

    while (GameScene::running())
        game.answerYes();
    // ElementsAre demands exactly one call: a second tap that opened the store again would add
    // another "Store Home".
    EXPECT_THAT(game.host.calls("setScreenName"), ElementsAre("Store Home"));
}

class ExtraLife : public Results {
protected:
    // The base constructor has already started a round by now. The setting also lasts through
    // later calls of begin(), so tests set it again only to take the video away.
    ExtraLife() { game.host.videoReady = true; }

    // 150 is the lowest score that brings the offer. An ASSERT ends only this helper and not the
    // test that calls it, and it requires the helper to return void.
    void loseAndWaitForOffer() {
        loseWith(150, 40);
        game.waitForPopup();
        ASSERT_TRUE(showsPopup("EXTRA_LIFE_TITLE"));
    }
};

TEST_F(ExtraLife, NeedsAGoodScoreAndAVideo) {
    // Each case fails just one of the two conditions: 149 is one point short, and 150 would do if
    // there were a video.
    for (const auto& [score, videoReady] : {std::pair{149, true}, {150, false}}) {
        begin({});
        game.host.videoReady = videoReady;
        loseWith(score);
        game.wait(4);
        EXPECT_FALSE(app().isShowingPopup()) << score;
    }
}

TEST_F(ExtraLife, CarriesTheRoundOnOnce) {
    // 196 points earn 10 coins and leave the next ten 4 points away. Setting the score to 150
    // afterwards does not touch that count, so a single "perfect" worth 4 points completes the
    // second hundred.
    round().addToScore(196);
    game.missTimes(2);
    loseAndWaitForOffer();
    game.answerYes();
    EXPECT_EQ(game.host.count("showRVExtraLife"), 1);
    game.wait(20);
    host_events::watchedVideoExtraLife();
    game.step(2);
    EXPECT_TRUE(game.showsText(text("SCORE") + ": 150"));
    // The extra life also clears the two misses made before it.
    EXPECT_EQ(misses(), 0);

    game.waitForWaves();
    // The round goes on with its 40 kills, which lie in the tier from 26 to 50 with its beat of
    // 0.42 s. A fresh start would give 0.5 s.
    EXPECT_EQ(round().waveCreator.spawnInterval, 0.42f);
    game.tapPanel(game.waitForEnemy());
    EXPECT_EQ(round().roundCoins, 20); // The four points that were still missing.

    game.loseRound();
    // Also stops at a popup, so that a second offer would be caught by the next check instead of
    // being waited past.
    framesUntil([&] { return round().resultsComplete || app().isShowingPopup(); });
    EXPECT_FALSE(showsPopup("EXTRA_LIFE_TITLE"));
    game.waitForResults();
    // 40 kills before the extra life and one after it, saved once at the real end.
    EXPECT_EQ(saved(SaveKey::killRewardProgress), 41);

    playAgain();
    EXPECT_EQ(round().score, 0);
    // The next round may offer an extra life again: it is limited to one in a round, not one in a
    // game.
    loseAndWaitForOffer();
}

TEST_F(ExtraLife, MakesOneGameOfTwoParts) {
    begin({{SaveKey::singlePlayerRounds, 0}});
    loseWith(150, 60);
    game.waitForPopup();
    game.answerYes();
    host_events::watchedVideoExtraLife();
    game.step(2);
    game.waitForWaves();
    // The kills carry over, so this ends the second part at 60 + 10 = 70. Saving each part by
    // itself would make 130 lifetime kills and two rounds.
    loseWith(round().score, round().kills + 10);
    framesUntil([&] { return round().resultsComplete; });
    EXPECT_EQ(saved(SaveKey::lifetimeKills), 70);
    EXPECT_EQ(saved(SaveKey::singlePlayerRounds), 1);
    EXPECT_EQ(saved(SaveKey::roundsLostByShots), 1);
    EXPECT_TRUE(showsPopup("ROUND_COMPLETE_TITLE"));
}

TEST_F(ExtraLife, EveryOtherAnswerLeadsOnToTheResults) {
    const std::function<void()> answers[]{
        [&] { game.answerNo(); },
        [&] { game.pressBack(); },
        [&] {
            // Accepts, but the video fails after the app has been in the background. That must
            // lead to the results as a refusal does.
            game.answerYes();
            game.goToBackground();
            game.comeToForeground();
            host_events::RVfailed();
        },
    };
    for (const auto& answer : answers) {
        // The 40 kills saved by the answer before would still be in the store, so the progress is
        // set back to 0 each time.
        begin({{SaveKey::killRewardProgress, 0}});
        loseAndWaitForOffer();
        game.wait(20);
        // Nothing is saved while the offer is open, however long it takes, because the round may
        // still go on.
        EXPECT_EQ(saved(SaveKey::killRewardProgress), 0);

        answer();
        game.wait(0.5);
        game.waitForResults();
        EXPECT_EQ(saved(SaveKey::killRewardProgress), 40);
        playAgain();
    }
}

// A late report of a kill-reward video puts its popup up just before the offer. The second time,
// that popup's button is pressed in the very frame of the offer.
TEST_F(ExtraLife, IsAnsweredBeforeAPopupThatWasUpFirst) {
    int framesToOffer = 0;
    // The order of the two passes matters: the first measures how many frames the offer takes, and
    // the second uses that number to place its tap.
    for (const bool pressedAtTheOffer : {false, true}) {
        begin({{SaveKey::killRewardProgress, 0}});
        loseWith(150, 40);
        host_events::watchedVideoExp();
        game.step();
        ASSERT_TRUE(showsPopup("QUEST_REWARD"));
        if (pressedAtTheOffer) {
            // Stops one frame short, so that the tap on the older popup falls together with the
            // offer.
            game.step(framesToOffer - 1);
            game.tapOn(*app().getTopPopup()->yesButton);
        } else {
            // The offer pauses the engine, which tells its arrival apart from the popup that was
            // up already.
            framesToOffer = framesUntil([&] { return game.engine().isPaused(); });
        }
        EXPECT_TRUE(game.engine().isPaused()) << pressedAtTheOffer;
        EXPECT_TRUE(showsPopup("EXTRA_LIFE_TITLE")) << pressedAtTheOffer;
        // This text would mean that the covered popup had taken the press after all.
        EXPECT_FALSE(game.showsText(text("STREAK_DOUBLED"))) << pressedAtTheOffer;

        game.answerNo();
        game.waitForResults();
        EXPECT_EQ(saved(SaveKey::killRewardProgress), 40);
    }
}

class RewardBar : public Results {
protected:
    bool showsKillsLeft(int kills) {
        return game.showsText(text("NEXT_REWARD") + ": " + std::to_string(kills) + ' ' +
                              text("KILLS"));
    }
    int dots() { return game.countSprites("GAMEOVERprogressDot.png"); }
};

TEST_F(RewardBar, TargetsGrowToSevenHundred) {
    // The target is 300 + 100 for each level, up to 700 from level 4 on. A negative level, which
    // only a damaged save could hold, gets 700 too.
    for (const auto& [level, target] :
         {std::pair{0, 300}, {3, 600}, {4, 700}, {50, 700}, {-1, 700}})
        EXPECT_EQ(KillRewardBar::getKillsTargetForLevel(level), target);
}

TEST_F(RewardBar, ShowsWhatIsLeftAndADotForEachQuarter) {
    int progress = 0;
    // A quarter of 300 is 75. The running totals are 74, 75, 208, 250 and 299, so the first dot
    // comes at exactly 75, and one kill short of the target there are still three.
    for (const auto& [kills, quarters] : {std::pair{74, 0}, {1, 1}, {133, 2}, {42, 3}, {49, 3}}) {
        finishRound(0, kills);
        progress += kills;
        EXPECT_EQ(saved(SaveKey::killRewardProgress), progress);
        EXPECT_TRUE(showsKillsLeft(300 - progress)) << progress;
        EXPECT_EQ(dots(), quarters) << progress;
        playAgain();
    }
}

TEST_F(RewardBar, ItsDotsLieOverTheMessagesThatRise) {
    finishRound(0, 100);
    const engine::Node* dot = round().getChildByTag(772905);
    ASSERT_TRUE(dot);
    // The depth is checked relative to the bar, and then against the layer that the dots must stay
    // above.
    EXPECT_EQ(dot->getDepth(), round().killRewardBar->getDepth() + 5);
    EXPECT_GT(dot->getDepth(), RoundDepth::overResults);
}

TEST_F(RewardBar, GivesAnItemAndCoinsInTurnAndSavesEachPrize) {
    begin({{SaveKey::killRewardProgress, 250}});
    const auto pool = app().thiefPool.size();
    // 250 + 500 = 750 kills. 300 of them fill level 0 and bring an item, 400 fill level 1 and
    // bring coins, and 50 remain towards the 500 of level 2, which leaves 450 to go.
    loseWith(0, 500);
    game.waitForPopup();
    EXPECT_EQ(round().killRewardBar->rewardIcon->getFrameName(), "GAMEOVERrewardItem.png");
    // The item has left the pool while its popup is still up, so the prize is given before the
    // player answers.
    EXPECT_EQ(app().thiefPool.size(), pool - 1);
    game.wait(10);
    game.pressBack();
    game.pressBack();
    game.wait(0.5);
    EXPECT_EQ(dots(), 0);

    game.waitForPopup();
    EXPECT_EQ(round().killRewardBar->rewardIcon->getFrameName(), "GAMEOVERrewardCoins.png");
    EXPECT_EQ(saved(SaveKey::killRewardLevel), 2);
    // With the second prize on show, the new level is saved with no progress. The 50 kills left
    // over are added only when the bar is done.
    EXPECT_EQ(saved(SaveKey::killRewardProgress), 0);
    game.pressBack();
    game.pressBack();
    game.wait(0.5);
    game.waitForResults();
    EXPECT_EQ(app().coins, 100);
    EXPECT_EQ(saved(SaveKey::killRewardLevel), 2);
    EXPECT_EQ(saved(SaveKey::killRewardProgress), 50);
    EXPECT_TRUE(showsKillsLeft(450));
    EXPECT_EQ(app().consecutiveGames, 1);
}

// The game ends while the prize is on show, before the bar has saved the round.
TEST_F(RewardBar, NeverGivesAPrizeTwice) {
    // The first case wins an item, the second coins. Both start 50 kills short, so 100 kills are
    // sure to fill the bar.
    for (const auto& [level, target] : {std::pair{0, 300}, {1, 400}}) {
        begin({{SaveKey::killRewardLevel, level}, {SaveKey::killRewardProgress, target - 50}});
        loseWith(0, 100);
        game.waitForPopup();
        const auto pool = app().thiefPool.size();
        const int coins = app().coins;

        // Given no reward values, this restart reads what the game had saved when the popup
        // appeared.
        begin({});
        finishRound(0, 100);
        EXPECT_EQ(app().thiefPool.size(), pool) << level;
        EXPECT_EQ(app().coins, coins) << level;
        EXPECT_EQ(saved(SaveKey::killRewardLevel), level + 1);
        // Only the new round's 100 kills count. The 50 that were left over when the game ended are
        // gone, but the prize is neither lost nor given again.
        EXPECT_EQ(saved(SaveKey::killRewardProgress), 100);
    }
}

TEST_F(RewardBar, EndsWhateverTheSaveHolds) {
    using Limits = std::numeric_limits<int>;
    // The extremes of int would overflow if kills were simply added to the progress or 1 to the
    // level. The bar must still finish, count just the 5 new kills and leave the level at its
    // maximum.
    for (const int progress : {Limits::max(), Limits::min()}) {
        begin({{SaveKey::killRewardProgress, progress}, {SaveKey::killRewardLevel, Limits::max()}});
        loseWith(0, 5);
        ASSERT_TRUE(game.waitUntil([this] {
            // Closes popups as they come up, since a prize on show holds back the rest of the
            // results.
            game.app().closeTopPopup();
            return round().resultsComplete;
        }));
        EXPECT_EQ(saved(SaveKey::killRewardProgress), 5);
        EXPECT_EQ(saved(SaveKey::killRewardLevel), Limits::max());
    }
}

TEST_F(RewardBar, PaysCoinsWhenNoItemIsLeftToWin) {
    // Level 0 would normally give an item. With the pool empty, the 300 kills that exactly reach
    // its target pay 100 coins instead.
    app().thiefPool.clear();
    finishRound(0, 300);
    EXPECT_EQ(app().coins, 100);
}

TEST(SharedScore, HasACommaBeforeEachThreeDigits) {
    for (const auto& [score, shown] : {std::pair{0, "0"},
                                       {999, "999"},
                                       {1000, "1,000"},
                                       {100000, "100,000"},
                                       {1234567, "1,234,567"}})
        EXPECT_EQ(withThousandsMarks(score), shown);
}

using Sharing = Results;

TEST_F(Sharing, SavesAPictureAndAsksBeforeOfferingIt) {
    finishRound(1234);
    const auto nodes = game.visibleNodes<engine::Node>().size();
    // This text is no PNG, so a size can be read below only if sharing has replaced the old file.
    game.dataFolder().write("sharePic.png", "an earlier picture");

    game.tapButton(RoundTag::Share);
    const engine::PixelSize size = engine::readPngSize(game.dataFolder() / "sharePic.png");
    EXPECT_EQ(std::pair(size.width, size.height), std::pair(640, 394));
    game.answerNo();
    game.wait(1);
    // Taking the picture and refusing to share must leave no node behind on the screen.
    EXPECT_EQ(game.visibleNodes<engine::Node>().size(), nodes);

    game.tapButton(RoundTag::Share);
    game.answerYes();
    EXPECT_EQ(game.popup().buttonConfig, ButtonConfig::Share);
}

TEST_F(Sharing, IsNotOfferedInChineseOrOutsideTheGoogleEdition) {
    using enum ScriptedHost::Edition;
    // Each case breaks one condition and keeps the other. Finding Customise shows that the buttons
    // are there and that only Share was left out.
    for (const auto& [language, edition] : {std::pair{"zh", Google}, {"en", Other}}) {
        game.host.language = language;
        game.host.edition = edition;
        begin({});
        finishRound();
        EXPECT_FALSE(game.findButton(RoundTag::Share)) << language;
        EXPECT_TRUE(game.findButton(RoundTag::Customise));
    }
}

} // namespace
} // namespace quorrin
