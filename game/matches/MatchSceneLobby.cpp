/*
 * Takes a match from its covered lobby to the first moment of the round. Each player, local or
 * not, passes through `addPlayerAvatar`, which adds a figure, a name and a score row together, so
 * that the three lists keep one order. `prematchLobby` lifts the cover and says how many players
 * to wait for; enough arrivals or the time-out then call `beginMatchCountdown`. Once
 * `startCountdown` runs, `matchCountdown` ticks each second, fades the lobby out in the last one
 * and starts the round. A null `lobbyLayer` marks the lobby as gone, and late arrivals are turned
 * away by it.
 */
#include "game/matches/MatchScene.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/LineDrawing.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/BgLayerColor.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/MatchRules.h"
#include "game/bridge/GameCenterVantrel.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/EquipperNode.h"

#include <algorithm>
#include <array>

namespace quorrin {

using namespace engine;

namespace {

constexpr int lobbyDepth = 2000;
constexpr int coverDepth = lobbyDepth + 1;
constexpr float loadingDotSeconds = 0.5f;
constexpr float lobbyTimeOut = 15;
constexpr float widestText = 0.9f; ///< Of the screen.

// The limits count bytes, not letters. Ten letters of two bytes each make 20 and stay whole;
// eleven make 22 and are cut to nine letters and the dots.
std::string shortened(std::string_view name) {
    constexpr std::size_t longestWholeName = 20;
    constexpr std::size_t keptBytes = 18;
    if (name.size() <= longestWholeName)
        return std::string(name);
    return std::string(cutToBytes(name, keptBytes)) + "...";
}

} // namespace

Color MatchScene::getMultiColourWithPlayerNumber(int playerNumber) {
    constexpr auto colours =
        std::to_array<Color>({{2, 170, 232}, {251, 3, 15}, {251, 155, 3}, {20, 187, 2}});
    // Numbers start at 0, the local player. Any number outside the table gives black instead of
    // reading past its end.
    return playerNumber >= 0 && playerNumber < std::ssize(colours) ? colours[playerNumber] : black;
}

Label* MatchScene::makeNameLabel(std::string_view text, float pixelSize, Color colour) {
    auto* label = create<Label>(loadTrueTypeFont("fonts/font2.otf", pixelSize), text);
    label->setColor(colour);
    return label;
}

void MatchScene::addLobby(const LobbyStyle& style) {
    // Stored first, because the helpers below read their colour, inset and loading text from it.
    lobbyStyle = style;
    lobbyLayer = gameApp.createTiledBgSprite("bgTile.png");
    addChild(lobbyLayer, lobbyDepth);
    // The overlay belongs to the round's pause and is only borrowed as a cover. `resetOverlay`
    // gives it back its own depth after the lobby has faded.
    pauseOverlay->setDepth(coverDepth);
    pauseOverlay->setVisible(true);

    addLobbyTitle();
    addLobbyLines();
    addLoadingLabel();
}

// Has to run before any opponent is added: `sendScore`, `opponents` and `prematchLobby` all take
// the first entry to be the local player.
void MatchScene::addLocalAvatar() {
    addPlayerAvatar("localplayer", gameApp.gameCenter->getDisplayName(), gameApp.outfit,
                    gameApp.getLifetimeMulti(0));
}

DoubleLabel* MatchScene::addLobbyLabel(std::string_view text, Color colour, Vec2 anchorAt) {
    auto* label = makeLabel(text, colour);
    label->setAnchorPoint(anchorAt);
    lobbyLayer->addChild(label, lobbyTextDepth);
    return label;
}

void MatchScene::addLobbyTitle() {
    // The word is never seen, but its width sets the margin.
    lobbyTitleLabel = addLobbyLabel("ROUND", lobbyStyle.colour, anchor::bottomRight);
    const float margin = 0.1f * widthOf(*lobbyTitleLabel);
    lobbyTitleLabel->setPosition({visibleSize.width - margin - lobbyStyle.xInset, margin});
    scaleToHeight(*lobbyTitleLabel, (gameApp.isiPadAspect() ? 0.12f : 0.11f) * visibleSize.height);
}

DoubleLabel* MatchScene::addLobbyHeading(std::string_view text) {
    auto* heading = addLobbyLabel(text, lobbyStyle.colour, anchor::topLeft);
    scaleToHeight(*heading, (gameApp.isiPadAspect() ? 0.085f : 0.07667f) * visibleSize.height);
    const float margin = 0.25f * heightOf(*heading);
    heading->setPosition({margin + lobbyStyle.xInset, visibleSize.height - margin});
    // The anchor is the top left corner, so a long heading shrinks towards that corner and keeps
    // its margins.
    capWidth(*heading, widestText * visibleSize.width);
    return heading;
}

void MatchScene::addLobbyLines() {
    const float buttonHeight = 0.175f * visibleSize.height;
    // On a screen 640 high the button height is 112, which puts the lower line at 100.8 and the
    // upper one at 564.4, 75.6 below the top.
    lowerLineY = 0.9f * buttonHeight;
    upperLineY = visibleSize.height - 0.75f * lowerLineY;

    auto* lines = create<LineDrawing>();
    for (const float y : {lowerLineY, upperLineY})
        lines->drawSegment({0, y}, {visibleSize.width, y}, 5 * gameApp.uiScale, lobbyStyle.colour);
    lobbyLayer->addChild(lines, lobbyLineDepth);
}

void MatchScene::addLoadingLabel() {
    // Anchored at its start, so that the words stay put while the dots come and go.
    loadingLabel = makeLabel(localised(lobbyStyle.loadingKey) + "...", lobbyStyle.colour);
    loadingLabel->setAnchorPoint(anchor::middleLeft);
    loadingLabel->setPosition(visibleSize.centre() - Vec2{widthOf(*loadingLabel) / 2, 0});
    // A child of the scene, not of the lobby layer, so that it can lie above the cover. Removing
    // the lobby therefore does not remove it; `uncoverLobby` hides it.
    addChild(loadingLabel, coverDepth);
    schedule(&MatchScene::loadingLabelUpdate, loadingDotSeconds);
}

void MatchScene::loadingLabelUpdate(float) {
    // Runs 1, 2, 3 and back to 1, never 0. It begins at 3, as the label was made with all its
    // dots, so the first tick shows one.
    loadingDots = loadingDots % mostLoadingDots + 1;
    loadingLabel->setString(localised(lobbyStyle.loadingKey) + std::string(loadingDots, '.'));
}

void MatchScene::receivedOpponentAvatar(const EquippedItems& outfit, std::string_view displayName,
                                        std::string_view playerId, int wins) {
    if (!findScoreRow(playerId))
        addPlayerAvatar(playerId, displayName, outfit, wins);
}

void MatchScene::addPlayerAvatar(std::string_view playerId, std::string_view displayName,
                                 EquippedItems outfit, int wins) {
    // The limit also keeps player numbers within the four colours and the four place names.
    if (!lobbyLayer || playerCount() == match_rules::maxOnlinePlayers)
        return;
    // The opponent may have a newer game than ours.
    if (!isPlayable(outfit.weapon))
        outfit.weapon = WeaponId::Pistols;

    auto* figure = create<Skeleton>(
        gameApp.getSkeletonData(figureFile(outfit.weapon), AssetFile::figureAtlas));
    lobbyLayer->addChild(figure, lobbyFigureDepth);
    avatars.push_back(figure);

    const std::string name = shortened(displayName);
    avatarNames.push_back(name);
    // The new row does not exist yet, so the count is this player's own number: 0 for the first, 1
    // for the next. `addScoreRow` reads the same count before it adds the row, which gives the
    // name and the row one colour.
    auto* nameLabel =
        makeNameLabel(name, avatarTextSize(), getMultiColourWithPlayerNumber(playerCount()));
    nameLabel->setPositionY(-heightOf(*figure) / 2);
    figure->addChild(nameLabel, lobbyTextDepth, AvatarTag::NameLabel);

    // Measured undressed, so that a tall hat does not make its wearer smaller.
    presentAvatar(*figure, *nameLabel, wins);
    sortAvatarPositions();
    equipper->equipAll(outfit, *figure);

    addScoreRow(playerId, name);
    log("adding player %s", name.c_str());
    // Comes last because it may start the countdown, which should find the figure and its row in
    // place.
    addActivePlayers(1);
}

void MatchScene::keepOnScreen(Label& name) const {
    const Rect shown = name.getParent()->toWorld().apply(name.getBoundingBox());
    const float overLeft = -shown.x;
    const float overRight = shown.right() - visibleSize.width;
    // A name that starts at -30 must move 30 to the right; under a figure scaled by 0.5 that is 60
    // in the figure's own units. One that ends 20 past the right edge gives -20. If it runs over
    // both edges the left one wins, so its beginning can be read. Only the parent's own scale is
    // undone, so the nodes above it must not be scaled.
    const float across = overLeft > 0 ? overLeft : std::min(0.f, -overRight);
    if (across != 0)
        name.setPositionX(name.getPositionX() + across / name.getParent()->getScaleX());
}

float MatchScene::avatarTextSize() const {
    return 100 * gameApp.uiScale;
}

void MatchScene::addActivePlayers(int count) {
    joinedPlayers += count;
    // Every arrival from the last expected one onwards gets here, and the time-out may call the
    // same method, so `beginMatchCountdown` has to bear being called again.
    if (joinedPlayers >= expectedPlayers)
        beginMatchCountdown(0);
}

void MatchScene::sendAvatarAndroid(float) {
    const EquippedItems& outfit = gameApp.outfit;
    gameApp.gameCenter->sendAvatar({.face = outfit.face,
                                    .glasses = outfit.glasses,
                                    .hair = outfit.hair,
                                    .hat = outfit.hat,
                                    .shoes = outfit.shoes,
                                    .torso = outfit.torso,
                                    .weapon = static_cast<int>(outfit.weapon),
                                    .wins = gameApp.getLifetimeMulti(0)});
}

void MatchScene::prematchLobby(int expected) {
    if (lobbyStarted || !lobbyLayer)
        return;
    lobbyStarted = true;
    expectedPlayers = expected;
    log("expect %i players in match", expected);
    // Needs the local avatar to be there already. The name is fetched anew and may have another
    // width, hence the new sorting.
    avatarNames.front() = gameApp.gameCenter->getDisplayName();
    avatars.front()->getChildByTag<Label>(AvatarTag::NameLabel)->setString(avatarNames.front());
    sortAvatarPositions();
    lobbyOpened();

    // A countdown that came first has uncovered the lobby, and has its own text to show.
    if (countdownStarted)
        return;
    uncoverLobby();
    showLobbyStatus(localised("WAITING_PLAYERS"), lobbyStyle.waitingWidth);
    scheduleOnce(&MatchScene::beginMatchCountdown, lobbyTimeOut);
    // Counts nobody, but compares those who came before the number was known: with two here and
    // two expected, the countdown begins now. The local player is one of them. It must follow the
    // waiting text, which would otherwise overwrite the countdown's.
    addActivePlayers(0);
}

void MatchScene::uncoverLobby() {
    unschedule(&MatchScene::loadingLabelUpdate);
    loadingLabel->setVisible(false);
    pauseOverlay->setVisible(false);
}

void MatchScene::showLobbyStatus(std::string_view text, float widthShare) {
    lobbyTitleLabel->setString(text);
    capWidth(*lobbyTitleLabel, widthShare * visibleSize.width);
}

// `seconds` must be at least 1, since the lobby fades only when the count is at 1. From 3, the
// first number shows at once, 2 and 1 follow a second apart, and the round starts at the third
// second.
void MatchScene::startCountdown(int seconds) {
    countdownStarted = true;
    uncoverLobby();
    countdown = seconds;
    matchCountdown(0);
    schedule(&MatchScene::matchCountdown, 1);
}

void MatchScene::matchCountdown(float) {
    if (countdown < 1) {
        unschedule(&MatchScene::matchCountdown);
        startMatch(0);
        return;
    }
    // This is the last tick to write to `lobbyTitleLabel`. `removeLobby` clears that pointer half
    // a second later, and the next tick returns above without using it.
    if (countdown == 1)
        fadeLobby();
    showLobbyStatus(localised("ROUND_BEGINS_IN") + " ... " + std::to_string(countdown), widestText);
    --countdown;
}

void MatchScene::fadeLobby() {
    using namespace action;
    constexpr float halfSeconds = 0.5f;
    lobbyClosing = true;
    pauseOverlay->setOpacity(0);
    pauseOverlay->setVisible(true);
    // The two halves fill the last second of the countdown. The lobby is taken away while the
    // overlay hides it, and the second half reveals the round behind.
    pauseOverlay->runAction(sequence(fadeIn(halfSeconds), call([this] { removeLobby(); }),
                                     fadeOut(halfSeconds), call([this] { resetOverlay(); })));
}

void MatchScene::removeLobby() {
    lobbyLayer->removeFromParent();
    // Cleared before `forgetStrangers`, which looks at it to choose its limit. With two players in
    // the match, the limit drops from the room's three opponents to one, and scores from players
    // who never arrived go first.
    lobbyLayer = nullptr;
    forgetStrangers();
    // The title and the figures were children of the layer and go with it, so no pointer to them
    // may stay. The score rows are children of the scene and live on.
    lobbyTitleLabel = nullptr;
    avatars.clear();
    avatarNames.clear();
}

void MatchScene::resetOverlay() {
    pauseOverlay->setVisible(false);
    pauseOverlay->setDepth(RoundDepth::pauseOverlay);
    // The fade left the overlay transparent; without this it would stay so when it is next shown.
    pauseOverlay->setOpacity(opaque);
}

} // namespace quorrin
