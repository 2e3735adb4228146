/*
 * Lays out and moves the menu's lasting decoration: the logo between two red lines, the coin total
 * and the two drifting rows of poses. Sizes follow from one another: a hidden picture fixes the
 * logo's size and place, the red lines are measured from it, and the strips fill part of the space
 * above the upper line, so addLogo has to run before addStrips. Pages switch the pieces on and off
 * or have the coin total refitted beside their header, while stripUpdate keeps the rows moving.
 */
#include "game/frontend/FrontEndScene.h"

#include "engine/scene/LineDrawing.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/app/AssetFiles.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"

namespace quorrin {

using namespace engine;

namespace {

constexpr float upper = 1;
constexpr float lower = -1;

constexpr Color coinsOutline{151, 138, 5};
constexpr Color coinsLetters{254, 233, 1};
constexpr int smallestLongTotal = 100;
constexpr int smallestShrunkTotal = 10000;

/// The tags of the strips' sprites.
enum StripRow { TopRow, BottomRow, Backing };
constexpr Opacity stripBackingOpacity = 40;
constexpr float stripTilesPerSecond = 0.1f;

} // namespace

// The logo

Sprite* FrontEndScene::makeLogoPlaceholder() {
    const GameApp& app = GameApp::get();
    const float share = app.isiPadAspect() ? 0.235f : app.isWideLayout() ? 0.3f : 0.26f;
    const float inset = app.isXAspect() ? 0.7f : 0.6f;

    auto* picture = create<Sprite>("logo.png");
    scaleToHeight(*picture, share * app.winSize.height);
    // With an inset of 0.6, a logo 300 wide has its centre 180 from the right edge, which leaves a
    // gap of 30 beside it.
    picture->setPosition(
        {app.winSize.width - inset * widthOf(*picture), 0.66f * app.winSize.height});
    return picture;
}

void FrontEndScene::addLogo() {
    logoPlaceholder = makeLogoPlaceholder();
    logoPlaceholder->setVisible(false);
    addChild(logoPlaceholder);

    logo = create<Skeleton>(gameApp.getSkeletonData("logo.json", AssetFile::figureAtlas));
    logo->setAnimation(0, "animation", true);
    scaleToWidth(*logo, widthOf(*logoPlaceholder));
    logo->setPosition(logoPlaceholder->getPosition());
    addChild(logo);

    redLines = create<LineDrawing>();
    for (const float y : {redLineY(upper), redLineY(lower)})
        redLines->drawSegment({0, y}, {visibleSize.width, y}, 5 * gameApp.uiScale, Colour::crimson);
    addChild(redLines, Depth::redLines);
}

// For a logo 200 high centred at 500 the lines run at 630 and 370, each 30 clear of the picture.
float FrontEndScene::redLineY(float side) const {
    return logoPlaceholder->getPositionY() + side * 0.65f * heightOf(*logoPlaceholder);
}

void FrontEndScene::showLogo(bool shown) {
    logo->setVisible(shown);
    redLines->setVisible(shown);
}

// The coin total

void FrontEndScene::addCoinsLabel() {
    const float margin = 0.2f * stickmanBox.width;
    coinsLabel = makeLabel({}, coinsOutline, coinsLetters, TextKind::Bitmap);
    coinsLabel->setAnchorPoint(anchor::middleRight);
    coinsLabel->setScale(1.25f);
    addChild(coinsLabel, Depth::coinsLabel);
    coinIcon = addSprite(*this, "storeCoin.png", {}, Depth::coinIcon);

    fitCoinIcon();
    showCoinsLabel(false);
    setCoinsLabelPosition({visibleSize.width - margin, visibleSize.height - margin});
}

void FrontEndScene::fitCoinIcon() {
    scaleToHeight(*coinIcon, 0.75f * heightOf(*coinsLabel));
}

void FrontEndScene::showCoinsLabel(bool shown) {
    coinsLabel->setVisible(shown);
    coinIcon->setVisible(shown);
}

void FrontEndScene::updateCoinsLabel() {
    // The C only reserves room: the coin picture is laid over letter 0, so 250 coins read as a
    // coin, a gap and 250. The prefix must therefore stay at the front.
    coinsLabel->setString("C  " + std::to_string(gameApp.coins));
    placeOverLetter(*coinIcon, *coinsLabel->baseLabel, 0);
}

void FrontEndScene::setCoinsLabelPosition(Vec2 place) {
    coinsLabel->setPosition(place);
    updateCoinsLabel();
}

void FrontEndScene::updateCoinsLabelCentering(const Node& corner, const Node& header) {
    updateCoinsLabel(); // The label is measured below, so it needs today's digits.
    // Sets the scale afresh, so the shrinking below starts from the header's height and does not
    // build up from call to call.
    scaleToHeight(*coinsLabel, heightOf(header));
    fitCoinIcon();

    float x = corner.getPositionX();
    if (gameApp.coins < smallestLongTotal || gameApp.isWideLayout()) {
        coinsLabel->setAnchorPoint(anchor::middleRight);
        x += 0.4f * widthOf(corner);
    } else {
        // A narrow window has no room for a long number, which straddles the corner instead.
        if (gameApp.coins >= smallestShrunkTotal)
            scaleBy(*coinsLabel, 0.8f);
        // Seven digits would still run off the screen: shrink them as long texts shrink.
        const auto runsOff = [&] { return x + 0.5f * widthOf(*coinsLabel) > visibleSize.width; };
        // Half the label reaches past x. On a screen 1000 wide with x at 900, a label 260 wide
        // shrinks to 234, 210.6 and then 189.5, which fits. With x at or beyond the edge no size
        // would fit, so the first test keeps the loop from running for ever.
        while (x < visibleSize.width && runsOff())
            scaleBy(*coinsLabel, 0.9f);
        coinsLabel->setAnchorPoint(anchor::middleLeft);
        x -= 0.5f * widthOf(*coinsLabel);
    }
    setCoinsLabelPosition({x, header.getPositionY()});
}

// The strips of poses

Sprite* FrontEndScene::addStripSprite(const char* picture, int spriteDepth, int row) {
    Sprite* sprite = strips.emplace_back(addSprite(*this, picture, {}, spriteDepth));
    // The tag tells stripUpdate which way to move the sprite; a backing matches neither row and
    // stays put.
    sprite->setTag(row);
    return sprite;
}

void FrontEndScene::addStrips() {
    const float height =
        (gameApp.isiPadAspect() ? 0.6f : 0.8f) * (visibleSize.height - redLineY(upper));
    addStripBackings(height);
    addStripTiles(0.95f * height);
    schedule(&FrontEndScene::stripUpdate);
}

void FrontEndScene::addStripBackings(float height) {
    for (const bool atTop : {true, false}) {
        Sprite* backing = addStripSprite("poseStripBacking.png", Depth::stripBacking, Backing);
        const Size picture = backing->getContentSize();
        backing->setScaleXY({visibleSize.width / picture.width, height / picture.height});
        backing->setRotation(atTop ? 0 : 180);
        backing->setPosition(
            {visibleSize.width / 2, atTop ? visibleSize.height - height / 2 : height / 2});
        backing->setOpacity(stripBackingOpacity);
    }
}

// One tile more than fills the screen, so that a row can wrap round unseen.
void FrontEndScene::addStripTiles(float height) {
    // On a screen 1000 wide, tiles 300 wide get their centres at 150, 450, 750, 1050 and 1350,
    // where the loop ends because 1350 has reached 1300; stripLength is then 1500. A tile without
    // width would never advance the row, so it ends the loop too.
    for (bool enough = false; !enough;) {
        Sprite* top = addStripSprite("poseStrip.png", Depth::stripTile, TopRow);
        Sprite* bottom = addStripSprite("poseStrip.png", Depth::stripTile, BottomRow);
        scaleToHeight(*top, height);
        bottom->setScale(top->getScaleX());

        const Rect tile = top->getBoundingBox();
        const float x = stripLength + tile.width / 2;
        top->setPosition({x, visibleSize.height - 0.5f * tile.height});
        bottom->setPosition({x, 0.55f * tile.height});
        stripLength += tile.width;
        stripSpeed = stripTilesPerSecond * tile.width;
        enough = x >= visibleSize.width + tile.width || tile.width <= 0;
    }
}

// The top row drifts right and the bottom row left. With five tiles of 300, a top tile reaching
// 1350 jumps to -150, just outside the left edge, and a bottom tile does the reverse. Shifting by
// the whole stripLength keeps any overshoot, so the tiles stay evenly spaced at any frame rate.
void FrontEndScene::stripUpdate(float seconds) {
    const float drift = stripSpeed * seconds;
    for (Sprite* sprite : strips) {
        const float halfWidth = widthOf(*sprite) / 2;
        if (sprite->hasTag(TopRow)) {
            const float x = sprite->getPositionX() + drift;
            sprite->setPositionX(x >= stripLength - halfWidth ? x - stripLength : x);
        } else if (sprite->hasTag(BottomRow)) {
            const float x = sprite->getPositionX() - drift;
            sprite->setPositionX(x <= -halfWidth ? x + stripLength : x);
        }
    }
}

// Hidden rows are still moved by stripUpdate, so they turn up further along when shown again.
void FrontEndScene::showStrips(bool shown) {
    for (Sprite* sprite : strips)
        sprite->setVisible(shown);
}

} // namespace quorrin
