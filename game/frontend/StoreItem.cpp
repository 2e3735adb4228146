/*
 * Draws a tile of the store's grid and refills it whenever setItem hands it another item. init has
 * to come first, since it makes the child sprites and labels that the other methods use unchecked.
 * setItem stores the item and then updates icon, price, badge and caption from it; a tap passes
 * the item's index and type to the parent window.
 */
#include "game/frontend/StoreItem.h"

#include "engine/actions/Actions.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"
#include "game/frontend/CustomiseBaseLayer.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr int backingDepth = -3;
constexpr int iconDepth = -1;
constexpr int markDepth = 3;
constexpr int priceDepth = 4;
constexpr int textDepth = 10;

constexpr Color captionOutline{206, 136, 0};
constexpr Color captionLetters{255, 247, 17};
constexpr int badgeBlinks = 5; ///< One a second.

} // namespace

StoreItem::StoreItem(Color colour, bool forCoinPage)
    : Sprite("iconBorder.png"), tileColour(colour), isIAP(forCoinPage) {}

bool StoreItem::init() {
    // Must precede setColor, which also tints selectedBorder and would find it null.
    additionalInit();
    setColor(tileColour);
    return true;
}

void StoreItem::additionalInit() {
    const Vec2 centre = getContentSize().centre();
    addSprite(*this, "iconBacking.png", centre, backingDepth);
    equippedMarker = addSprite(*this, "itemEquipped.png", centre, markDepth);
    selectedBorder = addSprite(*this, "itemSelected.png", centre, markDepth);
    setEquipped(false);
    setSelectedBorder(false);

    addPriceLabel();
    icon = addSprite(*this, "face/ICONFACEfangs.png", centre, iconDepth);
    coinSprite = addSprite(*this, "storeCoin.png", {}, priceDepth);
    coinSprite->setVisible(false);
    // Up to here the flag chose the font; from now on it decides how updatePriceLabel shows a
    // price. The coin page therefore has to call setIsIAP(true) after init and before setItem.
    isIAP = false;
    addEvents();
}

void StoreItem::addPriceLabel() {
    const GameApp& app = GameApp::get();
    if (isIAP && app.useTtfFont) {
        const float fontSize = 32 * app.uiScale;
        priceLabel = create<Label>(loadTrueTypeFont("fonts/font2.otf", fontSize));
        priceLabel->setColor({255, 255, 0});
        // The cast drops the fraction: at a uiScale of 1 the font size is 32 and the outline 3.
        priceLabel->setOutline({187, 170, 0}, static_cast<int>(0.1f * fontSize));
        scaleToHeight(*priceLabel, 0.25f * heightOf(*equippedMarker));
    } else {
        priceLabel = create<Label>(loadBitmapFont("pricefontCurrencies.fnt"));
        scaleToHeight(*priceLabel, 0.4f * heightOf(*equippedMarker));
    }
    priceLabel->setPositionX(0.5f * getContentSize().width);
    addChild(priceLabel, priceDepth);
}

void StoreItem::addEvents() {
    addTouchListener([this](Vec2 location) {
        auto* window = dynamic_cast<CustomiseBaseLayer*>(getParent());
        if (!window || !isVisible() || !getBoundingBox().contains(location))
            return false;
        window->receivedTouchOnItem(item.itemIndex, item.bitType, false);
        return true;
    });
}

void StoreItem::setColor(Color colour) {
    Sprite::setColor(colour);
    selectedBorder->setColor(colour);
    tileColour = colour;
}

void StoreItem::setItem(StoreItemData row) {
    // Stored first, as the steps below read `item`, not the argument, which has been moved from.
    item = std::move(row);
    icon->setFrame(item.iconPath);
    updatePriceLabel();
    if (item.isNew)
        addNewLabel();
    else
        removeNewLabel();
    updateCaption();
}

void StoreItem::updatePriceLabel() {
    if (isIAP) {
        priceLabel->setString(item.priceText);
        return;
    }
    priceLabel->setVisible(!item.isOwned());
    coinSprite->setVisible(!item.isOwned());
    if (item.isOwned())
        return;

    // The leading C only marks the coin's place and size: the sprite is laid over letter 0, so the
    // string must be set before the letter is measured.
    priceLabel->setString("C  " + item.priceText);
    // With a letter 20 high, a coin 80 high and a tile at scale 0.5, the coin's scale is 2 * 20 /
    // 80 / 0.5 = 1, hence 40 on the screen.
    coinSprite->setPosition(convertToNodeSpace(priceLabel->letterWorldPosition(0)));
    // Twice the height of the font's own "C" on the screen, however large the tile is drawn.
    coinSprite->setScale(2 * priceLabel->letterBox(0).height / coinSprite->getContentSize().height /
                         getScaleX());
}

void StoreItem::addNewLabel() {
    // Without this a second call would leave the first badge on the tile with nothing pointing to
    // it.
    removeNewLabel();
    const Size size = getContentSize();
    newBadge = makeLabel(localised("BUTTONTEXT_NEW"), Colour::badgeYellow);
    scaleToHeight(*newBadge, 0.425f * size.height);
    newBadge->setPosition({0.5f * size.width, 0.8f * size.height});
    addChild(newBadge, textDepth);
    newBadge->runAction(action::sequence(action::blink(badgeBlinks, badgeBlinks), action::hide()));
}

void StoreItem::removeNewLabel() {
    if (newBadge)
        newBadge->removeFromParent();
    newBadge = nullptr;
}

// The names are compared by content, two of them in the player's language. Any other name sets
// both lines empty, which clears what the tile's last item left there.
void StoreItem::updateCaption() {
    const std::string& name = item.displayName;
    if (name == "VOTE NOW")
        addSpecialText(localised("VOTE_NOW_1"), localised("VOTE_NOW_2") + "!");
    else if (name == freeCoins)
        addSpecialText(localised("FREE_COINS_1"), localised("FREE_COINS_2"));
    else if (name == "COMING SOON")
        addSpecialText(localised("COMING_SOON_1"), localised("COMING_SOON_2"));
    else if (name == localised("HALLOWEEN_CAPS") || name == localised("XMAS_CAPS"))
        addSpecialText(localised("LIMITED_TIME_LIMITED"), localised("LIMITED_TIME_TIME"));
    else
        addSpecialText({}, {});
}

void StoreItem::addSpecialText(std::string_view line1, std::string_view line2) {
    showCaptionLine(captionTop, line1, 1);
    showCaptionLine(captionBottom, line2, -1);
}

void StoreItem::showCaptionLine(DoubleLabel*& line, std::string_view text, float side) {
    // `line` refers to captionTop or captionBottom itself, so the label made on the first call is
    // found again on later ones.
    if (!line) {
        line = makeLabel({}, captionOutline, captionLetters);
        line->setHorizontalAlignment(TextAlignment::Centre);
        addChild(line, textDepth);
    }
    const Size size = getContentSize();
    const float reach = item.displayName == freeCoins ? 0.4f : 0.475f;
    line->setString(text);
    // Both lines come to one `captionScale`, unless one is too long.
    scaleToHeight(*line, 0.3f * size.height);
    // Comes after scaleToHeight, which would otherwise undo the narrowing.
    capWidth(*line, 0.75f * size.width);
    // `captionTopY` above the centre, `captionBottomY` below it.
    line->setPosition(size.centre() + Vec2{0, side * reach * size.height});
}

} // namespace quorrin
