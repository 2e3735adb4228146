/*
 * Builds the empty store window and looks after its header, captions and back button. `init` runs
 * the virtual `initWithParent`, where the frame comes first because the other parts take their
 * places and sizes from it. A page then adds its header and says where the back button leads. The
 * header shares its strip with the menu's coin total, so its width is worked out again whenever
 * its text changes.
 */
#include "game/frontend/CustomiseBaseLayer.h"

#include "engine/scene/Sprite.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"
#include "game/frontend/FrontEndScene.h"
#include "game/frontend/StoreItem.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr int headerDepth = 1;
constexpr int captionDepth = 2;

} // namespace

// The letters come first and the outline second, while `makeLabel` is given them the other way
// round.
const CustomiseBaseLayer::Palette CustomiseBaseLayer::storeColours{Colour::cyan, Colour::teal};
const CustomiseBaseLayer::Palette CustomiseBaseLayer::settingsColours{Colour::orange,
                                                                      Colour::darkOrange};

CustomiseBaseLayer::CustomiseBaseLayer(FrontEndScene& parent, FrontEndStates state)
    : MenuPage(state), parentScene(parent) {}

// The window is built here and not in the constructor, because a virtual call in a constructor
// would not reach a derived page's `initWithParent`.
bool CustomiseBaseLayer::init() {
    initWithParent();
    return true;
}

void CustomiseBaseLayer::initWithParent() {
    parentScene.showCoinsLabel(true);
    parentScene.showStrips(false);
    parentScene.showLogo(false);

    // The back button is sized by the frame's tiles, and the page controls line up with the back
    // button, so these steps cannot change places freely.
    addFrame();
    addBackButton();
    addPageControls();
    addTiles();
}

// The frame

void CustomiseBaseLayer::addFrame() {
    const int columns = gameApp.is169Aspect() ? 10 : gameApp.isXAspect() ? 12 : 8;
    const Size tile = TileFrame::tileSize();
    // About the middle of the room that the stickman leaves
    const float centreX =
        (parentScene.stickmanX + visibleSize.width) / 2 + 0.4f * parentScene.stickmanBox.width;
    // The rows are centred on the screen's height: 5 rows of 40 on a height of 400 would start at
    // 280, two rows above the middle at 200.
    const Vec2 firstTile{centreX - 0.5f * columns * tile.width,
                         0.5f * (visibleSize.height + (TileFrame::rows - 1) * tile.height)};
    // `window` is a reference to `frame.bounds`, so this assignment fills it in too. Anything
    // placed by `window` has to come later.
    frame = TileFrame::build(*this, 0, firstTile, columns, storeColours.letters);
    cornerPanel = frame.bottomRightTile();
}

void CustomiseBaseLayer::setStoreWindowColour(Color colour) {
    frame.setColor(colour);
    for (StoreItem* tile : tiles)
        tile->setColor(colour);
}

// Recolours what the base has already built, so it must follow
// `CustomiseBaseLayer::initWithParent`, which also switched the coin total on.
void CustomiseBaseLayer::useSettingsLook(std::string_view headerKey, std::string_view iconWord) {
    parentScene.showCoinsLabel(false);
    setStoreWindowColour(settingsColours.letters);
    addHeader(localised(headerKey), iconWord, settingsColours);
}

DoubleLabel* CustomiseBaseLayer::addButtonLabel(std::string_view text, const Node& button,
                                                float height, float drop, Palette colours,
                                                Opacity labelOpacity) {
    DoubleLabel* label = makeLabel(text, colours.outline, colours.letters);
    scaleToHeight(*label, height);
    // For a button 80 high, a drop of 0.625 puts the caption's centre 50 below the button's. The
    // caption is a child of the page, not of the button, so it does not follow if the button moves
    // later.
    label->setPosition(button.getPosition() - Vec2{0, drop * heightOf(button)});
    label->setOpacity(labelOpacity);
    addChild(label, captionDepth);
    return label;
}

// Going back

void CustomiseBaseLayer::addBackButton() {
    backButton = makeMenuButton(backLook);
    scaleToHeight(*backButton, 1.5f * frame.tile.height);
    backButton->setPosition(
        {window.x + 0.1f * frame.tile.width, window.y + 0.1f * frame.tile.height});
    // The tag is a default for `goBack`; being shot is linked only in `leadBackTo`.
    addChild(backButton, 0, FrontEndStates::StoreHome);
}

// The tag is the one record of where back leads, so a shot at the button and `goBack` agree.
void CustomiseBaseLayer::leadBackTo(FrontEndStates state, HitTest isHit) {
    backButton->setTag(state);
    linkToTaggedState(*backButton, isHit);
}

void CustomiseBaseLayer::goBack() {
    askFor(static_cast<FrontEndStates>(backButton->getTag()));
}

// The header

void CustomiseBaseLayer::addHeader(std::string_view text, std::string_view iconWord,
                                   Palette colours) {
    const float room = visibleSize.height - window.top();
    headerLabel = makeLabel(text, colours.outline, colours.letters);
    scaleToHeight(*headerLabel, 0.7f * room);
    // The scale before any narrowing, kept for `adjustHeaderScale` to start from.
    headerScale = headerLabel->getScaleX();
    const float y = window.top() + 0.45f * heightOf(*headerLabel);
    headerLabel->setPositionY(y);
    addChild(headerLabel, headerDepth);

    headerIcon = addSprite(*this, "header buttons/HEADER" + std::string(iconWord) + ".png",
                           {window.x + 0.5f * frame.tile.width, y}, headerDepth);
    scaleToHeight(*headerIcon, 0.5f * room);

    // The coin total is placed before the header is adjusted, because the adjustment measures up
    // to the coin.
    fitCoinTotal();
    adjustHeaderScale();
}

void CustomiseBaseLayer::fitCoinTotal() {
    parentScene.updateCoinsLabelCentering(*cornerPanel, *headerLabel);
}

void CustomiseBaseLayer::changeHeaderString(std::string_view text) {
    headerLabel->setString(text);
    adjustHeaderScale();
}

void CustomiseBaseLayer::adjustHeaderScale() {
    // Starts again from full size. Otherwise a short text that replaces a long one would stay as
    // small as the long one had to be.
    headerLabel->setScale(headerScale);
    capInWindow(*headerLabel, 0.58f, 0.6f);

    // A long coin total can reach into the header's share of the window: the header then ends
    // where the total's coin begins.
    const float left = headerIcon->getPositionX() + 0.65f * widthOf(*headerIcon);
    const Node& coin = *parentScene.coinIcon;
    // With the icon at 100 and 40 wide, `left` is 126. A coin at 500 and 30 wide begins at 485,
    // which leaves the header 359.
    capWidth(*headerLabel, coin.getPositionX() - 0.5f * widthOf(coin) - left);
    headerLabel->setPositionX(left + 0.5f * widthOf(*headerLabel));
}

void CustomiseBaseLayer::capInWindow(Node& label, float share, float narrowShare) const {
    // With shares of 0.58 and 0.6 in a narrow window 1000 wide, a label of 700 is cut to 600 but
    // one of 590 to 580. In the wide layout both are cut to 580.
    const bool getsMore = !gameApp.isWideLayout() && widthOf(label) > narrowShare * window.width;
    capWidth(label, (getsMore ? narrowShare : share) * window.width);
}

} // namespace quorrin
