/*
 * Runs the lobby of an online match: builds the lobby with its banner and the local avatar, spaces
 * the avatars for the number of players, and either starts the countdown or returns to the front
 * end. init() sets the match up and then asks the Game Center bridge to host it; roomConnected()
 * and beginMatchCountdown() carry on from there. The avatars are spaced by the width of
 * lobbyBanner and sized by avatarScale, so both have to be set before sortAvatarPositions() runs.
 */
#include "game/matches/MultiScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/ZalvoPopup2.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/PlayerCharacter.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr Opacity bannerOpacity = 50;
constexpr float avatarDelay = 0.5f;
constexpr int countdownSeconds = 10;

/// Where an avatar stands, from the middle of the screen.
struct Stand {
    float across; ///< In widths of the banner.
    float up;     ///< In heights of the screen.
    // A factor on avatarScale, 1 being full size.
    float size;
};

// Gives one stand for each player from one to four. Any other count gets the four stands of the
// default case, so a caller that indexes by player must not have more than four.
std::vector<Stand> standsFor(std::size_t players, const GameApp& app) {
    constexpr float small = 0.8f; // Times `avatarScale`, the `smallAvatarScale`
    switch (players) {
    case 1:
        return {{0, 0, 1}};
    case 2:
        return {{-0.4f, 0, 1}, {0.4f, 0, 1}};
    case 3:
        return {{0, 0, 1}, {-0.65f, 0, small}, {0.65f, 0, small}};
    default:
        // The outer pair stands 0.75 banner widths from the middle, or 0.75 * 1.25 = 0.9375 in the
        // wide layout. It is also 0.075 of the screen's height above the inner pair: at 0.075 over
        // 0 with an iPad's aspect, otherwise at 0.05 over -0.025.
        const float spread = app.isWideLayout() ? 1.25f : 1;
        const float front = app.isiPadAspect() ? 0 : -0.025f;
        const float back = front + 0.075f;
        return {{-0.25f * spread, front, small},
                {0.25f * spread, front, small},
                {-0.75f * spread, back, small},
                {0.75f * spread, back, small}};
    }
}

} // namespace

Scene* MultiScene::createScene() {
    return sceneWith(create<MultiScene>());
}

bool MultiScene::init() {
    if (!initMatch(Mode::OnlineMatch))
        return false;
    // Avatars are sized from the player's own figure. With a skeleton scale of 0.4 a full-size
    // avatar gets 0.54, and a small one 0.432.
    avatarScale = 1.35f * player->skeleton->getScaleX();

    addLobby({.colour = RoundColour::score, .loadingKey = "LOADING"});
    addLobbyHeading(localised("WINS_CAPS") + " - " + std::to_string(gameApp.getLifetimeMulti(0)));
    addBanner();
    addLocalAvatar();

    log("multi scene loaded");
    // Hosting comes last, so that the lobby and the local avatar are there before the room's
    // events.
    gameApp.gameCenter->hostMatch();
    return true;
}

void MultiScene::setAnalyticsScene() {
    CrossPlat::setAnalyticsScreen("Game Scene Multiplayer");
}

void MultiScene::addBanner() {
    lobbyBanner = addSprite(*lobbyLayer, "multiBG.png",
                            {visibleSize.width / 2, (lowerLineY + upperLineY) / 2}, lobbyTextDepth);
    // With the lines at 100 and 300, the banner is placed at 200 and made 180 tall.
    scaleToHeight(*lobbyBanner, 0.9f * (upperLineY - lowerLineY));
    lobbyBanner->setOpacity(bannerOpacity);
}

// The label hangs from the figure under the tag by which fitAvatarLabels() finds and dereferences
// it, so an avatar needs this label before it is sorted.
void MultiScene::presentAvatar(Skeleton& figure, Label& nameLabel, int wins) {
    auto* winsLabel = makeNameLabel(localised("WINS") + ": " + std::to_string(wins),
                                    avatarTextSize(), nameLabel.getColor());
    figure.addChild(winsLabel, lobbyTextDepth, AvatarTag::WinsLabel);
}

// Places the whole row anew, since one more player moves the others too: the first of two stands
// left at -0.4, but the first of three stands in the middle. The entries of avatars and
// avatarNames must match by index.
void MultiScene::sortAvatarPositions() {
    const std::vector<Stand> stands = standsFor(avatars.size(), gameApp);
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        const Stand& stand = stands[i];
        avatars[i]->setPosition(visibleSize.centre() + Vec2{stand.across * widthOf(*lobbyBanner),
                                                            stand.up * visibleSize.height});
        // The scale has to be set before the labels are fitted, because they divide by it.
        avatars[i]->setScale(stand.size * avatarScale);
        fitAvatarLabels(*avatars[i], avatarNames[i]);
    }
}

// The texts keep their size on the screen whatever the figure's, but for a long name, which spans
// twice the width of the head.
void MultiScene::fitAvatarLabels(const Skeleton& figure, std::string_view text) const {
    constexpr std::size_t longestUnfittedName = 14;
    auto& name = *figure.getChildByTag<Label>(AvatarTag::NameLabel);
    auto& wins = *figure.getChildByTag<Label>(AvatarTag::WinsLabel);
    name.setString(text);
    name.setPositionX(0);
    // As a child, the label is scaled along with the figure, and the division cancels that: in a
    // figure at 0.5 it gets 1.2, which is 0.6 on the screen.
    name.setScale(0.6f / figure.getScaleX());
    wins.setScale(0.45f / figure.getScaleX());

    const auto head = figure.getAttachment("head");
    if (head && text.size() > longestUnfittedName) {
        // This width is in the figure's own units, so its scale is left out. A head 40 wide with
        // both scales at 1 allows 80, and a name 160 wide then gets the scale 0.5. The lower limit
        // of 1 avoids a division by zero when the text has no width.
        const float width = 2 * head->size.width * head->scaleX * head->boneScaleX;
        name.setScale(width / std::max(name.getContentSize().width, 1.f));
    }
    // Uses the name's final height, so it has to follow the fitting above. Heights of 20 and 30
    // set the two labels 27.5 apart, a little more than the 25 at which they would touch.
    wins.setPositionY(name.getPositionY() - 0.55f * heightOf(wins) - 0.55f * heightOf(name));
    keepOnScreen(name);
}

void MultiScene::roomConnected() {
    if (!lobbyLayer)
        return;
    prematchLobby(unknownPlayerCount);
    scheduleOnce(&MatchScene::sendAvatarAndroid, avatarDelay);
}

void MultiScene::lobbyOpened() {
    gameApp.gameCenter->sendMatchReady();
}

void MultiScene::beginMatchCountdown(float) {
    // A repeated call must not start a second countdown or queue the popup over a running one.
    if (countdownStarted)
        return;

    // With no opponent neither the countdown nor the sending of the score takes place; the popup's
    // button leaves the match.
    if (opponents().empty()) {
        queuePopup({.layout = ButtonConfig::CarryOn,
                    .title = localised("ERROR_TITLE"),
                    .body = localised("COULD_NOT_CREATE_MATCH_BODY"),
                    .onFirst = [this] { matchmakingCancelled(0); }});
        return;
    }
    startCountdown(countdownSeconds);
    sendScore();
}

void MultiScene::startMatch(float seconds) {
    placeLabel->setVisible(true);
    MatchScene::startMatch(seconds);
}

void MultiScene::quitPressed() {
    if (resultShown)
        GameScene::quitPressed();
    else
        warningPopup([this] { forfeitQuit(); });
}

void MultiScene::matchmakingCancelled(float) {
    leaveMatchFor(FrontEndStates::WeaponSelectMulti);
}

} // namespace quorrin
