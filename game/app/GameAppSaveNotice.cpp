/*
 * Tells the player that the game cannot be saved. saveCannotBeWritten marks the notice as due, and
 * showSaveNotice queues it only while the front end is running, leaving the mark set for a later
 * call otherwise. If the store gives a reason for saving nothing, the popup's button ends the
 * program.
 */
#include "game/app/GameApp.h"

#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Label.h"
#include "game/app/RunningLayer.h"
#include "game/app/Tags.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Texts.h"

namespace quorrin {

void GameApp::saveCannotBeWritten() {
    saveNoticeDue = true;
    showSaveNotice();
}

void GameApp::showSaveNotice() {
    if (!saveNoticeDue || !runningLayer(Tag::frontEndSceneTag))
        return;
    saveNoticeDue = false;

    const std::string& folder = engine::Engine::get().files().writablePath();
    ZalvoPopup2* popup = nullptr;
    if (store.whyNothingIsSaved().empty())
        popup = queuePopup({.title = localised("SAVE_FAILED_TITLE"),
                            .body = localised("SAVE_FAILED_BODY") + '\n' + folder,
                            .wrap = false});
    else
        popup = queuePopup(
            {.layout = ButtonConfig::CarryOn,
             .title = localised(store.isInUse() ? "ALREADY_RUNNING_TITLE" : "SAVE_FAILED_TITLE"),
             .body =
                 localised(store.isInUse() ? "ALREADY_RUNNING_BODY" : "SAVE_FAILED_AT_START_BODY") +
                 '\n' + folder,
             .wrap = false,
             .onFirst = [] { engine::Engine::get().end(); }});
    // The popup writes a bitmap-font body in capitals, but a folder's name is right only as it is.
    const std::string& shown = popup->bodyLabel->getString();
    // Keeps the text up to and including its last newline and puts the folder back unchanged: from
    // "FAILED\nC:/GAMES" the newline is at 6, so the first 7 characters stay. substr makes a copy,
    // so replacing the label's string does not disturb it.
    popup->bodyLabel->setString(shown.substr(0, shown.rfind('\n') + 1) + folder);
}

} // namespace quorrin
