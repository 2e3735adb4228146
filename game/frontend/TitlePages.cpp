/*
 * Lays out three of the menu's pages, each a row of a left, a middle and a main button fitted to
 * the logo's width. The init methods must keep one order: openPage measures logoBox, addMainButton
 * sizes and places the right-hand button from it, addLeftButton takes its scale from the main
 * button, and addMiddleButton goes between the two. A caption copies its button's position, so it
 * has to follow the button. Each button carries the state it leads to as its tag.
 */
#include "game/frontend/TitlePages.h"

#include "engine/scene/Sprite.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/CrossPlat.h"
#include "game/bridge/Texts.h"
#include "game/frontend/FrontEndScene.h"

namespace quorrin {

using namespace engine;
using enum FrontEndStates;

namespace {

using Look = MenuPage::ButtonLook;

constexpr Color violet{148, 47, 254};
constexpr Color violetCaption{136, 19, 207};
constexpr Color blueCaption{1, 98, 204};

// clang-format off
constexpr Look playLook        {"playButton.json",         "play",         Colour::green};
constexpr Look settingsLook    {"settingsButton.json",     "settings",     Colour::buttonOrange};
constexpr Look customiseLook   {"customiseButton.json",    "customise",    Colour::buttonCyan};
constexpr Look singleplayerLook{"singleplayerButton.json", "singleplayer", Colour::green};
constexpr Look multiplayerLook {"multiplayerButton.json",  "multiplayer",  violet};
constexpr Look shootoutLook    {"shootoutButton.json",     "battleRoyale", violet};
constexpr Look battleRoyaleLook{"battleRoyaleButton.json", "battleRoyale", {52, 87, 233}};
// clang-format on

constexpr float smallButton = 0.8f;
constexpr float fullButton = 1;
constexpr int captionDepth = 2;

Size sizeOf(const Node& node) {
    return {widthOf(node), heightOf(node)};
}

} // namespace

// The row

// A menu that is still being built is not found, and has this decoration already.
void ButtonRowLayer::openPage(std::string_view analyticsName) {
    CrossPlat::setAnalyticsScreen(analyticsName);
    if (FrontEndScene* menu = FrontEndScene::running()) {
        menu->showCoinsLabel(false);
        menu->showStrips(true);
        menu->showLogo(true);
    }
    logoBox = FrontEndScene::makeLogoPlaceholder()->getBoundingBox();
    gameApp.playBGM("title", true);
}

ShootButton* ButtonRowLayer::addButton(const ButtonLook& look, FrontEndStates state,
                                       float buttonScale) {
    ShootButton* button = makeMenuButton(look);
    button->setScale(buttonScale);
    button->setPositionY(0.3f * visibleSize.height);
    addChild(button, 0, state);
    linkToTaggedState(*button);
    return button;
}

void ButtonRowLayer::addMainButton(const ButtonLook& look, FrontEndStates state,
                                   const ButtonLook& model) {
    // The model's button is made only to be measured and is not added to the page. Taking its
    // scale lets buttons with different artwork be drawn alike: MultiTypesLayer passes
    // singleplayerLook and so gets the scale of ModeLayer's main button.
    ShootButton* reference = makeMenuButton(model);
    // For a logo 1000 wide the model comes to 250, or 300 on an iPad's aspect.
    scaleToWidth(*reference, (gameApp.isiPadAspect() ? 0.3f : 0.25f) * logoBox.width);
    // The model's size, not mainButton's own; captions and the gap for the middle button go by it.
    mainSize = sizeOf(*reference);
    mainButton = addButton(look, state, reference->getScaleX());
    mainButton->setPositionX(logoBox.right() - 0.5f * mainSize.width);
}

void ButtonRowLayer::addLeftButton(const ButtonLook& look, FrontEndStates state) {
    leftButton = addButton(look, state, smallButton * mainButton->getScaleX());
    const float inset = gameApp.isiPadAspect() ? 0.75f : 1.5f;
    // The position is the button's centre, so for a width of 100 its left edge lies 100 inside the
    // logo, or 25 with the smaller inset.
    leftButton->setPositionX(logoBox.x + inset * widthOf(*leftButton));
}

void ButtonRowLayer::addMiddleButton(const ButtonLook& look, FrontEndStates state,
                                     float relativeScale) {
    middleButton = addButton(look, state, relativeScale * mainButton->getScaleX());
    // Halfway between the two neighbours' facing edges
    const float leftEdge = leftButton->getPositionX() + 0.5f * widthOf(*leftButton);
    // With edges at 300 and 700 the middle button is centred on 500, whatever its own width.
    const float rightEdge = mainButton->getPositionX() - 0.5f * mainSize.width;
    middleButton->setPositionX((leftEdge + rightEdge) / 2);
}

float ButtonRowLayer::captionScale(Size size) {
    // For a button 200 high and a label 120 high this is 0.5, which draws the text 60 high, 0.3 of
    // the button.
    return 0.3f * size.height / makeLabel({}, white)->getContentSize().height;
}

DoubleLabel* ButtonRowLayer::addCaption(ShootButton& button, std::string_view text, Color outline,
                                        CaptionPlace place, Size size, float textScale) {
    // Clears the skeleton's "text", or "text2" where it finds no "text", so that the label can
    // take its place.
    button.clearAttachment(button.getAttachment("text") ? "text" : "text2");
    DoubleLabel* caption = makeLabel(text, outline);
    caption->setScale(textScale);
    capWidth(*caption, 1.35f * size.width);
    const float rise = place == CaptionPlace::Above ? 0.425f : -0.425f;
    caption->setPosition(button.getPosition() + Vec2{0, rise * size.height});
    addChild(caption, captionDepth);
    return caption;
}

void ButtonRowLayer::addBattleRoyaleCaptions(float textScale) {
    addCaption(*middleButton, localised("BR_BATTLE"), blueCaption, CaptionPlace::Above, mainSize,
               textScale);
    addCaption(*middleButton, localised("BR_ROYALE"), blueCaption, CaptionPlace::Below, mainSize,
               textScale);
}

// The three pages

bool TitleLayer::init() {
    openPage("Title");
    // Outside the Google edition showPage answers Mode with WeaponSelectSingle, so this button
    // skips the choice of modes there.
    addMainButton(playLook, Mode, playLook);
    addLeftButton(settingsLook, Settings);
    addMiddleButton(customiseLook, StoreHome, smallButton);
    middleButton->createNewLabel();
    if (gameApp.areThereNewClothingItems())
        middleButton->addNewLabel();
    CrossPlat::checkOrletDate();
    return true;
}

void TitleLayer::goBack() {
    // There is no page to go back to from the title, so no state is asked for.
    CrossPlat::alertviewQuitting();
}

bool ModeLayer::init() {
    openPage("Mode Select");
    addMainButton(singleplayerLook, WeaponSelectSingle, singleplayerLook);
    const DoubleLabel* single =
        addCaption(*mainButton, localised("SINGLEPLAYER"), Colour::priceGreen, CaptionPlace::Below,
                   mainSize, captionScale(mainSize));
    addLeftButton(backLook, Title);
    if (CrossPlat::isGoogle()) {
        addMiddleButton(battleRoyaleLook, MatchTypes, fullButton);
        // Uses the scale left after addCaption capped the width, so a long SINGLEPLAYER text makes
        // these captions smaller too.
        addBattleRoyaleCaptions(0.95f * single->getScaleX());
    } else {
        addMiddleButton(multiplayerLook, MatchTypes, fullButton);
        const Size size = sizeOf(*middleButton);
        addCaption(*middleButton, localised("MULTIPLAYER"), violetCaption, CaptionPlace::Above,
                   size, captionScale(size));
    }
    // Puts the free gift away, but not when the menu opens on this page: the menu is still being
    // built then, and its gift stays to be claimed.
    if (FrontEndScene* menu = FrontEndScene::running())
        menu->loadSavedOutfit();
    return true;
}

bool MultiTypesLayer::init() {
    openPage("Multi Type Select");
    addMainButton(shootoutLook, WeaponSelectMulti, singleplayerLook);
    const float textScale = captionScale(mainSize);
    addCaption(*mainButton, localised("SHOOTOUT"), violetCaption, CaptionPlace::Below, mainSize,
               textScale);
    addCaption(*mainButton, "ZALVO", violetCaption, CaptionPlace::Above, mainSize, textScale);
    // In the editions that get this page, showPage turns Mode into WeaponSelectSingle.
    addLeftButton(backLook, Mode);
    addMiddleButton(battleRoyaleLook, WeaponSelectBattleRoyale, fullButton);
    // Moves the button right, by 8 for a height of 250, and has to come before the captions, which
    // take their position from it.
    shift(*middleButton, {0.032f * heightOf(*middleButton), 0});
    addBattleRoyaleCaptions(textScale);
    menu.loadSavedOutfit(); // Puts the free gift away.
    return true;
}

} // namespace quorrin
