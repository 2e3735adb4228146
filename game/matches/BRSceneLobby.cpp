/*
 * Lays out the lobby once, before the field is drawn, and later places the local player's avatar
 * in it. buildLobby works from the top down: the emblem takes its height from lobbyTitleLabel, the
 * player count and the back button take theirs from the emblem, and the headings follow the
 * title's scale. What it leaves behind, the two numbers of the fraction, the hidden stickmen and
 * joinMessageOrigin, is what the filling of the field animates afterwards, so it must run before
 * any count is written.
 */
#include "game/matches/BRScene.h"

#include "engine/scene/Sprite.h"
#include "game/app/AssetFiles.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/MatchRules.h"
#include "game/app/ShootButton.h"
#include "game/bridge/Texts.h"
#include "game/gameplay/PlayerCharacter.h"

namespace quorrin {

using namespace engine;

void BRScene::buildLobby() {
    const bool tablet = gameApp.isiPadAspect();
    addLobby({.colour = Colour::blue,
              .loadingKey = "BR_SEARCHING",
              .xInset = gameApp.isXAspect() ? 0.05f * visibleSize.width : 0,
              .waitingWidth = tablet ? 0.5f : 0.9f});
    addTitle();
    const Node& emblem = *addEmblem();
    addStatistics();
    addPlayerCount(emblem);
    addBackButton(emblem);
    addLobbyStickmen();
    addLocalAvatar();
    // Last, because the other texts take their sizes from this one.
    if (tablet)
        scaleBy(*lobbyTitleLabel, 0.65f);
}

float BRScene::lobbyShrink() const {
    return gameApp.isiPadAspect() ? 0.8f : 1;
}

// Follows the title's current scale: 0.75 of it, or 0.6 on a tablet. Once buildLobby has shrunk
// the tablet title by 0.65, the same call would give only 0.39 of the original scale.
float BRScene::headingScale() const {
    return 0.75f * lobbyShrink() * lobbyTitleLabel->getScaleX();
}

void BRScene::addTitle() {
    const std::string firstWord = localised("BR_BATTLEROYALE1") + ' ';
    Label& title = *addLobbyHeading(firstWord + localised("BR_BATTLEROYALE2"))->baseLabel;
    // A throwaway label counts the letters of the first word and its space. The string's own size
    // would not do, since it counts bytes and a translated letter may take several. If the count
    // is 7, letters 0 to 6 keep their colour and amber begins at 7.
    const int secondWordStart = makeLabel(firstWord, black)->baseLabel->letterCount();
    for (int i = secondWordStart; i < title.letterCount(); ++i)
        title.setLetterColor(i, Colour::amber);
}

Node* BRScene::addEmblem() {
    auto* emblem =
        create<Skeleton>("battleRoyaleButton.json", AssetFile::widgetAtlas, gameApp.uiScale);
    emblem->setAnimation(0, "battleRoyale", true);
    scaleToHeight(*emblem, 1.75f * heightOf(*lobbyTitleLabel));
    // On a screen 2000 wide with an inset of 100, this is 1700. addBackButton mirrors it to 300,
    // so both keep the same distance from their edges.
    emblem->setPosition({0.9f * visibleSize.width - lobbyStyle.xInset, upperLineY});
    // The skeleton is the one made for the button, so its two text attachments are taken off to
    // leave the picture alone.
    emblem->clearAttachment("text");
    emblem->clearAttachment("text2");
    lobbyLayer->addChild(emblem, lobbyFigureDepth);
    return emblem;
}

void BRScene::addStatistics() {
    KeyValueStore& store = gameApp.store;
    // The place becomes part of a text key, so it has to be a number from 1 to the full field.
    // savedPlace sees to that, also before the first match.
    const auto placeIn = [this](const char* key) {
        return localised("BRPLACE" + std::to_string(savedPlace(key)));
    };
    addStatistic("BR_MATCHESPLAYED", std::to_string(store.getInt(SaveKey::battleRoyalesPlayed)), 3);
    addStatistic("BR_BESTRESULT", placeIn(SaveKey::bestBattleRoyalePlace), 0.5f);
    addStatistic("BR_LASTRESULT", placeIn(SaveKey::lastBattleRoyalePlace), -2);
}

// linesUp counts in heights of the heading, from the middle of the screen. With headings 40 high,
// the three stand at 120, 20 and -80, and each value hangs just below its own heading.
void BRScene::addStatistic(const char* headingKey, std::string_view value, float linesUp) {
    auto* heading = addLobbyLabel(localised(headingKey), lobbyStyle.colour, anchor::middle);
    heading->setScale(headingScale());
    heading->setPosition(visibleSize.centre() + Vec2{0, linesUp * heightOf(*heading)});

    auto* figure = addLobbyLabel(value, Colour::amber, anchor::middle);
    figure->setScale(1.2f * headingScale());
    figure->setPosition(heading->getPosition() - Vec2{0, 0.95f * heightOf(*figure)});
}

// A fraction: those who have joined, over the size of the field.
void BRScene::addPlayerCount(const Node& emblem) {
    const bool tablet = gameApp.isiPadAspect();
    const auto [width, height] = visibleSize;
    const float enlarged = tablet ? 1.5f : 2.5f;
    const Vec2 middle = tablet ? Vec2{0.155f * width, 0.55f * height}
                               : Vec2{lobbyStyle.xInset + 0.2f * width, 0.5f * height};

    auto* slash = addSprite(*lobbyLayer, "BRplayersSlash.png", middle, lobbyTextDepth);
    scaleToWidth(*slash, enlarged * heightOf(emblem));
    // The upper number stands on its point and the lower one hangs from its own. For a slash 100
    // high, the first has its bottom edge 55 left of the middle and 5 below it, the second its top
    // edge 55 right and 5 above.
    const Vec2 offset = Vec2{0.55f, 0.05f} * heightOf(*slash);

    const auto addNumber = [&](Vec2 anchorAt, Vec2 at) {
        auto* number =
            addLobbyLabel(std::to_string(match_rules::fullField), Colour::amber, anchorAt);
        number->setScale(enlarged * lobbyTitleLabel->getScaleX());
        number->setPosition(at);
        return number;
    };
    playersInLobbyLabel = addNumber(anchor::middleBottom, middle - offset);
    fieldSizeLabel = addNumber(anchor::middleTop, middle + offset);

    auto* heading = addLobbyLabel(localised("BR_PLAYERS"), lobbyStyle.colour, anchor::middleTop);
    heading->setScale(headingScale());
    heading->setPosition(fieldSizeLabel->getPosition() -
                         Vec2{0, 0.85f * heightOf(*fieldSizeLabel)});
    // Messages start at the heading's left edge, one heading height below the bottom of the layer.
    // The box is only right once the heading has been scaled and placed.
    joinMessageOrigin = {heading->getBoundingBox().x, -heightOf(*heading)};
}

void BRScene::addBackButton(const Node& emblem) {
    auto* button = makeButton("backButton.json", Colour::red, "back", true);
    button->setScale(0.6f * emblem.getScaleX());
    button->setPosition({visibleSize.width - emblem.getPositionX(), lowerLineY});
    constexpr int backButtonTag = 1;
    lobbyLayer->addChild(button, lobbyFigureDepth, backButtonTag);
    button->addTouchListener([this, button](Vec2 location) {
        // Touches are turned down while the buttons are disabled or when they miss the button, and
        // only a hit reports true.
        if (!buttonsEnabled || !button->getBoundingBox().contains(location))
            return false;
        button->shot(location);
        quitPressed();
        return true;
    });
}

void BRScene::addLobbyStickmen() {
    // The loop variable refers to the array's own pointers, so the assignment fills lobbyStickmen.
    // All four must exist before the first join, because raiseLobbyStickman uses them without a
    // test.
    for (Skeleton*& figure : lobbyStickmen) {
        figure = create<Skeleton>(
            gameApp.getSkeletonData("stickmanPistols.json", AssetFile::figureAtlas));
        figure->setAnimation(0, "ready", true);
        scaleToHeight(*figure, 0.15f * lobbyShrink() * visibleSize.height);
        figure->setVisible(false);
        lobbyLayer->addChild(figure, lobbyFigureDepth);
    }
}

void BRScene::presentAvatar(Skeleton& figure, Label& nameLabel, int /*wins*/) {
    const bool tablet = gameApp.isiPadAspect();
    figure.setPosition({0.8f * visibleSize.width * (tablet ? 1.06f : 1) - lobbyStyle.xInset,
                        player->skeleton->getPositionY()});
    // The scale set here also applies to the name, which is the figure's child;
    // sortAvatarPositions divides it out again.
    scaleToHeight(figure, (tablet ? 0.4f : 0.55f) * visibleSize.height);
    nameLabel.setColor(Colour::purple);
}

void BRScene::sortAvatarPositions() {
    const Skeleton& figure = *avatars.front();
    auto& name = *figure.getChildByTag<Label>(AvatarTag::NameLabel);
    name.setString(avatarNames.front());
    // Back to the figure's middle first, so that a shift made for an earlier, longer or shorter
    // name does not carry over.
    name.setPositionX(0);
    // For a screen 1000 high and a figure scaled by 0.5, the name is made 100 units high, which
    // shows as 50.
    scaleToHeight(name, 0.05f * visibleSize.height / figure.getScaleY());
    keepOnScreen(name);
}

} // namespace quorrin
