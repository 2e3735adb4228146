#include "game/bridge/inbound/HostEvents.h"

#include "engine/actions/Actions.h"
#include "game/app/GameApp.h"
#include "game/app/Tags.h"
#include "game/bridge/inbound/HandOff.h"
#include "game/frontend/FrontEndScene.h"
#include "game/gameplay/GameScene.h"
#include "game/gameplay/Unpauser.h"

namespace quorrin::host_events {
namespace {

constexpr float lateRankDelay = 0.25f;

/// Calls the layer's `reaction` once the host's screen has gone. Each report waits on its own, as
/// a timer scheduled again would only put off the one before.
template <class Layer>
void reactSoon(Layer& layer, void (Layer::*reaction)(float)) {
    layer.runAction(
        engine::action::after(settleDelay, [&layer, reaction] { (layer.*reaction)(settleDelay); }));
}

} // namespace

void watchedVideo() {
    handOffTo<GameScene>(Tag::gameSceneTag, [](GameScene& round) {
        reactSoon(round, &GameScene::didWatchVideoWithoutSkipping);
    });
}

void watchedVideoExp() {
    handOff([] {
        GameApp::get().watchedExpRV();
        if (auto* menu = FrontEndScene::running())
            menu->updateCoinsLabel();
    });
}

void watchedVideoGift() {
    handOff([] {
        if (auto* round = GameScene::running())
            reactSoon(*round, &GameScene::didWatchGiftVideo);
        else if (auto* menu = FrontEndScene::running())
            reactSoon(*menu, &FrontEndScene::didWatchGiftVideo);
    });
}

void didDismissAdmobAd() {
    handOffTo<GameScene>(Tag::gameSceneTag, [](GameScene& round) {
        if (Unpauser* unpauser = round.unpauser())
            unpauser->dismissAdCountdown();
    });
}

void signInSucceededGameoverCheck() {
    handOffTo<GameScene>(Tag::gameSceneTag, [](GameScene& round) {
        if (round.roundOver && !round.isMultiplayer)
            round.runAction(
                engine::action::after(lateRankDelay, [&round] { round.lateCheckRank(); }));
    });
}

void openQuestsClosed() {
    handOffTo<FrontEndScene>(Tag::frontEndSceneTag, [](FrontEndScene& menu) {
        menu.scheduleOnce(&FrontEndScene::openQuestsClosed, settleDelay);
    });
}

} // namespace quorrin::host_events
