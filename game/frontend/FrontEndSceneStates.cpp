/*
 * Carries out the menu's changes of state, from a button's request to the new page or the start of
 * play. changeState takes a request and, after the time of a shot, finishChangeScene refuses it
 * for want of a sign-in, replaces the scene, or has showPage swap the page. A constexpr table with
 * one row per state decides which page is built, who must sign in and what differs by edition.
 * changePending lets one change through at a time, and currentState moves together with
 * currentPage, which the casts in the notification handlers depend on.
 */
#include "game/frontend/FrontEndScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/GameApp.h"
#include "game/app/KeyedTable.h"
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

#include <type_traits>

namespace quorrin {

using namespace engine;
using enum FrontEndStates;

namespace {

using MakePage = MenuPage* (*)(FrontEndScene& menu);

template <class Page>
MenuPage* make(FrontEndScene& menu) {
    // The untaken branch is not instantiated, so a page needs only one of the two constructors; an
    // ordinary `if` would have to compile both.
    if constexpr (std::is_constructible_v<Page, FrontEndScene&>)
        return create<Page>(menu);
    else
        return create<Page>();
}

/// What the menu does with a state.
struct PageRow {
    FrontEndStates state;
    MakePage page; ///< Null for a state that starts play.
    bool needsSignIn = false;
    /// The Google edition's own page, where it has one.
    MakePage googlePage = nullptr;
    /// What the other editions show in its place; the state itself for most.
    FrontEndStates otherEditions = state;
};

// clang-format off
constexpr auto pages = std::to_array<PageRow>({
    {Title,                    make<TitleLayer>},
    // Only the Google edition has a choice of modes.
    {.state = Mode,            .page = make<ModeLayer>, .otherEditions = WeaponSelectSingle},
    {WeaponSelectSingle,       make<WeaponSelectSingleLayer>},
    {WeaponSelectMulti,        make<WeaponSelectMultiLayer>,  true},
    {StoreHome,                make<CustomiseHomeLayer>},
    {StoreHair,                make<CustomiseHairLayer>},
    {StoreHats,                make<CustomiseHatsLayer>},
    {StoreTorso,               make<CustomiseTorsoLayer>},
    {StoreShoes,               make<CustomiseShoesLayer>},
    {StoreGlasses,             make<CustomiseGlassesLayer>},
    {StoreFace,                make<CustomiseFaceLayer>},
    {Coins,                    make<CustomiseIAPLayer>},
    {Settings,                 make<SettingsLayer>},
    {StartRound,               nullptr},
    {StartOnlineMatch,         nullptr,                       true},
    {Credits,                  make<CreditsLayer>},
    {Stats,                    make<StatsLayer>},
    // The battle royale is the Google edition's only match type.
    {MatchTypes,               make<MultiTypesLayer>,         true, make<WeaponSelectBRLayer>},
    {WeaponSelectBattleRoyale, make<WeaponSelectBRLayer>,     true},
    {StartBattleRoyale,        nullptr,                       true},
});
// clang-format on

static_assert(inKeyOrder<&PageRow::state>(pages), "row i must be the row of state i");
// The order check alone would still pass with the last rows missing. Together the two make a
// state's number its index, 0 to 19, which rowOf relies on.
static_assert(pages.size() == static_cast<std::size_t>(StartBattleRoyale) + 1);

/// Null for a number that is no state.
const PageRow* rowOf(FrontEndStates state) {
    const auto row = static_cast<std::size_t>(state);
    // A negative number turns into a huge index in the unsigned cast, so this single comparison
    // catches it as well as 20 and above.
    return row < pages.size() ? &pages[row] : nullptr;
}

bool needsSignIn(FrontEndStates state) {
    const PageRow* row = rowOf(state);
    return row && row->needsSignIn;
}

} // namespace

// Requests made while another is pending are dropped, not queued, so the first button shot wins.
// `from` ends up in showPage's log line.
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
    // Tests the state asked for, before showPage swaps in another edition's state. A number
    // without a row needs no sign-in and falls through to showPage, which logs it.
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
    // Cleared before anything can fail, so the menu takes requests again even if no page can be
    // built.
    changePending = false;
    if (const PageRow* row = rowOf(state);
        row && row->otherEditions != state && !CrossPlat::isGoogle())
        state = row->otherEditions;
    if (state == Coins)
        closeWorkingPopup();

    // Built before the old page goes: on a null the old page, currentState and currentPage all
    // stay as they were.
    MenuPage* page = createPage(state);
    if (!page) {
        log("ChangeState error: fromScene: %i toScene: %i", static_cast<int>(fromState),
            static_cast<int>(state));
        return;
    }
    if (currentPage)
        currentPage->removeFromParent();
    // This is the state after the swap: outside the Google edition a request for Mode is stored as
    // WeaponSelectSingle, which matches the page that was built.
    currentState = state;
    currentPage = page;
    addChild(page, Depth::page);
}

MenuPage* FrontEndScene::createPage(FrontEndStates state) {
    const PageRow* row = rowOf(state);
    if (!row || !row->page)
        return nullptr;
    const bool google = row->googlePage && CrossPlat::isGoogle();
    return (google ? row->googlePage : row->page)(*this);
}

void FrontEndScene::whenOnScreen(std::function<void()> step) {
    if (isRunning())
        step();
    else
        runAction(action::call(std::move(step)));
}

void FrontEndScene::openQuestsClosed(float) {
    // The cast is unchecked, so the pages of both states must be WeaponSelectSingleLayer or derive
    // from it.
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
    // The refused change ends here and the page stays, so its buttons work again. The step holds
    // its own copy of `service`, as it may run after this call has returned.
    changePending = false;
    whenOnScreen([this, service] { queueSignInPopup(service, [this] { openDashboard(); }); });
}

} // namespace quorrin
