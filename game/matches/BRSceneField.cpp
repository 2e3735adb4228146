/*
 * Fills the lobby with players who exist only as names, and thins them out again during the match.
 * The roster draw fixes fieldSize and brPlayerVec; once the lobby opens, a repeating timer raises
 * playersRemaining to fieldSize, announces the newcomers and then starts the countdown. startMatch
 * sets off a second timer, which lowers the same counter and erases one name per loss until 1 is
 * left, the local player. The draw has to come before the lobby opens, because both timers work
 * from its results.
 */
#include "game/matches/BRScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/BgLayerColor.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/DoubleLabel2.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/MatchRules.h"
#include "game/app/RandomPick.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/EquipperNode.h"
#include "game/roster/OptionsPopulator.h"

#include <utility>

namespace quorrin {

using namespace engine;

namespace {

constexpr float fieldDrawDelay = 0.5f;
constexpr float joinBeat = 0.5f;
// Multiplied by the number who joined before in the same beat, so a third newcomer's message waits
// 0.3 seconds.
constexpr float joinStagger = 0.15f;
constexpr float shortestWaitForMore = 2;
constexpr float longestWaitForMore = 2.75f;
constexpr int countdownSeconds = 4;
constexpr float eliminationBeat = 2;
constexpr float eliminationStagger = 0.25f;
constexpr float riseSeconds = 0.25f;
constexpr float messageFontSize = 80;
constexpr Color messageColour{255, 0, 0};

using enum WeaponId;
constexpr std::array brLobbyWeaponList{
    Pistols,  Paintball,  Shotgun,    Lazorz,    Uzi,    Rockets,      AK47,
    Magnum,   Ninjastars, Tommygun,   Crossbows, Sniper, Sawcannon,    Blunderbuss,
    Speargun, Slingshot,  AlienRifle, SMG,       DMR,    GoldenPistols};

// Ties a part of the outfit to the highest item number that may be drawn for it, that number
// included. The member pointer lets one loop fill all the parts.
struct Wardrobe {
    int EquippedItems::*part;
    int lastItem;
};

constexpr auto wardrobe = std::to_array<Wardrobe>({{&EquippedItems::hat, 42},
                                                   {&EquippedItems::face, 39},
                                                   {&EquippedItems::torso, 41},
                                                   {&EquippedItems::hair, 31},
                                                   {&EquippedItems::shoes, 30},
                                                   {&EquippedItems::glasses, 32}});

/// One part in three is left to chance; the others are the default.
EquippedItems drawOutfit() {
    // True for one of the three values 0, 1 and 2, and drawn anew for each part. A drawn part can
    // still come out as the default, since the ranges begin at 0 and the weapon list contains
    // Pistols.
    const auto isDrawn = [] { return randomInt(0, 2) == 1; };
    EquippedItems outfit;
    outfit.weapon = isDrawn() ? randomPick(brLobbyWeaponList) : Pistols;
    for (const auto& [part, lastItem] : wardrobe)
        outfit.*part = isDrawn() ? randomInt(0, lastItem) : 0;
    return outfit;
}

// The sideways position is read when the sequence is built, so the message must have been placed
// before this call. After the wait it lives for two riseSeconds, half a second, and then removes
// itself from its parent.
void riseAndVanish(Node& message, float wait, float toY) {
    using namespace action;
    message.runAction(sequence(delay(wait), moveTo(riseSeconds, {message.getPositionX(), toY}),
                               fadeOut(riseSeconds), removeSelf()));
}

} // namespace

// The text is made at a fixed font size and then scaled to a share of the screen's height. The
// message comes back without parent or position, both of which the caller has to supply.
Label* BRScene::makeMessage(const char* key, std::string_view name, float heightShare) const {
    auto* message = makeNameLabel(localised(key, name), messageFontSize, messageColour);
    scaleToHeight(*message, heightShare * visibleSize.height);
    return message;
}

// The field fills

void BRScene::brPopulateOptionsVec() {
    gameApp.optionsPopulator->populateOptions();
    // The delay must stay shorter than the time until the first connection answer, which opens the
    // lobby. While fieldSize is still 0, brAddNewPlayers would take the lobby for full.
    scheduleOnce(&BRScene::brPopulateOptionsVecPart2, fieldDrawDelay);
}

void BRScene::brPopulateOptionsVecPart2(float) {
    fieldSize = match_rules::drawFieldSize();
    // Nothing here looks for names already taken, so one may occur twice. brPlayerDied therefore
    // erases by position and not by value, which keeps one entry per player.
    for (int i = 0; i < fieldSize; ++i)
        brAddToPlayerVec(randomPick(gameApp.brOptionsVec));
    // The display is still hidden at this point; startMatch reveals it with this number already in
    // place.
    playersRemainingLabel->setString(std::to_string(fieldSize));
}

void BRScene::brPopulateOptionsVecPart3(float) {
    prematchLobby(1); // The local player's is the only avatar.
}

// The exchange lets only the first call uncover the lobby; later calls change nothing.
void BRScene::beginMatchCountdown(float) {
    if (!std::exchange(lobbyReady, true))
        pauseOverlay->setVisible(false);
}

void BRScene::lobbyOpened() {
    schedule(&BRScene::brAddNewPlayers, joinBeat);
}

void BRScene::brAddNewPlayers(float) {
    // The free places are worked out before the callback begins to raise playersRemaining. The
    // beat that takes the last place still returns below, so the countdown is arranged one beat
    // later, when the full count has been on show.
    if (playersRemaining < fieldSize) {
        // Each newcomer's figure is dressed before the chance of the next is drawn.
        match_rules::drawJoins(fieldSize - playersRemaining, [this](int joinedBefore) {
            brAddNewPlayersLabel(joinStagger * static_cast<float>(joinedBefore));
            ++playersRemaining;
        });
        brUpdateNumberOfPlayersLabel();
        return;
    }

    unschedule(&BRScene::brAddNewPlayers);
    if (fieldSize == match_rules::fullField)
        startCountdown(countdownSeconds);
    else // As though it still hoped for more.
        scheduleOnce(&BRScene::brLessThanMaxPlayers,
                     randomReal(shortestWaitForMore, longestWaitForMore));
}

// Reads playersRemaining before the caller raises it: with 5 in the lobby, the sixth player is
// announced with entry 4. The index needs at least one player to be counted already.
void BRScene::brAddNewPlayersLabel(float delay) {
    auto* message =
        makeMessage("BR_PLAYERJOINED", brPlayerVec[playersRemaining - 1], 0.05f * lobbyShrink());
    message->setAnchorPoint(anchor::middleLeft);
    message->setPosition(joinMessageOrigin);
    lobbyLayer->addChild(message, lobbyFigureDepth + 1);

    const float height = heightOf(*message);
    riseAndVanish(*message, delay, 1.5f * height);
    // The figure stands one message height to the left of the text and rises to the same level. It
    // starts at once, while the message waits for its delay.
    raiseLobbyStickman(joinMessageOrigin - Vec2{height, 0}, 1.5f * height);
}

void BRScene::raiseLobbyStickman(Vec2 from, float toY) {
    using namespace action;
    Skeleton& figure = *lobbyStickmen[nextLobbyStickman];
    nextLobbyStickman = (nextLobbyStickman + 1) % lobbyStickmen.size();

    // The four figures take turns, so a busy lobby can come back to one that is still rising.
    // Without the stop, the old sequence would go on moving the figure and hide it in the middle
    // of its new appearance.
    figure.stopAllActions();
    figure.setPosition(from);
    figure.setVisible(true);
    figure.runAction(sequence(moveTo(riseSeconds, {from.x, toY}), delay(riseSeconds), hide()));
    equipper->equipAll(drawOutfit(), figure);
}

void BRScene::brUpdateNumberOfPlayersLabel() {
    playersInLobbyLabel->setString(std::to_string(playersRemaining));
}

// Until now the lower number has claimed a full field. With 93 players it drops to 93 here, so
// that the fraction reads 93 over 93 before the countdown.
void BRScene::brLessThanMaxPlayers(float) {
    fieldSizeLabel->setString(std::to_string(fieldSize));
    startCountdown(countdownSeconds);
}

// The field shrinks

void BRScene::addPlayersRemainingDisplay() {
    auto* number = makeLabel2(std::to_string(match_rules::fullField), Colour::coinGold);
    // Taken before the number is scaled, because the icon and captions are sized in the number's
    // own units. If a bitmap number with a line of 200 is scaled by 0.5, the icon's 330 units
    // appear as 165.
    const float line = number->getContentSize().height;
    scaleToHeight(*number, 0.1f * visibleSize.height);
    number->setPosition(
        {visibleSize.width / 2, 1.85f * (number->isTTF() ? line : heightOf(*number))});
    addChild(number, RoundDepth::hud);
    playersRemainingLabel = number;

    playersRemainingIcon = create<Sprite>("BRplayersRemaining.png");
    playersRemainingCaption1 = makeLabel2(localised("BR_PLAYERSREMAINING1"), Colour::coinGold);
    playersRemainingCaption2 = makeLabel2(localised("BR_PLAYERSREMAINING2"), Colour::coinGold);
    scaleToHeight(*playersRemainingIcon, 1.65f * line);
    scaleToHeight(*playersRemainingCaption1, 0.6f * line);
    // Copies the scale instead of fitting the height, so that the letters of both captions match
    // in size whatever the texts are.
    playersRemainingCaption2->setScale(playersRemainingCaption1->getScaleX());
    surroundPlayersRemaining();
    showPlayersRemaining(false);
}

// Around a bitmap number the icon and the captions are its children, and so scale with it.
void BRScene::surroundPlayersRemaining() {
    const auto attach = [](Node& parent, Node* part, Vec2 at, int partDepth) {
        part->setPosition(at);
        parent.addChild(part, partDepth);
    };
    DoubleLabel2& number = *playersRemainingLabel;
    // A TrueType number keeps its parts as siblings in the layer, placed in screen units around
    // its middle. In the other branch the positions are in the number's content box, where 1.5
    // heights lies above its top and -0.2 below its bottom.
    if (number.isTTF()) {
        const Vec2 middle = number.getPosition();
        const Vec2 up{0, heightOf(*playersRemainingIcon)};
        attach(*this, playersRemainingIcon, middle + up * 0.05f, RoundDepth::hud - 1);
        attach(*this, playersRemainingCaption1, middle + up * 0.5f, RoundDepth::hud + 1);
        attach(*this, playersRemainingCaption2, middle - up * 0.5f, RoundDepth::hud + 1);
    } else {
        const auto [width, height] = number.getContentSize();
        attach(number, playersRemainingIcon, {width / 2, 0.65f * height}, -1);
        attach(number, playersRemainingCaption1, {width / 2, 1.5f * height}, 1);
        attach(number, playersRemainingCaption2, {width / 2, -0.2f * height}, 1);
    }
}

void BRScene::showPlayersRemaining(bool shown) {
    for (Node* part :
         std::initializer_list<Node*>{playersRemainingLabel, playersRemainingIcon,
                                      playersRemainingCaption1, playersRemainingCaption2})
        part->setVisible(shown);
}

void BRScene::startMatch(float seconds) {
    showPlayersRemaining(true);
    // One beat passes before the repeating timer is even scheduled, which gives the player a start
    // without losses.
    scheduleOnce(&BRScene::brBeginUpdatePlayersRemaining, eliminationBeat);
    MatchScene::startMatch(seconds);
}

void BRScene::brBeginUpdatePlayersRemaining(float) {
    schedule(&BRScene::brUpdatePlayersRemaining, eliminationBeat);
}

void BRScene::brUpdatePlayersRemaining(float) {
    // Each loser's name is drawn before the chance of a second.
    match_rules::drawEliminations(playersRemaining, [this](int eliminatedBefore) {
        --playersRemaining;
        brPlayerDied(eliminationStagger * static_cast<float>(eliminatedBefore));
    });
    // The test is for exactly 1, so the draws must not carry the count past it. From then on the
    // count stays put, and a player shot later still takes first place.
    if (playersRemaining == 1)
        unschedule(&BRScene::brUpdatePlayersRemaining);
    brUpdatePlayersRemainingLabel();
}

void BRScene::brPlayerDied(float delay) {
    const auto name = brPlayerVec.begin() + randomInt(0, static_cast<int>(brPlayerVec.size()) - 1);
    // The text has to be made before the erase, which invalidates the iterator and destroys the
    // name it points to.
    auto* message = makeMessage("BR_PLAYERDIED", *name, 0.05f);
    brPlayerVec.erase(name);

    const float height = heightOf(*message);
    message->setAnchorPoint(anchor::middleBottom);
    message->setPosition({visibleSize.width / 2, -height});
    addChild(message, RoundDepth::hud + 1);
    riseAndVanish(*message, delay, 0.75f * height);
}

void BRScene::brUpdatePlayersRemainingLabel() {
    const bool won = playersRemaining == 1;
    playersRemainingLabel->setString(won ? localised("BR_WINNER")
                                         : std::to_string(playersRemaining));
    playersRemainingCaption1->setVisible(!won);
    playersRemainingCaption2->setVisible(!won);
    // The siblings of a TrueType number stay where they are, since the number's own position does
    // not change with its text.
    if (playersRemainingLabel->isTTF())
        return;

    // Here the other parts are the number's children, and its middle has just moved.
    const Size content = playersRemainingLabel->getContentSize();
    playersRemainingIcon->setPositionX(content.width / 2);
    playersRemainingCaption1->setPositionX(content.width / 2);
    playersRemainingCaption2->setPositionX(content.width / 2);
    if (won)
        playersRemainingIcon->setPositionY(0.7f * content.height);
}

} // namespace quorrin
