/*
 * Prepares a round: it takes over the requests and the saved score that wait in GameApp, builds
 * the layer's contents from the background to the labels, and starts the play. The order in init
 * matters, since later steps use what earlier ones made; the centre label, for one, is placed by
 * the player's figure. A multiplayer round goes through the same building but skips the bonus
 * check and the start. Weapon and season decide the background, the sounds and the particles that
 * are loaded.
 */
#include "game/gameplay/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/files/Assets.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/BgLayerColor.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/RunningLayer.h"
#include "game/app/Tags.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Configuration.h"
#include "game/bridge/CrossPlat.h"
#include "game/gameplay/BasicEnemy.h"
#include "game/gameplay/MissDisplay.h"
#include "game/gameplay/PlayerCharacter.h"
#include "game/gameplay/RoundSounds.h"

#include <cmath>
#include <utility>

namespace quorrin {

using namespace engine;

namespace {

/// Of the screen's width. The strip left in the middle, where the player stands, takes no taps.
constexpr float tapPanelWidth = 0.45f;
constexpr int bonusRoundFactor = 2;
constexpr float readySignDelay = 0.1f;
constexpr float farOffScreen = -2000;

} // namespace

GameScene::GameScene()
    : gameApp(GameApp::get()), visibleSize(Engine::get().visibleSize()),
      hudScale(hudScaleOfScreen()), weaponId(plainWeapon(gameApp.outfit.weapon)),
      weapon(traitsOf(weaponId)) {}

Scene* GameScene::createScene() {
    // A match that was asked for in the same step has set this, and would keep the waves away.
    GameApp::get().onlineMatchNext = false;
    return sceneWith(create<GameScene>());
}

Scene* GameScene::sceneWith(GameScene* layer) {
    auto* scene = create<Scene>();
    scene->setTag(Tag::gameSceneTag);
    // The layer carries the same tag as its scene, and running() looks for it by that tag.
    scene->addChild(layer, 0, Tag::gameSceneTag);
    return scene;
}

GameScene* GameScene::running() {
    return runningLayer<GameScene>(Tag::gameSceneTag);
}

bool GameScene::init() {
    popupHolder = addPopupHolder(*this);
    setAnalyticsScene();
    shareEnabled = !gameApp.isChinese() && CrossPlat::isGoogle();
    // Read and cleared in one step, so that the next round does not show the tutorial again.
    tutorialActive = std::exchange(gameApp.showTutorial, false);
    isMultiplayer = gameApp.onlineMatchNext;
    modeSpecificSetup();
    if (!isMultiplayer)
        checkBonusRoundStatus();
    // Has to come before addScoreLine, which calls addToScore and should find the carried score in
    // place.
    continueLostRound();

    // Loaded before the nodes below ask for their pictures by name.
    Engine::get().assets().addSpriteSheet(AssetFile::spriteSheet);
    addBackground();
    addTapPanels();
    addFighters();
    addMarks();
    addScoreLine();
    addPauseButton();
    addPauseMenu();
    addUnpauser();
    addCentreLabel();
    loadSound();
    warmUpParticles();

    if (!isMultiplayer)
        start();
    unpause();
    CrossPlat::loadQuests();
    gameApp.stopBGM();
    return true;
}

void GameScene::setAnalyticsScene() {
    CrossPlat::setAnalyticsScreen("Game Scene Singleplayer");
}

void GameScene::modeSpecificSetup() {
    // A weapon that is not playable leaves the leaderboard and the best score's key as they were.
    if (!isPlayable(weaponId))
        return;
    leaderboardId = configuration::leaderboardId(static_cast<int>(weaponId));
    bestScoreKey = SaveKey::bestScore(weaponId);
}

void GameScene::checkBonusRoundStatus() {
    if (!std::exchange(gameApp.bonusRoundReady, false))
        return;
    // Multiplies what is already there: 1 becomes 2, and 3 would become 6.
    coinMultiplier *= bonusRoundFactor;
    gameApp.showPostBonusPopup = true;
}

void GameScene::continueLostRound() {
    // The score alone decides. When it is zero, saved kills and coins are neither used nor
    // cleared.
    if (gameApp.savedScore <= 0)
        return;
    score = std::exchange(gameApp.savedScore, 0);
    kills = std::exchange(gameApp.savedKills, 0);
    // Keeps the part of the kills that was not made in this round. With 12 saved, both start at
    // 12, and their difference counts the new ones.
    carriedKills = kills;
    roundCoins = std::exchange(gameApp.savedRoundCoins, 0);
    coinBonusPoints = std::exchange(gameApp.savedCoinBonus, 0);
}

void GameScene::addBackground() {
    roundBackground = gameApp.createTiledBgSprite(lookOf(weapon.season).tile);
    addChild(roundBackground, RoundDepth::background);
    if (weapon.season == Season::Xmas)
        addFrostStrips();
}

void GameScene::addFrostStrips() {
    constexpr float stretch = 1.25f;
    constexpr Opacity frostOpacity = 200;
    const float columnWidth = stretch * widthOf(*create<Sprite>(lookOf(weapon.season).tile));
    // Rounded up so that the last column may run over the edge but leaves no gap: a width of 1000
    // and columns of 300 give 4. A tile without width gives no columns, which avoids a division by
    // zero.
    const int columns =
        columnWidth > 0 ? static_cast<int>(std::ceil(visibleSize.width / columnWidth)) : 0;

    const auto addStrip = [this](Vec2 corner) {
        Sprite* strip = addSprite(*this, "bgTileXmasGradient.png", {}, RoundDepth::frost);
        strip->setAnchorPoint(corner);
        strip->setScaleX(stretch);
        strip->setOpacity(frostOpacity);
        return strip;
    };
    for (int column = 0; column < columns; ++column) {
        Sprite* top = addStrip(anchor::topLeft);
        const Rect box = top->getBoundingBox();
        // The half turn goes around the top left corner, so the strip then extends up and to the
        // left of its position. In column 1, with a box of 300 by 100 on a screen 600 high, the
        // position (600, 500) covers 300 to 600 across and 500 to 600 upwards.
        top->setRotation(180);
        top->setPosition({(column + 1) * box.width, visibleSize.height - box.height});
        addStrip(anchor::bottomLeft)->setPosition({column * box.width, 0});
    }
}

void GameScene::addTapPanels() {
    for (int panel = 0; panel < panelCount; ++panel) {
        // Each lies against its own part of the screen's edge.
        const Vec2 corner{isLeftPanel(panel) ? 0.f : 1.f,
                          1 - 0.5f * static_cast<float>(rowIndex(panel))};
        Node* area = tapPanels[panel] = create<Node>();
        // On a screen 1000 wide each side takes 450, which leaves 100 free in the middle.
        area->setContentSize(
            {tapPanelWidth * visibleSize.width, visibleSize.height / panelsPerSide});
        // The same fractions serve as anchor and as position, which keeps the area inside the
        // screen. Row 0 hangs from the top edge, row 1 is centred at half the height, and row 2
        // stands on the bottom edge.
        area->setAnchorPoint(corner);
        area->setPosition({corner.x * visibleSize.width, corner.y * visibleSize.height});
        // The panel is captured by value, because the loop's variable is gone when a tap arrives.
        area->addTouchListener(
            [this, panel](Vec2 location) { return panelTapHandler(panel, location); });
        addChild(area, RoundDepth::tapPanels, panel);
    }
}

void GameScene::addFighters() {
    player = create<PlayerCharacter>();
    addChild(player);
    player->setup();

    for (int panel = 0; panel < panelCount; ++panel) {
        BasicEnemy* enemy = enemies[panel] = create<BasicEnemy>();
        addChild(enemy);
        enemy->setupWithPanel(panel, false);
        // Set only after setupWithPanel, so neither that nor the reset it ends with can count on
        // the player given here.
        enemy->player = player;
    }
    // Handed over after the loop, when every entry has been filled.
    player->enemies = enemies;
}

void GameScene::addMarks() {
    // Taken by reference, so that the new sprite is stored in the array itself.
    for (Sprite*& mark : missMarks) {
        mark = addSprite(*this, missFrame, {}, RoundDepth::marks);
        mark->setOpacity(0);
    }
    for (Skeleton*& rating : reactionTags) {
        rating = create<Skeleton>(gameApp.getSkeletonData("scoreTag.json", AssetFile::widgetAtlas));
        rating->setAnimation(0, "perfect", false);
        scaleToHeight(*rating, (gameApp.isiPadAspect() ? 0.11f : 0.13f) * visibleSize.height);
        rating->setOpacity(0);
        addChild(rating, RoundDepth::marks);
    }
}

void GameScene::addScoreLine() {
    scoreLabel = makeLabel("SCORE: 0", RoundColour::score);
    scaleToHeight(*scoreLabel, (gameApp.useTtfFont ? 0.1f : 0.12f) * hudScale * visibleSize.height);
    // Adds no points, but comes before the measuring, so that the label is centred with the text
    // this call leaves.
    addToScore(0);

    // Centred on its first text, and growing to the right, so that the word stands still.
    const float height = heightOf(*scoreLabel);
    scoreLabel->setAnchorPoint(anchor::middleLeft);
    // A label 200 wide on a screen of 1000 starts at 400. If it grows to 240 it still starts there
    // and ends at 640. With a height of 50 its middle lies 32.5 below the top edge, which leaves
    // 7.5 free above it.
    scoreLabel->setPosition(
        {(visibleSize.width - widthOf(*scoreLabel)) / 2, visibleSize.height - 0.65f * height});
    addChild(scoreLabel, RoundDepth::hud);

    missDisplay = create<MissDisplay>();
    missDisplay->setY(scoreLabel->getPositionY() - (gameApp.useTtfFont ? 0.975f : 0.75f) * height);
    addChild(missDisplay);
}

void GameScene::addCentreLabel() {
    centreLabel = makeLabel2("", Colour::flame);
    // Halfway between the bottom edge and the player's figure, so the fighters have to exist by
    // now.
    centreLabel->setPosition({visibleSize.width / 2, player->skeleton->getPositionY() / 2});
    showTutorialText("TUTE_1");
    centreLabel->setVisible(false);
    addChild(centreLabel, RoundDepth::hud);

    coinSprite = addSprite(*this, "coin2.png", {}, RoundDepth::tutorialCoin);
    coinSprite->setVisible(false);
}

/// All that this round can play, so that no shot waits for a file.
void GameScene::loadSound() {
    preloadVariations(missWord, missVariations);
    // A weapon with a shot sound must also name its fire sound and its hit word, as both are used
    // untested below. Only the second hit word may be null.
    if (!weapon.shotSoundWord)
        return;

    preloadVariations(weapon.shotSoundWord);
    gameApp.preloadSfx(weapon.enemyFireSound);
    preloadVariations(std::string(enemyHitPrefix) + weapon.enemyHitWord);
    if (weapon.otherHitWord)
        preloadVariations(std::string(enemyHitPrefix) + weapon.otherHitWord);
    if (weapon.reloadsAudibly)
        gameApp.preloadSfx(reloadSound);
}

void GameScene::warmUpParticles() {
    if (!weapon.warmUpParticle)
        return;
    // Plays the effect once out of sight, far below the screen, so that its loading is done before
    // the first shot needs it. The emitter removes itself when it has finished.
    auto* emitter = create<Emitter>(weapon.warmUpParticle);
    emitter->setPositionY(farOffScreen);
    emitter->removeWhenFinished();
    addChild(emitter);
}

void GameScene::start() {
    // Without the tutorial the round opens with shooting off, and postTuteBeginGame follows 0.1
    // seconds later.
    canShoot = tutorialActive;
    if (tutorialActive)
        beginTutorial();
    else
        scheduleOnce(&GameScene::postTuteBeginGame, readySignDelay);
}

} // namespace quorrin
