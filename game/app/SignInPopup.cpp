/*
 * Puts the service's name and a question mark on the body's last line, and hands `onYes` to the
 * popup as its first action.
 */
#include "game/app/SignInPopup.h"

#include "game/app/ZalvoPopup2.h"
#include "game/bridge/Texts.h"

namespace quorrin {

void queueSignInPopup(const std::string& service, std::function<void()> onYes) {
    queuePopup({.layout = ButtonConfig::SignIn,
                .title = localised("NOT_LOGGED_IN_TITLE"),
                .body = localised("LOG_IN_TO_BODY") + '\n' + service + '?',
                .onFirst = std::move(onYes)});
}

} // namespace quorrin
