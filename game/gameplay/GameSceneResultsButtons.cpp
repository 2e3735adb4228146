/*
 * Lays out the buttons of the results and handles taps on those it creates. The restart and back
 * buttons already exist and are only moved and scaled, while share, customise and at most one
 * reward button are made here. They join resultsButtons, along with the reward button's captions
 * and icons, and wait there hidden until the reward bar is done. A disabled share button is
 * dropped from that list and so stays hidden.
 */
#include "game/gameplay/GameScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/app/ShootButton.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr Color shareColour{52, 87, 233};
constexpr Color rewardColour{255, 227, 64};
constexpr Color captionColour{171, 152, 0};

// Of the screen's height
constexpr float smallButtonHeight = 0.175f;
constexpr float playAgainHeight = 0.25f;

constexpr int captionDepth = 2;
// The counter has to exceed this, so counting from 0 a video is offered in the third round at the
// earliest.
constexpr int roundsBetweenVideos = 2;

/// Writes on the reward button, in the button's own space.
class Captions {
public:
    /// The button must not be scaled yet. All that is written joins `written`.
    Captions(ShootButton& target, GameScene::NodeList& written)
        : button(target), nodes(written), buttonHeight(heightOf(target)) {}

    /// Above and below the button's picture. Returns the lower line.
    DoubleLabel& addTwoLines(const char* upperKey, const char* lowerKey) {
        addLine(localised(upperKey), 0.4f, 0);
        return addLine(localised(lowerKey), -0.4f, 2);
    }

    /// A longer text is set smaller; `spareLetters` keep room for an icon.
    DoubleLabel& addLine(std::string_view text, float height, int spareLetters) {
        DoubleLabel* line = makeLabel(text, captionColour);
        const int letters = line->baseLabel->letterCount() + spareLetters;
        // There are three sizes. A bitmap text of up to 9 letters, spare ones included, gets 0.256
        // of the button's height, 10 or 11 get 0.2, and 12 or more get 0.176. A TTF text steps
        // down after 6 and after 8.
        const int fitting = line->isTTF() ? 6 : 9;
        const float smaller = letters > fitting + 2 ? 0.176f : 0.2f;
        scaleToHeight(*line, (letters > fitting ? smaller : 0.256f) * buttonHeight);
        line->setPosition({0, height * buttonHeight});
        add(line);
        return *line;
    }

    void addIconAfter(DoubleLabel& line, const char* frame) {
        Sprite& icon = addIcon(line, frame);
        line.setPositionX(-0.5f * widthOf(icon));
        icon.setPositionX(0.5f * widthOf(line) - 0.1f * widthOf(icon));
    }

    // The same sizes put the line at x = 10 and the icon's left edge at -50 - 12 = -62, so the
    // icon ends at -42.
    void addIconBefore(DoubleLabel& line, const char* frame) {
        Sprite& icon = addIcon(line, frame);
        line.setPositionX(0.5f * widthOf(icon));
        icon.setPositionX(-0.5f * widthOf(line) - 0.6f * widthOf(icon));
    }

private:
    // Anchored at its left edge, which is what the callers' x values refer to. Of the line's
    // position only the height lasts, since both callers then set x anew.
    Sprite& addIcon(const DoubleLabel& line, const char* frame) {
        auto* icon = create<Sprite>(frame);
        scaleToHeight(*icon, 0.75f * heightOf(line));
        icon->setAnchorPoint(anchor::middleLeft);
        icon->setPosition(line.getPosition());
        add(icon);
        return *icon;
    }

    // As a child the node moves and scales with the button. On the list it is also hidden and
    // faded in with it.
    void add(Node* node) {
        button.addChild(node, captionDepth);
        nodes.push_back(node);
    }

    ShootButton& button;
    GameScene::NodeList& nodes;
    // Measured once, in the constructor. Scaling the button afterwards scales the captions along
    // with it, so their proportions hold.
    float buttonHeight;
};

} // namespace

void GameScene::addResultsButtons() {
    const Rect& panel = resultsPanel.bounds;
    const Vec2 inset{0.25f * resultsPanel.tile.width, 0.25f * resultsPanel.tile.height};
    // A share of 0 is the panel's left edge and 1 its right edge, a quarter of a tile above the
    // bottom.
    const auto onBottomEdge = [&](float share) {
        return Vec2{panel.x + share * panel.width, panel.y + inset.y};
    };

    resumeButton->setTag(RoundTag::Restart);
    scaleToHeight(*resumeButton, playAgainHeight * visibleSize.height);
    resumeButton->setPosition(onBottomEdge(1) - Vec2{inset.x, 0});
    scaleToHeight(*backButton, smallButtonHeight * visibleSize.height);
    backButton->setPosition({panel.x + inset.x, panel.centre().y});
    for (ShootButton* button : {resumeButton, backButton}) {
        button->setDepth(RoundDepth::results);
        resultsButtons.push_back(button);
    }

    // Created even when sharing is disabled, because customise copies its scale, and the reward
    // button copies that of customise.
    ShootButton* share = addResultsButton("shareDroid", shareColour, RoundTag::Share);
    scaleToHeight(*share, smallButtonHeight * visibleSize.height);
    ShootButton* customise = addResultsButton("customise", Colour::buttonCyan, RoundTag::Customise);
    customise->setScale(share->getScaleX());
    customise->setPosition(onBottomEdge(0) + Vec2{inset.x, 0});
    customise->createNewLabel();

    // These two share the middle of the bottom edge; one alone stands in its centre.
    ShootButton* reward = addRewardButton();
    const Vec2 alone{visibleSize.width / 2, customise->getPositionY()};
    share->setPosition(reward ? onBottomEdge(0.33f) : alone);
    if (reward) {
        // Scaled only now, after the captions have been measured on the unscaled button.
        reward->setScale(customise->getScaleX());
        reward->setPosition(shareEnabled ? onBottomEdge(0.66f) : alone);
    }

    // Has to follow addRewardButton, which puts its captions and icons on the list too.
    for (Node* node : resultsButtons) {
        node->setVisible(false);
        node->setOpacity(0);
    }
    // Once off the list, the button is not reached by finishExp and is never faded in.
    if (!shareEnabled)
        std::erase(resultsButtons, share);
}

ShootButton* GameScene::addResultsButton(const std::string& name, Color shotColour, RoundTag role) {
    ShootButton* button = makeButton(name + "Button.json", shotColour, name, true);
    button->addTouchListener(
        [this, button](Vec2 location) { return resultsButtonTapHandler(*button, location); });
    addChild(button, RoundDepth::results + 1, role);
    resultsButtons.push_back(button);
    return button;
}

/// The free gift if it is due, else a video for coins, else the time until the gift, else null.
ShootButton* GameScene::addRewardButton() {
    ShootButton* button = nullptr;
    const auto add = [&](const char* file, const char* animation, RoundTag role) {
        button = makeButton(file, rewardColour, animation, true);
        if (role == RoundTag::EarnCoins)
            button->clearAttachment("text");
        // Copies the pointer rather than referring to the local variable, which is gone by the
        // time a tap arrives.
        button->addTouchListener(
            [this, button](Vec2 location) { return rewardButtonTapHandler(*button, location); });
        addChild(button, RoundDepth::results, role);
        resultsButtons.push_back(button);
        return Captions(*button, resultsButtons);
    };

    // Counts this round whichever button is chosen below, and before the video's turn is tested.
    ++gameApp.roundsSinceVideo;
    if (gameApp.hasFreeGift()) {
        add("freeGiftButton.json", "freeGift", RoundTag::FreeGift)
            .addTwoLines("FREE_GIFT_1", "FREE_GIFT_2");
    } else if (CrossPlat::hasVideoAd() && gameApp.roundsSinceVideo > roundsBetweenVideos) {
        Captions captions = add("earnCoinsButton.json", "earnCoins", RoundTag::EarnCoins);
        captions.addIconAfter(captions.addTwoLines("EARN_COINS_1", "EARN_COINS_2"),
                              "videoIcon.png");
    } else if (gameApp.freeGiftSecondsLeft >= 1) {
        // Shows the remaining time only: the GiftClock tag makes rewardButtonTapHandler refuse
        // every tap.
        Captions captions = add("freeGiftButton.json", "freeGiftTimer", RoundTag::GiftClock);
        captions.addIconBefore(captions.addLine(gameApp.getFreeGiftTimeString(), 0, 0),
                               "freeGiftClock.png");
    }
    return button;
}

// Serves customise and share, so a button without the Customise tag is the share button. Taps are
// refused while a popup is open.
bool GameScene::resultsButtonTapHandler(ShootButton& button, Vec2 location) {
    const auto popups = static_cast<int>(popupHolder->getChildren().size());
    engine::log("popupNode getChildrenCount %i", popups);
    if (!buttonsEnabled || !isFullyShown(button) || !button.pointCircleCollision(location) ||
        popups > 0)
        return false;

    button.shot(location);
    if (button.hasTag(RoundTag::Customise))
        changeSceneSoon(SceneChange::Store);
    else
        takeScoreScreenshot();
    return true;
}

bool GameScene::rewardButtonTapHandler(ShootButton& button, Vec2 location) {
    if (button.hasTag(RoundTag::GiftClock) || !isFullyShown(button) ||
        !button.pointCircleCollision(location))
        return false;

    button.shot(location);
    if (button.hasTag(RoundTag::EarnCoins)) {
        showVideoAd();
    } else {
        engine::log("Gift button pressed");
        gameApp.claimFreeGift();
        // Hidden once the gift is claimed, so that the button does not offer it again.
        button.setVisible(false);
    }
    return true;
}

void GameScene::showVideoAd() {
    CrossPlat::showVideoAd();
}

} // namespace quorrin
