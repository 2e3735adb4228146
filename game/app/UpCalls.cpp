/*
 * Passes two requests up to the application: an offer to share the score, and a rewarded video's
 * failure.
 */
#include "game/app/UpCalls.h"

#include "game/app/GameApp.h"
#include "game/app/RunningLayer.h"
#include "game/app/Tags.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"

namespace quorrin::upcall {

void queueSharePopup() {
    // The menu can hold popups too, so this check keeps the offer to rounds and matches.
    if (!runningLayer(Tag::gameSceneTag))
        return;
    queuePopup({.layout = ButtonConfig::Share,
                .title = localised("SHARE_SCORE_TITLE"),
                .body = localised("SHARE_SCORE_OPTION"),
                .onFirst = CrossPlat::sharePicFB,
                .onSecond = CrossPlat::sharePicTW});
}

void rewardedVideoFailed() {
    GameApp::get().rewardedVideoFailed();
}

} // namespace quorrin::upcall
