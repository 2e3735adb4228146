/*
 * Turns the host's reports on videos, adverts, sign-in and quests into work for a round or for the
 * front end. Reports of a watched video are handed off one by one, so each is acted on; the other
 * three are handed off under a key and a layer type. The layer is looked up when the work runs,
 * and several reactions then wait a further short delay on that layer.
 */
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
    // The reaction has the shape of a timer callback, so it is given the nominal delay as its
    // float, not a measured time.
    layer.runAction(
        engine::action::after(settleDelay, [&layer, reaction] { (layer.*reaction)(settleDelay); }));
}

} // namespace

// Each video watched is paid, however many wait.

void watchedVideo() {
    handOffEach("coins video", forLayer<GameScene>(Tag::gameSceneTag, [](GameScene& round) {
                    reactSoon(round, &GameScene::didWatchVideoWithoutSkipping);
                }));
}

void watchedVideoExp() {
    // The application is told whatever is on screen; the label is refreshed only if the front end
    // is running.
    handOffEach("kill reward video", [] {
        GameApp::get().watchedExpRV();
        if (auto* menu = FrontEndScene::running())
            menu->updateCoinsLabel();
    });
}

void watchedVideoGift() {
    // A running round comes before the front end. With neither, the report is used up without a
    // reaction.
    handOffEach("gift video", [] {
        if (auto* round = GameScene::running())
            reactSoon(*round, &GameScene::didWatchGiftVideo);
        else if (auto* menu = FrontEndScene::running())
            reactSoon(*menu, &FrontEndScene::didWatchGiftVideo);
    });
}

void didDismissAdmobAd() {
    handOffLatestTo<GameScene>("advert dismissed", Tag::gameSceneTag, [](GameScene& round) {
        if (Unpauser* unpauser = round.unpauser())
            unpauser->dismissAdCountdown();
    });
}

void signInSucceededGameoverCheck() {
    handOffLatestTo<GameScene>("signed in", Tag::gameSceneTag, [](GameScene& round) {
        // Tested when the work runs, not when the host reports: a round still in play, or an
        // online one, ignores the sign-in.
        if (round.roundOver && !round.isMultiplayer)
            round.runAction(
                engine::action::after(lateRankDelay, [&round] { round.lateCheckRank(); }));
    });
}

void openQuestsClosed() {
    handOffLatestTo<FrontEndScene>("quests closed", Tag::frontEndSceneTag, [](FrontEndScene& menu) {
        menu.scheduleOnce(&FrontEndScene::openQuestsClosed, settleDelay);
    });
}

} // namespace quorrin::host_events
