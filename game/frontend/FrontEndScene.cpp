/*
 * Builds the main menu and looks after the stickman, his clothes and the free gift. init sets up
 * the shared decoration once and then shows a page; pages can call back to try items on, restore
 * the outfit or refresh the coin total. The outfit itself lives in GameApp: equipStickman may
 * write to it, and loadSavedOutfit dresses the figure from it. A tapped gift goes from an
 * hourglass popup through a timer to the claim. Several methods take an unused float so that the
 * scheduler can call them.
 */
#include "game/frontend/FrontEndScene.h"

#include "engine/core/Engine.h"
#include "engine/files/Assets.h"
#include "game/app/AssetFiles.h"
#include "game/app/BgLayerColor.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/RunningLayer.h"
#include "game/app/Tags.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/EquipperNode.h"

#include <utility>

namespace quorrin {

using namespace engine;

namespace {

constexpr float giftUnwrapSeconds = 2.5f;

// Links the method that puts an item on with the outfit field that remembers it. A slot's place in
// the table must equal its category's index: with the first two rows swapped, a hat would be worn
// and saved as hair.
struct CostumeSlot {
    void (EquipperNode::*dress)(int itemIndex, Skeleton& figure) const;
    int EquippedItems::*worn;
};

/// By the category's code.
constexpr std::array costumeSlots{
    CostumeSlot{&EquipperNode::equipHat, &EquippedItems::hat},
    CostumeSlot{&EquipperNode::equipHair, &EquippedItems::hair},
    CostumeSlot{&EquipperNode::equipGlasses, &EquippedItems::glasses},
    CostumeSlot{&EquipperNode::equipShoes, &EquippedItems::shoes},
    CostumeSlot{&EquipperNode::equipTorso, &EquippedItems::torso},
    CostumeSlot{&EquipperNode::equipFace, &EquippedItems::face},
};

/// How far from the left edge the stickman stands, in his own widths.
float stickmanInset(const GameApp& app) {
    if (app.is6Plus())
        return 1.05f;
    if (app.is169AspectWithStatusBar())
        return 0.865f;
    if (app.is169Aspect())
        return 1;
    if (app.isWideScreenButNotXAspect())
        return 1.35f;
    return app.isXAspect() ? 1.5f : 0.85f;
}

} // namespace

Scene* FrontEndScene::createScene() {
    auto* scene = create<Scene>();
    scene->setTag(Tag::frontEndSceneTag);
    scene->addChild(create<FrontEndScene>(), 0, Tag::frontEndSceneTag);
    return scene;
}

FrontEndScene* FrontEndScene::running() {
    return runningLayer<FrontEndScene>(Tag::frontEndSceneTag);
}

FrontEndScene::FrontEndScene()
    : gameApp(GameApp::get()), visibleSize(Engine::get().visibleSize()) {}

bool FrontEndScene::init() {
    // Reads the start state and resets it in one go, so a request for another page counts for one
    // menu only.
    targetState = std::exchange(gameApp.frontEndStartState, FrontEndStates::Title);
    gameApp.showTutorial = true;
    gameApp.consecutiveGames = 0;
    gameApp.gameCenter->disconnectMatch();
    gameApp.purgeEnemySkeletonData();
    Engine::get().assets().addSpriteSheet(AssetFile::spriteSheet);

    addPopupHolder(*this); // The `popupHolder`, found by its tag.
    addChild(gameApp.createTiledBgSprite("bgTile.png"), Depth::background);
    equipper = create<EquipperNode>();
    addChild(equipper, 0);
    // The order from here on counts. The stickman needs the equipper to dress him, the coin label
    // takes its margin from his box, the strips take their height from the logo's red lines, and a
    // page chooses which decoration is shown, so it comes last.
    addStickman();
    addLogo();
    addCoinsLabel();
    addStrips();
    finishChangeScene(0);

    CrossPlat::loadQuests();
    gameApp.checkDailyStreak();
    if (std::exchange(gameApp.showOfflineMessage, false))
        showInternetRequiredMessage();
    // Only a running scene takes popups.
    scheduleOnce(&FrontEndScene::showSaveNotice, 0);
    return true;
}

// The stickman

void FrontEndScene::addStickman() {
    stickman =
        create<Skeleton>(gameApp.getSkeletonData("stickmanPistols.json", AssetFile::figureAtlas));
    stickman->setAnimation(0, "ready", true);
    // Moves the animation on by a second, so that he is measured in his ready stance and not in
    // the skeleton's setup pose.
    stickman->update(1);
    scaleToHeight(*stickman, (gameApp.isWideLayout() ? 0.675f : 0.6f) * visibleSize.height);
    stickmanX = stickmanInset(gameApp) * widthOf(*stickman);
    stickman->setPosition({stickmanX, 0.43f * visibleSize.height}); // `stickmanY`, in `stickmanBox`
    stickmanBox = stickman->getBoundingBox();
    addChild(stickman, Depth::stickman);
    loadSavedOutfit();

    // Set only after loadSavedOutfit, which clears the flag.
    freeGiftReady = gameApp.hasFreeGift();
    if (freeGiftReady)
        stickman->setAnimation(0, "readyFreeGift", true);
    stickman->addTouchListener([this](Vec2 location) { return stickmanTapHandler(location); });
}

void FrontEndScene::equipStickman(int itemIndex, ItemBitType bitType, bool save) {
    if (!isValid(bitType))
        return;
    // Weapons are only put on the figure: save has no effect on them, and costumeSlots has no
    // entry for them.
    if (categoryOf(bitType) == ItemBitType::Weapon) {
        equipper->equipWeapon(static_cast<WeaponId>(itemIndex), *stickman);
        return;
    }
    const CostumeSlot& slot = costumeSlots.at(indexOf(categoryOf(bitType)));
    (equipper->*slot.dress)(itemIndex, *stickman);
    if (save)
        gameApp.outfit.*slot.worn = itemIndex;
}

void FrontEndScene::loadSavedOutfit() {
    equipper->equipAll(gameApp.outfit, *stickman);
    freeGiftReady = false;
}

// The free gift

bool FrontEndScene::stickmanTapHandler(Vec2 location) {
    const bool isShown = stickman->isVisible() && stickman->getOpacity() == opaque;
    if (!freeGiftReady || !isShown || !stickman->getBoundingBox().contains(location))
        return false;
    addIapPopup();
    // Clears freeGiftReady straight away, so a second tap during the 2.5 seconds of unwrapping
    // cannot schedule a second claim.
    loadSavedOutfit();
    scheduleOnce(&FrontEndScene::claimFreeGiftFrontend, giftUnwrapSeconds);
    return true;
}

void FrontEndScene::addIapPopup() {
    if (!workingPopup)
        workingPopup =
            queuePopup({.layout = ButtonConfig::Waiting, .title = localised("WORKING_TITLE")});
}

void FrontEndScene::closeWorkingPopup() {
    // The pointer is emptied before popupClosed runs, so a later gift can raise a fresh hourglass.
    if (workingPopup)
        gameApp.popupClosed(std::exchange(workingPopup, nullptr));
}

// The gift can also be taken on the weapon page, where the coin total is on show.
void FrontEndScene::claimFreeGiftFrontend(float) {
    closeWorkingPopup();
    gameApp.claimFreeGift();
    updateCoinsLabel();
}

void FrontEndScene::didWatchGiftVideo(float) {
    gameApp.watchedGiftRV();
    updateCoinsLabel();
}

// Requests to the host

void FrontEndScene::openDashboard() {
    gameApp.gameCenter->showDashboard();
}

void FrontEndScene::openOrletLink() {
    CrossPlat::openOrletLink();
}

void FrontEndScene::internetCheck(float) {
    CrossPlat::internetIsOn();
}

void FrontEndScene::showInternetRequiredMessage() {
    CrossPlat::showOfflineMessage();
}

void FrontEndScene::showSaveNotice(float) {
    gameApp.showSaveNotice();
}

} // namespace quorrin
