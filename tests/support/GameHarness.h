#pragma once

#include "game/app/GameApp.h"
#include "game/bridge/GameCenterVantrel.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/engine/EngineHarness.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quorrin {

class BasicEnemy;
class CustomiseBaseLayer;
class FrontEndScene;
class GameScene;
class BRScene;
class MultiScene;
class ShootButton;
class StoreItem;
class ZalvoPopup2;

/// Values for the key-value store, by key.
using SaveValues = std::map<std::string, std::variant<int, bool, std::string>>;

struct GameOptions {
    engine::Size frame{1280, 720};
    std::string language = "en";
    ScriptedHost::Edition edition = ScriptedHost::Edition::Google;
    std::uint32_t seed = 1;
    bool pictures = false;
    std::optional<engine::gl::Profile> profile{}; ///< Of the pictures, if not the window's.
    SaveValues save{}; ///< Laid over a new profile. Without any, the game is a fresh install.
};

/// Plays the real game, headless, under a scripted host. It knows no test framework, so the tools
/// use it too: a step that cannot be taken throws `std::runtime_error`.
///
/// The steps of each area of the game have a source file of their own.
class GameHarness : public support::EngineHarness {
public:
    /// Launches the game and runs its first frame.
    explicit GameHarness(const GameOptions& gameOptions = {});
    ~GameHarness() override;

    /// Ends the game and launches it again on the same data, with `changes` made to the save.
    void restart(const SaveValues& changes = {});

    GameApp& app() { return GameApp::get(); }
    engine::KeyValueStore& store() { return engine().store(); }
    /// Moves the monotonic clock on without running a frame.
    void skipTime(std::chrono::seconds time) { backend().advanceClock(time); }
    /// The warnings and errors logged since the last call, and the texts that have no translation.
    std::vector<std::string> takeProblems();

    // What is on screen: neither hidden nor under a hidden node
    template <class T>
    std::vector<T*> visibleNodes() {
        std::vector<T*> found;
        for (engine::Node* node : allVisibleNodes()) {
            if (auto* wanted = dynamic_cast<T*>(node))
                found.push_back(wanted);
        }
        return found;
    }
    /// In drawing order. A two-colour text counts once, and a transparent one not at all.
    std::vector<std::string> visibleTexts();
    /// Whether some text contains this one, whatever its case and line breaks.
    bool showsText(std::string_view text);
    /// How many sprites, not counting transparent ones, show that frame or image.
    int countSprites(std::string_view picture);

    // Buttons, known by their tag or by their idle animation. The one drawn last wins; null if
    // there is none.
    ShootButton* findButton(engine::NodeTag tag);
    ShootButton* findButton(std::string_view idleAnimation);
    // These run the one frame that delivers the tap.
    void tapButton(engine::NodeTag tag);
    void tapButton(std::string_view idleAnimation);
    void tapOn(const engine::Node& node) { tap(tapPlaceOf(node)); }
    /// The middle of the node, or the root of a skeleton.
    static engine::Vec2 tapPlaceOf(const engine::Node& node);
    void pressBack() { pressKey(engine::Key::Back); }

    // Popups
    /// The one on show.
    ZalvoPopup2& popup();
    /// Steps until there is one.
    ZalvoPopup2& waitForPopup(double seconds = 30);
    // These tap a button of the popup on show, and wait until the popup has gone.
    void answerYes();
    void answerNo();
    /// Waits for the streak panel's button, taps it and waits until the panel has gone.
    void dismissStreakPanel();

    // The round, or the round of a match
    GameScene& round();
    /// Replaces whatever is on screen by a new single-player round, and runs its first frame.
    void enterRound(WeaponId weapon, bool withTutorial);
    /// The same without the tutorial, and on to the start of the first wave.
    void startRound(WeaponId weapon = WeaponId::Equipped);
    /// Shoots the tutorial's enemies, and waits for the first wave.
    void playTutorial();
    void waitForWaves();
    /// Empties the panels and ends the layer's timers, so that only `bringEnemy` spawns.
    void stopWaves();
    BasicEnemy& bringEnemy(int panel, bool thief = false);
    /// Steps until there is an enemy to shoot, and returns its panel.
    int waitForEnemy();
    engine::Vec2 panelCentre(int panel);
    // These step until the shot has been resolved.
    void tapPanel(int panel);
    void tapPanels(int first, int second);
    void missTimes(int times);
    /// Lets an `AutoPlayer` shoot, for at most `seconds`.
    void playUntil(const std::function<bool()>& done, double reactionSeconds = 0.3,
                   double seconds = 600);
    /// Waits until an enemy has fired.
    void loseRound();
    /// Declines every offer and closes every popup, until the results' buttons take taps.
    void waitForResults();

    // Online matches, with the room's part played here. Opponents are numbered from 1.
    MultiScene& onlineMatch();
    /// Starts a match as the host does, and stops at its loading text.
    void beginOnlineMatch();
    void connectRoom();
    void addOpponent(int number, const std::string& name, const MatchAvatar& avatar = {});
    /// Tells a connected room that it is full, and waits until the round runs.
    void closeRoom();
    /// All of the above, against "Rival 1", "Rival 2" and so on.
    void startOnlineMatch(int players);
    void reportScore(int opponent, int score);
    void reportDeath(int opponent, int score);

    // Battle royales
    BRScene& battleRoyale();
    /// Starts one that is searching. From now on the host answers each check as `host.online` says.
    void beginBattleRoyale();
    /// Also waits for the lobby to fill and the round to run.
    void startBattleRoyale();

    /// In either kind of match: brings the score up to `score`, takes an enemy's shot and waits
    /// until the results are built, three seconds before they show.
    void dieInMatch(int score);

    // The menu
    FrontEndScene& menu();
    /// Walks there by taps and the back key, from whichever page is on show.
    void openPage(FrontEndStates state);
    /// Presses the back key, and waits for the page that it leads to.
    void goBack();
    /// For a state that no button leads to.
    void jumpToState(FrontEndStates state);
    /// Steps until a requested change has been applied or refused.
    void waitForMenuChange();

    // The store window of the page on show. Items are known by their item index.
    CustomiseBaseLayer& storeWindow();
    /// Taps the arrows until the item's tile shows.
    StoreItem& turnToItem(int itemIndex);
    void selectItem(int itemIndex);
    void tapActionButton();
    /// Selects it, asks to buy it and says yes. The store's answer is left on show.
    void buyItem(int itemIndex);
    /// From a weapon page to the first frame of its round or match.
    void playWithWeapon(WeaponId weapon = WeaponId::Pistols);

    ScriptedHost host;

private:
    std::vector<engine::Node*> allVisibleNodes();
    void answer(const engine::Node& button);
};

/// Throws when `condition` is false, with `what` was expected.
void require(bool condition, std::string_view what);

} // namespace quorrin
