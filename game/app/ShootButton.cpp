/*
 * Builds animated buttons, tests points against their circles and plays the effects of a shot.
 * `setButtonDetails` comes first: it stores the colour that `shot` gives to its effects and the
 * idle animation that `playDefaultAnim` restarts. Effects and labels are children of the button,
 * so sizes measured in the parent's space are divided by the button's scale before they are used
 * on them.
 */
#include "game/app/ShootButton.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/Emitter.h"
#include "engine/scene/Sprite.h"
#include "game/app/AssetFiles.h"
#include "game/app/Colours.h"
#include "game/app/DoubleLabel.h"
#include "game/app/GameApp.h"
#include "game/app/Layout.h"
#include "game/bridge/Texts.h"

#include <cmath>

namespace quorrin {

using namespace engine;
using namespace engine::action;

namespace {

constexpr int idleTrack = 0;
constexpr int shotTrack = 1;
constexpr int labelDepth = 2;

double distance(int x1, int y1, int x2, int y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

} // namespace

ShootButton* ShootButton::createWithFile(std::string_view jsonFile, std::string_view atlasFile,
                                         float loadScale) {
    return createWithData(loadSkeletonData(jsonFile, atlasFile, loadScale));
}

ShootButton* ShootButton::createWithData(SkeletonDataPtr skeletonData) {
    return create<ShootButton>(std::move(skeletonData));
}

void ShootButton::setButtonDetails(Color shotColour, std::string idleAnimation,
                                   bool returnsToIdle) {
    effectColour = shotColour;
    defaultAnimation = std::move(idleAnimation);
    returnToDefault = returnsToIdle;
    setAnimation(idleTrack, defaultAnimation, true);
}

void ShootButton::playDefaultAnim() {
    clearTracks();
    setAnimation(idleTrack, defaultAnimation, true);
}

bool ShootButton::pointCircleCollision(Vec2 point) const {
    return isWithin(widthOf(*this) / 2, point);
}

bool ShootButton::customBoundingBoxCircle(Vec2 point) const {
    // A skeleton without a "shadow" attachment is not hit at all. The attachment's size is
    // unscaled, hence the factor.
    const auto shadow = getAttachment("shadow");
    return shadow && isWithin(shadow->size.width / 2 * getScaleX(), point);
}

bool ShootButton::isWithin(float radius, Vec2 point) const {
    // Both points are cut to whole pixels before they are compared, so 10.9 counts as 10. A
    // distance equal to the radius is a miss.
    const auto whole = [](float pixels) { return static_cast<int>(pixels); };
    const Vec2 centre = getPosition();
    return distance(whole(centre.x), whole(centre.y), whole(point.x), whole(point.y)) < radius;
}

void ShootButton::shot(Vec2 point) {
    // Idle and shot run on different tracks, so the idle one must be cleared or both would play
    // together.
    clearTracks();
    setAnimation(shotTrack, "shot", false);
    // Otherwise the button keeps the shot's pose until someone calls `playDefaultAnim`.
    if (returnToDefault)
        runAction(after(shotSeconds, [this] { playDefaultAnim(); }));

    auto* decal = create<Sprite>("buttonShotDecal.png");
    decal->setColor(effectColour);
    decal->setRotation(static_cast<float>(randomInt(0, 360)));
    addShotEffect(decal, point, getDepth());

    GameApp& app = GameApp::get();
    const Vec2 outward = point - getPosition();
    auto* sparks = create<Emitter>("button.plist");
    // The button's own scale multiplies that of its children. Dividing by it leaves the sparks at
    // the UI scale: 0.5 on a button at 0.25 is set as 2.
    sparks->setScale(app.uiScale / getScaleX()); // The UI scale is the button's `shotScale`.
    sparks->setParticleColor(effectColour);
    // The sparks fly from the button's centre through the point that was hit.
    sparks->aim(std::atan2(outward.y, outward.x) * degreesPerRadian);
    // One below the decal, which therefore covers their origin.
    addShotEffect(sparks, point, getDepth() - 1);

    app.playSfx("buttonShoot");
    app.playSfx("buttonClick");
}

void ShootButton::addShotEffect(Node* effect, Vec2 point, int effectDepth) {
    effect->setPosition(convertToNodeSpace(point));
    addChild(effect, effectDepth);
    // The timer runs on the effect itself, whose bare pointer it holds.
    effect->runAction(after(shotSeconds, [effect] { removeNode(*effect); }));
}

void ShootButton::createNewLabel() {
    // The height in the button's own space: 100 at scale 0.5 gives 200, so the badge is 60 high
    // and sits 80 above the origin.
    const float height = heightOf(*this) / getScaleX();
    newLabel = makeLabel(localised("BUTTONTEXT_NEW"), Colour::badgeYellow);
    scaleToHeight(*newLabel, 0.3f * height);
    newLabel->setPosition({0, 0.4f * height});
    newLabel->setVisible(false);
    addChild(newLabel, labelDepth);
}

void ShootButton::addNewLabel() {
    // Nothing to show unless `createNewLabel` has been called.
    if (!newLabel)
        return;
    newLabel->setVisible(true);
    newLabel->runAction(repeatForever(blink(1, 1)));
}

void ShootButton::overwriteLabel(std::string_view text) {
    // Goes before the box is measured, so that the text is fitted to the button without its icon.
    clearAttachment("icon");
    const Rect box = getBoundingBox();
    auto* label = makeLabel(text, Colour::priceGreen);
    scaleToHeight(*label, 0.4f * box.height / getScaleX());
    // The cap must follow the height, which sets the scale anew and would undo it.
    capWidth(*label, 0.9f * box.width / getScaleX());
    addChild(label, labelDepth);

    const Vec2 bob{0, 0.1f * box.height};
    // The moves add up to zero, up one, down two, up one, so the text does not drift as the
    // two-second loop repeats.
    label->runAction(
        repeatForever(sequence(moveBy(0.5f, bob), moveBy(1, bob * -2), moveBy(0.5f, bob))));
}

ShootButton* makeButton(std::string_view jsonFile, Color shotColour, std::string idleAnimation,
                        bool returnsToIdle) {
    auto* button =
        ShootButton::createWithFile(jsonFile, AssetFile::widgetAtlas, GameApp::get().uiScale);
    button->setButtonDetails(shotColour, std::move(idleAnimation), returnsToIdle);
    return button;
}

} // namespace quorrin
