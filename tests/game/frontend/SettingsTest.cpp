/*
 * Checks the settings page and the statistics page through taps, the sounds that were played and
 * the values that survive a restart. open() restarts the game, optionally with values for the
 * save, and goes to the settings, so a second open() without values shows what the first visit
 * stored. press() taps a button and lets its shot finish, which a following tap needs in order to
 * count. A switch is found by the name of its current state: sfxOn is on the screen while effects
 * are on, and tapping it turns them off.
 */
#include "engine/text/Label.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/SettingsLayer.h"
#include "tests/game/GameTest.h"

#include <algorithm>
#include <climits>

namespace quorrin {
namespace {

class SettingsPage : public GameTest {
protected:
    void open(const SaveValues& save = {}) {
        game.restart(save);
        game.openPage(FrontEndStates::Settings);
    }

    void press(std::string_view button) {
        game.tapButton(button);
        // Without this wait the next tap would fall within the shot and be ignored, as
        // OnlyTheFirstOfTwoQuickTapsActs shows.
        game.wait(ShootButton::shotSeconds);
    }

    /// Of the last sound of that name.
    float volumeOf(std::string_view name) {
        const auto& played = game.sounds().played;
        // The search runs backwards, since a name such as buttonShoot occurs once per tap and the
        // latest is wanted. A sound that was not played gives -1, which equals neither the 0 nor
        // the 1 that the tests expect.
        const auto sound = std::find_if(played.rbegin(), played.rend(),
                                        [&](const auto& each) { return each.name == name; });
        return sound == played.rend() ? -1 : sound->volume;
    }
};

TEST_F(SettingsPage, TheSwitchesActAtOnceAndAreKept) {
    // Four rounds are needed for the alerts switch to be offered at all.
    open({{SaveKey::singlePlayerRounds, 4}});
    press("sfxOn");
    EXPECT_EQ(volumeOf("buttonShoot"), 0);
    press("musicOn");
    EXPECT_EQ(volumeOf("title"), 0);
    press("alertsOff");

    open();
    EXPECT_EQ(volumeOf("title"), 0);
    press("alertsOn");
    // Effects are still off from the first visit, so even this tap's own shot is silent.
    EXPECT_EQ(volumeOf("buttonShoot"), 0);
    press("sfxOff");
    EXPECT_EQ(volumeOf("buttonShoot"), 1);
    const int tunes = game.sounds().count("title");
    press("musicOff");
    EXPECT_EQ(volumeOf("title"), 1);
    // Turning the music on must raise the volume of the running track. An equal count shows that
    // the track was not started anew.
    EXPECT_EQ(game.sounds().count("title"), tunes);

    // The second visit left effects and music on and alerts off, so these are the three buttons to
    // expect.
    open();
    for (const char* button : {"sfxOn", "musicOn", "alertsOff"})
        EXPECT_NE(game.findButton(button), nullptr) << button;
}

TEST_F(SettingsPage, EachCaptionStandsUnderItsButton) {
    open({{SaveKey::singlePlayerRounds, 4}});
    const auto labels = game.visibleNodes<engine::Label>();
    for (const auto& [animation, key] : {std::pair{"stats", "STATS"},
                                         {"credits", "CREDITS"},
                                         {"sfxOn", "SFX"},
                                         {"musicOn", "MUSIC"},
                                         {"alertsOff", "ALERTS"}}) {
        const ShootButton* button = game.findButton(animation);
        ASSERT_NE(button, nullptr) << animation;
        // Captions are separate labels and are found by their translated text.
        const auto caption = std::ranges::find(labels, text(key), &engine::Label::getString);
        ASSERT_NE(caption, labels.end()) << key;
        const engine::Rect below = onScreen(**caption);
        const engine::Rect above = onScreen(*button);
        // The caption may be off centre by up to half the button's width. Its centre must lie
        // lower than the button's, and its top edge less than half a button height below the
        // button.
        EXPECT_NEAR(below.centre().x, above.centre().x, above.width / 2) << key;
        EXPECT_LT(below.centre().y, above.centre().y) << key;
        EXPECT_GT(below.top(), above.y - above.height / 2) << key;
    }
}

TEST_F(SettingsPage, ASoundSwitchAsThePageGoesIsKept) {
    open();
    game.pressBack();
    // The page is already leaving when the switch is tapped. The switch must still act, and must
    // not stop the page from going to the title.
    game.tapButton("sfxOn");
    game.waitForMenuChange();
    ASSERT_EQ(game.menu().currentState, FrontEndStates::Title);
    EXPECT_EQ(app().sfxVolume, 0);

    open();
    EXPECT_EQ(app().sfxVolume, 0);
    EXPECT_NE(game.findButton("sfxOff"), nullptr);
}

// Three rounds with alerts off show no switch, four rounds show the off switch, and alerts that
// are already on show the on switch even with no rounds played.
TEST_F(SettingsPage, AlertsAreOfferedFromTheFourthRoundOrOnceTheyAreOn) {
    struct Case {
        int rounds;
        bool alerts;
        bool showsOn;
        bool showsOff;
    };
    for (const Case& wanted :
         {Case{3, false, false, false}, Case{4, false, false, true}, Case{0, true, true, false}}) {
        open({{SaveKey::matchRounds, wanted.rounds}, {SaveKey::alerts, wanted.alerts}});
        EXPECT_EQ(game.findButton("alertsOn") != nullptr, wanted.showsOn);
        EXPECT_EQ(game.findButton("alertsOff") != nullptr, wanted.showsOff);
        EXPECT_EQ(game.showsText(text("ALERTS")), wanted.showsOn || wanted.showsOff);
    }

    // The last case left the page with alerts on. Losing the permission must turn the visible
    // switch to off at once, without reopening the page.
    app().notificationsPermitted = false;
    game.menu().notificationSettingsChanged();
    EXPECT_NE(game.findButton("alertsOff"), nullptr);
}

TEST_F(SettingsPage, OnlyTheFirstOfTwoQuickTapsActs) {
    open();
    game.sounds().clear();
    game.tapButton("leaderboardsAndroid");
    press("achievementsAndroid");
    // One shot sound for two taps: the second button is not merely without effect, it does not
    // fire.
    EXPECT_EQ(game.sounds().count("buttonShoot"), 1);
    EXPECT_EQ(game.host.count("showLeaderboards"), 1);
    EXPECT_EQ(game.host.count("showAchievements"), 0);

    // The edition is changed before the page is built again, because it decides which buttons the
    // page holds.
    game.host.edition = ScriptedHost::Edition::Other;
    open();
    press("achievements");
    EXPECT_EQ(game.host.count("showAchievements"), 1);
}

// Six saved counters give seven figures, as the total of deaths is worked out: 3 from l4 and 7
// from l5 make 10.
TEST_F(SettingsPage, TheStatisticsListTheLifetimeCounters) {
    open({{"l1", 1234567}, {"l2", 2}, {"l3", 30}, {"l4", 3}, {"l5", 7}, {"l6", 600}});
    game.openPage(FrontEndStates::Stats);
    const auto name = [this](const char* key) { return text(key) + ":"; };
    EXPECT_THAT(game.visibleTexts(),
                testing::ElementsAre(text("STATS"), name("ENEMIES_KILLED"), "1234567",
                                     name("GAMES_PLAYED"), "2", name("ONLINE_GAMES"), "30",
                                     name("DEATHS_MISSES"), "3", name("DEATHS_TOTAL"), "10",
                                     name("COINS_EARNED"), "600"));

    // INT_MAX + 1 would overflow, so the sum has to stop at INT_MAX. The same number then appears
    // twice, once for l4 alone and once for the total.
    open({{"l4", INT_MAX}, {"l5", 1}});
    game.openPage(FrontEndStates::Stats);
    EXPECT_THAT(game.visibleTexts(), testing::Contains(std::to_string(INT_MAX)).Times(2));
}

} // namespace
} // namespace quorrin
