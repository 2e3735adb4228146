/*
 * Shows queued popups one at a time. The queue is the child list of a holder node in the current
 * layer, and its front child is the popup on top. A popup that is added, moved first or closed
 * changes that list, and processPopupQueue then reveals whichever popup is now in front and plays
 * its sound once.
 */
#include "game/app/GameApp.h"

#include "game/app/RunningLayer.h"
#include "game/app/Tags.h"
#include "game/app/ZalvoPopup2.h"

#include <utility>

namespace quorrin {
namespace {

/// The queue is this node's list of children, and so goes with its scene.
engine::Node* popupHolder(const GameApp& app) {
    const engine::Node* layer = app.currentLayer();
    return layer ? layer->getChildByTag(Tag::popupHolderTag) : nullptr;
}

std::span<const engine::Ref<engine::Node>> queuedPopups(const GameApp& app) {
    if (const engine::Node* holder = popupHolder(app))
        return holder->getChildren();
    return {};
}

} // namespace

engine::Node* GameApp::currentLayer() const {
    auto* round = runningLayer(Tag::gameSceneTag);
    // The game scene's layer wins, and the front end's is used only when there is none.
    return round ? round : runningLayer(Tag::frontEndSceneTag);
}

void GameApp::addPopupToQueue(ZalvoPopup2* popup) {
    if (engine::Node* holder = popupHolder(*this))
        holder->addChild(popup);
    processPopupQueue();
}

void GameApp::showPopupFirst(ZalvoPopup2* popup) {
    ZalvoPopup2* top = getTopPopup();
    // Only a popup that already sits in the same holder as the front one can be moved ahead of it.
    if (!top || top == popup || popup->getParent() != top->getParent())
        return;
    top->setVisible(false);
    // One less than the front popup's depth, such as -1 against 0, is meant to sort this popup
    // ahead. The call below relies on it, since it shows the front child.
    popup->setDepth(top->getDepth() - 1);
    processPopupQueue();
}

void GameApp::processPopupQueue() {
    ZalvoPopup2* top = getTopPopup();
    if (!top || top->isVisible())
        return;
    top->setVisible(true);
    // A popup that another was put before comes back in silence.
    if (top->hasSound() && !std::exchange(top->soundPlayed, true))
        playSfx(top->soundName);
}

ZalvoPopup2* GameApp::getTopPopup() const {
    const auto queue = queuedPopups(*this);
    return queue.empty() ? nullptr : static_cast<ZalvoPopup2*>(queue.front().get());
}

ZalvoPopup2* GameApp::getLastPopup() const {
    const auto queue = queuedPopups(*this);
    return queue.empty() ? nullptr : static_cast<ZalvoPopup2*>(queue.back().get());
}

void GameApp::popupClosed(ZalvoPopup2* popup) {
    popup->removeFromParent();
    processPopupQueue();
}

bool GameApp::isShowingPopup() const {
    return openPanel || getTopPopup() != nullptr;
}

void GameApp::closeTopPopup() {
    // An open streak panel is dealt with before the queue, so one call never closes both.
    if (openPanel) {
        closeStreakPanel();
        return;
    }
    ZalvoPopup2* top = getTopPopup();
    // A popup in the Waiting layout cannot be dismissed from here.
    if (!top || top->buttonConfig == ButtonConfig::Waiting)
        return;
    if (top->buttonConfig == ButtonConfig::CarryOn)
        top->closePopupWithCallback();
    else
        top->defaultClose();
}

} // namespace quorrin
