#pragma once

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "game/gameplay/Panels.h"
#include "game/gameplay/RoundLook.h"
#include "game/gameplay/TileFrame.h"
#include "game/gameplay/WaveCreator.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Skeleton;
class Sprite;
} // namespace engine

namespace quorrin {

class BasicEnemy;
class BgLayerColor;
class DoubleLabel;
class DoubleLabel2;
class GameApp;
class KillRewardBar;
class MissDisplay;
class PlayerCharacter;
class ShootButton;
class Unpauser;
enum class Loot;
enum class TextKind;

/// The tags of the game layer's children. A button's tag says what it does.
enum class RoundTag {
    Pause = 0,
    GiftClock = 0,
    Restart = 1,
    Back = 2,
    Resume = 3,
    RankLabel = 8080,
    Title = 8081,
    RoundCoins = 8082,
    EarnCoins = 8083,
    Customise = 8084,
    ShareSheet = 8085,
    Share = 8086,
    FreeGift = 8087,
};

/// One round, from the tutorial or the ready sign to the results. The two kinds of match derive
/// from it: with `GameApp::onlineMatchNext` set, the round waits for them to call `setupWave`.
/// Each group of operations has its own source file.
class GameScene : public engine::Layer {
public:
    enum class Mode { SinglePlayer, OnlineMatch, BattleRoyale };
    enum class SceneChange { Restart, FrontEnd, Store };
    using NodeList = std::vector<engine::Node*>;

    /// Like every award of the round, these are multiplied by `coinMultiplier`.
    static constexpr int coinsPerThief = 5;
    static constexpr int coinsPerBonus = 5;
    static constexpr int pointsPerBonus = 100;

    GameScene();
    bool init() override;

    /// A scene with a new single-player round.
    static engine::Scene* createScene();
    /// The running scene's game layer, or null.
    static GameScene* running();

    // What a match overrides
    virtual void addToScore(int points);
    /// Ends play.
    virtual void enemyFired(BasicEnemy* enemy);
    /// A second later: the results panel, which stays unseen for `resultsFadeInDelay`.
    virtual void enemyFiredPart2(float);
    virtual void localpause();
    /// The player has signed in while the results are up.
    virtual void lateCheckRank();
    /// The earn-coins video has ended.
    virtual void watchedVideo(bool skipped);
    /// The last step of the results, once the kill-reward bar has finished.
    virtual void achievementCheck(float);
    virtual void restartPressed();
    virtual void quitPressed();
    virtual void setAnalyticsScene();
    /// Plays again.
    virtual void resetScene(float);
    /// The application is leaving the screen. Only a single-player round pauses.
    virtual void interrupt();

    // Waves
    /// Shows the score and the misses, accepts taps and starts spawning.
    void setupWave(float);
    /// Doubles the coins of this round, if a bonus round is due.
    void checkBonusRoundStatus();

    // Messages and awards
    /// Rises from the bottom of the screen and fades.
    void addFloatingLabel(std::string_view text, engine::Color colour, bool staysLong);
    /// Pays `amount` times the multiplier, with a message.
    void addToCoins(int amount);
    /// Lines up beside the score line.
    void addThiefItemIcon(bool rare);

    /// Where a key that stands for a finger touches: the middle of a panel, while a tap there can
    /// shoot. Elsewhere a key must touch nothing, since a button may lie under the same point.
    std::optional<engine::Vec2> panelPointForKey(int panel) const;

    // Pausing. `isPaused` holds from `localpause` to the end of the countdown.
    void unpause();
    void showPauseMenuButtons(bool shown);
    /// The child with `Unpauser::holderTag` of `unpauserHolder`; null when there is none.
    Unpauser* unpauser() const;

    // After the round
    /// Goes on with the kill-reward bar if it is waiting for a prize's popup.
    void checkExp();
    /// Leaves for `sceneChangeTarget`, unless a daily streak has to be claimed first.
    void attemptSceneChange();
    void noToExtraLife();
    void showVideoAd();
    /// Saves the score picture, and asks whether to `showShareSheet`.
    void takeScoreScreenshot();
    void showShareSheet();
    void closedShareSheet();

    // The host's reports
    void watchedExtraLifeRV();
    void didWatchVideoWithoutSkipping(float);
    void didWatchGiftVideo(float);
    void didDismissAd(float);

    // Fixed when the round is built
    GameApp& gameApp;
    const engine::Size visibleSize;
    const float hudScale;
    const WeaponId weaponId; ///< The golden pistols count as the plain ones.
    const WeaponTraits& weapon;
    std::string leaderboardId;
    std::string bestScoreKey;
    Mode gameMode = Mode::SinglePlayer; ///< Its `matchKind`.
    bool isMultiplayer = false;
    bool shareEnabled = false;

    // How far the round has got
    bool tutorialActive = false;
    bool canShoot = true;
    bool buttonsEnabled = true;
    bool lostByMisses = false;
    bool roundOver = false;
    bool resultsComplete = false;
    SceneChange sceneChangeTarget = SceneChange::Restart;

    // What the player has achieved
    int score = 0;
    int kills = 0;
    /// Of a round lost before and carried on by an extra life, whose statistics are written.
    std::optional<int> carriedKills;
    int questKills = 0;
    int roundCoins = 0;
    int baseCoinMultiplier = 2;
    int coinMultiplier = baseCoinMultiplier;
    int thiefItemDrops = 0;
    int rareThiefItemDrops = 0;
    std::vector<float> reactionTimes; ///< In hundredths of a second.
    float averageReaction = 0;        ///< Their mean, once the results are built.

    // Waves, and the thieves of the whole round
    WaveCreator waveCreator;
    int thievesSpawned = 0;
    int extraThieves = 0;
    int thiefLimit = 0;

    // On screen
    PlayerCharacter* player = nullptr;
    std::array<BasicEnemy*, panelCount> enemies{};
    std::array<engine::Node*, panelCount> tapPanels{};
    MissDisplay* missDisplay = nullptr;
    DoubleLabel* scoreLabel = nullptr;
    DoubleLabel2* centreLabel = nullptr;
    engine::Sprite* coinSprite = nullptr; ///< Covers the "C" that ends a sum of coins.
    engine::Sprite* pauseButton = nullptr;
    BgLayerColor* pauseOverlay = nullptr;
    DoubleLabel* pauseLabel = nullptr;
    ShootButton* resumeButton = nullptr; ///< The results use it to play again.
    ShootButton* restartButton = nullptr;
    ShootButton* backButton = nullptr;
    /// A plain node whose only child is the `Unpauser`, which keeps running while the layer is
    /// paused.
    engine::Node* unpauserHolder = nullptr;

    // Only there from `enemyFiredPart2` on
    /// Its bounds give panelLeft, panelRight, panelTop, panelBottom, panelCentreX, panelWidth and
    /// panelHeight.
    TileFrame resultsPanel;
    DoubleLabel* resultsTitle = nullptr;
    KillRewardBar* killRewardBar = nullptr;

protected:
    /// A scene that holds the layer where the rest of the game looks for it.
    static engine::Scene* sceneWith(GameScene* layer);
    /// Opens the menu on `GameApp::frontEndStartState`.
    void quitScene();

    // For the rows of a results panel. The labels are capped in width and join `fadeIns`; the
    // caller adds them to the layer.
    static constexpr float resultsFadeInDelay = 3;
    DoubleLabel* makeDoubleLabel(std::string_view text, engine::Vec2 place, engine::Color colour,
                                 engine::TextAlignment alignment, engine::Vec2 anchorAt, float size,
                                 NodeList& fadeIns) const;
    DoubleLabel2* makeDoubleLabel2(std::string_view text, engine::Vec2 place, engine::Color colour,
                                   engine::TextAlignment alignment, engine::Vec2 anchorAt,
                                   float size, NodeList& fadeIns, TextKind kind) const;
    /// Hides the nodes until the panel fades in.
    static void fadeInWithResults(const NodeList& nodes);
    /// The sum, and a "C" for a coin to cover.
    static std::string coinsText(int amount);
    /// Where the round's coins end, above the panel's right corner.
    engine::Vec2 roundCoinsPlace() const;
    /// Lays `coinSprite` over the label's "C", `share` times as tall, to appear with the panel.
    void showResultsCoin(const engine::Label& label, float share);

private:
    /// A tap of the shot, as `resolveTaps` reports its misses.
    struct Tap {
        int panel = noPanel;
        engine::Vec2 place;
    };
    enum class TutorialStage { OneEnemy, TwoEnemies };
    /// Miss marks and reaction tags are made once, and used in turn.
    static constexpr std::size_t marksInTurn = 6;

    // GameScene.cpp
    void modeSpecificSetup();
    void continueLostRound();
    void addTapPanels();
    void addFighters();
    void addMarks();
    void addScoreLine();
    void addCentreLabel();
    void addBackground();
    void addFrostStrips();
    void loadSound();
    void warmUpParticles();
    void start();

    // GameSceneTutorial.cpp
    void beginTutorial();
    void processShotTutorial();
    void spawnTuteDoubleEnemies(float);
    void endTuteTransition();
    void setCentreText(std::string_view text);
    void showTutorialText(std::string_view key);

    // GameSceneWaves.cpp
    void postTuteBeginGame(float);
    void buildWave(float);
    void spawnEnemy(float);
    bool hasIdleEnemy() const;
    void buildAndSpawnEnemy();
    void checkGap();

    // GameSceneShots.cpp
    bool panelTapHandler(int panel, engine::Vec2 location);
    void lockTouch(float);
    void resetTouch();
    void playGunshotSfx();
    void shotgunRecoilSfx(float);
    std::vector<Tap> resolveTaps(const std::function<void(BasicEnemy&)>& onHit);
    void processShot();
    void showMissGraphic(engine::Vec2 place);
    void takeGunAway();

    // GameSceneScore.cpp
    void countKill(const BasicEnemy& enemy);
    void showReactionLabelAndAddScore(const BasicEnemy& enemy);
    void killedThief(Loot lootKind);
    std::string scoreText() const;
    void payCoins(int amount);
    void payCoinsWithMessage(int amount);

    // GameScenePause.cpp
    void addPauseButton();
    void addPauseMenu();
    void addUnpauser();
    bool pauseButtonTapHandler(engine::Vec2 location);
    bool pauseMenuTapHandler(ShootButton& button, engine::Vec2 location);
    void freeze(bool frozen);

    // GameSceneGameOver.cpp
    void enemyFireSfx();
    void lifetimeStats();
    void attemptShowInterstitial();
    void yesToExtraLife();
    void awardThiefItems();
    void queueOneOffPopups();

    // GameSceneExits.cpp
    void changeSceneSoon(SceneChange target);
    void visitStore();

    // GameSceneResults.cpp
    void createPanelGrid();
    void addResultsPanel(NodeList& fadeIns);
    void addResultsTitle(NodeList& fadeIns);
    void addRoundCoins(NodeList& fadeIns);
    void addRewardBar(const DoubleLabel* lastRow, NodeList& fadeIns);
    void finishExp();

    // GameSceneResultsRows.cpp
    DoubleLabel* addRowLabel(std::string_view text, engine::Vec2 place, engine::Color colour,
                             float size, NodeList& fadeIns);
    void addFinalScore(NodeList& fadeIns);
    /// Best score, world rank and reaction time. Returns the heading of the last.
    const DoubleLabel& addDetailRows(NodeList& fadeIns);
    float rowScale() const;
    int updateBestScore();
    void calculateAverageTotalReaction();

    // GameSceneResultsButtons.cpp
    void addResultsButtons();
    ShootButton* addResultsButton(const std::string& name, engine::Color shotColour, RoundTag role);
    ShootButton* addRewardButton();
    bool resultsButtonTapHandler(ShootButton& button, engine::Vec2 location);
    bool rewardButtonTapHandler(ShootButton& button, engine::Vec2 location);

    // GameSceneRank.cpp
    DoubleLabel* rankLabel() const;
    void beginRankLookup();
    void checkRankInitial(float);
    void checkRank(float);
    bool rankLabelTapHandler(engine::Vec2 location);

    // The shot being taken: a first tap, and the second that a two-gun weapon may add in time.
    int tapCount = 0;
    int firstTapPanel = noPanel;
    int secondTapPanel = noPanel;
    engine::Vec2 firstTapPos;
    engine::Vec2 secondTapPos;
    TutorialStage tutorialStage = TutorialStage::OneEnemy;
    int thiefBonusPoints = 0; ///< Towards the next extra thief.
    int coinBonusPoints = 0;  ///< Towards the next coins for points.

    std::array<engine::Sprite*, marksInTurn> missMarks{};
    std::array<engine::Skeleton*, marksInTurn> reactionTags{};
    std::size_t nextMissMark = 0;
    std::size_t nextReactionTag = 0;
    std::vector<engine::Sprite*> thiefItemIcons; ///< Beside the score line, in the order won.

    engine::Node* popupHolder = nullptr;
    BgLayerColor* roundBackground = nullptr;
    NodeList resultsButtons; ///< Hidden until the kill-reward bar has finished.
};

} // namespace quorrin
