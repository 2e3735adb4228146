#include "game/frontend/FrontEndScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/GameApp.h"
#include "game/app/ShootButton.h"
#include "game/app/SignInPopup.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/frontend/CategoryLayers.h"
#include "game/frontend/CreditsLayer.h"
#include "game/frontend/CustomiseHomeLayer.h"
#include "game/frontend/CustomiseIAPLayer.h"
#include "game/frontend/SettingsLayer.h"
#include "game/frontend/StatsLayer.h"
#include "game/frontend/TitlePages.h"
#include "game/frontend/WeaponSelectLayers.h"
#include "game/gameplay/GameScene.h"
#include "game/matches/BRScene.h"
#include "game/matches/MultiScene.h"

namespace quorrin {

using namespace engine;
using enum FrontEndStates;

namespace {

bool needsSignIn(FrontEndStates state) {
    return state == WeaponSelectMulti || state == StartOnlineMatch || state == MatchTypes ||
           state == WeaponSelectBattleRoyale || state == StartBattleRoyale;
}

} // namespace

void FrontEndScene::changeState(FrontEndStates from, FrontEndStates to) {
    if (changePending)
        return;
    targetState = to;
    fromState = from;
    changePending = true;
    scheduleOnce(&FrontEndScene::finishChangeScene, ShootButton::shotSeconds);
}

// After a start the change stays pending, so the menu takes no more requests.
void FrontEndScene::finishChangeScene(float) {
    if (needsSignIn(targetState) && !gameApp.gameCenter->isLoggedIn())
        refuseWithoutSignIn();
    else if (targetState == StartRound)
        changeSceneSingleplayer(0);
    else if (targetState == StartOnlineMatch)
        changeSceneMultiplayer(0);
    else if (targetState == StartBattleRoyale)
        changeSceneBR(0);
    else
        showPage(targetState);

    // A menu whose start state was refused must still have buttons and keys.
    if (!currentPage)
        showPage(Title);
}

// Pages

void FrontEndScene::showPage(FrontEndStates state) {
    changePending = false;
    // Only the Google edition has a choice of modes.
    if (state == Mode && !CrossPlat::isGoogle())
        state = WeaponSelectSingle;
    if (state == Coins)
        closeWorkingPopup();

    MenuPage* page = createPage(state);
    if (!page) {
        log("ChangeState error: fromScene: %i toScene: %i", static_cast<int>(fromState),
            static_cast<int>(state));
        return;
    }
    if (currentPage)
        currentPage->removeFromParent();
    currentState = state;
    currentPage = page;
    addChild(page, Depth::page);
}

MenuPage* FrontEndScene::createPage(FrontEndStates state) {
    // clang-format off
    switch (state) {
    case Title:                    return create<TitleLayer>();
    case Mode:                     return create<ModeLayer>();
    case WeaponSelectSingle:       return create<WeaponSelectSingleLayer>(*this);
    case WeaponSelectMulti:        return create<WeaponSelectMultiLayer>(*this);
    case WeaponSelectBattleRoyale: return create<WeaponSelectBRLayer>(*this);
    case StoreHome:                return create<CustomiseHomeLayer>(*this);
    case StoreHair:                return create<CustomiseHairLayer>(*this);
    case StoreHats:                return create<CustomiseHatsLayer>(*this);
    case StoreTorso:               return create<CustomiseTorsoLayer>(*this);
    case StoreShoes:               return create<CustomiseShoesLayer>(*this);
    case StoreGlasses:             return create<CustomiseGlassesLayer>(*this);
    case StoreFace:                return create<CustomiseFaceLayer>(*this);
    case Coins:                    return create<CustomiseIAPLayer>(*this);
    case Settings:                 return create<SettingsLayer>(*this);
    case Credits:                  return create<CreditsLayer>(*this);
    case Stats:                    return create<StatsLayer>(*this);
    // clang-format on
    case MatchTypes:
        // The battle royale is the Google edition's only match type.
        if (CrossPlat::isGoogle())
            return create<WeaponSelectBRLayer>(*this);
        return create<MultiTypesLayer>();
    default:
        return nullptr;
    }
}

void FrontEndScene::whenOnScreen(std::function<void()> step) {
    if (isRunning())
        step();
    else
        runAction(action::call(std::move(step)));
}

void FrontEndScene::openQuestsClosed(float) {
    if (currentState == WeaponSelectSingle || currentState == WeaponSelectMulti)
        static_cast<WeaponSelectSingleLayer*>(currentPage)->postQuestsButton();
}

void FrontEndScene::notificationSettingsChanged() {
    if (currentState == Settings)
        static_cast<SettingsLayer*>(currentPage)->checkAlertsSettings();
}

// Starting to play

void FrontEndScene::changeSceneSingleplayer(float) {
    gameApp.resetExtraLife();
    Engine::get().replaceScene(GameScene::createScene());
}

void FrontEndScene::changeSceneMultiplayer(float) {
    Engine::get().replaceScene(MultiScene::createScene());
}

void FrontEndScene::changeSceneBR(float) {
    Engine::get().replaceScene(BRScene::createScene());
}

// Signing in

void FrontEndScene::refuseWithoutSignIn() {
    if (targetState == StartOnlineMatch)
        askToSignIn(localised("PLAY_GAMES"));
    else
        showMultiLoginPopup();
}

void FrontEndScene::showMultiLoginPopup() {
    askToSignIn("Play Games");
}

void FrontEndScene::askToSignIn(const std::string& service) {
    changePending = false;
    whenOnScreen([this, service] { queueSignInPopup(service, [this] { openDashboard(); }); });
}

} // namespace quorrin
